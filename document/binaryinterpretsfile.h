// The reader of documents of the program's older generation ("*.mtvm"): big-endian
// fixed-layout records with no magic number and no version. It builds floors, elements,
// lights, tables and one print sheet straight into the open document of the window it
// is given; the driver reads through the document staging so a damaged file leaves the
// open document as it was. Its members are spread over files of one purpose each:
// binaryinterpretsfile.cpp (driver), _valori (value readers), _parametri (document
// parameters), _materiali (lights, fills, materials), _foglio (print sheet),
// _elementi (element records), _muri (walls and openings from the stored pieces).
#ifndef BINARYINTERPRETSFILE_H
#define BINARYINTERPRETSFILE_H

#include "document/recordvecchioformato.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

class QIODevice;
class MainWindow;
class CTipoLucRec;
class CTipoLuceRec;
class CTipoTasselloFill;
class DialogAperturaDocumento;

// Thrown by the value readers when the file holds fewer bytes than a field needs, and by
// the driver when a count or length cannot fit in what is left. The message names the
// section being read and is meant for the user.
class ErroreVecchioFormato
{
public:
    explicit ErroreVecchioFormato(QString messaggio) : m_messaggio(std::move(messaggio)) {}
    const QString& messaggio() const { return m_messaggio; }

private:
    QString m_messaggio;
};

class BinaryInterpretsFile : public QObject
{
    Q_OBJECT

public:
    // The device is open for reading and stays the caller's.
    BinaryInterpretsFile(MainWindow* win, QIODevice* device);
    ~BinaryInterpretsFile() override;

    // Reads the whole file into the window's document. On a damaged file the open
    // document and its undo stack come back unchanged and the user is told why; the
    // result says whether the document was read.
    bool readDocument(bool noFloorsIn3D, bool favouriteColoursFromMaterials);
    // The message of the last failed read (empty after a success).
    QString errorMessage() const { return m_errore; }

    // Value readers: each reads at the device's position and advances it, and throws
    // ErroreVecchioFormato when fewer bytes are left than it needs.
    double readDouble();
    float readFloat();
    qint32 readInt32();
    qint16 readInt16();
    quint8 readByte();
    bool readCharFlag(); // '0' is false
    bool readByteFlag(); // 0 is false
    QString readPrefixedString();
    QString readString12();
    QString readString36();
    QString readString31();
    QPointF readPoint(); // stored (v, h), in the scene (h, -v)
    QColor readColour(); // three 16-bit components, opaque
    void skipBytes(qint64 n);
    qint64 bytesLeft() const;
    // Throws when count records of at least minBytesEach bytes cannot fit in what is left.
    void checkCount(qint64 count, qint64 minBytesEach);
    void setSection(const QString& section);
    QString section() const { return m_section; }

    // Sections of the file (driver, parameters, lights, fills, materials, sheet).
    void skipTextures(qint16 count);
    void readSheetPlacements();
    void createSheet();
    qint16 readParameters();
    void skipSettingsBlock();
    void readLights();
    void readFills(QVector<FillEntry>& fills);
    void readMaterials(qint16 count, const QVector<FillEntry>& fills);
    void resolveMaterials(const QVector<QColor>& colours, const QVector<FillEntry>& fills);

    // Element records of one floor.
    void readSegmentRecord(CTipoLucRec* piano);
    void readWallRecord();
    void readOpeningRecord();
    void readTextRecord(CTipoLucRec* piano);
    void readSolidRecord(CTipoLucRec* piano);
    void readStairRecord(CTipoLucRec* piano);
    void readShapeRecord(CTipoLucRec* piano);
    static QString fontName(qint16 numero);

    // Walls joined from the stored pieces, then the openings placed into them.
    void buildWalls(CTipoLucRec* piano);
    void placeOpenings(CTipoLucRec* piano);

    // The Z value of stacking level k (1 to 9).
    double stackingLevel(int k) const;
    // Sets the wait box's text and lets the window breathe; tests follow progressText.
    void setProgressText(const QString& testo);

    QVector<WallRecord>& wallRecords() { return m_wallRecords; }
    QVector<OpeningRecord>& openingRecords() { return m_openingRecords; }
    const QVector<SheetPlacement>& sheetPlacements() const { return m_sheetPlacements; }

    // Values of the parameter record kept for the floors and the closing steps.
    qint16 colourCount = 0;
    qint16 tailRecordCount = 0;
    // The record holds no paper size this reader knows: an A4 landscape sheet.
    double sheetWidth = 29.7;
    double sheetHeight = 21.0;
    qint16 wallPenThickness = 0;
    double wallMaxIntersection = 0;
    bool openingVisibilityFlag = false;
    qint16 slabSlopeKind = 0;
    // The text scale in percent the parameter record sets, for the text records.
    double textScale = 100;

Q_SIGNALS:
    void progressText(const QString& testo);

private:
    // The driver's steps (binaryinterpretsfile.cpp).
    void leggiTutto();
    void leggiIntestazione();
    void leggiPiani();
    void leggiPiano(int numero, CTipoLucRec* provvisorio);
    void leggiTipiLinea();
    void leggiDisegniTasselli(const QVector<qint16>& tipi, const QVector<qint16>& segmenti,
                              const QVector<CTipoTasselloFill*>& tasselli);
    void raggruppaLucido(CTipoLucRec* provvisorio, qint64 indiceMaster, double quota, bool visibile3D);
    void leggiCoda();
    void chiusura();
    QString messaggioTroncato(qint64 servono) const;
    void leggiEsatti(char* buffer, qint64 n);
    QByteArray leggiByte(qint64 n);

    static constexpr int kLivelli = 9;
    double m_livelli[kLivelli];
    bool m_noFloorsIn3D = false;
    bool m_favouriteColours = false;
    MainWindow* m_win;
    QIODevice* m_device;
    qint64 m_dimensione = 0;
    QVector<WallRecord> m_wallRecords;
    QVector<OpeningRecord> m_openingRecords;
    QVector<SheetPlacement> m_sheetPlacements;
    DialogAperturaDocumento* m_progress = nullptr;
    QString m_section;
    QString m_errore;
    // The window's menus show the file's tables: a failure refills them from the old ones.
    bool m_menuAggiornati = false;
    // The lights this file brought, which the material pass puts on a floor.
    QVector<CTipoLuceRec*> m_luci;

    // Header values.
    qint16 m_tracingCount = 0;
    qint16 m_materialCount = 0;
    qint16 m_pianoAttivo = 0;
    double m_scalaDisegno = 0;
};

#endif // BINARYINTERPRETSFILE_H
