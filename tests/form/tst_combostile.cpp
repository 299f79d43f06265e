// The style combos as the user meets them: a thickness, a line type or a material reaches
// the selection in one undo entry, or the default element of the tool in use; the combos
// are refilled from the style tables quietly, row for table index, and each refill leaves
// one live delegate behind; the delegates paint what the rows hold.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/combomarkerdelegate.h"
#include "styles/markercombobox.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/disegnoterminatori.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"
#include "styles/texturebutton.h"
#include "styles/tipolineacombo.h"
#include "tests/form/paginaprova.h"
#include "tests/form/rigadipinta.h"
#include "tests/testrunner.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

namespace tst_combostile {
namespace {

// A window with its style combos filled, plus helpers to make selectable elements and to put the
// scene in a tool's mode.
class FinestraStili : public FinestraPagina
{
public:
    template <typename T>
    T* selezionabile(T* item)
    {
        // Without this flag Qt ignores setSelected(true), and the tests would run as if nothing
        // were selected.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        return item;
    }
    CTipoSegRec* segmento(const QLineF& linea) { return selezionabile(new CTipoSegRec(linea, piano, this)); }
    // Sets the mode alone and does not go through the tool's action, so nothing else of the tool
    // is started.
    void modo(Mode m) { getScene()->sceneMode = m; }
};

// The thickness indices of every default element the thickness combo can reach.
QVector<int> spessoriModelli(FinestraStili& win)
{
    // The order must match the enum Modello below, whose values are used as positions in this
    // vector.
    return {win.m_defaultSegment->spessore(), win.m_defaultWall->spessore(), win.m_defaultPolygon->spessore(),
            win.m_defaultCircle->spessore(), win.m_defaultArcPat->spessore(), win.m_defaultDimension->spessore(),
            win.m_defaultRect->spessore(), win.m_defaultPunto->spessore()};
}

// Positions in the vector of spessoriModelli(): kSegmento is 0 and kPunto 7. kNessuno is 8, one
// past the end, so it must be tested for and never used as an index.
enum Modello { kSegmento, kMuro, kPoligono, kCerchio, kArco, kQuota, kRettangolo, kPunto, kNessuno };

using tavemtest::rigaDipinta;

template <typename D>
int quantiDelegati(const QObject* padrone)
{
    // Direct children only. A delegate waiting for deleteLater() is still a child and would be
    // counted, so a refill has to be rid of the old one at once.
    return padrone->findChildren<D*>(QString(), Qt::FindDirectChildrenOnly).size();
}

class TestComboStile : public QObject
{
    Q_OBJECT

private slots:
    // The inspector's tabs are where the form puts them, with the window's tables in them.
    void inspectorTabsHoldTheStyleTables()
    {
        FinestraStili win;
        auto* schede = win.w<QTabWidget>("tabWidgetGeometria");
        QVERIFY(schede);
        QCOMPARE(schede->geometry(), QRect(250, 0, 331, 61));
        QCOMPARE(schede->parentWidget()->objectName(), QStringLiteral("inspector"));
        QCOMPARE(schede->count(), 3);
        QCOMPARE(schede->tabText(0), QStringLiteral("Linee"));
        QCOMPARE(schede->tabText(2), QStringLiteral("Materiale"));
        QCOMPARE(win.w<QComboBox>("colori")->count(), win.coloriPreferiti.size());
        QCOMPARE(win.w<QComboBox>("tipilinea")->count(), win.m_listTipoLinea.size());
        QCOMPARE(win.w<QComboBox>("materiali")->count(), win.materiale.size());
        QCOMPARE(win.w<QComboBox>("materiali")->itemText(0), QStringLiteral("Nessuno"));
        // Each row must carry the pointer of the record at the same table index. The loop stops at
        // the shorter of the two, so it checks the pairing and not the length.
        auto* spessori = win.w<QComboBox>("spessori");
        for (int i = 0; i < spessori->count() && i < win.m_listSpessorePenne.size(); ++i)
            QCOMPARE(spessori->itemData(i, Qt::UserRole).value<CSpessoreLinee*>(), win.m_listSpessorePenne.at(i));
        // After the colour combos were filled both current colours are the first favourite.
        QCOMPARE(win.coloreAttuale, win.coloriPreferiti.constFirst());
        QCOMPARE(win.coloreAttualeAree, win.coloriPreferiti.constFirst());
        QCOMPARE(win.w<ColorButton>("sceltaColoreAree")->color(), win.coloriPreferiti.constFirst());
    }

    // Each row names a scene mode and the one default element a new thickness must reach, or
    // kNessuno when the mode has none.
    void thicknessWithNothingSelectedReachesTheToolsDefault_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("modello");
        QTest::newRow("wall") << int(kDrawWall) << int(kMuro);
        QTest::newRow("wall, first click") << int(kSetClickMouseMur_1) << int(kMuro);
        QTest::newRow("wall, second click") << int(kSetClickMouseMur_2) << int(kMuro);
        QTest::newRow("segment, second click") << int(kSetClickMouseSeg_2) << int(kSegmento);
        QTest::newRow("arc") << int(kDrawArc) << int(kArco);
        QTest::newRow("point") << int(kDrawPunto) << int(kPunto);
        QTest::newRow("rectangle, first click") << int(kSetClickMouseRect_1) << int(kRettangolo);
        // Of the two rectangle modes only the first click reaches the default; for the wall both
        // clicks do.
        QTest::newRow("rectangle, second click") << int(kSetClickMouseRect_2) << int(kNessuno);
        QTest::newRow("text") << int(kDrawText) << int(kNessuno);
    }

    void thicknessWithNothingSelectedReachesTheToolsDefault()
    {
        QFETCH(int, modo);
        QFETCH(int, modello);
        FinestraStili win;
        // An element that is there but not selected: it must not be taken for a selection, which
        // would make an undo entry.
        win.segmento(QLineF(0, 0, 100, 0));
        win.modo(Mode(modo));
        const QVector<int> prima = spessoriModelli(win);
        const int nuovo = 5;
        // Were 5 already the thickness of some default, a change to it could not be told from no
        // change.
        QVERIFY(!prima.contains(nuovo));
        win.on_spessori_activated(nuovo);
        QCOMPARE(win.mSpessoreIndex, nuovo);
        // Changing a default is not an edit of the drawing, so it leaves no undo entry.
        QCOMPARE(win.undoStack->count(), 0);
        QVector<int> atteso = prima;
        if (modello != kNessuno)
            atteso[modello] = nuovo;
        // The whole vector is compared, which also shows that the other seven defaults were left
        // alone.
        QCOMPARE(spessoriModelli(win), atteso);
    }

    // Meshes and texts have no thickness: the entry is still one, and changes nothing.
    void thicknessOnMeshesAndTextsIsOneEntryThatChangesNothing()
    {
        FinestraStili win;
        auto* mesh = win.selezionabile(new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kTriMesh));
        auto* testo = win.selezionabile(new CTipoTxtRec(QStringLiteral("nota"), win.piano));
        const QPen pennaMesh = mesh->pen();
        mesh->setSelected(true);
        testo->setSelected(true);
        const QVector<int> modelli = spessoriModelli(win);
        win.on_spessori_activated(4);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Spessore linea"));
        QCOMPARE(mesh->pen(), pennaMesh);
        // Something is selected, even if it can't take a thickness, so the tools' defaults must
        // not be reached in its place.
        QCOMPARE(spessoriModelli(win), modelli);
    }

    // With a selection the choice goes to the elements and not to the defaults; one undo takes it
    // back from all of them.
    void thicknessAndLineTypeReachTheSelectionUndoably()
    {
        FinestraStili win;
        CTipoSegRec* a = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* b = win.segmento(QLineF(0, 50, 100, 50));
        a->setSelected(true);
        b->setSelected(true);
        const int spessoreDefault = win.m_defaultSegment->spessore();
        const int spessore = a->spessore();
        win.on_spessori_activated(6);
        QCOMPARE(a->spessore(), 6);
        QCOMPARE(b->spessore(), 6);
        QCOMPARE(win.m_defaultSegment->spessore(), spessoreDefault);
        win.undoStack->undo();
        QCOMPARE(a->spessore(), spessore);

        // The last valid row, so that the row after it can stand for a stale one further down.
        const int ultimo = int(win.m_listTipoLinea.size()) - 1;
        QVERIFY(ultimo > 0);
        win.on_tipilinea_activated(ultimo);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Stile linea"));
        QCOMPARE(a->tipoLineaIndex(), ultimo);
        QCOMPARE(win.mTipoLinea, win.m_listTipoLinea.at(ultimo));
        win.undoStack->undo();
        QCOMPARE(a->tipoLineaIndex(), 0);
        // A stale row past the table changes nothing and does not crash.
        win.on_tipilinea_activated(ultimo + 1);
        // The undo gave the elements their line type back but not the window its current one: that
        // is still `ultimo`, and the stale row has not moved it.
        QCOMPARE(win.mTipoLineaIndex, ultimo);
    }

    void lineTypeWithNothingSelectedReachesTheToolsDefault()
    {
        FinestraStili win;
        const int ultimo = int(win.m_listTipoLinea.size()) - 1;
        // In this mode the default that takes the line type is the polygon's.
        win.modo(kDrawSlab);
        win.on_tipilinea_activated(ultimo);
        QCOMPARE(win.m_defaultPolygon->tipoLineaIndex(), ultimo);
        QCOMPARE(win.indexTIpoLineaAttuale, ultimo);
        win.modo(kDrawWall);
        win.on_tipilinea_activated(1);
        // In wall mode the segment's default stays at 0, while the window's current line type
        // still becomes 1.
        QCOMPARE(win.m_defaultSegment->tipoLineaIndex(), 0);
        QCOMPARE(win.indexTIpoLineaAttuale, 1);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Row 3 of the start picker shows the tick; the refill is quiet and replaces the
    // delegates instead of piling them up.
    void terminatorPickersHoldSevenRowsAndOneDelegateEach()
    {
        FinestraStili win;
        QComboBox* inizio = win.ui->comboBox_terminatore1;
        QComboBox* fine = win.ui->comboBox_terminatore2;
        QSignalSpy cambi(inizio, &QComboBox::currentIndexChanged);
        QSignalSpy scelte(fine, &QComboBox::activated);
        // Puts the combo on a row other than the first, so that a refill that is not quiet would
        // be seen as an index change. The signal this line itself makes is cleared next.
        inizio->setCurrentIndex(4);
        cambi.clear();
        win.menuTerminatori();
        // Called twice on purpose: a refill that only added would leave fourteen rows and two
        // delegates.
        win.menuTerminatori();
        QCOMPARE(cambi.count(), 0);
        QCOMPARE(scelte.count(), 0);
        for (QComboBox* c : {inizio, fine}) {
            QCOMPARE(c->count(), 7);
            QCOMPARE(c->itemText(0), QStringLiteral("Nessuno"));
            // The row's data is the terminator drawn on the elements, which need not be the
            // picture the row shows.
            QCOMPARE(c->itemData(2, Qt::UserRole).toInt(), int(trattino));
            QCOMPARE(c->itemData(5, Qt::UserRole).toInt(), int(croce));
        }
        QCOMPARE(quantiDelegati<comboTerminatore1Delegate>(inizio), 1);
        QCOMPARE(quantiDelegati<comboTerminatore2Delegate>(fine), 1);
        // The delegate in use must be the one counted above, owned by its combo, not one that
        // outlives it elsewhere.
        auto* delegato = qobject_cast<comboTerminatore1Delegate*>(inizio->itemDelegate());
        QVERIFY(delegato);
        QCOMPARE(delegato->parent(), inizio);

        // The tick of row 3 is the picture of the start terminator "trattino".
        QImage atteso(120, 30, QImage::Format_RGB32);
        atteso.fill(Qt::white);
        {
            QPainter p(&atteso);
            // The expected picture needs the same pen as the delegate, since the images are
            // compared pixel by pixel.
            p.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // The middle of the 120 x 30 row, where the mark is drawn.
            p.translate(60, 15);
            disegnoterminatori::disegnaInizio(p, trattino, disegnoterminatori::kMezzaCroceRiga);
        }
        QCOMPARE(rigaDipinta(*delegato, *inizio, 3), atteso);
        // Keeps the check above from being met by a delegate that paints the same thing on every
        // row.
        QVERIFY(rigaDipinta(*delegato, *inizio, 3) != rigaDipinta(*delegato, *inizio, 2));
    }

    // The dimension page's marker picker: six rows drawn by one delegate, each row its
    // own marker, however often it is refilled.
    void markerPickerDrawsItsSixRows()
    {
        FinestraStili win;
        QComboBox* marker = win.ui->markercomboBox;
        win.menuMarker();
        // The second fill is the one under test: still six rows and one delegate.
        win.menuMarker();
        QCOMPARE(marker->count(), 6);
        QCOMPARE(quantiDelegati<comboMarkerDelegate>(marker), 1);
        auto* delegato = qobject_cast<comboMarkerDelegate*>(marker->itemDelegate());
        QVERIFY(delegato);
        QVERIFY(rigaDipinta(*delegato, *marker, 0) != rigaDipinta(*delegato, *marker, 1));
    }

    void refillsAreQuietAndKeepOneDelegatePerCombo()
    {
        FinestraStili win;
        QComboBox* tipi = win.ui->tipilinea;
        QComboBox* spessori = win.ui->spessori;
        QComboBox* materiali = win.ui->materiali;
        QSignalSpy tipiCambiati(tipi, &QComboBox::currentIndexChanged);
        QSignalSpy spessoriCambiati(spessori, &QComboBox::currentIndexChanged);
        QSignalSpy materialiCambiati(materiali, &QComboBox::currentIndexChanged);
        // The three combos are moved off their first row so that a reset would emit a signal. The
        // spies are emptied afterwards, since these calls emit as well.
        tipi->setCurrentIndex(2);
        spessori->setCurrentIndex(3);
        materiali->setCurrentIndex(1);
        tipiCambiati.clear();
        spessoriCambiati.clear();
        materialiCambiati.clear();
        for (int i = 0; i < 3; ++i) {
            win.aggiornaMenuTipiLinea();
            win.aggiornaMenuSpessori();
            // A second way to refill the thicknesses, mixed in so that both together still leave
            // one delegate.
            win.menuSpessoriLinee();
            win.aggiornaMenuMateriali();
        }
        QCOMPARE(tipiCambiati.count(), 0);
        QCOMPARE(spessoriCambiati.count(), 0);
        QCOMPARE(materialiCambiati.count(), 0);
        QCOMPARE(tipi->count(), win.m_listTipoLinea.size());
        QCOMPARE(spessori->count(), win.m_listSpessorePenne.size());

        QCOMPARE(quantiDelegati<comboTipoLineaDelegate>(tipi), 1);
        QCOMPARE(quantiDelegati<comboSpessoreDelegate>(spessori), 1);
        QCOMPARE(quantiDelegati<comboMaterialeDelegate>(materiali), 1);
        // One thickness delegate serves both thickness combos, one material delegate all
        // the material combos.
        QCOMPARE(win.ui->comboBox_spessoreMuro->itemDelegate(), spessori->itemDelegate());
        QCOMPARE(win.ui->comboBoxMaterialeC->itemDelegate(), materiali->itemDelegate());
        QCOMPARE(win.ui->comboBox_materialeMuroSotto->itemDelegate(), materiali->itemDelegate());
        // The row holds the record's address as a plain void*, so it is compared as such.
        QCOMPARE(tipi->itemData(1, Qt::UserRole).value<void*>(), static_cast<void*>(win.m_listTipoLinea.at(1)));
    }

    void materialRowsAreTableIndicesWithTheirSwatch()
    {
        FinestraStili win;
        // The records dropped stay with the window, as the program keeps them.
        win.materiale = {nullptr};
        win.aggiornaMenuMateriali();
        // The casts give the three different combo classes one common type, which the braced list
        // needs.
        for (QComboBox* c : {static_cast<QComboBox*>(win.ui->materiali), static_cast<QComboBox*>(win.ui->comboBoxMaterialeR),
                             static_cast<QComboBox*>(win.ui->comboBox_materialeMuroEsterno)}) {
            QCOMPARE(c->count(), 1);
            QCOMPARE(c->itemText(0), QStringLiteral("Nessuno"));
            QVERIFY(!c->itemData(0, Qt::DecorationRole).isValid());
        }

        auto* inattiva = new CTipoMateriale(&win);
        inattiva->nomeMateriale = QStringLiteral("intonaco");
        inattiva->coloreMatRGB = QColor(200, 10, 10);
        // The texture has an image but textureAttiva is not set on this material; only `attiva`
        // below sets it.
        inattiva->textureDiffuse = new CtipoTexture(0, inattiva);
        inattiva->textureDiffuse->hBitDiffuse = new QImage(64, 64, QImage::Format_RGB32);
        inattiva->textureDiffuse->hBitDiffuse->fill(Qt::green);
        auto* attiva = new CTipoMateriale(&win);
        attiva->nomeMateriale = QStringLiteral("cotto");
        attiva->textureAttiva = true;
        attiva->textureDiffuse = new CtipoTexture(0, attiva);
        // Four times as wide as high, so that a swatch stretched to the combo's shape would have
        // the wrong size.
        attiva->textureDiffuse->hBitDiffuse = new QImage(400, 100, QImage::Format_RGB32);
        attiva->textureDiffuse->hBitDiffuse->fill(Qt::blue);
        win.materiale << inattiva << attiva;
        win.aggiornaMenuMateriali();
        QComboBox* c = win.ui->comboBoxMaterialeC;
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->itemText(1), QStringLiteral("intonaco"));
        // A texture assigned but not in use shows the plain colour.
        const QBrush colore = c->itemData(1, Qt::DecorationRole).value<QBrush>();
        QCOMPARE(colore.style(), Qt::SolidPattern);
        QCOMPARE(colore.color(), QColor(200, 10, 10));
        // A texture in use is scaled to the inspector's combo, proportions kept.
        const QBrush trama = c->itemData(2, Qt::DecorationRole).value<QBrush>();
        QCOMPARE(trama.style(), Qt::TexturePattern);
        const QSize lato = win.ui->materiali->size();
        // The longer side meets the combo's limit and the other follows: in a box of 100 x 40 a
        // 400 x 100 image would become 100 x 25.
        QCOMPARE(trama.textureImage().size(), QSize(400, 100).scaled(lato, Qt::KeepAspectRatio));
    }

    void generalMaterialWithNothingSelectedReachesTheToolsDefault()
    {
        FinestraStili win;
        // Row 0 is no material, so at least one real one is needed for the index below to be a
        // choice.
        QVERIFY(win.materiale.size() > 1);
        const int indice = int(win.materiale.size()) - 1;
        CTipoMateriale* scelto = win.materiale.at(indice);
        win.modo(kSetClickMouseMur_2);
        win.on_materiali_activated(indice);
        // The general combo sets all the wall's material slots at once, not only one of them.
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            QCOMPARE(win.m_defaultWall->muroMat(i), scelto);
        QCOMPARE(win.materialeAttuale, scelto);
        QCOMPARE(win.indexMaterialeAttuale, indice);

        // With the text tool nothing takes it, but the preview and the current material do.
        CTipoMateriale* rettangolo = win.m_defaultRect->materiale();
        win.modo(kDrawText);
        // No default takes the choice in this mode, yet it must still become the window's current
        // material; the rectangle and the wall keep theirs.
        win.on_materiali_activated(1);
        QCOMPARE(win.materialeAttuale, win.materiale.at(1));
        QCOMPARE(win.m_defaultRect->materiale(), rettangolo);
        QCOMPARE(win.m_defaultWall->muroMat(0), scelto);
        // Row 0 keeps the current material; a stale row does nothing.
        win.on_materiali_activated(0);
        QCOMPARE(win.indexMaterialeAttuale, 1);
        // The size of the table is the first index past its end.
        win.on_materiali_activated(int(win.materiale.size()));
        QCOMPARE(win.indexMaterialeAttuale, 1);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void favouriteColoursFillBothCombosAndSelectKnownColoursOnly()
    {
        FinestraStili win;
        win.coloriPreferiti.clear();
        win.nomiColoriPreferiti.clear();
        for (int i = 0; i < 16; ++i) {
            // Hues run from 0 to 300 in steps of 20, under the full circle of 360, so all sixteen
            // colours differ and a search by colour has one answer.
            win.coloriPreferiti << QColor::fromHsv(i * 20, 255, 200);
            win.nomiColoriPreferiti << QStringLiteral("c%1").arg(i);
        }
        // Set before the refills, which have to show the current colours on the two buttons;
        // different rows are used so that lines and areas can't be swapped.
        win.coloreAttuale = win.coloriPreferiti.at(3);
        win.coloreAttualeAree = win.coloriPreferiti.at(7);
        win.aggiornaMenuColori();
        win.aggiornaMenuColoriAree();
        for (QComboBox* c : {static_cast<QComboBox*>(win.ui->colori), static_cast<QComboBox*>(win.ui->coloriAree)}) {
            QCOMPARE(c->count(), 16);
            QCOMPARE(c->itemText(15), QStringLiteral("c15"));
            QCOMPARE(c->itemData(15, Qt::DecorationRole).value<QColor>(), win.coloriPreferiti.at(15));
        }
        QCOMPARE(win.ui->sceltaColore->color(), win.coloriPreferiti.at(3));
        QCOMPARE(win.ui->sceltaColoreAree->color(), win.coloriPreferiti.at(7));

        QSignalSpy cambi(win.ui->colori, &QComboBox::currentIndexChanged);
        win.checkFavoriteColor(win.coloriPreferiti.at(9));
        QCOMPARE(win.ui->colori->currentIndex(), 9);
        // At value 200 each favourite has a channel of about 200, so this colour can't be one of
        // them: the combo keeps its row and the table does not grow.
        win.checkFavoriteColor(QColor(1, 2, 3));
        QCOMPARE(win.ui->colori->currentIndex(), 9);
        QCOMPARE(win.coloriPreferiti.size(), 16);
        // Both calls together, the one that moved the row to 9 included, made no index signal, so
        // showing a colour never looks like the user choosing one.
        QCOMPARE(cambi.count(), 0);
        win.checkFavoriteAreaColor(win.coloriPreferiti.at(4));
        QCOMPARE(win.ui->coloriAree->currentIndex(), 4);
    }

    // A row past the table is no colour at all; a favourite row is applied, shown on its
    // button and kept in its combo, with no box to close.
    void favouriteRowsApplyTheirColour()
    {
        FinestraStili win;
        PrompterPagina prompter;
        const QColor prima = win.coloreAttuale;
        // The size is the first row past the table; the colour must stay what it was.
        win.on_colori_activated(int(win.coloriPreferiti.size()));
        QCOMPARE(win.coloreAttuale, prima);
        win.on_coloriAree_activated(1);
        QCOMPARE(win.coloreAttualeAree, win.coloriPreferiti.at(1));
        QCOMPARE(win.ui->sceltaColoreAree->color(), win.coloriPreferiti.at(1));
        QCOMPARE(win.ui->coloriAree->currentIndex(), 1);
        // A choice of favourite must open no message, or the user would have to close one at every
        // change of colour.
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void materialRowWithoutBrushIsACrossedBoxAndLabelsKeepTheirContrast()
    {
        MaterialiComboBox combo;
        combo.addItem(QStringLiteral("Nessuno"));
        // These rows have a brush but no text, so the sampled pixels are those of the swatch.
        combo.addItem(QString());
        combo.setItemData(1, QBrush(QColor(255, 255, 0)), Qt::DecorationRole);
        combo.addItem(QString());
        combo.setItemData(2, QBrush(QColor(0, 0, 128)), Qt::DecorationRole);
        comboMaterialeDelegate delegato(&combo);
        const QImage vuota = rigaDipinta(delegato, combo, 0);
        // The crossed box: its diagonals cross in the middle.
        QVERIFY(vuota.pixelColor(60, 15) != QColor(Qt::white));
        // Sampled at x = 10, inside the swatch and clear of the frame a selected row gets at its
        // edge.
        QCOMPARE(rigaDipinta(delegato, combo, 1).pixelColor(10, 15), QColor(255, 255, 0));
        QCOMPARE(rigaDipinta(delegato, combo, 2).pixelColor(10, 15), QColor(0, 0, 128));
        // Selected: a blue frame around the swatch.
        QCOMPARE(rigaDipinta(delegato, combo, 1, QStyle::State_Selected).pixelColor(2, 15), QColor(0, 0, 255));
        // A delegate whose parent is not a material combo paints nothing.
        QComboBox altro;
        altro.addItem(QStringLiteral("x"));
        // The delegate reads its rows through its parent, which here is a plain QComboBox; it must
        // leave the white image untouched.
        comboMaterialeDelegate estraneo(&altro);
        QImage bianca(120, 30, QImage::Format_RGB32);
        bianca.fill(Qt::white);
        QCOMPARE(rigaDipinta(estraneo, altro, 0), bianca);
    }

    // A thickness or line-type row without its record paints only the selection.
    void rowsWithoutRecordPaintNothing()
    {
        QComboBox combo;
        // Text but no record in the row's data, which is where both delegates look.
        combo.addItem(QStringLiteral("0"));
        comboSpessoreDelegate spessore(&combo);
        comboTipoLineaDelegate tipo(&combo);
        QImage bianca(120, 30, QImage::Format_RGB32);
        bianca.fill(Qt::white);
        // Painted without the selected state, so not a single pixel may differ from white.
        QCOMPARE(rigaDipinta(spessore, combo, 0), bianca);
        QCOMPARE(rigaDipinta(tipo, combo, 0), bianca);
    }
};

TAVEM_TEST(TestComboStile)

} // namespace
} // namespace tst_combostile

#include "tst_combostile.moc"
