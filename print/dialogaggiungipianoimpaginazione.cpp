/*
 * Records the chosen floor as a picture on OK, scales it, moves it into the preview scene and
 * files a placement for it on the current sheet. The combo's index goes straight into mainHdl, so
 * elencoPiani::riempi() has to list the floors in that order. Picture and placement refer to each
 * other and must name the same floor.
 */
#include "print/dialogaggiungipianoimpaginazione.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "print/elencopiani.h"
#include "print/picturegraphicsitem.h"
#include "ui_dialogaggiungipianoimpaginazione.h"

#include <QGraphicsScene>

DialogAggiungiPianoImpaginazione::DialogAggiungiPianoImpaginazione(QWidget* parent, MainWindow* win,
                                                                   QGraphicsScene* scenaAnteprima, qreal pixelCm)
    : QDialog(parent)
    , ui(new Ui::DialogAggiungiPianoImpaginazione)
    , m_win(win)
    , m_scena(scenaAnteprima)
    , m_pixelCm(pixelCm)
{
    ui->setupUi(this);
    // The index is set before the combo is filled, because setupUi() has already connected the
    // slot by name and filling may call it.
    indicePianoScelto = 0;
    elencoPiani::riempi(ui->comboBoxPiani, win);
}

DialogAggiungiPianoImpaginazione::~DialogAggiungiPianoImpaginazione()
{
    delete ui;
}

void DialogAggiungiPianoImpaginazione::on_comboBoxPiani_currentIndexChanged(int index)
{
    indicePianoScelto = index;
}

void DialogAggiungiPianoImpaginazione::on_buttonBox_accepted()
{
    MainWindow* win = m_win;
    // Nothing to place: no floor, no sheet, or no preview to place it in.
    if (!win || !m_scena || indicePianoScelto < 0 || indicePianoScelto >= win->mainHdl.size()
        || win->layoutCorrente < 0 || win->layoutCorrente >= win->layoutList.size()
        || !win->layoutList.at(win->layoutCorrente) || !(win->gPOF.scalaNaturale > 0) || !(m_pixelCm > 0))
        return;
    CTipoLucRec* piano = win->mainHdl.at(indicePianoScelto);
    const qreal naturale = win->gPOF.scalaNaturale;
    // For example, 40 pixels per centimetre and a natural scale of 20 give a factor of 2.
    const qreal a = m_pixelCm / naturale;

    const QPicture registrazione = elencoPiani::registra(win, piano, a);
    auto* picture = new PictureGraphicsItem;
    picture->setPicture(registrazione);
    // The rectangle is taken before the picture is moved or scaled, so it is in the picture's own
    // units and has to be multiplied by a. With left 10, bottom 50 and a factor of 2 the position
    // is (-20, -100), and the scaled left and bottom edges both land on 0.
    const QRectF r = picture->sceneBoundingRect();
    picture->setPos(-r.left() * a, -r.bottom() * a);
    picture->setMyDocument(win);
    picture->setScale(a);
    picture->setScalaRiferimento(naturale);
    m_scena->addItem(picture);

    auto* posto = new TipoLayoutPiano(win);
    posto->piano = piano;
    posto->indexPiano = indicePianoScelto;
    posto->mypicture = picture;
    posto->offset = QPointF(0, 0);
    posto->path.clear();
    // The placement owns its picture, as every other placement does.
    picture->setParent(posto);
    picture->setLayoutPiano(posto);
    picture->setIndexPiano(indicePianoScelto);
    win->layoutList.at(win->layoutCorrente)->layoutPiano.append(posto);
    picture->setFlag(QGraphicsItem::ItemIsSelectable);
    picture->setFlag(QGraphicsItem::ItemIsMovable);
    m_aggiunta = picture;
}
