// Drawings exchanged with other programs as a user does it, judged by what shows on the
// plan and by ezdxf: texts come in at their height in every unit and keep it through a
// round trip of our own, the written file names its unit and the import box shows it.
// The drawing in millimetres is made by tests/fixtures/dxf/createstimillimetri.py.
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "elements/ctipotxtrec.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/importautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tst_percorsoscambiodxf {
namespace {

QString testiMillimetri() { return QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/testi_millimetri.dxf"); }

// The drawing's texts: 25 mm capitals, "HHHH" turned by 30 degrees at (1000, 2000),
// "EEEE" upright with its baseline on (1000, -3000).
constexpr double kAltezzaFile = 25;
const QPointF kTestoRuotato(1000, 2000);
const QPointF kTestoMultiplo(1000, -3000);
constexpr double kRotazioneFile = 30;

// Pixels a capital gets on the rendered plan: enough that a pixel is under 1 %.
constexpr double kPixelMaiuscola = 200;

// What ink a text leaves on the plan, in the text's own frame: origin at `origine`
// (scene), x along the text, y downwards, in centimetres. The plan is rendered around
// the text at `pixelCm` pixels a centimetre; a pixel is ink when it is nearer the text's
// colour than the background's.
QRectF inchiostro(const CTipoTxtRec* testo, QPointF origine, double pixelCm)
{
    QGraphicsScene* scena = testo->scene();
    const QRectF sorgente = testo->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    QImage immagine(int(std::ceil(sorgente.width() * pixelCm)), int(std::ceil(sorgente.height() * pixelCm)),
                    QImage::Format_RGB32);
    const QColor sfondo = testo->defaultTextColor().lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    immagine.fill(sfondo);
    // The scene paints its own background over it.
    {
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setRenderHint(QPainter::TextAntialiasing);
        scena->render(&pittore, QRectF(0, 0, sorgente.width() * pixelCm, sorgente.height() * pixelCm), sorgente);
    }
    const QTransform t = testo->sceneTransform();
    const double gradi = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    const QTransform nelTesto = QTransform().rotate(-gradi);
    // Nearer the text's colour than half the way to the background's, in every channel:
    // the plan's axes and grid, in colours of their own, are no ink.
    const QColor colore = testo->defaultTextColor();
    const auto inchiostroDi = [&](QRgb pixel) {
        const int canali[3][2] = {{qRed(pixel), colore.red()}, {qGreen(pixel), colore.green()}, {qBlue(pixel), colore.blue()}};
        const int soglia = std::abs(sfondo.lightness() - colore.lightness()) / 2;
        return std::all_of(std::begin(canali), std::end(canali), [soglia](const int* c) { return std::abs(c[0] - c[1]) < soglia; });
    };
    double sinistra = INFINITY, destra = -INFINITY, alto = INFINITY, basso = -INFINITY;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            if (!inchiostroDi(immagine.pixel(x, y)))
                continue;
            const QPointF inScena = sorgente.topLeft() + QPointF(x + 0.5, y + 0.5) / pixelCm;
            const QPointF p = nelTesto.map(inScena - origine);
            sinistra = std::min(sinistra, p.x());
            destra = std::max(destra, p.x());
            alto = std::min(alto, p.y());
            basso = std::max(basso, p.y());
        }
    if (sinistra > destra)
        return QRectF();
    // Each pixel stands for its square.
    const double mezzo = 0.5 / pixelCm;
    return QRectF(QPointF(sinistra, alto), QPointF(destra, basso)).adjusted(-mezzo, -mezzo, mezzo, mezzo);
}

// The text on the drawing layer `layer` of `disegno`, or null.
CTipoTxtRec* testoSulLayer(DXFGraphicsItem* disegno, const QString& layer)
{
    for (QGraphicsItem* figlio : disegno->childItems()) {
        auto* livello = dynamic_cast<CTipoLucRec*>(figlio);
        if (!livello || livello->getNomeLuc() != layer)
            continue;
        for (QGraphicsItem* elemento : livello->childItems())
            if (auto* testo = dynamic_cast<CTipoTxtRec*>(elemento))
                return testo;
    }
    return nullptr;
}

QString misura(const QRectF& r)
{
    return QStringLiteral("x %1..%2 y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

// A line of the file by its end points, the same whichever way it runs, to a
// thousandth of the file's unit.
QString chiaveLinea(const QJsonObject& dati)
{
    QStringList estremi;
    for (const char* chiave : {"start", "end"}) {
        const QJsonArray p = dati.value(QLatin1String(chiave)).toArray();
        estremi << QStringLiteral("%1 %2").arg(std::round(p.at(0).toDouble() * 1000) / 1000).arg(
                       std::round(p.at(1).toDouble() * 1000) / 1000);
    }
    estremi.sort();
    return estremi.join(QLatin1String(" - "));
}

// The exchange unit code of the program's length unit, and whether it is metric.
int codiceUnita(MyFormatter::UnitOfMeasure unita)
{
    switch (unita) {
    case MyFormatter::kmillimetri: return 4;
    case MyFormatter::kcentimetri: return 5;
    case MyFormatter::kmetri: return 6;
    case MyFormatter::kchilometri: return 7;
    case MyFormatter::kpollici: return 1;
    case MyFormatter::kpiedi:
    case MyFormatter::kpiediFraz: return 2;
    default: return 0;
    }
}

class TestPercorsoScambioDxf : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // The drawings on the active floor.
    QList<DXFGraphicsItem*> disegni() const
    {
        QList<DXFGraphicsItem*> trovati;
        for (QGraphicsItem* figlio : finestra().currentLayer()->childItems())
            if (auto* d = dynamic_cast<DXFGraphicsItem*>(figlio); d && !d->deleted())
                trovati << d;
        return trovati;
    }

    // Imports `file` in the options box's unit `indiceUM`, where the file puts it (not
    // brought into the sheet), and gives the drawing it made.
    DXFGraphicsItem* importa(const QString& file, int indiceUM)
    {
        const QList<DXFGraphicsItem*> prima = disegni();
        const auto doveNelFile = [](QDialog* opzioni) {
            opzioni->findChild<QCheckBox*>(QStringLiteral("portadentro"))->setChecked(false);
        };
        if (!tavemtest::importaDxf(*this, file, indiceUM, doveNelFile))
            return nullptr;
        for (DXFGraphicsItem* d : disegni())
            if (!prima.contains(d))
                return d;
        return nullptr;
    }

    // Leaves nothing selected and each drawing but `disegno` out of sight, so the plan
    // rendered around a text shows that text alone.
    void soloDisegno(DXFGraphicsItem* disegno)
    {
        pianta()->scene()->clearSelection();
        for (DXFGraphicsItem* d : disegni())
            d->setVisible(d == disegno);
    }

private Q_SLOTS:
    // The user's plan written as R2000 and read by ezdxf: it names the unit it is
    // written in, holds each line once, and its text comes back from the file at the
    // size and place it had.
    void aPlanWrittenOutNamesItsUnitHoldsEachLineOnceAndKeepsItsTexts()
    {
        if (!tavemtest::ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the export cannot be read back");
        tavemtest::disegnaStanzaSegmentoTesto(*this);
        const QList<CTipoTxtRec*> testi = tavemtest::viviDel<CTipoTxtRec>(finestra().currentLayer());
        QCOMPARE(testi.size(), 1);
        const CTipoTxtRec* nostro = testi.constFirst();
        QCOMPARE(nostro->toPlainText(), QStringLiteral("Soggiorno"));
        const double pixelCm = 3 * kPixelMaiuscola / nostro->sceneBoundingRect().height();
        const QPointF origine = nostro->scenePos();
        const QRectF prima = inchiostro(nostro, origine, pixelCm);

        const QString file = percorso(QStringLiteral("stanza.dxf"));
        prompter().messaggi.clear();
        QVERIFY(tavemtest::esportaPianoDxf2000(*this, file));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(file).size() > 0);

        const tavemtest::LetturaEzdxf letto =
            tavemtest::leggiConEzdxf(file, {QStringLiteral("$INSUNITS"), QStringLiteral("$MEASUREMENT")});
        QVERIFY2(letto.letto, qPrintable(letto.errore));
        QVERIFY2(letto.erroriAudit == 0, qPrintable(letto.messaggiAudit.join(QLatin1Char('\n'))));
        const MyFormatter::UnitOfMeasure unita = finestra().FormatLunghezza().unitaDiMisura();
        QCOMPARE(letto.header.value(QStringLiteral("$INSUNITS")).toInt(), codiceUnita(unita));
        QVERIFY(codiceUnita(unita) != 0);
        QCOMPARE(letto.header.value(QStringLiteral("$MEASUREMENT")).toInt(), codiceUnita(unita) >= 4 ? 1 : 0);

        QMap<QString, int> linee;
        for (const tavemtest::EntitaEzdxf& e : letto.entitaDiTipo(QStringLiteral("LINE")))
            ++linee[chiaveLinea(e.dati)];
        QVERIFY(linee.size() > 10);
        QStringList ripetute;
        for (auto it = linee.cbegin(); it != linee.cend(); ++it)
            if (it.value() > 1)
                ripetute << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(it.value());
        QVERIFY2(ripetute.isEmpty(), qPrintable(ripetute.join(QLatin1Char('\n'))));

        DXFGraphicsItem* disegno = importa(file, tavemtest::kUnitaCentimetri);
        QVERIFY2(disegno, "the written plan was not imported");
        soloDisegno(disegno);
        const CTipoTxtRec* tornato = nullptr;
        for (QGraphicsItem* livello : disegno->childItems())
            for (QGraphicsItem* figlio : livello->childItems())
                if (auto* t = dynamic_cast<CTipoTxtRec*>(figlio); t && t->toPlainText() == nostro->toPlainText())
                    tornato = t;
        QVERIFY2(tornato, "the text did not come back");
        const QRectF dopo = inchiostro(tornato, origine, pixelCm);
        const QString confronto = QStringLiteral("%1 against %2").arg(misura(dopo), misura(prima));
        QVERIFY2(qAbs(dopo.height() / prima.height() - 1) < 0.02, qPrintable(confronto));
        QVERIFY2(qAbs(dopo.width() / prima.width() - 1) < 0.02, qPrintable(confronto));
        QVERIFY2(QLineF(dopo.topLeft(), prima.topLeft()).length() < 0.05 * prima.height(), qPrintable(confronto));
        schermata(QStringLiteral("scambiodxf_ritorno"));
        disegno->setVisible(false);
    }

    // The capitals drawn as tall as the file's text height, the baseline on the file's
    // insertion point, turned as the file turns them; the same text ten times larger
    // when the same file is taken in centimetres.
    void textsShowAtTheFilesHeightInEveryUnit_data()
    {
        QTest::addColumn<int>("indiceUM");
        QTest::addColumn<double>("cmPerUnita");
        QTest::newRow("millimetres") << tavemtest::kUnitaMillimetri << 0.1;
        QTest::newRow("centimetres") << tavemtest::kUnitaCentimetri << 1.0;
    }
    void textsShowAtTheFilesHeightInEveryUnit()
    {
        QFETCH(int, indiceUM);
        QFETCH(double, cmPerUnita);
        prompter().messaggi.clear();
        DXFGraphicsItem* disegno = importa(testiMillimetri(), indiceUM);
        QVERIFY2(disegno, "no drawing imported");
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        soloDisegno(disegno);

        const double altezza = kAltezzaFile * cmPerUnita;
        const double pixelCm = kPixelMaiuscola / altezza;
        const struct {
            const char* layer;
            QPointF inserimento;
            double gradi;
        } casi[] = {{"Testi", kTestoRuotato, kRotazioneFile}, {"Note", kTestoMultiplo, 0}};
        QList<double> larghezze;
        for (const auto& caso : casi) {
            const CTipoTxtRec* testo = testoSulLayer(disegno, QString::fromLatin1(caso.layer));
            QVERIFY2(testo, caso.layer);
            // The file's y goes up, the plan's down.
            const QPointF origine(caso.inserimento.x() * cmPerUnita, -caso.inserimento.y() * cmPerUnita);
            const QRectF visto = inchiostro(testo, origine, pixelCm);
            const QString dove = QStringLiteral("%1: %2 for capitals of %3 cm").arg(caso.layer, misura(visto)).arg(altezza);
            QVERIFY2(qAbs(-visto.top() - altezza) < 0.02 * altezza, qPrintable(dove));
            QVERIFY2(qAbs(visto.bottom()) < 0.02 * altezza, qPrintable(dove));
            // An H starts a little after its origin, never before it.
            QVERIFY2(visto.left() > -0.02 * altezza && visto.left() < 0.3 * altezza, qPrintable(dove));
            QVERIFY2(qAbs(testo->sceneTransform().map(QLineF(0, 0, 1, 0)).angle() - caso.gradi) < 1e-6,
                     qPrintable(dove));
            larghezze << visto.width() / altezza;
        }
        // Four capitals are wider than tall, and as wide against their height in any unit.
        static QList<double> larghezzeMillimetri;
        for (double l : larghezze)
            QVERIFY2(l > 2 && l < 6, qPrintable(QString::number(l)));
        if (indiceUM == tavemtest::kUnitaMillimetri)
            larghezzeMillimetri = larghezze;
        else
            for (int i = 0; i < larghezze.size(); ++i)
                QVERIFY2(qAbs(larghezze.at(i) / larghezzeMillimetri.value(i, 1) - 1) < 0.02,
                         qPrintable(QStringLiteral("%1 against %2").arg(larghezze.at(i)).arg(larghezzeMillimetri.value(i))));
        schermata(QStringLiteral("scambiodxf_testi_%1").arg(QTest::currentDataTag()));
        disegno->setVisible(false);
    }

    // Damage that would garble or lose a record without a word refuses the file, naming
    // the line; an entity of a kind the import does not know is left out under that
    // reason, named.
    void aDamagedDrawingSaysWhereOrWhat_data()
    {
        QTest::addColumn<QByteArray>("sano");
        QTest::addColumn<QByteArray>("danneggiato");
        QTest::addColumn<QString>("messaggio"); // %1: the line of the damaged value
        const QString riga = QStringLiteral("Dxf/Dwg Error:Damaged DXF file (line %1): group code %2 needs a number");
        QTest::newRow("a line's end written with a thousands mark")
            << QByteArray("AcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1000.0\n")
            << QByteArray("AcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.000,0\n") << riga.arg(QStringLiteral("%1"), QStringLiteral("11"));
        QTest::newRow("a text style's width with a decimal comma")
            << QByteArray("Standard\n 70\n0\n 40\n0.0\n 41\n1.0\n")
            << QByteArray("Standard\n 70\n0\n 40\n0.0\n 41\n1,0\n") << riga.arg(QStringLiteral("%1"), QStringLiteral("41"));
        QTest::newRow("a garbled entity kind")
            << QByteArray("  0\nTEXT\n") << QByteArray("  0\nTEXX\n")
            << QStringLiteral("Entità di tipo sconosciuto non importate: 1 (TEXX)");
    }
    void aDamagedDrawingSaysWhereOrWhat()
    {
        QFETCH(QByteArray, sano);
        QFETCH(QByteArray, danneggiato);
        QFETCH(QString, messaggio);
        QFile fixture(testiMillimetri());
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray bytes = fixture.readAll();
        const qsizetype dove = bytes.indexOf(sano);
        QVERIFY(dove >= 0);
        bytes.replace(dove, sano.size(), danneggiato);
        // The value changed stands on the last line of the replaced text.
        const qsizetype valore = bytes.lastIndexOf('\n', dove + danneggiato.size() - 2) + 1;
        const int riga = int(bytes.left(valore).count('\n')) + 1;
        const QString file = percorso(QStringLiteral("danneggiato.dxf"));
        QFile scritto(file);
        QVERIFY(scritto.open(QIODevice::WriteOnly));
        scritto.write(bytes);
        scritto.close();

        prompter().messaggi.clear();
        const QList<DXFGraphicsItem*> prima = disegni();
        // A refused file is refused as it is read, before the options box.
        const bool rifiutato = messaggio.contains(QLatin1String("%1"));
        if (rifiutato) {
            prompter().fileDaAprire << file;
            QVERIFY(scegliDalMenu("menuPiani", "actionDxf_Dwg_Import", {"menuImporta"}));
            QCOMPARE(disegni(), prima);
        } else {
            QVERIFY(tavemtest::importaDxf(*this, file, tavemtest::kUnitaMillimetri));
        }
        const QString atteso = rifiutato ? messaggio.arg(riga) : messaggio;
        QCOMPARE(prompter().messaggi, QStringList{atteso});
        for (DXFGraphicsItem* d : disegni())
            if (!prima.contains(d))
                d->setVisible(false);
    }

    // A file in millimetres taken while the program works in centimetres: the box offers
    // the program's unit and shows beside it the unit the file names; a file of ours
    // names the unit it was written in.
    void theImportBoxShowsTheUnitTheFileNames()
    {
        QCOMPARE(finestra().FormatLunghezza().unitaDiMisura(), MyFormatter::kcentimetri);
        const auto unitaNelBox = [this](const QString& file) {
            QString visto;
            const auto guarda = [&visto](QDialog* opzioni) {
                const auto* unita = opzioni->findChild<QComboBox*>(QStringLiteral("comboBox_UM"));
                visto = unita->currentText();
                const auto* delFile = opzioni->findChild<QLabel*>(QStringLiteral("label_unitaFile"));
                if (delFile && delFile->isVisibleTo(opzioni))
                    visto += QLatin1String(" | ") + delFile->text();
            };
            const QList<DXFGraphicsItem*> prima = disegni();
            tavemtest::importaDxf(*this, file, tavemtest::kUnitaProposta, guarda);
            for (DXFGraphicsItem* d : disegni())
                if (!prima.contains(d))
                    d->setVisible(false);
            return visto;
        };
        QCOMPARE(unitaNelBox(testiMillimetri()), QStringLiteral("Centimetri (cm) | nel file: Millimetri (mm)"));
        // A file that names no unit shows none.
        QCOMPARE(unitaNelBox(QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/pianta_r12.dxf")), QStringLiteral("Centimetri (cm)"));
    }
};

TAVEM_TEST(TestPercorsoScambioDxf)
} // namespace
} // namespace tst_percorsoscambiodxf

#include "tst_percorsoscambiodxf.moc"
