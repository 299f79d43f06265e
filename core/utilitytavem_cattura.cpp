// The image of a list of elements at a print resolution and drawing scale, and the image
// element made from the selection. Copies of the elements are drawn in a scene of their
// own, so the drawing itself is never touched.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/immagineregistrata.h"
#include "core/limiteimmagini.h"
#include "core/risoluzioneschermo.h"
#include "elements/ctipopixmaprec.h"
#include "elements/nuovaimmagine.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <cmath>
#include <vector>

namespace {

constexpr qreal kPolliciPerMetro = 39.3701;

// What a capture gives: the image (null when refused), where the elements lie and the
// size asked for when it was refused as too large.
struct Cattura {
    QImage immagine;
    QRectF estensione;
    double gibibyteRichiesti = 0;
    bool troppoGrande = false;
};

// Items that never go into a capture: grips, markers, labels, openings (their wall
// draws them) and what the user deleted.
bool daCatturare(QGraphicsItem* item)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento || elemento->deleted())
        return false;
    for (int tipo : {TYPE_HANDLE, TYPE_MARKER, TYPE_LABEL, TYPE_OPENING}) {
        if (eDiTipo(item, tipo))
            return false;
    }
    return true;
}

// Pixels of `centimetri` of the model at 1:`scala` and `dpi`, rounded halves away from 0.
qint64 pixelDi(qreal centimetri, qreal scala, qreal dpi)
{
    return std::llround(centimetri / scala * dpi / kCmPerPollice);
}

// The copies drawn into the capture scene; freed with it, out of every scene.
class CopieCattura
{
public:
    explicit CopieCattura(Scene& scena)
        : m_scena(scena)
    {
    }
    ~CopieCattura()
    {
        for (QGraphicsItem* copia : m_copie) {
            if (copia->scene())
                copia->scene()->removeItem(copia);
            delete copia;
        }
        m_scena.clear();
    }
    CopieCattura(const CopieCattura&) = delete;
    CopieCattura& operator=(const CopieCattura&) = delete;

    void aggiungi(QGraphicsItem* originale)
    {
        CTipiElementi* copia = dynamic_cast<CTipiElementi*>(originale)->newclone();
        QGraphicsItem* item = copia ? copia->graphicsItem() : nullptr;
        if (!item)
            return;
        item->setParentItem(originale->parentItem());
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        // Stacked as the drawing stacks them: the list is walked from its end, and a copy
        // at the default height would cover what it lies under in the plan.
        item->setZValue(originale->zValue());
        if (eDiTipo(item, TYPE_DIMENSION))
            copia->addLabels();
        m_scena.addItem(item);
        m_copie.push_back(item);
    }
    bool vuota() const { return m_copie.empty(); }

private:
    Scene& m_scena;
    std::vector<QGraphicsItem*> m_copie;
};

// The copies of the elements to capture in a scene of their own. While it lives the
// drawing's grips stay out of the extents; the phase the drawing was in comes back.
class ScenaCattura
{
public:
    ScenaCattura(const QList<QGraphicsItem*>& elementi, MainWindow* win)
        : m_temporanea(win)
        , m_copie(m_temporanea)
        , m_disegno(win ? win->getScene() : nullptr)
    {
        m_temporanea.setType(kImage);
        for (auto it = elementi.crbegin(); it != elementi.crend(); ++it) {
            if (daCatturare(*it))
                m_copie.aggiungi(*it);
        }
        if (m_disegno) {
            m_limitiAlContorno = m_disegno->limitiAlContorno();
            m_disegno->setLimitiAlContorno(true);
        }
    }
    ~ScenaCattura()
    {
        if (m_disegno)
            m_disegno->setLimitiAlContorno(m_limitiAlContorno);
    }
    ScenaCattura(const ScenaCattura&) = delete;
    ScenaCattura& operator=(const ScenaCattura&) = delete;

    bool vuota() const { return m_copie.vuota(); }
    QRectF estensione() const { return m_temporanea.sceneRect(); }
    Scene& scena() { return m_temporanea; }

private:
    Scene m_temporanea;
    CopieCattura m_copie;
    Scene* m_disegno;
    bool m_limitiAlContorno = false;
};

// How large a capture comes out, worked out before anything is drawn.
struct Misura {
    QRectF estensione;
    QSize pixel;
    qreal risoluzione = 0;
    double gibibyteRichiesti = 0;
    bool troppoGrande = false;
};

Misura misura(const ScenaCattura& copie, qreal risoluzione, qreal scala, int minLar)
{
    Misura esito;
    esito.estensione = copie.estensione();
    esito.risoluzione = risoluzione;
    qint64 larghezza = pixelDi(esito.estensione.width(), scala, risoluzione);
    qint64 altezza = pixelDi(esito.estensione.height(), scala, risoluzione);
    // Small previews are widened to a readable size, at the resolution that gives it.
    if (minLar >= 1 && larghezza < minLar && esito.estensione.width() > 0) {
        larghezza = minLar;
        altezza = std::llround(minLar * esito.estensione.height() / esito.estensione.width());
        esito.risoluzione = minLar * scala * kCmPerPollice / esito.estensione.width();
    }
    if (limiteImmagini::troppoGrande(larghezza, altezza)) {
        esito.troppoGrande = true;
        esito.gibibyteRichiesti = limiteImmagini::gibibyte(larghezza, altezza);
        qCWarning(logElementi).noquote() << "Errore: L'immagine supererebbe il limite di" << esito.gibibyteRichiesti
                                         << limiteImmagini::kByteMassimi / limiteImmagini::kBytePerGibibyte << "GB";
    } else if (larghezza >= 1 && altezza >= 1) {
        esito.pixel = QSize(int(larghezza), int(altezza));
    }
    return esito;
}

// The copies painted over the whole of `dispositivo`, `pixel` large, on `sfondo`.
void dipingiCopie(ScenaCattura& copie, QPaintDevice* dispositivo, const Misura& misura, const QColor& sfondo)
{
    Scene& temporanea = copie.scena();
    temporanea.setBackgroundBrush(QBrush(sfondo, Qt::SolidPattern));
    QPainter pittore(dispositivo);
    pittore.setRenderHint(QPainter::Antialiasing);
    temporanea.render(&pittore, QRectF(QPointF(), QSizeF(misura.pixel)), misura.estensione, Qt::KeepAspectRatio);
}

bool argomentiValidi(const QList<QGraphicsItem*>& elementi, qreal risoluzione, qreal scala)
{
    return !elementi.isEmpty() && risoluzione > 0 && scala > 0 && std::isfinite(risoluzione) && std::isfinite(scala);
}

Cattura cattura(const QList<QGraphicsItem*>& elementi, qreal risoluzione, qreal scala, int minLar,
                const QColor& sfondo, MainWindow* win)
{
    Cattura esito;
    if (!argomentiValidi(elementi, risoluzione, scala))
        return esito;

    ScenaCattura copie(elementi, win);
    if (copie.vuota())
        return esito;
    const Misura dimensioni = misura(copie, risoluzione, scala, minLar);
    esito.estensione = dimensioni.estensione;
    esito.troppoGrande = dimensioni.troppoGrande;
    esito.gibibyteRichiesti = dimensioni.gibibyteRichiesti;
    if (dimensioni.pixel.isEmpty())
        return esito;
    QImage immagine(dimensioni.pixel, QImage::Format_ARGB32);
    if (immagine.isNull())
        return esito;
    const int puntiPerMetro = qRound(dimensioni.risoluzione * kPolliciPerMetro);
    immagine.setDotsPerMeterX(puntiPerMetro);
    immagine.setDotsPerMeterY(puntiPerMetro);
    immagine.fill(sfondo);
    dipingiCopie(copie, &immagine, dimensioni, sfondo);
    esito.immagine = immagine;
    return esito;
}

// Holds the window in its image-making state while it lives.
class FaseCreaImmagine
{
public:
    FaseCreaImmagine(MainWindow& win, qreal risoluzione)
        : m_win(win)
    {
        const qreal schermo = risoluzioneSchermo::dpi();
        m_win.setRapportoRisoluzione(schermo > 0 ? risoluzione / schermo : 1.0);
        m_win.setFaseCreaImmagine(true);
    }
    ~FaseCreaImmagine()
    {
        m_win.setFaseCreaImmagine(false);
        m_win.setRapportoRisoluzione(1.0);
    }
    FaseCreaImmagine(const FaseCreaImmagine&) = delete;
    FaseCreaImmagine& operator=(const FaseCreaImmagine&) = delete;

private:
    MainWindow& m_win;
};

} // namespace

QImage utility::imageFromSelectionRes(QList<QGraphicsItem*> selectedItems, const qreal risoluzione,
                                      const qreal scala, const int minLar, QColor backGround, MainWindow* win)
{
    return cattura(selectedItems, risoluzione, scala, minLar, backGround, win).immagine;
}

std::unique_ptr<ImmagineRegistrata> utility::registraSelezione(const QList<QGraphicsItem*>& elementi,
                                                               qreal risoluzione, qreal scala,
                                                               const QColor& sfondo, MainWindow* win)
{
    if (!argomentiValidi(elementi, risoluzione, scala))
        return nullptr;
    ScenaCattura copie(elementi, win);
    if (copie.vuota())
        return nullptr;
    const Misura dimensioni = misura(copie, risoluzione, scala, -1);
    if (dimensioni.pixel.isEmpty())
        return nullptr;
    auto registrata = std::make_unique<ImmagineRegistrata>(dimensioni.pixel, dimensioni.risoluzione, sfondo);
    dipingiCopie(copie, registrata->dispositivo(), dimensioni, sfondo);
    return registrata;
}

QRectF utility::estensioneDaCatturare(const QList<QGraphicsItem*>& elementi, MainWindow* win)
{
    const ScenaCattura copie(elementi, win);
    return copie.vuota() ? QRectF() : copie.estensione();
}

QImage utility::immagineDaEsportare(MainWindow* win, const QList<QGraphicsItem*>& elementi, qreal risoluzione,
                                   qreal scala, double* gibibyteRichiesti)
{
    if (gibibyteRichiesti)
        *gibibyteRichiesti = 0;
    if (!win)
        return QImage();
    const FaseCreaImmagine fase(*win, risoluzione);
    const QScopedValueRollback<bool> fuoriSchermo(win->mrenderOffScreen, true);
    const Cattura esito = cattura(elementi, risoluzione, scala, -1, QColor(win->gPOG.coloreSfondoRGB), win);
    if (esito.troppoGrande && gibibyteRichiesti)
        *gibibyteRichiesti = esito.gibibyteRichiesti;
    return esito.immagine;
}

CTipoPixmapRec* utility::imageFromSelection(MainWindow* win)
{
    Scene* scena = win ? win->getScene() : nullptr;
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!scena || !piano)
        return nullptr;
    DialogSceltaRisoluzione dialogo(win);
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    const qreal risoluzione = dialogo.getResolution();

    const FaseCreaImmagine fase(*win, risoluzione);
    const QList<QGraphicsItem*> scelti = scena->selectedItems();
    Cattura esito;
    auto* unaImmagine = scelti.size() == 1 ? dynamic_cast<CTipoPixmapRec*>(scelti.constFirst()) : nullptr;
    if (win->m_statoSelezione == kImmagine && unaImmagine) {
        esito.immagine = unaImmagine->pixmap().toImage();
        esito.estensione = piano->mapFromScene(unaImmagine->sceneBoundingRect()).boundingRect();
    } else {
        const QScopedValueRollback<bool> fuoriSchermo(win->mrenderOffScreen, true);
        esito = cattura(scelti, risoluzione, win->gPOF.scalaNaturale, -1, QColor(win->gPOG.coloreSfondoRGB), win);
    }
    if (esito.troppoGrande) {
        alertMessage(limiteImmagini::messaggioTroppoGrande(esito.gibibyteRichiesti));
        return nullptr;
    }
    if (esito.immagine.isNull())
        return nullptr;

    QImage immagine = esito.immagine;
    creaTrasparenzaImmegine(immagine, QColor(win->gPOG.coloreSfondoRGB), limiteImmagini::kTolleranzaSfondo);
    // Measured once the resolution gives it its size.
    auto* elemento = nuovaImmagine::crea(QPixmap::fromImage(immagine), piano, win);
    // Over the elements it was made from.
    elemento->setPosNoSignal(esito.estensione.topLeft());
    scena->changeRisoluzioneXImmagineItem(elemento, risoluzione);
    scena->changeRisoluzioneYImmagineItem(elemento, risoluzione);
    elemento->addHandles();
    elemento->addLabels();
    if (win->undoStack)
        win->undoStack->push(new AddCommand(elemento, scena, piano, false));
    return elemento;
}
