// The host application's services to the drawing database: what the toolkit asks
// of the program while it reads and writes drawings, among them the progress meter,
// and the entry points that read a drawing file and make a new database.
#ifndef ODDBHOSTAPPSERVICES_H
#define ODDBHOSTAPPSERVICES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddb.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/odrxobject.h"

class OdDbHostAppProgressMeter;

class OdDbHostAppServices : public OdRxObject
{
public:
    enum FindFileHint { kDefault = 0, kFontFile, kCompiledShapeFile, kTrueTypeFontFile, kEmbeddedImageFile,
                        kXRefDrawing, kPatternFile };

    // The meter the toolkit reports progress to; null for none.
    virtual OdDbHostAppProgressMeter* newProgressMeter() { return nullptr; }
    // Gives back a meter obtained from newProgressMeter.
    virtual void releaseProgressMeter(OdDbHostAppProgressMeter* meter) { Q_UNUSED(meter) }

    // Reads a drawing file into a new database. ASCII DXF files of every version are
    // read; DWG, DWF, DXB and binary DXF files, and anything that is not a drawing,
    // raise OdError with a description that names the format or the fault. Nothing
    // is partially loaded: the database is given back whole or not at all.
    virtual OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion = false,
                                     bool partialLoad = false, Oda::FileShareMode shareMode = Oda::kShareDenyNo,
                                     const OdPassword& password = OdPassword());
    // A new database, with the default objects when `defaultObjects`.
    virtual OdDbDatabasePtr createDatabase(bool defaultObjects = true,
                                           OdDb::MeasurementValue measurement = OdDb::kEnglish) const;
    // The full path of `fileName` when it exists as given or beside the drawing of
    // `database`; empty otherwise.
    virtual OdString findFile(const OdString& fileName, OdDbDatabase* database = nullptr,
                              FindFileHint hint = kDefault);
    // Multi-threading mode bits; the database runs on the calling thread whatever they say.
    virtual int getMtMode() const { return m_mtMode; }
    virtual void setMtMode(int mode) { m_mtMode = mode; }
    // Messages of the toolkit to the console, on unless disabled.
    virtual void disableOutput(bool disable) { m_outputDisabled = disable; }
    bool isOutputDisabled() const { return m_outputDisabled; }

private:
    int m_mtMode = 0;
    bool m_outputDisabled = false;
};

#endif // ODDBHOSTAPPSERVICES_H
