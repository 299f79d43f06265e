// Copy and paste as a user does them on the plan: the active floor taken with Ctrl+A (the
// floor's light with it), copied with Copia, Copia disegno or Taglia, pasted with Incolla
// from the shortcut, the Modifica menu or the tool bar, through the system clipboard of
// the display; and pasted again into a second program running beside this one. Every
// kind of element comes back where it was, as one undo entry, with the styles it uses;
// an element of an imported drawing comes back as a free element of the floor.
#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"
#include "tests/files/ognitipo.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/importautente.h"
#include "tests/utente/stanzautente.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tst_percorsoappunti {
namespace {

const QString kDisegnoImportato = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/percorso.dxf");
// The materials the copied elements use, which a second program's table lacks.
const QString kMaterialeRosso = QStringLiteral("Appunti rosso");
const QString kMaterialeVerde = QStringLiteral("Appunti verde");
// Where the second program writes what it saw, named by the first.
const char* const kVariabileRapporto = "TAVEM_RAPPORTO_INCOLLA";
const QString kClasseSecondoProgramma = QStringLiteral("IstanzaIncolla");
constexpr int kAttesaSecondoProgrammaMs = 120000;
// How far a channel of a pixel may differ between two drawings of the same elements:
// their antialiased edges; a line drawn or left out differs by far more.
constexpr int kScartoBordi = 96;

// The largest difference of a channel of a pixel between the two images, of one size.
int scartoMassimo(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int scarto = 0;
    for (int riga = 0; riga < x.height(); ++riga) {
        const auto* px = reinterpret_cast<const QRgb*>(x.constScanLine(riga));
        const auto* py = reinterpret_cast<const QRgb*>(y.constScanLine(riga));
        for (int c = 0; c < x.width(); ++c)
            scarto = std::max({scarto, std::abs(qRed(px[c]) - qRed(py[c])), std::abs(qGreen(px[c]) - qGreen(py[c])),
                               std::abs(qBlue(px[c]) - qBlue(py[c])), std::abs(qAlpha(px[c]) - qAlpha(py[c]))});
    }
    return scarto;
}

// What a person would check of an element on the plan: its kind and where it stands.
// A point's and a light's symbol keep their size on screen: only their place counts.
QString firma(const QGraphicsItem* item)
{
    const bool simbolo = item->type() == tipoItem(TYPE_PUNTO) || item->type() == tipoItem(TYPE_LIGHT);
    const QRectF r = simbolo ? QRectF(item->scenePos(), QSizeF()) : item->sceneBoundingRect();
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(item->type() - QGraphicsItem::UserType)
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

bool vivo(const QGraphicsItem* item)
{
    const auto* e = dynamic_cast<const CTipiElementi*>(item);
    return e && !e->deleted() && Scene::isElementoPrincipale(const_cast<QGraphicsItem*>(item));
}

// The live elements of the floor, openings inside their walls included, sorted.
QStringList firme(const CTipoLucRec* piano)
{
    QStringList tutte;
    for (const QGraphicsItem* item : piano->childItems()) {
        if (!vivo(item))
            continue;
        tutte << firma(item);
        if (item->type() == tipoItem(TYPE_WALL))
            for (const QGraphicsItem* figlio : item->childItems())
                if (figlio->type() == tipoItem(TYPE_OPENING) && vivo(figlio))
                    tutte << firma(figlio);
    }
    tutte.sort();
    return tutte;
}

// What `dopo` holds beyond `prima`, each entry counted.
QStringList aggiunte(QStringList dopo, const QStringList& prima)
{
    for (const QString& f : prima)
        dopo.removeOne(f);
    return dopo;
}

QStringList nomiMateriali(const MainWindow& w)
{
    QStringList nomi;
    for (const CTipoMateriale* m : w.materiale)
        if (m)
            nomi << m->nomeMateriale;
    return nomi;
}

CTipoMateriale* nuovoMateriale(MainWindow& w, const QString& nome, const QColor& colore)
{
    auto* m = new CTipoMateriale(&w);
    m->nomeMateriale = nome;
    m->coloreMatRGB = colore;
    m->coloreTrasparenzaRGB = QColor(255, 255, 255);
    w.materiale.append(m);
    w.numMateriali = int(w.materiale.size());
    w.aggiornaMenuMateriali();
    return m;
}

CTipoCloudRec* nuvola(MainWindow& w, CTipoLucRec* piano)
{
    // x, height, plan y: the rectangle below is the points' own.
    const float punti[] = {-300, 0, -310, -250, 10, -295, -220, 20, -280};
    auto* gruppo = new OViSEPointcloud(nullptr);
    gruppo->allocaPunti(3);
    std::memcpy(gruppo->getPoints(), punti, sizeof(punti));
    for (int i = 0; i < 3; ++i)
        gruppo->getColours()[i] = 0xFF808080u;
    gruppo->setNumPoints(3);
    gruppo->setName(QStringLiteral("rilievo"));
    auto* cloud = new CTipoCloudRec(piano, &w);
    cloud->aggiungiGruppo(gruppo);
    cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
    cloud->setRect(QRectF(-300, -310, 80, 30));
    cloud->aggiornaPos();
    cloud->setSelectableMovable();
    return cloud;
}

// How the selection goes to the clipboard and comes back.
enum Copia { kCopiaTasti, kCopiaDisegnoMenu, kTagliaTasti };
enum Incolla { kIncollaTasti, kIncollaMenu, kIncollaBarra };

class TestPercorsoAppunti : public tavemtest::ProvaUtente
{
    Q_OBJECT

    CTipoLucRec* piano() const { return finestra().currentLayer(); }
    QUndoStack* pila() const { return finestra().undoStack; }

    // The room of the user who found the fault (walls, a door, a window, a slab, then a
    // segment and a text), drawn with the palette; beside it an element of every other
    // kind, two materials of the document's own, a point cloud and an imported drawing.
    void preparaDisegno()
    {
        tavemtest::disegnaStanzaSegmentoTesto(*this);

        MainWindow& w = finestra();
        tavemtest::riempiPianoOgniTipo(w, piano(), nuovoMateriale(w, kMaterialeRosso, Qt::red),
                                       nuovoMateriale(w, kMaterialeVerde, Qt::green));
        for (QGraphicsItem* item : piano()->childItems())
            if (auto* e = dynamic_cast<CTipiElementi*>(item))
                e->setSelectableMovable();
        nuvola(w, piano());
        QVERIFY(tavemtest::importaDxf(*this, kDisegnoImportato));
        QVERIFY(tavemtest::disegnoImportatoSu(piano()));
        // Lines are drawn at their width on screen, so their bounds follow the zoom: both
        // programs show the plan at its natural scale.
        QVERIFY(premiSullaBarra("mainToolBar", "actionScala_Naturale"));
        prompter().messaggi.clear();
    }

    void selezionaTutto()
    {
        tasto(Qt::Key_A, Qt::ControlModifier);
        QVERIFY2(!finestra().getScene()->selectedItems().isEmpty(), "Ctrl+A selected nothing");
    }

    void copia(Copia come)
    {
        switch (come) {
        case kCopiaTasti:
            tasto(Qt::Key_C, Qt::ControlModifier);
            break;
        case kCopiaDisegnoMenu:
            QVERIFY(scegliDalMenu("menuModifica", "actionCopia_disegno"));
            break;
        case kTagliaTasti:
            tasto(Qt::Key_X, Qt::ControlModifier);
            break;
        }
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY2(mime && mime->hasFormat(QStringLiteral("Tavem.Cad")), "the copy put no record on the clipboard");
        // Copia puts a picture of the selection beside the record, Copia disegno none.
        QCOMPARE(mime->hasImage(), come != kCopiaDisegnoMenu);
    }

    void incolla(Incolla come)
    {
        switch (come) {
        case kIncollaTasti:
            tasto(Qt::Key_V, Qt::ControlModifier);
            break;
        case kIncollaMenu:
            QVERIFY(scegliDalMenu("menuModifica", "actionIncolla"));
            break;
        case kIncollaBarra:
            QVERIFY(premiSullaBarra("mainToolBar", "actionIncolla"));
            break;
        }
    }

protected:
    void chiudiFunzione() override { premi("toolButton_Freccia"); }

private Q_SLOTS:
    void everyKindComesBackFromTheClipboard_data()
    {
        QTest::addColumn<int>("comeCopia");
        QTest::addColumn<int>("comeIncolla");
        QTest::newRow("Ctrl+C, Ctrl+V") << int(kCopiaTasti) << int(kIncollaTasti);
        QTest::newRow("Copia disegno, Incolla from the menu") << int(kCopiaDisegnoMenu) << int(kIncollaMenu);
        QTest::newRow("Ctrl+X, the tool bar's paste") << int(kTagliaTasti) << int(kIncollaBarra);
    }

    void everyKindComesBackFromTheClipboard()
    {
        QFETCH(int, comeCopia);
        QFETCH(int, comeIncolla);
        QVERIFY(riavvia());
        preparaDisegno();
        if (QTest::currentTestFailed())
            return;
        const QStringList originali = firme(piano());
        selezionaTutto();
        const int vociPrima = pila()->count();
        copia(Copia(comeCopia));
        if (QTest::currentTestFailed())
            return;
        const bool taglio = comeCopia == kTagliaTasti;
        if (taglio) {
            // One entry takes the cut elements away and one undo would bring them back.
            QCOMPARE(pila()->count(), vociPrima + 1);
            QCOMPARE(pila()->text(pila()->count() - 1), QStringLiteral("Taglia"));
            QVERIFY2(aggiunte(originali, firme(piano())) == originali, "the cut left elements on the floor");
        } else {
            QCOMPARE(pila()->count(), vociPrima);
        }

        const QStringList primaDellIncolla = firme(piano());
        const int vociIncolla = pila()->count();
        incolla(Incolla(comeIncolla));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        // Every element lands where it was copied, as one undo entry.
        QCOMPARE(aggiunte(firme(piano()), primaDellIncolla), originali);
        QCOMPARE(pila()->count(), vociIncolla + 1);
        QCOMPARE(pila()->undoText(), QStringLiteral("Incolla"));
        // What was pasted is the selection, and the walls stand in the 3D view.
        for (QGraphicsItem* item : finestra().getScene()->selectedItems()) {
            if (!vivo(item) || item->type() != tipoItem(TYPE_WALL))
                continue;
            QVERIFY2(static_cast<CTipiElementi*>(static_cast<CTipoMurRec*>(item))->get3DOgreModel(), qPrintable(firma(item)));
        }
        pila()->undo();
        QCOMPARE(firme(piano()), primaDellIncolla);
        pila()->redo();
        QCOMPARE(aggiunte(firme(piano()), primaDellIncolla), originali);
    }

    void anElementOfAnImportedDrawingIsPastedAsAFreeElement()
    {
        QVERIFY(riavvia());
        QVERIFY(tavemtest::importaDxf(*this, kDisegnoImportato));
        DXFGraphicsItem* disegno = tavemtest::disegnoImportatoSu(piano());
        QVERIFY(disegno);
        // The drawing turned and stretched, as a user does on its page.
        disegno->setTransform(QTransform().rotate(30).scale(2, 1.5) * disegno->transform());
        QVERIFY(premiSullaBarra("mainToolBar", "actionFitAll"));
        // A line of the drawing and a point of it where nothing else lies on top.
        QGraphicsItem* linea = nullptr;
        QPointF presa;
        for (QGraphicsItem* layer : disegno->childItems())
            for (QGraphicsItem* figlio : layer->childItems()) {
                const auto* segmento = dynamic_cast<CTipoSegRec*>(figlio);
                if (linea || !segmento || figlio->type() != tipoItem(TYPE_SEGMENTI) || !figlio->isVisible())
                    continue;
                for (const qreal t : {0.3, 0.5, 0.7}) {
                    const QPointF p = figlio->mapToScene(segmento->line().pointAt(t));
                    const QList<QGraphicsItem*> sopra = finestra().getScene()->items(p);
                    if (!linea && !sopra.isEmpty() && sopra.first() == figlio) {
                        linea = figlio;
                        presa = p;
                    }
                }
            }
        QVERIFY(linea);
        prompter().messaggi.clear();
        // With the lines' kind chosen in the palette, a click on the line picks it out of
        // the drawing.
        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Freccia"));
        finestra().getScene()->clearSelection();
        clicca(presa);
        QVERIFY2(linea->isSelected(), "a click on the imported drawing's line did not select it");
        const QStringList prima = firme(piano());
        tasto(Qt::Key_C, Qt::ControlModifier);
        tasto(Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        // A segment of the floor itself, lying where the drawing shows the line.
        QCOMPARE(aggiunte(firme(piano()), prima), QStringList{firma(linea)});
        QCOMPARE(pila()->undoText(), QStringLiteral("Incolla"));
    }

    void aSecondProgramPastesWhatThisOneCopied()
    {
        QVERIFY(riavvia());
        preparaDisegno();
        if (QTest::currentTestFailed())
            return;
        const QStringList originali = firme(piano());
        selezionaTutto();
        MainWindow& w = finestra();
        // The picture beside the record: the selection at 150 dots per inch and the
        // drawing scale on the plan's background, as the copy draws it.
        QImage atteso;
        {
            const QScopedValueRollback<bool> fuoriSchermo(w.mrenderOffScreen, true);
            atteso = utility::imageFromSelectionRes(w.getScene()->selectedItems(), 150, w.gPOF.scalaNaturale, -1,
                                                    QColor(w.gPOG.coloreSfondoRGB), &w);
        }
        QVERIFY(!atteso.isNull());
        tasto(Qt::Key_C, Qt::ControlModifier);
        // The clipboard shows what was copied, whatever the plan holds by the time the
        // picture is pasted.
        tasto(Qt::Key_Delete);
        QVERIFY2(firme(piano()) != originali, "Delete left the floor as it was");

        // The second program reads the clipboard from the display while this one keeps
        // serving it.
        const QString rapporto = percorso(QStringLiteral("rapporto.json"));
        QProcess secondo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QLatin1String(kVariabileRapporto), rapporto);
        secondo.setProcessEnvironment(ambiente);
        secondo.setProcessChannelMode(QProcess::ForwardedChannels);
        secondo.start(QCoreApplication::applicationFilePath(), {kClasseSecondoProgramma});
        QVERIFY(secondo.waitForStarted());
        QVERIFY(QTest::qWaitFor([&secondo] { return secondo.state() == QProcess::NotRunning; },
                                kAttesaSecondoProgrammaMs));
        QCOMPARE(secondo.exitCode(), 0);
        QFile file(rapporto);
        QVERIFY2(file.open(QIODevice::ReadOnly), "the second program wrote no report");
        const QJsonObject visto = QJsonDocument::fromJson(file.readAll()).object();
        const auto lista = [&visto](const char* chiave) {
            QStringList l;
            for (const QJsonValue& v : visto.value(QLatin1String(chiave)).toArray())
                l << v.toString();
            return l;
        };
        QVERIFY2(lista("messaggi").isEmpty(), qPrintable(lista("messaggi").join(QLatin1Char('\n'))));
        QCOMPARE(aggiunte(lista("dopo"), lista("prima")), originali);
        QCOMPARE(visto.value(QLatin1String("voce")).toString(), QStringLiteral("Incolla"));
        // The materials the elements use came along into the other document's table.
        QVERIFY(!lista("materialiPrima").contains(kMaterialeRosso));
        QVERIFY(lista("materialiDopo").contains(kMaterialeRosso));
        QVERIFY(lista("materialiDopo").contains(kMaterialeVerde));
        QCOMPARE(visto.value(QLatin1String("materialeSolaio")).toString(), kMaterialeRosso);
        const QImage figura(rapporto + QStringLiteral(".png"));
        QVERIFY2(!figura.isNull(), "the second program found no picture on the clipboard");
        QCOMPARE(figura.size(), atteso.size());
        // The same drawing; edges may be smoothed a little otherwise.
        QVERIFY2(scartoMassimo(figura, atteso) <= kScartoBordi, "the pasted picture is not the selection as it was copied");
    }
};

// The second program of the last path: started by it with the report's path, it pastes
// with Ctrl+V and writes what its floor held before and after. Not a test of its own.
class IstanzaIncolla : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void incollaEScriviIlRapporto()
    {
        const QString rapporto = qEnvironmentVariable(kVariabileRapporto);
        if (rapporto.isEmpty())
            QSKIP("run by TestPercorsoAppunti only");
        MainWindow& w = finestra();
        QVERIFY(premiSullaBarra("mainToolBar", "actionScala_Naturale"));
        prompter().messaggi.clear();
        QJsonObject visto;
        const auto lista = [](const QStringList& l) { return QJsonArray::fromStringList(l); };
        visto.insert(QStringLiteral("prima"), lista(firme(w.currentLayer())));
        visto.insert(QStringLiteral("materialiPrima"), lista(nomiMateriali(w)));
        // The picture as another program reads it from the display.
        QGuiApplication::clipboard()->image().save(rapporto + QStringLiteral(".png"));
        tasto(Qt::Key_V, Qt::ControlModifier);
        visto.insert(QStringLiteral("dopo"), lista(firme(w.currentLayer())));
        visto.insert(QStringLiteral("materialiDopo"), lista(nomiMateriali(w)));
        visto.insert(QStringLiteral("messaggi"), lista(prompter().messaggi));
        visto.insert(QStringLiteral("voce"), w.undoStack->undoText());
        // The slab of the copied drawing, with the material of the first program's table.
        for (QGraphicsItem* item : w.getScene()->selectedItems())
            if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(item);
                poligono && item->type() == tipoItem(TYPE_POLYGON) && poligono->solaioMat(0))
                visto.insert(QStringLiteral("materialeSolaio"), poligono->solaioMat(0)->nomeMateriale);
        QFile file(rapporto);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(visto).toJson());
    }
};

TAVEM_TEST(TestPercorsoAppunti)
// Registered by hand, so that CTest does not list it among the tests.
const int registrazioneIstanzaIncolla =
    tavemtest::registerTest("IstanzaIncolla", []() -> QObject* { return new IstanzaIncolla; });

} // namespace
} // namespace tst_percorsoappunti

#include "tst_percorsoappunti.moc"
