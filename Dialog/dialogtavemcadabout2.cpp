#include "Dialog/dialogtavemcadabout2.h"
#include "ui_dialogtavemcadabout2.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"

#include <QSysInfo>

namespace {
// The authors as the repository's history names them.
constexpr char kAutori[] = "the Seed 1a39696f maintainers";
}

DialogTavemCadAbout2::DialogTavemCadAbout2(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTavemCadAbout2)
{
    ui->setupUi(this);
    if (auto* win = qobject_cast<MainWindow*>(parent))
        ui->versione->setText(rigaVersione(win->getCurrentVersion(), win->getCurrentStringVersion()));
    // The architecture this copy was built for, not the one it happens to run on.
    ui->label_Arc->setText(QSysInfo::buildCpuArchitecture());
}

DialogTavemCadAbout2::~DialogTavemCadAbout2()
{
    delete ui;
}

QString DialogTavemCadAbout2::rigaVersione(int versione, const QString& testoVersione)
{
    return tr("Codice:%1 Versione:%2").arg(QString::number(versione), testoVersione);
}

QString DialogTavemCadAbout2::riconoscimenti()
{
    return QStringLiteral("This application was designed and developed by ") + QLatin1String(kAutori) + QLatin1Char('.');
}

void DialogTavemCadAbout2::on_pushButton_2_clicked()
{
    utility::alertMessage(riconoscimenti());
}
