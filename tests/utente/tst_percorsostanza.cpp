// A room drawn from a new drawing to its file and back: four walls 30 cm thick closed
// with the wall tool, a door and a window placed with the opening tool on two of them,
// seen in the 3D dock, three steps undone and redone, saved, closed and opened again.
// The functions run in order, each from where the previous one left the drawing.
#include "app/formmainwindow.h"
#include "app/nuovasessione.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "tests/gl/dock3d.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>

#include <QComboBox>
#include <QGraphicsView>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace tst_percorsostanza {
namespace {

// The room's corners, in scene centimetres, the order the walls are drawn in.
const QPointF kAngoli[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
constexpr int kNumeroMuri = 4;
constexpr qreal kSpessoreMuro = 30;
// The door on the first wall, the window on the second: where the drag starts and ends.
const QPointF kPortaDa(100, 0);
const QPointF kPortaA(200, 0);
const QPointF kFinestraDa(400, 150);
const QPointF kFinestraA(400, 270);
// Items of the opening page's door/window combo.
constexpr int kVocePorta = 0;
constexpr int kVoceFinestra = 1;
// The wall tool's tracing reference: the dragged line is the wall's axis.
constexpr int kTracciamentoAsse = 1;
// "Autocentra" in the 3D view combo.
constexpr int kVistaAutocentra = 7;
constexpr double kMetaAltezzaMuro = 150;
constexpr int kTolleranzaColore = 8;
constexpr int kAttesaVistaMs = 2000;
constexpr qreal kTolleranza = 0.01;

struct Muro
{
    QLineF asse;
    qreal spessore[2];
};

struct Apertura
{
    int muro;
    bool porta;
    qreal distanza;
    qreal larghezza;
};

bool operator==(const Muro& a, const Muro& b)
{
    return QLineF(a.asse.p1(), b.asse.p1()).length() < kTolleranza
           && QLineF(a.asse.p2(), b.asse.p2()).length() < kTolleranza
           && qAbs(a.spessore[0] - b.spessore[0]) < kTolleranza && qAbs(a.spessore[1] - b.spessore[1]) < kTolleranza;
}

bool operator==(const Apertura& a, const Apertura& b)
{
    return a.muro == b.muro && a.porta == b.porta && qAbs(a.distanza - b.distanza) < kTolleranza
           && qAbs(a.larghezza - b.larghezza) < kTolleranza;
}

char* toString(const Muro& m)
{
    return QTest::toString(QStringLiteral("wall %1,%2 -> %3,%4 thick %5+%6")
                               .arg(m.asse.x1()).arg(m.asse.y1()).arg(m.asse.x2()).arg(m.asse.y2())
                               .arg(m.spessore[0]).arg(m.spessore[1]));
}

char* toString(const Apertura& a)
{
    return QTest::toString(QStringLiteral("%1 on wall %2 at %3 wide %4")
                               .arg(a.porta ? QStringLiteral("door") : QStringLiteral("window"))
                               .arg(a.muro).arg(a.distanza).arg(a.larghezza));
}

bool coloreVicino(QRgb a, QRgb b) { return tavemtest::coloriVicini(a, b, kTolleranzaColore); }

size_t vertici(const Ogre::Entity* entita)
{
    const Ogre::MeshPtr& mesh = entita->getMesh();
    size_t n = mesh->sharedVertexData ? mesh->sharedVertexData->vertexCount : 0;
    for (const Ogre::SubMesh* parte : mesh->getSubMeshes())
        n += parte->vertexData ? parte->vertexData->vertexCount : 0;
    return n;
}

class TestPercorsoStanza : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // What the new-instance start was asked for, instead of starting it.
    QList<QStringList> m_avvii;
    QString m_file;
    QList<Muro> m_muriDisegnati;
    QList<Apertura> m_apertureDisegnate;

    // The plan's length of one pixel of the view: how far the mouse may miss a point.
    qreal unPixel() const { return 1 / pianta()->transform().m11(); }

    // The walls of the active floor the user sees.
    QList<CTipoMurRec*> muri() const
    {
        QList<CTipoMurRec*> trovati;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* muro = dynamic_cast<CTipoMurRec*>(item); muro && !muro->deleted() && muro->isVisible())
                trovati << muro;
        return trovati;
    }

    // The wall drawn along that line, to the pixel.
    CTipoMurRec* muroSu(const QLineF& linea) const
    {
        for (CTipoMurRec* muro : muri())
            if (QLineF(muro->getAxeScene().center(), linea.center()).length() <= 2 * unPixel())
                return muro;
        return nullptr;
    }

    QList<CTipoAperturaRec*> aperture(const CTipoMurRec* muro) const
    {
        QList<CTipoAperturaRec*> trovate;
        for (QGraphicsItem* item : muro->childItems())
            if (auto* a = dynamic_cast<CTipoAperturaRec*>(item); a && !a->deleted() && a->isVisible())
                trovate << a;
        return trovate;
    }

    int numeroAperture() const
    {
        int n = 0;
        for (const CTipoMurRec* muro : muri())
            n += int(aperture(muro).size());
        return n;
    }

    // The room as it can be compared after a file's round trip: walls by their axes,
    // openings by the wall they stand in, sorted.
    QList<Muro> descriviMuri() const
    {
        QList<Muro> elenco;
        for (const CTipoMurRec* m : muri())
            elenco << Muro{m->getAxeScene(), {m->spessP(0), m->spessP(1)}};
        std::sort(elenco.begin(), elenco.end(), [](const Muro& a, const Muro& b) {
            return std::make_pair(a.asse.x1(), a.asse.y1()) < std::make_pair(b.asse.x1(), b.asse.y1());
        });
        return elenco;
    }

    QList<Apertura> descriviAperture() const
    {
        const QList<Muro> elencoMuri = descriviMuri();
        QList<Apertura> elenco;
        for (const CTipoMurRec* m : muri()) {
            const Muro chiave{m->getAxeScene(), {m->spessP(0), m->spessP(1)}};
            const int indice = int(elencoMuri.indexOf(chiave));
            for (const CTipoAperturaRec* a : aperture(m))
                elenco << Apertura{indice, a->getPortaSI(), a->dist_extr_1(), a->larghezza()};
        }
        std::sort(elenco.begin(), elenco.end(),
                  [](const Apertura& a, const Apertura& b) { return a.muro < b.muro; });
        return elenco;
    }

    static QString testo(const QLineF& l)
    {
        return QStringLiteral("%1,%2 -> %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    }

    QWindow* host() const { return finestra().mainOgre3D(); }

    QImage immagine3D() const { return tavemtest::immagineDock(host()); }

    QPoint proietta(QPointF pianta, double quota) const { return tavemtest::proiettaNelDock(host(), pianta, quota); }

    // Every wall is drawn in the dock where it projects: not the sky's colour there.
    bool muriInVista(QString& perche) const
    {
        const QImage immagine = immagine3D();
        const QRgb cielo = QColor::fromRgb(finestra().gPOG.coloreSfondo3D).rgb();
        for (const CTipoMurRec* muro : muri()) {
            const QPoint p = proietta(muro->getAxeScene().center(), kMetaAltezzaMuro);
            if (!immagine.rect().contains(p) || coloreVicino(immagine.pixel(p), cielo)) {
                perche = QStringLiteral("no wall where one projects (%1,%2)").arg(p.x()).arg(p.y());
                return false;
            }
        }
        return true;
    }

    // Each wall has its entity; a wall with an opening has the gap's faces besides those
    // of a plain wall of the same length.
    void verifica3D()
    {
        QVERIFY(m_ogreApp);
        size_t pieno = 0;
        for (const CTipoMurRec* muro : muri()) {
            QVERIFY2(muro->get3DOgreModel(), "each wall has its entity");
            if (aperture(muro).isEmpty())
                pieno = vertici(muro->get3DOgreModel());
        }
        QVERIFY(pieno > 0);
        for (const CTipoMurRec* muro : muri())
            if (!aperture(muro).isEmpty())
                QVERIFY2(vertici(muro->get3DOgreModel()) > pieno, "the opening cuts its wall in 3D");
    }

protected:
    void preparaClasse() override
    {
        nuovaSessione::imposta([this](const QString&, const QStringList& argomenti) {
            m_avvii << argomenti;
            return true;
        });
        m_file = percorso(QStringLiteral("stanza.tvmc"));
    }

public:
    ~TestPercorsoStanza() override { nuovaSessione::ripristina(); }

private Q_SLOTS:
    void aNewDrawingStartsAnEmptyInstance()
    {
        QVERIFY(premi("actionNuovo_Disegno"));
        QCOMPARE(m_avvii.size(), 1);
        QCOMPARE(m_avvii.first(), (QStringList{QString(), QStringLiteral("new")}));
        // The instance it starts is the program as it starts with no document.
        QVERIFY(riavvia());
        QVERIFY(muri().isEmpty());
    }

    void fourWallsThirtyThickCloseTheRoom()
    {
        QVERIFY(premi("toolButton_Muri"));
        // With nothing selected the panel's thickness is the one new walls take.
        QVERIFY(digita("lineEdit_spessoreMuro", QString::number(kSpessoreMuro)));
        QVERIFY(scegliVoce(*this, "comboBox_tipoTracciamentoMuro", kTracciamentoAsse));
        for (int i = 0; i < kNumeroMuri; ++i)
            trascina(kAngoli[i], kAngoli[(i + 1) % kNumeroMuri]);
        tasto(Qt::Key_Escape);

        QCOMPARE(muri().size(), kNumeroMuri);
        for (int i = 0; i < kNumeroMuri; ++i) {
            const CTipoMurRec* muro = muroSu(QLineF(kAngoli[i], kAngoli[(i + 1) % kNumeroMuri]));
            const CTipoMurRec* seguente = muroSu(QLineF(kAngoli[(i + 1) % kNumeroMuri], kAngoli[(i + 2) % kNumeroMuri]));
            QVERIFY2(muro && seguente, qPrintable(QStringLiteral("no wall along side %1").arg(i)));
            // Each wall starts where the one before ends: the room is closed.
            QVERIFY(QLineF(muro->getAxeScene().p2(), seguente->getAxeScene().p1()).length() < kTolleranza);
            QVERIFY2(QLineF(muro->getAxeScene().p2(), kAngoli[(i + 1) % kNumeroMuri]).length() <= unPixel(),
                     qPrintable(testo(muro->getAxeScene())));
            QCOMPARE(muro->spessP(0) + muro->spessP(1), kSpessoreMuro);
        }
    }

    void aDoorAndAWindowGoOnTwoWalls()
    {
        QVERIFY(premi("toolButton_Aperture"));
        QVERIFY(scegliVoce(*this, "comboBox_porta_fin", kVocePorta));
        trascina(kPortaDa, kPortaA);
        // The opening just placed is selected: the combo would change it, not the next.
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Aperture"));
        QVERIFY(scegliVoce(*this, "comboBox_porta_fin", kVoceFinestra));
        trascina(kFinestraDa, kFinestraA);
        tasto(Qt::Key_Escape);

        CTipoMurRec* primo = muroSu(QLineF(kAngoli[0], kAngoli[1]));
        CTipoMurRec* secondo = muroSu(QLineF(kAngoli[1], kAngoli[2]));
        QVERIFY(primo && secondo);
        QCOMPARE(aperture(primo).size(), 1);
        QCOMPARE(aperture(secondo).size(), 1);
        QCOMPARE(numeroAperture(), 2);
        const CTipoAperturaRec* porta = aperture(primo).first();
        const CTipoAperturaRec* finestraMuro = aperture(secondo).first();
        QVERIFY(porta->getPortaSI());
        QVERIFY(!finestraMuro->getPortaSI());
        // Where the mouse put them, to the pixel.
        QVERIFY(qAbs(porta->larghezza() - QLineF(kPortaDa, kPortaA).length()) <= 2 * unPixel());
        QVERIFY(qAbs(porta->dist_extr_1() - QLineF(kAngoli[0], kPortaDa).length()) <= 2 * unPixel());
        QVERIFY(qAbs(finestraMuro->larghezza() - QLineF(kFinestraDa, kFinestraA).length()) <= 2 * unPixel());
        QVERIFY(qAbs(finestraMuro->dist_extr_1() - QLineF(kAngoli[1], kFinestraDa).length()) <= 2 * unPixel());
        m_muriDisegnati = descriviMuri();
        m_apertureDisegnate = descriviAperture();
    }

    void threeUndosAndThreeRedosGoBackAndForth()
    {
        // Undone from the last: the window, the choice of a window in the opening page
        // (the panel shows a door again), the door.
        struct Passo
        {
            int muri;
            int aperture;
            int vocePorta;
        };
        const Passo dopoAnnulla[] = {{4, 1, kVoceFinestra}, {4, 1, kVocePorta}, {4, 0, kVocePorta}};
        const Passo disegnato{4, 2, kVoceFinestra};
        const auto verificaPasso = [this](const Passo& atteso) {
            QCOMPARE(muri().size(), atteso.muri);
            QCOMPARE(numeroAperture(), atteso.aperture);
            QCOMPARE(finestra().ui->comboBox_porta_fin->currentIndex(), atteso.vocePorta);
        };
        for (const Passo& atteso : dopoAnnulla) {
            QVERIFY(premi("actionAnnulla"));
            verificaPasso(atteso);
            if (QTest::currentTestFailed())
                return;
        }
        for (int i = 1; i >= -1; --i) {
            QVERIFY(premi("actionRipristina"));
            verificaPasso(i >= 0 ? dopoAnnulla[i] : disegnato);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(descriviMuri(), m_muriDisegnati);
        QCOMPARE(descriviAperture(), m_apertureDisegnate);
        verifica3D();
    }

    void theDockShowsTheRoomWithItsOpenings()
    {
        verifica3D();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(scegliVoce(*this, "comboBox_vista", kVistaAutocentra));
        QString perche;
        QTRY_VERIFY2_WITH_TIMEOUT(muriInVista(perche), qPrintable(perche), kAttesaVistaMs);
    }

    void savedClosedAndOpenedTheRoomIsTheSame()
    {
        prompter().fileDaSalvare << m_file;
        const QRect dove = finestra().geometry();
        QVERIFY(premi("actionSalva_Disegno"));
        QVERIFY(QFileInfo(m_file).isFile());
        QVERIFY(!finestra().isWindowModified());

        prompter().messaggi.clear();
        QVERIFY(premi("actionEsci"));
        QVERIFY(!finestra().isVisible());
        // Saved: closing asks nothing.
        QCOMPARE(prompter().messaggi, QStringList());

        QVERIFY(riavvia());
        prompter().messaggi.clear();
        prompter().fileDaAprire << m_file;
        QVERIFY(premi("actionApri"));
        // A program just started has nothing in use: the file opens in its window.
        QCOMPARE(m_avvii.size(), 1);
        QCOMPARE(prompter().messaggi, QStringList());
        QCOMPARE(descriviMuri(), m_muriDisegnati);
        QCOMPARE(descriviAperture(), m_apertureDisegnate);
        QVERIFY(!finestra().isWindowModified());
        // The window takes the place and size it had, not a title bar lower.
        QTRY_COMPARE(finestra().geometry(), dove);
        verifica3D();
    }
};

TAVEM_TEST(TestPercorsoStanza)
} // namespace
} // namespace tst_percorsostanza

#include "tst_percorsostanza.moc"
