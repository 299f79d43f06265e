// Raster images: the picture saved beside the drawing under a name unique to the
// element, and an image entity that references it by a path relative to the drawing.
#include "exchange/dxfexport/dbfiller.h"

#include "app/mainwindow.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbrasterimage.h"

#include <QDir>
#include <QFileInfo>

namespace {

const OdChar* const kDizionarioImmagini = L"ACAD_IMAGE_DICT";

// The drawing's image dictionary, made on first use.
OdDbDictionaryPtr dizionarioImmagini(OdDbDatabase* pDb)
{
    OdDbDictionaryPtr nomi = pDb->getNamedObjectsDictionaryId().safeOpenObject(OdDb::kForWrite);
    const OdDbObjectId id = nomi->getAt(OdString(kDizionarioImmagini));
    if (!id.isNull())
        return id.safeOpenObject(OdDb::kForWrite);
    OdDbDictionaryPtr dizionario = OdDbDictionary::createObject();
    nomi->setAt(OdString(kDizionarioImmagini), dizionario);
    return dizionario;
}

} // namespace

QString DbFiller::suffissoImmagine(const QGraphicsItem* item, const QString& ext)
{
    return QStringLiteral("_TVMC_0x%1.%2").arg(quintptr(item), 16, 16, QLatin1Char('0')).arg(ext);
}

void DbFiller::writeImage(MainWindow* win, OdDbBlockTableRecordPtr block, CTipoPixmapRec* immagine,
                          const QString& fileName, const QString& ext)
{
    // R12 has no raster images: left out, and counted for the end message.
    if (versioneR12()) {
        ++m_immaginiOmesse;
        return;
    }
    const QFileInfo disegno(fileName);
    const QString nome = disegno.baseName() + suffissoImmagine(immagine, ext);
    const QString percorso = disegno.absolutePath() + QDir::separator() + nome;
    const QString riferimento = QStringLiteral(".") + QDir::separator() + nome;
    const QPixmap pixmap = immagine->pixmap();
    // A drawing that points at a picture never written would lose it silently.
    if (!pixmap.save(percorso, ext.toUpper().toLatin1().constData()))
        throw OdError(eCantOpenFile, dbfiller::testoDisegno(QStringLiteral("Non posso scrivere il file %1").arg(percorso)));

    OdDbDatabase* pDb = block->database();
    OdDbDictionaryPtr dizionario = dizionarioImmagini(pDb);
    OdDbRasterImageDefPtr definizione = OdDbRasterImageDef::createObject();
    const OdDbObjectId idDefinizione = dizionario->setAt(dbfiller::testoDisegno(riferimento), definizione);
    definizione->setSourceFileName(dbfiller::testoDisegno(riferimento));
    definizione->setSize(OdGeVector2d(pixmap.width(), pixmap.height()));

    const double k = dbfiller::fattoreDisegno(win);
    const QPolygonF angoli = immagine->mapToScene(immagine->boundingRect());
    const QPointF p0 = angoli.at(0);
    const QPointF p2 = angoli.at(2);
    const QPointF p3 = angoli.at(3);
    OdDbRasterImagePtr entita = OdDbRasterImage::createObject();
    block->appendOdDbEntity(entita);
    entita->setImageDefId(idDefinizione);
    entita->setImageSize(OdGeVector2d(pixmap.width(), pixmap.height()));
    entita->setOrientation(puntoDisegno(k, p3),
                           OdGeVector3d((p2.x() - p3.x()) * k, (p3.y() - p2.y()) * k, 0),
                           OdGeVector3d((p0.x() - p3.x()) * k, (p3.y() - p0.y()) * k, 0));
    entita->setLayer(m_currentLayerId, false);
}
