// The classification of the selection and what follows it: the status text, the state
// the panel reads, the Edit menu's transform entries; the palette's kind filter on what
// may be selected; the frame of the properties panel.
#include "tests/scene/cuciture.h"
#include "tests/gestoriprova.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/tastiera.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "tests/core/elementoprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace tst_classificazione {
namespace {

// Written into the Edit entries before each case, so that "left as it was" shows.
const QString kTestoPrecedente = QStringLiteral("<prima>");

// Gives the short names of the data tables their item type codes; FinestraClassificazione,
// ListaProva and filtroPerTipo() all read it. A name missing here does not fail: QHash::value()
// returns 0 and the element gets that as its type, so add a new name here before using it in a
// row.
const QHash<QString, int>& tipiPerNome()
{
    static const QHash<QString, int> tipi{
        {"seg", TYPE_SEGMENTI}, {"muro", TYPE_WALL}, {"arco", TYPE_ARC}, {"ovale", TYPE_CIRCLE},
        {"rett", TYPE_RECT}, {"poligono", TYPE_POLYGON}, {"testo", TYPE_TEXT}, {"quota", TYPE_DIMENSION},
        {"immagine", TYPE_IMMAGINI}, {"oggetto", TYPE_OGGETTI}, {"luce", TYPE_LIGHT}, {"punto", TYPE_PUNTO},
        {"scala", TYPE_STAIRS}, {"mesh", TYPE_MESH}, {"apertura", TYPE_OPENING}, {"dxf", TYPE_DXFGRAPHICITEM},
        {"cloud", TYPE_CLOUD}, {"etichetta", TYPE_LABEL}, {"grip", TYPE_HANDLE}, {"settore", TYPE_SECTOR},
        {"camera", TYPE_CAMERA}, {"manigliaCamera", TYPE_CAMERAHANDLE}, {"nearFar", TYPE_NEARFAR},
        {"infisso", TYPE_INFISSO}, {"marker", TYPE_MARKER}};
    return tipi;
}

// The window of the plan tests with a status label, decimal points in the angles and,
// on its floor, one element of each kind by name: the real element where its class
// exists, a stand-in of the right kind where it does not yet.
class FinestraClassificazione : public FinestraDisegno
{
public:
    // Builds the elements on `piano` and files them by name through aggiungi(). Rows refer to them
    // by these names, and several rows depend on the exact geometry given here, so moving a line
    // can change an expected angle or make a mouse click miss.
    FinestraClassificazione()
    {
        // Replaces the window's status label with one whose text the tests can read; the window is
        // its parent and deletes it.
        selezioneLabel = new QLabel(this);
        // Expected texts such as "Ang.150.00/30.00" are compared literally, so the separator has
        // to be a point whatever was set before.
        FormatAngle().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        aggiungi("seg", new CTipoSegRec(QLineF(0, 0, 100, 0), piano, this));
        // Runs from right to left, so its angle is 180 while that of "seg" is 0. That is why the
        // row with these two expects 180.00/0.00, whereas the two walls, both running left to
        // right, give 0.00/180.00.
        aggiungi("seg2", new CTipoSegRec(QLineF(100, 50, 0, 50), piano, this));
        aggiungi("muro", muro(QLineF(0, 200, 300, 200)));
        aggiungi("muro2", muro(QLineF(0, 300, 300, 300)));
        aggiungi("arco", new CTipoArcoRec(piano, this));
        aggiungi("ovale", new CTipoEllisseRec(0, 0, 40, 20, piano));
        aggiungi("rett", new CTipoRetRec(0, 0, 40, 20, piano));
        aggiungi("poligono", new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), piano));
        aggiungi("testo", new CTipoTxtRec(QStringLiteral("abc"), piano));
        aggiungi("quota", new CTipoQuoteRec(piano));
        aggiungi("immagine", new CTipoPixmapRec(piano));
        aggiungi("oggetto", new CTipoObjRec(piano, this));
        aggiungi("luce", new CTipoLuceRec(piano));
        aggiungi("punto", new MyPuntoGraphicItem(piano));
        aggiungi("scala", new CTipoScalaRec(0, 0, 100, 300, piano));
        aggiungi("mesh", new CTipoMeshRec(piano, this, 0));
        // Each of these names serves twice: as the key of the type code and as the key under which
        // the element is stored.
        for (const char* nome : {"apertura", "dxf", "cloud"})
            aggiungi(nome, new ElementoProva(tipoItem(tipiPerNome().value(QLatin1String(nome))), piano));
    }

    // Selects exactly `nomi`, whatever the palette's filter says.
    void seleziona(const QStringList& nomi)
    {
        // Raised only around the calls to setSelected(), which the palette's filter could
        // otherwise refuse. It ends as false, not as its former value, so a test that needs the
        // flag on must set it again afterwards.
        selezionaTutto = true;
        scena()->clearSelection();
        // An empty list simply leaves nothing selected. A name that was never added yields a null
        // pointer, which is dereferenced here, so a misspelled row crashes instead of failing.
        for (const QString& nome : nomi)
            elementi.value(nome)->setSelected(true);
        selezionaTutto = false;
    }

    // To be called after seleziona() and before verificaSelezione(): anything the selecting itself
    // may have written is then overwritten, and what the test reads comes from the verification.
    // The entries are disabled as well, so an entry found enabled was switched on by the call
    // under test. The Duplica entries and the two for another floor are not touched.
    void scriviMenuPrecedente()
    {
        for (QAction* a :
             {ui->actionTrasla, ui->actionStira_Piano_Attivo, ui->actionElabora, ui->actionEsapndi_Riduci}) {
            a->setText(kTestoPrecedente);
            a->setEnabled(false);
        }
    }

    // Plain pointers for lookup by name; this class never deletes the elements through them.
    QHash<QString, QGraphicsItem*> elementi;

private:
    // The line comes first and the selection polygon is refreshed after it, so the refresh sees
    // the final axis. clickNelPipeline() needs this, as it picks one of these walls with the
    // mouse.
    CTipoMurRec* muro(QLineF asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(asse);
        m->refreshSelectionPolygon(-1);
        return m;
    }
    // Common preparation of an element. Adding a second one under the same name would replace the
    // first in the table, though not remove it from the floor.
    void aggiungi(const char* nome, QGraphicsItem* item)
    {
        // Not every item on the floor has to be a CTipiElementi; those that are get this window as
        // their document, the others go in as they are.
        if (auto* e = dynamic_cast<CTipiElementi*>(item))
            e->setMyDocument(this);
        // QGraphicsItem::setSelected() does nothing on an item without this flag, so seleziona()
        // would have no effect.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        elementi.insert(QString::fromLatin1(nome), item);
    }
};

// Stand-ins of the kinds of `sequenza` ("seg,testo,..."), in that order.
struct ListaProva {
    // The elements belong to no scene and have no parent, so the classification gets exactly this
    // order, which a scene's selection would not guarantee. "seg,testo" gives a segment at index 0
    // and a text at index 1.
    explicit ListaProva(const QString& sequenza)
    {
        // Skipping empty parts makes an empty sequence an empty list. Without it, splitting ""
        // would give one empty name and so one element of type 0.
        for (const QString& nome : sequenza.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            elementi.push_back(std::make_unique<ElementoProva>(tipoItem(tipiPerNome().value(nome))));
            lista.append(elementi.back().get());
        }
    }
    // Owns the elements. Each is allocated on its own, so the pointers in `lista` stay valid when
    // the vector grows, but they must not be used once this struct is gone.
    std::vector<std::unique_ptr<ElementoProva>> elementi;
    QList<QGraphicsItem*> lista;
};

// The kind buttons of the palette by object name; the form's own when it has them.
using MembroPulsante = QToolButton* Ui::MainWindow::*;
// Pairs each object name with a pointer to the form's member, so that a name in a data row can
// reach the button of any window. An unknown name gives a null member pointer, which must not be
// applied to a form.
const QHash<QString, MembroPulsante>& membriPulsanti()
{
    static const QHash<QString, MembroPulsante> membri{
        {"toolButton_Linea", &Ui::MainWindow::toolButton_Linea},
        {"toolButton_Archi", &Ui::MainWindow::toolButton_Archi},
        {"toolButton_Cerchi", &Ui::MainWindow::toolButton_Cerchi},
        {"toolButton_Poligoni", &Ui::MainWindow::toolButton_Poligoni},
        {"toolButton_Dimension", &Ui::MainWindow::toolButton_Dimension},
        {"toolButton_Rettangolo", &Ui::MainWindow::toolButton_Rettangolo},
        {"toolButton_cloud", &Ui::MainWindow::toolButton_cloud},
        {"toolButton_Scale", &Ui::MainWindow::toolButton_Scale},
        {"toolButton_Mesh", &Ui::MainWindow::toolButton_Mesh},
        {"toolButton_Oggetti", &Ui::MainWindow::toolButton_Oggetti},
        {"toolButton_dxf", &Ui::MainWindow::toolButton_dxf},
        {"toolButton_Testo", &Ui::MainWindow::toolButton_Testo},
        {"toolButton_Luci", &Ui::MainWindow::toolButton_Luci},
        {"toolButton_Muri", &Ui::MainWindow::toolButton_Muri},
        {"toolButton_Aperture", &Ui::MainWindow::toolButton_Aperture},
        {"toolButton_Marker", &Ui::MainWindow::toolButton_Marker},
        {"toolButton_Immagini", &Ui::MainWindow::toolButton_Immagini},
    };
    return membri;
}

// Every kind button unchecked and free of the others, so a test checks what it needs;
// a button the form does not have yet is made.
void liberaPulsantiTipo(MainWindow& win)
{
    const QHash<QString, MembroPulsante>& membri = membriPulsanti();
    for (auto it = membri.cbegin(); it != membri.cend(); ++it) {
        // A reference to the form's own pointer, so a button made below is stored in the form and
        // is found there by all code that reads this member.
        QToolButton*& pulsante = (*win.ui).*it.value();
        if (!pulsante) {
            pulsante = new QToolButton(&win);
            pulsante->setObjectName(it.key());
        }
        // Comes before setChecked(), which has no effect on a button that is not checkable.
        pulsante->setCheckable(true);
        // Must precede the unchecking: Qt refuses to uncheck the checked button of an
        // auto-exclusive group. It also lets a row hold two kind buttons down at once, as
        // "segments and walls, wall" does.
        pulsante->setAutoExclusive(false);
        pulsante->setChecked(false);
    }
}

// Qt Test runs each function ending in _data first, then the function of the same name once per
// row. Every test builds its own window, so a row does not inherit the selection, the checked
// buttons or the menu texts of the row before. States travel as int in the tables and are cast
// back to int for comparison, which spares registering the enum as a metatype.
class TestClassificazione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rules on lists in a known order: a rubber band counts in order and stops at
    // the first kind past its limit; texts count against some kinds and not others; a
    // click classifies the whole list.
    void classificaLista_data()
    {
        QTest::addColumn<QString>("sequenza");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("testo");
        const QString mista = QStringLiteral("Selezione: multipla");
        QTest::newRow("band: nothing") << "" << false << int(kNessuna) << "Selezione: Nessuna";
        QTest::newRow("band: only a label") << "etichetta,grip" << false << int(kNessuna) << "Selezione: Nessuna";
        // This row and the one with the texts first hold the same kinds in a different order and
        // expect different results: after a segment two texts are passed over, while two texts in
        // front of it already make the selection a multiple one.
        QTest::newRow("band: segment, texts after it") << "seg,testo,testo" << false << int(kSegmento)
                                                       << "Selezione: Linea";
        QTest::newRow("band: texts before the segment") << "testo,testo,seg" << false << int(kMista) << mista;
        QTest::newRow("band: three segments") << "seg,seg,seg" << false << int(kMista) << mista;
        QTest::newRow("band: three walls") << "muro,muro,muro" << false << int(kMista) << mista;
        // One wall with a text is multiple, yet in the next row a text between two walls does not
        // prevent the pair from being recognised. Changing how texts are counted must keep both.
        QTest::newRow("band: wall and text") << "muro,testo" << false << int(kMista) << mista;
        // Only the prefix with its trailing space is expected, because the elements carry the kind
        // of a wall without having a wall's line. The angles that follow the prefix are checked in
        // testoAngolo() with real walls.
        QTest::newRow("band: two walls and a text") << "muro,testo,muro" << false << int(kSoloDueMuri)
                                                    << "Selezione: due muri. ";
        QTest::newRow("band: arc, text, segment") << "arco,testo,seg" << false << int(kSoloArcoSegmento)
                                                  << "Selezione: arco/linea";
        QTest::newRow("band: polygon and text") << "testo,poligono" << false << int(kSolspez)
                                                << "Selezione: poligono/solaio";
        QTest::newRow("band: stair and text") << "scala,testo" << false << int(kMista) << mista;
        QTest::newRow("band: two images") << "immagine,immagine" << false << int(kMista) << mista;
        QTest::newRow("band: cloud") << "cloud" << false << int(kCloud) << "Cloud";
        QTest::newRow("band: cloud and text") << "cloud,testo" << false << int(kMista) << mista;
        QTest::newRow("band: drawing") << "dxf" << false << int(kDXFDWG) << "DWG-DXF";
        QTest::newRow("band: point and segment") << "seg,punto" << false << int(kMista) << mista;
        QTest::newRow("band: light") << "luce" << false << int(kLuce) << "Selezione: luce";
        QTest::newRow("band: opening") << "apertura" << false << int(kApertura) << "Selezione: apertura";
        // Click and band differ in wording as well as in rules: "nessuna" against "Nessuna",
        // "linea" against "Linea", "Selezione: Cloud" against "Cloud". The comparison is case
        // sensitive, so these are separate expectations and not to be unified in one place only.
        QTest::newRow("click: nothing") << "" << true << int(kNessuna) << "Selezione: nessuna";
        QTest::newRow("click: segment") << "seg" << true << int(kSegmento) << "Selezione: linea";
        QTest::newRow("click: cloud") << "cloud" << true << int(kCloud) << "Selezione: Cloud";
        QTest::newRow("click: drawing") << "dxf" << true << int(kDXFDWG) << "DWG-DXF";
        QTest::newRow("click: arc then segment") << "arco,seg" << true << int(kSoloArcoSegmento)
                                                 << "Selezione: arco/linea";
        // Here a text beside the segment does count: a click gives multiple, where the band with
        // one segment followed by texts still gives a segment.
        QTest::newRow("click: segment and text") << "seg,testo" << true << int(kMista) << mista;
        QTest::newRow("click: three texts") << "testo,testo,testo" << true << int(kMista) << mista;
    }
    void classificaLista()
    {
        QFETCH(QString, sequenza);
        QFETCH(bool, click);
        QFETCH(int, stato);
        QFETCH(QString, testo);
        MainWindow win;
        // Declared after the window, so it is destroyed before it, and it outlives the call that
        // reads its list.
        const ListaProva prova(sequenza);
        QString scritto;
        // `scritto` is filled by the call. The state comes back as the return value, so both
        // results of one classification are checked together.
        QCOMPARE(int(win.classificaSelezione(prova.lista, click, scritto)), stato);
        QCOMPARE(scritto, testo);
    }

    // The selection of the scene, with real elements where they exist: the state kept,
    // the status text, and the transform entries of the Edit menu with their enabled
    // states. "<prima>" is what the entry read before.
    void verificaSelezione_data()
    {
        QTest::addColumn<QStringList>("selezionati");
        QTest::addColumn<bool>("click");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("trasla");
        QTest::addColumn<QString>("stira");
        QTest::addColumn<QString>("elabora");
        QTest::addColumn<QString>("espandi");
        QTest::addColumn<bool>("elaboraAttivo");
        QTest::addColumn<bool>("stiraAttivo");
        const QString prima = kTestoPrecedente;
        const QString stiraPiano = QStringLiteral("Stira piano Attivo...");
        // Builds the rows that follow the common pattern from one word. With "Segmento" it expects
        // "Trasla Segmento...", "Elabora Segmento" and "Espandi/Riduci Segmento", the last two
        // without dots, and both enabled columns true. A kind that departs from the pattern in any
        // column has to be written out as a row of its own.
        auto riga = [&](const char* nome, const QStringList& sel, bool click, TipoSelezioneMultipla stato,
                        const QString& testo, const QString& parola, const QString& stira) {
            QTest::newRow(nome) << sel << click << int(stato) << testo << QStringLiteral("Trasla %1...").arg(parola)
                                << stira << QStringLiteral("Elabora %1").arg(parola)
                                << QStringLiteral("Espandi/Riduci %1").arg(parola) << true << true;
        };
        // With nothing selected, moving and stretching apply to the active floor, so Stira stays
        // enabled. Elabora and Espandi keep the old text and are disabled.
        QTest::newRow("none") << QStringList() << false << int(kNessuna) << "Selezione: Nessuna"
                              << "Trasla piano Attivo..." << stiraPiano << prima << prima << false << true;
        riga("segment", {"seg"}, false, kSegmento, "Selezione: Linea", "Segmento", stiraPiano);
        riga("segment, clicked", {"seg"}, true, kSegmento, "Selezione: linea", "Segmento", stiraPiano);
        riga("wall", {"muro"}, false, kMuro, "Selezione: muro", "muro", stiraPiano);
        riga("arc", {"arco"}, false, kArcoPath, "Selezione: arco", "arco", stiraPiano);
        riga("circle", {"ovale"}, false, kOvale, "Selezione: ovale", "ovale", stiraPiano);
        riga("rectangle", {"rett"}, false, kRect, "Selezione: rettangolo", "Rettangolo",
             "Stira Rettangolo Selezionato...");
        riga("polygon", {"poligono"}, false, kSolspez, "Selezione: poligono/solaio", "Poligono", stiraPiano);
        // Written out because the word changes case between entries: "Trasla testo...", "Elabora
        // Testo", "Espandi/Riduci testo".
        QTest::newRow("text") << QStringList{"testo"} << false << int(kTesto) << "Selezione: testo" << "Trasla testo..."
                              << "Stira Testo Selezionata..." << "Elabora Testo" << "Espandi/Riduci testo" << true
                              << true;
        riga("dimension", {"quota"}, false, kDimension, "Selezione: quota", "quota", stiraPiano);
        riga("image", {"immagine"}, false, kImmagine, "Selezione: immagine", "immagine", stiraPiano);
        riga("object", {"oggetto"}, false, kOggetto, "Selezione: oggetto", "Oggetto", "Stira Oggetto...");
        riga("light", {"luce"}, false, kLuce, "Selezione: luce", "luce", "Stira luce Selezionata...");
        riga("point", {"punto"}, false, kPunto, "Selezione: punto", "punto", "Stira punto Selezionata...");
        riga("stair", {"scala"}, false, kStair, "Selezione: scala", "Scala", "Stira Scala Selezionata...");
        riga("mesh", {"mesh"}, false, kMesh, "Selezione: mesh", "Mesh", "Stira Mesh Selezionata...");
        riga("drawing", {"dxf"}, false, kDXFDWG, "DWG-DXF", "DWGDXF", "Stira DWGDXF Selezionata...");
        // None of the four texts changes, yet the entries end up enabled: the enabling does not
        // depend on a text having been found for the kind.
        QTest::newRow("opening") << QStringList{"apertura"} << false << int(kApertura) << "Selezione: apertura" << prima
                                 << prima << prima << prima << true << true;
        // The one row where Stira is expected to be disabled too. Only the Trasla text is
        // rewritten; the other three keep what they read before.
        QTest::newRow("cloud") << QStringList{"cloud"} << false << int(kCloud) << "Cloud" << "Trasla Cloud..." << prima
                               << prima << prima << false << false;
        // Both lines are real here, so the angles appear in the label. The menu treats any pair
        // like a mixed selection and uses the word "Selezione".
        riga("two segments", {"seg", "seg2"}, false, kSoloDueSegmenti,
             "Selezione: due linee. Ang.180.00/0.00", "Selezione", stiraPiano);
        riga("two walls", {"muro", "muro2"}, true, kSoloDueMuri, "Selezione: due muri. Ang.0.00/180.00",
             "Selezione", stiraPiano);
        riga("arc and segment", {"arco", "seg"}, false, kSoloArcoSegmento, "Selezione: arco/linea", "Selezione",
             stiraPiano);
        riga("mixed", {"muro", "testo", "ovale"}, false, kMista, "Selezione: multipla", "Selezione", stiraPiano);
    }
    void verificaSelezione()
    {
        QFETCH(QStringList, selezionati);
        QFETCH(bool, click);
        QFETCH(int, stato);
        QFETCH(QString, testo);
        QFETCH(QString, trasla);
        QFETCH(QString, stira);
        QFETCH(QString, elabora);
        QFETCH(QString, espandi);
        QFETCH(bool, elaboraAttivo);
        QFETCH(bool, stiraAttivo);
        FinestraClassificazione win;
        // Selection first, then the marker texts, then the call under test; in another order the
        // "<prima>" expectations would no longer tell what the verification left alone.
        win.seleziona(selezionati);
        win.scriviMenuPrecedente();

        QCOMPARE(int(win.verificaSelezione(click)), stato);
        // The returned state must also be the one stored in the window, since code that runs later
        // reads the member.
        QCOMPARE(int(win.m_statoSelezione), stato);
        QCOMPARE(win.selezioneLabel->text(), testo);
        QCOMPARE(win.ui->actionTrasla->text(), trasla);
        QCOMPARE(win.ui->actionStira_Piano_Attivo->text(), stira);
        QCOMPARE(win.ui->actionElabora->text(), elabora);
        QCOMPARE(win.ui->actionEsapndi_Riduci->text(), espandi);
        // These five entries share one expected value, so they must be switched together. Stira
        // has its own column because with no selection it is enabled while these are not.
        for (QAction* a : {win.ui->actionElabora, win.ui->actionDuplica, win.ui->actionElabora_su_altro_piano,
                           win.ui->actionDuplica_su_altro_piano, win.ui->actionEsapndi_Riduci})
            QCOMPARE(a->isEnabled(), elaboraAttivo);
        QCOMPARE(win.ui->actionStira_Piano_Attivo->isEnabled(), stiraAttivo);
    }

    // The two lines in list order: a = angle(first) - angle(second), brought into
    // [0, 180]; the text gives a and 180 - a.
    void testoAngolo_data()
    {
        QTest::addColumn<QLineF>("prima");
        QTest::addColumn<QLineF>("seconda");
        QTest::addColumn<QString>("angoli");
        const QLineF orizzontale(0, 0, 100, 0);
        const QLineF trenta = QLineF::fromPolar(100, 30);
        // Worked through: 0 - 30 = -30, brought into the range as 150, and 180 - 150 = 30. The
        // next row swaps the lines: 30 - 0 = 30 is already in range, leaving 150. The pair
        // therefore shows which line is subtracted from which.
        QTest::newRow("second turned 30") << orizzontale << trenta << "Ang.150.00/30.00";
        QTest::newRow("first turned 30") << trenta << orizzontale << "Ang.30.00/150.00";
        // The y axis points down, so Qt gives this line an angle of 270, not 90. The difference of
        // -270 must still come out as 90.
        QTest::newRow("at right angles") << orizzontale << QLineF(0, 0, 0, 100) << "Ang.90.00/90.00";
        // Moved sideways by 10, so the lines are parallel but distinct: the difference is 0 and
        // its complement 180.
        QTest::newRow("same direction") << orizzontale << orizzontale.translated(0, 10) << "Ang.0.00/180.00";
    }
    void testoAngolo()
    {
        QFETCH(QLineF, prima);
        QFETCH(QLineF, seconda);
        QFETCH(QString, angoli);
        FinestraClassificazione win;
        auto* s1 = new CTipoSegRec(prima, win.piano, &win);
        auto* s2 = new CTipoSegRec(seconda, win.piano, &win);
        // The segment's own position counts: its line is read in scene coordinates.
        s2->setPos(500, 500);
        QString testo;
        // The list is passed directly, in a fixed order, so `prima` is the first line for certain.
        // Going through the scene would bring in the drawing order, which ordineDiDisegno() checks
        // separately.
        QCOMPARE(win.classificaSelezione({s1, s2}, false, testo), kSoloDueSegmenti);
        QCOMPARE(testo, QStringLiteral("Selezione: due linee. ") + angoli);
        auto* m1 = new CTipoMurRec(win.piano, &win);
        m1->setLine(prima);
        auto* m2 = new CTipoMurRec(win.piano, &win);
        m2->setLine(seconda);
        // Walls are passed with the click flag and segments with the band flag, and the angles
        // must agree in both. `testo` still holds the segments' text here, so the call has to
        // replace the string and not append to it.
        QCOMPARE(win.classificaSelezione({m1, m2}, true, testo), kSoloDueMuri);
        QCOMPARE(testo, QStringLiteral("Selezione: due muri. ") + angoli);
    }

    // The scene's selection comes in no fixed order: the classification takes it in
    // drawing order, so the older of two lines comes first.
    void ordineDiDisegno_data()
    {
        QTest::addColumn<qreal>("zOrizzontale");
        QTest::addColumn<QString>("testo");
        // The oblique line has z value 2, so 1 puts the horizontal one before it and 3 after it.
        // First means 0 - 30, giving 150/30; last means 30 - 0, giving 30/150.
        QTest::newRow("horizontal drawn first") << qreal(1) << "Selezione: due linee. Ang.150.00/30.00";
        QTest::newRow("horizontal drawn last") << qreal(3) << "Selezione: due linee. Ang.30.00/150.00";
    }
    void ordineDiDisegno()
    {
        QFETCH(qreal, zOrizzontale);
        QFETCH(QString, testo);
        FinestraClassificazione win;
        auto* orizzontale = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        auto* obliquo = new CTipoSegRec(QLineF::fromPolar(100, 30), win.piano, &win);
        // The z values decide the drawing order here. The horizontal line is created first in both
        // rows, so creation order alone could not satisfy the second one.
        orizzontale->setZValue(zOrizzontale);
        obliquo->setZValue(2);
        // These two lines do not go through aggiungi() and seleziona(), so the flag that bypasses
        // the filter and the selectable flag are set by hand.
        win.selezionaTutto = true;
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(orizzontale), static_cast<QGraphicsItem*>(obliquo)}) {
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            item->setSelected(true);
        }
        win.selezionaTutto = false;
        // Repeated on an unchanged selection: the answer has to be the same each time, not right
        // by chance of the order in which the scene hands over its items.
        for (int volta = 0; volta < 3; ++volta) {
            QCOMPARE(win.verificaSelezione(false), kSoloDueSegmenti);
            QCOMPARE(win.selezioneLabel->text(), testo);
        }
    }

    // The kind rows pick their word by the first selected item's 3D kind; a 3D kind
    // without a row leaves the texts as they were, the entries enabled.
    void menuPerTipo3D_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tipo3D");
        QTest::addColumn<QString>("trasla");
        QTest::newRow("slab") << "poligono" << int(solaio) << "Trasla Solaio...";
        QTest::newRow("roof") << "poligono" << int(tetto) << "Trasla Tetto...";
        // The same 3D kind gives different results by element: on a polygon prisma has no word and
        // the old text stays, while on a rectangle it reads "parallelepipedo".
        QTest::newRow("polygon as prism") << "poligono" << int(prisma) << kTestoPrecedente;
        QTest::newRow("cylinder") << "ovale" << int(cilindro) << "Trasla cilindro...";
        QTest::newRow("cone") << "ovale" << int(cono) << "Trasla cono...";
        QTest::newRow("box") << "rett" << int(prisma) << "Trasla parallelepipedo...";
        QTest::newRow("pyramid") << "rett" << int(piramide) << "Trasla piramide...";
    }
    void menuPerTipo3D()
    {
        QFETCH(QString, nome);
        QFETCH(int, tipo3D);
        QFETCH(QString, trasla);
        FinestraClassificazione win;
        QGraphicsItem* item = win.elementi.value(nome);
        // Each of the three classes is asked for its own setTipo3D(). This happens before the
        // selection is verified, because the word is picked from the element's 3D kind at that
        // moment.
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
            p->setTipo3D(tipo3D);
        else if (auto* c = dynamic_cast<CTipoEllisseRec*>(item))
            c->setTipo3D(tipo3D);
        else if (auto* r = dynamic_cast<CTipoRetRec*>(item))
            r->setTipo3D(tipo3D);
        win.seleziona({nome});
        win.scriviMenuPrecedente();
        win.verificaSelezione(false);
        QCOMPARE(win.ui->actionTrasla->text(), trasla);
        // scriviMenuPrecedente() disabled both entries, so these checks show that even the row
        // without a word of its own gets them switched on.
        QVERIFY(win.ui->actionElabora->isEnabled());
        QVERIFY(win.ui->actionEsapndi_Riduci->isEnabled());
    }

    // Parallel offsets: an object or a dimension keeps its texts but cannot be processed
    // or duplicated; a point cloud switches stretching off, and the next selection, or
    // none, gives it back.
    void menuDisabilitato()
    {
        FinestraClassificazione win;
        // The same object and dimension are expected to be enabled in verificaSelezione(), which
        // does not set this flag. It stays on for the rest of the test.
        win.gPOF.elaboraParallelo = true;
        for (const QString& nome : {QStringLiteral("oggetto"), QStringLiteral("quota")}) {
            win.seleziona({nome});
            win.verificaSelezione(false);
            QVERIFY(win.ui->actionElabora->text().startsWith(QLatin1String("Elabora ")));
            // Espandi/Riduci is left out on purpose of this list and checked below: the
            // restriction does not extend to it.
            for (QAction* a : {win.ui->actionElabora, win.ui->actionDuplica, win.ui->actionElabora_su_altro_piano,
                               win.ui->actionDuplica_su_altro_piano})
                QVERIFY2(!a->isEnabled(), qPrintable(nome + a->text()));
            QVERIFY(win.ui->actionEsapndi_Riduci->isEnabled());
        }
        // With the flag still on, a wall must get the entries back, so the restriction belongs to
        // the kind selected and does not stick.
        win.seleziona({"muro"});
        win.verificaSelezione(false);
        QVERIFY(win.ui->actionDuplica->isEnabled());

        win.seleziona({"cloud"});
        win.verificaSelezione(false);
        QVERIFY(!win.ui->actionStira_Piano_Attivo->isEnabled());
        win.seleziona({"seg"});
        win.verificaSelezione(false);
        QVERIFY(win.ui->actionStira_Piano_Attivo->isEnabled());
        // The cloud is selected again so that Stira starts disabled once more; otherwise the check
        // with an empty selection would only see what the segment had already restored.
        win.seleziona({"cloud"});
        win.verificaSelezione(false);
        win.seleziona({});
        win.verificaSelezione(false);
        QVERIFY(win.ui->actionStira_Piano_Attivo->isEnabled());
        QCOMPARE(win.ui->actionRuota->text(), QStringLiteral("Ruota piano Attivo..."));
        // An empty selection gives back stretching but not duplicating, as there is nothing to
        // duplicate.
        QVERIFY(!win.ui->actionDuplica->isEnabled());
    }

    // Through the mouse: a click in selection mode classifies what it selected, moves the
    // current point onto the element, and a click on empty ground clears the state.
    void clickNelPipeline()
    {
        FinestraClassificazione win;
        // The drawing mode is held by the window and by the scene, and both have to be off: with
        // the window's flag on, the filter refuses even a kind whose button is checked.
        win.modoDisegno = false;
        win.scena()->setModoDisegno(false);
        win.scena()->setMode(kSelectObject);
        // Walls are the kind the palette lets a click pick.
        liberaPulsantiTipo(win);
        win.ui->toolButton_Muri->setChecked(true);
        auto* muro = dynamic_cast<CTipoMurRec*>(win.elementi.value("muro"));
        muro->setSelectableMovable();
        // The wall runs along y = 200 from x = 0 to 300. Moved by (7, 3) its axis lies at y = 203,
        // from 7 to 307, so the click at (150, 203) falls on it.
        muro->setPos(7, 3);

        win.premi(QPointF(150, 203));
        win.rilascia(QPointF(150, 203));
        QVERIFY(muro->isSelected());
        QCOMPARE(win.m_statoSelezione, kMuro);
        QCOMPARE(win.selezioneLabel->text(), QStringLiteral("Selezione: muro"));
        QCOMPARE(win.ui->actionTrasla->text(), QStringLiteral("Trasla muro..."));
        // The current point becomes the wall's position (7, 3), not the clicked point (150, 203);
        // the shift above keeps the two apart, and also apart from the origin.
        QCOMPARE(win.scena()->currentPos(), QPointF(7, 3));

        // Well above the walls and lines of the floor, which start at y = 0 and go down. The
        // wall's button is still checked, so the selection is emptied by the place of the click
        // and not by the filter.
        win.premi(QPointF(150, -500));
        win.rilascia(QPointF(150, -500));
        QVERIFY(win.scena()->selectedItems().isEmpty());
        QCOMPARE(win.m_statoSelezione, kNessuna);
        QCOMPARE(win.selezioneLabel->text(), QStringLiteral("Selezione: nessuna"));
        QCOMPARE(win.ui->actionTrasla->text(), QStringLiteral("Trasla piano Attivo..."));
    }

    // Frames and the position marker never; with Ctrl or select-everything anything;
    // while drawing nothing else; in selection mode the camera, and the kinds of the
    // first checked kind button.
    void filtroPerTipo_data()
    {
        QTest::addColumn<QStringList>("premuti");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("padre");
        QTest::addColumn<bool>("disegno");
        QTest::addColumn<int>("tasti");
        QTest::addColumn<bool>("tutto");
        QTest::addColumn<bool>("ammesso");
        const QStringList nessuno;
        const QStringList linea{"toolButton_Linea"};
        const int ctrl = int(Qt::ControlModifier);
        const int niente = int(Qt::NoModifier);
        // Ctrl and select-everything are both on and the frame's refusal must still win, so that
        // test has to come before the two exceptions.
        QTest::newRow("frame, Ctrl held") << linea << "infisso" << "" << false << ctrl << true << false;
        QTest::newRow("position marker, Ctrl held") << linea << "posizione" << "" << false << ctrl << false << false;
        // Position marker and other markers share a class and are told apart by their kind of
        // marker; only the first is refused under Ctrl.
        QTest::newRow("other marker, Ctrl held") << nessuno << "marker" << "" << true << ctrl << false << true;
        QTest::newRow("drawing, Ctrl held") << nessuno << "muro" << "" << true << ctrl << false << true;
        QTest::newRow("drawing, select everything") << nessuno << "muro" << "" << true << niente << true << true;
        QTest::newRow("drawing") << linea << "seg" << "" << true << niente << false << false;
        // The camera is exempt from the kind buttons but not from the drawing mode: refused here,
        // accepted in the next row, where only the mode differs.
        QTest::newRow("drawing, camera") << nessuno << "camera" << "" << true << niente << false << false;
        QTest::newRow("no button, camera") << nessuno << "camera" << "" << false << niente << false << true;
        QTest::newRow("no button, camera grip") << nessuno << "manigliaCamera" << "" << false << niente << false
                                                << true;
        QTest::newRow("no button, camera lines") << nessuno << "nearFar" << "" << false << niente << false << true;
        QTest::newRow("no button, segment") << nessuno << "seg" << "" << false << niente << false << false;
        QTest::newRow("Shift is no Ctrl") << nessuno << "seg" << "" << false << int(Qt::ShiftModifier) << false
                                          << false;
        QTest::newRow("segments") << linea << "seg" << "" << false << niente << false << true;
        QTest::newRow("segments, wall") << linea << "muro" << "" << false << niente << false << false;
        // Both buttons are down and the wall is refused, so the segment button comes first in the
        // filter's own order and the kinds are not added up. The order of the names in this list
        // has no influence, as they are all checked before the filter is asked.
        QTest::newRow("segments and walls, wall") << QStringList{"toolButton_Muri", "toolButton_Linea"} << "muro" << ""
                                                  << false << niente << false << false;
        QTest::newRow("walls, wall") << QStringList{"toolButton_Muri"} << "muro" << "" << false << niente << false
                                     << true;
        QTest::newRow("arcs, sector") << QStringList{"toolButton_Archi"} << "settore" << "" << false << niente << false
                                      << true;
        QTest::newRow("arcs, arc") << QStringList{"toolButton_Archi"} << "arco" << "" << false << niente << false
                                   << true;
        const QStringList quote{"toolButton_Dimension"};
        QTest::newRow("dimensions, opening") << quote << "apertura" << "" << false << niente << false << true;
        // A label is judged by its parent's kind: with the dimension button it passes on an
        // opening and not on a wall. The button for openings does not admit it at all, even on an
        // opening.
        QTest::newRow("dimensions, label of an opening") << quote << "etichetta" << "apertura" << false << niente
                                                         << false << true;
        QTest::newRow("dimensions, label of a wall") << quote << "etichetta" << "muro" << false << niente << false
                                                     << false;
        QTest::newRow("openings, label of an opening") << QStringList{"toolButton_Aperture"} << "etichetta"
                                                       << "apertura" << false << niente << false << false;
        QTest::newRow("clouds") << QStringList{"toolButton_cloud"} << "cloud" << "" << false << niente << false << true;
        QTest::newRow("drawings") << QStringList{"toolButton_dxf"} << "dxf" << "" << false << niente << false << true;
        QTest::newRow("points") << QStringList{"toolButton_Marker"} << "punto" << "" << false << niente << false
                                << true;
        QTest::newRow("pictures") << QStringList{"toolButton_Immagini"} << "immagine" << "" << false << niente << false
                                  << true;
        QTest::newRow("lights, wall") << QStringList{"toolButton_Luci"} << "muro" << "" << false << niente << false
                                      << false;
    }
    void filtroPerTipo()
    {
        QFETCH(QStringList, premuti);
        QFETCH(QString, tipo);
        QFETCH(QString, padre);
        QFETCH(bool, disegno);
        QFETCH(int, tasti);
        QFETCH(bool, tutto);
        QFETCH(bool, ammesso);
        MainWindow win;
        liberaPulsantiTipo(win);
        for (const QString& nome : premuti)
            ((*win.ui).*membriPulsanti().value(nome))->setChecked(true);
        win.modoDisegno = disegno;
        win.selezionaTutto = tutto;
        // A named local, so it lives until the end of the function and covers both calls of
        // currentStateId().
        const TastiTenuti tenuti{Qt::KeyboardModifiers(tasti)};

        // Declared before `item`, so it is destroyed after it. A QGraphicsItem deletes its
        // children, and in the opposite order the child would be deleted twice, also when a failed
        // comparison leaves the function early.
        std::unique_ptr<QGraphicsItem> genitore;
        if (!padre.isEmpty())
            genitore = std::make_unique<ElementoProva>(tipoItem(tipiPerNome().value(padre)));
        std::unique_ptr<QGraphicsItem> item;
        // Real markers are used here because the filter has to tell one marker from another, which
        // the type code alone cannot express. "posizione" is therefore handled here and has no
        // entry in tipiPerNome().
        if (tipo == QLatin1String("posizione") || tipo == QLatin1String("marker"))
            item = std::make_unique<MyMarkerGraphicItem>(0, tipo == QLatin1String("posizione") ? posizione : croce,
                                                         QPointF(), nullptr);
        else
            item = std::make_unique<ElementoProva>(tipoItem(tipiPerNome().value(tipo)));
        if (genitore)
            item->setParentItem(genitore.get());
        QCOMPARE(win.currentStateId(item.get()), ammesso);
        item.reset();
        // No item is never selectable, also in the rows where Ctrl or select-everything would
        // admit anything.
        QVERIFY(!win.currentStateId(nullptr));
    }

    // The further-parameters buttons show page 17 and leave the page of the kind the
    // panel serves in currentPanel.
    void altriParametri_data()
    {
        QTest::addColumn<QString>("slot");
        // The handlers are called by name, so a renamed slot shows up as a failing row when the
        // test runs and not as a compile error.
        for (const char* s : {"on_toolButton_altropunti_clicked", "on_toolButton_altromesh_clicked",
                              "on_toolButton_altrocerchio_clicked", "on_toolButton_altroarco_clicked",
                              "on_toolButton_altrorettangolo_clicked", "on_toolButton_altroimmagini_clicked",
                              "on_toolButton_altrosegmento_clicked", "on_toolButton_altrospoligono_clicked",
                              "on_toolButton_altroscala_clicked", "on_toolButton_altrooggetto_clicked",
                              "on_toolButton_altromuro_clicked", "on_toolButton_altroaperture_clicked",
                              "on_toolButton_altroluce_clicked"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void altriParametri()
    {
        QFETCH(QString, slot);
        MainWindow win;
        QStackedWidget* pagine = win.ui->stackedWidget;
        // QStackedWidget ignores an index beyond its last page. Blank pages are added until
        // kDWGDXFPanel is a valid index, so that the page changes below can take place.
        while (pagine->count() <= kDWGDXFPanel)
            pagine->addWidget(new QWidget);
        // Shown page and currentPanel start out equal. After the click only the shown page may
        // differ, because currentPanel is what still tells which kind the further parameters
        // belong to.
        win.currentPanel = kMuroPanel;
        pagine->setCurrentIndex(kMuroPanel);
        QVERIFY(tavemtest::chiamaGestore(win, slot.toLatin1()));
        QCOMPARE(pagine->currentIndex(), kAltroPanel);
        QCOMPARE(win.currentPanel, kMuroPanel);
    }

    // A panel dragged below 120 pixels (where the width check would widen it to 220) stays
    // as wide as its pages need: the splitter refuses to squeeze it.
    void larghezzaPannello_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("attesa");
        // One pixel below the limit, then exactly on it: 119 would be widened to 220, while 120 is
        // left as it is.
        QTest::newRow("squeezed") << 119 << 220;
        QTest::newRow("narrow enough") << 120 << 120;
    }
    void larghezzaPannello()
    {
        QFETCH(int, larghezza);
        QFETCH(int, attesa);
        MainWindow win;
        win.resize(1200, 800);
        win.show();
        // The splitter's sizes are only meaningful once the window has been laid out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QSplitter* splitter = win.ui->splitter;
        // indexOf() gives -1 when the panel is not a direct child of the splitter; the sizes below
        // would then be written outside the list.
        const int indice = splitter->indexOf(win.ui->parametri);
        QVERIFY(indice >= 0);
        QList<int> dimensioni = splitter->sizes();
        int totale = 0;
        for (int d : dimensioni)
            totale += d;
        for (int& d : dimensioni)
            d = 0;
        dimensioni[indice] = larghezza;
        // What the panel does not take goes to one other pane, so the sum stays the same and the
        // splitter has no difference to spread over the panes. Of a total of 1000, 119 go to the
        // panel and 881 to the other. This needs at least two panes.
        dimensioni[indice == 0 ? 1 : 0] = totale - larghezza;
        splitter->setSizes(dimensioni);
        // The splitter never squeezes the panel below what its widest page needs, and the
        // width check then leaves it as it is.
        const int minimo = win.ui->parametri->minimumSizeHint().width();
        // Guards the premise of the test: the pages must need more than the width the check would
        // set. In both rows the requested width is below that too, so the maximum compared next is
        // `minimo`.
        QVERIFY(minimo > attesa);
        QCOMPARE(splitter->sizes().at(indice), qMax(larghezza, minimo));
        // The width check must change nothing here: the panel is already wider than 120, and the
        // same value is expected before and after the call.
        win.controlloLarghezzaPannello();
        QCOMPARE(splitter->sizes().at(indice), qMax(larghezza, minimo));
    }

    // Return in a coordinate field clicks the button that applies it.
    void invioNeiCampi_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("length") << "on_lunghezza_returnPressed" << "pushButtonPolari";
        QTest::newRow("angle") << "on_angolo_returnPressed" << "pushButtonPolari";
        QTest::newRow("dx") << "on_dx_returnPressed" << "pushButtonRelative";
        QTest::newRow("dy") << "on_dy_returnPressed" << "pushButtonRelative";
        QTest::newRow("dz") << "on_dz_returnPressed" << "pushButtonRelative";
        QTest::newRow("x") << "on_xassolute_returnPressed" << "pushButtonAssolute";
        QTest::newRow("y") << "on_yassolute_returnPressed" << "pushButtonAssolute";
        QTest::newRow("z") << "on_zassolute_returnPressed" << "pushButtonAssolute";
    }
    void invioNeiCampi()
    {
        QFETCH(QString, slot);
        QFETCH(QString, pulsante);
        MainWindow win;
        // Looked up by object name; when there is none, a button of that name is made as a child
        // of the window, where a search by name finds it as well.
        auto* bottone = win.findChild<QPushButton*>(pulsante);
        if (!bottone) {
            bottone = new QPushButton(&win);
            bottone->setObjectName(pulsante);
        }
        // Has to be connected before the handler runs, or a click sent immediately would be
        // missed.
        QSignalSpy clic(bottone, &QPushButton::clicked);
        QVERIFY(tavemtest::chiamaGestore(win, slot.toLatin1()));
        // Keeps processing events while it waits, so a click delivered a little later counts too.
        // The eight fields share three buttons, and each Return has to give one click.
        QTRY_COMPARE(clic.count(), 1);
    }
};

TAVEM_TEST(TestClassificazione)

} // namespace
} // namespace tst_classificazione

#include "tst_classificazione.moc"
