// The print-layout window and the old documents, as a user meets them: with the window
// open, every way of putting another document in place of the drawing (a recent
// document, an old-format one imported) leaves it showing that document's sheets and
// pictures, never the old ones; and an old document's tracing layer comes in with the
// colours and fills of its elements, not in black.
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "print/formprintlayoutwindow.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/sceneprintpreview.h"
#include "styles/ctipofill.h"
#include "tests/files/filevecchioformato.h"
#include "tests/files/recordelementiprova.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QComboBox>
#include <QFile>
#include <QSet>
#include <QTest>

namespace tst_percorsostampa {
namespace {

using namespace tavemtest;

const QLineF kMuro(0, 0, 600, 0);
// The old document's two material colours; its polygon takes the second.
const QColor kColoreMateriale[] = {QColor(255, 0, 0), QColor(0, 255, 0)};
constexpr qint16 kColorePoligono = 1;
// The polygon's fill code: the first pattern of the file.
constexpr qint16 kRiempimentoPoligono = 1;

// The two material colours and the lists that follow them, as the format stores them.
QByteArray materialiColorati()
{
    constexpr int n = 2;
    CostruttoreVecchioFormato c;
    c.reale(0).int16(0);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QColor& colore : kColoreMateriale)
            c.colore(quint16(colore.red() * 257), quint16(colore.green() * 257), quint16(colore.blue() * 257));
    }
    c.fissa31("Rosso").fissa31("Verde");
    c.interi16(n).salta(7 * n).reali32(n, 1).salta(4 * n);
    c.colore(0, 0, 0).colore(0, 0, 0).reali32(n, 0.2f).salta(4 * n);
    // Opaque: the first component of the transparency colour is the alpha.
    c.colore(65535, 65535, 65535).colore(65535, 65535, 65535);
    c.salta(42 * n).int16(n);
    return c.dati();
}

// One pattern of a kind the program keeps only as a bitmap: a chequered 8 x 8.
QByteArray unRiempimento()
{
    CostruttoreVecchioFormato c;
    c.reale(0).int16(-1);
    c.int16(7).prefissata("Scacchi");
    for (int riga = 0; riga < 8; ++riga)
        c.byte(riga % 2 ? 0xAA : 0x55);
    c.int16(1).interi16(5);
    c.reale(0);
    c.int16(0).reali(2).reali(8, 1);
    c.reale(0).reale(1).reale(0).reale(0).int16(0);
    return c.dati();
}

// An old document of one floor placed on its sheet at 1:50, with a tracing layer on it
// that holds one polygon of the second material colour and the file's fill.
QByteArray documentoVecchio()
{
    PianoVecchio terra;
    terra.nome = "Terra vecchia";
    PianoVecchio lucido;
    lucido.lucido = true;
    lucido.nome = "Lucido";
    SolidoProva poligono;
    poligono.punti = {{0, 0}, {400, 0}, {400, -300}, {0, -300}};
    poligono.colore = kColorePoligono;
    poligono.riempimento = kRiempimentoPoligono;
    CostruttoreVecchioFormato r;
    scriviSolido(r, poligono);
    lucido.conti[4] = 1;
    lucido.record = r.dati();

    CostruttoreVecchioFormato piani;
    terra.scrivi(piani);
    lucido.scrivi(piani);
    FileVecchioFormato f;
    f.tracingCount = 2;
    f.piani = piani.dati();
    f.piazzamenti = {{50, 2, 3, 20}};
    f.materialCount = 2;
    CostruttoreVecchioFormato texture;
    for (int i = 0; i < f.materialCount; ++i)
        texture.reali(3).salta(2).reali(2).salta(2).prefissata("").int32(0);
    f.texture = texture.dati();
    f.materiali = materialiColorati();
    f.riempimenti = unRiempimento();
    return f.costruisci();
}

class TestPercorsoStampa : public ProvaUtente
{
    Q_OBJECT

    QString scriviDocumentoVecchio()
    {
        const QString nome = percorso(QStringLiteral("vecchio.mtvm"));
        QFile file(nome);
        const QByteArray dati = documentoVecchio();
        if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size())
            return QString();
        return nome;
    }

    bool importaVecchio()
    {
        const QString nome = scriviDocumentoVecchio();
        if (nome.isEmpty())
            return false;
        prompter().fileDaAprire << nome;
        return scegliDalMenu("menuFile", "actionImporta_vecchia_versione");
    }

    // Where the print-layout window shows something that is not the document's: the
    // sheets listed, the current sheet's pictures in the preview and its floors in the
    // list, the picture last clicked. Empty when all is the document's.
    QString differenzeDalDocumento() const
    {
        const MainWindow& w = finestra();
        PrintLayoutWindow* f = w.printWin;
        QStringList d;
        QStringList tavole;
        for (const TipoLayout* t : w.layoutList)
            if (t && !t->deleted)
                tavole << t->nome;
        QStringList elencate;
        for (int i = 0; i < f->form()->comboBox_Tavole->count(); ++i)
            elencate << f->form()->comboBox_Tavole->itemText(i);
        if (elencate != tavole)
            d << QStringLiteral("sheets [%1] for [%2]").arg(elencate.join(QLatin1Char('|')), tavole.join(QLatin1Char('|')));

        QSet<PictureGraphicsItem*> attese;
        QStringList piani;
        if (const TipoLayout* corrente = f->tavolaCorrente()) {
            for (const TipoLayoutPiano* lp : corrente->layoutPiano) {
                if (lp && lp->mypicture)
                    attese << lp->mypicture;
                piani << (lp && lp->piano ? lp->piano->getNomeLuc() : QString());
            }
        }
        const QList<PictureGraphicsItem*> mostrate = f->scene()->pictures();
        if (QSet<PictureGraphicsItem*>(mostrate.cbegin(), mostrate.cend()) != attese)
            d << QStringLiteral("%1 pictures for %2").arg(mostrate.size()).arg(attese.size());
        for (PictureGraphicsItem* p : mostrate)
            if (p->picture().isNull() || !p->layoutPiano() || p->layoutPiano()->piano == nullptr)
                d << QStringLiteral("a picture of no floor");
        QStringList pianiElencati;
        for (int i = 0; i < f->form()->comboBox_pianiimpaginati->count(); ++i)
            pianiElencati << f->form()->comboBox_pianiimpaginati->itemText(i);
        if (pianiElencati != piani)
            d << QStringLiteral("floors [%1] for [%2]").arg(pianiElencati.join(QLatin1Char('|')), piani.join(QLatin1Char('|')));
        if (f->pictureCorrente() && !attese.contains(f->pictureCorrente()))
            d << QStringLiteral("the picture last clicked is not the document's");
        return d.join(QStringLiteral("; "));
    }

private Q_SLOTS:
    // A drawing saved with its sheet; the program started again, the print window opened
    // on the empty drawing, then the saved document chosen among the recent ones and an
    // old-format document imported over it: after each the window shows the sheets of
    // the document on screen, with a picture of its floor.
    void thePrintWindowShowsEveryDocumentThatReplacesTheDrawing()
    {
        QVERIFY(premi("toolButton_Muri"));
        trascina(kMuro.p1(), kMuro.p2());
        tasto(Qt::Key_Escape);
        QVERIFY(scegliDalMenu("menuFile", "actionStampa"));
        QVERIFY(finestra().printWin && finestra().printWin->isVisible());
        const QString salvato = percorso(QStringLiteral("stampa.tvmc"));
        prompter().fileDaSalvare << salvato;
        QVERIFY(scegliDalMenu("menuFile", "actionSalva_Disegno"));
        QVERIFY(QFile::exists(salvato));

        QVERIFY(riavvia());
        QVERIFY(scegliDalMenu("menuFile", "actionStampa"));
        PrintLayoutWindow* stampa = finestra().printWin;
        QVERIFY(stampa && stampa->isVisible());
        QCOMPARE(differenzeDalDocumento(), QString());

        QVERIFY(scegliDalMenu("menuFile", "stampa.tvmc", {"menuApri_recenti"}));
        QCOMPARE(finestra().windowFilePath(), salvato);
        QCOMPARE(finestra().printWin, stampa);
        QCOMPARE(differenzeDalDocumento(), QString());
        QCOMPARE(stampa->scene()->pictures().size(), 1);

        prompter().messaggi.clear();
        QVERIFY(importaVecchio());
        QCOMPARE(finestra().mainHdl.size(), 1);
        QCOMPARE(finestra().mainHdl.first()->getNomeLuc(), QStringLiteral("Terra vecchia"));
        QCOMPARE(differenzeDalDocumento(), QString());
        QCOMPARE(stampa->scene()->pictures().size(), 1);
    }

    // The old document's tracing layer becomes one object on its floor; the polygon in
    // it has the second material colour as its line and area colour, and the file's fill.
    void aTracingLayerKeepsTheColoursAndFillsOfItsElements()
    {
        QVERIFY(importaVecchio());
        MainWindow& w = finestra();
        QCOMPARE(w.mainHdl.size(), 1);
        CTipoObjRec* lucido = nullptr;
        for (QGraphicsItem* figlio : w.mainHdl.first()->childItems())
            if (auto* oggetto = dynamic_cast<CTipoObjRec*>(figlio))
                lucido = oggetto;
        QVERIFY(lucido);
        CTipoSolSpezRec* poligono = nullptr;
        for (QGraphicsItem* figlio : lucido->childItems())
            if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio))
                poligono = p;
        QVERIFY(poligono);
        QCOMPARE(poligono->getColorItem(), kColoreMateriale[kColorePoligono]);
        QCOMPARE(poligono->coloreArea(), kColoreMateriale[kColorePoligono]);
        QVERIFY(!w.bitmapFill.isEmpty());
        QCOMPARE(poligono->fill(), static_cast<CTipoFill*>(w.bitmapFill.first()));
        QCOMPARE(poligono->solaioMat(1), w.materiale.at(kColorePoligono + 1));
    }
};

TAVEM_TEST(TestPercorsoStampa)

} // namespace
} // namespace tst_percorsostampa

#include "tst_percorsostampa.moc"
