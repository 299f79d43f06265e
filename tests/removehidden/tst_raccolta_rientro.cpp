// The engine at work lets events through: a document load, or a stage started by one of
// them, is refused and leaves the run untouched, while the engine's own nested stages
// go on. Memory running out while faces are stored is reported, never the end of the
// program.
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/statovr.h"
#include "document/cserialize.h"
#include "tests/prompterprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/removehidden/memorialimitata.h"
#include "tests/removehidden/uscitastandard.h"
#include "tests/testrunner.h"
#include "view3d/tipopartespli.h"

#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace tst_raccolta_rientro {
namespace {

using namespace removehidden;
using namespace poligoniprova;

constexpr double kLato = 100;

class TestRientroVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // While a stage runs no document is read: the user is told and the floors stay.
    void documentoNonLetto()
    {
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("salvato.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &w));
        const QList<CTipoLucRec*> piani = w.mainHdl;
        CTipoLucRec* ultimo = nullptr;
        prompter.avvisi.clear();
        {
            const UsoMotoreVR uso;
            QCOMPARE(CSerialize::leggiDocumento(percorso, w.getScene(), ultimo), CSerialize::EsitoLettura::Rifiutato);
            QVERIFY(!w.loadFile(percorso));
        }
        QCOMPARE(w.mainHdl, piani);
        QCOMPARE(prompter.avvisi.size(), 2);
        QVERIFY(prompter.avvisi.first().contains(percorso));
        // The same file is read once the engine is idle.
        QCOMPARE(CSerialize::leggiDocumento(percorso, w.getScene(), ultimo), CSerialize::EsitoLettura::Completo);
        QVERIFY(w.mainHdl != piani);
    }

    // Events let through during a collection start another collection and a document
    // load: both are refused, and the run completes with nothing to report.
    void avviatiDagliEventi()
    {
        tavemtest::PrompterProva prompter;
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.scatola(w.piano(300), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-300, 50, 120}, {50, 50, 50});
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("salvato.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &w));

        bool chiamato = false, inUso = false, esitoDentro = true;
        std::string erroreDentro;
        int facceDentro = -1;
        CSerialize::EsitoLettura lettura = CSerialize::EsitoLettura::Completo;
        QMetaObject::invokeMethod(
            &w,
            [&] {
                chiamato = true;
                inUso = motoreVRInUso();
                facceDentro = numPoligoniVR;
                esitoDentro = collectFacesVR(&w);
                erroreDentro = erroreVR;
                CTipoLucRec* ultimo = nullptr;
                lettura = CSerialize::leggiDocumento(percorso, w.getScene(), ultimo);
            },
            Qt::QueuedConnection);
        const QList<CTipoLucRec*> piani = w.mainHdl;
        QVERIFY(collectFacesVR(&w));
        QVERIFY(chiamato);
        QVERIFY(inUso);
        QVERIFY(!esitoDentro);
        QVERIFY(!erroreDentro.empty());
        QCOMPARE(lettura, CSerialize::EsitoLettura::Rifiutato);
        // The refused collection took nothing away: the first floor's faces were there
        // when it came, and the run finished with both floors.
        QCOMPARE(facceDentro, 6);
        QCOMPARE(numPoligoniVR, 12);
        QVERIFY(erroreVR.empty());
        QVERIFY(!motoreVRInUso());
        QCOMPARE(w.mainHdl, piani);
    }

    // A stage of the engine calling the collection from inside its own run is served.
    void annidataNelMotore()
    {
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-300, 50, 120}, {50, 50, 50});
        {
            const UsoMotoreVR fase;
            QVERIFY(collectFacesVR(&w));
            QVERIFY(motoreVRInUso());
        }
        QVERIFY(!motoreVRInUso());
        QCOMPARE(numPoligoniVR, 6);
        QVERIFY(!eventiVRInCorso());
    }

    // No room for the parts of a floor: the failure is reported under its step and the
    // faces stored so far stay as they were.
    void memoriaEsaurita()
    {
        if (sanitizzato())
            QSKIP("a memory checker serves the allocations itself");
        resetStatoVR();
        // A block of its own mapping: the parts' room needs new pages.
        const int32_t n = int32_t(64 * 1024 * 1024 / sizeof(PoligonoVR));
        poligoniVR = static_cast<PoligonoVR*>(std::calloc(std::size_t(n), sizeof(PoligonoVR)));
        QVERIFY(poligoniVR);
        numPoligoniVR = n;
        poligoniVR[n - 1].numFaccia = n;
        PoligonoVR* prima = poligoniVR;
        QList<tipoParteSpli> parti(1000);
        for (tipoParteSpli& p : parti) {
            p.punti = {{0, 0}, {1, 0}, {1, 1}};
            p.quote = {0, 0, 0};
        }
        bool esito = true;
        const QByteArray errore = catturaFlusso(stderr, [&] {
            senzaNuovaMemoria([&] { esito = addPartFaces(parti, 0, 0); });
        });
        if (esito) {
            resetStatoVR();
            QSKIP("the address-space limit did not stop the reallocation here");
        }
        QCOMPARE(errore, QByteArray("gpc malloc failure: face creation\n"));
        QCOMPARE(numPoligoniVR, n);
        QCOMPARE(poligoniVR, prima);
        QCOMPARE(poligoniVR[n - 1].numFaccia, n);
        resetStatoVR();
    }
};

TAVEM_TEST(TestRientroVR)

} // namespace
} // namespace tst_raccolta_rientro

#include "tst_raccolta_rientro.moc"
