// A room drawn with the palette's tools goes out as IFC through the export menu, an
// outside reader (web-ifc) finds the walls with their voids, the door and the window,
// each wall in its material's colour, and the floor menu's import brings the bodies back
// onto the emptied floor where they were, in those colours.
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/ifc/letturawebifc.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tst_percorsoifc {
namespace {

using tavemtest::Ingombro;

// Centimetres: what a body may move on its way out and back (the file keeps metres
// to a tenth of a millimetre; a frame is a panel 2 cm thick on the opening's line).
constexpr double kTolleranzaCm = 0.5;
constexpr double kTolleranzaInfissoCm = 1.5;
constexpr double kCmPerMetro = 100;

// web-ifc's bounds (metres, z up, the file's y the plan's y turned round) in the plan's terms.
Ingombro inPianta(const tavemtest::ProdottoWebIfc& p)
{
    return {QRectF(QPointF(p.min[0], -p.max[1]) * kCmPerMetro, QPointF(p.max[0], -p.min[1]) * kCmPerMetro),
            p.min[2] * kCmPerMetro, p.max[2] * kCmPerMetro};
}

// The colour a wall's body is drawn in: its material's, or the 3D view's neutral grey
// without one.
QColor coloreCorpo(CTipoMurRec* muro)
{
    CTipoMateriale* materiale = muro->muroMat(CTipoMurRec::kMatSopra);
    return materiale ? materiale->coloreMatRGB : COLOR_NEUTRAL_3D;
}

bool stessoColore(const QColor& a, const QColor& b)
{
    constexpr double kScarto = 0.01;
    return qAbs(a.redF() - b.redF()) < kScarto && qAbs(a.greenF() - b.greenF()) < kScarto
           && qAbs(a.blueF() - b.blueF()) < kScarto;
}

const tavemtest::ProdottoWebIfc* prodotto(const tavemtest::LetturaWebIfc& l, int id)
{
    for (const tavemtest::ProdottoWebIfc& p : l.prodotti)
        if (p.id == id)
            return &p;
    return nullptr;
}

class TestPercorsoIfc : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void theRoomIsDrawnWithThePalettesTools()
    {
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QCOMPARE(stanza.muri.size(), 4);
        QVERIFY2(stanza.porta, "the opening tool made no door");
        QVERIFY2(stanza.finestra, "the opening tool made no window");
        QVERIFY2(stanza.solaio, "the polygon tool made no slab");
        QCOMPARE(stanza.solaio->classeIFC(), QStringLiteral("IfcSlab"));
        for (CTipoMurRec* muro : stanza.muri) {
            m_muri << tavemtest::ingombroDi(muro);
            m_coloriMuri << coloreCorpo(muro);
        }
        m_muroDellaPorta = tavemtest::ingombroDi(stanza.porta->parentWall());
        m_muroDellaFinestra = tavemtest::ingombroDi(stanza.finestra->parentWall());
        m_porta = tavemtest::ingombroDi(stanza.porta);
        m_finestra = tavemtest::ingombroDi(stanza.finestra);
        m_solaio = tavemtest::ingombroDi(stanza.solaio);

        // The polygon page still shown says the slab's vertex count in words not cut off.
        auto* etichetta = finestra().findChild<QLabel*>(QStringLiteral("label_78"));
        QVERIFY(etichetta && etichetta->isVisible());
        QVERIFY2(etichetta->width() >= etichetta->fontMetrics().horizontalAdvance(etichetta->text()),
                 qPrintable(etichetta->text()));
    }

    // The schema dialog answered with its first choice (IFC4), the file chooser by the prompter.
    void theExportWritesTheFile()
    {
        m_file = percorso(QStringLiteral("stanza.ifc"));
        prompter().messaggi.clear();
        prompter().fileDaSalvare << m_file;
        alProssimoDialogo([](QDialog* d) {
            auto* bottoni = d->findChild<QDialogButtonBox*>();
            QVERIFY(bottoni);
            bottoni->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(premi("actionDisegno_in_formato_IFC"));
        QCOMPARE(prompter().messaggi, QStringList());
        QVERIFY(QFileInfo(m_file).size() > 0);
    }

    void anOutsideReaderFindsTheWallsWithTheirOpenings()
    {
        QSKIP_SENZA_WEBIFC();
        const tavemtest::LetturaWebIfc l = tavemtest::leggiConWebIfc(m_file);
        QVERIFY2(l.letta, qPrintable(l.errore));
        QCOMPARE(l.schema, QStringLiteral("IFC4"));
        QCOMPARE(l.conteggio(QStringLiteral("IFCWALL")) + l.conteggio(QStringLiteral("IFCWALLSTANDARDCASE")), 4);
        QCOMPARE(l.conteggio(QStringLiteral("IFCOPENINGELEMENT")), 2);
        QCOMPARE(l.conteggio(QStringLiteral("IFCRELVOIDSELEMENT")), 2);
        QCOMPARE(l.conteggio(QStringLiteral("IFCDOOR")), 1);
        QCOMPARE(l.conteggio(QStringLiteral("IFCWINDOW")), 1);
        QCOMPARE(l.conteggio(QStringLiteral("IFCSLAB")), 1);

        // Every wall body stands where its wall is drawn.
        QList<tavemtest::ProdottoWebIfc> muri = l.prodottiDi(QStringLiteral("IFCWALL"));
        muri << l.prodottiDi(QStringLiteral("IFCWALLSTANDARDCASE"));
        QCOMPARE(muri.size(), 4);
        for (int k = 0; k < m_muri.size(); ++k) {
            const Ingombro& atteso = m_muri.at(k);
            const tavemtest::ProdottoWebIfc* trovato = nullptr;
            for (const tavemtest::ProdottoWebIfc& p : muri)
                if (tavemtest::simile(inPianta(p), atteso, kTolleranzaCm))
                    trovato = &p;
            QVERIFY2(trovato, qPrintable(QStringLiteral("no wall body at ") + tavemtest::testo(atteso)));
            QCOMPARE(trovato->colori.size(), 1);
            QVERIFY2(stessoColore(trovato->colori.constFirst(), m_coloriMuri.at(k)),
                     qPrintable(trovato->colori.constFirst().name() + QStringLiteral(" / ") + m_coloriMuri.at(k).name()));
        }
        const QList<tavemtest::ProdottoWebIfc> solai = l.prodottiDi(QStringLiteral("IFCSLAB"));
        QCOMPARE(solai.size(), 1);
        QVERIFY2(tavemtest::simile(inPianta(solai.first()), m_solaio, kTolleranzaCm, false),
                 qPrintable(tavemtest::testo(inPianta(solai.first()))));

        // The door and the window stand in their openings, and each opening voids the
        // wall it was drawn on.
        const struct {
            const char* tipo;
            Ingombro infisso;
            Ingombro muro;
        } casi[] = {{"IFCDOOR", m_porta, m_muroDellaPorta}, {"IFCWINDOW", m_finestra, m_muroDellaFinestra}};
        for (const auto& caso : casi) {
            const QList<tavemtest::ProdottoWebIfc> infissi = l.prodottiDi(QLatin1String(caso.tipo));
            QCOMPARE(infissi.size(), 1);
            QVERIFY2(tavemtest::simile(inPianta(infissi.first()), caso.infisso, kTolleranzaInfissoCm),
                     qPrintable(tavemtest::testo(inPianta(infissi.first())) + QStringLiteral(" / ")
                                + tavemtest::testo(caso.infisso)));
            int vano = 0;
            for (const tavemtest::RelazioneWebIfc& r : l.relazioni)
                if (r.tipo == QLatin1String("IFCRELFILLSELEMENT") && r.relati.contains(infissi.first().id))
                    vano = r.relativo;
            QVERIFY2(vano, caso.tipo);
            const tavemtest::ProdottoWebIfc* muro = nullptr;
            for (const tavemtest::RelazioneWebIfc& r : l.relazioni)
                if (r.tipo == QLatin1String("IFCRELVOIDSELEMENT") && r.relati.contains(vano))
                    muro = prodotto(l, r.relativo);
            QVERIFY2(muro, caso.tipo);
            QVERIFY2(tavemtest::simile(inPianta(*muro), caso.muro, kTolleranzaCm),
                     qPrintable(tavemtest::testo(inPianta(*muro)) + QStringLiteral(" / ") + tavemtest::testo(caso.muro)));
        }
    }

    // The floor emptied (a new document opens in another instance of the program, out
    // of this session's reach), then the floor menu's import: each body comes back as a
    // mesh where its element was.
    void theImportBringsTheRoomBackIntoAnEmptyFloor()
    {
        QVERIFY(premi("actionSeleziona_piano_attivo"));
        QVERIFY(premi("actionCancella"));
        QCOMPARE(elementiVivi(), 0);
        prompter().messaggi.clear();
        prompter().fileDaAprire << m_file;
        QVERIFY(premi("actionIFC"));
        QCOMPARE(prompter().messaggi, QStringList());

        QList<Ingombro> letti;
        QList<QColor> colori;
        for (CTipoMeshRec* mesh : tavemtest::meshDel(finestra().currentLayer())) {
            letti << tavemtest::ingombroDi(mesh);
            colori << mesh->getColorItem();
        }
        QString elenco;
        for (const Ingombro& i : std::as_const(letti))
            elenco += tavemtest::testo(i) + QLatin1Char('\n');
        const auto cerca = [&](const Ingombro& atteso, double tolleranza, bool conQuote, const QColor& colore = QColor()) {
            for (int k = 0; k < letti.size(); ++k)
                if (tavemtest::simile(letti.at(k), atteso, tolleranza, conQuote)
                    && (!colore.isValid() || stessoColore(colori.at(k), colore)))
                    return true;
            return false;
        };
        for (int k = 0; k < m_muri.size(); ++k)
            QVERIFY2(cerca(m_muri.at(k), kTolleranzaCm, true, m_coloriMuri.at(k)),
                     qPrintable(tavemtest::testo(m_muri.at(k)) + QLatin1Char(' ') + m_coloriMuri.at(k).name()
                                + QStringLiteral(" not in\n") + elenco));
        QVERIFY2(cerca(m_solaio, kTolleranzaCm, false), qPrintable(tavemtest::testo(m_solaio) + QStringLiteral(" not in\n") + elenco));
        QVERIFY2(cerca(m_porta, kTolleranzaInfissoCm, true), qPrintable(tavemtest::testo(m_porta) + QStringLiteral(" not in\n") + elenco));
        QVERIFY2(cerca(m_finestra, kTolleranzaInfissoCm, true),
                 qPrintable(tavemtest::testo(m_finestra) + QStringLiteral(" not in\n") + elenco));
    }

private:
    int elementiVivi() const
    {
        int n = 0;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* e = dynamic_cast<CTipiElementi*>(item); e && !e->deleted())
                ++n;
        return n;
    }

    QList<Ingombro> m_muri;
    QList<QColor> m_coloriMuri;
    Ingombro m_muroDellaPorta;
    Ingombro m_muroDellaFinestra;
    Ingombro m_porta;
    Ingombro m_finestra;
    Ingombro m_solaio;
    QString m_file;
};

TAVEM_TEST(TestPercorsoIfc)
} // namespace
} // namespace tst_percorsoifc

#include "tst_percorsoifc.moc"
