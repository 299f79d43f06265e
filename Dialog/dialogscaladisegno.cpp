/*
 * Sets two separate scales: the display scale, which becomes the view's zoom, and the natural
 * scale, which is stored with the drawing's settings in gPOF. Choosing a list entry only writes
 * its denominator into the matching field; nothing changes until accept has read both fields.
 * After that, and only if the user agrees, recalulateDimensionFont walks the floors and gives
 * texts, dimension labels and opening labels a new item scale with an opposite change of font
 * size. It reads the natural scale from gPOF, so accept must store it first.
 */
#include "Dialog/dialogscaladisegno.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/altezzatesto.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/etichettefiglie.h"
#include "scene/graphicsview.h"
#include "scene/labelgraphics.h"
#include "scene/scene.h"
#include "ui_dialogscaladisegno.h"

#include <QtMath>

namespace {
// Denominators of the entries of both scale lists, in list order.
constexpr int kDenominatori[] = {10,  20,  25,  50,   100,  200,  500,  1000, 2000, 5000,
                                 10000, 12, 24, 48,   64,   96,   128,  192,  120,  240,
                                 360, 480, 600, 1200, 2400, 4800, 9600, 31680, 63360};
// Used for an index outside the table, such as the -1 of a list with no choice.
constexpr int kDenominatoreAltrimenti = 100;
// Limits of the two fields.
constexpr qreal kMinVisualizzazione = 0.00001;
constexpr qreal kMinNaturale = 0.000001;
constexpr qreal kMassimo = 1e99;
// Texts are sized for 1:100: a natural scale N gives them the scale N / 100.
constexpr qreal kScalaTestiRiferimento = 0.01;
// At a natural scale of 100 the free-hand length becomes 50.
constexpr qreal kFreeHandPerScala = 0.5;

// The vertical scale of `t`, its rotation aside.
qreal scalaVerticale(const QTransform& t)
{
    // A pure rotation gives (-sin, cos) in this row, whose length is 1, so what remains is the
    // scale: a text turned by 30 degrees and doubled gives 2.
    return qSqrt(t.m21() * t.m21() + t.m22() * t.m22());
}

QTransform scalata(QTransform t, qreal x)
{
    // QTransform::scale works in the item's own coordinates, ahead of the existing rotation and
    // shift, so the item's origin and angle stay where they were.
    return t.scale(x, x);
}
}

DialogScalaDisegno::DialogScalaDisegno(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogScalaDisegno)
    , m_mainWin(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!m_mainWin)
        return;
    const qreal zoom = m_mainWin->m_view ? m_mainWin->m_view->transform().m11() : 0;
    // The inverse of the zoom set in accept: with 40 pixels per centimetre and a zoom of 0.4 the
    // scale is 100. Without a view it shows 0.
    const qreal attuale = zoom > 0 ? m_mainWin->pixelCm() / zoom : 0;
    ui->scalaattuale->setNum(attuale);
    ui->scalavisualizzazione->setText(m_mainWin->FormatCoefficienti().formatReal(attuale));
    ui->scalanaturale->setText(m_mainWin->FormatCoefficienti().formatReal(m_mainWin->gPOF.scalaNaturale));
}

DialogScalaDisegno::~DialogScalaDisegno()
{
    delete ui;
}

int DialogScalaDisegno::denominatore(int index)
{
    if (index < 0 || index >= int(std::size(kDenominatori)))
        return kDenominatoreAltrimenti;
    return kDenominatori[index];
}

void DialogScalaDisegno::on_comboScalaVisualizzazione_currentIndexChanged(int index)
{
    ui->scalavisualizzazione->setText(QString::number(denominatore(index)));
}

void DialogScalaDisegno::on_comboScalaNaturale_currentIndexChanged(int index)
{
    ui->scalanaturale->setText(QString::number(denominatore(index)));
}

void DialogScalaDisegno::accept()
{
    if (!m_mainWin) {
        QDialog::accept();
        return;
    }
    const MyFormatter& f = m_mainWin->FormatCoefficienti();
    qreal visualizzazione = 0;
    qreal naturale = 0;
    // Both fields are read before anything is changed, so a refused one leaves drawing and view as
    // they were and the dialog open.
    if (!f.lineEditToReal(ui->scalavisualizzazione, kMinVisualizzazione, kMassimo, visualizzazione)
        || !f.lineEditToReal(ui->scalanaturale, kMinNaturale, kMassimo, naturale))
        return;

    MainWindow* win = m_mainWin;
    win->gPOF.scalaNaturale = naturale;
    win->lunghezzaManoLibera = naturale * kFreeHandPerScala;
    if (GraphicsView* vista = win->m_view) {
        // scale multiplies the current transform, so without the reset the new zoom would build on
        // the old one.
        vista->resetTransform();
        vista->scale(win->pixelCm() / visualizzazione, win->pixelCm() / visualizzazione);
        vista->updateScala();
    }
    win->scalavidNaturale = win->pixelCm() / win->gPOF.scalaNaturale;
    win->setWindowModified(true);
    QDialog::accept();

    // By now the new scale is in force; a no only leaves the texts as they are.
    if (Prompter::current()->questionYesDefault(
            QString(), tr("Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?")))
        recalulateDimensionFont();
}

void DialogScalaDisegno::recalulateDimensionFont()
{
    MainWindow* win = m_mainWin;
    if (!win || win->pixelCmLogical() <= 0)
        return;
    const qreal f = win->gPOF.scalaNaturale * kScalaTestiRiferimento;
    // Labels carry this extra factor in their transform, plain texts do not. It is divided out
    // before comparing with f, and a rescaled label ends at a vertical scale of f * k.
    const qreal k = 100 / win->pixelCmLogical();
    // Written as a negation so that a NaN is turned away too.
    if (!(f > 0))
        return;
    Scene* scena = win->getScene();
    bool cambiato = false;

    // A measure label: its scale becomes f, its font keeps the size on the drawing.
    auto etichetta = [&](LabelGraphics* label, QFont font, qreal p) -> QFont {
        const QTransform t = label->transform();
        const qreal v = scalaVerticale(t) / k;
        if (!(v > 0))
            return font;
        // With k = 2, a label scaled by 4 has v = 2. For f = 1 its transform is halved to 2 and
        // the font doubled, so scale times font size is unchanged.
        label->setTransform(scalata(t, f / v));
        font.setPointSizeF(p * v / f);
        return font;
    };

    for (CTipoLucRec* piano : win->mainHdl) {
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            // The cast also accepts classes derived from CTipoTxtRec; the type test keeps this
            // branch to TYPE_TEXT, and the others go on to the next tests.
            if (auto* testo = dynamic_cast<CTipoTxtRec*>(figlio); testo && eDiTipo(figlio, TYPE_TEXT)) {
                if (testo->deleted())
                    continue;
                const QTransform t = testo->transform();
                const qreal s = scalaVerticale(t);
                if (!(s > 0))
                    continue;
                QFont font = testo->font();
                const qreal p = font.pointSizeF();
                testo->setTransform(scalata(t, f / s));
                // Scale times points is preserved before puntiImpaginabili has its say: 12 points
                // at scale 1, moved to f = 2, ask for 6 points.
                font.setPointSizeF(altezzaTesto::puntiImpaginabili(p * s / f));
                testo->setFont(font);
                if (scena)
                    scena->changeFontItem(testo, font);
                cambiato = true;
            } else if (auto* quota = dynamic_cast<CTipoQuoteRec*>(figlio)) {
                if (quota->deleted())
                    continue;
                // Font and size are taken once, before the loop, because setFont below changes the
                // dimension's own font. Read again for a second label, the size would be converted
                // twice.
                const QFont base = quota->font();
                const qreal p = base.pointSizeF();
                const QList<LabelGraphics*> etichette = quota->etichette();
                for (LabelGraphics* label : etichette) {
                    const QFont font = etichetta(label, base, p);
                    quota->setFont(font);
                    if (scena)
                        scena->changeFontItem(label, font);
                    quota->updateLabelFont(label);
                    cambiato = true;
                }
            } else if (auto* muro = dynamic_cast<CTipoMurRec*>(figlio)) {
                if (muro->deleted())
                    continue;
                // Openings are reached through their wall, and each label is converted from its
                // own font, not from a shared one as in the dimensions.
                const auto aperture = muro->getListOpening();
                for (CTipoAperturaRec* apertura : aperture) {
                    const QList<LabelGraphics*> etichette = etichetteFiglie(apertura);
                    for (LabelGraphics* label : etichette) {
                        const QFont font = etichetta(label, label->font(), label->font().pointSizeF());
                        label->setFont(font);
                        if (scena)
                            scena->changeFontItem(label, font);
                        cambiato = true;
                    }
                }
            }
        }
    }
    if (cambiato)
        win->setWindowModified(true);
}
