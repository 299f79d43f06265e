/*
 * Records the main window's current floor once, at construction, and gives the picture widget a
 * pointer to that member recording; later changes to the floor are not recorded.
 */
#include "exchange/dialogs/dialogtestpicture.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "print/widgetpicture.h"

#include "ui_dialogtestpicture.h"

DialogTestPicture::DialogTestPicture(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTestPicture)
{
    ui->setupUi(this);
    if (auto* win = qobject_cast<MainWindow*>(parent))
        m_picture = utility::pictureFromObject(win->currentLayer(), win->getScene(), 1.0, 1.0);
    ui->widgetpicture->setPicture(&m_picture);
}

DialogTestPicture::~DialogTestPicture()
{
    delete ui;
}
