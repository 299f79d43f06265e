// The program's line types copied into the drawing, the layers the entities go on, and
// the line type of an element's index.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "styles/ctipolinea.h"

#include <QVariant>

namespace {

// Key of the property that links the two passes: writeLinetypes stores the generated name on each
// line type and linetypeIdForIndex reads it back.
const char* const kProprietaNome = "name";
const OdChar* const kContinuo = L"CONTINUOUS";

} // namespace

// Adds one table record for each non-null line type and remembers its name on the line type
// itself. It must run before linetypeIdForIndex, which otherwise finds no stored name and falls
// back to the continuous line.
void DbFiller::writeLinetypes(OdDbDatabase* pDb, MainWindow* win)
{
    // The pattern is stored as drawn on paper: the drawing gets it at full size.
    const double scala = dbfiller::fattoreDisegno(win) * win->gPOF.scalaNaturale;
    const QVector<CTipoLinea*>& tabella = win->m_listTipoLinea;
    for (int i = 0; i < tabella.size(); ++i) {
        CTipoLinea* tipo = tabella.at(i);
        if (!tipo)
            continue;
        const QVector<qreal>& trattini = *tipo->dashPattern();
        const int n = int(trattini.size());
        // The table index keeps the names distinct: a dashed type at index 3 becomes Type_Line_3,
        // one without dashes at index 5 Continuous_5.
        const QString nome = (n > 0 ? QStringLiteral("Type_Line_%1") : QStringLiteral("Continuous_%1")).arg(i);
        tipo->setProperty(kProprietaNome, nome);

        OdDbLinetypeTablePtr tabellaTipi = pDb->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
        OdDbLinetypeTableRecordPtr record = OdDbLinetypeTableRecord::createObject();
        record->setName(dbfiller::testoDisegno(nome));
        tabellaTipi->add(record);
        if (n > 0) {
            record->setComments(OdString(L"_ _ _ _ _ _ _"));
            record->setNumDashes(n);
            double lunghezza = 0;
            for (int j = 0; j < n; ++j) {
                const double trattino = scala * trattini.at(j);
                // The sign tells the pen: positive draws, negative leaves a gap, and the pattern
                // alternates starting with a dash. The pattern 4, 2 at scale 0.5 gives 2 and -1,
                // while the total length sums absolute values and is 3.
                record->setDashLengthAt(j, j % 2 == 0 ? trattino : -trattino);
                lunghezza += std::abs(trattino);
            }
            record->setIsScaledToFit(false);
            record->setPatternLength(lunghezza);
        } else {
            record->setComments(OdString(L"Solid Line"));
        }
        qCDebug(logScambio) << "nome" << nome;
    }
}

// Creates a layer and returns its id. The line type is looked up by name, so its record must
// already be in the drawing's table.
OdDbObjectId DbFiller::writeLayer(OdDbDatabase* pDb, const QString& name, int colorIndex,
                                  const QString& linetypeName)
{
    qCDebug(logScambio) << "nome layer" << name;
    OdDbLayerTablePtr layers = pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(dbfiller::testoDisegno(name));
    layer->setColorIndex(int16_t(colorIndex));
    OdDbLinetypeTablePtr tipi = pDb->getLinetypeTableId().safeOpenObject();
    layer->setLinetypeObjectId(tipi->getAt(dbfiller::testoDisegno(linetypeName)));
    return layers->add(layer);
}

// Maps a program line type index to a record of the drawing through the name stored by
// writeLinetypes. Null entries and types without a stored name also end on the continuous line.
OdDbObjectId DbFiller::linetypeIdForIndex(MainWindow* win, OdDbLinetypeTablePtr table, int index)
{
    // Index 0 is always the drawing's own continuous line; so is an index the table
    // doesn't hold, rather than a read past its end.
    QString nome = QString::fromWCharArray(kContinuo);
    const QVector<CTipoLinea*>& tabella = win->m_listTipoLinea;
    if (index > 0 && index < tabella.size() && tabella.at(index)) {
        const QString generato = tabella.at(index)->property(kProprietaNome).toString();
        if (!generato.isEmpty())
            nome = generato;
    }
    const OdDbObjectId id = table->getAt(dbfiller::testoDisegno(nome));
    // The table pointer was passed by value, so this drops only the local reference and leaves the
    // caller's pointer as it was.
    table.release();
    return id;
}
