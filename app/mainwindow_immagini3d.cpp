// The 3D view's images as commands: "Esporta immagine" saves the view to a picture
// file, the copy button lays it on the current floor as a picture element.
#include "app/mainwindow.h"

#include "app/copiavista3d.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QStandardPaths>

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
    const QStringList documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return (documenti.isEmpty() ? utility::cartellaDocumenti() : documenti.first()) + QStringLiteral("/unknow");
}

} // namespace

void MainWindow::save3dView()
{
    const QImage immagine = m_ogreApp ? m_ogreApp->renderImage() : QImage();
    if (immagine.isNull()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    QString filtro = QString::fromLatin1(kFiltroIniziale);
    const QString percorso = Prompter::current()->saveFileNameFormats(
        this, tr("Esporta immagine"), cartellaEsportazione(), filtriImmagine(), filtro,
        QString::fromLatin1(kSuffissoIniziale));
    if (percorso.isEmpty()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    if (!utility::writeImageToFile(immagine, percorso))
        utility::alertMessage(tr("Non posso scrivere l'immagine nel file %1.").arg(QDir::toNativeSeparators(percorso)));
}

void MainWindow::copy3dView()
{
    if (!m_ogreApp)
        return;
    const QImage immagine = m_ogreApp->renderImage();
    CTipoLucRec* piano = currentLayer();
    cameraItem* cam = camera();
    if (immagine.isNull() || !piano || !cam || !m_scene || !undoStack)
        return;
    // The real size the image frames, as the image dialog gave it.
    const qreal larghezza = m_dimensioneX * gPOF.scalaNaturale;
    const qreal altezza = m_dimensioneY * gPOF.scalaNaturale;
    const qreal scala = larghezza / immagine.width();
    if (!(scala > 0) || !qIsFinite(scala)) {
        qCWarning(logApp) << "The view's copy has no usable size" << larghezza;
        return;
    }

    auto* elemento = new CTipoPixmapRec(QPixmap::fromImage(immagine), piano);
    elemento->setMyDocument(this);
    elemento->setSelectableMovable();
    elemento->addHandles();
    elemento->setTransformationMode(Qt::SmoothTransformation);
    elemento->setEnabled(true);
    elemento->setTransform(QTransform::fromScale(scala, scala));
    elemento->setInitScalaX(scala);
    elemento->setInitScalaY(scala);
    elemento->addLabels();
    const QPointF angolo = copiaVista3D::angoloInAlto(cam->getPositionCamera(), cam->getObservedPoint(), larghezza,
                                                      altezza);
    elemento->setPosNoSignal(piano->mapFromScene(angolo));
    undoStack->push(new AddCommand(elemento, m_scene, piano, false));
}
