// The mesh, object and image pages' edits and the rotation of any element: each is one
// undoable entry on the selected elements of its kind (the default mesh with no mesh
// selected), other kinds stay as they were, and a size that cannot be divided by leaves
// the element as it was.
#include "app/mainwindow.h"
#include "commands/comandiimmagine.h"
#include "commands/comandimesh.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <functional>

namespace tst_proprietamodelli {
namespace {

// Provides a window with one floor and factories for meshes, objects, images and walls whose sizes
// are round numbers, so the tests can state expected results by hand. Tests reach the edits in two
// ways: through the scene's Update entries, which work on the selection and push one undo entry,
// or through its change...Item appliers, which act on the item passed and report by their result
// whether they changed it. The floor belongs to the scene and the elements belong to the floor, so
// the tests do not delete them.
class FinestraModelli : public MainWindow
{
public:
    FinestraModelli()
    {
        // The member initialiser of piano at the end of the class runs before this body, so the
        // null there does not overwrite the floor made here.
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        // The resolution tests rely on this scale of 1 for their centimetres per pixel.
        gPOF.scalaNaturale = 1;
    }

    CTipoMeshRec* mesh()
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        m->setSelectableMovable();
        return m;
    }

    // A group of one box of `altezzaBox`, base 200 and length 100 in plan.
    CTipoObjRec* oggetto(qreal x, bool collegati, qreal altezzaBox = 100)
    {
        auto* g = new CTipoObjRec(piano, this);
        g->setPos(x, 0);
        // The box is a child of the group, so it is scaled along with it and freed with it. It is
        // also the child that the height test fetches as the first one.
        auto* box = new CTipoRetRec(QRectF(-100, -50, 200, 100), g);
        box->setTipo3D(treDim);
        box->setAltezza(altezzaBox);
        // The footprint is set by hand to the rectangle of the box. Base and length are measured
        // from it, and the zero extent test replaces it with a degenerate one.
        g->setBoundingRect(QRectF(-100, -50, 200, 100));
        // Group and box start at the same height, so a change of the group can be checked on the
        // box with the same number. Zero gives the flat object that cannot be scaled.
        g->setAltezza(altezzaBox);
        g->setCollegati(collegati);
        g->setSelectableMovable();
        return g;
    }

    // A picture of 200 by 100 pixels at 0.5 and 1 centimetres per pixel.
    CTipoPixmapRec* immagine(bool collegate, QSize pixel = QSize(200, 100))
    {
        QPixmap quadro(pixel);
        // A size of 0 by 0 makes a null pixmap, which has no pixels to fill. The zero extent test
        // asks for exactly that.
        if (!quadro.isNull())
            quadro.fill(Qt::gray);
        auto* i = new CTipoPixmapRec(quadro, piano);
        i->setMyDocument(this);
        // The transform and the two stored scales describe the same thing and must agree from the
        // start. With 200 by 100 pixels the picture then covers 100 by 100 in the scene.
        i->setTransform(QTransform::fromScale(0.5, 1));
        i->setInitScalaX(0.5);
        i->setInitScalaY(1);
        i->setDimensioniCollegate(collegate);
        i->setSelectableMovable();
        return i;
    }

    // The line is given in the wall's own coordinates and starts at its origin, so y alone places
    // it in the scene. The height of 270 is read back by the test of appliers given the wrong
    // kind.
    CTipoMurRec* muro(qreal y, QPointF fine = QPointF(400, 0))
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPosNoSignal(QPointF(0, y));
        m->setLine(QLineF(QPointF(0, 0), fine));
        m->setSpessP(15, 15);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(270, 270);
        m->setSelectableMovable();
        return m;
    }

    // Every kind may be selected here, as with Ctrl held.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        // The flag has to be on while setSelected runs. The rollback restores the earlier value
        // when the function returns, so the edits under test run with the window's normal setting.
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
    }

    CTipoLucRec* piano = nullptr;
};

// Base (corners 0-1) and length (corners 1-2) of an item's footprint in the scene.
QSizeF ingombro(const QGraphicsItem* item)
{
    // The mapped rectangle lists its corners in order from the top left, so the first three points
    // are enough. Measuring edges instead of the bounding box keeps the result right for a rotated
    // item.
    const QPolygonF p = item->mapToScene(item->boundingRect());
    return QSizeF(QLineF(p.at(0), p.at(1)).length(), QLineF(p.at(1), p.at(2)).length());
}

// Reads the angle from where the transform sends the horizontal axis. A scale along that axis
// cancels out: 45 degrees at scale 0.5 gives two equal terms of about 0.354 and still 45. The
// result lies between -180 and 180, and a turn kept in the item's rotation property would not
// show.
qreal angoloTrasformazione(const QGraphicsItem* item)
{
    return std::atan2(item->transform().m12(), item->transform().m11()) * 180 / M_PI;
}

// An absolute tolerance, because several expected values are 0 after an undo and a relative
// comparison is of no use there.
bool vicini(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

using ModificaMesh = std::function<bool(Scene*)>;
using LeggiMesh = std::function<qreal(const CTipoMeshRec*)>;

// Where a slot has a partner ending in _data, Qt Test runs it once per row of that table, and each
// run builds a new window with its own undo stack.
class TestProprietaModelli : public QObject
{
    Q_OBJECT

private slots:
    // Each mesh property on two meshes that start apart, an image beside them: one
    // entry, both meshes, the image passed over, each mesh's own value back on undo.
    void meshPropertyOfTwoMeshes_data()
    {
        QTest::addColumn<QString>("testo");
        // The table stores functions, so one test body can serve properties with different setters
        // and getters. A value streamed into a row must have exactly the column's type, which is
        // why the lambdas are wrapped and the expected numbers are written as floating point.
        QTest::addColumn<ModificaMesh>("modifica");
        QTest::addColumn<LeggiMesh>("leggi");
        QTest::addColumn<qreal>("atteso");
        // Flags are read as numbers so that they fit the same column as slope and elevation; true
        // becomes 1.
        QTest::newRow("edges") << QStringLiteral("Bordi visibili")
                               << ModificaMesh([](Scene* s) { return s->UpdateBordiVisibiliaMesh(true); })
                               << LeggiMesh([](const CTipoMeshRec* m) { return qreal(m->bordiVisibili()); }) << 1.0;
        QTest::newRow("grid") << QStringLiteral("Reticolo visibile")
                              << ModificaMesh([](Scene* s) { return s->UpdateReticoloVisibileMesh(true); })
                              << LeggiMesh([](const CTipoMeshRec* m) { return qreal(m->reticoloVisibile()); }) << 1.0;
        QTest::newRow("mapping") << QStringLiteral("Mappatura")
                                 << ModificaMesh([](Scene* s) { return s->UpdateMappaturaMesh(3); })
                                 << LeggiMesh([](const CTipoMeshRec* m) { return qreal(m->tipoMappatura); }) << 3.0;
        QTest::newRow("smoothing") << QStringLiteral("Smussa superficie")
                                   << ModificaMesh([](Scene* s) { return s->UpdateMeshSmussa(true); })
                                   << LeggiMesh([](const CTipoMeshRec* m) { return qreal(m->smussaSuperficie); })
                                   << 1.0;
        QTest::newRow("slope") << QStringLiteral("Pendenza")
                               << ModificaMesh([](Scene* s) { return s->UpdatePendenzaMesh(12.5); })
                               << LeggiMesh([](const CTipoMeshRec* m) { return m->pendenzaSol; }) << 12.5;
        QTest::newRow("elevation") << QStringLiteral("Quota")
                                   << ModificaMesh([](Scene* s) { return s->UpdateQuotaMesh(-40); })
                                   << LeggiMesh([](const CTipoMeshRec* m) { return m->m_meshQuota; }) << -40.0;
    }

    void meshPropertyOfTwoMeshes()
    {
        QFETCH(QString, testo);
        QFETCH(ModificaMesh, modifica);
        QFETCH(LeggiMesh, leggi);
        QFETCH(qreal, atteso);
        FinestraModelli f;
        CTipoMeshRec* a = f.mesh();
        CTipoMeshRec* b = f.mesh();
        // The two meshes start with opposite flags, so one of them already has the requested
        // value. Undo must return each to its own state and cannot simply invert the flag.
        a->setBordiVisibili(true);
        b->setBordiVisibili(false);
        a->setReticoloVisibile(true);
        b->setReticoloVisibile(false);
        a->tipoMappatura = 1;
        a->smussaSuperficie = false;
        b->smussaSuperficie = true;
        a->pendenzaSol = 5;
        a->m_meshQuota = 20;
        CTipoPixmapRec* immagine = f.immagine(true);
        // The image stands between the meshes, so an edit that stopped at the first item of
        // another kind would miss the second mesh.
        f.seleziona({a, immagine, b});
        // The starting values are read through the same getter as the results, so the row needs no
        // separate column for them.
        const qreal primaA = leggi(a);
        const qreal primaB = leggi(b);
        const qreal primaDefault = leggi(f.m_defaultMesh);
        const int voci = f.undoStack->count();

        QVERIFY(modifica(f.getScene()));
        // Two meshes changed but the stack grew by one, so a single undo has to restore both.
        QCOMPARE(f.undoStack->count(), voci + 1);
        QCOMPARE(f.undoStack->undoText(), testo);
        QCOMPARE(leggi(a), atteso);
        QCOMPARE(leggi(b), atteso);
        // With meshes selected the default mesh is not a target and keeps its value.
        QCOMPARE(leggi(f.m_defaultMesh), primaDefault);
        QCOMPARE(immagine->initScalaX(), 0.5);
        f.undoStack->undo();
        QCOMPARE(leggi(a), primaA);
        QCOMPARE(leggi(b), primaB);
        f.undoStack->redo();
        QCOMPARE(leggi(b), atteso);
    }

    // With no mesh selected the default mesh takes the value, undoably; the meshes of
    // the drawing stay as they are. Two edits of one property are two entries.
    void defaultMeshWithNoMeshSelected()
    {
        FinestraModelli f;
        // Stops here if the window has no default mesh, since the lines below would dereference a
        // null pointer.
        QVERIFY(f.m_defaultMesh);
        CTipoMeshRec* disegnata = f.mesh();
        disegnata->m_meshQuota = 7;
        f.m_defaultMesh->m_meshQuota = 3;
        f.m_defaultMesh->smussaSuperficie = false;
        // The selection is not empty but holds a wall, so it is the lack of a mesh, and not of a
        // selection, that sends the edit to the default.
        f.seleziona({f.muro(0)});
        const int voci = f.undoStack->count();

        // Elevation goes 3, 35, 50. Merged entries would jump from 50 straight back to 3 and miss
        // the 35 checked after the first undo.
        QVERIFY(f.getScene()->UpdateQuotaMesh(35));
        QVERIFY(f.getScene()->UpdateQuotaMesh(50));
        QCOMPARE(f.undoStack->count(), voci + 2);
        QCOMPARE(f.m_defaultMesh->m_meshQuota, 50.0);
        QCOMPARE(disegnata->m_meshQuota, 7.0);
        f.undoStack->undo();
        QCOMPARE(f.m_defaultMesh->m_meshQuota, 35.0);
        f.undoStack->undo();
        QCOMPARE(f.m_defaultMesh->m_meshQuota, 3.0);

        // Pushing this entry discards the two that were undone, so the single undo below takes
        // back the smoothing.
        QVERIFY(f.getScene()->UpdateMeshSmussa(true));
        QVERIFY(f.m_defaultMesh->smussaSuperficie);
        f.undoStack->undo();
        QVERIFY(!f.m_defaultMesh->smussaSuperficie);
    }

    void mappingEmptiesTextureCoordinates()
    {
        FinestraModelli f;
        CTipoMeshRec* m = f.mesh();
        m->uv = {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)};
        // The capacity is compared afterwards to show that the list is emptied in place and keeps
        // its buffer. Assigning a new empty list would drop it.
        const qsizetype capacita = m->uv.capacity();

        // Calls the applier directly, so neither the selection nor the undo stack is involved.
        QVERIFY(f.getScene()->changeMappaturaMeshItem(m, 2));
        QCOMPARE(m->tipoMappatura, 2);
        QVERIFY(m->uv.isEmpty());
        QCOMPARE(m->uv.capacity(), capacita);
    }

    // The window's material list gives a mesh its material as one entry "Materiale";
    // a number past the list pushes nothing.
    void meshMaterialFromTheList()
    {
        FinestraModelli f;
        auto* nuovo = new CTipoMateriale(&f);
        f.materiale.append(nuovo);
        // The appended material is last, so its index is the size minus one whatever the window
        // put in the list before.
        const int indice = f.materiale.size() - 1;
        CTipoMeshRec* m = f.mesh();
        // The earlier material is remembered instead of assumed, so the test holds whether a new
        // mesh has one or not.
        CTipoMateriale* prima = m->materiale();
        const int voci = f.undoStack->count();

        m->modificaMateriali(indice);
        QCOMPARE(f.undoStack->count(), voci + 1);
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Materiale"));
        QCOMPARE(m->materiale(), nuovo);
        f.undoStack->undo();
        QCOMPARE(m->materiale(), prima);

        // The size of the list is the first index past its end. The count still includes the entry
        // undone above, so voci + 1 means nothing was added, and the material must remain the
        // earlier one.
        m->modificaMateriali(f.materiale.size());
        QCOMPARE(f.undoStack->count(), voci + 1);
        QCOMPARE(m->materiale(), prima);
    }

    // A linked object's base change scales both directions; undo brings both back.
    // Unlinked, only the base changes.
    void objectBaseAndLength_data()
    {
        QTest::addColumn<bool>("collegati");
        QTest::addColumn<bool>("suBase");
        QTest::addColumn<QSizeF>("atteso");
        // The base goes from 200 to 100, a factor of 0.5, so the linked length goes from 100 to
        // 50. In the linked length row the length doubles from 100 to 200 and takes the base from
        // 200 to 400.
        QTest::newRow("linked base") << true << true << QSizeF(100, 50);
        QTest::newRow("unlinked base") << false << true << QSizeF(100, 100);
        QTest::newRow("linked length") << true << false << QSizeF(400, 200);
        QTest::newRow("unlinked length") << false << false << QSizeF(200, 200);
    }

    void objectBaseAndLength()
    {
        QFETCH(bool, collegati);
        QFETCH(bool, suBase);
        QFETCH(QSizeF, atteso);
        FinestraModelli f;
        CTipoObjRec* g = f.oggetto(0, collegati);
        // A mesh is selected beside the object, so the edit has to pick out its own kind.
        CTipoMeshRec* altro = f.mesh();
        f.seleziona({g, altro});
        // Confirms the starting footprint on which the expected sizes in the table are based.
        QCOMPARE(ingombro(g), QSizeF(200, 100));

        QVERIFY(suBase ? f.getScene()->UpdateBaseOggetto(100) : f.getScene()->UpdateLunghezzaOggetto(200));
        QCOMPARE(f.undoStack->undoText(),
                 suBase ? QStringLiteral("Base oggetto") : QStringLiteral("Lunghezza oggetto"));
        QCOMPARE(ingombro(g), atteso);
        // A linked edit changed two directions under one entry, so this one undo has to bring back
        // both.
        f.undoStack->undo();
        QCOMPARE(ingombro(g), QSizeF(200, 100));
    }

    // The height scales the elements inside; undo scales them back.
    void objectHeightScalesItsElements()
    {
        FinestraModelli f;
        CTipoObjRec* g = f.oggetto(0, false, 100);
        // Relies on the box being the group's first child. The cast gives null for another kind,
        // and the check after it stops the test before the pointer is used.
        auto* box = dynamic_cast<CTipoRetRec*>(g->childItems().first());
        QVERIFY(box);
        f.seleziona({g});

        // The factor is 250 / 100 = 2.5 and applies to the box as well as to the group's own
        // height. Both are checked because the two values are stored separately.
        QVERIFY(f.getScene()->UpdateAltezzaOggetto(250));
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Altezza oggetto"));
        QCOMPARE(g->altezza(), 250.0);
        QCOMPARE(box->altezza(), 250.0);
        f.undoStack->undo();
        QCOMPARE(g->altezza(), 100.0);
        QCOMPARE(box->altezza(), 100.0);
    }

    // Objects have no default: with none selected the entry is there and changes nothing.
    void objectEntryWithNoObjectSelected()
    {
        FinestraModelli f;
        // The object is in the drawing but not selected, so a change to its footprint would mean
        // that the edit reached past the selection.
        CTipoObjRec* g = f.oggetto(0, true);
        f.seleziona({f.muro(300)});
        const int voci = f.undoStack->count();

        QVERIFY(f.getScene()->UpdateBaseOggetto(100));
        QCOMPARE(f.undoStack->count(), voci + 1);
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Base oggetto"));
        QCOMPARE(ingombro(g), QSizeF(200, 100));
        // An entry that holds no object must still be undoable without touching the drawing.
        f.undoStack->undo();
        QCOMPARE(ingombro(g), QSizeF(200, 100));
    }

    // 254 dots per inch at the natural scale 1 are 0.01 cm per pixel; the transform
    // follows, the other axis of an unlinked image does not; undo gives back 0.5.
    void imageResolution()
    {
        FinestraModelli f;
        CTipoPixmapRec* i = f.immagine(false);
        // One inch is 2.54 cm, so 254 dots per inch give 2.54 / 254 = 0.01 cm per pixel.
        QVERIFY(f.getScene()->changeRisoluzioneXImmagineItem(i, 254));
        QVERIFY(vicini(i->initScalaX(), 0.01));
        // The length of the transform's first row is the horizontal scale, and it stays the same
        // if the image is turned. It is checked beside the stored scale because the two are
        // separate values that must move together.
        QVERIFY(vicini(std::hypot(i->transform().m11(), i->transform().m12()), 0.01));
        QCOMPARE(i->initScalaY(), 1.0);
        QCOMPARE(std::hypot(i->transform().m21(), i->transform().m22()), 1.0);

        // The first image was changed by the applier without an entry, so a second one, still at
        // 0.5, is used to test the undo.
        CTipoPixmapRec* j = f.immagine(false);
        f.seleziona({j});
        QVERIFY(f.getScene()->UpdateRisoluzioneXImmagine(100));
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Risoluzione immagine"));
        // At 100 dots per inch a pixel is 2.54 / 100 = 0.0254 cm.
        QVERIFY(vicini(j->initScalaX(), 0.0254));
        f.undoStack->undo();
        QVERIFY(vicini(j->initScalaX(), 0.5));
        QVERIFY(vicini(std::hypot(j->transform().m11(), j->transform().m12()), 0.5));
        QCOMPARE(j->initScalaY(), 1.0);
    }

    // Linked dimensions: a new height grows the width by the same factor; undo gives back
    // both scales.
    void imageHeightWithLinkedDimensions()
    {
        FinestraModelli f;
        CTipoPixmapRec* i = f.immagine(true);
        QCOMPARE(ingombro(i), QSizeF(100, 100));
        f.seleziona({i});

        // The height goes from 100 to 250, a factor of 2.5. The vertical scale becomes 2.5 and the
        // horizontal one 0.5 * 2.5 = 1.25, so 200 pixels cover a width of 250.
        QVERIFY(f.getScene()->UpdateAltezzaImmagine(250));
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Altezza immagine"));
        QCOMPARE(ingombro(i), QSizeF(250, 250));
        QVERIFY(vicini(i->initScalaY(), 2.5));
        QVERIFY(vicini(i->initScalaX(), 1.25));
        f.undoStack->undo();
        QCOMPARE(ingombro(i), QSizeF(100, 100));
        QVERIFY(vicini(i->initScalaX(), 0.5));
        QVERIFY(vicini(i->initScalaY(), 1.0));

        // The same link works from the other side: the base halves from 100 to 50 and takes the
        // height with it. The undo before it is needed for these numbers to hold.
        QVERIFY(f.getScene()->UpdateBaseImmagine(50));
        QCOMPARE(ingombro(i), QSizeF(50, 50));
        f.undoStack->undo();
        QCOMPARE(ingombro(i), QSizeF(100, 100));
    }

    // One rotation turns a wall and a text in one entry; undo turns both back, the wall
    // too, whose turn is baked into its line.
    void rotationTurnsEveryElement()
    {
        FinestraModelli f;
        // This wall runs up to the right, at 45 degrees as QLineF counts them, so its starting
        // angle differs from that of the text.
        CTipoMurRec* muro = f.muro(0, QPointF(300, -300));
        auto* testo = new CTipoTxtRec(f.piano, &f);
        testo->setPlainText(QStringLiteral("abc"));
        testo->setPos(50, 200);
        testo->setSelectableMovable();
        f.seleziona({muro, testo});
        // The axis is kept as a copy, because the turn is written into the wall's line and leaves
        // no old value there to compare with.
        const QLineF asse = muro->getAxeScene();
        const int voci = f.undoStack->count();

        QVERIFY(f.getScene()->UpdateRuotaImmagine(30));
        QCOMPARE(f.undoStack->count(), voci + 1);
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Rotazione"));
        QVERIFY(vicini(angoloTrasformazione(testo), 30));
        // A positive turn is clockwise on screen while QLineF::angle counts counterclockwise, so
        // 30 reads as 330. The wall started at 45, so the angle is set and not added; adding would
        // give 15.
        QVERIFY2(vicini(muro->getAxeScene().angle(), 330), qPrintable(QString::number(muro->getAxeScene().angle())));
        QCOMPARE(muro->getAxeScene().length(), asse.length());

        // The edit may already have raised this flag. Clearing it makes the check below show that
        // undo raises it too.
        f.daAggiornare3D = false;
        f.undoStack->undo();
        // Undo refreshes what redo refreshed.
        QVERIFY(f.daAggiornare3D);
        QVERIFY(vicini(angoloTrasformazione(testo), 0));
        QVERIFY(vicini(muro->getAxeScene().angle(), asse.angle())
                || vicini(muro->getAxeScene().angle(), 360 + asse.angle()));
        // Both ends are compared with the old axis, since a matching angle alone would not reveal
        // a wall turned back about a different point.
        QVERIFY(vicini(muro->getAxeScene().p1().x(), asse.p1().x()));
        QVERIFY(vicini(muro->getAxeScene().p1().y(), asse.p1().y()));
        QVERIFY(vicini(muro->getAxeScene().p2().x(), asse.p2().x()));
        QVERIFY(vicini(muro->getAxeScene().p2().y(), asse.p2().y()));
    }

    // The dial's command keeps images only and takes its angle before the push.
    void rotationDialTurnsImagesOnly()
    {
        FinestraModelli f;
        CTipoPixmapRec* i = f.immagine(true);
        // Equal scales in both directions give the image a pure rotation plus a known size, so the
        // angle and the scale can be checked apart.
        i->setTransform(QTransform::fromScale(0.5, 0.5));
        auto* testo = new CTipoTxtRec(f.piano, &f);
        f.seleziona({i, testo});
        auto* comando = new ChangeRuotaDialImmagineCommand(f.getScene()->selectedItems(), &f);
        // One record means that the command kept the image and nothing else from the list it was
        // given.
        QCOMPARE(comando->records().size(), 1);
        // QUndoStack::push runs redo at once, so the angle has to be in the command before the
        // push. The stack owns the command from then on.
        comando->setRotazione(45);
        f.undoStack->push(comando);
        QCOMPARE(f.undoStack->undoText(), QStringLiteral("Rotazione immagine"));
        QVERIFY(vicini(angoloTrasformazione(i), 45));
        QVERIFY(vicini(angoloTrasformazione(testo), 0));
        f.undoStack->undo();
        QVERIFY(vicini(angoloTrasformazione(i), 0));
        // Undo must take back the turn without resetting the whole transform: the horizontal scale
        // of 0.5 has to remain.
        QVERIFY(vicini(std::hypot(i->transform().m11(), i->transform().m12()), 0.5));
    }

    // An applier given an item of another kind answers false and changes nothing.
    void applierOfAnotherKind_data()
    {
        QTest::addColumn<std::function<bool(Scene*, QGraphicsItem*)>>("applica");
        using A = std::function<bool(Scene*, QGraphicsItem*)>;
        // The rows wrap their lambdas in A, the same function type as the column, because the
        // table does not convert a bare lambda.
        QTest::newRow("mesh edges") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeBordoVisibiliMeshItem(i, false);
        });
        QTest::newRow("mesh grid") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeReticoloVisibileMeshItem(i, false);
        });
        QTest::newRow("mesh mapping") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeMappaturaMeshItem(i, 2);
        });
        QTest::newRow("mesh material") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeMaterialeMeshItem(i, nullptr);
        });
        QTest::newRow("mesh smoothing") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeMeshSmussaItem(i, false);
        });
        QTest::newRow("mesh slope") << A([](Scene* s, QGraphicsItem* i) {
            return s->changePendenzaMeshItem(i, 9);
        });
        QTest::newRow("mesh elevation") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeQuotaMeshItem(i, 9);
        });
        // Sizes here are 9 and not zero, so a false result comes from the kind of item and not
        // from the refusal of zero sizes.
        QTest::newRow("object height") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeAltezzaOggettoItem(i, 9);
        });
        QTest::newRow("object base") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeBaseOggettoItem(i, 9);
        });
        QTest::newRow("object length") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeLunghezzaOggettoItem(i, 9);
        });
        QTest::newRow("object link") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeCollegatiOggettoItem(i, false);
        });
        QTest::newRow("image width") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeBaseImmagineItem(i, 9);
        });
        QTest::newRow("image height") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeAltezzaImmagineItem(i, 9);
        });
        QTest::newRow("image dpi x") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeRisoluzioneXImmagineItem(i, 9);
        });
        QTest::newRow("image dpi y") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeRisoluzioneYImmagineItem(i, 9);
        });
        QTest::newRow("image link") << A([](Scene* s, QGraphicsItem* i) {
            return s->changeCollegatiImmagineItem(i, false);
        });
    }

    // Hands a wall to each applier in the table. The result alone would not show a partial change,
    // so axis, transform and height are compared as well.
    void applierOfAnotherKind()
    {
        QFETCH(std::function<bool(Scene*, QGraphicsItem*)>, applica);
        FinestraModelli f;
        CTipoMurRec* muro = f.muro(0);
        const QLineF asse = muro->getAxeScene();
        const QTransform trasformazione = muro->transform();

        // The wall is passed directly and is not selected, since the appliers work on their
        // argument.
        QVERIFY(!applica(f.getScene(), muro));
        QCOMPARE(muro->getAxeScene(), asse);
        QCOMPARE(muro->transform(), trasformazione);
        // 270 is the height that muro() gave the wall, so the object height row cannot have
        // changed it.
        QCOMPARE(muro->altezP(0), 270.0);
    }

    void rotationOfSomethingThatIsNoElement()
    {
        FinestraModelli f;
        // A plain Qt item on the stack, not added to the scene, so the scene does not try to
        // delete it. It is a graphics item but none of the drawing's element classes.
        QGraphicsRectItem rettangolo(0, 0, 10, 10);
        QVERIFY(!f.getScene()->changeRuotaImmagineItem(&rettangolo, 30));
        QCOMPARE(rettangolo.transform(), QTransform());
    }

    // Extents that would be divided by zero leave the element as it was.
    void zeroExtentLeavesTheElement()
    {
        FinestraModelli f;
        Scene* s = f.getScene();

        CTipoObjRec* piatto = f.oggetto(0, true, 0);
        // The factor would be 100 / 0, so the call has to refuse before it touches the group or
        // the box inside.
        QVERIFY(!s->changeAltezzaOggettoItem(piatto, 100));
        QCOMPARE(piatto->altezza(), 0.0);

        CTipoObjRec* senzaBase = f.oggetto(0, true);
        // A footprint with no width but a length of 100, so the base is the side that cannot be
        // divided by. The object after it has the reverse: a base of 200 and no length.
        senzaBase->setBoundingRect(QRectF(0, -50, 0, 100));
        QVERIFY(!s->changeBaseOggettoItem(senzaBase, 100));
        // The position set by setPos is not part of transform(), so an untouched object still has
        // the identity here.
        QCOMPARE(senzaBase->transform(), QTransform());
        CTipoObjRec* senzaLunghezza = f.oggetto(0, true);
        senzaLunghezza->setBoundingRect(QRectF(-100, 0, 200, 0));
        QVERIFY(!s->changeLunghezzaOggettoItem(senzaLunghezza, 100));
        QCOMPARE(senzaLunghezza->transform(), QTransform());
        // A size of zero could never be undone.
        CTipoObjRec* intero = f.oggetto(0, true);
        // Here the extent is a sound 200 and the requested size is zero: the factor 0 would
        // flatten the object, and undo would then have to divide by that.
        QVERIFY(!s->changeBaseOggettoItem(intero, 0));
        QCOMPARE(ingombro(intero), QSizeF(200, 100));

        CTipoPixmapRec* vuota = f.immagine(true, QSize(0, 0));
        // A null pixmap has neither width nor height, so both edits have to be refused. The scales
        // must also stay, although the dimensions are linked.
        QVERIFY(!s->changeBaseImmagineItem(vuota, 100));
        QVERIFY(!s->changeAltezzaImmagineItem(vuota, 100));
        QCOMPARE(vuota->transform(), QTransform::fromScale(0.5, 1));
        QCOMPARE(vuota->initScalaX(), 0.5);

        CTipoPixmapRec* i = f.immagine(true);
        // Zero dots per inch would be a division by zero in the conversion to centimetres per
        // pixel.
        QVERIFY(!s->changeRisoluzioneXImmagineItem(i, 0));
        QVERIFY(!s->changeBaseImmagineItem(i, 0));
        // The pixmap still has its 200 pixels and the stored scale is still 0.5, but the transform
        // flattens the image to no width. The refusal therefore has to look at the width shown;
        // 200 * 0.5 would have passed as 100.
        i->setTransform(QTransform::fromScale(0, 1));
        QVERIFY(!s->changeBaseImmagineItem(i, 100));
        QCOMPARE(i->transform(), QTransform::fromScale(0, 1));
        QCOMPARE(i->initScalaX(), 0.5);
        QCOMPARE(i->initScalaY(), 1.0);
    }
};

TAVEM_TEST(TestProprietaModelli)

} // namespace
} // namespace tst_proprietamodelli

#include "tst_proprietamodelli.moc"
