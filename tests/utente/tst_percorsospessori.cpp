// A user's path through the thickness indices: a drawing of every kind of element whose
// lines are drawn wider than their thickness says, as a drawing made with another
// thickness table is. "Ricalcola indici" of Opzioni > Spessori, and opening the drawing
// again, give each line the thickness its width fits: segments, polygons, rectangles,
// arcs, walls, dimensions, ellipses and points, a segment inside a group too.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "Dialog/dialogspessori.h"
#include "styles/cspessorelinee.h"
#include "tests/files/ognitipo.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QAbstractGraphicsShapeItem>
#include <QDialog>
#include <QGraphicsLineItem>
#include <QPushButton>
#include <QTest>

namespace tst_percorsospessori {
namespace {

// The entry whose width every line is given, and the one they record before.
constexpr int kSpessoreVisto = 3;

// The kinds whose thickness follows their line's width, with their names for a failure.
struct Genere {
    int tipo;
    const char* nome;
};
const Genere kGeneri[] = {
    {TYPE_SEGMENTI, "segment"}, {TYPE_POLYGON, "polygon"},     {TYPE_RECT, "rectangle"},  {TYPE_ARC, "arc"},
    {TYPE_WALL, "wall"},        {TYPE_DIMENSION, "dimension"}, {TYPE_CIRCLE, "ellipse"}, {TYPE_PUNTO, "point"},
};

const Genere* genere(const QGraphicsItem* item)
{
    for (const Genere& g : kGeneri)
        if (item->type() == tipoItem(g.tipo))
            return &g;
    return nullptr;
}

// The thickness each kind answers.
int spessore(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipoSegRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<CTipoSolSpezRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<CTipoRetRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<CTipoArcoRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<CTipoMurRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        return e->spessore();
    if (auto* e = dynamic_cast<MyPuntoGraphicItem*>(item))
        return e->spessore();
    return -1;
}

void allargaPenna(QGraphicsItem* item, qreal larghezza)
{
    if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item)) {
        QPen p = linea->pen();
        p.setWidthF(larghezza);
        linea->setPen(p);
    } else if (auto* forma = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        QPen p = forma->pen();
        p.setWidthF(larghezza);
        forma->setPen(p);
    }
}

enum class Via { ricalcola, riapri };

class TestPercorsoSpessori : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // The elements of the listed kinds on the floors, the group's segment included.
    QList<QGraphicsItem*> elementiConSpessore()
    {
        QList<QGraphicsItem*> trovati;
        const QList<QGraphicsItem*> items = finestra().getScene()->items();
        for (QGraphicsItem* item : items) {
            auto* e = dynamic_cast<CTipiElementi*>(item);
            if (genere(item) && e && !e->deleted() && item->parentItem())
                trovati << item;
        }
        return trovati;
    }

private Q_SLOTS:
    void everyLineTakesTheThicknessItsWidthFits_data()
    {
        QTest::addColumn<Via>("via");
        QTest::newRow("Ricalcola indici") << Via::ricalcola;
        QTest::newRow("the drawing opened again") << Via::riapri;
    }
    void everyLineTakesTheThicknessItsWidthFits()
    {
        QFETCH(Via, via);
        QVERIFY(riavvia());
        MainWindow& w = finestra();
        tavemtest::riempiPianoOgniTipo(w, w.currentLayer(), w.materiale.value(1), w.materiale.value(2));
        const qreal larghezza = w.m_listSpessorePenne.at(kSpessoreVisto)->spessorePixel() * w.pixelCm()
                                / CSpessoreLinee::kPixelCmRiferimento;
        QSet<int> generi;
        for (QGraphicsItem* item : elementiConSpessore()) {
            QVERIFY2(spessore(item) != kSpessoreVisto, genere(item)->nome);
            allargaPenna(item, larghezza);
            generi.insert(item->type());
        }
        QCOMPARE(generi.size(), int(std::size(kGeneri)));

        prompter().messaggi.clear();
        if (via == Via::ricalcola) {
            alProssimoDialogo(DialogSpessori::staticMetaObject, [](QDialog* d) {
                d->findChild<QPushButton*>(QStringLiteral("pushButton_recalulate_index"))->click();
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QVERIFY(scegliDalMenu("menuOpzioni", "actionSpessori"));
            QVERIFY2(prompter().messaggi.size() == 1, qPrintable(prompter().messaggi.join(QLatin1String(" | "))));
            QVERIFY(prompter().messaggi.first().startsWith(QStringLiteral("Ricalcolo indici tabella")));
        } else {
            const QString file = percorso(QStringLiteral("spessori.tvmc"));
            prompter().fileDaSalvare << file;
            QVERIFY(scegliDalMenu("menuFile", "actionSalva_col_nome"));
            // Opened in a program started anew: with a drawing on screen another one would open it.
            QVERIFY(riavvia());
            prompter().fileDaAprire << file;
            QVERIFY(scegliDalMenu("menuFile", "actionApri"));
            QCOMPARE(finestra().m_documentFileName, file);
        }
        smaltisci();

        QStringList sbagliati;
        QSet<int> letti;
        for (QGraphicsItem* item : elementiConSpessore()) {
            letti.insert(item->type());
            if (spessore(item) != kSpessoreVisto)
                sbagliati << QStringLiteral("%1 has %2").arg(QLatin1String(genere(item)->nome)).arg(spessore(item));
        }
        QCOMPARE(sbagliati, QStringList());
        QCOMPARE(letti.size(), int(std::size(kGeneri)));
    }
};

TAVEM_TEST(TestPercorsoSpessori)
} // namespace
} // namespace tst_percorsospessori

#include "tst_percorsospessori.moc"
