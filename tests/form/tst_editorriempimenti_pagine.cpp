// The fill editor's pages: the bitmap pattern's zoom, loading, add, modify and remove,
// the gradient's kind, angle, colours and positions, the diagonal families' table, and
// the hatch page with its ".pat" files, the image page's sizes and angle, and tile files.
#include "Dialog/dialogriempimenti.h"
#include "Dialog/dialogsceltacolori.h"
#include "app/mainwindow.h"
#include "core/risoluzioneschermo.h"
#include "elements/ctipoobjrec.h"
#include "styles/colorbutton.h"
#include "styles/ctipofill.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/widgetbrush.h"
#include "styles/widgetdiagonale.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/form/editorriempimentiprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QDial>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtMath>

namespace tst_editorriempimenti_pagine {
namespace {

// Answers the file chooser with what the test sets, and keeps the information boxes.
class PrompterPagine : public tavemtest::PrompterProva
{
public:
    // The arguments are ignored, so these tests do not check the chooser's wording. The same path
    // is returned at each call until a test changes daAprire, which lets one test import a good
    // file, then switch to a bad one between two clicks.
    QString openFileName(const QString&, const QString&, const QString&) override { return daAprire; }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        // Title and text are joined with ": " so that a test compares one string, such as "Image
        // Viewer: Cannot load ...". These boxes are kept apart from the warnings, which the tests
        // read from avvisi.
        informazioni << title + QStringLiteral(": ") + text;
    }
    QString daAprire;
    QStringList informazioni;
};

using Finestra = tavemtest::FinestraProva<PrompterPagine>;

using tavemtest::clic;
using tavemtest::figlio;

// Compares the six affine entries with an absolute tolerance of 1e-9. Exact equality would be too
// strict: a zoom in and out multiplies by √2 and divides by it again, which can leave a rounding
// residue. The projective column is not looked at, so this suits scales, rotations and shifts.
bool transformUguali(const QTransform& a, const QTransform& b)
{
    return qAbs(a.m11() - b.m11()) < 1e-9 && qAbs(a.m12() - b.m12()) < 1e-9 && qAbs(a.m21() - b.m21()) < 1e-9
           && qAbs(a.m22() - b.m22()) < 1e-9 && qAbs(a.dx() - b.dx()) < 1e-9 && qAbs(a.dy() - b.dy()) < 1e-9;
}

// The Qt pattern style tells the entries apart later: after a removal, style() shows which record
// the page has moved to. The pointer returned is put by the tests in the window's table, where the
// editor finds it.
CTipoFillBitmap* bitmap(MainWindow& w, const QString& nome, Qt::BrushStyle stile)
{
    auto* fill = new CTipoFillBitmap(&w);
    fill->setNomeFill(nome);
    fill->setFillBrush(QBrush(Qt::black, stile));
    return fill;
}

// Colours and stops pair up by index: yellow at 0.25, blue at 0.75. Several tests rest on these
// numbers, for example the 0.75 expected when a typed position is refused. No brush is set here,
// so a brush read from the editor's current gradient comes from these fields.
CTipoGradienteFill* gradiente(MainWindow& w, const QString& nome, int tipo)
{
    auto* fill = new CTipoGradienteFill(&w);
    fill->setNomeFill(nome);
    fill->tipoGradiente = tipo;
    fill->color = {QColor(Qt::yellow), QColor(Qt::blue)};
    fill->stop = {0.25, 0.75};
    return fill;
}

// Clicks act on the page's working pattern, which bitmapCorrente() returns; the table's records
// change through "modificabitmap", "piubitmap" and "menobitmap". Each test has its own window, and
// those that need known entries replace the table before the editor is built, because that is when
// the lists are filled.
class TestPaginaBitmap : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "+" then " - " gives the pattern back its scale; two "+" double it.
    void zoomScalesThePattern()
    {
        Finestra f;
        DialogRiempimenti d(&f.w());
        // Kept as a value before the first click, so the expected results follow from whatever
        // transform the first table entry happens to have.
        const QTransform prima = d.bitmapCorrente()->fillBrush().transform();
        clic(d, "zoompiu");
        clic(d, "zoommeno");
        QVERIFY(transformUguali(d.bitmapCorrente()->fillBrush().transform(), prima));
        clic(d, "zoompiu");
        clic(d, "zoompiu");
        // Two steps of √2 make a factor of 2. scale() changes the transform it is called on, so
        // the expected value is built on a copy and prima stays usable for the check of the table
        // entry below.
        QVERIFY(transformUguali(d.bitmapCorrente()->fillBrush().transform(), QTransform(prima).scale(2, 2)));
        // The table entry keeps its scale until "Modifica".
        QVERIFY(transformUguali(f.w().bitmapFill.first()->fillBrush().transform(), prima));
    }

    // A pattern loaded from a file has no transform, whatever the previous scale; the
    // name field shows the file's name and the side bar gets its folder.
    void loadedPatternHasNoTransform()
    {
        Finestra f;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("motivo.png"));
        QImage motivo(8, 8, QImage::Format_Mono);
        // A new QImage has undefined pixels, so all bits are cleared before one is set. In
        // Format_Mono, setPixel() takes a colour index, 0 or 1, and not a colour.
        motivo.fill(0);
        motivo.setPixel(1, 1, 1);
        QVERIFY(motivo.save(percorso));
        f.prompter.daAprire = percorso;
        DialogRiempimenti d(&f.w());
        // Zooming first leaves the working pattern with a scale. Without this click the identity
        // check below could pass even if loading kept the old transform.
        clic(d, "zoompiu");
        clic(d, "importabitmap");
        const QBrush brush = d.bitmapCorrente()->fillBrush();
        QVERIFY(brush.transform().isIdentity());
        QCOMPARE(brush.style(), Qt::TexturePattern);
        QCOMPARE(brush.texture().size(), QSize(8, 8));
        // The record is named by the full path while the field shows the file name alone, so the
        // two checks expect different strings for the same file.
        QCOMPARE(d.bitmapCorrente()->nomeFill(), percorso);
        QCOMPARE(figlio<QLineEdit>(d, "nomebitmap")->text(), QStringLiteral("motivo.png"));
        QVERIFY(f.w().urls.contains(QUrl::fromLocalFile(cartella.path())));

        // A file that is no image tells so and changes nothing.
        f.prompter.daAprire = cartella.filePath(QStringLiteral("non.png"));
        // Nothing was written under that name, so loading fails. The message is expected as an
        // information box and not among the warnings, and the record still carrying the path of
        // "motivo.png" shows that the earlier pattern stayed.
        clic(d, "importabitmap");
        QCOMPARE(f.prompter.informazioni,
                 QStringList{QStringLiteral("Image Viewer: Cannot load %1.").arg(f.prompter.daAprire)});
        QCOMPARE(d.bitmapCorrente()->nomeFill(), percorso);
    }

    // "Modifica" acts on the table's own record at once: the list keeps its text and
    // its swatch shows the new pattern.
    void modifyChangesTheRecordInPlace()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.bitmapFill = {bitmap(w, QStringLiteral("A"), Qt::Dense1Pattern),
                        bitmap(w, QStringLiteral("B"), Qt::Dense2Pattern)};
        // The pointer is kept to prove identity: comparing names alone would also accept a new
        // record put in the same place, and anything holding the old pointer would then miss the
        // change.
        CTipoFillBitmap* voce = w.bitmapFill.at(1);
        DialogRiempimenti d(&w);
        auto* lista = figlio<QComboBox>(d, "comboBitMap");
        lista->setCurrentIndex(1);
        clic(d, "zoompiu");
        figlio<QLineEdit>(d, "nomebitmap")->setText(QStringLiteral("Nuovo"));
        clic(d, "modificabitmap");
        QCOMPARE(w.bitmapFill.at(1), voce);
        QCOMPARE(voce->nomeFill(), QStringLiteral("Nuovo"));
        QCOMPARE(voce->fillBrush(), d.bitmapCorrente()->fillBrush());
        // After the click the record is called "Nuovo" but its list row still reads "B". The brush
        // under Qt::DecorationRole is the part of the row that follows the record.
        QCOMPARE(lista->itemText(1), QStringLiteral("B"));
        QCOMPARE(lista->itemData(1, Qt::DecorationRole).value<QBrush>(), voce->fillBrush());
    }

    // Removing the middle one of three shows the former third; the record removed is
    // not destroyed. Removing the last one leaves "Aggiungi" working from the page.
    void removeAndAdd()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.bitmapFill = {bitmap(w, QStringLiteral("A"), Qt::Dense1Pattern),
                        bitmap(w, QStringLiteral("B"), Qt::Dense2Pattern),
                        bitmap(w, QStringLiteral("C"), Qt::Dense3Pattern)};
        // QPointer turns null when its object is destroyed, so testing it after the removal shows
        // whether the record is still alive. A plain pointer could not tell.
        QPointer<CTipoFillBitmap> tolto = w.bitmapFill.at(1);
        DialogRiempimenti d(&w);
        auto* lista = figlio<QComboBox>(d, "comboBitMap");
        lista->setCurrentIndex(1);
        clic(d, "menobitmap");
        QCOMPARE(w.bitmapFill.size(), 2);
        QVERIFY(tolto);
        // The index stays 1 while the table shrinks from A, B, C to A, C, so the same index now
        // means C. The name field and the working pattern have to be reloaded although the index
        // number is unchanged.
        QCOMPARE(lista->currentIndex(), 1);
        QCOMPARE(figlio<QLineEdit>(d, "nomebitmap")->text(), QStringLiteral("C"));
        QCOMPARE(d.bitmapCorrente()->fillBrush().style(), Qt::Dense3Pattern);

        // The first click removes C at index 1 and the second removes A, which leaves table and
        // list empty.
        clic(d, "menobitmap");
        clic(d, "menobitmap");
        QVERIFY(w.bitmapFill.isEmpty());
        QCOMPARE(lista->count(), 0);
        // With no entry left, remove and modify have no record to act on and must do nothing. The
        // size of 1 after the add confirms that neither of them left an entry behind.
        clic(d, "menobitmap");
        clic(d, "modificabitmap");
        figlio<QLineEdit>(d, "nomebitmap")->setText(QStringLiteral("Di nuovo"));
        // The working pattern outlives the table's entries, so a new record can still be made from
        // it and from the name field. The list then selects index 0, the new entry.
        clic(d, "piubitmap");
        QCOMPARE(w.bitmapFill.size(), 1);
        QCOMPARE(w.bitmapFill.first()->nomeFill(), QStringLiteral("Di nuovo"));
        QCOMPARE(w.bitmapFill.first()->fillBrush().style(), d.bitmapCorrente()->fillBrush().style());
        QCOMPARE(lista->currentIndex(), 0);
    }
};

// The entries come from gradiente(), and gradienteCorrente() is the working gradient. Its kind,
// colours and stops are plain fields from which its brush is rebuilt, so the tests check both the
// field and the brush: a change that reached one of them alone would leave the preview and the
// saved record apart.
class TestPaginaGradiente : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The page opened on a radial entry shows "Radiale"; a radial gradient is sized on
    // the preview: 200 pixels wide gives radius 100.
    void radialIsSizedOnThePreview()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.gradienteFill = {gradiente(w, QStringLiteral("L"), QGradient::LinearGradient),
                           gradiente(w, QStringLiteral("R"), QGradient::RadialGradient)};
        DialogRiempimenti d(&w);
        // The size has to be fixed before the radial entry is chosen, because the brush is built
        // from it at that moment. With 200 by 120 the centre is (100, 60) and the radius is half
        // the width, 100.
        figlio<WidgetBrush>(d, "widgetgradiente")->setFixedSize(200, 120);
        QVERIFY(figlio<QRadioButton>(d, "radioLineare")->isChecked());
        figlio<QComboBox>(d, "comboGradienti")->setCurrentIndex(1);
        QVERIFY(figlio<QRadioButton>(d, "radioRadiale")->isChecked());
        QVERIFY(!figlio<QRadioButton>(d, "radioLineare")->isChecked());
        const QGradient* g = d.gradienteCorrente()->fillBrush().gradient();
        QVERIFY(g);
        QCOMPARE(g->type(), QGradient::RadialGradient);
        // The cast is valid because the type was compared just above: a failed QCOMPARE returns
        // from the test function, so this line is not reached with another kind of gradient.
        const auto* radiale = static_cast<const QRadialGradient*>(g);
        QCOMPARE(radiale->radius(), 100.0);
        QCOMPARE(radiale->center(), QPointF(100, 60));
        QCOMPARE(g->stops().size(), 2);
        QCOMPARE(g->stops().first(), QGradientStop(0.25, QColor(Qt::yellow)));

        // Checking the button rebuilds the brush in the other kind. A linear gradient here is laid
        // out relative to the painted shape, so the preview's pixel size no longer enters into it.
        figlio<QRadioButton>(d, "radioLineare")->setChecked(true);
        QCOMPARE(d.gradienteCorrente()->tipoGradiente, int(QGradient::LinearGradient));
        QCOMPARE(d.gradienteCorrente()->fillBrush().gradient()->coordinateMode(), QGradient::ObjectBoundingMode);
    }

    // The dial turns the brush and keeps its scale; a rebuild keeps the rotation only.
    void dialKeepsTheScale()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.gradienteFill = {gradiente(w, QStringLiteral("L"), QGradient::LinearGradient)};
        DialogRiempimenti d(&w);
        QBrush scalato = d.gradienteCorrente()->fillBrush();
        // Qt applies the last operation first, so this scales by 2 and 3 and then turns by 10°.
        // The dial's 30 is absolute: the expected result is 30° and not 40°, with the 2 and 3
        // still in place.
        scalato.setTransform(QTransform().rotate(10).scale(2, 3));
        d.gradienteCorrente()->setFillBrush(scalato);
        figlio<QDial>(d, "dialangologradiente")->setValue(30);
        QVERIFY(transformUguali(d.gradienteCorrente()->fillBrush().transform(), QTransform().rotate(30).scale(2, 3)));
        QCOMPARE(figlio<QLineEdit>(d, "angologradiente")->text(), f.w().FormatAngle().formatReal(30));
        // Changing the kind builds a new brush. The expected transform is the bare 30° rotation,
        // so the scale that the dial had preserved is dropped here.
        figlio<QRadioButton>(d, "radioRadiale")->setChecked(true);
        QVERIFY(transformUguali(d.gradienteCorrente()->fillBrush().transform(), QTransform().rotate(30)));
    }

    // Each colour button opens the colour table on its own colour; a cancelled one
    // changes nothing.
    void colourButtonsOpenOnTheirColour()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.gradienteFill = {gradiente(w, QStringLiteral("L"), QGradient::LinearGradient)};
        DialogRiempimenti d(&w);
        QList<QColor> iniziali;
        {
            // The answer is set up before the click because the colour table is modal: the click
            // does not return until the dialog has closed. Each answer lives in its own block, so
            // the first is gone before the second dialog opens.
            const tavemtest::RispostaDialogo<DialogSceltaColori> rosso([&](DialogSceltaColori* scelta) {
                iniziali << scelta->currentColor();
                scelta->setCurrentColor(QColor(Qt::red));
                scelta->accept();
            });
            clic(d, "colorefinale");
            QCOMPARE(rosso.risposte, 1);
        }
        {
            const tavemtest::RispostaDialogo<DialogSceltaColori> annullata([&](DialogSceltaColori* scelta) {
                iniziali << scelta->currentColor();
                scelta->setCurrentColor(QColor(Qt::green));
                scelta->reject();
            });
            clic(d, "coloreiniziale");
            QCOMPARE(annullata.risposte, 1);
        }
        // The order is that of the clicks: the final colour's button came first, so blue stands
        // before yellow. The green picked in the cancelled dialog must not appear in the colours
        // checked next.
        QCOMPARE(iniziali, (QList<QColor>{QColor(Qt::blue), QColor(Qt::yellow)}));
        QCOMPARE(d.gradienteCorrente()->color, (QVector<QColor>{QColor(Qt::yellow), QColor(Qt::red)}));
        QCOMPARE(figlio<ColorButton>(d, "colorefinale")->color(), QColor(Qt::red));
        // The brush has to be rebuilt after the choice. Its last stop keeps position 0.75 and
        // takes the new red.
        QCOMPARE(d.gradienteCorrente()->fillBrush().gradient()->stops().last(), QGradientStop(0.75, QColor(Qt::red)));
    }

    // Positions are taken from 0 to 1: a gradient drops a stop beyond 1.
    void positionsFromZeroToOne_data()
    {
        // The rows hold both ends of the range, 0 and 1, a value inside it, one value beyond each
        // end and a text that is no number. "presa" tells whether the typed position is taken.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("presa");
        QTest::newRow("0") << QStringLiteral("0") << true;
        QTest::newRow("0.5") << QStringLiteral("0.5") << true;
        QTest::newRow("1") << QStringLiteral("1") << true;
        QTest::newRow("1.05") << QStringLiteral("1.05") << false;
        QTest::newRow("-0.1") << QStringLiteral("-0.1") << false;
        QTest::newRow("no number") << QStringLiteral("abc") << false;
    }
    void positionsFromZeroToOne()
    {
        QFETCH(QString, testo);
        QFETCH(bool, presa);
        Finestra f;
        MainWindow& w = f.w();
        w.gradienteFill = {gradiente(w, QStringLiteral("L"), QGradient::LinearGradient)};
        DialogRiempimenti d(&w);
        auto* campo = figlio<QLineEdit>(d, "posizionefinale");
        campo->setText(testo);
        // setText() does not emit editingFinished, which normally follows Return or the loss of
        // focus. Invoking the signal by name runs the page's handler without showing the window or
        // giving the field focus.
        QMetaObject::invokeMethod(campo, "editingFinished");
        // A refused text leaves the stop that gradiente() set: "1.05" must still give 0.75, while
        // "0.5" gives 0.5.
        const qreal attesa = presa ? testo.toDouble() : 0.75;
        QCOMPARE(d.gradienteCorrente()->stop.at(1), attesa);
        // A refusal and a warning go together: the list of warnings is empty exactly when the
        // value is taken.
        QCOMPARE(f.prompter.avvisi.isEmpty(), presa);
    }

    // Add, modify and remove keep list and table in step; the list keeps its text.
    void addModifyRemove()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.gradienteFill = {gradiente(w, QStringLiteral("L"), QGradient::LinearGradient),
                           gradiente(w, QStringLiteral("R"), QGradient::RadialGradient)};
        CTipoGradienteFill* primo = w.gradienteFill.first();
        DialogRiempimenti d(&w);
        auto* lista = figlio<QComboBox>(d, "comboGradienti");
        figlio<QLineEdit>(d, "nomegradiente")->setText(QStringLiteral("Rinominato"));
        // The kind is changed on the working gradient first; the record behind primo receives it,
        // together with the new name, at the "modificagradiente" click.
        figlio<QRadioButton>(d, "radioRadiale")->setChecked(true);
        clic(d, "modificagradiente");
        QCOMPARE(primo->nomeFill(), QStringLiteral("Rinominato"));
        QCOMPARE(primo->tipoGradiente, int(QGradient::RadialGradient));
        QCOMPARE(lista->itemText(0), QStringLiteral("L"));
        QCOMPARE(lista->itemData(0, Qt::DecorationRole).value<QBrush>(), primo->fillBrush());

        figlio<QLineEdit>(d, "nomegradiente")->setText(QStringLiteral("Terzo"));
        clic(d, "aggiungigradiente");
        QCOMPARE(w.gradienteFill.size(), 3);
        QCOMPARE(w.gradienteFill.last()->nomeFill(), QStringLiteral("Terzo"));
        QCOMPARE(lista->currentIndex(), 2);

        // The table holds the renamed entry, R and "Terzo". Deleting index 0 moves R into its
        // place, and the page must then show R's name and kind.
        lista->setCurrentIndex(0);
        clic(d, "eliminagradiente");
        QCOMPARE(w.gradienteFill.size(), 2);
        QCOMPARE(figlio<QLineEdit>(d, "nomegradiente")->text(), QStringLiteral("R"));
        QCOMPARE(d.gradienteCorrente()->tipoGradiente, int(QGradient::RadialGradient));
    }
};

// A diagonal fill of `angoli.size()` families, each with its angle and a spacing of 1.
CTipoDiagonaleFill* diagonale(MainWindow& w, const QString& nome, const QList<qreal>& angoli)
{
    // An empty list of angles gives a fill without families, which the tests use for the empty
    // table. Thickness and line type are both 1, the values expected later for rows whose pickers
    // were not touched; the offset keeps the constructor's value.
    auto* fill = new CTipoDiagonaleFill(&w);
    fill->setNomeFill(nome);
    for (qreal angolo : angoli) {
        auto* famiglia = new CTipoTratteggioDiagonale(&w);
        famiglia->angolo = angolo;
        famiglia->passo = 1;
        famiglia->spessore = 1;
        famiglia->m_listTipoLinea = 1;
        fill->diag.append(famiglia);
    }
    return fill;
}

// The column numbers are the key to these tests: 0 is the angle, 1 the spacing, 2 another typed
// number, 3 the thickness picker, 4 the colour cell and 5 the line type picker. Row n of the table
// stands for family n of the working fill, so rows and families have to be added and removed
// together.
class TestPaginaDiagonali : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each typed column has its range; a rejected value leaves the family as it was,
    // and Save then writes nothing and keeps the editor open.
    void typedValuesAreChecked_data()
    {
        // An empty "avviso" marks a value that is accepted; otherwise it is the exact warning
        // expected. The lower limit of the spacing excludes 0, while the angle takes -360 but not
        // 400.
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("spacing 0") << 1 << QStringLiteral("0") << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("angle 400") << 0 << QStringLiteral("400") << QStringLiteral("Valore troppo grande");
        QTest::newRow("no number") << 2 << QStringLiteral("1+") << QStringLiteral("errore espressione algebrica");
        QTest::newRow("angle -360") << 0 << QStringLiteral("-360") << QString();
        QTest::newRow("spacing 2.5") << 1 << QStringLiteral("2.5") << QString();
    }
    void typedValuesAreChecked()
    {
        QFETCH(int, colonna);
        QFETCH(QString, testo);
        QFETCH(QString, avviso);
        Finestra f;
        MainWindow& w = f.w();
        w.diagonaleFill = {diagonale(w, QStringLiteral("D"), {30, 60})};
        w.digonaleFillCorrente = 0;
        CTipoTratteggioDiagonale* famiglia = w.diagonaleFill.first()->diag.at(1);
        DialogRiempimenti d(&w);
        d.show();
        auto* tabella = figlio<QTableWidget>(d, "tableWidget");
        QCOMPARE(tabella->rowCount(), 2);
        // Changing an item's text makes the table emit its change signals, so the page checks the
        // value just as it does after typing in the cell.
        tabella->item(1, colonna)->setText(testo);
        if (avviso.isEmpty()) {
            QVERIFY(d.inputValido());
            QCOMPARE(f.prompter.avvisi, QStringList());
            // Before another choice the working copy's families are the entry's own.
            const qreal valore = testo.toDouble();
            // The accepted rows use columns 0 and 1, so one choice between angle and spacing is
            // enough. An accepted row for another column would need its own comparison here.
            QCOMPARE(colonna == 0 ? famiglia->angolo : famiglia->passo, valore);
            return;
        }
        QVERIFY(!d.inputValido());
        // The edit and the call to inputValido() together give one warning. The Save click below
        // checks the cell again and brings the count to 2, with the editor still visible.
        QCOMPARE(f.prompter.avvisi, QStringList{avviso});
        QCOMPARE(famiglia->angolo, 60.0);
        QCOMPARE(famiglia->passo, 1.0);
        QCOMPARE(famiglia->offSet, 0.0);
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save)->click();
        QVERIFY(d.isVisible());
        QCOMPARE(f.prompter.avvisi.size(), 2);
    }

    // Leaving a rejected cell, or pressing any item, goes back to it until it holds a
    // valid value.
    void rejectedCellHoldsTheUser()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.diagonaleFill = {diagonale(w, QStringLiteral("D"), {30, 60, 90})};
        DialogRiempimenti d(&w);
        d.show();
        auto* tabella = figlio<QTableWidget>(d, "tableWidget");
        tabella->setCurrentCell(0, 1);
        {
            // With the table's signals blocked, the bad value gets in without being checked. It is
            // then found when the cell is left, which is the path this test is about; otherwise
            // the warning would already come from setText().
            const QSignalBlocker blocco(tabella);
            tabella->item(0, 1)->setText(QStringLiteral("0"));
        }
        tabella->setCurrentCell(2, 0);
        QCOMPARE(tabella->currentRow(), 0);
        QCOMPARE(tabella->currentColumn(), 1);
        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Valore troppo piccolo")});
        // Emitting the signal stands for a mouse press on another row. The press must bring the
        // current cell back to row 0, column 1 as long as the spacing there is still 0.
        Q_EMIT tabella->itemPressed(tabella->item(2, 2));
        QCOMPARE(tabella->currentRow(), 0);
        QCOMPARE(tabella->currentColumn(), 1);

        tabella->item(0, 1)->setText(QStringLiteral("3"));
        tabella->setCurrentCell(2, 0);
        QCOMPARE(tabella->currentRow(), 2);
        QVERIFY(d.inputValido());
        QCOMPARE(d.diagonaleCorrente()->diag.at(0)->passo, 3.0);
    }

    // Pressing a colour cell opens the colour table on the row's colour; the family
    // takes the colour chosen.
    void colourCellOpensTheColourTable()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.diagonaleFill = {diagonale(w, QStringLiteral("D"), {30, 60})};
        // Row 1 gets a colour other than that of row 0, so a dialog opened on the wrong row would
        // report black and not blue. The last check, that row 0 is still black, catches a choice
        // written to the wrong family.
        w.diagonaleFill.first()->diag.at(1)->colore = QColor(Qt::blue);
        DialogRiempimenti d(&w);
        auto* tabella = figlio<QTableWidget>(d, "tableWidget");
        QColor iniziale;
        const tavemtest::RispostaDialogo<DialogSceltaColori> risposta([&](DialogSceltaColori* scelta) {
            iniziale = scelta->currentColor();
            scelta->setCurrentColor(QColor(Qt::red));
            scelta->accept();
        });
        // The slot opens a modal dialog inside this emission, so by the time the line returns the
        // answer has been given and can be counted.
        Q_EMIT tabella->itemPressed(tabella->item(1, 4));
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(iniziale, QColor(Qt::blue));
        QCOMPARE(d.diagonaleCorrente()->diag.at(1)->colore, QColor(Qt::red));
        QCOMPARE(tabella->item(1, 4)->background().color(), QColor(Qt::red));
        QCOMPARE(d.diagonaleCorrente()->diag.at(0)->colore, QColor(Qt::black));
    }

    // Removing rows 1 and 3 of four leaves families 0 and 2, whose pickers then act on
    // rows 0 and 1; a row added below copies the row above.
    void rowsRemovedAndAdded()
    {
        Finestra f;
        MainWindow& w = f.w();
        // The test later picks index 4 for the thickness and index 2 for the line type, so the
        // window's lists need at least five and three entries.
        QVERIFY(w.m_listSpessorePenne.size() > 4);
        QVERIFY(w.m_listTipoLinea.size() > 2);
        w.diagonaleFill = {diagonale(w, QStringLiteral("D"), {0, 10, 20, 30})};
        // Keeps the four original pointers in their order, so that after the removal the families
        // can be recognised by identity and not by their position, which shifts.
        const QVector<CTipoTratteggioDiagonale*> famiglie = w.diagonaleFill.first()->diag;
        DialogRiempimenti d(&w);
        auto* tabella = figlio<QTableWidget>(d, "tableWidget");
        // Two separate selections leave a gap between the rows to be removed. Deleting row 1 moves
        // row 3 up to row 2, so a removal that goes on using the first numbers would take the
        // wrong row.
        tabella->setRangeSelected(QTableWidgetSelectionRange(1, 0, 1, 5), true);
        tabella->setRangeSelected(QTableWidgetSelectionRange(3, 0, 3, 5), true);
        clic(d, "rimuoviRiga");
        QCOMPARE(tabella->rowCount(), 2);
        QCOMPARE(d.diagonaleCorrente()->diag, (QVector<CTipoTratteggioDiagonale*>{famiglie.at(0), famiglie.at(2)}));
        // The family with angle 20 has moved from row 2 to row 1. Its picker must now act on index
        // 1 of the shortened list; one still tied to its old row would miss it.
        qobject_cast<QComboBox*>(tabella->cellWidget(1, 3))->setCurrentIndex(4);
        qobject_cast<QComboBox*>(tabella->cellWidget(0, 5))->setCurrentIndex(2);
        QCOMPARE(famiglie.at(2)->spessore, 4);
        QCOMPARE(famiglie.at(0)->spessore, 1);
        QCOMPARE(famiglie.at(0)->m_listTipoLinea, 2);
        QCOMPARE(famiglie.at(2)->m_listTipoLinea, 1);

        tabella->clearSelection();
        clic(d, "aggiungiRiga");
        QCOMPARE(tabella->rowCount(), 3);
        // The new family copies the row above as it stands now: angle 20, line type 1 and the
        // thickness 4 picked a moment ago, not the 1 it was created with.
        const CTipoTratteggioDiagonale* nuova = d.diagonaleCorrente()->diag.at(2);
        QCOMPARE(nuova->angolo, 20.0);
        QCOMPARE(tabella->item(2, 0)->text(), tabella->item(1, 0)->text());
        QCOMPARE(qobject_cast<QComboBox*>(tabella->cellWidget(2, 5))->currentIndex(), 1);
        QCOMPARE(qobject_cast<QComboBox*>(tabella->cellWidget(2, 3))->currentIndex(), 4);
        // The entry's own family list is the table's only through Modifica.
        QCOMPARE(w.diagonaleFill.first()->diag.size(), 4);
        // Until this click the entry still lists four families while the working fill has three,
        // including the added copy.
        clic(d, "modificadiagonale");
        QCOMPARE(w.diagonaleFill.first()->diag.size(), 3);
        QCOMPARE(w.diagonaleFill.first()->diag.at(2)->angolo, 20.0);
    }

    // Showing another fill copies its families; a fill without families empties the
    // table; a row added to an empty table starts a fill of the record's defaults.
    void choosingAFillCopiesItsFamilies()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.diagonaleFill = {diagonale(w, QStringLiteral("A"), {30}), diagonale(w, QStringLiteral("Vuoto"), {})};
        DialogRiempimenti d(&w);
        auto* lista = figlio<QComboBox>(d, "comboDiagonale");
        auto* tabella = figlio<QTableWidget>(d, "tableWidget");
        lista->setCurrentIndex(1);
        QCOMPARE(tabella->rowCount(), 0);
        lista->setCurrentIndex(0);
        QCOMPARE(tabella->rowCount(), 1);
        // After a choice the working fill has families of its own, so typing 45 leaves the entry's
        // 30 alone. This differs from a freshly opened editor, where typedValuesAreChecked() finds
        // the value in the entry's own family.
        QVERIFY(d.diagonaleCorrente()->diag.first() != w.diagonaleFill.first()->diag.first());
        tabella->item(0, 0)->setText(QStringLiteral("45"));
        QCOMPARE(w.diagonaleFill.first()->diag.first()->angolo, 30.0);

        Finestra vuota;
        vuota.w().diagonaleFill.clear();
        DialogRiempimenti d2(&vuota.w());
        // With no diagonal entry there is no working fill at all, so the pointer is null and
        // adding a row has to create the fill before it can add the family.
        QVERIFY(!d2.diagonaleCorrente());
        figlio<QPushButton>(d2, "aggiungiRiga")->click();
        QCOMPARE(d2.diagonaleCorrente()->diag.size(), 1);
        // The expected angle is read from a newly built family, so the check follows the
        // constructor's default without repeating its number.
        QCOMPARE(d2.diagonaleCorrente()->diag.first()->angolo, CTipoTratteggioDiagonale(nullptr).angolo);
        figlio<QPushButton>(d2, "aggiungiDiagonale")->click();
        QCOMPARE(vuota.w().diagonaleFill.size(), 1);
    }
};

// Writes a ".pat" file of `testo` in `cartella` and answers the chooser with it.
QString filePat(const QTemporaryDir& cartella, const QByteArray& testo)
{
    // The name is fixed and the file is truncated, so a second call in the same folder replaces
    // the first pattern and returns the same path.
    const QString percorso = cartella.filePath(QStringLiteral("prova.pat"));
    QFile file(percorso);
    // QVERIFY cannot be used here: on failure it returns without a value, which a function
    // returning a QString does not allow.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the pattern file");
    file.write(testo);
    return percorso;
}

// hatchCorrente() is the working pattern; a ".pat" file replaces its lines and the name shown,
// while its own angle stays. Files are written to a temporary folder, and the chooser is given
// their path before the button is clicked.
class TestPaginaHatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The first pattern of a file, line by line: five values make a continuous line,
    // an odd count of dashes gives the last gap 0, more than six keep six, ";" lines
    // are comments.
    void patternFileLines_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<qreal>>("valori"); // per line: angle, base, offset, nDash, six dashes
        // nDash counts pairs, so a continuous line has 0 and six empty dashes. The comment before
        // the header is skipped, the name ends at the comma, and ".125" is read as 0.125.
        QTest::newRow("five values, leading point")
            << QByteArray("; before the header\n*ANSI31, ANSI Iron\n45, 0,0, 0,.125\n")
            << QStringLiteral("ANSI31") << QList<qreal>{45, 0, 0, 0, 0.125, 0, 0, 0, 0, 0, 0, 0};
        // Four dashes make two pairs, so nDash is 2 and the third pair stays 0. The Windows line
        // ends and the comment between the two lines must not add a line or spoil a number.
        QTest::newRow("two dash pairs, then a continuous line")
            << QByteArray("*TRATTI\r\n0, 0,0, 0,.25, .125,-.125,0,-.0625\r\n;comment\r\n90, 1,2, 0,1\r\n")
            << QStringLiteral("TRATTI")
            << QList<qreal>{0, 0, 0, 0, 0.25, 2, 0.125, -0.125, 0, -0.0625, 0, 0,
                            90, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        // The dashes 1, -1, 2 are completed with a gap of 0 and give nDash 2. The next line has
        // eight dashes, of which 1, -1, 2, -2, 3, -3 are kept, with nDash 3. Reading stops at the
        // second header, so the line at 45° does not appear.
        QTest::newRow("odd count, then more than six")
            << QByteArray("*DISPARI\n0,0,0,0,1, 1,-1,2\n0,0,0,0,1, 1,-1,2,-2,3,-3,4,-4\n*SECONDO\n45,0,0,0,1\n")
            << QStringLiteral("DISPARI")
            << QList<qreal>{0, 0, 0, 0, 1, 2, 1, -1, 2, 0, 0, 0,
                            0, 0, 0, 0, 1, 3, 1, -1, 2, -2, 3, -3};
        // After the header the empty line and "x, y" both count as pattern lines with every value
        // 0, so 24 zeros are expected, which is two lines.
        QTest::newRow("empty line inside, no number")
            << QByteArray("*VUOTA\n\nx, y\n") << QStringLiteral("VUOTA")
            << QList<qreal>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void patternFileLines()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QString, nome);
        QFETCH(QList<qreal>, valori);
        Finestra f;
        QTemporaryDir cartella;
        f.prompter.daAprire = filePat(cartella, testo);
        DialogRiempimenti d(&f.w());
        const qreal angoloPrima = d.hatchCorrente()->angle;
        clic(d, "pushButton_openPat");
        const CTipoHatchRecFill* h = d.hatchCorrente();
        QCOMPARE(figlio<QLineEdit>(d, "nomeHatch")->text(), nome);
        // Twelve numbers describe one line, so 12 values mean one line and 24 mean two. A row
        // whose length is not a multiple of 12 would lose its remainder in this division.
        const int linee = int(valori.size()) / 12;
        QCOMPARE(h->numTotLine, linee);
        QCOMPARE(figlio<QLabel>(d, "label_numline")->text(), QString::number(linee));
        QCOMPARE(figlio<QTableWidget>(d, "tableWidget_scalabile")->rowCount(), linee);
        for (int i = 0; i < linee; ++i) {
            const CTipoHatchRecFill::tipoDiagScalFill& l = h->arrDash.at(i);
            // The order must match that of the "valori" column. The pair count is converted to
            // qreal so that it fits in the same list; with the six dashes appended, each line
            // gives twelve numbers.
            QList<qreal> lette = {l.angle, l.baseX, l.baseY, l.offsetX, l.offsetY, qreal(l.nDash)};
            for (qreal trattino : l.dash)
                lette << trattino;
            // For the second line i is 1, so values 12 to 23 are compared.
            QCOMPARE(lette, valori.mid(i * 12, 12));
        }
        // Reading a file changes the lines only.
        QCOMPARE(h->angle, angoloPrima);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // Pairs beyond a line's dash count show "*"; a file without a header tells so and
    // leaves the page as it was.
    void patternTableAndMissingHeader()
    {
        Finestra f;
        QTemporaryDir cartella;
        f.prompter.daAprire = filePat(cartella, "*T\n0, 0,0, 0,.25, .125,-.125,0,-.0625\n");
        DialogRiempimenti d(&f.w());
        clic(d, "pushButton_openPat");
        auto* tabella = figlio<QTableWidget>(d, "tableWidget_scalabile");
        // The dashes start at column 5. Four of them fill columns 5 to 8, so the third pair,
        // columns 9 and 10, shows "*". Column 7 holds a real dash of length 0 and must show the
        // number, not the star.
        QCOMPARE(tabella->item(0, 9)->text(), QStringLiteral("*"));
        QCOMPARE(tabella->item(0, 10)->text(), QStringLiteral("*"));
        QCOMPARE(tabella->item(0, 7)->text(), f.w().FormatLunghezza().formatReal(0));
        QCOMPARE(tabella->item(0, 5)->text(), f.w().FormatLunghezza().formatReal(0.125));

        // The same file is rewritten without a "*" line. The one row, the stars and the name "T"
        // checked below are those of the first file, which shows that a refused file clears
        // nothing.
        f.prompter.daAprire = filePat(cartella, "45, 0,0, 0,.125\n");
        clic(d, "pushButton_openPat");
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QCOMPARE(tabella->rowCount(), 1);
        QCOMPARE(tabella->item(0, 9)->text(), QStringLiteral("*"));
        QCOMPARE(d.hatchCorrente()->numTotLine, 1);
        QCOMPARE(figlio<QLineEdit>(d, "nomeHatch")->text(), QStringLiteral("T"));
    }

    // The preview opens at 1:100 whatever its zoom was; three zooms in show 12.5.
    void previewZoom()
    {
        Finestra f;
        DialogRiempimenti d(&f.w());
        auto* scala = figlio<QLabel>(d, "label_scala");
        QCOMPARE(scala->text(), QStringLiteral("100"));
        // Each step halves the number: 100, 50, 25, 12.5. One step out doubles it again to 25.
        for (int volta = 0; volta < 3; ++volta)
            clic(d, "pushButton_hatch_piu");
        QCOMPARE(scala->text(), QStringLiteral("12.5"));
        clic(d, "pushButton_hatch_meno");
        QCOMPARE(scala->text(), QStringLiteral("25"));
        d.initDialog();
        QCOMPARE(scala->text(), QStringLiteral("100"));
        // The label and the preview are checked separately: at 100 the widget must draw with the
        // pixels of a centimetre divided by 100.
        QCOMPARE(figlio<WidgetDiagonale>(d, "widgetHatch")->scalaHatch(), f.w().pixelCm() / 100);
    }

    // Typed values go into the working copy; text that is no number changes nothing.
    // Add and Remove keep the list and the table in step.
    void typedValuesAndTable()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        auto* angolo = figlio<QLineEdit>(d, "lineEdit_angolo");
        angolo->setText(QStringLiteral("30"));
        QMetaObject::invokeMethod(angolo, "editingFinished");
        QCOMPARE(d.hatchCorrente()->angle, 30.0);
        // Unlike a gradient position, a wrong angle here gives no warning: the working copy keeps
        // 30 and the field keeps the text as typed.
        angolo->setText(QStringLiteral("abc"));
        QMetaObject::invokeMethod(angolo, "editingFinished");
        QCOMPARE(d.hatchCorrente()->angle, 30.0);
        QCOMPARE(angolo->text(), QStringLiteral("abc"));
        QCOMPARE(f.prompter.avvisi, QStringList());

        // The old size is also the index of the entry that will be appended, which is why it is
        // compared with the current index after the add.
        const int prima = int(w.hatchFill.size());
        figlio<QLineEdit>(d, "nomeHatch")->setText(QStringLiteral("Nuovo"));
        clic(d, "addHatch");
        QCOMPARE(int(w.hatchFill.size()), prima + 1);
        QCOMPARE(w.hatchFill.last()->nomeFill(), QStringLiteral("Nuovo"));
        QCOMPARE(w.hatchFill.last()->angle, 30.0);
        QCOMPARE(figlio<QComboBox>(d, "comboHatch")->currentIndex(), prima);

        clic(d, "removeHatch");
        QCOMPARE(int(w.hatchFill.size()), prima);
        // The entry removed was the last of the list. Here the list is left with no current entry,
        // whereas the bitmap page goes on to a neighbouring one.
        QCOMPARE(figlio<QComboBox>(d, "comboHatch")->currentIndex(), -1);
    }
};

// A texture brush of a `larghezza` × `altezza` image turned by `angolo` degrees.
CTipoFillImage* immagine(MainWindow& w, const QString& nome, qreal angolo, int larghezza = 40, int altezza = 20)
{
    // The default of 40 by 20 serves the tests that look at angles and names. The image is filled
    // because a new QImage has undefined pixels.
    QImage pixel(larghezza, altezza, QImage::Format_RGB32);
    pixel.fill(Qt::green);
    QBrush brush;
    brush.setTexture(QPixmap::fromImage(pixel));
    brush.setTransform(QTransform().rotate(angolo));
    auto* fill = new CTipoFillImage(&w);
    fill->setNomeFill(nome);
    fill->setFillBrush(brush);
    return fill;
}

qreal angoloDi(const QBrush& brush)
{
    // In Qt a turn by a, with a horizontal scale s, gives m11 = s·cos a and m12 = s·sin a, so
    // their ratio is free of s. For 30° and a scale of 2 they are 1.732 and 1, and the result is
    // 30. This holds for a positive s; the result lies between -180 and 180.
    return qRadiansToDegrees(qAtan2(brush.transform().m12(), brush.transform().m11()));
}

class TestPaginaImmagini : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // 40 dots a centimetre at the natural scale 100 make the page's sizes.
    void init() { risoluzioneSchermo::imposta(40 * 2.54); }
    // Qt Test calls init() and cleanup() around each test function, even one that fails, so the
    // resolution of 40 × 2.54 = 101.6 dots an inch does not stay set for the classes that run
    // afterwards.
    void cleanup() { risoluzioneSchermo::imposta(0); }

    // An image 400 pixels wide shows 1000 cm; "+" shows the pattern's own width, 400 ×
    // √2; typing 2000 scales x by 2 and keeps y; a file that is no image tells so.
    void importedImageSizes()
    {
        Finestra f;
        MainWindow& w = f.w();
        // Set before the import, since the sizes shown depend on it: 400 pixels at 40 a centimetre
        // are 10 cm, times 100 is 1000; the height of 200 gives 500 in the same way.
        w.gPOF.scalaNaturale = 100;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("foto.png"));
        QImage pixel(400, 200, QImage::Format_RGB32);
        pixel.fill(Qt::red);
        QVERIFY(pixel.save(percorso));
        f.prompter.daAprire = percorso;
        DialogRiempimenti d(&w);
        auto* larghezza = figlio<QLineEdit>(d, "largezzaimmagine");
        clic(d, "importaImmagini");
        QCOMPARE(larghezza->text(), w.FormatLunghezza().formatReal(1000));
        QCOMPARE(figlio<QLineEdit>(d, "altezzaimmagine")->text(), w.FormatLunghezza().formatReal(500));
        QCOMPARE(figlio<QLineEdit>(d, "nomeImmagini")->text(), QStringLiteral("foto.png"));
        QCOMPARE(d.immagineCorrente()->nomeFill(), percorso);
        QVERIFY(d.immagineCorrente()->fillBrush().transform().isIdentity());
        QCOMPARE(d.immagineCorrente()->fillBrush().textureImage().size(), QSize(400, 200));

        clic(d, "zoompiuImmagini");
        // The width shown after a zoom starts from the 400 pixels and not from the 1000 cm: 400 ×
        // √2 is about 565.69, where 1000 × √2 would be 1414.
        QCOMPARE(larghezza->text(), w.FormatLunghezza().formatReal(400 * M_SQRT2));
        qreal mostrata = 0;
        // The text is also read back as a number and compared within 0.1, so the check does not
        // rest on the formatter alone, which produced both sides of the comparison above.
        QVERIFY(w.FormatLunghezza().stringToReal(larghezza->text(), mostrata, false));
        QVERIFY2(qAbs(mostrata - 565.69) < 0.1, qPrintable(larghezza->text()));

        // Importing again drops the zoom and brings the width back to 1000, so typing 2000 gives
        // exactly 2 on x. The height was not typed, so y stays 1.
        clic(d, "importaImmagini");
        larghezza->setText(QStringLiteral("2000"));
        QMetaObject::invokeMethod(larghezza, "editingFinished");
        QVERIFY(transformUguali(d.immagineCorrente()->fillBrush().transform(), QTransform::fromScale(2, 1)));

        f.prompter.daAprire = cartella.filePath(QStringLiteral("niente.png"));
        clic(d, "importaImmagini");
        QCOMPARE(f.prompter.informazioni.size(), 1);
        QVERIFY(transformUguali(d.immagineCorrente()->fillBrush().transform(), QTransform::fromScale(2, 1)));
    }

    // Choosing an entry turned 45.5° while the dial shows another value ends at 45, the
    // dial's whole degrees; with the dial already at 45 it keeps 45.5.
    void choosingAnEntrySetsTheDial()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.bitmapImage = {immagine(w, QStringLiteral("Zero"), 0), immagine(w, QStringLiteral("Obliqua"), 45.5),
                         immagine(w, QStringLiteral("Quarantacinque"), 45)};
        DialogRiempimenti d(&w);
        auto* lista = figlio<QComboBox>(d, "comboImmagini");
        // Choosing the entry sets the dial to 45, its value changes, and its slot turns the brush
        // from 45.5° to 45°.
        lista->setCurrentIndex(1);
        QCOMPARE(figlio<QDial>(d, "dialAngoloImmagine")->value(), 45);
        QVERIFY(qAbs(angoloDi(d.immagineCorrente()->fillBrush()) - 45) < 1e-9);
        // Entry 2 is turned by exactly 45°, so it leaves the dial at 45. Going back to entry 1
        // sets 45 again; a slider emits valueChanged only when the value differs, so nothing turns
        // the brush and 45.5° remains.
        lista->setCurrentIndex(2);
        lista->setCurrentIndex(1);
        QVERIFY(qAbs(angoloDi(d.immagineCorrente()->fillBrush()) - 45.5) < 1e-9);

        // A typed angle turns the brush and keeps its scale.
        auto* angolo = figlio<QLineEdit>(d, "angoloimmagine");
        angolo->setText(QStringLiteral("30"));
        QMetaObject::invokeMethod(angolo, "editingFinished");
        QVERIFY(qAbs(angoloDi(d.immagineCorrente()->fillBrush()) - 30) < 1e-9);
        QCOMPARE(figlio<QDial>(d, "dialAngoloImmagine")->value(), 30);
    }

    // Without an image typed sizes are ignored; add, modify and remove keep the list
    // and the table in step.
    void sizesWithoutImageAndTable()
    {
        Finestra f;
        MainWindow& w = f.w();
        // Cleared before the editor is built, so the working image has no texture. A typed width
        // of 100 then has no image width to be compared with, and the transform must stay as it
        // was.
        w.bitmapImage.clear();
        DialogRiempimenti d(&w);
        auto* larghezza = figlio<QLineEdit>(d, "largezzaimmagine");
        larghezza->setText(QStringLiteral("100"));
        QMetaObject::invokeMethod(larghezza, "editingFinished");
        QVERIFY(d.immagineCorrente()->fillBrush().transform().isIdentity());

        w.bitmapImage = {immagine(w, QStringLiteral("A"), 0), immagine(w, QStringLiteral("B"), 10)};
        // The table was changed behind an editor already built, so the lists have to be filled
        // again before entries can be chosen by index.
        d.initDialog();
        auto* lista = figlio<QComboBox>(d, "comboImmagini");
        CTipoFillImage* primo = w.bitmapImage.first();
        clic(d, "zoompiuImmagini");
        figlio<QLineEdit>(d, "nomeImmagini")->setText(QStringLiteral("Nuovo"));
        clic(d, "modificaImmagini");
        QCOMPARE(primo->nomeFill(), QStringLiteral("Nuovo"));
        QCOMPARE(primo->fillBrush(), d.immagineCorrente()->fillBrush());
        QCOMPARE(lista->itemText(0), QStringLiteral("A"));
        // The add appends the working image as a third entry and selects it at index 2. Deleting
        // index 0 afterwards brings B to the front, and the page must show its name.
        clic(d, "piubitImmagini");
        QCOMPARE(w.bitmapImage.size(), 3);
        QCOMPARE(lista->currentIndex(), 2);
        lista->setCurrentIndex(0);
        clic(d, "menoImmagini");
        QCOMPARE(w.bitmapImage.size(), 2);
        QCOMPARE(figlio<QLineEdit>(d, "nomeImmagini")->text(), QStringLiteral("B"));
    }
};

// A tile with an empty drawing, its own values and a small transparent image.
CTipoTasselloFill* tassello(MainWindow& w, const QString& nome)
{
    // The tile gets a drawing, an image and a brush made from that image, so saving and reading
    // covers more than bare numbers. The numeric values differ from one another, so two fields
    // exchanged on the way would not look equal by chance.
    auto* fill = new CTipoTasselloFill(&w);
    fill->setNomeFill(nome);
    fill->adottaDisegno(new CTipoObjRec(nullptr, &w));
    fill->offsetIniX = 1.5;
    fill->offsetTasselloY = -2;
    fill->coeffDefX = 2;
    fill->coeffScala = 0.5;
    fill->angolo = 30;
    fill->image = QImage(6, 4, QImage::Format_ARGB32);
    // The image has an alpha channel and undefined pixels at first. It is cleared to transparent,
    // then one opaque red pixel gives it content that a comparison can recognise.
    fill->image.fill(Qt::transparent);
    fill->image.setPixel(1, 1, qRgba(255, 0, 0, 255));
    fill->setFillBrush(QBrush(fill->image));
    fill->brush = fill->fillBrush();
    return fill;
}

// Answers the save chooser with the path the test sets.
class PrompterTasselli : public PrompterPagine
{
public:
    // Keeps the caption and filter of the save chooser, which the test compares; the open chooser
    // inherited from PrompterPagine drops them.
    QString saveFileName(const QString& caption, const QString&, const QString& filter) override
    {
        richiesteSalva << caption + QStringLiteral(" | ") + filter;
        return daSalvare;
    }
    QString daSalvare;
    QStringList richiesteSalva;
};

// A tile file holds one record behind its series number. Reading goes through the window's table
// and its read version, so besides the table's size the tests check that the version is the same
// afterwards, whether the file was taken or refused.
class TestPaginaTasselli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "Salva tassello" then "Leggi tassello" adds an equal record at the end of the
    // table; the file is the series then the record at stream version 19, and the
    // window's read version is what it was.
    void saveThenReadGivesAnEqualTile()
    {
        // The alias Finestra is tied to PrompterPagine, which does not set a path for saving, so
        // the window type is written out here with the other prompter.
        tavemtest::FinestraProva<PrompterTasselli> f;
        MainWindow& w = f.w();
        w.tasselloFill = {tassello(w, QStringLiteral("Mattoni"))};
        const int serie = w.fileVersion();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("mattoni.tile"));
        f.prompter.daSalvare = percorso;
        f.prompter.daAprire = percorso;
        DialogRiempimenti d(&w);
        clic(d, "salvatassello");
        QCOMPARE(f.prompter.richiesteSalva, QStringList{QStringLiteral("Importa tassello | (*.tile)")});
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray scritto = file.readAll();
        // QDataStream writes a qint32 big-endian, so the series 123 appears as 00 00 00 7B (7 × 16
        // + 11). The literal pins the number itself; the next comparison uses the constant and
        // would follow if it changed.
        QCOMPARE(scritto.left(4), QByteArray::fromHex("0000007B"));
        QCOMPARE(scritto, tavemtest::writeBytes([&](QDataStream& s) {
                     s << qint32(serieDocumento);
                     d.tasselloCorrente()->serialize(s);
                 }));

        clic(d, "leggitassello");
        QCOMPARE(w.tasselloFill.size(), 2);
        const CTipoTasselloFill* letto = w.tasselloFill.last();
        // This compares the contents through the record's operator==, not the pointers: the record
        // read is a second object at the end of the table. The image is compared separately below.
        QVERIFY(*letto == *w.tasselloFill.first());
        QCOMPARE(letto->image, w.tasselloFill.first()->image);
        QCOMPARE(w.fileVersion(), serie);
        QCOMPARE(figlio<QComboBox>(d, "comboBoxTassello")->count(), 2);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // A damaged or foreign tile file is refused with a message and adds nothing.
    void damagedTileFileIsRefused_data()
    {
        // A positive "taglio" is the number of bytes cut from the end; a negative one keeps that
        // many bytes from the start, so -4 leaves the four bytes of the series. "coda" is added
        // after the record.
        QTest::addColumn<int>("taglio");
        QTest::addColumn<QByteArray>("coda");
        QTest::newRow("cut short") << 10 << QByteArray();
        QTest::newRow("bytes after the record") << 0 << QByteArray("more");
        QTest::newRow("only a series") << -4 << QByteArray();
    }
    void damagedTileFileIsRefused()
    {
        QFETCH(int, taglio);
        QFETCH(QByteArray, coda);
        Finestra f;
        MainWindow& w = f.w();
        w.tasselloFill = {tassello(w, QStringLiteral("Mattoni"))};
        const int serie = w.fileVersion();
        QByteArray bytes = tavemtest::writeBytes([&](QDataStream& s) {
            s << qint32(serieDocumento);
            w.tasselloFill.first()->serialize(s);
        });
        // For 10 the record loses its last ten bytes, for 0 it stays whole and "more" follows it,
        // and for -4 the first branch keeps four bytes and ignores "coda".
        bytes = taglio < 0 ? bytes.left(-taglio) : bytes.left(bytes.size() - taglio) + coda;
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("rotto.tile"));
        QFile file(percorso);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what QFile has buffered. The editor opens the same path through its
        // own handle, and until then could find fewer bytes than the case intends.
        file.close();
        f.prompter.daAprire = percorso;
        DialogRiempimenti d(&w);
        clic(d, "leggitassello");
        // The size of 1 means that the record was not added, not even when it was complete and
        // merely followed by extra bytes.
        QCOMPARE(w.tasselloFill.size(), 1);
        QCOMPARE(w.fileVersion(), serie);
        QCOMPARE(f.prompter.avvisi.size(), 1);
    }
};

TAVEM_TEST(TestPaginaBitmap)
TAVEM_TEST(TestPaginaGradiente)
TAVEM_TEST(TestPaginaDiagonali)
TAVEM_TEST(TestPaginaHatch)
TAVEM_TEST(TestPaginaImmagini)
TAVEM_TEST(TestPaginaTasselli)

} // namespace
} // namespace tst_editorriempimenti_pagine

#include "tst_editorriempimenti_pagine.moc"
