// The segment page of the properties panel, filled from the selected segments or, with
// none selected, from the default segment that the line tool copies.
#include "elements/ctiposegrec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"

#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The dial's zero points up, the plan's angles start to the right.
constexpr int kQuartoDiGiroSeg = 90;
// A segment counts as a number, a length or a perimeter, nothing more.
constexpr quint32 kVociComputazioneSeg = campiPannello::vociComputazioneFinoA(kPerimetro);

template <typename T>
T* widgetSeg(MainWindow* win, const char* nome)
{
    return campiPannello::campo<T>(win, nome);
}

void indiceSenzaSegnali(QComboBox* combo, int indice)
{
    if (!combo)
        return;
    const QSignalBlocker blocco(combo);
    combo->setCurrentIndex(indice);
}

// The picker's row that shows terminator `tipo`: the row after the one that keeps the
// kind; row 0 ("Nessuno") for a kind the picker does not offer.
int rigaTerminatore(const QComboBox* picker, int tipo)
{
    for (int r = 0; r + 1 < picker->count(); ++r) {
        bool letto = false;
        if (picker->itemData(r, Qt::UserRole).toInt(&letto) == tipo && letto)
            return r + 1;
    }
    return 0;
}

} // namespace

void CTipoSegRec::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->ui->groupBox_36 || !win->m_defaultSegment)
        return;
    Ui::MainWindow* ui = win->ui;

    campiPannello::vociComputazione(win, kVociComputazioneSeg, QObject::tr("Contenuto"));

    // Two segments are enough to know it is a multiple selection.
    CTipoSegRec* s = win->m_defaultSegment;
    int quanti = 0;
    if (Scene* scena = win->getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (item->type() != tipoItem(TYPE_SEGMENTI))
                continue;
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(item))
                s = segmento;
            if (++quanti == 2)
                break;
        }
    }

    // The length and the angle act on every selected segment: with several selected
    // they stay open, empty, so that one value can be given to all.
    ui->comboBox_modificaestremo->setEnabled(quanti >= 1);
    ui->lineEdit_lunghezzasegmento->setEnabled(quanti >= 1);
    ui->lineEdit_angolosegmento->setEnabled(quanti >= 1);
    MyFormatter& angoli = win->FormatAngle();
    if (quanti >= 2) {
        ui->tiposelezione_seg->setText(win->stSelezione);
        ui->lineEditDimensioneTerminatore->clear();
        ui->lineEdit_lunghezzasegmento->clear();
        ui->lineEdit_angolosegmento->clear();
        if (auto* trasparenza = widgetSeg<QSlider>(win, "horizontalSliderTrasparenza")) {
            const QSignalBlocker blocco(trasparenza);
            trasparenza->setValue(kPercento);
        }
        if (auto* quadrante = widgetSeg<QDial>(win, "dial_Rotazione")) {
            const QSignalBlocker blocco(quadrante);
            quadrante->setValue(kDialMultiplo);
        }
        if (auto* rotazione = widgetSeg<QLineEdit>(win, "lineEditAngoloRotazione"))
            rotazione->setText(angoli.formatReal(0));
        return;
    }
    ui->tiposelezione_seg->setText(quanti == 1 ? win->stSingolo : QObject::tr("default"));

    MyFormatter& lunghezze = win->FormatLunghezza();
    ui->lineEditDimensioneTerminatore->setText(lunghezze.formatReal(s->terminatoreSize()));
    indiceSenzaSegnali(ui->comboBox_terminatore1, rigaTerminatore(ui->comboBox_terminatore1, s->getTerminatore1()));
    indiceSenzaSegnali(ui->comboBox_terminatore2, rigaTerminatore(ui->comboBox_terminatore2, s->getTerminatore2()));
    const QLineF linea = s->getLineaScene();
    ui->lineEdit_lunghezzasegmento->setText(lunghezze.formatReal(linea.length()));

    const qreal alfa = normalizzaIntervallo(linea.angle(), 0, kGiro);
    if (auto* rotazione = widgetSeg<QLineEdit>(win, "lineEditAngoloRotazione"))
        rotazione->setText(angoli.formatReal(alfa));
    if (auto* quadrante = widgetSeg<QDial>(win, "dial_Rotazione")) {
        int valore = int(-alfa - kQuartoDiGiroSeg);
        if (valore < 0)
            valore += int(kGiro);
        const QSignalBlocker blocco(quadrante);
        quadrante->setValue(valore);
    }
    // Seen from end 1 the segment points the other way.
    const qreal dallEstremo = ui->comboBox_modificaestremo->currentIndex() == 0 ? alfa + kMezzoGiro : alfa;
    ui->lineEdit_angolosegmento->setText(angoli.formatReal(normalizzaIntervallo(dallEstremo, 0, kGiro)));

    if (auto* colore = widgetSeg<ColorButton>(win, "sceltaColore"))
        colore->setColor(s->pen().color());
    win->checkFavoriteColor(s->pen().color());
    indiceSenzaSegnali(widgetSeg<QComboBox>(win, "tipilinea"), s->tipoLineaIndex());
    indiceSenzaSegnali(widgetSeg<QComboBox>(win, "spessori"), s->spessore());
    if (auto* trasparenza = widgetSeg<QSlider>(win, "horizontalSliderTrasparenza")) {
        const QSignalBlocker blocco(trasparenza);
        trasparenza->setValue(int(s->opacity() * kPercento));
    }
    if (quanti == 1) {
        MyFormatter& coordinate = win->FormatCoordinate();
        if (auto* x = widgetSeg<QLineEdit>(win, "xassolute"))
            x->setText(coordinate.formatReal(s->pos().x()));
        if (auto* y = widgetSeg<QLineEdit>(win, "yassolute"))
            y->setText(coordinate.formatReal(-s->pos().y()));
        if (auto* z = widgetSeg<QLineEdit>(win, "zassolute"))
            z->setText(coordinate.formatReal(0));
    }
    campiPannello::altriParametri(win, *s);
}
