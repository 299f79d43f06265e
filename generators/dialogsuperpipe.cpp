/*
 * Turns the current selection into sweeps when the form is accepted. The switches are loaded
 * before the form shows, kept in step with it by the click slots and stored again on OK.
 * Acceptance picks the one slab or roof as path, then takes the other usable items in turn:
 * prendiSezione leaves outline, closedness and colour in members and CreaTubaggio reads them from
 * there, so the two calls go in pairs and in that order. Whatever the sweeps collect is handed
 * over for undo at the end, inside one macro.
 */
#include "generators/dialogsuperpipe.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "generators/impostazionigeneratore.h"
#include "scene/scene.h"
#include "ui_dialogsuperpipe.h"

#include <QDataStream>
#include <QPainterPath>
#include <QTransform>

namespace {
constexpr int kPuntiCurva = 40;
constexpr qreal kSegmentoMinimo = 0.001;

bool utilizzabile(const QGraphicsItem* item)
{
    switch (item->type()) {
    case tipoItem(TYPE_POLYGON):
    case tipoItem(TYPE_SEGMENTI):
    case tipoItem(TYPE_ARC):
    case tipoItem(TYPE_CIRCLE):
    case tipoItem(TYPE_RECT):
        return true;
    default:
        return false;
    }
}

// A slab or roof: a polygon solid that is not a plain 2D outline.
CTipoSolSpezRec* percorsoCandidato(QGraphicsItem* item)
{
    if (item->type() != tipoItem(TYPE_POLYGON))
        return nullptr;
    // The cast is unchecked, so the type test above has to come first.
    auto* poligono = static_cast<CTipoSolSpezRec*>(item);
    return poligono->tipo3D() != dueDim ? poligono : nullptr;
}
}

DialogSuperPipe::DialogSuperPipe(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogSuperPipe)
{
    ui->setupUi(this);
    // Settings come first, so the widgets below open on the stored switches. setChecked emits no
    // clicked signal, so the slots stay silent here.
    leggiImpostazioni();
    ui->checkBox_chiusure->setChecked(chiusure);
    ui->checkBox_2->setChecked(smussa);
    ui->checkBox_raggruppa->setChecked(raggruppa);
    if (ruotaSezione)
        ui->radioButton_perpendicolare->setChecked(true);
    else
        ui->radioButton_verticale->setChecked(true);
}

DialogSuperPipe::~DialogSuperPipe()
{
    delete ui;
}

void DialogSuperPipe::serialize(QDataStream& s) const
{
    // The field order is the record's layout: leggiImpostazioni reads the four switches back by
    // position, so both must change together.
    s << impostazioniGeneratore::kFormato << chiusure << ruotaSezione << smussa << raggruppa;
}

void DialogSuperPipe::leggiImpostazioni()
{
    impostazioniGeneratore::leggi(QStringLiteral(SUPERPIPE_SAVE), [this](QDataStream& in) {
        qint32 formato = 0;
        bool letti[4] = {};
        in >> formato >> letti[0] >> letti[1] >> letti[2] >> letti[3];
        // Tested once after the whole read: a record that ends early leaves the stream in error,
        // and the switches keep the values they had.
        if (in.status() != QDataStream::Ok)
            return false;
        chiusure = letti[0];
        ruotaSezione = letti[1];
        smussa = letti[2];
        raggruppa = letti[3];
        return true;
    });
}

// setupUi connects these slots through the object and signal in their names: a rename here or in
// the form breaks the link without a compile error.
void DialogSuperPipe::on_radioButton_verticale_clicked()
{
    ruotaSezione = false;
}

void DialogSuperPipe::on_radioButton_perpendicolare_clicked()
{
    ruotaSezione = true;
}

void DialogSuperPipe::on_checkBox_chiusure_clicked(bool checked)
{
    chiusure = checked;
}

void DialogSuperPipe::on_checkBox_2_clicked(bool checked)
{
    smussa = checked;
}

void DialogSuperPipe::on_checkBox_raggruppa_clicked(bool checked)
{
    raggruppa = checked;
}

bool DialogSuperPipe::prendiSezione(QGraphicsItem* item)
{
    // The segment case appends its two points, so leftovers of the previous item would end up in
    // the new section.
    polyToExtrude.clear();
    switch (item->type()) {
    case tipoItem(TYPE_POLYGON): {
        auto* poligono = static_cast<CTipoSolSpezRec*>(item);
        if (poligono->arrotonda() && poligono->path()) {
            // The filled polygon repeats its first point; an open outline drops it.
            polyToExtrude = poligono->mapToScene(poligono->path()->toFillPolygon(QTransform()));
            if (!poligono->chiuso() && !polyToExtrude.isEmpty())
                polyToExtrude.removeLast();
        } else {
            polyToExtrude = poligono->mapToScene(poligono->polygon());
        }
        chiuso = poligono->chiuso();
        coloreCorrente = poligono->coloreArea();
        break;
    }
    case tipoItem(TYPE_SEGMENTI): {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        if (segmento->line().length() > kSegmentoMinimo)
            polyToExtrude << segmento->mapToScene(segmento->line().p1()) << segmento->mapToScene(segmento->line().p2());
        chiuso = false;
        coloreCorrente = segmento->pen().color();
        break;
    }
    case tipoItem(TYPE_ARC): {
        auto* arco = static_cast<CTipoArcoRec*>(item);
        polyToExtrude = arco->mapToScene(arco->path().toFillPolygon(QTransform()));
        chiuso = arco->TipoArco() == settore;
        // An open arc drops a repeated first point, else the mesh would gain a strip along the
        // chord.
        if (!chiuso && polyToExtrude.size() > 1 && polyToExtrude.first() == polyToExtrude.last())
            polyToExtrude.removeLast();
        coloreCorrente = arco->coloreArea();
        break;
    }
    case tipoItem(TYPE_CIRCLE):
        polyToExtrude = utility::curveToPolygon(item, kPuntiCurva, true);
        chiuso = true;
        coloreCorrente = static_cast<CTipoEllisseRec*>(item)->coloreArea();
        break;
    case tipoItem(TYPE_RECT):
        polyToExtrude = utility::curveToPolygon(item, kPuntiCurva, true);
        chiuso = true;
        coloreCorrente = static_cast<CTipoRetRec*>(item)->coloreArea();
        break;
    default:
        return false;
    }
    // A segment too short to sweep gives no section and makes nothing.
    return !polyToExtrude.isEmpty();
}

void DialogSuperPipe::on_buttonBox_accepted()
{
    // The switches of every OK are kept, whatever the selection.
    impostazioniGeneratore::scrivi(QStringLiteral(SUPERPIPE_SAVE), [this](QDataStream& out) { serialize(out); });
    if (!mainWin || !mainWin->getScene())
        return;
    const QList<QGraphicsItem*> selezione = mainWin->getScene()->selectedItems();
    int usabili = 0;
    int candidati = 0;
    slabPath = nullptr;
    for (QGraphicsItem* item : selezione) {
        if (!utilizzabile(item))
            continue;
        ++usabili;
        if (CTipoSolSpezRec* percorso = percorsoCandidato(item)) {
            ++candidati;
            slabPath = percorso;
        }
    }
    // A slab counts in both totals. One slab and two lines give 3 usable and 1 candidate, so two
    // sweeps; two slabs and a line give 3 and 2, which leaves the path ambiguous and is refused.
    if (usabili >= 2 && candidati == 1) {
        for (QGraphicsItem* item : selezione)
            if (item != slabPath && utilizzabile(item) && prendiSezione(item))
                CreaTubaggio();
    } else {
        utility::alertMessage(QObject::tr("Elementi selezionati non validi.\nSeleziona un solo solaio o tetto e almento un elemento curva, poligono o linea"));
    }
    // Lives to the end of the function, so that what registraCreati records falls within it.
    MacroAnnullabile macro(mainWin->undoStack, tr("SuperPipe"));
    registraCreati(raggruppa);
}
