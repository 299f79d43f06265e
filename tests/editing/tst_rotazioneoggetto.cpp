// The rotation of an object about an axis as the user runs it: the object selected, the
// command's dialog filled and confirmed, then the plan, the heights and the undo stack
// checked; objects that cannot be turned are refused whole and change nothing.
#include "app/formmainwindow.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipotxtrec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QUndoStack>

namespace tst_rotazioneoggetto {
namespace {

class FinestraOggetti : public FinestraTrasforma
{
public:
    CTipoObjRec* oggetto(const QList<QGraphicsItem*>& parti)
    {
        CTipoObjRec* o = createObjFromList(parti, piano, true);
        o->setSelectableMovable();
        return o;
    }
    CTipoMeshRec* meshTriangolo(QPointF a, QPointF b, QPointF c)
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        CTipoMeshRec::addTriangle(m, a, b, c, 0, 0, 0, a, b, c, true);
        return m;
    }
    // Whatever kind the palette lets through.
    void seleziona(QGraphicsItem* item)
    {
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        scena()->clearSelection();
        if (item)
            item->setSelected(true);
    }
    // Runs the command with `angolo` about the axis button `asse`, confirmed with OK.
    bool ruota(qreal gradi, const char* asse)
    {
        const QString angolo = FormatAngle().formatReal(gradi);
        return conDialogo(
            [&](QDialog* d) {
                d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo"))->setText(angolo);
                d->findChild<QRadioButton*>(QString::fromLatin1(asse))->setChecked(true);
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            },
            [&] { ui->actionObjRot->trigger(); });
    }
    // The objects of the floor that are not deleted.
    QList<CTipoObjRec*> oggettiVivi() { return visibili<CTipoObjRec>(piano); }
};

template <class T>
T* primoFiglio(QGraphicsItem* o)
{
    for (QGraphicsItem* figlio : o->childItems())
        if (auto* t = dynamic_cast<T*>(figlio))
            return t;
    return nullptr;
}

class TestRotazioneOggetto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 90° about X through the global origin: a flat surface at elevation 0 stands up on
    // y = 0, each vertex at the height of its former −y. One undo brings the old object
    // back and takes the new one away.
    void surfaceAboutXStandsUpAndOneUndoRestores()
    {
        FinestraOggetti win;
        const QPolygonF vertici({{10, 20}, {50, 20}, {50, 60}});
        CTipoSolSpezRec* superficie = win.poligono(vertici);
        superficie->setSpessoreSolaio(0);
        CTipoObjRec* vecchio = win.oggetto({superficie});
        win.seleziona(vecchio);
        QVERIFY(win.ruota(90, "radioButton"));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Rotazione Oggetto"));
        QVERIFY(vecchio->deleted());
        const QList<CTipoObjRec*> vivi = win.oggettiVivi();
        QCOMPARE(vivi.size(), 1);
        auto* ruotata = primoFiglio<CTipoSolSpezRec>(vivi.first());
        QVERIFY(ruotata && ruotata != superficie);
        const QPolygonF scena = verticiScena(ruotata);
        QCOMPARE(scena.size(), vertici.size());
        for (int i = 0; i < vertici.size(); ++i) {
            QVERIFY2(vicini(scena.at(i), QPointF(vertici.at(i).x(), 0), 1e-9), qPrintable(QString::number(i)));
            QCOMPARE(ruotata->quota() + ruotata->mz.at(i), -vertici.at(i).y());
        }
        // The old surface itself is untouched.
        QCOMPARE(verticiScena(superficie), vertici);

        win.undoStack->undo();
        QVERIFY(!vecchio->deleted());
        QVERIFY(vivi.first()->deleted());
    }

    // 90° about Z turns counter-clockwise on screen: (1, 0) goes to (0, −1); heights stay.
    void meshAboutZTurnsInPlan()
    {
        FinestraOggetti win;
        CTipoMeshRec* mesh = win.meshTriangolo({1, 0}, {10, 0}, {1, 10});
        CTipoObjRec* vecchio = win.oggetto({mesh});
        win.seleziona(vecchio);
        QVERIFY(win.ruota(90, "radioButton_3"));
        const QList<CTipoObjRec*> vivi = win.oggettiVivi();
        QCOMPARE(vivi.size(), 1);
        auto* ruotata = primoFiglio<CTipoMeshRec>(vivi.first());
        QVERIFY(ruotata);
        QVERIFY(vicini(ruotata->mapToScene(ruotata->vertici.at(0)), QPointF(0, -1), 1e-9));
        QVERIFY(vicini(ruotata->mapToScene(ruotata->vertici.at(1)), QPointF(0, -10), 1e-9));
        QVERIFY(vicini(ruotata->mapToScene(ruotata->vertici.at(2)), QPointF(10, -1), 1e-9));
        QCOMPARE(ruotata->ztry, QList<double>({0, 0, 0}));
    }

    // Whatever cannot be turned refuses the whole object: the drawing and the undo stack
    // stay as they were, with the reason said once.
    void objectsThatCannotTurnChangeNothing_data()
    {
        QTest::addColumn<QString>("contenuto");
        QTest::addColumn<QString>("avviso");
        const QString nonRuotabili = QStringLiteral("Sono presenti elementi che non possono essere ruotati correttamente!");
        QTest::newRow("surface with a text") << "testo" << nonRuotabili;
        QTest::newRow("slab 0.1 thick") << "solaio" << nonRuotabili;
        QTest::newRow("no surface or mesh") << "vuoto"
                                            << QStringLiteral("L'oggetto non contiene superfici o mesh da ruotare");
    }
    void objectsThatCannotTurnChangeNothing()
    {
        QFETCH(QString, contenuto);
        QFETCH(QString, avviso);
        FinestraOggetti win;
        CTipoObjRec* vecchio = nullptr;
        CTipoSolSpezRec* superficie = win.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}}));
        superficie->setSpessoreSolaio(contenuto == QLatin1String("solaio") ? 0.1 : 0);
        if (contenuto == QLatin1String("vuoto")) {
            delete superficie;
            vecchio = new CTipoObjRec(win.piano, &win);
            vecchio->setSelectableMovable();
        } else {
            QList<QGraphicsItem*> parti{superficie};
            if (contenuto == QLatin1String("testo")) {
                auto* testo = new CTipoTxtRec(win.piano, &win);
                testo->setSelectableMovable();
                parti << testo;
            }
            vecchio = win.oggetto(parti);
        }
        const int figliPrima = int(vecchio->childItems().size());
        win.seleziona(vecchio);
        QVERIFY(win.ruota(90, "radioButton_2"));
        QCOMPARE(win.prompter.avvisi, QStringList{avviso});
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!vecchio->deleted());
        QCOMPARE(int(vecchio->childItems().size()), figliPrima);
        QCOMPARE(win.oggettiVivi(), QList<CTipoObjRec*>{vecchio});
    }

    // An angle out of ±360 is refused by the formatter and then said unusable; one of
    // 0.01 or less turns nothing and says nothing.
    void anglesThatDoNotTurnChangeNothing_data()
    {
        QTest::addColumn<qreal>("gradi");
        QTest::addColumn<int>("avvisi");
        QTest::newRow("beyond a turn") << 360.5 << 2;
        QTest::newRow("next to nothing") << 0.005 << 0;
    }
    void anglesThatDoNotTurnChangeNothing()
    {
        QFETCH(qreal, gradi);
        QFETCH(int, avvisi);
        FinestraOggetti win;
        CTipoSolSpezRec* superficie = win.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}}));
        superficie->setSpessoreSolaio(0);
        CTipoObjRec* vecchio = win.oggetto({superficie});
        win.seleziona(vecchio);
        QVERIFY(win.ruota(gradi, "radioButton"));
        QCOMPARE(win.prompter.avvisi.size(), avvisi);
        if (avvisi)
            QCOMPARE(win.prompter.avvisi.last(), QStringLiteral("Errore in introduzione dati"));
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.oggettiVivi(), QList<CTipoObjRec*>{vecchio});
    }

    // The command opens its dialog only on exactly one selected object.
    void commandNeedsOneObject()
    {
        FinestraOggetti win;
        CTipoSolSpezRec* libero = win.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 40}}));
        win.seleziona(nullptr);
        QVERIFY(!win.conDialogo([](QDialog*) {}, [&] { win.ui->actionObjRot->trigger(); }));
        win.seleziona(libero);
        QVERIFY(!win.conDialogo([](QDialog*) {}, [&] { win.ui->actionObjRot->trigger(); }));
        QCOMPARE(win.prompter.avvisi, (QStringList{QStringLiteral("Nessun elemento selezionato"),
                                                   QStringLiteral("L'elemento selezionato non è un oggetto")}));
    }
};

TAVEM_TEST(TestRotazioneOggetto)

} // namespace
} // namespace tst_rotazioneoggetto

#include "tst_rotazioneoggetto.moc"
