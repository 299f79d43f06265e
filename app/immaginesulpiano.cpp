/*
 * Lays a rendered picture on the current floor, asks for an export file name and tests whether a
 * format keeps transparency. posa works in a fixed order: it checks its inputs, derives a scale,
 * creates the element and only then positions it. The format test works wholly in memory and never
 * opens the file named.
 */
#include "app/immaginesulpiano.h"

#include "app/copiavista3d.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "view3d/cameraitem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPixmap>
#include <QStandardPaths>
#include <QtMath>

namespace {

const char* const kFiltroIniziale = "jpg (*.jpg)";
const char* const kSuffissoIniziale = "jpg";

// One entry per format the image writer knows, as "png (*.png)".
QStringList filtriImmagine()
{
    QStringList filtri;
    for (const QByteArray& formato : QImageWriter::supportedImageFormats()) {
        const QString f = QString::fromLatin1(formato);
        filtri << f + QStringLiteral(" (*.") + f + QLatin1Char(')');
    }
    return filtri;
}

QString cartellaEsportazione()
{
    // The list can be empty, and first() may not be called on an empty list, hence the fallback
    // folder.
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return (documenti.isEmpty() ? utility::cartellaDocumenti() : documenti.first()) + QStringLiteral("/unknow");
}

} // namespace

CTipoPixmapRec* immagineSulPiano::posa(MainWindow* win, const QImage& immagine)
{
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    cameraItem* cam = win ? win->camera() : nullptr;
    if (immagine.isNull() || !piano || !cam)
        return nullptr;
    const qreal larghezza = win->m_dimensioneX * win->gPOF.scalaNaturale;
    const qreal altezza = win->m_dimensioneY * win->gPOF.scalaNaturale;
    // One factor, taken from the width alone: 800 pixels over a larghezza of 400 give 0.5 per
    // pixel. The height serves only to find the corner below.
    const qreal scala = larghezza / immagine.width();
    // The comparison is negated so that NaN, which fails every ordering test, is refused along
    // with zero, negative and infinite scales.
    if (!(scala > 0) || !qIsFinite(scala)) {
        qCWarning(logApp) << "The picture has no usable size on the plan" << larghezza;
        return nullptr;
    }

    auto* elemento = nuovaImmagine::creaInScala(QPixmap::fromImage(immagine), piano, win, scala,
                                                nuovaImmagine::Campionamento::Levigato);
    const QPointF angolo = copiaVista3D::angoloInAlto(cam->getPositionCamera(), cam->getObservedPoint(), larghezza,
                                                      altezza);
    // The corner is a scene point, so it is converted into the floor's own coordinates before it
    // becomes the element's position.
    elemento->setPosNoSignal(piano->mapFromScene(angolo));
    return elemento;
}

QString immagineSulPiano::chiediFile(QWidget* genitore, const QString& cartella)
{
    QString filtro = QString::fromLatin1(kFiltroIniziale);
    return Prompter::current()->saveFileNameFormats(genitore, QCoreApplication::translate("MainWindow", "Esporta immagine"),
                                                   cartella.isEmpty() ? cartellaEsportazione() : cartella,
                                                   filtriImmagine(), filtro, QString::fromLatin1(kSuffissoIniziale));
}

bool immagineSulPiano::formatoConTrasparenza(const QString& percorso)
{
    // The writers do not say whether they keep alpha: one transparent pixel written and
    // read back tells, for every format this machine has, whatever its plugins.
    const QByteArray formato = QFileInfo(percorso).suffix().toLower().toLatin1();
    // A name such as pianta has no suffix and stops here; pianta.PNG goes on as png.
    if (formato.isEmpty())
        return false;
    QImage prova(1, 1, QImage::Format_ARGB32);
    prova.fill(Qt::transparent);
    QBuffer memoria;
    memoria.open(QIODevice::ReadWrite);
    if (!prova.save(&memoria, formato.constData()))
        return false;
    // Writing leaves the position at the end of the buffer; without this rewind the reader would
    // find no bytes.
    memoria.seek(0);
    const QImage letta = QImageReader(&memoria, formato).read();
    // A format may be writable but not readable, which gives a null image. The pixel's own alpha
    // is tested as well, since an alpha channel can come back with the pixel made opaque.
    return !letta.isNull() && letta.hasAlphaChannel() && qAlpha(letta.pixel(0, 0)) == 0;
}
