// Selecting, deleting and the window's shortcuts as a user meets them in the real main
// window: walls and a segment drawn with the mouse on the plan, a rubber band, the four
// ways to delete, Ctrl+A, the shortcuts reaching their commands with the plan focused,
// and no trace left on screen after a grip drag and a click on empty ground.
#include "Dialog/dialogcaratpiani.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/prompter.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QShortcutEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <memory>
#include <utility>

namespace tst_selezionecancella {
namespace {

// However busy the machine, the plan's repaints land within this.
constexpr int kAttesaQuietaMs = 5000;

// Answers every question as a user who cancels, and keeps what the window says.
class PrompterProva : public tavemtest::PrompterProva
{
public:
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        domande << text;
        return SaveChoice::Cancel;
    }

    QStringList domande;
};

// The clock moves only when the test moves it: a selection drag starts only once the
// press is old enough.
struct OrologioProva {
    OrologioProva()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
    }
    ~OrologioProva() { orologio::ripristina(); }
    void avanza() { ms += kPassoMs; }
    static constexpr qint64 kPassoMs = 1000;
    qint64 ms = 1'000'000'000;
};

bool diTipo(const QGraphicsItem* item, int tipo)
{
    return item && item->type() == tipoItem(tipo);
}

// The walls and segments the user sees on `piano`.
QList<QGraphicsItem*> visibili(const CTipoLucRec* piano)
{
    QList<QGraphicsItem*> lista;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if ((diTipo(figlio, TYPE_WALL) || diTipo(figlio, TYPE_SEGMENTI)) && figlio->isVisible())
            lista << figlio;
    }
    return lista;
}

QList<QGraphicsItem*> poligoniVisibili(const CTipoLucRec* piano)
{
    QList<QGraphicsItem*> lista;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (diTipo(figlio, TYPE_POLYGON) && figlio->isVisible())
            lista << figlio;
    }
    return lista;
}

// The selected elements, grips and labels left out.
QSet<QGraphicsItem*> elementiSelezionati(const QGraphicsScene* scena)
{
    QSet<QGraphicsItem*> insieme;
    for (QGraphicsItem* item : scena->selectedItems()) {
        if (!diTipo(item, TYPE_HANDLE) && !diTipo(item, TYPE_LABEL) && dynamic_cast<CTipiElementi*>(item))
            insieme << item;
    }
    return insieme;
}

// The real window, large enough for a drawing, with the plan focused.
class Finestra
{
public:
    static constexpr int kLarghezza = 1400;
    static constexpr int kAltezza = 900;
    static constexpr int kTracciamentoSullAsse = 1; // "Centrato" in the wall page's combo

    Finestra()
    {
        w.resize(kLarghezza, kAltezza);
        w.show();
        w.activateWindow();
        attiva = QTest::qWaitForWindowActive(&w);
        vista()->setFocus(Qt::MouseFocusReason);
        scena()->clearSelection();
        // What the start told (no 3D view here, first run) is not the test's.
        prompter.avvisi.clear();
    }

    GraphicsView* vista() const { return w.m_view; }
    QWidget* viewport() const { return w.m_view->viewport(); }
    Scene* scena() const { return w.getScene(); }
    CTipoLucRec* piano() const { return w.currentLayer(); }
    QPoint schermo(QPointF scena) const { return vista()->mapFromScene(scena); }
    // A scene point at a given share of the viewport's width and height.
    QPointF punto(qreal fx, qreal fy) const
    {
        return vista()->mapToScene(QPoint(int(fx * viewport()->width()), int(fy * viewport()->height())));
    }

    void clicca(QAbstractButton* pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton); }

    // Press, a few steps of the pointer, release: as a hand drags.
    void trascina(QPoint da, QPoint a)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, da);
        orologio.avanza();
        constexpr int kPassi = 5;
        for (int i = 1; i <= kPassi; ++i)
            QTest::mouseMove(viewport(), da + (a - da) * i / kPassi);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, a);
        orologio.avanza();
    }

    // Two walls joined at a corner, traced on their axes, and a segment apart from them.
    void disegna()
    {
        clicca(w.ui->toolButton_Muri);
        auto* tracciamento = w.findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro"));
        QVERIFY(tracciamento);
        tracciamento->setCurrentIndex(kTracciamentoSullAsse);
        angolo1 = punto(0.3, 0.3);
        angolo2 = punto(0.6, 0.3);
        angolo3 = punto(0.6, 0.6);
        trascina(schermo(angolo1), schermo(angolo2));
        trascina(schermo(angolo2), schermo(angolo3));
        clicca(w.ui->toolButton_Linea);
        trascina(schermo(punto(0.3, 0.7)), schermo(punto(0.5, 0.7)));
        clicca(w.ui->toolButton_Freccia);
        // The walls are the kind the selection arrow picks next.
        clicca(w.ui->toolButton_Muri);
    }

    // A rubber band from empty ground around everything drawn.
    void selezionaTutto() { trascina(QPoint(int(0.2 * viewport()->width()), int(0.2 * viewport()->height())),
                                     QPoint(int(0.75 * viewport()->width()), int(0.8 * viewport()->height()))); }

    OrologioProva orologio;
    PrompterProva prompter;
    MainWindow w;
    bool attiva = false;
    QPointF angolo1, angolo2, angolo3;
};

QAction* azioneConScorciatoia(const MainWindow& w, const QKeySequence& tasti)
{
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->shortcuts().contains(tasti))
            return a;
    }
    return nullptr;
}

void premi(QWidget* dove, const QKeySequence& tasti)
{
    for (int i = 0; i < tasti.count(); ++i)
        QTest::keyClick(dove, tasti[i].key(), tasti[i].keyboardModifiers());
}

// Records which actions a shortcut reaches, and keeps them from running.
class IntercettaScorciatoie : public QObject
{
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Shortcut)
            return false;
        auto* e = static_cast<QShortcutEvent*>(evento);
        if (!e->isAmbiguous())
            raggiunte << qobject_cast<QAction*>(oggetto);
        else
            ambigue << qobject_cast<QAction*>(oggetto);
        return true;
    }
    QList<QAction*> raggiunte;
    QList<QAction*> ambigue;
};

// Every region the viewport is asked to repaint while it records.
class RegistraRidisegni : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ridisegnato += static_cast<QPaintEvent*>(evento)->region();
        return false;
    }
    QRegion ridisegnato;
};

// The pixels that differ between two pictures of one size.
QRegion differenze(const QImage& prima, const QImage& dopo)
{
    QRegion diversi;
    const QImage a = prima.convertToFormat(QImage::Format_RGB32);
    const QImage b = dopo.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int inizio = -1;
        for (int x = 0; x <= a.width(); ++x) {
            const bool diverso = x < a.width() && ra[x] != rb[x];
            if (diverso && inizio < 0)
                inizio = x;
            if (!diverso && inizio >= 0) {
                diversi += QRect(inizio, y, x - inizio, 1);
                inizio = -1;
            }
        }
    }
    return diversi;
}

class TestSelezioneCancella : public QObject
{
    Q_OBJECT
    static constexpr qreal kZoomLontano = 0.3;

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void cancellazione_data()
    {
        QTest::addColumn<QString>("via");
        QTest::newRow("Delete key") << "Delete";
        QTest::newRow("Backspace key") << "Backspace";
        QTest::newRow("Modifica > Cancella") << "menu";
        QTest::newRow("toolbar red X") << "toolbar";
    }
    // Each way deletes the two walls and the segment as one undo entry; undo brings all
    // three back, redo takes them away again.
    void cancellazione()
    {
        QFETCH(QString, via);
        Finestra f;
        QVERIFY(f.attiva);
        f.disegna();
        const QList<QGraphicsItem*> disegnati = visibili(f.piano());
        QCOMPARE(disegnati.size(), 3);
        f.selezionaTutto();
        QCOMPARE(elementiSelezionati(f.scena()), QSet<QGraphicsItem*>(disegnati.cbegin(), disegnati.cend()));
        const int vociPrima = f.w.undoStack->count();

        QAction* cancella = f.w.findChild<QAction*>(QStringLiteral("actionCancella"));
        QVERIFY(cancella);
        QVERIFY(f.w.ui->menuModifica->actions().contains(cancella));
        f.vista()->setFocus(Qt::MouseFocusReason);
        if (via == QLatin1String("Delete")) {
            QTest::keyClick(f.viewport(), Qt::Key_Delete);
        } else if (via == QLatin1String("Backspace")) {
            QTest::keyClick(f.viewport(), Qt::Key_Backspace);
        } else if (via == QLatin1String("menu")) {
            cancella->trigger();
        } else {
            auto* x = qobject_cast<QToolButton*>(f.w.ui->mainToolBar->widgetForAction(cancella));
            QVERIFY(x);
            QTest::mouseClick(x, Qt::LeftButton);
        }

        QVERIFY(visibili(f.piano()).isEmpty());
        QCOMPARE(f.w.selezioneLabel->text(), QStringLiteral("Selezione: Nessuna"));
        QCOMPARE(f.w.m_statoSelezione, kNessuna);
        QCOMPARE(f.w.undoStack->count(), vociPrima + 1);
        QCOMPARE(f.w.undoStack->undoText(), QStringLiteral("Cancella"));
        QVERIFY(f.prompter.avvisi.isEmpty());

        f.w.undoStack->undo();
        const QList<QGraphicsItem*> ripristinati = visibili(f.piano());
        QCOMPARE(QSet<QGraphicsItem*>(ripristinati.cbegin(), ripristinati.cend()),
                 QSet<QGraphicsItem*>(disegnati.cbegin(), disegnati.cend()));
        f.w.undoStack->redo();
        QVERIFY(visibili(f.piano()).isEmpty());
    }

    void cancellaDaTastiera_data()
    {
        QTest::addColumn<bool>("vertice");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("a polygon's vertex") << true;
    }
    // With nothing deletable selected no entry is made; a polygon's selected grip takes
    // its vertex away in one entry, and undo gives the polygon back whole.
    void cancellaDaTastiera()
    {
        QFETCH(bool, vertice);
        Finestra f;
        QVERIFY(f.attiva);
        auto* poligono = new CTipoSolSpezRec(QPolygonF(QRectF(f.punto(0.3, 0.3), f.punto(0.5, 0.5))), f.piano());
        poligono->setMyDocument(&f.w);
        const QPolygonF prima = poligono->polygon();
        auto* grip = new RectHandle(1, prima.at(1), poligono);
        if (vertice)
            grip->setSelected(true);
        const int vociPrima = f.w.undoStack->count();
        QTest::keyClick(f.viewport(), Qt::Key_Delete);
        QCOMPARE(f.w.undoStack->count(), vociPrima + (vertice ? 1 : 0));
        QVERIFY(f.prompter.avvisi.isEmpty());
        QCOMPARE(poligono->polygon(), prima);
        if (!vertice) {
            QVERIFY(poligono->isVisible());
            return;
        }
        QVERIFY(!poligono->isVisible());
        QPolygonF senza = prima;
        senza.remove(1);
        const QList<QGraphicsItem*> rimasti = poligoniVisibili(f.piano());
        QCOMPARE(rimasti.size(), 1);
        QCOMPARE(dynamic_cast<CTipoSolSpezRec*>(rimasti.first())->polygon(), senza);
        f.w.undoStack->undo();
        QCOMPARE(poligoniVisibili(f.piano()), QList<QGraphicsItem*>({poligono}));
    }

    void selezionaPianoAttivo_data()
    {
        QTest::addColumn<bool>("daTastiera");
        QTest::newRow("Ctrl+A on the plan") << true;
        QTest::newRow("Modifica > Seleziona piano attivo") << false;
    }
    // The visible elements of the active floor are selected; a hidden element and one on
    // another floor stay as they were, and what was selected before stays selected. The
    // status bar tells the selection.
    void selezionaPianoAttivo()
    {
        QFETCH(bool, daTastiera);
        Finestra f;
        QVERIFY(f.attiva);
        f.disegna();
        QList<QGraphicsItem*> attesi = visibili(f.piano());
        QCOMPARE(attesi.size(), 3);

        auto* nascosto = new CTipoSegRec(f.piano(), &f.w);
        nascosto->setLine(QLineF(f.punto(0.3, 0.8), f.punto(0.4, 0.8)));
        nascosto->setSelectableMovable();
        nascosto->setVisible(false);
        auto* altroPiano = new CTipoLucRec;
        altroPiano->setMyDocument(&f.w);
        f.scena()->addItem(altroPiano);
        f.w.mainHdl.append(altroPiano);
        auto* giaScelto = new CTipoSegRec(altroPiano, &f.w);
        giaScelto->setLine(QLineF(f.punto(0.7, 0.2), f.punto(0.8, 0.2)));
        giaScelto->setSelectableMovable();
        auto* nonScelto = new CTipoSegRec(altroPiano, &f.w);
        nonScelto->setLine(QLineF(f.punto(0.7, 0.3), f.punto(0.8, 0.3)));
        nonScelto->setSelectableMovable();
        giaScelto->setSelected(true);
        QCOMPARE(f.w.currentLayer(), f.piano());
        QCOMPARE(f.w.selezioneLabel->text(), QStringLiteral("Selezione: Nessuna"));

        QAction* azione = f.w.findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"));
        QVERIFY(azione && f.w.ui->menuModifica->actions().contains(azione));
        QSignalSpy spia(azione, &QAction::triggered);
        if (daTastiera)
            QTest::keyClick(f.viewport(), Qt::Key_A, Qt::ControlModifier);
        else
            azione->trigger();
        QCOMPARE(spia.count(), 1);

        attesi << giaScelto;
        QCOMPARE(elementiSelezionati(f.scena()), QSet<QGraphicsItem*>(attesi.cbegin(), attesi.cend()));
        QVERIFY(!nascosto->isSelected());
        QVERIFY(!nonScelto->isSelected());
        QCOMPARE(f.w.m_statoSelezione, kMista);
        QCOMPARE(f.w.selezioneLabel->text(), QStringLiteral("Selezione: multipla"));
        QCOMPARE(f.w.m_list_currentSelection.size(), attesi.size());
    }

    // Every command's shortcut reaches its command while the plan has the focus, and no
    // two commands share one.
    void scorciatoieDallaPianta()
    {
        Finestra f;
        QVERIFY(f.attiva);
        IntercettaScorciatoie intercetta;
        QList<QAction*> conScorciatoia;
        for (QAction* a : f.w.findChildren<QAction*>()) {
            if (a->shortcut().isEmpty() || !a->isEnabled() || !a->isVisible())
                continue;
            a->installEventFilter(&intercetta);
            conScorciatoia << a;
        }
        QVERIFY(conScorciatoia.size() > 30);
        for (QAction* a : std::as_const(conScorciatoia)) {
            intercetta.raggiunte.clear();
            intercetta.ambigue.clear();
            f.vista()->setFocus(Qt::MouseFocusReason);
            premi(f.viewport(), a->shortcut());
            const QString nome = a->objectName() + QLatin1Char(' ') + a->shortcut().toString();
            QVERIFY2(intercetta.ambigue.isEmpty(), qPrintable(nome + QStringLiteral(" is shared")));
            QVERIFY2(intercetta.raggiunte == QList<QAction*>{a}, qPrintable(nome + QStringLiteral(" did not arrive")));
        }
    }

    void scorciatoieComandi_data()
    {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("azione");
        QTest::newRow("Ctrl+Q") << "Ctrl+Q" << "";
        QTest::newRow("Ctrl+I") << "Ctrl+I" << "actionInformazioni";
        QTest::newRow("Ctrl+L") << "Ctrl+L" << "actionPiani";
        QTest::newRow("Alt+D") << "Alt+D" << "actionZoom_area_disegno";
        QTest::newRow("Alt+N") << "Alt+N" << "actionScala_Naturale";
    }
    // The five commands a new user found dead: each answers from the focused plan.
    void scorciatoieComandi()
    {
        QFETCH(QString, tasti);
        QFETCH(QString, azione);
        Finestra f;
        QVERIFY(f.attiva);
        const QKeySequence sequenza(tasti);
        QAction* a = azione.isEmpty() ? azioneConScorciatoia(f.w, sequenza)
                                      : f.w.findChild<QAction*>(azione);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), sequenza);
        // A zoom far from both the natural scale and the whole working area.
        f.vista()->scale(3, 3);
        f.vista()->updateScala();
        const qreal zoomPrima = f.vista()->transform().m11();
        f.w.setWindowModified(true);
        QSignalSpy spia(a, &QAction::triggered);
        // The floors table answers Ctrl+L; it is closed as soon as it is up.
        const tavemtest::RispostaDialogo<DialogCaratPiani> tabellaPiani([](DialogCaratPiani* d) { d->reject(); });

        // The drawing information is a modal dialog: it is closed as soon as it shows.
        QString dialogoAperto;
        if (tasti == QLatin1String("Ctrl+I")) {
            QTimer::singleShot(0, &f.w, [&dialogoAperto] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    dialogoAperto = d->objectName();
                    d->reject();
                }
            });
        }
        f.vista()->setFocus(Qt::MouseFocusReason);
        premi(f.viewport(), sequenza);
        QCOMPARE(spia.count(), 1);

        if (tasti == QLatin1String("Ctrl+Q")) {
            // Closing asks about the changes; Cancel keeps the window.
            QCOMPARE(f.prompter.domande.size(), 1);
            QVERIFY(f.w.isVisible());
        } else if (tasti == QLatin1String("Ctrl+L")) {
            QCOMPARE(tabellaPiani.risposte, 1);
            QVERIFY(f.prompter.avvisi.isEmpty());
        } else if (tasti == QLatin1String("Ctrl+I")) {
            QCOMPARE(dialogoAperto, QStringLiteral("DialogInformazioni"));
            QVERIFY(f.prompter.avvisi.isEmpty());
        } else if (tasti == QLatin1String("Alt+N")) {
            const qreal naturale = f.w.pixelCm() / f.w.gPOF.scalaNaturale;
            QCOMPARE(f.vista()->transform().m11(), naturale);
            QCOMPARE(f.vista()->scala(), naturale);
            QCOMPARE(f.w.m_naturalTransform, f.vista()->transform());
        } else {
            const QRectF mostrata = f.vista()->mapToScene(f.viewport()->rect()).boundingRect();
            const QRectF area = f.w.gPOG.areaLavoro;
            QVERIFY(f.vista()->transform().m11() < zoomPrima);
            QCOMPARE(f.vista()->scala(), f.vista()->transform().m11());
            // The whole area in view, touching two opposite sides (fitInView keeps a margin
            // of a few pixels).
            const qreal tolleranza = 10 / f.vista()->scala();
            QVERIFY(mostrata.adjusted(-tolleranza, -tolleranza, tolleranza, tolleranza).contains(area));
            QVERIFY(mostrata.width() < area.width() + 2 * tolleranza
                    || mostrata.height() < area.height() + 2 * tolleranza);
        }
    }

    void nessunaTracciaDopoGrip_data()
    {
        QTest::addColumn<bool>("trascinaGrip");
        QTest::newRow("grip dragged") << true;
        QTest::newRow("wall only clicked") << false;
    }
    // After a wall is selected (and one of its grips dragged) and empty ground clicked,
    // everything that looks different on the plan was repainted: no grip number or
    // circle piece stays behind.
    void nessunaTracciaDopoGrip()
    {
        QFETCH(bool, trascinaGrip);
        Finestra f;
        QVERIFY(f.attiva);
        // Zoomed out, the snap circles at the wall's ends are smaller on screen than the
        // grip numbers beside them.
        f.vista()->scale(kZoomLontano, kZoomLontano);
        f.vista()->updateScala();
        f.disegna();
        // The first wall's free end: a click selects the wall, a drag moves that end.
        const QPointF meta = (f.angolo1 + f.angolo2) / 2;
        QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.schermo(meta));
        f.orologio.avanza();
        QVERIFY(!f.scena()->selectedItems().isEmpty());
        if (trascinaGrip)
            f.trascina(f.schermo(f.angolo1), f.schermo(f.punto(0.35, 0.2)));
        // Updates still due from the drawing and the drag land before the picture the
        // check starts from, however busy the machine: the picture must hold still.
        QImage prima = f.viewport()->grab().toImage();
        auto ferma = [&] {
            const QImage ora = f.viewport()->grab().toImage();
            return std::exchange(prima, ora) == ora;
        };
        QVERIFY(QTest::qWaitFor(ferma, kAttesaQuietaMs));
        // The grips' numbers are on screen now.
        bool gripVisibili = false;
        for (QGraphicsItem* item : f.scena()->items()) {
            if (diTipo(item, TYPE_HANDLE) && item->parentItem() && item->parentItem()->isSelected())
                gripVisibili = true;
        }
        QVERIFY(gripVisibili);

        RegistraRidisegni registra;
        f.viewport()->installEventFilter(&registra);
        QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.schermo(f.punto(0.9, 0.9)));
        QVERIFY(f.scena()->selectedItems().isEmpty());
        // The repaints of the deselection come when the machine gets to them; what the
        // picture shows changed must all have been repainted by then.
        QRegion cambiato, rimasto;
        auto ridisegnatoTutto = [&] {
            cambiato = differenze(prima, f.viewport()->grab().toImage());
            rimasto = cambiato - registra.ridisegnato;
            return !cambiato.isEmpty() && rimasto.isEmpty();
        };
        static_cast<void>(QTest::qWaitFor(ridisegnatoTutto, kAttesaQuietaMs));
        f.viewport()->removeEventFilter(&registra);
        QVERIFY(!cambiato.isEmpty());
        QVERIFY2(rimasto.isEmpty(), qPrintable(QStringLiteral("left on screen: %1 pixels around (%2, %3)")
                                                    .arg(rimasto.rectCount())
                                                    .arg(rimasto.boundingRect().x())
                                                    .arg(rimasto.boundingRect().y())));
    }
};

TAVEM_TEST(TestSelezioneCancella)

} // namespace
} // namespace tst_selezionecancella

#include "tst_selezionecancella.moc"
