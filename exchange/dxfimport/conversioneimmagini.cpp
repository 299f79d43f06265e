/*
 * Turns a raster image entity into a picture element of the scene. The stored file name becomes a
 * candidate path, the user is asked when nothing is found there, and the file is then read into a
 * pixmap that is scaled, turned and placed by the entity's origin and two side vectors. An empty
 * path or a null pixmap ends the work before an element exists. The path last picked in the search
 * dialog is kept in a static and shared by later searches.
 */
#include "exchange/dxfimport/conversioneimmagini.h"

#include "core/formatiimmagine.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oderror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTransform>

#include <cmath>

namespace {

// Gives the free functions here a tr() whose translation context is OdDbRasterImage_Dumper, the
// same context leggiImmagine names in its own messages.
struct TestiImmaginiDxf {
    Q_DECLARE_TR_FUNCTIONS(OdDbRasterImage_Dumper)
};

// Where the search dialog opens: the last picture chosen in this run of the program.
QString& cartellaRicercaImmagini()
{
    // Returned by reference, so trovaImmagine can write to it; after a choice it holds the full
    // path of the file, not just its folder.
    static QString percorso = QDir::homePath();
    return percorso;
}

QString filtroImmagini()
{
    return QStringLiteral("(") + formatiImmagine::modelliLeggibili() + QStringLiteral(");;")
           + TestiImmaginiDxf::tr("All files (*.*)");
}

// The picture file to read: the candidate when it exists, else the one the user picks;
// empty when the user declines or cancels.
QString trovaImmagine(const QString& candidato, const QString& nomeImmagine)
{
    if (utility::fileExists(candidato))
        return candidato;
    const QString nomeFile = QFileInfo(nomeImmagine).fileName();
    if (!Prompter::current()->questionYesDefault(TestiImmaginiDxf::tr("L'immagine ") + nomeFile
                                                     + TestiImmaginiDxf::tr(" non è stata trovata"),
                                                 TestiImmaginiDxf::tr("Procedo con la ricerca altrove?")))
        return QString();
    const QString scelto =
        Prompter::current()->openFileName(TestiImmaginiDxf::tr("Open Image"), cartellaRicercaImmagini(), filtroImmagini());
    // A cancelled dialog gives an empty string, which must not replace the remembered path.
    if (!scelto.isEmpty())
        cartellaRicercaImmagini() = scelto;
    return scelto;
}

} // namespace

namespace conversioneImmagini {

// For the drawing /work/plan.dxf, the name pics/a.png gives /work/a.png: the relative subfolder is
// dropped.
QString percorsoCandidato(const QString& nomeImmagine, const QString& fileDisegno)
{
    if (!QFileInfo(nomeImmagine).isRelative())
        return nomeImmagine;
    return QFileInfo(fileDisegno).absolutePath() + QDir::separator() + QFileInfo(nomeImmagine).fileName();
}

QPixmap leggiImmagine(const QString& percorso)
{
    QImageReader lettore(percorso);
    const QSize dimensione = lettore.size();
    // An invalid size means the reader could not tell it beforehand, and the limit is then
    // skipped. 16384 × 16384 is exactly the limit and passes. The product is taken in 64 bits
    // because 65536 × 65536 would overflow an int.
    if (dimensione.isValid() && qint64(dimensione.width()) * dimensione.height() > kPixelMassimi) {
        utility::alertMessage(QCoreApplication::translate("OdDbRasterImage_Dumper",
                                                          "L'immagine %1 è di %2 × %3 pixel: è troppo grande e non "
                                                          "è importata")
                                  .arg(QDir::toNativeSeparators(percorso))
                                  .arg(dimensione.width())
                                  .arg(dimensione.height()));
        return QPixmap();
    }
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        utility::alertMessage(QCoreApplication::translate("OdDbRasterImage_Dumper",
                                                          "L'immagine %1 non può essere letta (%2) e non è importata")
                                  .arg(QDir::toNativeSeparators(percorso), lettore.errorString()));
        return QPixmap();
    }
    return QPixmap::fromImage(immagine);
}

} // namespace conversioneImmagini

void OdDbRasterImage_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    if (!g_importaImmagini)
        return;
    OdDbRasterImagePtr immagine = OdDbRasterImage::cast(entity);
    if (!immagine)
        throw OdError(eNotThatKindOfClass);
    OdDbRasterImageDefPtr definizione =
        OdDbRasterImageDef::cast(immagine->imageDefId().openObject(OdDb::kForRead).get());
    // Checked before the search, so the user is not asked for a picture that could not be placed.
    if (!definizione || !genitoreImportazione(target))
        return;
    QString nomeImmagine = toQString(definizione->sourceFileName());
    // Outside Windows a backslash is an ordinary character, and fileName() would return the whole
    // of pics\a.png instead of a.png.
    nomeImmagine.replace(QLatin1Char('\\'), QDir::separator());
    const OdDbDatabase* db = immagine->database();
    const QString fileDisegno = db ? toQString(db->getFilename()) : QString();
    const QString percorso =
        trovaImmagine(conversioneImmagini::percorsoCandidato(nomeImmagine, fileDisegno), nomeImmagine);
    if (percorso.isEmpty())
        return;
    const QPixmap pixmap = conversioneImmagini::leggiImmagine(percorso);
    if (pixmap.isNull())
        return;

    OdGePoint3d o;
    OdGeVector3d u;
    OdGeVector3d v;
    immagine->getOrientation(o, u, v);
    // The origin is moved as a point, while the side vectors take only the turn and scale of the
    // matrix, not its shift.
    o.transformBy(m_matrix);
    u.transformBy(m_matrix);
    v.transformBy(m_matrix);

    auto* elemento = nuovaImmagine::crea(pixmap, genitoreImportazione(target), finestraImportazione(target));
    // Each side is scaled by itself: a side of 50 scene units over 200 pixels gives 0.25. Lengths
    // are measured in plan, without z.
    QTransform trasformazione = QTransform::fromScale(lunghezzaScena(std::hypot(u.x, u.y)) / pixmap.width(),
                                                      lunghezzaScena(std::hypot(v.x, v.y)) / pixmap.height());
    // The rotation is multiplied in after the scale; the reverse order would skew a picture whose
    // two scales differ.
    trasformazione *= QTransform().rotate(rotazioneScena(std::atan2(u.y, u.x)));
    elemento->setTransform(trasformazione);
    // The pixmap's origin is its upper-left corner: the drawing's lower-left plus v.
    elemento->setPosNoSignal(puntoScena(o + v));
    elemento->aggiornaPos();
    if (!dentroBlocco(target))
        elemento->addHandles();
    etichetteImportate(elemento, target);
    elemento->setZValue(g_zValue);
}
