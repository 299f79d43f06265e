// The classification of the selection that the properties panel and the Edit menu
// follow, its status-bar text, and the frame of the properties panel: its width, the
// further-parameters page, the splitters and the Return key of the coordinate fields.
#include "app/mainwindow.h"

#include "app/etichettastato.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/mylineedit.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QSplitter>
#include <QStackedWidget>

#include <QToolButton>
#include <algorithm>
#include <array>

namespace {

// The main kinds the classification counts, one counter each.
enum Conta {
    cOggetto, cSegmento, cPoligono, cArco, cOvale, cImmagine, cTesto, cQuota, cRettangolo, cScala,
    cMesh, cMuro, cApertura, cLuce, cDxf, cPunto, cCloud, cNumeroConte
};
using Contatori = std::array<int, cNumeroConte>;

// A kind: its item kind, the state one element of it alone gives, and the status texts
// of a click and of a rubber band.
struct Genere {
    int tipo;
    TipoSelezioneMultipla stato;
    const char* testoClick;
    const char* testoMultiplo;
};

// Indexed by Conta.
const Genere kGeneri[cNumeroConte] = {
    {TYPE_OGGETTI, kOggetto, QT_TRANSLATE_NOOP("MainWindow", "Selezione: oggetto"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: oggetto")},
    {TYPE_SEGMENTI, kSegmento, QT_TRANSLATE_NOOP("MainWindow", "Selezione: linea"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: Linea")},
    {TYPE_POLYGON, kSolspez, QT_TRANSLATE_NOOP("MainWindow", "Selezione: poligono/solaio"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: poligono/solaio")},
    {TYPE_ARC, kArcoPath, QT_TRANSLATE_NOOP("MainWindow", "Selezione: arco"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: arco")},
    {TYPE_CIRCLE, kOvale, QT_TRANSLATE_NOOP("MainWindow", "Selezione: ovale"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: ovale")},
    {TYPE_IMMAGINI, kImmagine, QT_TRANSLATE_NOOP("MainWindow", "Selezione: immagine"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: immagine")},
    {TYPE_TEXT, kTesto, QT_TRANSLATE_NOOP("MainWindow", "Selezione: testo"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: testo")},
    {TYPE_DIMENSION, kDimension, QT_TRANSLATE_NOOP("MainWindow", "Selezione: quota"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: quota")},
    {TYPE_RECT, kRect, QT_TRANSLATE_NOOP("MainWindow", "Selezione: rettangolo"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: rettangolo")},
    {TYPE_STAIRS, kStair, QT_TRANSLATE_NOOP("MainWindow", "Selezione: scala"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: scala")},
    {TYPE_MESH, kMesh, QT_TRANSLATE_NOOP("MainWindow", "Selezione: mesh"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: mesh")},
    {TYPE_WALL, kMuro, QT_TRANSLATE_NOOP("MainWindow", "Selezione: muro"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: muro")},
    {TYPE_OPENING, kApertura, QT_TRANSLATE_NOOP("MainWindow", "Selezione: apertura"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: apertura")},
    {TYPE_LIGHT, kLuce, QT_TRANSLATE_NOOP("MainWindow", "Selezione: luce"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: luce")},
    {TYPE_DXFGRAPHICITEM, kDXFDWG, QT_TRANSLATE_NOOP("MainWindow", "DWG-DXF"),
     QT_TRANSLATE_NOOP("MainWindow", "DWG-DXF")},
    {TYPE_PUNTO, kPunto, QT_TRANSLATE_NOOP("MainWindow", "Selezione: punto"),
     QT_TRANSLATE_NOOP("MainWindow", "Selezione: punto")},
    {TYPE_CLOUD, kCloud, QT_TRANSLATE_NOOP("MainWindow", "Selezione: Cloud"),
     QT_TRANSLATE_NOOP("MainWindow", "Cloud")},
};

const char kTestoNessunaClick[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: nessuna");
const char kTestoNessunaMultipla[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: Nessuna");
const char kTestoMista[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: multipla");
const char kTestoArcoLinea[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: arco/linea");
const char kTestoDueLinee[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: due linee. ");
const char kTestoDueMuri[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione: due muri. ");

// A rubber band counts each kind only up to one past its limit: two segments or two
// walls still classify, one of anything else.
constexpr int kLimiteSegmentiMuri = 2;
constexpr int kLimiteAltri = 1;

// Kinds that take every other kind, texts included, into a mixed selection.
const Conta kGeneriEsclusivi[] = {cCloud, cDxf, cLuce, cPunto};

// A rubber-band rule: `quanti` of `conta` (and one of `anche`, when given) and nothing
// else, texts aside when ignoraTesti.
struct Regola {
    Conta conta;
    int quanti;
    Conta anche; // cNumeroConte: none
    bool ignoraTesti;
    TipoSelezioneMultipla stato;
};

// In the order they are tried; the two-lines and two-walls rules add the angle text.
const Regola kRegole[] = {
    {cSegmento, 1, cArco, true, kSoloArcoSegmento},
    {cSegmento, 1, cNumeroConte, true, kSegmento},
    {cSegmento, 2, cNumeroConte, true, kSoloDueSegmenti},
    {cArco, 1, cNumeroConte, true, kArcoPath},
    {cOggetto, 1, cNumeroConte, true, kOggetto},
    {cPoligono, 1, cNumeroConte, true, kSolspez},
    {cOvale, 1, cNumeroConte, true, kOvale},
    {cImmagine, 1, cNumeroConte, true, kImmagine},
    {cQuota, 1, cNumeroConte, true, kDimension},
    {cRettangolo, 1, cNumeroConte, true, kRect},
    {cMuro, 2, cNumeroConte, true, kSoloDueMuri},
    {cTesto, 1, cNumeroConte, false, kTesto},
    {cScala, 1, cNumeroConte, false, kStair},
    {cMesh, 1, cNumeroConte, false, kMesh},
    {cApertura, 1, cNumeroConte, false, kApertura},
    {cMuro, 1, cNumeroConte, false, kMuro},
};

// The angle text reads "Ang." a "/" 180 - a, each to two decimals.
constexpr int kCampoAngolo = 1;
constexpr int kDecimaliAngolo = 2;
constexpr qreal kAngoloPiatto = 180;
constexpr qreal kAngoloGiro = 360;

// The properties panel is widened to this when it has been squeezed below the minimum.
constexpr int kLarghezzaMinimaPannello = 120;
constexpr int kLarghezzaPannelloRiaperto = 220;

int contaDi(const QGraphicsItem* item)
{
    const int tipo = item->type();
    for (int c = 0; c < cNumeroConte; ++c) {
        if (tipo == tipoItem(kGeneri[c].tipo))
            return c;
    }
    return -1;
}

int limiteDi(int conta)
{
    return conta == cSegmento || conta == cMuro ? kLimiteSegmentiMuri : kLimiteAltri;
}

// Every counter but those allowed (and the texts, when ignored) is zero.
bool soloQuesti(const Contatori& conte, Conta a, Conta b, bool ignoraTesti)
{
    for (int c = 0; c < cNumeroConte; ++c) {
        if (c == a || c == b || (ignoraTesti && c == cTesto))
            continue;
        if (conte[c] != 0)
            return false;
    }
    return true;
}

// The line of a segment, or the axis of a wall, in scene coordinates; false for
// anything else.
bool lineaScena(QGraphicsItem* item, QLineF& linea)
{
    if (item->type() == tipoItem(TYPE_SEGMENTI)) {
        if (auto* seg = dynamic_cast<CTipoSegRec*>(item)) {
            linea = utility::mapToSceneLine(seg->line(), seg);
            return true;
        }
    } else if (item->type() == tipoItem(TYPE_WALL)) {
        if (auto* muro = dynamic_cast<CTipoMurRec*>(item)) {
            linea = muro->getAxeScene();
            return true;
        }
    }
    return false;
}

} // namespace

TipoSelezioneMultipla MainWindow::verificaSelezione(bool isSingleClick, bool consideraHandles)
{
    Q_UNUSED(consideraHandles);
    QList<QGraphicsItem*> lista;
    if (m_scene)
        lista = m_scene->listSelectedItemPrincipali();
    // The scene keeps its selection in no fixed order; the drawing order (each new
    // element is stacked above the last) makes the early stop and the first of two lines
    // the same at every call.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    if (isSingleClick && lista.size() == 1)
        m_scene->setCurrentPos(lista.first()->scenePos());
    QString testo;
    m_statoSelezione = classificaSelezione(lista, isSingleClick, testo);
    // A selection that was mixed while it was made and is single now shows its labels.
    if (m_statoSelezione != kMista && m_statoSelezione != kNessuna) {
        for (QGraphicsItem* item : std::as_const(lista))
            if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
                elemento->etichetteRimandate();
    }
    if (selezioneLabel)
        EtichettaStato::scrivi(selezioneLabel, testo);
    aggiustaMenu(m_statoSelezione);
    return m_statoSelezione;
}

TipoSelezioneMultipla MainWindow::classificaSelezione(const QList<QGraphicsItem*>& lista, bool isSingleClick,
                                                      QString& testo)
{
    // The first two lines met, for the angle between two segments or two walls.
    QList<QLineF> linee;
    auto testoAngolo = [&]() -> QString {
        if (linee.size() < 2)
            return QString();
        qreal a = linee.at(0).angle() - linee.at(1).angle();
        if (a < 0)
            a += kAngoloGiro;
        if (a > kAngoloPiatto)
            a -= kAngoloPiatto;
        return QStringLiteral("Ang.") + mformatAngle.formatReal(a, kCampoAngolo, kDecimaliAngolo)
               + QStringLiteral("/") + mformatAngle.formatReal(kAngoloPiatto - a, kCampoAngolo, kDecimaliAngolo);
    };
    auto annota = [&](QGraphicsItem* item) {
        QLineF linea;
        if (linee.size() < 2 && lineaScena(item, linea))
            linee.append(linea);
    };

    if (isSingleClick) {
        QList<QGraphicsItem*> principali;
        QList<int> conte;
        for (QGraphicsItem* item : lista) {
            const int c = item ? contaDi(item) : -1;
            if (c < 0)
                continue;
            principali.append(item);
            conte.append(c);
        }
        if (principali.isEmpty()) {
            testo = tr(kTestoNessunaClick);
            return kNessuna;
        }
        if (principali.size() == 1) {
            testo = tr(kGeneri[conte.first()].testoClick);
            return kGeneri[conte.first()].stato;
        }
        if (principali.size() == 2) {
            for (QGraphicsItem* item : std::as_const(principali))
                annota(item);
            const int a = conte.at(0);
            const int b = conte.at(1);
            if (a == cSegmento && b == cSegmento) {
                testo = tr(kTestoDueLinee) + testoAngolo();
                return kSoloDueSegmenti;
            }
            if (a == cMuro && b == cMuro) {
                testo = tr(kTestoDueMuri) + testoAngolo();
                return kSoloDueMuri;
            }
            if ((a == cSegmento && b == cArco) || (a == cArco && b == cSegmento)) {
                testo = tr(kTestoArcoLinea);
                return kSoloArcoSegmento;
            }
        }
        testo = tr(kTestoMista);
        return kMista;
    }

    // A rubber band: count in order and stop at the first kind past its limit; what
    // follows is not looked at.
    Contatori conte{};
    int contati = 0;
    for (QGraphicsItem* item : lista) {
        const int c = item ? contaDi(item) : -1;
        if (c < 0)
            continue;
        ++conte[c];
        ++contati;
        if (c == cSegmento || c == cMuro)
            annota(item);
        if (conte[c] > limiteDi(c))
            break;
    }
    if (contati == 0) {
        testo = tr(kTestoNessunaMultipla);
        return kNessuna;
    }
    for (Conta esclusivo : kGeneriEsclusivi) {
        if (conte[esclusivo] == 0)
            continue;
        if (conte[esclusivo] == 1 && soloQuesti(conte, esclusivo, esclusivo, false)) {
            testo = tr(kGeneri[esclusivo].testoMultiplo);
            return kGeneri[esclusivo].stato;
        }
        testo = tr(kTestoMista);
        return kMista;
    }
    for (const Regola& r : kRegole) {
        if (conte[r.conta] != r.quanti)
            continue;
        const bool conAltra = r.anche != cNumeroConte;
        if (conAltra && conte[r.anche] != 1)
            continue;
        if (!soloQuesti(conte, r.conta, conAltra ? r.anche : r.conta, r.ignoraTesti))
            continue;
        if (r.stato == kSoloArcoSegmento)
            testo = tr(kTestoArcoLinea);
        else if (r.stato == kSoloDueSegmenti)
            testo = tr(kTestoDueLinee) + testoAngolo();
        else if (r.stato == kSoloDueMuri)
            testo = tr(kTestoDueMuri) + testoAngolo();
        else
            testo = tr(kGeneri[r.conta].testoMultiplo);
        return r.stato;
    }
    testo = tr(kTestoMista);
    return kMista;
}

void MainWindow::controlloLarghezzaPannello()
{
    if (!ui || !ui->splitter)
        return;
    // The panel's own place in the splitter: the recorded side may not have been applied
    // to the splitter yet, and widening the view instead would hide the panel further.
    int indice = ui->parametri ? ui->splitter->indexOf(ui->parametri) : -1;
    if (indice < 0)
        indice = posizionePannelloElementi;
    QList<int> dimensioni = ui->splitter->sizes();
    if (indice < 0 || indice >= dimensioni.size())
        return;
    if (dimensioni.at(indice) >= kLarghezzaMinimaPannello)
        return;
    // The width comes from the widest neighbour: sizes whose sum differs from the
    // splitter's are scaled by it, and the panel would end narrower than asked.
    int vicino = -1;
    for (int i = 0; i < dimensioni.size(); ++i) {
        if (i != indice && (vicino < 0 || dimensioni.at(i) > dimensioni.at(vicino)))
            vicino = i;
    }
    if (vicino >= 0)
        dimensioni[vicino] = qMax(0, dimensioni.at(vicino) - (kLarghezzaPannelloRiaperto - dimensioni.at(indice)));
    dimensioni[indice] = kLarghezzaPannelloRiaperto;
    ui->splitter->setSizes(dimensioni);
}

// ---- Further parameters, splitters, Return in the coordinate fields --------------------------

namespace {

void mostraAltriParametri(Ui::MainWindow* ui)
{
    if (!ui || !ui->stackedWidget || ui->stackedWidget->count() <= kAltroPanel) {
        qCWarning(logApp) << "MainWindow: the page of further parameters is not available in this version";
        return;
    }
    ui->stackedWidget->setCurrentIndex(kAltroPanel);
}

// Clicks the form's button `nome` as a user would; the coordinate-entry panel may not
// have it yet.
void cliccaPulsante(QObject* finestra, const char* nome)
{
    auto* pulsante = finestra->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    if (!pulsante) {
        qCWarning(logApp) << "MainWindow: the coordinate button" << nome << "is not available in this version";
        return;
    }
    pulsante->animateClick();
}

const char kPulsantePolari[] = "pushButtonPolari";
const char kPulsanteRelative[] = "pushButtonRelative";
const char kPulsanteAssolute[] = "pushButtonAssolute";

} // namespace

void MainWindow::on_toolButton_altropunti_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altromesh_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altrocerchio_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altroarco_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altrorettangolo_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altroimmagini_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altrosegmento_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altrospoligono_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altroscala_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altrooggetto_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altromuro_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altroaperture_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_toolButton_altroluce_clicked()
{
    mostraAltriParametri(ui);
}

void MainWindow::on_splitter_3D_splitterMoved(int pos, int index)
{
    Q_UNUSED(pos);
    Q_UNUSED(index);
    usaRenderOneFrame();
}

void MainWindow::on_splitter_2_splitterMoved(int pos, int index)
{
    Q_UNUSED(pos);
    Q_UNUSED(index);
    usaRenderOneFrame();
}

void MainWindow::on_lunghezza_returnPressed()
{
    cliccaPulsante(this, kPulsantePolari);
}

void MainWindow::on_angolo_returnPressed()
{
    cliccaPulsante(this, kPulsantePolari);
}

void MainWindow::on_dx_returnPressed()
{
    cliccaPulsante(this, kPulsanteRelative);
}

void MainWindow::on_dy_returnPressed()
{
    cliccaPulsante(this, kPulsanteRelative);
}

void MainWindow::on_dz_returnPressed()
{
    cliccaPulsante(this, kPulsanteRelative);
}

void MainWindow::on_xassolute_returnPressed()
{
    cliccaPulsante(this, kPulsanteAssolute);
}

void MainWindow::on_yassolute_returnPressed()
{
    cliccaPulsante(this, kPulsanteAssolute);
}

void MainWindow::on_zassolute_returnPressed()
{
    cliccaPulsante(this, kPulsanteAssolute);
}

void MainWindow::collegaVerificaSelezione()
{
    connect(ui->toolButton_altromuro, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altromuro_clicked);
    connect(ui->toolButton_altrosegmento, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrosegmento_clicked);
    connect(ui->toolButton_altrocerchio, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrocerchio_clicked);
    connect(ui->toolButton_altroarco, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altroarco_clicked);
    connect(ui->toolButton_altrorettangolo, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrorettangolo_clicked);
    connect(ui->toolButton_altropunti, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altropunti_clicked);
    connect(ui->toolButton_altroimmagini, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altroimmagini_clicked);
    connect(ui->toolButton_altroscala, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altroscala_clicked);
    connect(ui->splitter_2, &QSplitter::splitterMoved, this, &MainWindow::on_splitter_2_splitterMoved);
    connect(ui->lunghezza, &QLineEdit::returnPressed, this, &MainWindow::on_lunghezza_returnPressed);
    connect(ui->angolo, &QLineEdit::returnPressed, this, &MainWindow::on_angolo_returnPressed);
    connect(ui->dx, &QLineEdit::returnPressed, this, &MainWindow::on_dx_returnPressed);
    connect(ui->dy, &QLineEdit::returnPressed, this, &MainWindow::on_dy_returnPressed);
    connect(ui->dz, &QLineEdit::returnPressed, this, &MainWindow::on_dz_returnPressed);
    connect(ui->xassolute, &QLineEdit::returnPressed, this, &MainWindow::on_xassolute_returnPressed);
    connect(ui->yassolute, &QLineEdit::returnPressed, this, &MainWindow::on_yassolute_returnPressed);
    connect(ui->zassolute, &QLineEdit::returnPressed, this, &MainWindow::on_zassolute_returnPressed);
    connect(ui->splitter_3D, &QSplitter::splitterMoved, this, &MainWindow::on_splitter_3D_splitterMoved);
    connect(ui->toolButton_altroluce, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altroluce_clicked);
    connect(ui->toolButton_altrospoligono, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrospoligono_clicked);
    connect(ui->toolButton_altroaperture, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altroaperture_clicked);
    connect(ui->toolButton_altromesh, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_altromesh_clicked);
    connect(ui->toolButton_altrooggetto, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_altrooggetto_clicked);
}
