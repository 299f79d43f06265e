// The IFC export as a command: the schema dialog, the menu path with its file, the
// refused schemas and the failed write, the frame of the model, which floors become
// storeys, names and numbers, GlobalIds, and what IFC2X3 asks of a valid file.
#include "app/formmainwindow.h"
#include "exchange/dialogs/dialogexportifc.h"
#include "tests/ifc/esportazioneifc.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace tst_esportaifc {
namespace {

using tavemtest::FinestraIfc;
using tavemtest::IfcLetto;
using tavemtest::PrompterIfc;

// Answers the schema dialog once it is up.
class RispostaSchema
{
public:
    // The dialog runs its own event loop while the code that opened it waits, so the answer has to
    // come from a timer that fires inside that loop. The object must exist before the dialog opens
    // and live until it closes.
    explicit RispostaSchema(std::function<void(DialogExportIFC*)> risposta)
        : m_risposta(std::move(risposta))
    {
        // The timer is both sender and context, so the connection ends with it. The lambda holds
        // `this`, so the object has to stay where it was built.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            // While no modal widget is up, or another kind is, the cast gives null and the timer
            // tries again 10 ms later.
            if (auto* d = qobject_cast<DialogExportIFC*>(QApplication::activeModalWidget())) {
                // Stopped before answering, so the dialog gets one answer even if events are
                // processed meanwhile.
                m_timer.stop();
                m_risposta(d);
            }
        });
        m_timer.start(10);
    }

private:
    std::function<void(DialogExportIFC*)> m_risposta;
    QTimer m_timer;
};

// The schema's button checked and Ok pressed; an empty name cancels the dialog.
void scegli(DialogExportIFC* d, const QString& bottone)
{
    // Cancelling goes through reject(), before any button is looked up.
    if (bottone.isEmpty()) {
        d->reject();
        return;
    }
    // `bottone` is the radio button's object name. findChild gives null for an unknown name and
    // the result is used unchecked, so the rows must match the dialog.
    d->findChild<QRadioButton*>(bottone)->setChecked(true);
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

// The answer is armed before the action is triggered, because trigger() returns only after the
// dialog, the file choice and the export are over. The caller can then look at the file and the
// messages at once.
void esportaDalMenu(FinestraIfc& win, const QString& bottone)
{
    const RispostaSchema risposta([bottone](DialogExportIFC* d) { scegli(d, bottone); });
    win.findChild<QAction*>(QStringLiteral("actionDisegno_in_formato_IFC"))->trigger();
}

// Keeps the order of the list, so the tests compare file order as well as names.
QStringList nomi(const QList<OdDAI::ApplicationInstance*>& lista)
{
    QStringList n;
    for (const auto* i : lista)
        n << IfcLetto::testo(i, "name");
    return n;
}

// Each test builds its drawing in a new FinestraIfc, exports it through the menu or directly with
// `esporta`, and judges the file as read back by IfcLetto. Some tests also put it before web-ifc,
// last, so that a missing node skips only that part.
class TestEsportaIfc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogStartsOnIfc4AndNamesEachChoice_data()
    {
        // versione() counts from 0 while `esporta` counts from 1: IFC4 is 1 here and 2 there. The
        // space at the end of "Ifc2x3 " is part of the button's text, which is compared exactly.
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("versione");
        QTest::newRow("2x3") << "radioButton_version1" << "Ifc2x3 " << 0;
        QTest::newRow("4") << "radioButton_version2" << "Ifc4" << 1;
        QTest::newRow("4x3") << "radioButton_version3" << "Ifc4x3" << 2;
        QTest::newRow("4x4") << "radioButton_version4" << "Ifc4x4" << 3;
    }
    void dialogStartsOnIfc4AndNamesEachChoice()
    {
        QFETCH(QString, bottone);
        QFETCH(QString, testo);
        QFETCH(int, versione);
        DialogExportIFC d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Esporta IFC"));
        // Read before any button is touched: this is the preset choice, IFC4.
        QCOMPARE(d.versione(), 1);
        auto* radio = d.findChild<QRadioButton*>(bottone);
        QCOMPARE(radio->text(), testo);
        radio->setChecked(true);
        QCOMPARE(d.versione(), versione);
    }

    // The menu path: schema, file, and the file opened by the toolkit's reader and by
    // web-ifc as that schema with the project named by the file's base name.
    void menuWritesTheChosenSchema_data()
    {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<QString>("schema");
        QTest::newRow("Ifc4") << "radioButton_version2" << "IFC4";
        QTest::newRow("Ifc2x3") << "radioButton_version1" << "IFC2X3";
        QTest::newRow("Ifc4x3") << "radioButton_version3" << "IFC4X3_ADD2";
    }
    void menuWritesTheChosenSchema()
    {
        QFETCH(QString, bottone);
        QFETCH(QString, schema);
        QTemporaryDir cartella;
        PrompterIfc prompter;
        // Two dots on purpose: the project must be named "house", the part before the first dot,
        // not "house.old".
        prompter.file = cartella.filePath(QStringLiteral("house.old.ifc"));
        FinestraIfc win;
        // What the window said while it started is not the export's.
        prompter.avvisi.clear();
        win.muro(QPointF(0, 0), QPointF(500, 0));
        esportaDalMenu(win, bottone);

        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        // A list of one also proves that the file was asked for once.
        QCOMPARE(prompter.titoli, QStringList{QStringLiteral("Esporta IFC")});
        QCOMPARE(prompter.filtri, QStringList{QStringLiteral("Ifc Files (*.ifc)")});
        QVERIFY(win.m_needDestroyIFC);
        IfcLetto letto(prompter.file);
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        QCOMPARE(letto.schema(), schema);
        QCOMPARE(nomi(letto.di("ifcproject")), QStringList{QStringLiteral("house")});
        QCOMPARE(nomi(letto.di("ifcsite")), QStringList{QStringLiteral("Site")});
        QCOMPARE(nomi(letto.di("ifcbuilding")), QStringList{QStringLiteral("Building")});
        QCOMPARE(nomi(letto.di("ifcbuildingstorey")), QStringList{QStringLiteral("Terra")});
        // The wall is found although it is written as IfcWallStandardCase, because `di` includes
        // subtypes. The web-ifc check further down matches exact types and must name that subtype.
        QCOMPARE(nomi(letto.di("ifcwall")), QStringList{QStringLiteral("wall_0")});

        // The checks with the toolkit's reader are already done here, so without node only the
        // comparison below is skipped.
        if (!tavemtest::webIfcDisponibile())
            QSKIP(qPrintable(tavemtest::motivoWebIfcAssente()));
        const tavemtest::LetturaWebIfc web = tavemtest::leggiConWebIfc(prompter.file);
        QVERIFY2(web.letta, qPrintable(web.errore));
        QCOMPARE(web.schema, schema);
        QCOMPARE(web.conteggio(QStringLiteral("IFCPROJECT")), 1);
        QCOMPARE(web.conteggio(QStringLiteral("IFCBUILDINGSTOREY")), 1);
        QCOMPARE(web.prodottiDi(QStringLiteral("IFCWALLSTANDARDCASE")).size(), 1);
    }

    // Every body an outside reader draws wears its element's material colour, in every
    // schema: walls of one material share one style, a slab's transparency comes through,
    // a window takes its frame's material, elements without one the 3D view's neutral
    // grey. The frame's single blue style stays, still unreferenced.
    void everyBodyWearsItsMaterialsColour_data()
    {
        QTest::addColumn<QString>("bottone");
        QTest::newRow("Ifc2x3") << "radioButton_version1";
        QTest::newRow("Ifc4") << "radioButton_version2";
        QTest::newRow("Ifc4x3") << "radioButton_version3";
    }
    void everyBodyWearsItsMaterialsColour()
    {
        QFETCH(QString, bottone);
        QTemporaryDir cartella;
        PrompterIfc prompter;
        prompter.file = cartella.filePath(QStringLiteral("colori.ifc"));
        FinestraIfc win;
        prompter.avvisi.clear();
        // Hides the window's maker of the same name and adds the colour, which that one leaves
        // alone.
        auto materiale = [&win](const QString& nome, const QColor& colore) {
            CTipoMateriale* m = win.materiale(nome);
            m->coloreMatRGB = colore;
            return m;
        };
        const QColor rosso(200, 40, 30);
        // The only colour that is not opaque: alpha 128 is 128 / 255, about 0.50, and must come
        // back from the slab.
        const QColor verde(20, 160, 60, 128);
        const QColor giallo(230, 200, 0);
        const QColor viola(150, 0, 200);
        const QColor neutro(230, 230, 230);
        // The style is expected as "Mattone": the name is cut at the bar.
        CTipoMateriale* mattone = materiale(QStringLiteral("Mattone|pieno"), rosso);
        for (CTipoMurRec* m : {win.muro(QPointF(0, 0), QPointF(500, 0)), win.muro(QPointF(500, 0), QPointF(500, 400))})
            m->setMuroMat(CTipoMurRec::kMatSopra, mattone);
        CTipoMurRec* senzaMateriale = win.muro(QPointF(0, 400), QPointF(500, 400));
        // Set to null explicitly, so this wall has to come out in the neutral grey, under the
        // style "NotAssigned".
        senzaMateriale->setMuroMat(CTipoMurRec::kMatSopra, nullptr);
        CTipoAperturaRec* finestra = win.apertura(senzaMateriale, 100, 120, 120, 90, false);
        // The window sits in the wall without a material, so its yellow can only come from its own
        // frame.
        finestra->setMateriale(CTipoAperturaRec::kMaterialeTelaio, materiale(QStringLiteral("Legno"), giallo));
        win.poligono(QPolygonF(QRectF(0, 0, 500, 400)), 0, 20, 0)->setSolaioMat(0, materiale(QStringLiteral("Prato"), verde));
        win.tetraedro()->setMateriale(materiale(QStringLiteral("Viola"), viola));
        esportaDalMenu(win, bottone);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));

        IfcLetto letto(prompter.file);
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        // The order is checked too: the frame's style first, then the materials as wall, window,
        // slab and mesh bring them in. The two brick walls give a single entry.
        QCOMPARE(nomi(letto.di("ifcsurfacestyle")),
                 (QStringList{"Style for columns", "Mattone", "NotAssigned", "Legno", "Prato", "Viola"}));

        QSKIP_SENZA_WEBIFC();
        const tavemtest::LetturaWebIfc web = tavemtest::leggiConWebIfc(prompter.file);
        QVERIFY2(web.letta, qPrintable(web.errore));
        // Expected colours by exact entity type. The mesh is exported as an IfcMember, hence its
        // row.
        const QHash<QString, QList<QColor>> attesi = {
            {QStringLiteral("IFCWALLSTANDARDCASE"), {rosso, rosso, neutro}},
            {QStringLiteral("IFCWINDOW"), {giallo}},
            {QStringLiteral("IFCSLAB"), {verde}},
            {QStringLiteral("IFCMEMBER"), {viola}},
        };
        int prodotti = 0;
        for (auto it = attesi.begin(); it != attesi.end(); ++it) {
            QList<QColor> visti;
            for (const tavemtest::ProdottoWebIfc& p : web.prodottiDi(it.key())) {
                // One colour for each product, even when it is made of several meshes. value(0)
                // keeps the message valid when there is no colour at all.
                QVERIFY2(p.colori.size() == 1, qPrintable(QStringLiteral("%1 #%2 in %3 colours, the first %4")
                                                              .arg(it.key())
                                                              .arg(p.id)
                                                              .arg(p.colori.size())
                                                              .arg(p.colori.value(0).name(QColor::HexArgb))));
                visti << p.colori.constFirst();
            }
            QCOMPARE(visti.size(), it.value().size());
            // Each expected colour is looked for at any position, so the order of the products
            // doesn't matter.
            for (const QColor& atteso : it.value()) {
                const auto uguale = [&atteso](const QColor& c) {
                    // One step of an 8-bit component is 1/255, about 0.004, so the limit of 0.01
                    // lets a difference of two steps pass and refuses three.
                    return qAbs(c.redF() - atteso.redF()) < 0.01 && qAbs(c.greenF() - atteso.greenF()) < 0.01
                           && qAbs(c.blueF() - atteso.blueF()) < 0.01 && qAbs(c.alphaF() - atteso.alphaF()) < 0.01;
                };
                QVERIFY2(std::any_of(visti.begin(), visti.end(), uguale),
                         qPrintable(it.key() + QLatin1Char(' ') + atteso.name(QColor::HexArgb)));
            }
            prodotti += visti.size();
        }
        // The products counted above must be all that web-ifc draws: 3 walls, 1 window, 1 slab and
        // 1 member make 6. A body drawn for the window's opening, for instance, would make 7.
        QCOMPARE(web.prodotti.size(), prodotti);
    }

    // Nothing is written, and the user is told why when the choice can't be served.
    void refusedOrCancelledWritesNothing_data()
    {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<bool>("daFile");
        QTest::addColumn<QString>("messaggio");
        // An empty button name cancels the schema dialog. In the next row `daFile` is false, which
        // leaves the prompter without a file name and so cancels the file choice.
        QTest::newRow("dialog cancelled") << QString() << true << QString();
        QTest::newRow("file cancelled") << "radioButton_version2" << false << QString();
        // This schema can be chosen in the dialog but is refused with a message, even though a
        // file name is ready.
        QTest::newRow("Ifc4x4") << "radioButton_version4" << true << "4";
    }
    void refusedOrCancelledWritesNothing()
    {
        QFETCH(QString, bottone);
        QFETCH(bool, daFile);
        QFETCH(QString, messaggio);
        QTemporaryDir cartella;
        PrompterIfc prompter;
        const QString percorso = cartella.filePath(QStringLiteral("casa.ifc"));
        prompter.file = daFile ? percorso : QString();
        FinestraIfc win;
        // What the window said while it started is not the export's.
        prompter.avvisi.clear();
        win.muro(QPointF(0, 0), QPointF(500, 0));
        esportaDalMenu(win, bottone);
        QVERIFY(!QFile::exists(percorso));
        if (messaggio.isEmpty()) {
            QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        } else {
            // Exactly one message, so the refusal is not told twice.
            QCOMPARE(prompter.avvisi.size(), 1);
            QVERIFY2(prompter.avvisi.constFirst().contains(messaggio, Qt::CaseInsensitive),
                     qPrintable(prompter.avvisi.constFirst()));
        }
        // Makes the listing below meaningful: a directory that was never created would list as
        // empty too.
        QVERIFY(cartella.isValid());
        // Looks at the whole directory, so a file left under another name is noticed as well.
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    // A file that can't be written is told.
    void failedWriteIsTold()
    {
        QTemporaryDir cartella;
        PrompterIfc prompter;
        // The directory "manca" is never created, so the file can't be opened for writing.
        prompter.file = cartella.filePath(QStringLiteral("manca/casa.ifc"));
        FinestraIfc win;
        // What the window said while it started is not the export's.
        prompter.avvisi.clear();
        win.muro(QPointF(0, 0), QPointF(500, 0));
        esportaDalMenu(win, QStringLiteral("radioButton_version2"));
        QCOMPARE(prompter.avvisi.size(), 1);
        // The message has to contain the full path, so the user sees which file failed.
        QVERIFY2(prompter.avvisi.constFirst().contains(prompter.file), qPrintable(prompter.avvisi.constFirst()));

    }

    // Which floors become storeys, in list order, and where they stand.
    void floorsBecomeStoreys_data()
    {
        QTest::addColumn<bool>("soloAttivo");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("every shown floor") << false << QStringList{"Terra", "Primo"};
        QTest::newRow("only the active floor in 3D") << true << QStringList{"Primo"};
    }
    // Six floors, of which four must drop out, each for a different reason: hidden in 3D, deleted,
    // without elements, and with nothing but a deleted wall. Terra and Primo remain, or Primo
    // alone when only the active floor is shown.
    void floorsBecomeStoreys()
    {
        QFETCH(bool, soloAttivo);
        QFETCH(QStringList, attesi);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("piani.ifc"));
        FinestraIfc win;
        win.muro(QPointF(0, 0), QPointF(500, 0));
        CTipoLucRec* primo = win.nuovoPiano(QStringLiteral("Primo"), 300);
        win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, primo);
        CTipoLucRec* nascosto = win.nuovoPiano(QStringLiteral("Nascosto"), 600);
        win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, nascosto);
        // The floor has a wall, so being hidden in 3D is the only thing that keeps it out;
        // likewise the deletion of the next floor.
        nascosto->setLcVis3D(false);
        CTipoLucRec* cancellato = win.nuovoPiano(QStringLiteral("Cancellato"), 900);
        win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, cancellato);
        cancellato->setDeleted(true);
        win.nuovoPiano(QStringLiteral("Vuoto"), 1200);
        CTipoLucRec* svuotato = win.nuovoPiano(QStringLiteral("Svuotato"), 1500);
        // The wall is marked deleted but still hangs under its floor, so a mere count of children
        // would take this floor for a full one.
        win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, svuotato)->setDeleted(true);
        win.gPOF.visSoloPnAtt3D = soloAttivo;
        // An index into mainHdl: 0 is Terra, made by the window's constructor, and 1 is Primo. It
        // is set for both rows, and the first row shows that it doesn't narrow the export while
        // the flag is off.
        win.pnAtt = 1;
        win.esporta(percorso);

        IfcLetto letto(percorso);
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        const auto piani = letto.di("ifcbuildingstorey");
        QCOMPARE(nomi(piani), attesi);
        for (const auto* p : piani)
            QCOMPARE(IfcLetto::quotaPosizione(p), IfcLetto::testo(p, "name") == QLatin1String("Primo") ? 3.0 : 0.0);
        // Each storey holds its own wall, named from 0.
        for (const auto* rel : letto.di("ifcrelcontainedinspatialstructure"))
            QVERIFY(piani.contains(IfcLetto::rif(rel, "relatingstructure")));
        // One "wall_0" for each expected storey: the numbering restarts on each, and no wall of a
        // dropped floor gets through.
        QCOMPARE(nomi(letto.di("ifcwall")), QStringList(attesi.size(), QStringLiteral("wall_0")));
    }

    void noFloorShownGivesTheFrameAlone()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("vuoto.ifc"));
        FinestraIfc win;
        win.piano->setLcVis3D(false);
        // The wall is there so that the floor is left out for being hidden, not for being empty.
        win.muro(QPointF(0, 0), QPointF(500, 0));
        win.esporta(percorso);
        IfcLetto letto(percorso);
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        QCOMPARE(letto.di("ifcproject").size(), 1);
        QCOMPARE(letto.di("ifcsite").size(), 1);
        QCOMPARE(letto.di("ifcbuilding").size(), 1);
        QCOMPARE(letto.di("ifcbuildingstorey").size(), 0);
        // The site and the building. IfcProject is not a product, and a wall or storey that
        // slipped through would raise the count.
        QCOMPARE(letto.di("ifcproduct").size(), 2);
    }

    // Product names restart on every storey, one counter for every kind; opening
    // numbers run on through the program's life, a door taking the number after its
    // opening's.
    void namesPerStoreyAndOpeningNumbersRunOn()
    {
        QTemporaryDir cartella;
        FinestraIfc win;
        // The list is built once, before the first pass, so the second floor is made a single time
        // and both floors get the same wall, door and slab.
        for (CTipoLucRec* p : {win.piano, win.nuovoPiano(QStringLiteral("Primo"), 300)}) {
            CTipoMurRec* m = win.muro(QPointF(0, 0), QPointF(500, 0), 30, 300, p);
            win.apertura(m, 100, 90, 210, 0, true);
            win.poligono(QPolygonF(QRectF(0, 0, 500, 300)), 0, 20, 0, p);
        }
        QStringList aperture;
        // The same drawing is exported twice from one window, to tell the counters that restart
        // from those that don't.
        for (int volta = 0; volta < 2; ++volta) {
            const QString percorso = cartella.filePath(QStringLiteral("n%1.ifc").arg(volta));
            win.esporta(percorso);
            IfcLetto letto(percorso);
            QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
            QCOMPARE(nomi(letto.di("ifcwall")), (QStringList{"wall_0", "wall_0"}));
            // Number 1, not 0, because the wall before it on the storey took 0 from the shared
            // counter.
            QCOMPARE(nomi(letto.di("ifcslab")), (QStringList{"slab_1", "slab_1"}));
            for (const auto* rel : letto.di("ifcrelfillselement")) {
                const QString vano = IfcLetto::testo(IfcLetto::rif(rel, "relatingopeningelement"), "name");
                const QString porta = IfcLetto::testo(IfcLetto::rif(rel, "relatedbuildingelement"), "name");
                QVERIFY(vano.startsWith(QStringLiteral("opening_")));
                // mid(8) drops the eight characters of "opening_": opening_4 must be filled by
                // door_5.
                QCOMPARE(porta, QStringLiteral("door_%1").arg(vano.mid(8).toInt() + 1));
                aperture << vano;
            }
        }
        // Two storeys in two exports. The count also makes sure that the loop below has pairs to
        // compare.
        QCOMPARE(aperture.size(), 4);
        // Each opening and its door use up two numbers, so the openings go up by 2, also from the
        // first file to the second. Only differences are compared, because earlier tests in the
        // same program may have moved the counter on.
        for (int k = 1; k < aperture.size(); ++k)
            QCOMPARE(aperture[k].mid(8).toInt(), aperture[k - 1].mid(8).toInt() + 2);
    }

    // Every GlobalId has the compressed form, and two exports of one drawing share none.
    void twoExportsShareNoGlobalId()
    {
        QTemporaryDir cartella;
        FinestraIfc win;
        CTipoMurRec* m = win.muro(QPointF(0, 0), QPointF(500, 0));
        win.apertura(m, 100, 90, 210, 0, true);
        win.poligono(QPolygonF(QRectF(0, 0, 500, 300)), 0, 20, 0);
        // Collects the ids of both files together, so a repetition inside one file shows up as
        // well as one between the two.
        QSet<QString> visti;
        int totale = 0;
        for (int volta = 0; volta < 2; ++volta) {
            const QString percorso = cartella.filePath(QStringLiteral("g%1.ifc").arg(volta));
            win.esporta(percorso);
            IfcLetto letto(percorso);
            for (const auto* radice : letto.di("ifcroot")) {
                const QString guid = IfcLetto::testo(radice, "globalid");
                QVERIFY(OdDAI::CompressedGUID::isValidText(guid.toLatin1().constData(), size_t(guid.size())));
                visti.insert(guid);
                ++totale;
            }
        }
        // Without this an unreadable file would pass: with no entities at all, 0 equals 0 below.
        QVERIFY(totale > 20);
        QCOMPARE(visti.size(), totale);
    }

    // What a valid file asks, in every schema: every rooted entity has the owner
    // history, the project lists its context; IFC2X3 gets no attribute it lacks.
    void validFileInEverySchema_data()
    {
        QTest::addColumn<int>("schema");
        QTest::newRow("IFC2X3") << 1;
        QTest::newRow("IFC4") << 2;
        QTest::newRow("IFC4X3") << 3;
    }
    void validFileInEverySchema()
    {
        QFETCH(int, schema);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("valido.ifc"));
        FinestraIfc win;
        CTipoMurRec* m = win.muro(QPointF(0, 0), QPointF(500, 0));
        // A door and a window, because each has an attribute of its own that is checked below.
        win.apertura(m, 100, 90, 210, 0, true);
        win.apertura(m, 300, 100, 120, 90, false);
        win.poligono(QPolygonF(QRectF(0, 0, 500, 300)), 0, 20, 0)->setCategoria(0);
        win.esporta(percorso, schema);
        IfcLetto letto(percorso);
        QVERIFY2(letto.errore.isEmpty(), qPrintable(letto.errore));
        const auto radici = letto.di("ifcroot");
        // Keeps the loop below from passing on a nearly empty file.
        QVERIFY(radici.size() > 10);
        for (const auto* r : radici)
            QVERIFY2(IfcLetto::rif(r, "ownerhistory"), r->typeName().c_str());
        // value(0) gives null when the file has no such entity, here and in the lines below.
        const auto* progetto = letto.di("ifcproject").value(0);
        // Compares the same instances in the same order. `di` includes subtypes, so a subcontext
        // in the file would have to be listed by the project too.
        QCOMPARE(IfcLetto::rifs(progetto, "representationcontexts"),
                 letto.di("ifcgeometricrepresentationcontext"));
        const auto* strato = letto.di("ifcmateriallayer").value(0);
        const auto* porta = letto.di("ifcdoor").value(0);
        const auto* finestra = letto.di("ifcwindow").value(0);
        // Ends the test here if one is missing, before the pointers are used.
        QVERIFY(strato && porta && finestra);
        // True for IFC4 and IFC4X3. The attributes below don't exist in IFC2X3, so there testAttr
        // must say false, and in the later schemas they must be set.
        const bool ifc4 = schema >= 2;
        QCOMPARE(strato->testAttr("name"), ifc4);
        QCOMPARE(strato->testAttr("category"), ifc4);
        QCOMPARE(porta->testAttr("operationtype"), ifc4);
        QCOMPARE(finestra->testAttr("partitioningtype"), ifc4);
        QCOMPARE(letto.di("ifcwall").value(0)->testAttr("predefinedtype"), ifc4);
        // The exported entities count as newly added in their owner history.
        QCOMPARE(IfcLetto::testo(letto.di("ifcownerhistory").value(0), "changeaction"), QStringLiteral("ADDED"));
        QCOMPARE(IfcLetto::testo(letto.di("ifcorganization").value(0), "name"), QStringLiteral("Tavem.Cad"));
        QCOMPARE(IfcLetto::testo(letto.di("ifcapplication").value(0), "applicationfullname"),
                 QStringLiteral("Tavem.Cad"));
        QCOMPARE(QString::fromStdString(letto.file->getHeaderSection()->fileDescription().description().at(0)),
                 QStringLiteral("ViewDefinition [CoordinationView]"));
    }
};

TAVEM_TEST(TestEsportaIfc)

} // namespace
} // namespace tst_esportaifc

#include "tst_esportaifc.moc"
