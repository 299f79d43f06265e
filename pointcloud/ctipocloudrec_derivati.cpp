// What the cloud's section gives the drawing: its points as point items in one object,
// and its plan drawing as an image element at a chosen resolution.
#include "pointcloud/ctipocloudrec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/limiteimmagini.h"
#include "core/risoluzioneschermo.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "pointcloud/coloreparola.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyleOptionGraphicsItem>
#include <QToolButton>

#include <cmath>

namespace {

constexpr qreal kPolliciPerMetro = 39.3701;
// At this drawing scale the points of the image are as wide as on the screen; at other
// scales they keep their size in the drawing.
constexpr qreal kScalaPenneImmagine = 100;

// Pixels of `centimetri` of the drawing at 1:`scala` and `dpi`, halves away from zero.
qint64 pixelDi(qreal centimetri, qreal scala, qreal dpi)
{
    return std::llround(centimetri / scala * dpi / kCmPerPollice);
}

// The factor that widens the points' pens while the image is drawn: the image's
// resolution over the screen's, for the screen's device pixels, at the drawing scale.
qreal fattorePenne(const MainWindow& win, qreal dpi, qreal scala)
{
    const qreal schermo = risoluzioneSchermo::dpi();
    if (!(schermo > 0))
        return 1;
    return win.devicePixelRatioF() * dpi / schermo * scala / kScalaPenneImmagine;
}

} // namespace

CTipoObjRec* CTipoCloudRec::creaOggetto()
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (m_gruppi.isEmpty() || !piano)
        return nullptr;
    Scene* scena = win->getScene();

    const qreal dimensione = win->gPOE.dimensionePunti;
    const QPen riferimento(win->gPOE.coloreSezionePianta, dimensione, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    const bool unColore = win->gPOE.oKColoreSezionePianta;
    QList<QGraphicsItem*> punti;
    if (piano->vediSezioneCloud()) {
        for (const OViSEPointcloud* gruppo : std::as_const(m_gruppi)) {
            if (!gruppo->visibile() || !gruppo->getPoints())
                continue;
            const float* p = gruppo->getPoints();
            const quint32* colori = gruppo->getColours();
            for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
                const float y = p[i * 3 + 1];
                if (!nellaBandaSezione(y))
                    continue;
                auto* punto = new MyPuntoGraphicItem(win->m_defaultPunto, piano);
                punto->setMyDocument(win);
                punto->setTipoMarker(puntino);
                QPen penna = riferimento;
                if (!unColore) {
                    penna = QPen(coloreDaParola(colori ? colori[i] : OViSEPointcloud::kColoreNeutro), dimensione,
                                 Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
                    penna.setCosmetic(true);
                }
                punto->setPen(penna);
                punto->setPosNoSignal(piano->mapFromScene(QPointF(p[i * 3], p[i * 3 + 2])));
                punto->setQuotaELemento(double(y) + m_quotaRiferimento);
                punti.append(punto);
            }
        }
    }

    if (scena)
        scena->clearSelection();
    CTipoObjRec* oggetto = win->createObjFromList(punti, piano, true);
    if (!oggetto) {
        qCInfo(logNuvole) << "CTipoCloudRec::creaOggetto: no point in the section band";
        return nullptr;
    }
    oggetto->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (scena)
        scena->clearSelection();
    oggetto->setSelectableMovable();
    // In drawing mode the objects' tool would open the library instead of showing the
    // new object: the user is taken to selecting first, as grouping does.
    if (win->modoDisegno)
        win->on_toolButton_Freccia_clicked();
    win->ui->toolButton_Oggetti->setChecked(true);
    win->on_toolButton_Oggetti_clicked();
    {
        // Past the palette's filter of element kinds.
        const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
        oggetto->setSelected(true);
    }
    CTipoObjRec::fillUserFields(win);
    return oggetto;
}

CTipoPixmapRec* CTipoCloudRec::image(qreal dpi)
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    Scene* scena = win ? win->getScene() : nullptr;
    const qreal scala = win ? win->gPOF.scalaNaturale : 0;
    if (!piano || !scena || !(dpi > 0) || !std::isfinite(dpi) || !(scala > 0)) {
        qCWarning(logNuvole) << "CTipoCloudRec::image: no floor, scale or resolution for the image" << dpi << scala;
        return nullptr;
    }

    const QRectF r = rect();
    const qint64 larghezza = pixelDi(r.width(), scala, dpi);
    const qint64 altezza = pixelDi(r.height(), scala, dpi);
    if (larghezza < 1 || altezza < 1) {
        utility::alertMessage(tr("L'immagine della nuvola non avrebbe pixel a questa risoluzione"));
        return nullptr;
    }
    if (limiteImmagini::troppoGrande(larghezza, altezza)) {
        utility::alertMessage(limiteImmagini::messaggioTroppoGrande(limiteImmagini::gibibyte(larghezza, altezza)));
        return nullptr;
    }
    QImage immagine(int(larghezza), int(altezza), QImage::Format_ARGB32);
    if (immagine.isNull()) {
        qCWarning(logNuvole) << "CTipoCloudRec::image: no memory for an image of" << larghezza << "x" << altezza;
        utility::alertMessage(limiteImmagini::messaggioTroppoGrande(limiteImmagini::gibibyte(larghezza, altezza)));
        return nullptr;
    }
    const int puntiPerMetro = int(std::lround(dpi * kPolliciPerMetro));
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    const QColor sfondo(win->gPOG.coloreSfondoRGB);
    immagine.fill(sfondo);

    setSelected(false);
    {
        QPainter pittore(&immagine);
        pittore.translate(qreal(larghezza / 2), qreal(altezza / 2));
        const qreal pixelPerCm = dpi / (scala * kCmPerPollice);
        pittore.scale(pixelPerCm, pixelPerCm);
        // The rectangle need not be centred on the cloud's origin (a move shifts the
        // rectangle, not the item): its centre is the image's.
        pittore.translate(-r.center());
        const QScopedValueRollback<bool> fase(win->m_faseCreaImmagine, true);
        const QScopedValueRollback<qreal> rapporto(win->m_rapportoRisoluzione, fattorePenne(*win, dpi, scala));
        QStyleOptionGraphicsItem opzione;
        paint(&pittore, &opzione, nullptr);
    }

    utility::creaTrasparenzaImmegine(immagine, sfondo, limiteImmagini::kTolleranzaSfondo);
    // Measured once the resolution gives it its size.
    auto* elemento = nuovaImmagine::crea(QPixmap::fromImage(immagine), piano, win);
    // Over the rectangle: its top-left corner, wherever the floor lies.
    elemento->setPosNoSignal(piano->mapFromScene(mapRectToScene(r).topLeft()));
    scena->changeRisoluzioneXImmagineItem(elemento, dpi);
    scena->changeRisoluzioneYImmagineItem(elemento, dpi);
    elemento->addHandles();
    elemento->addLabels();
    return elemento;
}
