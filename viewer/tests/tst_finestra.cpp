// The main window's panel: section, camera and information dialogs, Reset and Apri.
#include "formmainwindow.h"
#include "glwidget.h"
#include "interazione.h"
#include "mainwindow.h"
#include "pcdprova.h"
#include "runner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

// Drives a real window through its widgets. Their signals call the slots directly, so a result can
// be compared on the next line. Dialogs are answered by replacing functions in the shared
// interazione() object, which is why cleanup() has to put them back.
class TestFinestra : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void sezioneESoloSezione();
    void sezioneAZeroDaPianoMinimo();
    void dialogoCameraScambiaYeZ();
    void dialogoInfoScriveXZY();
    void resetRiportaIlPannello();
    void apriConUltimoFileIlleggibile();
    void meshSenzaPuntiNonApreNulla();

private:
    QTemporaryDir cartella;
};

// Qt Test runs this after each test function, also after a failed one. The replaced functions hold
// references to that test's locals and must not outlive it. The guard is set after the restore, so
// that the restore cannot undo it.
void TestFinestra::cleanup()
{
    nubilo::ripristinaInterazione();
    nubilo::interazione().esegui = [](QDialog &) {
        qWarning("a dialog was opened without an answer prepared");
        return 0;
    };
}

// The slider is a percentage of the plan distance from the eye to the observed point: 50 of 200
// puts the near plane at 100, 60 at 120. With only the section shown, the far plane is the near
// one plus the thickness of 5, so 105 and then 125.
void TestFinestra::sezioneESoloSezione()
{
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    FormMainWindow *ui = finestra.form();
    vista->eye[0] = 120;
    vista->eye[2] = 160; // plan distance 200 from the origin
    vista->eye[1] = 999; // the height plays no part
    ui->horizontalSlider_Section->setValue(50);
    QCOMPARE(vista->nearPlane, 100.0f);
    QCOMPARE(vista->farPlane, 20000.0f);
    ui->checkBox_onlySez->setChecked(true);
    QVERIFY(ui->lineEdit_spes->isEnabled());
    QCOMPARE(vista->farPlane, 105.0f);
    ui->horizontalSlider_Section->setValue(60);
    QCOMPARE(vista->nearPlane, 120.0f);
    QCOMPARE(vista->farPlane, 125.0f);
    // The far plane gets its earlier value back, while the near plane stays where the slider put
    // it.
    ui->checkBox_onlySez->setChecked(false);
    QCOMPARE(vista->farPlane, 20000.0f);
    QCOMPARE(vista->nearPlane, 120.0f);
    QVERIFY(!ui->lineEdit_spes->isEnabled());
}

void TestFinestra::sezioneAZeroDaPianoMinimo()
{
    MainWindow finestra;
    FormMainWindow *ui = finestra.form();
    // Moved away first: setting 0 on a slider already at 0 emits no signal, and the slot would not
    // run.
    ui->horizontalSlider_Section->setValue(10);
    ui->horizontalSlider_Section->setValue(0);
    // Zero percent would put the near plane at 0, which a perspective projection cannot use, so
    // 0.1 is the floor.
    QCOMPARE(finestra.view()->nearPlane, 0.1f);
    // A thickness that is not a number counts as 0.
    ui->lineEdit_spes->setText(QStringLiteral("abc"));
    // setText does not emit editingFinished, so the text is first read when this box is checked.
    // With thickness 0 the far plane falls on the near one.
    ui->checkBox_onlySez->setChecked(true);
    QCOMPARE(finestra.view()->farPlane, 0.1f);
}

// The dialog calls the height z while the view keeps it in eye[1]. So cameray shows eye[2], here
// 30, and the 5 typed there must come back to eye[2] and leave eye[1] at 0.
void TestFinestra::dialogoCameraScambiaYeZ()
{
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    QMap<QString, QString> mostrati;
    bool assonometria = false;
    // Stands in for the colour dialog that the button clicked below asks for.
    nubilo::interazione().colore = [](const QColor &, QWidget *) { return QColor(10, 200, 30); };
    // Takes the place of the dialog's own loop: reads the fields as they open, then edits them and
    // accepts. The strings are object names, and findChild returns null for a name the dialog no
    // longer has.
    nubilo::interazione().esegui = [&](QDialog &d) {
        for (const char *nome : {"camerax", "cameray", "cameraz", "distanzaminima", "distanzamassima",
                                 "angolodicampo", "ampiezzacampo"})
            mostrati[nome] = d.findChild<QLineEdit *>(nome)->text();
        assonometria = d.findChild<QTabWidget *>()->currentIndex() == 1;
        d.findChild<QLineEdit *>("cameray")->setText(QStringLiteral("5"));
        // An emptied field counts as 0, as the check on fieldOfView shows.
        d.findChild<QLineEdit *>("angolodicampo")->clear();
        d.findChild<QPushButton *>("pushButtonBackGroundColor")->click();
        return int(QDialog::Accepted);
    };
    finestra.form()->pushButton->click();
    QCOMPARE(mostrati["camerax"], QStringLiteral("0"));
    QCOMPARE(mostrati["cameray"], QStringLiteral("30"));
    QCOMPARE(mostrati["cameraz"], QStringLiteral("0"));
    QCOMPARE(mostrati["distanzaminima"], QStringLiteral("0.01"));
    QCOMPARE(mostrati["distanzamassima"], QStringLiteral("20000"));
    QCOMPARE(mostrati["angolodicampo"], QStringLiteral("60"));
    QCOMPARE(mostrati["ampiezzacampo"], QStringLiteral("21"));
    QVERIFY(assonometria);
    QCOMPARE(vista->eye[2], 5.0f);
    QCOMPARE(vista->eye[1], 0.0f);
    QCOMPARE(vista->fieldOfView, 0.0f);
    QVERIFY(!vista->isPerspective());
    QCOMPARE(vista->backgroundColor(), QColor(10, 200, 30));
}

// Two steps a side give 3 * 3 * 3 = 27 points. The view centres the cloud, so sides of 10, 4 and 2
// run from -5 to 5, -2 to 2 and -1 to 1; written x, z, y, the minimum is (-5,-1,-2).
void TestFinestra::dialogoInfoScriveXZY()
{
    const float mn[3] = {0, 0, 100}, mx[3] = {10, 4, 102};
    const QString nome = cartella.filePath("box.pcd");
    QVERIFY(scriviPcd(nome, griglia(mn, mx, 2), false));
    MainWindow finestra;
    finestra.view()->loadClouds({nome}, nullptr, nullptr);
    QStringList testi;
    nubilo::interazione().esegui = [&](QDialog &d) {
        for (const char *etichetta : {"label_npunti", "label_min", "label_max"})
            testi << d.findChild<QLabel *>(etichetta)->text();
        return int(QDialog::Accepted);
    };
    finestra.form()->pushButton_info->click();
    QCOMPARE(testi, QStringList({"27", "(-5,-1,-2)", "(5,1,2)"}));
}

// Moves the controls off their defaults first, or a Reset that did nothing would pass. Panel and
// view are both checked, since a widget could go back without the view following.
void TestFinestra::resetRiportaIlPannello()
{
    MainWindow finestra;
    FormMainWindow *ui = finestra.form();
    ui->horizontalSlider_Size->setValue(5);
    ui->checkBox_onlySez->setChecked(true);
    ui->lineEdit_spes->setText(QStringLiteral("8"));
    ui->checkBox_Axes->setChecked(false);
    ui->horizontalSlider_Section->setValue(30);
    ui->pushButton_Reset->click();
    QCOMPARE(ui->label_point_size->text(), QStringLiteral("1"));
    QCOMPARE(ui->lineEdit_spes->text(), QStringLiteral("5"));
    QCOMPARE(ui->horizontalSlider_Size->value(), 1);
    QCOMPARE(ui->horizontalSlider_Section->value(), 0);
    QVERIFY(ui->checkBox_Axes->isChecked());
    QVERIFY(!ui->checkBox_onlySez->isChecked());
    QVERIFY(finestra.view()->axesShown());
    QCOMPARE(finestra.view()->getPointSize(), 1);
}

// The broken file comes last: the 500 points of the good one must stay in both view and window,
// while the status bar names the file that failed.
void TestFinestra::apriConUltimoFileIlleggibile()
{
    std::vector<PuntoProva> punti;
    for (int i = 0; i < 500; ++i)
        punti.push_back({float(i), 1, 2});
    const QString buono = cartella.filePath("buono.pcd");
    QVERIFY(scriviPcd(buono, punti, true));
    const QString rotto = cartella.filePath("rotto.pcd");
    MainWindow finestra;
    FormMainWindow *ui = finestra.form();
    // Starts away from 0, so that the 0 found at the end is the work of the load.
    ui->comboBox_view->setCurrentIndex(4);
    // The loader lets events run: meanwhile nothing of the panel may start a second load.
    bool pannelloBloccato = false, camereBloccata = false, visto = false;
    nubilo::interazione().fileDaAprire = [&](QWidget *, const QString &, const QString &) {
        // Queued before the load starts, so it fires when the loader first lets events run. No
        // event loop runs between click() and the check of visto, so visto can only be true if
        // this happened during the load.
        QTimer::singleShot(0, [&] {
            visto = true;
            pannelloBloccato = !ui->pushButton_Open->isEnabled() && !ui->groupBox->isEnabled();
            camereBloccata = !ui->pushButton->isEnabled();
        });
        return QStringList({buono, rotto});
    };
    ui->pushButton_Open->click();
    QVERIFY(visto);
    QVERIFY(pannelloBloccato);
    QVERIFY(camereBloccata);
    QVERIFY(ui->groupBox->isEnabled());
    QCOMPARE(finestra.view()->pointCount(), 500u);
    QCOMPARE(int(finestra.currentCloud()->size()), 500);
    QVERIFY2(finestra.statusBar()->currentMessage().contains(QStringLiteral("rotto.pcd")),
             qPrintable(finestra.statusBar()->currentMessage()));
    QCOMPARE(ui->comboBox_view->currentIndex(), 0);
    // The bar exists only for the load and must be gone once it ends.
    QVERIFY(finestra.findChildren<QProgressBar *>().isEmpty());
}

// Without a cloud the button must stop before asking for parameters. Rejected would end the
// command quietly even if a dialog came, so the count is what tells.
void TestFinestra::meshSenzaPuntiNonApreNulla()
{
    MainWindow finestra;
    int dialoghi = 0;
    nubilo::interazione().esegui = [&](QDialog &) {
        ++dialoghi;
        return int(QDialog::Rejected);
    };
    finestra.form()->pushButton_create_mesh->click();
    QCOMPARE(dialoghi, 0);
}

// The moc include below is needed because the Q_OBJECT class is defined in a source and not in a
// header.
NUBILO_TEST(TestFinestra)
#include "tst_finestra.moc"
