// What the cloud's section gives the drawing, from the user's side: "Crea un oggetto con
// i punti della sezione" makes one object of dot points, "Immagine da Cloud" an image of
// the plan drawing at real size; each is one undo step, and what makes nothing says so.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/limiteimmagini.h"
#include "core/risoluzioneschermo.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/cloud/gruppoprova.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <vector>

namespace tst_derivatinuvola {
using namespace tavemtest;
namespace {

constexpr quint32 kVerde = 0xFF00FF00u; // bytes red, green, blue, alpha
constexpr quint32 kBlu = 0xFFFF0000u;


// A cloud on the active floor, selected as a double click selects it.
CTipoCloudRec* nuvola(MainWindow& w, const QList<std::vector<float>>& gruppi, const QRectF& rettangolo,
                      quint32 colore = kVerde)
{
    w.ui->toolButton_cloud->click();
    auto* cloud = new CTipoCloudRec(w.currentLayer(), &w);
    for (const auto& p : gruppi)
        cloud->aggiungiGruppo(gruppoDiPunti(p, colore));
    cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
    cloud->setRect(rettangolo);
    cloud->setPen(QPen(Qt::black, 0));
    cloud->setSelectableMovable();
    w.selezionaTutto = true;
    cloud->setSelected(true);
    w.selezionaTutto = false;
    if (!w.m_list_currentSelection.contains(cloud))
        qFatal("the test's cloud cannot be selected");
    return cloud;
}

template <class T>
QList<T*> visibiliSulPiano(MainWindow& w)
{
    QList<T*> trovati;
    for (QGraphicsItem* figlio : w.currentLayer()->childItems()) {
        auto* t = dynamic_cast<T*>(figlio);
        if (t && t->isVisible())
            trovati << t;
    }
    return trovati;
}

void creaOggetto(MainWindow& w)
{
    auto* pulsante = w.findChild<QAbstractButton*>(QStringLiteral("toolButton_puntioggetto"));
    QVERIFY(pulsante);
    QVERIFY(QMetaObject::invokeMethod(pulsante, "clicked"));
}

// Answers the resolution dialog with `testo` dots per inch, or cancels it.
RispostaDialogo<DialogSceltaRisoluzione> risoluzione(const QString& testo, bool conferma = true)
{
    return RispostaDialogo<DialogSceltaRisoluzione>([testo, conferma](DialogSceltaRisoluzione* d) {
        auto* campo = d->findChild<QLineEdit*>(QStringLiteral("_risoluzione"));
        campo->setText(testo);
        emit campo->editingFinished();
        d->findChild<QDialogButtonBox*>()
            ->button(conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    });
}

// The slab 100 +- 5 with a reference height of 20: a stored height h is at 20 + h. In
// the first group (80, 50) is inside, (150, 60) on the top face and (200, 70) below;
// the second group is hidden.
const std::vector<float> kPrimo = {80, 82, 50, 150, 85, 60, 200, 70, 70};
const std::vector<float> kNascosto = {90, 80, 40};

class TestDerivatiNuvola : public QObject
{
    Q_OBJECT

private slots:
    // The band's points of the visible groups become dots at their plan place and
    // height, in the section colour or their own; the floor's elevation plays no part.
    // The object is selected on the object page and goes with one undo step.
    void objectOfSectionDots_data()
    {
        QTest::addColumn<bool>("unColore");
        QTest::addColumn<QColor>("colore");
        QTest::newRow("own colour") << false << QColor(Qt::green);
        QTest::newRow("section colour") << true << QColor(Qt::red);
    }
    void objectOfSectionDots()
    {
        QFETCH(bool, unColore);
        QFETCH(QColor, colore);
        FinestraProva<> f;
        MainWindow& w = f.w();
        w.currentLayer()->setQuotaLuc(300);
        w.gPOE.oKColoreSezionePianta = unColore;
        w.gPOE.coloreSezionePianta = Qt::red;
        w.gPOE.dimensionePunti = 3;
        CTipoCloudRec* cloud = nuvola(w, {kPrimo, kNascosto}, QRectF(0, 0, 300, 100));
        cloud->pointClouds().last()->setVisibile(false);
        cloud->setQuotaRIferimento(20);
        cloud->setZSez(100);
        cloud->setSpessoreSez(10);
        const int voci = w.undoStack->count();

        creaOggetto(w);

        QVERIFY(f.prompter.avvisi.isEmpty());
        const QList<CTipoObjRec*> oggetti = visibiliSulPiano<CTipoObjRec>(w);
        QCOMPARE(oggetti.size(), 1);
        CTipoObjRec* oggetto = oggetti.first();
        QList<MyPuntoGraphicItem*> punti;
        for (QGraphicsItem* figlio : oggetto->childItems()) {
            if (auto* p = dynamic_cast<MyPuntoGraphicItem*>(figlio))
                punti << p;
        }
        QCOMPARE(punti.size(), 1);
        MyPuntoGraphicItem* punto = punti.first();
        QCOMPARE(punto->tipoMarker(), int(puntino));
        QCOMPARE(punto->scenePos(), QPointF(80, 50));
        QCOMPARE(punto->quotaElemento(), 102.0);
        QCOMPARE(punto->pen().color(), colore);
        QCOMPARE(punto->pen().widthF(), 3.0);
        QVERIFY(punto->myDocument() == &w);

        QVERIFY(oggetto->isSelected());
        QVERIFY(w.ui->toolButton_Oggetti->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), int(kOggettoPanel));
        QCOMPARE(w.undoStack->count(), voci + 1);
        QVERIFY(w.isWindowModified());
        w.undoStack->undo();
        QVERIFY(visibiliSulPiano<CTipoObjRec>(w).isEmpty());
        w.undoStack->redo();
        QCOMPARE(visibiliSulPiano<CTipoObjRec>(w), oggetti);
    }

    // A cloud that gives no point makes nothing, says so and records nothing; with
    // another selection than one cloud the button does nothing at all.
    void objectWithoutPoints_data()
    {
        QTest::addColumn<QString>("caso");
        const QString manca = QStringLiteral("Nessun punto nella sezione della nuvola");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("empty band") << "band" << manca;
        QTest::newRow("section off") << "section" << manca;
        QTest::newRow("no groups") << "groups" << manca;
        QTest::newRow("hidden group") << "hidden" << manca;
        QTest::newRow("two clouds") << "two" << QString();
        QTest::newRow("no cloud") << "none" << QString();
    }
    void objectWithoutPoints()
    {
        QFETCH(QString, caso);
        QFETCH(QString, avviso);
        FinestraProva<> f;
        MainWindow& w = f.w();
        CTipoCloudRec* cloud = nuvola(w, {{10, 0, 10}}, QRectF(0, 0, 100, 100));
        if (caso == QLatin1String("band"))
            cloud->setZSez(50);
        else if (caso == QLatin1String("section"))
            w.currentLayer()->setVediSezioneCloud(false);
        else if (caso == QLatin1String("groups"))
            qDeleteAll(std::exchange(cloud->pointClouds(), {}));
        else if (caso == QLatin1String("hidden"))
            cloud->pointClouds().first()->setVisibile(false);
        else if (caso == QLatin1String("two"))
            nuvola(w, {{10, 0, 10}}, QRectF(0, 0, 100, 100)); // both selected
        else if (caso == QLatin1String("none"))
            w.m_list_currentSelection.clear();
        const int voci = w.undoStack->count();
        const int figli = int(w.currentLayer()->childItems().size());
        f.prompter.avvisi.clear();

        creaOggetto(w);

        QCOMPARE(f.prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{avviso});
        QCOMPARE(w.undoStack->count(), voci);
        QCOMPARE(int(w.currentLayer()->childItems().size()), figli);
        QVERIFY(!w.isWindowModified());
        w.m_list_currentSelection.clear();
    }

    // At 1:100 and 100 dpi a rectangle 254 x 127 gives a picture of 100 x 50 pixels at
    // 3937 dots per metre, 254 x 127 in the drawing over the rectangle, the background
    // transparent and the slab point in its colour where it lies. The rectangle need not
    // be centred on the cloud: after a move the picture still covers it. One undo step.
    void imageAtScaleAndResolution_data()
    {
        QTest::addColumn<QPointF>("spostamento");
        QTest::newRow("as made") << QPointF();
        QTest::newRow("moved") << QPointF(500, -300);
    }
    void imageAtScaleAndResolution()
    {
        QFETCH(QPointF, spostamento);
        FinestraProva<> f;
        MainWindow& w = f.w();
        risoluzioneSchermo::imposta(96);
        w.gPOF.scalaNaturale = 100;
        w.gPOG.coloreSfondoRGB = qRgb(255, 255, 255);
        w.gPOE.oKColoreSezionePianta = false;
        // A point of one screen pixel stays one whole pixel at a resolution like the screen's.
        w.gPOE.dimensionePunti = 1;
        // 2.54 to a pixel: one slab point on the centre of pixel (50, 25), one above the slab.
        CTipoCloudRec* cloud = nuvola(w, {{128.27f, 0, 64.77f, 50, 40, 50}}, QRectF(0, 0, 254, 127), kBlu);
        cloud->setPen(QPen(Qt::NoPen));
        if (!spostamento.isNull())
            cloud->trasla(spostamento.x(), spostamento.y());
        const int voci = w.undoStack->count();
        const auto risposta = risoluzione(QStringLiteral("100"));

        azione(w, "actionImmagine_da_Cloud")->trigger();
        risoluzioneSchermo::imposta(0);

        QCOMPARE(risposta.risposte, 1);
        QVERIFY(f.prompter.avvisi.isEmpty());
        const QList<CTipoPixmapRec*> immagini = immaginiInPianta(w);
        QCOMPARE(immagini.size(), 1);
        CTipoPixmapRec* elemento = immagini.first();
        const QImage immagine = elemento->pixmap().toImage();
        QCOMPARE(immagine.size(), QSize(100, 50));
        QCOMPARE(immagine.dotsPerMeterX(), 3937);
        QCOMPARE(immagine.dotsPerMeterY(), 3937);
        QCOMPARE(qAlpha(immagine.pixel(5, 5)), 0);
        QCOMPARE(QColor(immagine.pixel(50, 25)), QColor(Qt::blue));
        const QRectF inPianta = elemento->mapRectToScene(QRectF(elemento->pixmap().rect()));
        QCOMPARE(inPianta.topLeft(), spostamento);
        QVERIFY(qAbs(inPianta.width() - 254) < 1e-9);
        QVERIFY(qAbs(inPianta.height() - 127) < 1e-9);
        QVERIFY(!cloud->isSelected());
        QVERIFY(!w.m_faseCreaImmagine);
        QCOMPARE(w.m_rapportoRisoluzione, 1.0);

        QCOMPARE(w.undoStack->count(), voci + 1);
        QVERIFY(w.isWindowModified());
        w.undoStack->undo();
        QVERIFY(immaginiInPianta(w).isEmpty());
    }

    // A picture with no pixel, one past the memory limit, and a cancelled choice make
    // nothing; the first two say why.
    void imageRefusals_data()
    {
        QTest::addColumn<QRectF>("rettangolo");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("no pixel") << QRectF(0, 0, 1, 1) << "100" << true
                                  << "L'immagine della nuvola non avrebbe pixel a questa risoluzione";
        // 200 m at 1:100 and 600 dpi: 47244 pixels a side, about 8.3 GB.
        QTest::newRow("too large") << QRectF(0, 0, 20000, 20000) << "600" << true
                                   << limiteImmagini::messaggioTroppoGrande(limiteImmagini::gibibyte(47244, 47244));
        QTest::newRow("cancelled") << QRectF(0, 0, 254, 254) << "100" << false << QString();
    }
    void imageRefusals()
    {
        QFETCH(QRectF, rettangolo);
        QFETCH(QString, dpi);
        QFETCH(bool, conferma);
        QFETCH(QString, avviso);
        FinestraProva<> f;
        MainWindow& w = f.w();
        w.gPOF.scalaNaturale = 100;
        nuvola(w, {{0, 0, 0}}, rettangolo);
        const int voci = w.undoStack->count();
        const auto risposta = risoluzione(dpi, conferma);

        azione(w, "actionImmagine_da_Cloud")->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.avvisi, avviso.isEmpty() ? QStringList() : QStringList{avviso});
        QVERIFY(immaginiInPianta(w).isEmpty());
        QCOMPARE(w.undoStack->count(), voci);
        QVERIFY(!w.m_faseCreaImmagine);
    }
};

TAVEM_TEST(TestDerivatiNuvola)

} // namespace
} // namespace tst_derivatinuvola

#include "tst_derivatinuvola.moc"
