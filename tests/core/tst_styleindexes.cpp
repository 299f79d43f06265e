// Style indexes in element records: plain table indexes in documents, positions in the
// file's own lists in floor files, library objects and the clipboard. Every element
// record depends on this mapping being its own inverse.
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/indicistile.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_styleindexes {
namespace {

// Stands for "no such style" in both directions: written when an index is not in the file's list,
// and returned when a position is not in it.
constexpr int kAssente = -1;

class TestStyleIndexes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row follows one index through a write and a read: indice is the table index, scritto
    // what goes into the record, riletto what comes back.
    void mapping_data()
    {
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<QVector<int>>("lista");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("scritto");
        QTest::addColumn<int>("riletto");
        // The list is filled on purpose: in a document it must be ignored, so 7 stays 7.
        QTest::newRow("document") << false << QVector<int>{4, 7} << 7 << 7 << 7;
        // In a file, 7 is found at position 1 of {4, 7}, so 1 is written, and reading position 1
        // gives 7 again.
        QTest::newRow("file, listed") << true << QVector<int>{4, 7} << 7 << 1 << 7;
        // An index the list lacks cannot be recovered: 5 is written as -1 and read as -1, not as
        // some other style.
        QTest::newRow("file, not listed") << true << QVector<int>{4, 7} << 5 << kAssente << kAssente;
        QTest::newRow("file, empty list") << true << QVector<int>() << 0 << kAssente << kAssente;
    }

    void mapping()
    {
        QFETCH(bool, inFile);
        QFETCH(QVector<int>, lista);
        QFETCH(int, indice);
        QFETCH(int, scritto);
        QFETCH(int, riletto);
        MainWindow win;
        // This flag alone switches between plain indexes and positions in the lists.
        win.salvaApriOggetto = inFile;
        win.indiceTipiLinea = lista;
        const int valore = indicistile::daScrivere(&win, &MainWindow::indiceTipiLinea, indice);
        QCOMPARE(valore, scritto);
        QCOMPARE(indicistile::daLeggere(&win, &MainWindow::indiceTipiLinea, valore), riletto);
    }

    void positionsOutsideTheListReadAsAbsent()
    {
        const QVector<int> lista{4, 7};
        // The first position past a list of two.
        QCOMPARE(indicistile::perLettura(lista, 2), kAssente);
        QCOMPARE(indicistile::perLettura(lista, -1), kAssente);
        // Without a window there is no list to consult, so the value passes through unchanged, as
        // it does in a document.
        QCOMPARE(indicistile::daLeggere(nullptr, &MainWindow::indiceMateriali, 9), 9);
    }

    // Each fill kind has its own list in the file; a kind without one is stored as it is.
    void fillKindsGoThroughTheirOwnList_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("conLista");
        QTest::newRow("none") << int(undefined) << false;
        QTest::newRow("bitmap") << int(bitmap) << true;
        QTest::newRow("image") << int(image) << true;
        QTest::newRow("diagonal lines") << int(diagonali) << true;
        QTest::newRow("tile") << int(tassello) << true;
        QTest::newRow("hatch") << int(autocad) << true;
        QTest::newRow("gradient") << int(gradiente) << true;
        // One past gradiente and one below zero: kinds from a damaged record must give no list
        // rather than a wrong one.
        QTest::newRow("unknown kind") << int(gradiente) + 1 << false;
        QTest::newRow("negative kind") << -1 << false;
    }
    void fillKindsGoThroughTheirOwnList()
    {
        QFETCH(int, tipo);
        QFETCH(bool, conLista);
        // Every list holds only the index 100 + its kind, at position 0.
        constexpr int kBase = 100;
        MainWindow win;
        win.salvaApriOggetto = true;
        // Every value differs by its kind, so a lookup in the wrong list finds nothing and writes
        // -1 instead of 0.
        win.riempimentiBitMap = {kBase + bitmap};
        win.riempimentiImage = {kBase + image};
        win.riempimentiDiagonale = {kBase + diagonali};
        win.riempimentiTassello = {kBase + tassello};
        win.riempimentiAutocad = {kBase + autocad};
        win.riempimentiGradiente = {kBase + gradiente};
        const indicistile::ListaFile lista = indicistile::listaRiempimenti(tipo);
        // A kind without a list gives a null member pointer, which must be tested before it is
        // applied to the window.
        QCOMPARE(lista != nullptr, conLista);
        if (lista)
            QCOMPARE(win.*lista, QVector<int>{kBase + tipo});
        // A listed kind is written as position 0; the others keep their index, so kind -1 writes
        // 99.
        QCOMPARE(indicistile::fillDaScrivere(&win, tipo, kBase + tipo), conLista ? 0 : kBase + tipo);
        // With the flag off the lists are still filled, but the index must come out untouched.
        win.salvaApriOggetto = false;
        QCOMPARE(indicistile::fillDaScrivere(&win, tipo, kBase + tipo), kBase + tipo);
    }

    // Index 0 is shared by the base material, a material outside the table and null, so reading 0
    // gives null and not the base material. Only indexes from 1 up to the last entry name a
    // material.
    void materialIndexesSkipTheBaseMaterial()
    {
        MainWindow win;
        // Clearing first makes sure that base is entry 0 and mattone entry 1.
        win.materiale.clear();
        auto* base = new CTipoMateriale(&win);
        auto* mattone = new CTipoMateriale(&win);
        win.materiale << base << mattone;
        CTipoMateriale estraneo(nullptr);
        QCOMPARE(indicistile::indiceMateriale(&win, mattone), 1);
        QCOMPARE(indicistile::indiceMateriale(&win, base), 0);
        QCOMPARE(indicistile::indiceMateriale(&win, &estraneo), 0);
        QCOMPARE(indicistile::indiceMateriale(&win, nullptr), 0);
        QCOMPARE(indicistile::materialeDaIndice(&win, 1), mattone);
        QVERIFY(!indicistile::materialeDaIndice(&win, 0));
        QVERIFY(!indicistile::materialeDaIndice(&win, 2));
        QVERIFY(!indicistile::materialeDaIndice(&win, kAssente));
    }
};

TAVEM_TEST(TestStyleIndexes)

} // namespace
} // namespace tst_styleindexes

#include "tst_styleindexes.moc"
