// The measures a selected element shows on the plan: a segment, a circle and a rectangle
// drawn with their tools show their labels when picked with the arrow, and show them
// just the same once the drawing is saved, the program started again and the drawing
// opened: picked through the viewport, each draws its labels. Every kind read from a
// document or an old-format one comes in without labels, gets its own when picked, and
// the picks leave their records' bytes as they were.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"
#include "tests/files/filevecchioformato.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/files/recordelementiprova.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/importautente.h"
#include "tests/utente/stanzautente.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <algorithm>
#include <functional>
#include <type_traits>

namespace tst_percorsoetichette {
namespace {

// A label's tint over whatever lies beneath: green above red and blue by this much.
constexpr int kScartoVerde = 20;
// Where the circle is picked, in degrees from its horizontal radius.
constexpr qreal kAngoloSulCerchio = 60;

// The labels among an element's children as they are now: this looks, it makes none.
QList<LabelGraphics*> etichetteOra(QGraphicsItem* elemento)
{
    return etichetteFiglie(elemento);
}

// What one label shows and where the plan shows it.
struct Misura
{
    int indice = 0;
    QString testo;
    QRectF dove;
};

QList<Misura> misureDi(QGraphicsItem* elemento)
{
    QList<Misura> misure;
    for (LabelGraphics* e : etichetteOra(elemento))
        misure.append({e->index(), e->toPlainText(), e->sceneBoundingRect()});
    std::sort(misure.begin(), misure.end(), [](const Misura& a, const Misura& b) { return a.indice < b.indice; });
    return misure;
}

// Where two lists of labels part, in words; empty when they show the same texts in the
// same places (within `scarto` scene units).
QString differenze(const QList<Misura>& fatte, const QList<Misura>& attese, qreal scarto)
{
    if (fatte.size() != attese.size())
        return QStringLiteral("%1 labels against %2").arg(fatte.size()).arg(attese.size());
    QStringList d;
    const auto vicini = [scarto](QPointF a, QPointF b) { return QLineF(a, b).length() <= scarto; };
    for (qsizetype i = 0; i < fatte.size(); ++i) {
        const Misura& f = fatte.at(i);
        const Misura& a = attese.at(i);
        if (f.indice != a.indice || f.testo != a.testo)
            d << QStringLiteral("label %1 \"%2\" against %3 \"%4\"").arg(f.indice).arg(f.testo).arg(a.indice).arg(a.testo);
        else if (!vicini(f.dove.topLeft(), a.dove.topLeft()) || !vicini(f.dove.bottomRight(), a.dove.bottomRight()))
            d << QStringLiteral("label %1 at (%2, %3; %4 x %5) against (%6, %7; %8 x %9)")
                     .arg(f.indice)
                     .arg(f.dove.x())
                     .arg(f.dove.y())
                     .arg(f.dove.width())
                     .arg(f.dove.height())
                     .arg(a.dove.x())
                     .arg(a.dove.y())
                     .arg(a.dove.width())
                     .arg(a.dove.height());
    }
    return d.join(QLatin1String("; "));
}

// A kind of element the plan reads from a file, the button that arms its picking, and
// where a click picks it.
struct TipoLetto
{
    const char* nome;
    int tipo;
    const char* armato;
    std::function<QPointF(QGraphicsItem*)> dove;
};

// The bytes an element's record takes in a file, its children's included.
QByteArray recordDi(QGraphicsItem* elemento)
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    CSerialize::scriviAlbero(elemento, out);
    return out.status() == QDataStream::Ok ? byte : QByteArray();
}

QPointF sulLato(const QGraphicsItem* e, QPointF a, QPointF b, qreal t = 0.3)
{
    return e->mapToScene(a + t * (b - a));
}

const QList<TipoLetto>& tipiLetti()
{
    static const QList<TipoLetto> tipi = {
        {"segment", TYPE_SEGMENTI, "toolButton_Linea",
         [](QGraphicsItem* e) {
             const QLineF l = static_cast<CTipoSegRec*>(e)->line();
             return sulLato(e, l.p1(), l.p2());
         }},
        {"circle", TYPE_CIRCLE, "toolButton_Cerchi",
         [](QGraphicsItem* e) {
             auto* c = static_cast<CTipoEllisseRec*>(e);
             const qreal a = qDegreesToRadians(kAngoloSulCerchio);
             return c->mapToScene(c->rect().center()
                                  + QPointF(c->rect().width() / 2 * std::cos(a), -c->rect().height() / 2 * std::sin(a)));
         }},
        {"rectangle", TYPE_RECT, "toolButton_Rettangolo",
         [](QGraphicsItem* e) {
             const QRectF r = static_cast<CTipoRetRec*>(e)->rect();
             return sulLato(e, r.bottomLeft(), r.bottomRight());
         }},
        {"arc", TYPE_ARC, "toolButton_Archi",
         [](QGraphicsItem* e) {
             auto* a = static_cast<CTipoArcoRec*>(e);
             const qreal m = qDegreesToRadians((a->angoloIniziale() + a->angoloFinale()) / 2);
             return a->mapToScene(a->center() + a->radius() * QPointF(std::cos(m), -std::sin(m)));
         }},
        {"polygon", TYPE_POLYGON, "toolButton_Poligoni",
         [](QGraphicsItem* e) {
             const QPolygonF p = static_cast<CTipoSolSpezRec*>(e)->polygon();
             return sulLato(e, p.at(0), p.at(1));
         }},
        {"stair", TYPE_STAIRS, "toolButton_Scale",
         [](QGraphicsItem* e) {
             const QRectF r = static_cast<CTipoScalaRec*>(e)->rect();
             return sulLato(e, r.bottomLeft(), r.bottomRight());
         }},
        {"image", TYPE_IMMAGINI, "toolButton_Immagini", [](QGraphicsItem* e) { return e->mapToScene(e->boundingRect().center()); }},
    };
    return tipi;
}

class TestPercorsoEtichette : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }

private:
    QRectF m_visibile;

    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }
    CTipoLucRec* piano() const { return finestra().currentLayer(); }
    qreal larghezza() const { return m_visibile.width(); }

    // The live element of that kind on the current floor, when there is one alone.
    QGraphicsItem* unicoDi(int tipo) const
    {
        QList<QGraphicsItem*> trovati;
        for (QGraphicsItem* figlio : piano()->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(figlio);
            if (e && !e->deleted() && figlio->type() == tipoItem(tipo))
                trovati << figlio;
        }
        return trovati.size() == 1 ? trovati.first() : nullptr;
    }

    // One element of each kind that shows measures, spread over the visible plan.
    void disegnaOgniTipo()
    {
        MainWindow* win = &finestra();
        CTipoLucRec* p = piano();
        const qreal w = larghezza();
        // Placed at its first end, as the drawing tools place a segment.
        auto* segmento = new CTipoSegRec(QLineF(QPointF(), qui(0.3, 0.1) - qui(0.05, 0.1)), p, win);
        segmento->setPos(qui(0.05, 0.1));
        auto* cerchio = new CTipoEllisseRec(QRectF(-0.06 * w, -0.06 * w, 0.12 * w, 0.12 * w), p);
        cerchio->setMyDocument(win);
        cerchio->setRadius1(0.06 * w);
        cerchio->setRadius2(0.06 * w);
        cerchio->setPos(qui(0.5, 0.15));
        auto* rettangolo = new CTipoRetRec(QRectF(qui(0.7, 0.05), qui(0.9, 0.2)), p);
        rettangolo->setMyDocument(win);
        auto* arco = new CTipoArcoRec(p, win);
        arco->setRadius(0.08 * w);
        arco->setAngoloIniziale(0);
        arco->setAngoloFinale(120);
        arco->ricostruisciPercorso();
        arco->setPos(qui(0.1, 0.5));
        auto* poligono = new CTipoSolSpezRec(p, win);
        poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(0.15 * w, 0), QPointF(0.15 * w, 0.1 * w),
                                        QPointF(0, 0.1 * w)}));
        poligono->setPos(qui(0.35, 0.4));
        auto* scala = new CTipoScalaRec(0, 0, 0.2 * w, 0.06 * w, p);
        scala->setMyDocument(win);
        scala->setPos(qui(0.65, 0.45));
        QPixmap pixmap(40, 30);
        pixmap.fill(Qt::gray);
        auto* immagine = new CTipoPixmapRec(pixmap, p);
        immagine->setMyDocument(win);
        immagine->setTransform(QTransform::fromScale(0.15 * w / 40, 0.15 * w / 40));
        immagine->setPos(qui(0.4, 0.7));
    }

    // An old-format document of one floor holding a segment, a stair, an ellipse, an arc
    // and a polygon, spread over the visible plan.
    QByteArray documentoVecchio() const
    {
        const qreal w = larghezza();
        tavemtest::PianoVecchio terra;
        tavemtest::CostruttoreVecchioFormato r;
        tavemtest::SegmentoProva segmento;
        segmento.p1 = qui(0.05, 0.1);
        segmento.p2 = qui(0.3, 0.1);
        tavemtest::scriviSegmento(r, segmento);
        terra.conti[2] = 1;
        tavemtest::ScalaProva scala;
        scala.inizio = QLineF(qui(0.65, 0.6), qui(0.65, 0.5));
        scala.pedate = 6;
        scala.pedata = 0.02 * w;
        scala.pianerottoloFinale = 0.04 * w;
        tavemtest::scriviScala(r, scala);
        terra.conti[5] = 1;
        tavemtest::FormaProva ellisse;
        ellisse.tipo = 1;
        ellisse.punti = {qui(0.45, 0.1), qui(0.6, 0.25)};
        tavemtest::scriviForma(r, ellisse);
        tavemtest::FormaProva arco;
        arco.tipo = 3;
        arco.centro = qui(0.1, 0.5);
        arco.raggio = 0.08 * w;
        arco.ampiezza = 2;
        tavemtest::scriviForma(r, arco);
        tavemtest::FormaProva poligono;
        poligono.punti = {qui(0.35, 0.4), qui(0.5, 0.4), qui(0.5, 0.55), qui(0.35, 0.55)};
        tavemtest::scriviForma(r, poligono);
        terra.conti[6] = 3;
        terra.record = r.dati();
        tavemtest::CostruttoreVecchioFormato piani;
        terra.scrivi(piani);
        tavemtest::FileVecchioFormato f;
        f.tracingCount = 1;
        f.piani = piani.dati();
        return f.costruisci();
    }

    // A point of the visible plan where no element of a floor lies: a click there ends
    // the selection.
    QPointF terrenoVuoto() const
    {
        const qreal margine = larghezza() / 50;
        for (qreal y : {0.97, 0.03, 0.5})
            for (qreal x : {0.97, 0.03, 0.5}) {
                const QPointF p = qui(x, y);
                const QList<QGraphicsItem*> sotto =
                    finestra().getScene()->items(QRectF(p, QSizeF()).adjusted(-margine, -margine, margine, margine));
                const bool libero = std::none_of(sotto.begin(), sotto.end(), [](QGraphicsItem* i) {
                    return dynamic_cast<CTipiElementi*>(i) && !dynamic_cast<CTipoLucRec*>(i);
                });
                if (libero)
                    return p;
            }
        return qui(0.97, 0.97);
    }

    bool salvaCome(const QString& nome)
    {
        prompter().fileDaSalvare << percorso(nome);
        return scegliDalMenu("menuFile", "actionSalva_col_nome") && QFileInfo(percorso(nome)).isFile();
    }

    // The viewport's pixels tinted as a label's background, inside the label's place.
    int pixelVerdi(const QImage& immagine, LabelGraphics* etichetta) const
    {
        const QRect area =
            pianta()->mapFromScene(etichetta->sceneBoundingRect()).boundingRect().intersected(immagine.rect());
        int verdi = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                verdi += c.green() > c.red() + kScartoVerde && c.green() > c.blue() + kScartoVerde;
            }
        return verdi;
    }

    // A click on the element at `punto` with the arrow and the element's kind armed: its
    // labels are then on the plan, drawn there, and they go with the selection.
    void pickMostraEtichette(QGraphicsItem* elemento, QPointF punto, const char* armato, const char* nome)
    {
        QVERIFY(premi("toolButton_Freccia"));
        clicca(qui(0.95, 0.95));
        smaltisci();
        QVERIFY(finestra().getScene()->selectedItems().isEmpty());
        // The arrow picks the kind whose button is armed.
        QVERIFY(premi(armato));
        clicca(punto);
        smaltisci();
        QVERIFY2(elemento->isSelected(), nome);
        const QList<LabelGraphics*> etichette = etichetteOra(elemento);
        QVERIFY2(!etichette.isEmpty(), nome);
        const auto verdi = [&] {
            const QImage immagine = vista()->grab().toImage();
            int n = 0;
            for (LabelGraphics* e : etichette)
                n += pixelVerdi(immagine, e);
            return n;
        };
        for (LabelGraphics* e : etichette)
            QVERIFY2(!e->toPlainText().isEmpty(), nome);
        const int selezionato = verdi();
        // A click on empty ground ends the selection, and the labels leave the plan (what
        // stays tinted there is the plan's own: an axis, say).
        clicca(qui(0.95, 0.95));
        smaltisci();
        QVERIFY2(!elemento->isSelected(), nome);
        QVERIFY2(selezionato > verdi(), nome);
    }

private Q_SLOTS:
    void unElementoDiUnDisegnoApertoMostraLeSueMisure()
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Linea"));
        QVERIFY(premi("toolButton_Segmento_libero"));
        trascina(qui(0.1, 0.2), qui(0.4, 0.2));
        QVERIFY(premi("toolButton_Cerchi"));
        smaltisci(250);
        QVERIFY(premi("toolButton_cerchiraggio"));
        trascina(qui(0.6, 0.25), qui(0.68, 0.25));
        QVERIFY(premi("toolButton_Rettangolo"));
        QVERIFY(premi("toolButton_rettangolodiagonale_2"));
        trascina(qui(0.15, 0.6), qui(0.45, 0.85));
        QVERIFY(premi("toolButton_Freccia"));

        struct Atteso {
            const char* nome;
            const char* armato;
            std::function<QGraphicsItem*()> trova;
            std::function<QPointF(QGraphicsItem*)> dove;
        };
        const auto primo = [this](auto* tipo) -> QGraphicsItem* {
            using T = std::remove_pointer_t<decltype(tipo)>;
            const QList<T*> vivi = tavemtest::viviDel<T>(piano());
            return vivi.size() == 1 ? vivi.first() : nullptr;
        };
        // The closed outlines first: a press on a segment leaves the window's grip-drag
        // flag set, which widens an ellipse's bounds until its own next release.
        const QList<Atteso> attesi = {
            {"circle", "toolButton_Cerchi", [&] { return primo(static_cast<CTipoEllisseRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 // Away from the grips, which sit at the quarter points.
                 auto* c = static_cast<CTipoEllisseRec*>(e);
                 const qreal a = qDegreesToRadians(kAngoloSulCerchio);
                 return c->mapToScene(c->center() + c->radius() * QPointF(std::cos(a), -std::sin(a)));
             }},
            {"rectangle", "toolButton_Rettangolo", [&] { return primo(static_cast<CTipoRetRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 auto* r = static_cast<CTipoRetRec*>(e);
                 const QRectF q = r->rect();
                 return r->mapToScene(QPointF(q.left() + q.width() / 4, q.bottom()));
             }},
            {"segment", "toolButton_Linea", [&] { return primo(static_cast<CTipoSegRec*>(nullptr)); },
             [](QGraphicsItem* e) {
                 auto* s = static_cast<CTipoSegRec*>(e);
                 return s->mapToScene(s->line().pointAt(0.3));
             }},
        };
        for (const Atteso& a : attesi) {
            QGraphicsItem* e = a.trova();
            QVERIFY2(e, a.nome);
            pickMostraEtichette(e, a.dove(e), a.armato, a.nome);
            if (QTest::currentTestFailed())
                return;
        }

        const QString file = percorso(QStringLiteral("misure.tvmc"));
        prompter().fileDaSalvare << file;
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(riavvia());
        preparaClasse();
        prompter().fileDaAprire << file;
        QVERIFY(scegliDalMenu("menuFile", "actionApri"));
        smaltisci();
        for (const Atteso& a : attesi) {
            QGraphicsItem* e = a.trova();
            QVERIFY2(e, a.nome);
            pickMostraEtichette(e, a.dove(e), a.armato, a.nome);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void ogniTipoLettoHaLeMisureAllaSceltaEIlFileNonCambia_data()
    {
        QTest::addColumn<bool>("vecchio");
        QTest::newRow("document") << false;
        QTest::newRow("old-format document") << true;
    }

    // Nothing read from a file carries measure labels until it is picked; picked with the
    // arrow through the viewport, each element shows the labels its own maker gives it
    // (the texts and places they had when the reader made them), and its record in a file
    // keeps the bytes it had before the pick.
    void ogniTipoLettoHaLeMisureAllaSceltaEIlFileNonCambia()
    {
        QFETCH(bool, vecchio);
        QVERIFY(riavvia());
        preparaClasse();
        QList<TipoLetto> tipi = tipiLetti();
        if (vecchio) {
            tipi.erase(std::remove_if(tipi.begin(), tipi.end(),
                                      [](const TipoLetto& t) { return t.tipo == TYPE_RECT || t.tipo == TYPE_IMMAGINI; }),
                       tipi.end());
            const QString file = percorso(QStringLiteral("misure.mtvm"));
            QFile scritto(file);
            const QByteArray dati = documentoVecchio();
            QVERIFY(scritto.open(QIODevice::WriteOnly) && scritto.write(dati) == dati.size());
            scritto.close();
            prompter().fileDaAprire << file;
            QVERIFY(scegliDalMenu("menuFile", "actionImporta_vecchia_versione"));
        } else {
            disegnaOgniTipo();
            QVERIFY(salvaCome(QStringLiteral("ognitipo.tvmc")));
            QVERIFY(riavvia());
            preparaClasse();
            prompter().fileDaAprire << percorso(QStringLiteral("ognitipo.tvmc"));
            QVERIFY(scegliDalMenu("menuFile", "actionApri"));
        }
        smaltisci();
        // The whole drawing on screen, as a user brings it there.
        QVERIFY(premiSullaBarra("mainToolBar", "actionFitAll"));
        smaltisci();
        preparaClasse();
        QList<QByteArray> prima;
        for (const TipoLetto& t : std::as_const(tipi)) {
            QGraphicsItem* e = unicoDi(t.tipo);
            QVERIFY2(e, t.nome);
            QVERIFY2(etichetteOra(e).isEmpty(), t.nome);
            prima << recordDi(e);
            QVERIFY2(!prima.last().isEmpty(), t.nome);
        }

        // Labels keep one size on screen: a scene tolerance of a hundredth of a pixel.
        const qreal scarto = larghezza() / vista()->width() / 100;
        for (const TipoLetto& t : std::as_const(tipi)) {
            QGraphicsItem* e = unicoDi(t.tipo);
            QVERIFY(premi("toolButton_Freccia"));
            clicca(terrenoVuoto());
            smaltisci();
            QVERIFY2(finestra().getScene()->selectedItems().isEmpty(), t.nome);
            QVERIFY2(premi(t.armato), t.nome);
            clicca(t.dove(e));
            smaltisci();
            QVERIFY2(e->isSelected(), t.nome);
            const QList<Misura> fatte = misureDi(e);
            QVERIFY2(!fatte.isEmpty(), t.nome);
            // The reader's own step, taken now: the labels the element used to get at load.
            dynamic_cast<CTipiElementi*>(e)->addLabels();
            const QString d = differenze(fatte, misureDi(e), scarto);
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(t.nome), d)));
        }
        schermata(QStringLiteral("etichette_lette_%1").arg(QLatin1String(vecchio ? "vecchio" : "documento")));
        clicca(terrenoVuoto());
        smaltisci();
        for (qsizetype i = 0; i < tipi.size(); ++i) {
            QGraphicsItem* e = unicoDi(tipi.at(i).tipo);
            // Picked and dropped again, to the bit: the selection's lift of the stacking value
            // included.
            QVERIFY2(recordDi(e) == prima.at(i), tipi.at(i).nome);
        }
    }

    // A dimension opened from a file and never picked is written to a drawing exchange
    // file with its measure texts, as one that was picked.
    void unaQuotaApertaEMaiSceltaEsportaLeSueMisure()
    {
        if (!tavemtest::ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the export cannot be read back");
        QVERIFY(riavvia());
        preparaClasse();
        auto* quota = new CTipoQuoteRec(piano());
        quota->setMyDocument(&finestra());
        quota->setPolygon(QPolygonF({qui(0.2, 0.5), qui(0.5, 0.5), qui(0.8, 0.5)}));
        quota->addMarkers(freccie);
        quota->addLabels();
        QVERIFY(salvaCome(QStringLiteral("quota.tvmc")));
        QVERIFY(riavvia());
        preparaClasse();
        prompter().fileDaAprire << percorso(QStringLiteral("quota.tvmc"));
        QVERIFY(scegliDalMenu("menuFile", "actionApri"));
        smaltisci();
        const QList<CTipoQuoteRec*> quote = tavemtest::viviDel<CTipoQuoteRec>(piano());
        QCOMPARE(quote.size(), 1);
        QVERIFY(!quote.first()->isSelected());
        QStringList attesi;
        for (LabelGraphics* e : etichetteOra(quote.first()))
            attesi << e->toPlainText().trimmed();
        QVERIFY(!attesi.isEmpty());

        const QString file = percorso(QStringLiteral("quota.dxf"));
        prompter().messaggi.clear();
        QVERIFY(tavemtest::esportaPianoDxf2000(*this, file));
        QVERIFY2(prompter().messaggi.isEmpty(), qPrintable(prompter().messaggi.join(QLatin1Char('\n'))));
        const tavemtest::LetturaEzdxf letto = tavemtest::leggiConEzdxf(file);
        QVERIFY2(letto.letto, qPrintable(letto.errore));
        QStringList scritti;
        for (const tavemtest::EntitaEzdxf& t : letto.entitaDiTipo(QStringLiteral("MTEXT")))
            scritti << t.dati.value("plain_text").toString().trimmed();
        std::sort(attesi.begin(), attesi.end());
        std::sort(scritti.begin(), scritti.end());
        QCOMPARE(scritti, attesi);
    }
};

TAVEM_TEST(TestPercorsoEtichette)
} // namespace
} // namespace tst_percorsoetichette

#include "tst_percorsoetichette.moc"
