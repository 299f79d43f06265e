// The parametric selection: codes matched exactly, the colour tolerance, kinds chosen,
// the doors of walls answering to their own code, and "Togli" deselecting them too.
#include "app/mainwindow.h"
#include "building/dialogselezioneparametrica.h"
#include "building/dialogtabellariempimenti.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/fillbutton.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tst_selezioneparametrica {
namespace {

class Finestra : public MainWindow
{
public:
    // The new floor is appended behind any the window already has and made the current one. pnAtt
    // is taken from the size after the append, so it is the index of this floor: with one floor
    // there before, the size is 2 and pnAtt 1.
    Finestra()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = int(mainHdl.size()) - 1;
    }
    ~Finestra() override { setWindowModified(false); }

    // Each segment has the same geometry on the same floor, so code and colour are the only things
    // a search can tell them apart by.
    CTipoSegRec* segmento(const QString& codice, QColor colore = Qt::black)
    {
        auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), piano, this);
        s->setCodice(codice);
        s->setColorItem(colore);
        s->setSelectableMovable();
        return s;
    }

    CTipoLucRec* piano = nullptr;
};

// The name must be the widget's object name and T a class it can be cast to. Otherwise findChild
// gives null, and callers such as codes() use the result without a test.
template <class T> T* figlio(QObject& d, const char* nome)
{
    return d.findChild<T*>(QLatin1String(nome));
}

} // namespace

class TestSelezioneParametrica : public QObject
{
    Q_OBJECT

private slots:
    // Three searches on the same four segments, each adding one condition: no kind chosen finds
    // nothing, the line kind alone finds all four, and the code "ab" leaves one.
    void codes()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoSegRec* giusto = f.segmento(QStringLiteral("ab"));
        // Near misses by letter case, by a leading space and by an extra letter. A comparison that
        // folds case, trims or looks only at the beginning would let one of them through.
        for (const char* altro : {"AB", " ab", "abc"})
            f.segmento(QLatin1String(altro));
        DialogSelezioneParametrica d(&f);
        d.cercaElementi();
        QVERIFY(d.trovati().isEmpty());
        figlio<QToolButton>(d, "toolButton_linea")->setChecked(true);
        d.cercaElementi();
        QCOMPARE(d.trovati().size(), 4);
        figlio<QLineEdit>(d, "lineEdit_linea")->setText(QStringLiteral("ab"));
        d.cercaElementi();
        QCOMPARE(d.trovati(), QList<QGraphicsItem*>{giusto});
    }

    // The searched colour is (100, 100, 100) in each row. The first row differs by 30 in red and
    // 30 in green, 60 in total, and is still found; the second differs by 31 in red alone and is
    // not. So the limit holds for each channel separately and includes the value itself.
    void colourTolerance_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<int>("tolleranza");
        QTest::addColumn<bool>("trovato");
        QTest::newRow("(130, 70, 100) within 30") << QColor(130, 70, 100) << 30 << true;
        QTest::newRow("(131, 100, 100) beyond 30") << QColor(131, 100, 100) << 30 << false;
        QTest::newRow("exact at 0") << QColor(100, 100, 100) << 0 << true;
        QTest::newRow("one off at 0") << QColor(100, 101, 100) << 0 << false;
    }
    void colourTolerance()
    {
        QFETCH(QColor, colore);
        QFETCH(int, tolleranza);
        QFETCH(bool, trovato);
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        f.segmento(QString(), colore);
        DialogSelezioneParametrica d(&f);
        d.setColoreRicerca(QColor(100, 100, 100));
        figlio<QSlider>(d, "horizontalSlider_colore")->setValue(tolleranza);
        // Two switches are needed before the search: this one brings the colour into play, and the
        // line button below chooses a kind, without which nothing would be found whatever the
        // colour.
        figlio<QCheckBox>(d, "checkBox_colore")->setChecked(true);
        figlio<QToolButton>(d, "toolButton_linea")->setChecked(true);
        d.cercaElementi();
        QCOMPARE(d.trovati().size(), trovato ? 1 : 0);
    }

    // "Nuova selezione" on walls and doors selects both; "Togli" on the walls alone
    // deselects their doors too.
    void removeDeselectsDoors()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        auto* muro = new CTipoMurRec(f.piano, &f);
        muro->setLine(QLineF(0, 0, 500, 0));
        muro->refreshSelectionPolygon(-1);
        // A graphics item ignores setSelected unless it is flagged as selectable. Wall and door
        // both need this, or the selection checks below could not tell a working dialog from one
        // that does nothing.
        muro->setSelectableMovable();
        CTipoAperturaRec modello(nullptr, &f);
        CTipoAperturaRec* porta = muro->addOpeningNew(100, 100, &modello);
        porta->setSelectableMovable();
        DialogSelezioneParametrica d(&f);
        figlio<QCheckBox>(d, "checkBox_zoomselezione")->setChecked(false);
        figlio<QPushButton>(d, "pushButton_tutti")->click();
        figlio<QPushButton>(d, "pushButton_nuovaselezione")->click();
        // The lists are compared in order too: the wall comes first, then its door.
        QCOMPARE(d.trovati(), (QList<QGraphicsItem*>{muro, porta}));
        QVERIFY(muro->isSelected());
        QVERIFY(porta->isSelected());
        // Every kind is switched off and the wall alone switched on again. The door is then not
        // chosen by its own kind, so it can lose its selection only by way of its wall.
        figlio<QPushButton>(d, "pushButton_nessuno")->click();
        figlio<QToolButton>(d, "toolButton_muro")->setChecked(true);
        figlio<QPushButton>(d, "pushButton_togli")->click();
        QVERIFY(!muro->isSelected());
        QVERIFY(!porta->isSelected());
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // The fill swatch opens the fills table once and then shows the window's current
    // fill, the one the criterion compares with; the polygon with that fill is found.
    void fillSwatchShowsCurrentFill()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        CTipoFill* scelto = new CTipoDiagonaleFill(&f);
        // Two polygons of the same size, of which only this one gets the fill. The other is there
        // to show that the criterion really excludes something.
        auto* conFill = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 100, 100)), f.piano);
        conFill->setMyDocument(&f);
        conFill->setFill(scelto);
        auto* senza = new CTipoSolSpezRec(QPolygonF(QRectF(200, 0, 100, 100)), f.piano);
        senza->setMyDocument(&f);
        DialogSelezioneParametrica d(&f);
        auto* campione = figlio<FillButton>(d, "pushButton");
        QVERIFY(campione);
        // A real click, not setChecked, because clicked() is emitted only for a click. The swatch
        // must become enabled by it, since a disabled button would ignore the mouse click further
        // on.
        figlio<QCheckBox>(d, "checkBox_riempimento")->click();
        QVERIFY(campione->isEnabled());
        // The user picks the fill in the table, which makes it the window's current one.
        int tabelle = 0;
        MainWindow* win = &f;
        // The answer has to be queued before the click. mouseClick does not return until the table
        // is closed, and the zero timer fires inside the table's own event loop.
        QTimer::singleShot(0, [win, scelto, &tabelle] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* tabella = qobject_cast<DialogTabellaRIempimenti*>(w); tabella && tabella->isVisible()) {
                    ++tabelle;
                    // The fill is set on the window directly and the table is then closed with
                    // reject. The swatch must therefore take its fill from myfillAttuale, whatever
                    // result the table was closed with.
                    win->myfillAttuale = scelto;
                    tabella->reject();
                }
            }
        });
        QTest::mouseClick(campione, Qt::LeftButton);
        // Exactly one table was seen and closed. A count of 0 would mean that the click opened
        // nothing.
        QCOMPARE(tabelle, 1);
        QCOMPARE(campione->fill(), scelto);
        figlio<QToolButton>(d, "toolButton_poligono")->setChecked(true);
        d.cercaElementi();
        QCOMPARE(d.trovati(), QList<QGraphicsItem*>{conFill});
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // The material criterion's entries are swatches: a material with its texture in use
    // shows the texture, another its colour.
    void materialSwatches()
    {
        tavemtest::PrompterProva prompter;
        Finestra f;
        prompter.avvisi.clear();
        auto* tinta = new CTipoMateriale(&f);
        tinta->coloreMatRGB = QColor(10, 200, 30);
        auto* trama = new CTipoMateriale(&f);
        // The texture needs an image and the textureAttiva flag as well. The image is plain red so
        // that a single pixel is enough to recognise it later.
        trama->textureDiffuse = new CtipoTexture(CTipoMateriale::kSerieCorrente, trama);
        trama->textureDiffuse->hBitDiffuse = new QImage(8, 8, QImage::Format_RGB32);
        trama->textureDiffuse->hBitDiffuse->fill(Qt::red);
        trama->textureAttiva = true;
        // Entry 0 is the base entry, which the combo offers as "Nessuno".
        if (f.materiale.isEmpty())
            f.materiale << new CTipoMateriale(&f);
        // The two materials go in last, and before the dialog is built, so that its combo includes
        // them. Their entries are found from the end: with one base entry n is 3, tinta is entry 1
        // and trama entry 2.
        f.materiale << tinta << trama;
        DialogSelezioneParametrica d(&f);
        auto* combo = figlio<QComboBox>(d, "comboBox_meteriale");
        const int n = int(f.materiale.size());
        QCOMPARE(combo->itemData(n - 2, Qt::DecorationRole).value<QBrush>().color(), tinta->coloreMatRGB);
        const QBrush texture = combo->itemData(n - 1, Qt::DecorationRole).value<QBrush>();
        // Only a texture brush has a texture image; for a plain colour it would be null. This is
        // checked first because the pixel read below needs an image.
        QVERIFY(!texture.textureImage().isNull());
        QCOMPARE(texture.textureImage().pixelColor(0, 0), QColor(Qt::red));
    }
};

TAVEM_TEST(TestSelezioneParametrica)

} // namespace tst_selezioneparametrica

#include "tst_selezioneparametrica.moc"
