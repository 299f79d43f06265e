// Geometry the user checks after an edit. The walls of a room mirrored through Elabora >
// Inverti keep every face the 3D dock draws lit from outside (each face's normal points
// out of the wall, the way its winding turns). Walls generated on an outline of two rings
// follow each ring on its own, none bridging from one ring to the other. The frames of a
// raised wall's door and window go out in IFC where the dock shows them. A spiral
// stair's handrail rests on its posts, its tube lit from outside.
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogparametriinfissi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "generators/dialogspiralstair.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMatrix3.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineF>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace tst_percorsogeometria {
namespace {

// A face stands up when its normal lies this close to the plan, lies flat when this
// close to the vertical.
constexpr Ogre::Real kQuasiOrizzontale = 0.1f;
constexpr Ogre::Real kQuasiVerticale = 0.9f;
// How far from a face the sides of the wall are probed (cm), less than half the wall.
constexpr qreal kSonda = 2;
// The part of a wall's axis away from its joined ends, where only its long faces stand.
constexpr qreal kMarginiAsse = 0.1;
constexpr Ogre::Real kLunghezzaMinima = 1e-6f;
// A flat face this close (cm) to the top or the bottom of the entity is its top or bottom.
constexpr Ogre::Real kSulBordo = 0.5f;

// A triangle of an entity in the model's frame (x and z the plan, y the height): its
// centre, the normal its winding gives and the mean of its vertices' normals.
struct Faccia
{
    Ogre::Vector3 centro;
    Ogre::Vector3 daAvvolgimento;
    Ogre::Vector3 deiVertici;
};

std::vector<Faccia> facceDi(const Ogre::Entity* entita)
{
    std::vector<Faccia> facce;
    const Ogre::Affine3& t = entita->getParentSceneNode()->_getFullTransform();
    const Ogre::Matrix3 perNormali = t.linear().Inverse().Transpose();
    for (const Ogre::SubMesh* parte : entita->getMesh()->getSubMeshes()) {
        const Ogre::VertexData* dati = parte->useSharedVertices ? entita->getMesh()->sharedVertexData
                                                                : parte->vertexData;
        const Ogre::VertexElement* posizione = dati->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        const Ogre::VertexElement* normale = dati->vertexDeclaration->findElementBySemantic(Ogre::VES_NORMAL);
        if (!posizione || !normale || parte->indexData->indexBuffer->getType() != Ogre::HardwareIndexBuffer::IT_32BIT)
            continue;
        Ogre::HardwareVertexBufferSharedPtr vb = dati->vertexBufferBinding->getBuffer(posizione->getSource());
        const auto* base = static_cast<const unsigned char*>(vb->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        const auto* indici =
            static_cast<const Ogre::uint32*>(parte->indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        auto leggi = [&](Ogre::uint32 i, const Ogre::VertexElement* e) {
            const auto* f = reinterpret_cast<const float*>(base + (dati->vertexStart + i) * vb->getVertexSize()
                                                           + e->getOffset());
            return Ogre::Vector3(f[0], f[1], f[2]);
        };
        for (size_t k = parte->indexData->indexStart; k + 2 < parte->indexData->indexStart + parte->indexData->indexCount;
             k += 3) {
            Ogre::Vector3 p[3];
            Ogre::Vector3 n = Ogre::Vector3::ZERO;
            for (int j = 0; j < 3; ++j) {
                p[j] = t * leggi(indici[k + size_t(j)], posizione);
                n += perNormali * leggi(indici[k + size_t(j)], normale);
            }
            const Ogre::Vector3 avvolgimento = (p[1] - p[0]).crossProduct(p[2] - p[0]);
            if (avvolgimento.length() < kLunghezzaMinima || n.length() < kLunghezzaMinima)
                continue;
            facce.push_back({(p[0] + p[1] + p[2]) / 3, avvolgimento.normalisedCopy(), n.normalisedCopy()});
        }
        parte->indexData->indexBuffer->unlock();
        vb->unlock();
    }
    return facce;
}

qreal distanzaDallaRetta(const QLineF& l, QPointF p)
{
    const QPointF d = l.p2() - l.p1();
    return std::abs(d.x() * (p.y() - l.y1()) - d.y() * (p.x() - l.x1())) / l.length();
}

// Where a plan point lies across the wall: positive inside, between its two faces.
qreal dentroIlMuro(const CTipoMurRec* muro, QPointF p)
{
    const QLineF front = muro->getFrontScene();
    const QLineF back = muro->getBackScene();
    auto lato = [](const QLineF& l, QPointF q, QPointF riferimento) {
        const QPointF d = l.p2() - l.p1();
        auto segno = [&](QPointF x) { return d.x() * (x.y() - l.y1()) - d.y() * (x.x() - l.x1()); };
        return segno(riferimento) > 0 ? segno(q) : -segno(q);
    };
    return std::min(lato(front, p, back.center()), lato(back, p, front.center()));
}

// Every face of the wall's entity is turned outwards: its winding and its vertices'
// normals agree, a long face's normal leaves the wall's body, the top looks up and the
// bottom down. Empty when so, else what is wrong first.
QString facceVersoFuori(const CTipoMurRec* muro)
{
    const Ogre::Entity* entita = muro->get3DOgreModel();
    if (!entita || !entita->getParentSceneNode())
        return QStringLiteral("the wall has no entity in the 3D view");
    const std::vector<Faccia> facce = facceDi(entita);
    if (facce.empty())
        return QStringLiteral("the wall's entity has no triangles");
    const Ogre::AxisAlignedBox box = entita->getWorldBoundingBox(true);
    const QLineF asse = muro->getAxeScene();
    int lunghe = 0;
    for (const Faccia& f : facce) {
        const QString dove = QStringLiteral("wall from (%1, %2) to (%3, %4), face at (%5, %6, %7)")
                                 .arg(asse.x1())
                                 .arg(asse.y1())
                                 .arg(asse.x2())
                                 .arg(asse.y2())
                                 .arg(f.centro.x)
                                 .arg(f.centro.z)
                                 .arg(f.centro.y);
        if (f.daAvvolgimento.dotProduct(f.deiVertici) <= 0)
            return QStringLiteral("winding against the normals: %1").arg(dove);
        const Ogre::Vector3& n = f.deiVertici;
        // The top and the bottom; the openings' sills and heads are left out.
        if (std::abs(n.y) > kQuasiVerticale) {
            const bool sopra = std::abs(f.centro.y - box.getMaximum().y) < kSulBordo;
            const bool sotto = std::abs(f.centro.y - box.getMinimum().y) < kSulBordo;
            if ((sopra && n.y < 0) || (sotto && n.y > 0))
                return QStringLiteral("the %1 looks %2: %3")
                    .arg(sopra ? QStringLiteral("top") : QStringLiteral("bottom"),
                         n.y > 0 ? QStringLiteral("up") : QStringLiteral("down"), dove);
            continue;
        }
        if (std::abs(n.y) > kQuasiOrizzontale)
            continue;
        // The long faces: on the wall's two sides, away from the joined ends (the jambs
        // of the openings run across it, their glass on the axis).
        const QPointF c(f.centro.x, f.centro.z);
        const QPointF fuori = QPointF(n.x, n.z) / std::hypot(n.x, n.z) * kSonda;
        const QPointF verso = (asse.p2() - asse.p1()) / asse.length();
        const qreal lungo = QPointF::dotProduct(c - asse.p1(), verso) / asse.length();
        if (lungo < kMarginiAsse || lungo > 1 - kMarginiAsse
            || std::abs(QPointF::dotProduct(fuori, verso)) > kQuasiOrizzontale * kSonda
            || std::min(distanzaDallaRetta(muro->getFrontScene(), c), distanzaDallaRetta(muro->getBackScene(), c))
                   > kSulBordo)
            continue;
        ++lunghe;
        if (dentroIlMuro(muro, c + fuori) > 0 || dentroIlMuro(muro, c - fuori) < 0)
            return QStringLiteral("a long face turned into the wall: %1").arg(dove);
    }
    return lunghe > 0 ? QString() : QStringLiteral("no long face found on the wall from (%1, %2) to (%3, %4)")
                                        .arg(asse.x1())
                                        .arg(asse.y1())
                                        .arg(asse.x2())
                                        .arg(asse.y2());
}

// Where along a wall a click picks it, clear of the room's openings.
constexpr qreal kPuntoSulMuro = 0.9;
constexpr double kCmPerMetro = 100;

// A spiral stair's tubes have nine rows (the eighth closing on the first); its posts and
// balusters are octagons.
constexpr int kRigheTubo = 9;
constexpr int kLatiMontante = 8;

// A wall's axis as text, its ends in order (rounded to the centimetre), so that a wall
// matches its edge whichever way it runs.
QString lato(const QLineF& l)
{
    QPointF a(std::round(l.x1()), std::round(l.y1()));
    QPointF b(std::round(l.x2()), std::round(l.y2()));
    if (std::make_pair(b.x(), b.y()) < std::make_pair(a.x(), a.y()))
        std::swap(a, b);
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
}

qreal distanzaDalContorno(QPointF p, const QPolygonF& anello)
{
    qreal minima = std::numeric_limits<qreal>::max();
    for (int i = 0; i < anello.size(); ++i) {
        const QLineF lato(anello.at(i), anello.at((i + 1) % anello.size()));
        const QPointF ab = lato.p2() - lato.p1();
        const qreal t = std::clamp(QPointF::dotProduct(p - lato.p1(), ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        minima = std::min(minima, QLineF(p, lato.p1() + t * ab).length());
    }
    return minima;
}

// The mirror dialog set to flip about the origin on the axes asked, then its default button.
void scegliInversione(QDialog* d, bool suX, bool suY)
{
    d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_X"))->setChecked(suX);
    d->findChild<QCheckBox*>(QStringLiteral("checkBox_inverti_Y"))->setChecked(suY);
    d->findChild<QRadioButton*>(QStringLiteral("radioButton_origine"))->setChecked(true);
    QTest::keyClick(d, Qt::Key_Return);
}

class TestPercorsoGeometria : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    // The room's joined walls, selected with Ctrl+A and mirrored through Elabora >
    // Inverti on X, on Y or on both: every face the 3D dock draws still faces outwards,
    // as before the mirror.
    void mirroredJoinedWallsFaceOutwards_data()
    {
        QTest::addColumn<bool>("suX");
        QTest::addColumn<bool>("suY");
        QTest::newRow("X") << true << false;
        QTest::newRow("Y") << false << true;
        QTest::newRow("X and Y") << true << true;
    }

    void mirroredJoinedWallsFaceOutwards()
    {
        QFETCH(bool, suX);
        QFETCH(bool, suY);
        QVERIFY(riavvia());
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QCOMPARE(stanza.muri.size(), 4);
        for (const CTipoMurRec* muro : stanza.muri)
            QVERIFY2(facceVersoFuori(muro).isEmpty(), qPrintable(QStringLiteral("before the mirror: ")
                                                                 + facceVersoFuori(muro)));
        QVERIFY(premi("toolButton_Freccia"));
        tasto(Qt::Key_A, Qt::ControlModifier);
        alProssimoDialogo(DialogInverti::staticMetaObject, [=](QDialog* d) { scegliInversione(d, suX, suY); });
        QVERIFY(scegliDalMenu("menuElabora", "actionInverti"));

        const QList<CTipoMurRec*> muri = tavemtest::viviDel<CTipoMurRec>(finestra().currentLayer());
        QCOMPARE(muri.size(), 4);
        // The mirror moved them: about the origin every wall lies on the other side.
        for (const CTipoMurRec* muro : muri) {
            const QPointF centro = muro->getAxeScene().center();
            QVERIFY((!suX || centro.y() < 0) && (!suY || centro.x() < 0));
            const QString errore = facceVersoFuori(muro);
            QVERIFY2(errore.isEmpty(), qPrintable(errore));
        }
    }

    // An outline of two rings, as a hidden-line copy or an old document brings it: the
    // outside of a 500 x 400 room and a courtyard inside it. Selected with Ctrl+A, walls
    // made from Elabora > Generazioni automatiche > "Genera muri su selezione" with each
    // tracing side: each ring gets a wall on each of its edges and nothing else, so no wall
    // runs from one ring to the other and none is joined across them; traced on the right
    // the walls stand inside the area (the outer ring shrunk by the default wall's
    // thickness, the courtyard grown by it), on the left outside it.
    void wallsOnAnOutlineOfTwoRingsFollowEachRing_data()
    {
        QTest::addColumn<int>("traccia");
        QTest::addColumn<qreal>("scostamento");
        QTest::newRow("Centrato") << 1 << qreal(0);
        QTest::newRow("Destra") << 0 << qreal(-1);
        QTest::newRow("Sinistra") << 2 << qreal(1);
    }

    void wallsOnAnOutlineOfTwoRingsFollowEachRing()
    {
        QFETCH(int, traccia);
        QFETCH(qreal, scostamento);
        QVERIFY(riavvia());
        CTipoLucRec* piano = finestra().currentLayer();
        const QRectF fuori(0, 0, 500, 400);
        const QRectF cortile(100, 100, 300, 200);
        auto anello = [](const QRectF& r) {
            return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        };
        auto* contorno = new CTipoSolSpezRec(anello(fuori) + anello(cortile), piano);
        contorno->setMyDocument(&finestra());
        contorno->m_listCountour = {4, 8};
        contorno->setIsSimple(false);
        contorno->setSelectableMovable();
        contorno->createSelectionPolygon();

        QVERIFY(premi("toolButton_Freccia"));
        tasto(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(contorno->isSelected());
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_tipoTracciamentoMuro", traccia));
        const qreal t = scostamento * finestra().defaultWall()->spessP(0);
        QVERIFY(scegliDalMenu("menuElabora", "actionGenera_muri_su_selezione", {"menuGenerazioni_automatiche"}));

        const QList<QPolygonF> anelli{anello(fuori.adjusted(-t, -t, t, t)), anello(cortile.adjusted(t, t, -t, -t))};
        QStringList trovati;
        for (const CTipoMurRec* muro : tavemtest::viviDel<CTipoMurRec>(piano))
            trovati << lato(muro->getAxeScene());
        trovati.sort();
        QStringList attesi;
        for (const QPolygonF& a : anelli)
            for (int i = 0; i < a.size(); ++i)
                attesi << lato(QLineF(a.at(i), a.at((i + 1) % a.size())));
        attesi.sort();
        QCOMPARE(trovati, attesi);
        // Joined only within its ring: every corner of a wall's outline stays by its own ring.
        for (const CTipoMurRec* muro : tavemtest::viviDel<CTipoMurRec>(piano)) {
            const QPointF centro = muro->getAxeScene().center();
            const QPolygonF& suo = distanzaDalContorno(centro, anelli.at(0)) < distanzaDalContorno(centro, anelli.at(1))
                                       ? anelli.at(0)
                                       : anelli.at(1);
            const qreal massima = muro->spessP(0) * M_SQRT2 + kSulBordo;
            for (const QLineF& l : {muro->getFrontScene(), muro->getBackScene()})
                for (const QPointF& p : {l.p1(), l.p2()})
                    QVERIFY2(distanzaDalContorno(p, suo) <= massima,
                             qPrintable(QStringLiteral("%1 reaches (%2, %3)").arg(lato(muro->getAxeScene())).arg(p.x()).arg(p.y())));
        }
        // The tracing side the user chose is shown again.
        QCOMPARE(finestra().findChild<QComboBox*>(QStringLiteral("comboBox_tipoTracciamentoMuro"))->currentIndex(), traccia);
    }

    // The room's door and window each given a parametric frame from the opening page,
    // their walls raised 50 cm through the wall page's base fields, the drawing exported
    // from File > Esporta as IFC: an outside reader (web-ifc) finds each frame's pieces
    // at the heights the 3D dock shows the frame at.
    void theIfcFramesStandWhereTheDockShowsThem()
    {
        QSKIP_SENZA_WEBIFC();
        QVERIFY(riavvia());
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        const QList<CTipoAperturaRec*> aperture{stanza.porta, stanza.finestra};
        for (CTipoAperturaRec* apertura : aperture) {
            QVERIFY(apertura);
            QVERIFY(premi("toolButton_Aperture"));
            clicca(apertura->getAxeScene().center());
            QVERIFY(apertura->isSelected());
            alProssimoDialogo(DialogParametriInfissi::staticMetaObject,
                              [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
            QVERIFY(premi("toolButton_parametrico"));
        }
        tasto(Qt::Key_Escape);
        for (CTipoAperturaRec* apertura : aperture) {
            CTipoMurRec* muro = apertura->parentWall();
            QVERIFY(premi("toolButton_Muri"));
            QVERIFY(premi("toolButton_Freccia"));
            clicca(muro->getAxeScene().pointAt(kPuntoSulMuro));
            QVERIFY(muro->isSelected());
            QVERIFY(digita("lineEdit_quotaMuro_1", QStringLiteral("50")));
            QVERIFY(digita("lineEdit_quotaMuro_2", QStringLiteral("50")));
            QCOMPARE(apertura->parentWall()->quotaP(0), 50.0);
        }

        const QString file = percorso(QStringLiteral("telai.ifc"));
        prompter().fileDaSalvare << file;
        alProssimoDialogo([](QDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
        QVERIFY(scegliDalMenu("menuFile", "actionDisegno_in_formato_IFC", {"menuEsporta"}));
        const tavemtest::LetturaWebIfc l = tavemtest::leggiConWebIfc(file);
        QVERIFY2(l.letta, qPrintable(l.errore));
        // The frames' pieces are the file's members.
        const QList<tavemtest::ProdottoWebIfc> pezzi = l.prodottiDi(QStringLiteral("IFCMEMBER"));
        for (CTipoAperturaRec* apertura : aperture) {
            const CTipoObjRec* oggetto = apertura->infisso() ? apertura->infisso()->idOggetto() : nullptr;
            QVERIFY(oggetto && oggetto->get3DOgreModel());
            const Ogre::AxisAlignedBox telaio = oggetto->get3DOgreModel()->getWorldBoundingBox(true);
            const QRectF pianta(QPointF(telaio.getMinimum().x, telaio.getMinimum().z),
                                QPointF(telaio.getMaximum().x, telaio.getMaximum().z));
            double zMin = std::numeric_limits<double>::max();
            double zMax = std::numeric_limits<double>::lowest();
            for (const tavemtest::ProdottoWebIfc& p : pezzi) {
                // The file's y is the plan's turned round; metres to centimetres.
                const QPointF centro((p.min[0] + p.max[0]) / 2 * kCmPerMetro, -(p.min[1] + p.max[1]) / 2 * kCmPerMetro);
                if (!pianta.adjusted(-kSulBordo, -kSulBordo, kSulBordo, kSulBordo).contains(centro))
                    continue;
                zMin = std::min(zMin, p.min[2] * kCmPerMetro);
                zMax = std::max(zMax, p.max[2] * kCmPerMetro);
            }
            QVERIFY2(zMin <= zMax, "no piece of the frame in the file");
            QVERIFY2(std::abs(zMin - telaio.getMinimum().y) < kSulBordo && std::abs(zMax - telaio.getMaximum().y) < kSulBordo,
                     qPrintable(QStringLiteral("frame from %1 to %2 cm in the file, from %3 to %4 cm in the dock")
                                    .arg(zMin)
                                    .arg(zMax)
                                    .arg(telaio.getMinimum().y)
                                    .arg(telaio.getMaximum().y)));
        }
    }

    // The spiral stair of the Modella menu, turning either way, its dialog's other values
    // kept and its elements left ungrouped: in the 3D view the handrail's axis passes at
    // the top of every post, as the posts are cut to reach it, and every face of the tube
    // looks out of it (lit from outside, not dark).
    void theSpiralStairsHandrailRestsOnItsPosts_data()
    {
        QTest::addColumn<QString>("verso");
        QTest::newRow("clockwise") << QStringLiteral("radioButton_orario");
        QTest::newRow("anticlockwise") << QStringLiteral("radioButton_antiorario");
    }

    void theSpiralStairsHandrailRestsOnItsPosts()
    {
        QFETCH(QString, verso);
        QVERIFY(riavvia());
        CTipoLucRec* piano = finestra().currentLayer();
        alProssimoDialogo(DialogSpiralStair::staticMetaObject, [verso](QDialog* d) {
            auto* gruppo = d->findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"));
            if (gruppo->isChecked())
                gruppo->click();
            d->findChild<QRadioButton*>(verso)->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(scegliDalMenu("menuModelli", "actionSpiralStair"));

        // The handrail is the highest of the tubes (grids of nine rows), a post the tallest
        // of the octagons.
        CTipoMeshRec* corrimano = nullptr;
        qreal cima = std::numeric_limits<qreal>::lowest();
        for (CTipoMeshRec* m : tavemtest::viviDel<CTipoMeshRec>(piano)) {
            if (m->m_tipoMesh != CTipoMeshRec::kGridMesh || m->m_rigaGrid.size() != kRigheTubo || !m->get3DOgreModel())
                continue;
            const qreal su = m->get3DOgreModel()->getWorldBoundingBox(true).getMaximum().y;
            if (su > cima) {
                cima = su;
                corrimano = m;
            }
        }
        QVERIFY2(corrimano, "the stair has no handrail in the 3D view");
        QList<CTipoSolSpezRec*> montanti;
        for (CTipoSolSpezRec* p : tavemtest::viviDel<CTipoSolSpezRec>(piano)) {
            if (p->polygon().size() != kLatiMontante || !p->get3DOgreModel())
                continue;
            if (!montanti.isEmpty() && p->spessoreSolaio() > montanti.first()->spessoreSolaio())
                montanti.clear();
            if (montanti.isEmpty() || p->spessoreSolaio() == montanti.first()->spessoreSolaio())
                montanti << p;
        }
        QVERIFY(montanti.size() > 1);

        // The tube's axis column by column: the middle of its section's points, at the
        // heights the 3D view gives them (the floor, the mesh's own elevation, the point's).
        QList<QPointF> centri;
        QList<qreal> assi;
        qreal piuAlto = std::numeric_limits<qreal>::lowest();
        const int colonne = corrimano->m_rigaGrid.first()->poly.size();
        for (int c = 0; c < colonne; ++c) {
            QPointF centro;
            qreal quota = 0;
            for (int r = 0; r < kRigheTubo - 1; ++r) {
                centro += corrimano->mapToScene(corrimano->m_rigaGrid.at(r)->poly.at(c));
                const qreal z = corrimano->calcolaQuota() + corrimano->m_rigaGrid.at(r)->zgrid.at(c);
                quota += z;
                piuAlto = std::max(piuAlto, z);
            }
            centri << centro / (kRigheTubo - 1);
            assi << quota / (kRigheTubo - 1);
        }
        QVERIFY2(std::abs(piuAlto - cima) < kSulBordo,
                 qPrintable(QStringLiteral("the tube's top at %1 cm, its entity's at %2 cm").arg(piuAlto).arg(cima)));
        // Each face's normal leaves the axis at the nearest column.
        int dentro = 0;
        const std::vector<Faccia> facce = facceDi(corrimano->get3DOgreModel());
        for (const Faccia& f : facce) {
            int vicina = 0;
            for (int c = 1; c < colonne; ++c)
                if (QLineF(QPointF(f.centro.x, f.centro.z), centri.at(c)).length()
                    < QLineF(QPointF(f.centro.x, f.centro.z), centri.at(vicina)).length())
                    vicina = c;
            const Ogre::Vector3 asse(Ogre::Real(centri.at(vicina).x()), Ogre::Real(assi.at(vicina)),
                                     Ogre::Real(centri.at(vicina).y()));
            if ((f.centro - asse).dotProduct(f.deiVertici) <= 0)
                ++dentro;
        }
        QVERIFY(!facce.empty());
        QVERIFY2(dentro == 0, qPrintable(QStringLiteral("%1 of the tube's %2 faces look into it").arg(dentro).arg(facce.size())));
        for (const CTipoSolSpezRec* montante : montanti) {
            const Ogre::AxisAlignedBox b = montante->get3DOgreModel()->getWorldBoundingBox(true);
            const QPointF centro((b.getMinimum().x + b.getMaximum().x) / 2, (b.getMinimum().z + b.getMaximum().z) / 2);
            // The two columns the post stands between, and the axis there.
            qreal asse = std::numeric_limits<qreal>::quiet_NaN();
            qreal scarto = std::numeric_limits<qreal>::max();
            for (int c = 0; c + 1 < colonne; ++c) {
                const QPointF ab = centri.at(c + 1) - centri.at(c);
                const qreal t = QPointF::dotProduct(centro - centri.at(c), ab) / QPointF::dotProduct(ab, ab);
                const qreal lontano = QLineF(centro, centri.at(c) + t * ab).length();
                if (t < 0 || t > 1 || lontano >= scarto)
                    continue;
                scarto = lontano;
                asse = assi.at(c) + t * (assi.at(c + 1) - assi.at(c));
            }
            QVERIFY2(scarto < kSulBordo, qPrintable(QStringLiteral("a post %1 cm off the handrail").arg(scarto)));
            QVERIFY2(std::abs(asse - b.getMaximum().y) < kSulBordo,
                     qPrintable(QStringLiteral("the handrail's axis at %1 cm over a post whose top is at %2 cm")
                                    .arg(asse)
                                    .arg(b.getMaximum().y)));
        }
    }
};

TAVEM_TEST(TestPercorsoGeometria)

} // namespace
} // namespace tst_percorsogeometria

#include "tst_percorsogeometria.moc"
