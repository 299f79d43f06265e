// The wall page's length and angle fields as a user meets them: a new length or angle
// replaces the selected wall by a copy whose chosen end moved, fits again the walls it
// was joined to and joins the copy with them, all in one undo entry; passing through the
// fields, a wrong entry or an empty one changes nothing.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMetaObject>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_lunghezzamuro {
namespace {

constexpr qreal kMezzo = 15;
constexpr qreal kEps = 1e-6;

bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < kEps;
}

bool lineeVicine(const QLineF& a, const QLineF& b)
{
    return vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2());
}

QString testoLinea(const QLineF& l)
{
    return QStringLiteral("%1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// Everything of a wall's plan that a join changes.
struct Pianta {
    QLineF asse, front, back, left, right;
    bool visLeft = true, visRight = true;
    bool operator==(const Pianta& o) const
    {
        return lineeVicine(asse, o.asse) && lineeVicine(front, o.front) && lineeVicine(back, o.back)
            && lineeVicine(left, o.left) && lineeVicine(right, o.right) && visLeft == o.visLeft
            && visRight == o.visRight;
    }
};

Pianta pianta(const CTipoMurRec* m)
{
    return {m->getAxeScene(),  m->getFrontScene(), m->getBackScene(), m->getLeftScene(),
            m->getRightScene(), m->getVis_Left(),   m->getVis_Right()};
}

class FinestraMuriAsse : public FinestraPagina
{
public:
    // The walls stand on the floor being edited, as the ones a user picks do.
    FinestraMuriAsse() { pnAtt = int(mainHdl.indexOf(piano)); }

    // A wall drawn and joined as the drawing tool joins it; the drawing is no edit of
    // the test's.
    CTipoMurRec* disegna(const QLineF& asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(kMezzo, kMezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        undoStack->beginMacro(QStringLiteral("disegno"));
        undoStack->push(new AddCommand(m, getScene(), piano, false));
        CTipoMurRec* vivo = m;
        CTipoMurRec::fondiMuroNelPiano(m, false, -1, &vivo);
        undoStack->endMacro();
        undoStack->clear();
        return vivo;
    }

    // The page shows as the palette's wall button shows it, in a window that has the
    // focus, so that the fields can take it.
    void mostraPagina()
    {
        w<QToolButton>("toolButton_Muri")->click();
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    void seleziona(CTipoMurRec* m)
    {
        getScene()->clearSelection();
        if (m)
            m->setSelected(true);
        CTipoMurRec::fillUserFields(this);
    }

    void scegliEstremo(int indice) { w<QComboBox>("comboBox_estremodamodificare")->setCurrentIndex(indice); }

    QList<CTipoMurRec*> muriVisibili() const
    {
        QList<CTipoMurRec*> muri;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && !m->deleted() && m->isVisible())
                muri << m;
        }
        return muri;
    }

    // The visible wall with this axis, either way round.
    CTipoMurRec* muroConAsse(const QLineF& asse) const
    {
        for (CTipoMurRec* m : muriVisibili()) {
            const QLineF a = m->getAxeScene();
            if (lineeVicine(a, asse) || lineeVicine(a, QLineF(asse.p2(), asse.p1())))
                return m;
        }
        return nullptr;
    }

    QList<CTipoMurRec*> muriSelezionati() const
    {
        QList<CTipoMurRec*> muri;
        const QList<QGraphicsItem*> items = getScene()->selectedItems();
        for (QGraphicsItem* item : items) {
            if (auto* m = dynamic_cast<CTipoMurRec*>(item))
                muri << m;
        }
        return muri;
    }

    QString etichetta() { return w<QLabel>("tiposelezione_muri")->text(); }
};

// The wall along x ending at (300, 0) and the wall from there down, joined: they meet
// on the inner and the outer corner, whatever the angle between them.
void verificaAngoloChiuso(CTipoMurRec* orizzontale, CTipoMurRec* verticale)
{
    QVERIFY(orizzontale);
    QVERIFY(verticale);
    // The front face runs from end 2 to end 1, the back face from end 1 to end 2.
    QVERIFY2(vicini(orizzontale->getFrontScene().p1(), verticale->getFrontScene().p2()),
             qPrintable(testoLinea(orizzontale->getFrontScene()) + " | " + testoLinea(verticale->getFrontScene())));
    QVERIFY2(vicini(orizzontale->getBackScene().p2(), verticale->getBackScene().p1()),
             qPrintable(testoLinea(orizzontale->getBackScene()) + " | " + testoLinea(verticale->getBackScene())));
    // Joined, neither shows its end line at the corner.
    QVERIFY(!orizzontale->getVis_Left());
    QVERIFY(!verticale->getVis_Right());
}

class TestLunghezzaMuro : public QObject
{
    Q_OBJECT

private slots:
    void lengthAndAngleMoveTheChosenEnd_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("estremo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QLineF>("attesa");
        QTest::newRow("length, end 1") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 0
                                       << QStringLiteral("Modifica lunghezza") << QLineF(100, 0, 400, 0);
        QTest::newRow("length, end 2") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 1
                                       << QStringLiteral("Modifica lunghezza") << QLineF(0, 0, 300, 0);
        QTest::newRow("length, both") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 2
                                      << QStringLiteral("Modifica lunghezza") << QLineF(50, 0, 350, 0);
        QTest::newRow("longer, end 1") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("500") << 0
                                       << QStringLiteral("Modifica lunghezza") << QLineF(-100, 0, 400, 0);
        // Angles turn counter-clockwise on screen, where y grows downwards; seen from
        // end 1 the direction is the one from end 2 towards end 1.
        QTest::newRow("angle, end 1") << QByteArray("lineEdit_angolomuro") << QStringLiteral("90") << 0
                                      << QStringLiteral("Modifica angolo") << QLineF(400, -400, 400, 0);
        QTest::newRow("angle, end 2") << QByteArray("lineEdit_angolomuro") << QStringLiteral("90") << 1
                                      << QStringLiteral("Modifica angolo") << QLineF(0, 0, 0, -400);
    }

    // A free wall with a window: the chosen end moves, the window keeps its place in
    // the plan, and one undo brings the wall back.
    void lengthAndAngleMoveTheChosenEnd()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(int, estremo);
        QFETCH(QString, voce);
        QFETCH(QLineF, attesa);
        FinestraMuriAsse win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        m->addOpeningNew(150, 60, win.defaultOpening());
        m->updateOpening();
        const Pianta prima = pianta(m);
        win.scegliEstremo(estremo);
        win.seleziona(m);
        win.scrivi(campo.constData(), testo);

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        const QList<CTipoMurRec*> selezionati = win.muriSelezionati();
        QCOMPARE(selezionati.size(), 1);
        CTipoMurRec* copia = selezionati.first();
        QVERIFY(copia != m);
        QVERIFY2(lineeVicine(copia->getAxeScene(), attesa), qPrintable(testoLinea(copia->getAxeScene())));
        // Squared at both free ends.
        QCOMPARE(copia->getFrontScene().length(), attesa.length());
        QCOMPARE(copia->getBackScene().length(), attesa.length());
        QCOMPARE(copia->getListOpening().size(), 1);
        if (campo == "lineEdit_lunghezzamuro")
            QVERIFY2(vicini(copia->getListOpening().first()->getAxeScene().p1(), QPointF(150, 0)),
                     qPrintable(testoLinea(copia->getListOpening().first()->getAxeScene())));
        QVERIFY(m->deleted());
        QVERIFY(!m->isVisible());
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{copia});
        // The page shows the wall that stands now.
        QCOMPARE(win.etichetta(), win.stSingolo);
        QCOMPARE(win.campo("lineEdit_lunghezzamuro")->text(), win.FormatLunghezza().formatReal(attesa.length()));

        win.undoStack->undo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QVERIFY(pianta(m) == prima);
        QVERIFY(copia->deleted());
        win.undoStack->redo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{copia});
    }

    void cornerStaysJoined_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QLineF>("attesa");
        QTest::newRow("length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("200")
                                << QStringLiteral("Modifica lunghezza") << QLineF(100, 0, 300, 0);
        // Seen from end 1 the wall along x points at 180 degrees; turned to 135 its end 1
        // rises above the corner.
        QTest::newRow("angle") << QByteArray("lineEdit_angolomuro") << QStringLiteral("135")
                               << QStringLiteral("Modifica angolo")
                               << QLineF(QLineF::fromPolar(300, 135).translated(300, 0).p2(), QPointF(300, 0));
    }

    // The wall along x, joined at its end 2 to a wall going down, moves its end 1: the
    // two still meet at the corner, and one undo restores both walls exactly.
    void cornerStaysJoined()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, voce);
        QFETCH(QLineF, attesa);
        FinestraMuriAsse win;
        win.mostraPagina();
        win.disegna(QLineF(0, 0, 300, 0));
        win.disegna(QLineF(300, 0, 300, 300));
        CTipoMurRec* orizzontale = win.muroConAsse(QLineF(0, 0, 300, 0));
        CTipoMurRec* verticale = win.muroConAsse(QLineF(300, 0, 300, 300));
        verificaAngoloChiuso(orizzontale, verticale);
        if (QTest::currentTestFailed())
            return;
        const Pianta primaO = pianta(orizzontale);
        const Pianta primaV = pianta(verticale);

        win.scegliEstremo(0);
        win.seleziona(orizzontale);
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        QCOMPARE(win.muriVisibili().size(), 2);
        CTipoMurRec* nuovo = win.muroConAsse(attesa);
        QVERIFY(nuovo);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{nuovo});
        verificaAngoloChiuso(nuovo, win.muroConAsse(QLineF(300, 0, 300, 300)));
        if (QTest::currentTestFailed())
            return;

        win.undoStack->undo();
        QCOMPARE(win.muriVisibili().size(), 2);
        QCOMPARE(win.muroConAsse(QLineF(0, 0, 300, 0)), orizzontale);
        QCOMPARE(win.muroConAsse(QLineF(300, 0, 300, 300)), verticale);
        QVERIFY(pianta(orizzontale) == primaO);
        QVERIFY(pianta(verticale) == primaV);
        win.undoStack->redo();
        QCOMPARE(win.muriVisibili().size(), 2);
        verificaAngoloChiuso(win.muroConAsse(attesa), win.muroConAsse(QLineF(300, 0, 300, 300)));
    }

    // The wall the edit turns away from its corner leaves the other wall with a square end.
    void wallLeftBehindIsSquared()
    {
        FinestraMuriAsse win;
        win.mostraPagina();
        win.disegna(QLineF(0, 0, 300, 0));
        win.disegna(QLineF(300, 0, 300, 300));
        CTipoMurRec* orizzontale = win.muroConAsse(QLineF(0, 0, 300, 0));
        win.scegliEstremo(1);
        win.seleziona(orizzontale);
        win.scrivi("lineEdit_angolomuro", QStringLiteral("90"));
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(win.muroConAsse(QLineF(0, 0, 0, -300)));
        CTipoMurRec* verticale = win.muroConAsse(QLineF(300, 0, 300, 300));
        QVERIFY(verticale);
        QVERIFY(verticale->getVis_Right());
        QVERIFY(lineeVicine(verticale->getRightScene(), QLineF(300 - kMezzo, 0, 300 + kMezzo, 0))
                || lineeVicine(verticale->getRightScene(), QLineF(300 + kMezzo, 0, 300 - kMezzo, 0)));
    }

    // With no wall selected the fields change nothing, not even the default wall.
    void nothingSelectedChangesNothing()
    {
        FinestraMuriAsse win;
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        const Pianta prima = pianta(m);
        const QLineF modello = win.defaultWall()->line();
        win.seleziona(nullptr);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        for (const char* nome : {"lineEdit_lunghezzamuro", "lineEdit_angolomuro"}) {
            QLineEdit* c = win.campo(nome);
            c->setText(QStringLiteral("250"));
            c->setModified(true);
            QMetaObject::invokeMethod(c, "editingFinished");
        }
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.defaultWall()->line(), modello);
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QVERIFY(pianta(m) == prima);
    }

    // Leaving the fields as they are, with Tab or with Return, neither turns nor
    // replaces the wall.
    void passingThroughTheFieldsChangesNothing()
    {
        FinestraMuriAsse win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.scegliEstremo(0);
        win.seleziona(m);
        for (const char* nome : {"lineEdit_lunghezzamuro", "lineEdit_angolomuro"}) {
            QLineEdit* c = win.campo(nome);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Return);
            QTest::keyClick(c, Qt::Key_Tab);
        }
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(!m->deleted());
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }

    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("length not a number") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("abc")
                                             << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("0")
                                     << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("-5")
                                         << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("angle not a number") << QByteArray("lineEdit_angolomuro") << QStringLiteral("abc")
                                            << QStringLiteral("errore espressione algebrica");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraMuriAsse win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.seleziona(m);
        win.scrivi(campo.constData(), testo);
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }

    void emptiedLengthChangesNothing()
    {
        PrompterPagina prompter;
        FinestraMuriAsse win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.seleziona(m);
        QLineEdit* c = win.campo("lineEdit_lunghezzamuro");
        const QStringList avvisiPrima = prompter.avvisi;
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(prompter.avvisi, avvisiPrima);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }
};

TAVEM_TEST(TestLunghezzaMuro)

} // namespace
} // namespace tst_lunghezzamuro

#include "tst_lunghezzamuro.moc"
