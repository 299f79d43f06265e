/*
 * Records the chosen floor at the scale of a picture already placed and swaps it into that picture
 * and its placement. The picture has to be set first with impostaPianoSelezionato(); the combo
 * then only stores an index, and nothing changes until OK.
 */
#include "print/dialogcambiapiano.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "print/elencopiani.h"
#include "print/picturegraphicsitem.h"
#include "ui_dialogcambiapiano.h"

DialogCambiaPiano::DialogCambiaPiano(QWidget* parent, MainWindow* win)
    : QDialog(parent)
    , ui(new Ui::DialogCambiaPiano)
    , m_win(win)
{
    ui->setupUi(this);
    indicePianoScelto = 0;
    elencoPiani::riempi(ui->comboBoxPiani, win);
}

DialogCambiaPiano::~DialogCambiaPiano()
{
    delete ui;
}

void DialogCambiaPiano::impostaPianoSelezionato(PictureGraphicsItem* picture)
{
    pictureSelezionata = picture;
    const TipoLayoutPiano* posto = picture ? picture->layoutPiano() : nullptr;
    ui->label_pianoselezionato->setText(posto && posto->piano ? posto->piano->getNomeLuc() : QString());
}

void DialogCambiaPiano::on_comboBoxPiani_activated(int index)
{
    // The activated signal comes from the user's choice and not from filling the combo, so until
    // then the index stays at 0, the first floor.
    indicePianoScelto = index;
}

void DialogCambiaPiano::on_buttonBox_accepted()
{
    MainWindow* win = m_win;
    PictureGraphicsItem* p = pictureSelezionata;
    if (!win || !p || indicePianoScelto < 0 || indicePianoScelto >= win->mainHdl.size() || !(p->scale() > 0))
        return;
    CTipoLucRec* piano = win->mainHdl.at(indicePianoScelto);
    const QPicture registrazione = elencoPiani::registra(win, piano, p->scale());
    p->setPicture(registrazione);
    // A picture may have no placement; if it has one, both must name the same floor.
    if (TipoLayoutPiano* posto = p->layoutPiano()) {
        posto->piano = piano;
        posto->indexPiano = indicePianoScelto;
        posto->path.clear();
    }
    p->setIndexPiano(indicePianoScelto);
    // The preview shows the new floor at once.
    p->update();
}
