// The image size box of the 3D view's pictures: where it starts from the drawing's scale,
// the camera and the 3D view's shape; how the four ways of giving the size follow each
// other; and what OK keeps in the main window.
#include "app/formmainwindow.h"
#include "exchange/dialogs/dialogsetimage.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"
#include "tests/immagini/campiprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tst_dimensioniimmagine {
namespace {

// Natural scale 1:100, 150 dpi, a print height of 30 cm, a 3D view of 800 x 600; two
// decimals and a decimal point in what the box writes.
class FinestraImmagine : public FinestraPagina
{
public:
    // Sets everything the dialog derives its opening values from, so it must run before a dialog
    // is built on the window. In perspective the height comes from the print height, 30 cm x 100 =
    // 3000, and the width from the view's shape, 3000 x 800 / 600 = 4000. In axonometric the width
    // is the framed 4000 and the height follows the shape. The default view gives 4000 x 3000
    // either way.
    explicit FinestraImmagine(int proiezione = cameraItem::kProspettiva, QSize vista = QSize(800, 600))
    {
        FormatLunghezza().setNumeroDecimali(2);
        FormatCoefficienti().setNumeroDecimali(2);
        // The expected texts are written with a point, so the separator is fixed here.
        FormatCoefficienti().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        gPOF.scalaNaturale = 100;
        m_risoluzione = 150;
        // The box does not open with this width: it derives 40 cm. The 20 therefore shows later
        // whether OK has written to the window or left it alone.
        m_dimensioneX = 20;
        m_dimensioneY = 30;
        if (!camera())
            setMycamera(new cameraItem(QLineF(0, 0, 100, 0), piano));
        camera()->setTipoProiezione(proiezione);
        // Matters for the axonometric rows; in perspective a 1200 x 600 view opens at 6000, not at
        // this width.
        camera()->setAmpiezzaCampo(4000);
        // resize() is bounded by the minimum size, so the minimum is cleared to let a row ask for
        // a height or width of 0.
        ui->widget3D->setMinimumSize(0, 0);
        ui->widget3D->resize(vista);
    }
};

// Reads an entry field by object name. The name must exist in the form, since the pointer found is
// used at once.
QString testo(QDialog& d, const char* campo)
{
    return d.findChild<QLineEdit*>(QString::fromLatin1(campo))->text();
}
// The same for labels, which a search for QLineEdit would not find.
QString etichetta(QDialog& d, const char* nome)
{
    return d.findChild<QLabel*>(QString::fromLatin1(nome))->text();
}
// Returns the field itself, for tests that type into it or move the focus.
QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QString::fromLatin1(nome));
}

class TestDimensioniImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Real sizes are in centimetres at full scale; pixels are the print size in inches times the
    // resolution, cut to a whole number. For 4000 x 3000 at 1:100 that is 40 / 2.54 x 150 =
    // 2362.2, giving 2362, and 30 / 2.54 x 150 = 1771.7, giving 1771 and not 1772.
    void openingValues_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::addColumn<QSize>("vista");
        QTest::addColumn<QStringList>("reali");
        QTest::addColumn<QStringList>("pixel");
        QTest::addColumn<bool>("stampaVisibile");
        QTest::newRow("perspective") << int(cameraItem::kProspettiva) << QSize(800, 600)
                                     << QStringList{"4000.00", "3000.00"} << QStringList{"2362", "1771"} << false;
        QTest::newRow("perspective, wide view") << int(cameraItem::kProspettiva) << QSize(1200, 600)
                                                << QStringList{"6000.00", "3000.00"} << QStringList{"3543", "1771"}
                                                << false;
        // A height of 0 has no usable ratio, so 4:3 stands in for it: 3000 x 4 / 3 = 4000.
        QTest::newRow("perspective, hidden view: 4:3") << int(cameraItem::kProspettiva) << QSize(800, 0)
                                                       << QStringList{"4000.00", "3000.00"}
                                                       << QStringList{"2362", "1771"} << false;
        // Here the width is the fixed side: 4000 x 400 / 800 = 2000 high, which is 20 cm in print
        // and 1181 pixels.
        QTest::newRow("axonometric: the framed width") << int(cameraItem::kAssonometria) << QSize(800, 400)
                                                       << QStringList{"4000.00", "2000.00"}
                                                       << QStringList{"2362", "1181"} << true;
        QTest::newRow("axonometric, hidden view: 4:3") << int(cameraItem::kAssonometria) << QSize(0, 0)
                                                       << QStringList{"4000.00", "3000.00"}
                                                       << QStringList{"2362", "1771"} << true;
    }
    // The dialog is never shown: its fields must be filled by the constructor alone.
    void openingValues()
    {
        QFETCH(int, proiezione);
        QFETCH(QSize, vista);
        QFETCH(QStringList, reali);
        QFETCH(QStringList, pixel);
        QFETCH(bool, stampaVisibile);
        FinestraImmagine win(proiezione, vista);
        DialogSetImage dialogo(&win);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dimensioni immagine"));
        QCOMPARE(QStringList({testo(dialogo, "lineEdit_dimensioneX"), testo(dialogo, "lineEdit_dimensioneY")}), reali);
        QCOMPARE(QStringList({testo(dialogo, "lineEdit_pixelX"), testo(dialogo, "lineEdit_pixelY")}), pixel);
        // The getters must agree with the text in the fields, as callers read the size through
        // them.
        QCOMPARE(dialogo.pixelX(), pixel.at(0).toInt());
        QCOMPARE(dialogo.pixelY(), pixel.at(1).toInt());
        QCOMPARE(testo(dialogo, "lineEdit_risoluzione"), QStringLiteral("150"));
        QCOMPARE(testo(dialogo, "lineEdit_scalastampa"), QStringLiteral("100.00"));
        QCOMPARE(etichetta(dialogo, "label_scalanaturale"), QStringLiteral("100.00"));
        // At the natural scale the print size is the main window's.
        const QString x = QString::number(reali.at(0).toDouble() / 100, 'f', 2);
        const QString y = QString::number(reali.at(1).toDouble() / 100, 'f', 2);
        QCOMPARE(testo(dialogo, "lineEdit_dimensioneX_stampa"), x);
        QCOMPARE(testo(dialogo, "lineEdit_dimensioneY_stampa"), y);
        QCOMPARE(etichetta(dialogo, "label_dimensionstampa"), QStringLiteral(" X: %1  Y: %2").arg(x, y));
        // A megapixel is 1024 x 1024 pixels here, taken from the whole pixel counts: 2362 x 1771 /
        // 1048576 = 3.99.
        const double megapixel = pixel.at(0).toDouble() * pixel.at(1).toDouble() / 1048576;
        QCOMPARE(etichetta(dialogo, "label_megapixel"), QString::number(megapixel, 'f', 2));
        QVERIFY(dialogo.findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente"))->isChecked());
        // isVisibleTo() tells whether the frame would appear if the dialog were shown, so it works
        // on a hidden dialog; isVisible() would be false in every row.
        QCOMPARE(dialogo.findChild<QFrame*>(QStringLiteral("frame_dimensioniinstampa"))->isVisibleTo(&dialogo),
                 stampaVisibile);
    }

    // Entries one after the other (field name and text; a field "combo" chooses that
    // item of the resolution list), then the four sizes and the megapixels. A typed
    // field keeps the text as typed.
    void entriesFollowEachOther_data()
    {
        QTest::addColumn<int>("proiezione");
        // A flat list of pairs, name then text. The check box takes no text but still needs an
        // empty entry to keep the pairs aligned.
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QStringList>("reali");
        QTest::addColumn<QStringList>("pixel");
        QTest::addColumn<QStringList>("stampa");
        QTest::addColumn<QString>("megapixel");
        const int prosp = cameraItem::kProspettiva;
        const int asso = cameraItem::kAssonometria;
        // The pixel fields are not linked: a new width leaves the height alone. 2000 / 150 x 2.54
        // = 33.87 cm in print, which is 3386.67 at full scale.
        QTest::newRow("pixel width") << prosp << QStringList{"lineEdit_pixelX", "2000"}
                                     << QStringList{"3386.67", "3000.00"} << QStringList{"2000", "1771"}
                                     << QStringList{"33.87", "30.00"} << "3.38";
        QTest::newRow("pixel height") << prosp << QStringList{"lineEdit_pixelY", "1500"}
                                      << QStringList{"4000.00", "2540.00"} << QStringList{"2362", "1500"}
                                      << QStringList{"40.00", "25.40"} << "3.38";
        // 100000 is the last accepted value. The product, 10,000,000,000 pixels, does not fit in a
        // 32-bit int, so the megapixels need a wider type.
        QTest::newRow("the largest image") << prosp
                                           << QStringList{"lineEdit_pixelX", "100000", "lineEdit_pixelY", "100000"}
                                           << QStringList{"169333.33", "169333.33"} << QStringList{"100000", "100000"}
                                           << QStringList{"1693.33", "1693.33"} << "9536.74";
        // 2000 at 1:100 is 20 cm, or 1181 pixels. The field shows 2000 without decimals because it
        // was typed, while the others are rewritten with two.
        QTest::newRow("real width") << prosp << QStringList{"lineEdit_dimensioneX", "2000"}
                                    << QStringList{"2000", "3000.00"} << QStringList{"1181", "1771"}
                                    << QStringList{"20.00", "30.00"} << "1.99";
        QTest::newRow("real height") << prosp << QStringList{"lineEdit_dimensioneY", "1000"}
                                     << QStringList{"4000.00", "1000"} << QStringList{"2362", "590"}
                                     << QStringList{"40.00", "10.00"} << "1.33";
        // Pixels are worked out again from the size, not scaled from the old count: 30 / 2.54 x
        // 300 = 3543, whereas doubling the truncated 1771 would give 3542.
        QTest::newRow("resolution") << prosp << QStringList{"lineEdit_risoluzione", "300"}
                                    << QStringList{"4000.00", "3000.00"} << QStringList{"4724", "3543"}
                                    << QStringList{"40.00", "30.00"} << "15.96";
        // Item 2 gives 100 dpi: 40 / 2.54 x 100 = 1574.8, cut to 1574. The real and print sizes
        // stay and the pixels follow.
        QTest::newRow("resolution from the list") << prosp << QStringList{"combo", "2"}
                                                  << QStringList{"4000.00", "3000.00"} << QStringList{"1574", "1181"}
                                                  << QStringList{"40.00", "30.00"} << "1.77";
        // The resolution is first moved to 300, so that a fall back to the opening 150 would show
        // up as 2362 pixels.
        QTest::newRow("Scegli: keeps the resolution")
            << prosp << QStringList{"lineEdit_risoluzione", "300", "combo", "0"} << QStringList{"4000.00", "3000.00"}
            << QStringList{"4724", "3543"} << QStringList{"40.00", "30.00"} << "15.96";
        // The print fields start linked and keep the shape: 60 wide at 4:3 gives 45 high, so the
        // real size becomes 6000 x 4500.
        QTest::newRow("print width, linked") << asso << QStringList{"lineEdit_dimensioneX_stampa", "60"}
                                             << QStringList{"6000.00", "4500.00"} << QStringList{"3543", "2657"}
                                             << QStringList{"60", "45.00"} << "8.98";
        // One click on the check box releases the link, and the height then keeps its 30 cm.
        QTest::newRow("print width, not linked")
            << asso << QStringList{"checkBox", "", "lineEdit_dimensioneX_stampa", "60"}
            << QStringList{"6000.00", "3000.00"} << QStringList{"3543", "1771"} << QStringList{"60", "30.00"}
            << "5.98";
        // The link also works from the height: 15 x 4 / 3 = 20 wide. The megapixels are 1181 x 885
        // / 1048576 = 0.997, shown as 1.00.
        QTest::newRow("print height, linked") << asso << QStringList{"lineEdit_dimensioneY_stampa", "15"}
                                              << QStringList{"2000.00", "1500.00"} << QStringList{"1181", "885"}
                                              << QStringList{"20.00", "15"} << "1.00";
        // The print scale changes only what the print fields show.
        QTest::newRow("print scale") << asso << QStringList{"lineEdit_scalastampa", "50"}
                                     << QStringList{"4000.00", "3000.00"} << QStringList{"2362", "1771"}
                                     << QStringList{"80.00", "60.00"} << "3.99";
    }
    void entriesFollowEachOther()
    {
        QFETCH(int, proiezione);
        QFETCH(QStringList, voci);
        QFETCH(QStringList, reali);
        QFETCH(QStringList, pixel);
        QFETCH(QStringList, stampa);
        QFETCH(QString, megapixel);
        FinestraImmagine win(proiezione);
        PrompterPagina prompter;
        DialogSetImage dialogo(&win);
        // The fields react when they lose the focus, so the dialog has to be the active window
        // before the entries start.
        QVERIFY(tavemtest::dialogoAttivo(dialogo));
        for (int i = 0; i + 1 < voci.size(); i += 2) {
            const QString nome = voci.at(i);
            if (nome == QLatin1String("combo")) {
                auto* lista = dialogo.findChild<QComboBox*>(QStringLiteral("comboBox_risoluzione"));
                lista->setCurrentIndex(voci.at(i + 1).toInt());
                // Needed because setCurrentIndex() does not emit activated, the signal of a user's
                // choice.
                Q_EMIT lista->activated(lista->currentIndex());
            } else if (nome == QLatin1String("checkBox")) {
                dialogo.findChild<QCheckBox*>(nome)->click();
            } else {
                tavemtest::scriviELascia(dialogo.findChild<QLineEdit*>(nome), voci.at(i + 1));
            }
        }
        // Every row holds acceptable entries, so a single notice means that a limit or the parsing
        // has changed.
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(QStringList({testo(dialogo, "lineEdit_dimensioneX"), testo(dialogo, "lineEdit_dimensioneY")}), reali);
        QCOMPARE(QStringList({testo(dialogo, "lineEdit_pixelX"), testo(dialogo, "lineEdit_pixelY")}), pixel);
        QCOMPARE(QStringList({testo(dialogo, "lineEdit_dimensioneX_stampa"), testo(dialogo, "lineEdit_dimensioneY_stampa")}),
                 stampa);
        QCOMPARE(etichetta(dialogo, "label_megapixel"), megapixel);
        QCOMPARE(dialogo.pixelX(), pixel.at(0).toInt());
        QCOMPARE(dialogo.pixelY(), pixel.at(1).toInt());
    }

    // OK keeps the values in the main window as print sizes at the natural scale; the
    // print scale takes no part.
    void okStoresTheSettings()
    {
        FinestraImmagine win(cameraItem::kAssonometria);
        PrompterPagina prompter;
        // Read before the dialog exists, to compare with the value after OK.
        const QSize dimensioneRender = win.m_ospPrefViewer.dimImg;
        DialogSetImage dialogo(&win);
        tavemtest::RispostaDialogo<DialogSetImage> risposta([&](DialogSetImage* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            tavemtest::scriviELascia(campo(*d, "lineEdit_scalastampa"), QStringLiteral("50"));
            tavemtest::scriviELascia(campo(*d, "lineEdit_pixelX"), QStringLiteral("2000"));
            tavemtest::scriviELascia(campo(*d, "lineEdit_risoluzione"), QStringLiteral("300"));
            // The box opens ticked, so one click turns the transparent background off.
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente"))->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
        QCOMPARE(prompter.avvisi, QStringList());
        // The width went through divisions and is compared with a tolerance; the height was never
        // edited and must be exactly 30.
        QVERIFY(qFuzzyCompare(win.m_dimensioneX, 2000.0 / 150 * 2.54));
        QCOMPARE(win.m_dimensioneY, 30.0);
        // 33.87 cm is held unrounded, so the way back from centimetres must land on 4000 and not
        // be cut to 3999.
        QCOMPARE(win.m_pixelX, 4000);
        QCOMPARE(win.m_pixelY, 3543);
        QCOMPARE(win.m_risoluzione, 300);
        QVERIFY(!win.m_fondoTrasparente);
        QVERIFY(!dialogo.sfondoTrasparente());
        QCOMPARE(dialogo.pixelX(), 4000);
        // The dialog answers with the full-scale width, 3386.67, while the window keeps the print
        // width. The factor is the natural 100, not the print scale of 50.
        QVERIFY(qFuzzyCompare(dialogo.dimensioneX(), 2000.0 / 150 * 2.54 * 100));
        QCOMPARE(dialogo.risoluzione(), 300);
        // No render viewer is open: its image size stays.
        QCOMPARE(win.m_ospPrefViewer.dimImg, dimensioneRender);
    }

    // A refused entry followed by OK: the box closes with the message and the main
    // window keeps every setting.
    void refusedEntryKeepsTheSettings_data()
    {
        // Each row breaks one limit or the parsing of one field; the text is the start of the
        // notice expected on leaving that field.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("real width 0") << "lineEdit_dimensioneX" << "0" << "Valore troppo piccolo";
        QTest::newRow("real height not a number") << "lineEdit_dimensioneY" << "abc" << "errore espressione algebrica";
        QTest::newRow("pixels 0") << "lineEdit_pixelX" << "0" << "Valore troppo piccolo";
        // One above the 100000 that the largest image row accepts.
        QTest::newRow("pixels above 100000") << "lineEdit_pixelY" << "100001" << "Valore troppo grande";
        QTest::newRow("resolution above 1500") << "lineEdit_risoluzione" << "2000" << "Valore troppo grande";
        // The limit applies to what is typed in this field: the largest image row reaches 1693.33
        // cm by way of the pixels without a notice.
        QTest::newRow("print width above 300 cm") << "lineEdit_dimensioneX_stampa" << "400" << "Valore troppo grande";
        QTest::newRow("print height below 1 cm") << "lineEdit_dimensioneY_stampa" << "0.5" << "Valore troppo piccolo";
    }
    void refusedEntryKeepsTheSettings()
    {
        QFETCH(QString, nome);
        QFETCH(QString, scritto);
        QFETCH(QString, messaggio);
        // Axonometric, because the print fields are hidden in perspective and could not take the
        // focus.
        FinestraImmagine win(cameraItem::kAssonometria);
        PrompterPagina prompter;
        DialogSetImage dialogo(&win);
        tavemtest::RispostaDialogo<DialogSetImage> risposta([&](DialogSetImage* d) {
            QVERIFY(QTest::qWaitForWindowActive(d));
            tavemtest::scriviELascia(campo(*d, qPrintable(nome)), scritto);
            // A valid change made after the refused one; it must be dropped with the rest, which
            // the last check confirms.
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_sfondotrasparente"))->click();
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Unlike the resolution choice box, this one ends as accepted even when nothing is stored,
        // so a caller cannot tell a refusal from the result code.
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
        // One notice on leaving the field and one from OK; the refused field must not be reported
        // a second time.
        QCOMPARE(prompter.avvisi.size(), 2);
        QVERIFY2(prompter.avvisi.at(0).startsWith(messaggio), qPrintable(prompter.avvisi.at(0)));
        QCOMPARE(prompter.avvisi.at(1), QStringLiteral("Errore i valori rimangono invariati"));
        // Still the window's 20 and not the 40 the box worked out on opening, so nothing was
        // written.
        QCOMPARE(win.m_dimensioneX, 20.0);
        QCOMPARE(win.m_dimensioneY, 30.0);
        // The window's own starting count; a store would have left a value worked out by the box,
        // such as 2362.
        QCOMPARE(win.m_pixelX, 2000);
        QCOMPARE(win.m_pixelY, 2000);
        QCOMPARE(win.m_risoluzione, 150);
        QVERIFY(win.m_fondoTrasparente);
    }

    // The print scale is read only when typed into, and a refused one does not stop OK.
    void refusedPrintScaleStillStores()
    {
        FinestraImmagine win(cameraItem::kAssonometria);
        PrompterPagina prompter;
        DialogSetImage dialogo(&win);
        QVERIFY(tavemtest::dialogoAttivo(dialogo));
        // Passing through the field without typing checks nothing.
        QLineEdit* scala = campo(dialogo, "lineEdit_scalastampa");
        // Gives the field the focus and takes it away with the text unchanged, which must not
        // start a check.
        scala->setFocus();
        scala->clearFocus();
        QCOMPARE(prompter.avvisi, QStringList());
        tavemtest::scriviELascia(scala, QStringLiteral("0"));
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY(prompter.avvisi.first().startsWith(QStringLiteral("Valore troppo piccolo")));
        // The refused 0 is not used as a divisor: the width is still 4000 / 100 = 40.
        QCOMPARE(testo(dialogo, "lineEdit_dimensioneX_stampa"), QStringLiteral("40.00"));
        dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Still the single notice from leaving the field: OK does not check the print scale again.
        QCOMPARE(prompter.avvisi.size(), 1);
        QCOMPARE(win.m_pixelX, 2362);
        // The window started at 20, so 40 proves that OK stored the settings despite the refused
        // scale.
        QCOMPARE(win.m_dimensioneX, 40.0);
    }
};

TAVEM_TEST(TestDimensioniImmagine)

} // namespace
} // namespace tst_dimensioniimmagine

#include "tst_dimensioniimmagine.moc"
