// The About box: the product's name and logo, the running version, the processor
// architecture of the build and the maker; the maker's logo shows the credits.
#ifndef DIALOGTAVEMCADABOUT2_H
#define DIALOGTAVEMCADABOUT2_H

#include <QDialog>

#include "core/globaliunit.h"

namespace Ui {
class DialogTavemCadAbout2;
}

class DialogTavemCadAbout2 : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose version the box shows.
    explicit DialogTavemCadAbout2(QWidget* parent);
    ~DialogTavemCadAbout2() override;

    // The version line: the build number and the version text as they are.
    static QString rigaVersione(int versione, const QString& testoVersione);
    // Who made the program, as the repository credits them.
    static QString riconoscimenti();

public Q_SLOTS:
    void on_pushButton_2_clicked();

private:
    Ui::DialogTavemCadAbout2* ui;
};

#endif // DIALOGTAVEMCADABOUT2_H
