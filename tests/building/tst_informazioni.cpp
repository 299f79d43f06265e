// The drawing information: counts by kind for the drawing and for the floor shown, the
// openings of walls, the contents of objects, deleted elements counting nowhere, and the
// floor buttons.
#include "app/mainwindow.h"
#include "building/dialoginformazioni.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <numeric>

namespace tst_informazioni {
namespace {

using Riga = DialogInformazioni::Riga;

class Finestra : public MainWindow
{
public:
    // The floor goes into the scene as an item and into mainHdl, where its position is the floor
    // index. The dialog's floor buttons step through that order, so the order of calls to this
    // method decides which floor comes first.
    CTipoLucRec* piano(const QString& nome)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        p->setNomeLuc(nome);
        getScene()->addItem(p);
        mainHdl.append(p);
        return p;
    }
    // The modified mark is cleared before the base destructor runs, so the window is torn down as
    // unmodified whatever the test added to it.
    ~Finestra() override { setWindowModified(false); }
};

// The model lives only for this call. The opening to keep working with is the one addOpeningNew
// returns, and the porta flag set on it decides whether it is counted under kPorte or kFinestre.
CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, bool porta)
{
    CTipoAperturaRec modello(nullptr, m->myDocument());
    CTipoAperturaRec* a = m->addOpeningNew(distanza, 80, &modello);
    a->setPortaSI(porta);
    return a;
}

} // namespace

class TestInformazioni : public QObject
{
    Q_OBJECT

private slots:
    void counts()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        // Notices raised while the window was starting are dropped, so the check at the end sees
        // only those raised from here on.
        prompter.avvisi.clear();
        // Floors already in the list are removed, which puts Terra at index 0 and Primo at index
        // 1. The column headings and the enabled state of the buttons checked below rely on these
        // being the only two.
        f.mainHdl.clear();
        CTipoLucRec* terra = f.piano(QStringLiteral("Terra"));
        CTipoLucRec* primo = f.piano(QStringLiteral("Primo"));
        f.pnAtt = 0;

        auto* muro = new CTipoMurRec(terra, &f);
        muro->setLine(QLineF(0, 0, 1000, 0));
        muro->refreshSelectionPolygon(-1);
        // One door and three windows, the last window deleted: the expected counts are 1 under
        // kPorte and 2 under kFinestre.
        apertura(muro, 50, true);
        apertura(muro, 300, false);
        apertura(muro, 500, false);
        apertura(muro, 700, false)->setDeletedFlag(true);

        // An object holding two segments and an inner object with an arc. It must give 2 objects,
        // 2 segments and 1 arc, so the count has to go down through nested objects and not stop at
        // the floor's direct children.
        auto* oggetto = new CTipoObjRec(terra, &f);
        new CTipoSegRec(QLineF(0, 0, 10, 0), oggetto, &f);
        new CTipoSegRec(QLineF(0, 0, 0, 10), oggetto, &f);
        auto* interno = new CTipoObjRec(oggetto, &f);
        new CTipoArcoRec(interno, &f);

        const QPolygonF quadro(QRectF(0, 0, 100, 100));
        // One class fills three rows: the 3D type sends the same outline to kPoligoni, kSolai or
        // kTetti, one each.
        for (tipoSolido s : {dueDim, solaio, tetto})
            (new CTipoSolSpezRec(quadro, terra))->setTipo3D(s);
        // The same split for rectangles: dueDim, prisma and piramide go to kRettangoli,
        // kParallelepipedi and kPiramidi.
        for (tipoSolido s : {dueDim, prisma, piramide})
            (new CTipoRetRec(QRectF(0, 0, 10, 10), terra))->setTipo3D(s);
        new CTipoScalaRec(0, 0, 300, 100, terra);
        (new CTipoSegRec(QLineF(0, 0, 5, 5), terra, &f))->setDeletedFlag(true);
        new CTipoSegRec(QLineF(0, 0, 5, 5), primo, &f);
        // The overlay floor is a local, so f must not keep its address once the test ends. It is
        // attached just for the construction of the dialog and detached right after.
        CTipoLucRec sovrapposto;
        f.overlayLayer = &sovrapposto;
        new CTipoSegRec(QLineF(0, 0, 5, 5), &sovrapposto, &f);

        DialogInformazioni d(&f);
        f.overlayLayer = nullptr;
        const DialogInformazioni::Conti& piano = d.contiPiano();
        const QList<std::pair<Riga, qint64>> attesi = {
            {DialogInformazioni::kMuri, 1}, {DialogInformazioni::kPorte, 1}, {DialogInformazioni::kFinestre, 2},
            {DialogInformazioni::kOggetti, 2}, {DialogInformazioni::kSegmenti, 2}, {DialogInformazioni::kArchi, 1},
            {DialogInformazioni::kPoligoni, 1}, {DialogInformazioni::kSolai, 1}, {DialogInformazioni::kTetti, 1},
            {DialogInformazioni::kRettangoli, 1}, {DialogInformazioni::kParallelepipedi, 1},
            {DialogInformazioni::kPiramidi, 1}};
        // The expected counts add up to 15. Comparing that with the sum over every row catches an
        // element counted under a row that the list does not name.
        qint64 somma = 0;
        for (const auto& [riga, conto] : attesi) {
            QCOMPARE(piano[riga], conto);
            somma += conto;
        }
        // Nothing else counted: the stair and the deleted elements appear nowhere.
        QCOMPARE(std::accumulate(piano.cbegin(), piano.cend(), qint64(0)), somma);
        // The drawing adds the second floor's segment and the overlay's.
        QCOMPARE(d.contiDisegno()[DialogInformazioni::kSegmenti], qint64(4));

        auto* tabella = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        auto* indietro = d.findChild<QPushButton*>(QStringLiteral("pushButton"));
        auto* avanti = d.findChild<QPushButton*>(QStringLiteral("pushButton_2"));
        QCOMPARE(tabella->horizontalHeaderItem(1)->text(), QStringLiteral("Terra"));
        QCOMPARE(tabella->item(DialogInformazioni::kFinestre, 1)->text(), QStringLiteral("2"));
        QVERIFY(!indietro->isEnabled());
        QVERIFY(avanti->isEnabled());
        avanti->click();
        QCOMPARE(tabella->horizontalHeaderItem(1)->text(), QStringLiteral("Primo"));
        QCOMPARE(tabella->item(DialogInformazioni::kSegmenti, 1)->text(), QStringLiteral("1"));
        // Column 0 belongs to the whole drawing and must not follow the floor shown. It still
        // reads 4 although overlayLayer is null by now, so the drawing's counts are those taken
        // when the dialog was built.
        QCOMPARE(tabella->item(DialogInformazioni::kSegmenti, 0)->text(), QStringLiteral("4"));
        // Primo is the last of the two floors, so the way forward closes and the way back opens,
        // the reverse of the state on Terra.
        QVERIFY(!avanti->isEnabled());
        QVERIFY(indietro->isEnabled());
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestInformazioni)

} // namespace tst_informazioni

#include "tst_informazioni.moc"
