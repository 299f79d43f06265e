// Copy, cut and paste through the Edit menu's actions: a wall travels with its openings
// and lands where it was copied under one "Incolla" entry; a paste into another document
// merges the styles the elements use; cut is one undo entry; a lone opening finds its
// place in a wall of the active floor; a picture from another program becomes an image
// at the origin marker; a damaged record pastes nothing and says so.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "document/statodocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace tst_appunti {
namespace {

// The format name under which a copied drawing sits on the clipboard. The tests read the record
// through it and put damaged records back under it, so both directions go through the same key.
const QString kFormato = QStringLiteral("Tavem.Cad");
// Looked for with contains() in the warning, so the words around it may change but this part may
// not.
const QString kNienteIncollato = QStringLiteral("non è stato incollato nulla");
// Tolerance in scene units for a width that goes through a division by dots per centimetre and a
// scale, where exact equality can't be expected.
constexpr qreal kEps = 1e-6;

// A window with builders for the elements the tests copy. The builders create elements directly on
// a given floor, while the paste chooses its floor through pnAtt.
class FinestraAppunti : public FinestraPagina
{
public:
    // A paste lands on the floor whose index in mainHdl is pnAtt, so it must name `piano` before
    // any test pastes.
    FinestraAppunti() { pnAtt = int(mainHdl.indexOf(piano)); }

    // Builds a wall on floor `su` from an axis in floor coordinates. The start goes into the
    // item's position and the line stays local: (100,50)-(600,50) gives position (100,50) and line
    // (0,0)-(500,0).
    CTipoMurRec* muro(CTipoLucRec* su, const QLineF& asse)
    {
        auto* m = new CTipoMurRec(su, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(15, 15);
        // Comes after position, line and thicknesses, so that it works on the finished geometry.
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }

    // Adds an opening `distanza` along the wall and `larghezza` wide. Width and optional frame
    // material travel in a template; with no `telaio` the template keeps its own frame material.
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza, CTipoMateriale* telaio = nullptr)
    {
        // The template lives only for this call. What the tests hold is the opening
        // addOpeningNew() returns, which belongs to the wall's list.
        CTipoAperturaRec modello(nullptr, this);
        modello.setLarghezza(larghezza);
        if (telaio)
            modello.setMateriale(CTipoAperturaRec::kMaterialeTelaio, telaio);
        CTipoAperturaRec* a = m->addOpeningNew(distanza, larghezza, &modello);
        a->setSelectableMovable();
        return a;
    }

    // Appends a material without looking for a namesake. The merge test relies on that, choosing
    // names that clash between two documents.
    CTipoMateriale* nuovoMateriale(const QString& nome, const QColor& colore)
    {
        auto* m = new CTipoMateriale(this);
        m->nomeMateriale = nome;
        m->coloreMatRGB = colore;
        m->coloreTrasparenzaRGB = QColor(255, 255, 255);
        materiale.append(m);
        // The count is kept beside the list and must follow each append; the merge test expects a
        // paste to do the same.
        numMateriali = int(materiale.size());
        return m;
    }

    // Adds a floor at the end of mainHdl but leaves pnAtt alone: a caller that wants to paste here
    // has to set pnAtt itself.
    CTipoLucRec* nuovoPiano()
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        getScene()->addItem(p);
        mainHdl.append(p);
        return p;
    }

    // The live elements of type T directly on a floor. Undo and cut only mark an element as
    // deleted and it may stay a child of the floor, so without the deleted() filter an undone
    // paste would still be counted.
    template <typename T>
    QList<T*> figli(CTipoLucRec* su) const
    {
        QList<T*> lista;
        const auto items = su->childItems();
        for (QGraphicsItem* item : items) {
            // The cast also accepts classes derived from T, and openings are not found here when
            // they are children of their wall.
            auto* e = dynamic_cast<T*>(item);
            if (e && !e->deleted())
                lista << e;
        }
        return lista;
    }

    // What a paste may add to the document.
    QList<qsizetype> dimensioni() const
    {
        // Sizes only, without the deleted() filter of figli(), so even an element left behind and
        // marked deleted shows up as a difference. The undo count must stay last: the wall test
        // reads it with last().
        return {m_listTipoLinea.size(), materiale.size(),   m_listSpessorePenne.size(), bitmapFill.size(),
                bitmapImage.size(),     diagonaleFill.size(), piano->childItems().size(), getScene()->items().size(),
                qsizetype(undoStack->count())};
    }

    // Whatever kind the palette lets through, as the whole-floor selection does.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        // Raised only while the selection is made and put back on return, so the copy or cut that
        // follows runs with the window's usual value.
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        getScene()->clearSelection();
        for (QGraphicsItem* item : items) {
            // Qt ignores setSelected(true) on an item that lacks this flag, so it has to come
            // first.
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            item->setSelected(true);
        }
    }
};

// What the test itself made the window say: a window's start tells the user of the
// settings it could not read, which is none of these tests' business.
void dimenticaAvvio(PrompterPagina& prompter)
{
    // Empties the whole list, so call it after each window is built; a later check then covers
    // only what was said from here on.
    prompter.avvisi.clear();
}

// The record now on the clipboard. It is empty both when there is no clipboard data and when the
// data has no such format, so isEmpty() answers for the two cases.
QByteArray appunti()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(kFormato) : QByteArray();
}

void metti(QMimeData* mime)
{
    // The clipboard takes ownership: callers allocate the data with new and must not delete it or
    // use it afterwards.
    QGuiApplication::clipboard()->setMimeData(mime);
}

// The undo entries inside the last entry of the stack.
int voci(QUndoStack* pila)
{
    // Counts the direct children of the macro on top of the stack. The stack must hold at least
    // one entry, since command(-1) gives a null pointer.
    return pila->command(pila->count() - 1)->childCount();
}

// Packs the three numbers of each opening into a QLineF, so that two walls compare with one
// QCOMPARE. The line is no geometry; its last coordinate is a constant 0. The order of the
// openings counts too.
QList<QLineF> aperture(const CTipoMurRec* m)
{
    QList<QLineF> lista;
    for (const CTipoAperturaRec* a : m->getListOpening())
        lista << QLineF(a->dist_abs_extr_1(), a->larghezza(), a->dist_extr_1(), 0);
    return lista;
}

// A record of no styles whose element part `elementi` writes.
QByteArray recordCon(MainWindow& win, const std::function<void(QDataStream&)>& elementi)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    // Set before the first write, because the stream version decides how Qt types are laid out in
    // the bytes.
    out.setVersion(_DataStream_);
    // The style counts that open a record. The first is the line-type count and the second the
    // material count, as the damage cases below rely on when they overwrite them.
    out << qint32(0) << qint32(1) << qint32(0);
    {
        // Held true only while the fills are written. The inner braces end before `elementi` runs,
        // so the flag is back by then; the damage test later requires it to be false on this same
        // window.
        const QScopedValueRollback<bool> posizioni(win.salvaApriOggetto, true);
        // The index lists are reset before the fills are written. This changes the window passed
        // in, so a caller comparing its state must take the baseline after this function.
        StatoDocumento::azzeraListeIndici(&win);
        win.fillsSerialize(out);
    }
    // The elements close the record. The callback writes their count as well, not just the
    // elements: both callers start with qint32(1).
    elementi(out);
    return dati;
}

// Each test owns its windows and prompter, but the clipboard is shared by the whole process, so a
// test must put there what it means to paste.
class TestAppunti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QGuiApplication::clipboard()->clear(); }

    // The openings are selected along with their wall, the case in which they could be pasted
    // twice: once inside the wall and once by themselves.
    void wallWithOpeningsPastesInPlaceAsOneEntry()
    {
        PrompterPagina prompter;
        FinestraAppunti win;
        dimenticaAvvio(prompter);
        CTipoMurRec* m = win.muro(win.piano, QLineF(100, 50, 600, 50));
        CTipoAperturaRec* porta = win.apertura(m, 80, 90);
        CTipoAperturaRec* finestra = win.apertura(m, 300, 120);
        win.seleziona({m, porta, finestra});
        win.ui->actionCopia_disegno->trigger();
        QVERIFY(!appunti().isEmpty());
        // The record alone: no picture beside it.
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());

        // Taken after the copy, so that the differences below come from the paste alone.
        const QList<qsizetype> prima = win.dimensioni();
        const int stilePrima = int(win.m_listTipoLinea.size() + win.materiale.size() + win.m_listSpessorePenne.size());
        win.ui->actionIncolla->trigger();
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        QCOMPARE(qsizetype(win.undoStack->count()), prima.last() + 1);
        QCOMPARE(win.undoStack->text(win.undoStack->count() - 1), QStringLiteral("Incolla"));
        // One entry: the openings came inside their wall.
        QCOMPARE(voci(win.undoStack), 1);
        // Copied from this document: every style is found equal.
        QCOMPARE(int(win.m_listTipoLinea.size() + win.materiale.size() + win.m_listSpessorePenne.size()),
                 stilePrima);

        const QList<CTipoMurRec*> muri = win.figli<CTipoMurRec>(win.piano);
        QCOMPARE(muri.size(), 2);
        // The order of the floor's children is not assumed: the pasted wall is whichever of the
        // two is not `m`.
        CTipoMurRec* incollato = muri.at(0) == m ? muri.at(1) : muri.at(0);
        QCOMPARE(incollato->getAxeScene(), m->getAxeScene());
        QCOMPARE(aperture(incollato), aperture(m));
        QCOMPARE(incollato->getListOpening().size(), 2);
        // The pasted wall is the selection; the copied one is not selected any more.
        QVERIFY(incollato->isSelected());
        // The paste must replace the selection, not extend it; otherwise a move right after it
        // would drag the original along.
        QVERIFY(!m->isSelected());
        QVERIFY(win.isWindowModified());

        win.undoStack->undo();
        // The undone wall may still be a child of the floor, marked deleted, and figli() leaves it
        // out.
        QCOMPARE(win.figli<CTipoMurRec>(win.piano), QList<CTipoMurRec*>{m});
        win.undoStack->redo();
        QCOMPARE(win.figli<CTipoMurRec>(win.piano).size(), 2);
    }

    // Two windows are alive at once, so the record has to carry the styles themselves: indices and
    // pointers of the source mean nothing in the target.
    void pasteIntoAnotherDocumentMergesStyles()
    {
        PrompterPagina prompter;
        FinestraAppunti origine;
        dimenticaAvvio(prompter);
        CTipoMateriale* legno = origine.nuovoMateriale(QStringLiteral("Legno"), QColor(140, 90, 40));
        CTipoMateriale* pietra = origine.nuovoMateriale(QStringLiteral("Pietra"), QColor(200, 200, 190));
        auto* capello = new CSpessoreLinee(&origine);
        capello->setNome(QStringLiteral("Capello"));
        capello->setHPGL2Spess(0.04);
        origine.m_listSpessorePenne.append(capello);
        auto* poligono = new CTipoSolSpezRec(origine.piano, &origine);
        // Two materials in two slots of one polygon, to show that each slot is mapped to its own
        // merged material.
        poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 80)}));
        poligono->setSolaioMat(0, legno);
        poligono->setSolaioMat(1, pietra);
        auto* segmento = new CTipoSegRec(QLineF(0, 200, 300, 200), origine.piano, &origine);
        // The element refers to its thickness by table index. This is the index of the one just
        // appended, the last row of the source table.
        segmento->setPenSpessore(int(origine.m_listSpessorePenne.size()) - 1);
        origine.seleziona({poligono, segmento});
        origine.ui->actionCopia->trigger();

        // The target knows a Legno and a Pietra of other colours.
        FinestraAppunti destinazione;
        dimenticaAvvio(prompter);
        // Same names, other colours: a name alone must not make the target's material pass for the
        // copied one.
        destinazione.nuovoMateriale(QStringLiteral("Legno"), Qt::gray);
        destinazione.nuovoMateriale(QStringLiteral("Pietra"), Qt::darkGray);
        const qsizetype materiali = destinazione.materiale.size();
        const qsizetype spessori = destinazione.m_listSpessorePenne.size();
        destinazione.ui->actionIncolla->trigger();
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));

        // Each clash appends the paste's clash counter, which goes on across materials.
        QCOMPARE(destinazione.materiale.size(), materiali + 2);
        QCOMPARE(destinazione.materiale.at(materiali)->nomeMateriale, QStringLiteral("Legno1"));
        QCOMPARE(destinazione.materiale.at(materiali + 1)->nomeMateriale, QStringLiteral("Pietra2"));
        // The stored count has to grow with the list, here by two.
        QCOMPARE(destinazione.numMateriali, int(materiali + 2));
        const QList<CTipoSolSpezRec*> poligoni = destinazione.figli<CTipoSolSpezRec>(destinazione.piano);
        QCOMPARE(poligoni.size(), 1);
        // Pointers are compared, so the polygon must hold the target's own records and not those
        // of the source window.
        QCOMPARE(poligoni.first()->solaioMat(0), destinazione.materiale.at(materiali));
        QCOMPARE(poligoni.first()->solaioMat(1), destinazione.materiale.at(materiali + 1));
        QCOMPARE(poligoni.first()->polygon(), poligono->polygon());

        // The thin thickness arrives with no real width.
        QCOMPARE(destinazione.m_listSpessorePenne.size(), spessori + 1);
        const CSpessoreLinee* arrivato = destinazione.m_listSpessorePenne.constLast();
        QCOMPARE(arrivato->nome(), QStringLiteral("Capello"));
        QCOMPARE(arrivato->HPGL2Spess(), 0.0);
        const QList<CTipoSegRec*> segmenti = destinazione.figli<CTipoSegRec>(destinazione.piano);
        QCOMPARE(segmenti.size(), 1);
        // The index is translated. The old table ended at spessori - 1, so the appended thickness
        // sits at `spessori`, whatever index it had in the source.
        QCOMPARE(segmenti.first()->spessore(), int(spessori));
        QCOMPARE(segmenti.first()->getLineaScene(), segmento->getLineaScene());
        // One child for each pasted element: the polygon and the segment.
        QCOMPARE(voci(destinazione.undoStack), 2);
    }

    // Covers the empty selection first, then a cut, its undo and redo, and a paste of what was
    // cut.
    void cutIsOneEntryAndPastesBack()
    {
        PrompterPagina prompter;
        FinestraAppunti win;
        dimenticaAvvio(prompter);
        // Nothing selected: nothing to cut, no entry, the clipboard as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("testo"));
        // Both actions run on an empty selection. Were either to write an empty record, the text
        // put on the clipboard above would be lost.
        win.ui->actionTaglia->trigger();
        win.ui->actionCopia->trigger();
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("testo"));
        // Plain text is no drawing: pasting it adds nothing.
        win.ui->actionIncolla->trigger();
        QCOMPARE(win.undoStack->count(), 0);

        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        auto* rettangolo = new CTipoRetRec(QRectF(0, 50, 40, 20), win.piano);
        // This constructor takes no window, unlike the segment's, so the document is set by hand.
        rettangolo->setMyDocument(&win);
        win.seleziona({segmento, rettangolo});
        win.ui->actionTaglia->trigger();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Taglia"));
        // A cut marks the elements and does not free them, which is why these pointers can still
        // be read here and after the undo.
        QVERIFY(segmento->deleted() && rettangolo->deleted());
        QVERIFY(!appunti().isEmpty());

        win.undoStack->undo();
        QVERIFY(!segmento->deleted() && !rettangolo->deleted());
        // The redo removes the originals again before the paste. The single segment and rectangle
        // found below can then only be the pasted ones, and the clipboard record has outlived both
        // undo and redo.
        win.undoStack->redo();
        win.ui->actionIncolla->trigger();
        QCOMPARE(win.figli<CTipoSegRec>(win.piano).size(), 1);
        QCOMPARE(win.figli<CTipoRetRec>(win.piano).size(), 1);
        QCOMPARE(win.figli<CTipoSegRec>(win.piano).first()->getLineaScene(), QLineF(0, 0, 100, 0));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
    }

    // An opening copied without its wall has to be given to a wall of the active floor. One paste
    // finds the place taken, the other finds a free wall.
    void loneOpeningFindsAWallOfTheActiveFloor()
    {
        PrompterPagina prompter;
        FinestraAppunti win;
        dimenticaAvvio(prompter);
        CTipoMateriale* rovere = win.nuovoMateriale(QStringLiteral("Rovere"), QColor(120, 80, 30));
        CTipoMurRec* m = win.muro(win.piano, QLineF(0, 0, 500, 0));
        CTipoAperturaRec* porta = win.apertura(m, 150, 90, rovere);
        win.seleziona({porta});
        win.ui->actionCopia_disegno->trigger();

        // The same floor: the copied opening itself is there, the pasted one is dropped.
        const int prima = win.undoStack->count();
        win.ui->actionIncolla->trigger();
        QCOMPARE(m->getListOpening().size(), 1);
        // The paste still pushes its entry, but an empty one. The stack has grown by one, which
        // the later count of prima + 2 includes.
        QCOMPARE(voci(win.undoStack), 0);

        // Another floor with a wall under the same point, starting 50 further back.
        CTipoLucRec* sopra = win.nuovoPiano();
        CTipoMurRec* altro = win.muro(sopra, QLineF(-50, 0, 600, 0));
        // Makes the new floor the active one; the clipboard still holds the record of the first
        // copy.
        win.pnAtt = int(win.mainHdl.indexOf(sopra));
        win.ui->actionIncolla->trigger();
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        QCOMPARE(win.undoStack->count(), prima + 2);
        QCOMPARE(altro->getListOpening().size(), 1);
        const CTipoAperturaRec* incollata = altro->getListOpening().first();
        // The place is kept in the scene, not along the wall: the opening was at x = 150 and the
        // new wall starts at x = -50, so its distance is 150 - (-50) = 200.
        QCOMPARE(incollata->dist_abs_extr_1(), 200.0);
        QCOMPARE(incollata->larghezza(), 90.0);
        // Same document, so the frame material must be the existing record itself and not a copy
        // of it.
        QCOMPARE(incollata->getMateriale(CTipoAperturaRec::kMaterialeTelaio), rovere);
        win.undoStack->undo();
        // The undone opening is only marked, so the pointer taken before the undo can still be
        // read.
        QVERIFY(incollata->deleted());
    }

    void foreignImagePastesAtTheOriginMarker_data()
    {
        QTest::addColumn<int>("puntiPerMetro");
        QTest::addColumn<qreal>("larghezzaCm");
        // 30 dots per centimetre: 10 cm printed, 1000 cm at 1:100.
        QTest::newRow("30 dots per cm") << 3000 << 1000.0;
        // Fewer than one dot per centimetre: taken at 96 dots per inch.
        QTest::newRow("below one dot per cm") << 50 << 300 / (96 / 2.54) * 100;
    }

    void foreignImagePastesAtTheOriginMarker()
    {
        QFETCH(int, puntiPerMetro);
        QFETCH(qreal, larghezzaCm);
        PrompterPagina prompter;
        FinestraAppunti win;
        dimenticaAvvio(prompter);
        // The printed width is multiplied by this: both expected widths in the data rows carry a
        // factor of 100 for it.
        win.gPOF.scalaNaturale = 100;
        QVERIFY(win.mpuntoOrigine);
        // Moved away from the scene's origin, so that a picture dropped at (0,0) would fail the
        // position check.
        win.mpuntoOrigine->setPos(250, -40);
        QImage immagine(300, 150, QImage::Format_RGB32);
        immagine.fill(Qt::red);
        immagine.setDotsPerMeterX(puntiPerMetro);
        immagine.setDotsPerMeterY(puntiPerMetro);
        auto* mime = new QMimeData;
        // Only image data, with no drawing record beside it: this is what sends the paste down the
        // picture branch.
        mime->setImageData(immagine);
        metti(mime);

        win.ui->actionIncolla->trigger();
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        const QList<CTipoPixmapRec*> immagini = win.figli<CTipoPixmapRec>(win.piano);
        QCOMPARE(immagini.size(), 1);
        const CTipoPixmapRec* incollata = immagini.first();
        // Measured in the scene, so that a scale carried by the item counts as well as the size of
        // its own rectangle.
        QVERIFY(qAbs(incollata->mapRectToScene(incollata->rettangoloImmagine()).width() - larghezzaCm) < kEps);
        QCOMPARE(incollata->scenePos(), win.mpuntoOrigine->scenePos());
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(incollata->deleted());
    }

    void damagedRecordPastesNothing_data()
    {
        // Each key picks a branch in the test below. "materiali" has no comparison of its own and
        // is what the last else handles, so a new row needs its branch before that else.
        QTest::addColumn<QString>("danno");
        QTest::newRow("cut short") << "corto";
        QTest::newRow("huge line-type count") << "conteggio";
        QTest::newRow("bytes after the last element") << "coda";
        QTest::newRow("unknown element kind") << "sconosciuto";
        QTest::newRow("a floor as an element") << "piano";
        QTest::newRow("negative material count") << "materiali";
    }

    // Makes a genuine record, damages it in one way and pastes it into a second window, which must
    // end exactly as it was and give one warning.
    void damagedRecordPastesNothing()
    {
        QFETCH(QString, danno);
        PrompterPagina prompter;
        FinestraAppunti win;
        dimenticaAvvio(prompter);
        // A genuine record first: a segment and a wall with a material of its own.
        CTipoMateriale* legno = win.nuovoMateriale(QStringLiteral("Legno"), QColor(140, 90, 40));
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        CTipoMurRec* m = win.muro(win.piano, QLineF(0, 100, 400, 100));
        m->setMuroMat(0, legno);
        win.seleziona({segmento, m});
        win.ui->actionCopia_disegno->trigger();
        QByteArray dati = appunti();
        QVERIFY(!dati.isEmpty());
        // Pasted elsewhere the material is new: a failed paste must take it back.
        FinestraAppunti altra;
        dimenticaAvvio(prompter);
        if (danno == QLatin1String("corto")) {
            // Only the tail is cut. The styles at the front can still be read, so the failure
            // comes when part of the paste has already been done.
            dati.chop(12);
        } else if (danno == QLatin1String("conteggio")) {
            QByteArray conteggio;
            QDataStream(&conteggio, QIODevice::WriteOnly) << qint32(0x7fffffff);
            // Overwrites the first four bytes, the line-type count, with 2147483647 and leaves the
            // rest of the record as it was. The length stays the same.
            dati.replace(0, int(conteggio.size()), conteggio);
        } else if (danno == QLatin1String("coda")) {
            // Everything before these two bytes is valid, so the elements can all be read before
            // the record turns out to be wrong.
            dati.append("xx");
        } else if (danno == QLatin1String("sconosciuto")) {
            // One element announced, with a kind number that none of the known elements has.
            dati = recordCon(altra, [](QDataStream& out) { out << qint32(1) << qint32(tipoItem(99)) << qint32(0); });
        } else if (danno == QLatin1String("piano")) {
            // A floor on the stack, in no scene and not in mainHdl: it only serves to write itself
            // as the record's single element.
            CTipoLucRec aparte;
            aparte.setMyDocument(&altra);
            dati = recordCon(altra, [&](QDataStream& out) { out << qint32(1); aparte.copia(out); });
        } else {
            dati = QByteArray();
            QDataStream out(&dati, QIODevice::WriteOnly);
            out.setVersion(_DataStream_);
            // The genuine record is thrown away for three counts alone, of which the second, for
            // materials, is negative.
            out << qint32(0) << qint32(-5) << qint32(0);
        }
        auto* mime = new QMimeData;
        mime->setData(kFormato, dati);
        metti(mime);

        // Taken after the record is built, since recordCon() resets and fills index lists on this
        // very window.
        const QList<qsizetype> prima = altra.dimensioni();
        const QList<int> indici = altra.indiceMateriali;
        // Reading a record may change the window's file version for a while; a failed paste has to
        // put it back, or later reads would follow the wrong layout.
        const int serie = altra.fileVersion();
        altra.ui->actionIncolla->trigger();
        // Compares all the table sizes, the floor's children, the scene's items and the undo count
        // at once: no material left over, no hidden element, no empty undo entry.
        QCOMPARE(altra.dimensioni(), prima);
        QCOMPARE(altra.indiceMateriali, indici);
        QVERIFY(!altra.salvaApriOggetto);
        QCOMPARE(altra.fileVersion(), serie);
        // Exactly one: a failure noticed at two levels must not be told twice.
        QVERIFY2(prompter.avvisi.size() == 1, qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        QVERIFY2(prompter.avvisi.first().contains(kNienteIncollato), qPrintable(prompter.avvisi.first()));
    }
};

TAVEM_TEST(TestAppunti)

} // namespace
} // namespace tst_appunti

#include "tst_appunti.moc"
