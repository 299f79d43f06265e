// What the user sees, the user can reach with the selection arrow: each kind drawn with
// its palette tool is picked by a click a few pixels off its outline (outside a closed
// one), at two zooms, when its kind button is armed (or Ctrl is held), and not when
// another kind is armed nor farther than its band; a selected wall shows all its grips.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/tastiera.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QLineF>
#include <QPainterPath>
#include <QTest>
#include <QTransform>
#include <QtMath>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

namespace tst_percorsoselezione {
namespace {

// Off the outline by this many screen pixels: inside every kind's pick band.
constexpr int kScarto = 3;
// Outside a closed outline by this many screen pixels: beyond every kind's pick band.
constexpr int kLontano = 25;
// Where the circle is clicked, in degrees from its horizontal radius.
constexpr qreal kAngoloSulCerchio = 80;
// Wheel notches of the second zoom, towards the drawing.
constexpr int kTaccheZoom = 8;
// The polygon page's kind entry of a slab.
constexpr int kVoceSolaio = 1;

// Ctrl held for what asks the keyboard, as long as the guard lives.
struct ControlTenuto {
    ControlTenuto() { tastiera::imposta([] { return Qt::KeyboardModifiers(Qt::ControlModifier); }); }
    ~ControlTenuto() { tastiera::ripristina(); }
    ControlTenuto(const ControlTenuto&) = delete;
    ControlTenuto& operator=(const ControlTenuto&) = delete;
};

enum Tipo { kSegmento, kPoligono, kArco, kCerchio, kRettangolo, kScala, kMuro, kApertura, kSolaio };

struct Disegnati {
    CTipoSegRec* segmento = nullptr;
    CTipoSolSpezRec* poligono = nullptr;
    CTipoArcoRec* arco = nullptr;
    CTipoEllisseRec* cerchio = nullptr;
    CTipoRetRec* rettangolo = nullptr;
    CTipoScalaRec* scala = nullptr;
    CTipoMurRec* muro = nullptr;
    CTipoAperturaRec* apertura = nullptr;
    CTipoSolSpezRec* solaio = nullptr;
    CTipoAperturaRec* secondaApertura = nullptr;
};

template <typename T>
T* nuovoDi(CTipoLucRec* piano, const QList<T*>& prima)
{
    const QList<T*> ora = tavemtest::viviDel<T>(piano);
    for (T* e : ora)
        if (!prima.contains(e))
            return e;
    return nullptr;
}

class TestPercorsoSelezione : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override
    {
        tastiera::ripristina();
        // A row that stopped half way leaves the zoom it took.
        if (m_tacche != 0)
            rotella(m_puntoZoom, -std::exchange(m_tacche, 0));
        premi("toolButton_Freccia");
        finestra().getScene()->clearSelection();
    }

private:
    QRectF m_visibile;
    Disegnati m_d;
    bool m_fatti = false;
    QList<CTipoMurRec*> m_muriPrima;
    int m_tacche = 0;
    QPointF m_puntoZoom;

    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }
    qreal zoom() const { return GraphicsView::zoomPrimaVista(finestra().getScene()); }

    // Each kind drawn once with its palette tool, for every row.
    void disegnaTutto()
    {
        if (m_fatti)
            return;
        m_fatti = true;
        CTipoLucRec* piano = finestra().currentLayer();
        QVERIFY(piano);
        const auto segmenti = tavemtest::viviDel<CTipoSegRec>(piano);
        const auto poligoni = tavemtest::viviDel<CTipoSolSpezRec>(piano);
        const auto archi = tavemtest::viviDel<CTipoArcoRec>(piano);
        const auto cerchi = tavemtest::viviDel<CTipoEllisseRec>(piano);
        const auto rettangoli = tavemtest::viviDel<CTipoRetRec>(piano);
        const auto scale = tavemtest::viviDel<CTipoScalaRec>(piano);
        m_muriPrima = tavemtest::viviDel<CTipoMurRec>(piano);

        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Segmento_libero"));
        trascina(qui(0.05, 0.1), qui(0.3, 0.1));

        QVERIFY(premi("toolButton_Poligoni"));
        QVERIFY(premi("toolButton_poligono"));
        for (QPointF p : {qui(0.05, 0.3), qui(0.2, 0.3)}) {
            muovi(p);
            clicca(p);
        }
        muovi(qui(0.3, 0.4));
        doppioClic(qui(0.3, 0.4));
        tasto(Qt::Key_Escape);

        const auto poligoniPrimaDelSolaio = tavemtest::viviDel<CTipoSolSpezRec>(piano);
        QVERIFY(premi("toolButton_poligono"));
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_Poligono", kVoceSolaio));
        for (QPointF p : {qui(0.05, 0.7), qui(0.3, 0.7), qui(0.3, 0.9)}) {
            muovi(p);
            clicca(p);
        }
        muovi(qui(0.05, 0.9));
        doppioClic(qui(0.05, 0.9));
        tasto(Qt::Key_Escape);
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_Poligono", 0));

        QVERIFY(premi("toolButton_Archi"));
        smaltisci(250);
        QVERIFY(premi("toolButton_archi3punti"));
        for (QPointF p : {qui(0.05, 0.6), qui(0.3, 0.6), qui(0.175, 0.5)}) {
            muovi(p);
            clicca(p);
        }

        QVERIFY(premi("toolButton_Cerchi"));
        smaltisci(250);
        QVERIFY(premi("toolButton_cerchiraggio"));
        trascina(qui(0.6, 0.15), qui(0.65, 0.15));

        QVERIFY(premi("toolButton_Rettangolo"));
        QVERIFY(premi("toolButton_rettangolodiagonale_2"));
        trascina(qui(0.5, 0.3), qui(0.7, 0.45));

        QVERIFY(premi("toolButton_Scale"));
        trascina(qui(0.8, 0.3), qui(0.9, 0.6));
        tasto(Qt::Key_Escape);

        QVERIFY(premi("toolButton_Muri"));
        trascina(qui(0.4, 0.85), qui(0.9, 0.85));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Aperture"));
        trascina(qui(0.5, 0.85), qui(0.6, 0.85));
        trascina(qui(0.7, 0.85), qui(0.8, 0.85));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));

        m_d.segmento = nuovoDi(piano, segmenti);
        m_d.poligono = nuovoDi(piano, poligoni);
        m_d.solaio = nuovoDi(piano, poligoniPrimaDelSolaio);
        m_d.arco = nuovoDi(piano, archi);
        m_d.cerchio = nuovoDi(piano, cerchi);
        m_d.rettangolo = nuovoDi(piano, rettangoli);
        m_d.scala = nuovoDi(piano, scale);
        ritrovaMuro();
        QVERIFY(m_d.segmento && m_d.poligono && m_d.arco && m_d.cerchio && m_d.rettangolo && m_d.scala && m_d.muro
                && m_d.apertura && m_d.secondaApertura && m_d.solaio);
    }

    // A wall edited through its page is replaced by its edited copy: the one standing now.
    void ritrovaMuro()
    {
        m_d.muro = nuovoDi(finestra().currentLayer(), m_muriPrima);
        m_d.apertura = m_d.secondaApertura = nullptr;
        if (m_d.muro)
            for (CTipoAperturaRec* a : m_d.muro->getListOpening())
                if (!a->deleted())
                    (m_d.apertura ? m_d.secondaApertura : m_d.apertura) = a;
    }

    QGraphicsItem* elemento(Tipo tipo) const
    {
        switch (tipo) {
        case kSegmento: return m_d.segmento;
        case kPoligono: return m_d.poligono;
        case kArco: return m_d.arco;
        case kCerchio: return m_d.cerchio;
        case kRettangolo: return m_d.rettangolo;
        case kScala: return m_d.scala;
        case kMuro: return m_d.muro;
        case kApertura: return m_d.apertura;
        case kSolaio: return m_d.solaio;
        }
        return nullptr;
    }

    // The screen direction of a scene vector, as a unit.
    QPointF suSchermo(QPointF scena) const
    {
        const QTransform t = pianta()->transform();
        const QPointF v = t.map(scena) - t.map(QPointF());
        return v / std::hypot(v.x(), v.y());
    }

    // A point of the kind's outline (scene) and the screen direction to move off it:
    // outwards for a closed outline, away from its centre or across its side.
    QPair<QPointF, QPointF> sulContorno(Tipo tipo) const
    {
        const QPointF giu(0, 1), su(0, -1);
        switch (tipo) {
        case kSegmento:
            return {m_d.segmento->mapToScene(m_d.segmento->line().center()), giu};
        case kPoligono: {
            const QPolygonF p = m_d.poligono->mapToScene(m_d.poligono->polygon());
            return {(p.at(0) + p.at(1)) / 2, su};
        }
        // The top of the arc, where its bounds end.
        case kArco: {
            const QPainterPath arco = m_d.arco->mapToScene(m_d.arco->path());
            const QPointF cima = arco.pointAtPercent(0.5);
            return {cima, suSchermo(cima - m_d.arco->mapToScene(m_d.arco->center()))};
        }
        // Near the top, where the bounds end, but away from the grip there, which a click
        // near it takes instead.
        case kCerchio: {
            const qreal r = m_d.cerchio->radius();
            const qreal angolo = qDegreesToRadians(kAngoloSulCerchio);
            const QPointF centro = m_d.cerchio->mapToScene(m_d.cerchio->center());
            const QPointF punto = m_d.cerchio->mapToScene(
                m_d.cerchio->center() + QPointF(r * std::cos(angolo), -r * std::sin(angolo)));
            return {punto, suSchermo(punto - centro)};
        }
        case kRettangolo: {
            const QRectF r = m_d.rettangolo->mapToScene(m_d.rettangolo->rect()).boundingRect();
            return {QPointF(r.left() + r.width() / 4, r.top()), suSchermo(QPointF(0, -1))};
        }
        case kScala: {
            const QRectF r = m_d.scala->mapToScene(m_d.scala->rect()).boundingRect();
            return {QPointF(r.left(), r.top() + r.height() / 4), suSchermo(QPointF(-1, 0))};
        }
        case kMuro: {
            // Inside the body, far from the opening.
            const QLineF asse = m_d.muro->getAxeScene();
            return {asse.pointAt(0.85), giu};
        }
        case kApertura: {
            const QLineF asse = m_d.apertura->getAxeScene();
            return {asse.center(), giu};
        }
        case kSolaio: {
            const QPolygonF p = m_d.solaio->mapToScene(m_d.solaio->polygon());
            return {(p.at(0) + p.at(1)) / 2, su};
        }
        }
        return {};
    }

private Q_SLOTS:
    void unClicVicinoAlContornoPrendeIlTipoArmato_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("pulsante");
        QTest::addColumn<int>("tacche");
        // An opening slides along its wall under the press: it takes the press only while
        // its own button is armed, Ctrl or not.
        QTest::addColumn<bool>("conCtrl");
        // Clicked outside its closed outline, where its bounds do not reach.
        QTest::addColumn<bool>("chiuso");
        struct Riga {
            const char* nome;
            Tipo tipo;
            const char* pulsante;
            bool chiuso;
        };
        // The closed outlines first: a press on a segment leaves the window's grip-drag
        // flag set, which widens an arc's or an ellipse's bounds past the outline until
        // their own next release.
        const Riga righe[] = {
            {"arc", kArco, "toolButton_Archi", true},
            {"circle", kCerchio, "toolButton_Cerchi", true},
            {"rectangle", kRettangolo, "toolButton_Rettangolo", true},
            {"stair", kScala, "toolButton_Scale", true},
            {"segment", kSegmento, "toolButton_Linea", false},
            {"polyline", kPoligono, "toolButton_Poligoni", false},
            {"wall", kMuro, "toolButton_Muri", false},
            {"opening", kApertura, "toolButton_Aperture", false},
        };
        for (const Riga& r : righe)
            for (int tacche : {0, kTaccheZoom})
                QTest::addRow("%s, zoom %d", r.nome, tacche)
                    << int(r.tipo) << QByteArray(r.pulsante) << tacche << (r.tipo != kApertura) << r.chiuso;
    }
    void unClicVicinoAlContornoPrendeIlTipoArmato()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, pulsante);
        QFETCH(int, tacche);
        QFETCH(bool, conCtrl);
        QFETCH(bool, chiuso);
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        ritrovaMuro();
        Scene* scena = finestra().getScene();
        QGraphicsItem* bersaglio = elemento(Tipo(tipo));
        auto [punto, verso] = sulContorno(Tipo(tipo));
        rotella(punto, tacche);
        m_tacche = tacche;
        m_puntoZoom = punto;
        const qreal scala = zoom();

        struct Caso {
            const char* cosa;
            const char* armato;
            bool ctrl;
            bool preso;
            int scarto;
        };
        // Texts are a kind none of these is.
        QList<Caso> casi = {
            {"its own kind armed", pulsante.constData(), false, true, kScarto},
            {"another kind armed", "toolButton_Testo", false, false, kScarto},
            {"another kind armed, Ctrl held", "toolButton_Testo", true, conCtrl, kScarto},
        };
        if (chiuso)
            casi.append({"its own kind armed, beyond the band", pulsante.constData(), false, false, kLontano});
        for (const Caso& c : std::as_const(casi)) {
            const QPointF clic = pianta()->mapToScene(inVista(punto) + (verso * c.scarto).toPoint());
            if (chiuso)
                QVERIFY2(!bersaglio->sceneBoundingRect().contains(clic), "the click lies outside the item's bounds");
            scena->clearSelection();
            QVERIFY(premi(c.armato));
            auto* bottone = finestra().findChild<QToolButton*>(QLatin1String(c.armato));
            QVERIFY2(bottone && bottone->isChecked(), "the armed kind shows on its button");
            {
                std::unique_ptr<ControlTenuto> ctrl(c.ctrl ? new ControlTenuto : nullptr);
                clicca(clic, c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
            }
            const QByteArray dove = QByteArray(c.cosa) + " at zoom " + QByteArray::number(scala);
            QVERIFY2(bersaglio->isSelected() == c.preso, dove.constData());
        }
        scena->clearSelection();
    }

    // A field of the page edited twice; the second edit is one undo entry, which Annulla
    // and Ripeti of the Modifica menu take back and give again, the page showing each time
    // what the element then holds (the first edit's value, not the default's).
    void unaModificaDelPannelloEUnPassoDiAnnulla_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("pulsante");
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("secondo");
        QTest::newRow("wall thickness") << int(kMuro) << QByteArray("toolButton_Muri")
                                        << QByteArray("lineEdit_spessoreMuro") << QStringLiteral("60")
                                        << QStringLiteral("45");
        QTest::newRow("wall length") << int(kMuro) << QByteArray("toolButton_Muri")
                                     << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("900")
                                     << QStringLiteral("850");
        QTest::newRow("slab thickness") << int(kSolaio) << QByteArray("toolButton_Poligoni")
                                        << QByteArray("lineEdit_spessoresolaio") << QStringLiteral("35")
                                        << QStringLiteral("28");
        QTest::newRow("slab height") << int(kSolaio) << QByteArray("toolButton_Poligoni")
                                     << QByteArray("lineEdit_quotasolaio") << QStringLiteral("120")
                                     << QStringLiteral("90");
        QTest::newRow("stair slab") << int(kScala) << QByteArray("toolButton_Scale")
                                    << QByteArray("lineEdit_spessoresoletta") << QStringLiteral("25")
                                    << QStringLiteral("18");
    }
    void unaModificaDelPannelloEUnPassoDiAnnulla()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, pulsante);
        QFETCH(QByteArray, campo);
        QFETCH(QString, primo);
        QFETCH(QString, secondo);
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        ritrovaMuro();
        QVERIFY(premi(pulsante.constData()));
        clicca(sulContorno(Tipo(tipo)).first);
        QVERIFY(elemento(Tipo(tipo))->isSelected());
        auto* riga = finestra().findChild<QLineEdit*>(QLatin1String(campo.constData()));
        QVERIFY(riga && riga->isVisible());
        // The hand leaves the field for another one of the page after each entry.
        QLineEdit* altra = nullptr;
        for (QLineEdit* l : riga->parentWidget()->findChildren<QLineEdit*>())
            if (l != riga && l->isVisible() && l->isEnabled() && !altra)
                altra = l;
        QVERIFY(altra);
        QUndoStack* pila = finestra().undoStack;
        auto scrivi = [&](const QString& valore) {
            const int voci = pila->index();
            const bool scritto = digita(campo.constData(), valore);
            QTest::mouseClick(altra, Qt::LeftButton);
            smaltisci();
            return scritto && pila->index() == voci + 1 && pila->count() == voci + 1;
        };
        QVERIFY2(scrivi(primo), "the first entry is one undo step");
        const QString dopoPrimo = riga->text();
        QVERIFY2(scrivi(secondo), "the second entry is one undo step");
        const QString dopoSecondo = riga->text();
        QVERIFY(dopoSecondo != dopoPrimo);

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QCOMPARE(riga->text(), dopoPrimo);
        QVERIFY(scegliDalMenu("menuModifica", "actionRipristina"));
        QCOMPARE(riga->text(), dopoSecondo);
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        QCOMPARE(riga->text(), dopoPrimo);
    }

    // A tool chosen twice must still end: the arrow gives selection back, and clicks then
    // select instead of tracing an axis.
    void laFrecciaChiudeLoStiramentoSceltoDueVolte()
    {
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(scegliDalMenu("menuElabora", "actionStira_Piano_Attivo"));
        QVERIFY(scegliDalMenu("menuElabora", "actionStira_Piano_Attivo"));
        QVERIFY(premi("toolButton_Freccia"));
        prompter().messaggi.clear();
        for (int i = 0; i < 2; ++i)
            clicca(qui(0.95, 0.05 + 0.03 * i));
        QVERIFY2(!prompter().messaggi.contains(QStringLiteral("Asse stiramento troppo breve!")),
                 qPrintable(prompter().messaggi.join(QLatin1Char('|'))));
        QVERIFY(finestra().getScene()->sceneMode != kSetStretch);
    }

    // Shift adds a second opening of the wall to the one selected.
    void shiftAggiungeUnaSecondaApertura()
    {
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        ritrovaMuro();
        QVERIFY(m_d.apertura && m_d.secondaApertura);
        QVERIFY(premi("toolButton_Aperture"));
        clicca(m_d.apertura->getAxeScene().center());
        QVERIFY(m_d.apertura->isSelected());
        {
            tastiera::imposta([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
            clicca(m_d.secondaApertura->getAxeScene().center(), Qt::ShiftModifier);
            tastiera::ripristina();
        }
        QVERIFY(m_d.secondaApertura->isSelected());
        QVERIFY(m_d.apertura->isSelected());
    }

    // What Separa oggetto leaves selected is the selection the next command works on.
    void separaLasciaLaSelezioneAiComandi()
    {
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        CTipoLucRec* piano = finestra().currentLayer();
        const auto prima = tavemtest::viviDel<CTipoSegRec>(piano);
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Segmento_libero"));
        trascina(qui(0.4, 0.05), qui(0.55, 0.05));
        trascina(qui(0.4, 0.15), qui(0.55, 0.15));
        QVERIFY(premi("toolButton_Freccia"));
        QList<CTipoSegRec*> nuovi = tavemtest::viviDel<CTipoSegRec>(piano);
        for (CTipoSegRec* s : prima)
            nuovi.removeAll(s);
        QCOMPARE(nuovi.size(), 2);
        clicca(nuovi.at(0)->mapToScene(nuovi.at(0)->line().center()));
        {
            const ControlTenuto ctrl;
            clicca(nuovi.at(1)->mapToScene(nuovi.at(1)->line().center()), Qt::ControlModifier);
        }
        QCOMPARE(finestra().getScene()->listSelectedItemPrincipali().size(), 2);
        QVERIFY(scegliDalMenu("menuModifica", "actionRaggruppa_in_oggetto"));
        QVERIFY(scegliDalMenu("menuModifica", "actionSepara_oggetto"));
        QCOMPARE(finestra().getScene()->listSelectedItemPrincipali().size(), 2);
        prompter().messaggi.clear();
        QVERIFY(scegliDalMenu("menuModifica", "actionIntersezione_diagonali"));
        QCOMPARE(prompter().messaggi, QStringList{QStringLiteral("Devi selezionare un solo elemento")});
    }

    void unMuroSelezionatoMostraSeiGrip()
    {
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        ritrovaMuro();
        QVERIFY(premi("toolButton_Muri"));
        clicca(m_d.muro->getAxeScene().pointAt(0.85));
        QVERIFY(m_d.muro->isSelected());
        smaltisci();
        // The two axis ends and the four corners of the faces.
        const QPolygonF facce = m_d.muro->getFacceScene();
        const QLineF asse = m_d.muro->getAxeScene();
        QList<QPointF> attesi{asse.p1(), asse.p2()};
        for (QPointF p : facce)
            attesi << p;
        int mostrati = 0;
        for (QGraphicsItem* figlio : m_d.muro->childItems()) {
            auto* grip = dynamic_cast<RectHandle*>(figlio);
            if (!grip || !grip->isVisible())
                continue;
            const QPointF dove = grip->scenePos();
            const QRect suSchermo = pianta()->mapFromScene(grip->sceneBoundingRect()).boundingRect();
            QVERIFY2(vista()->rect().intersects(suSchermo), "the grip is on screen");
            bool alPosto = false;
            for (QPointF p : std::as_const(attesi))
                alPosto = alPosto || QLineF(p, dove).length() < 1;
            QVERIFY2(alPosto, "a grip stands at an axis end or a corner");
            ++mostrati;
        }
        QCOMPARE(mostrati, 6);
    }

    // A click only shows an element's lock state: the document stays as saved, while
    // the lock button itself changes it.
    void unClicNonModificaIlDocumento()
    {
        // A window of its own: the rows before leave elements that a selection window
        // around the circle would take too.
        QVERIFY(riavvia());
        preparaClasse();
        m_d = {};
        m_fatti = false;
        disegnaTutto();
        if (QTest::currentTestFailed())
            return;
        ritrovaMuro();
        prompter().fileDaSalvare << percorso(QStringLiteral("clic.tvmc"));
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_col_nome"));
        QVERIFY(!finestra().isWindowModified());
        QVERIFY(premi("toolButton_Muri"));
        clicca(m_d.muro->getAxeScene().pointAt(0.85));
        QVERIFY(m_d.muro->isSelected());
        smaltisci();
        QVERIFY2(!finestra().isWindowModified(), "picking a wall marks the document changed");
        // A window that takes the circle alone shows its lock state too.
        QVERIFY(premi("toolButton_Freccia"));
        const qreal margine = m_d.cerchio->sceneBoundingRect().width() / 10;
        const QRectF attorno = m_d.cerchio->sceneBoundingRect().adjusted(-margine, -margine, margine, margine);
        trascina(attorno.topLeft(), attorno.bottomRight());
        smaltisci();
        QCOMPARE(finestra().getScene()->listSelectedItem(true), QList<CTipiElementi*>{m_d.cerchio});
        QVERIFY2(!finestra().isWindowModified(), "a window taking a circle marks the document changed");
        QVERIFY(premi("toolButton_Muri"));
        clicca(m_d.muro->getAxeScene().pointAt(0.85));
        smaltisci();
        QVERIFY(premi("toolButton_lock"));
        QVERIFY(m_d.muro->bloccato());
        QVERIFY(finestra().isWindowModified());
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));
        QVERIFY(!finestra().isWindowModified());
        clicca(m_d.muro->getAxeScene().pointAt(0.85));
        smaltisci();
        QVERIFY(!finestra().isWindowModified());
        QVERIFY(premi("toolButton_unlock"));
        QVERIFY(!m_d.muro->bloccato());
        QVERIFY(finestra().isWindowModified());
    }
};

TAVEM_TEST(TestPercorsoSelezione)
} // namespace
} // namespace tst_percorsoselezione

#include "tst_percorsoselezione.moc"
