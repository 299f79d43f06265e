/*
 * Finds the apex of a triangle from its base, a segment, and the lengths of the two sides leaving
 * the base's ends. The fields give the two lengths through leggi(), segmentoBase() gives the base,
 * and on_buttonBox_accepted() solves the triangle and places a point on each side of the base
 * through posaPunto(). Points and the optional removal of the base go onto the window's undo stack
 * as separate commands.
 */
#include "Dialog/dialogintersezionediagonali.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "editing/geometriaraccordi.h"
#include "elements/ctiposegrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "ui_dialogintersezionediagonali.h"

#include <QUndoStack>

#include <cmath>

namespace {
constexpr qreal kDistanzaMinima = 0.001;
constexpr qreal kDistanzaMassima = 1e99;
// The rays from the two ends are drawn this long before they are crossed.
constexpr qreal kLunghezzaRaggio = 1000;
} // namespace

DialogIntersezioneDiagonali::DialogIntersezioneDiagonali(MainWindow* parent, CTipoSegRec* segment)
    : QDialog(parent)
    , ui(new Ui::DialogIntersezioneDiagonali)
    , m_win(parent)
    , m_segmento(segment)
{
    ui->setupUi(this);
}

DialogIntersezioneDiagonali::~DialogIntersezioneDiagonali()
{
    delete ui;
}

bool DialogIntersezioneDiagonali::leggi(QLineEdit* campo, qreal& distanza)
{
    // The caller's distance is replaced only by a reading that succeeds. m_inputOk holds the
    // outcome of the latest call alone, whichever field it was for.
    qreal valore = 0;
    m_inputOk = m_win && m_win->FormatLunghezza().lineEditToReal(campo, kDistanzaMinima, kDistanzaMassima, valore);
    if (m_inputOk)
        distanza = valore;
    return m_inputOk;
}

void DialogIntersezioneDiagonali::on_lineEdit_estremo1_editingFinished()
{
    leggi(ui->lineEdit_estremo1, m_distanza1);
}

void DialogIntersezioneDiagonali::on_lineEdit_estremo2_editingFinished()
{
    leggi(ui->lineEdit_estremo2, m_distanza2);
}

CTipoSegRec* DialogIntersezioneDiagonali::segmentoBase() const
{
    // A segment given to the constructor wins over the selection; otherwise only the first
    // selected item is considered, and it must be a segment.
    if (m_segmento)
        return m_segmento;
    Scene* scena = m_win ? m_win->getScene() : nullptr;
    if (!scena)
        return nullptr;
    const QList<QGraphicsItem*> selezionati = scena->listSelectedItemPrincipali();
    QGraphicsItem* primo = selezionati.isEmpty() ? nullptr : selezionati.constFirst();
    return primo && primo->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<CTipoSegRec*>(primo) : nullptr;
}

void DialogIntersezioneDiagonali::posaPunto(QPointF punto)
{
    CTipoLucRec* overlay = m_win->overlayLayer;
    // The item takes its position in its parent's coordinates, hence the mapping from the scene.
    // With an overlay the parent brings the item into the scene; without one it has to be added
    // explicitly.
    auto* item = new MyPuntoGraphicItem(0, attacco, overlay ? overlay->mapFromScene(punto) : punto, overlay);
    item->setMyDocument(m_win);
    if (!overlay && m_win->getScene())
        m_win->getScene()->addItem(item);
    item->setSelectableMovable();
    m_win->undoStack->push(new AddCommand(item, m_win->getScene(), overlay, true));
}

void DialogIntersezioneDiagonali::on_buttonBox_accepted()
{
    const QString errore = tr("Errore in introduzione dati");
    if (!m_inputOk) {
        utility::alertMessage(errore);
        return;
    }
    // Both distances must read now: a value left from an earlier reading is not what the
    // fields show.
    const bool primaLetta = leggi(ui->lineEdit_estremo1, m_distanza1);
    // Both fields are read before either result is tested, and the results are kept apart because
    // this second call overwrites m_inputOk.
    const bool secondaLetta = leggi(ui->lineEdit_estremo2, m_distanza2);
    if (!primaLetta || !secondaLetta) {
        utility::alertMessage(errore);
        return;
    }
    CTipoSegRec* base = segmentoBase();
    if (!base || !m_win || !m_win->undoStack)
        return;
    const QPointF p1 = base->getP1Scene();
    const QPointF p2 = base->getP2Scene();
    const qreal b = geometriaRaccordi::distanza(p1, p2);
    const qreal l1 = m_distanza1;
    const qreal l2 = m_distanza2;
    bool puntoFatto = false;
    // The three lengths must form a real triangle. With l1 3, l2 4 and base 8 the first test
    // fails, no point is placed and the base stays. The strict comparisons also shut out flat
    // triangles, where s could equal l1 or l2 and the formulas below would divide by zero.
    if (l1 + l2 > b && l2 + b > l1 && l1 + b > l2) {
        // Half the perimeter, for the half-angle formulas. With b 5, l1 3 and l2 4, s is 6: theta1
        // is 2 * atan(sqrt(1 * 3 / (6 * 2))), about 53.13 degrees, and theta2 is 2 * atan(sqrt(2 *
        // 1 / (6 * 3))), about 36.87.
        const qreal s = (l1 + l2 + b) / 2;
        const qreal theta1 = 2 * std::atan(std::sqrt((s - b) * (s - l1) / (s * (s - l2))));
        const qreal theta2 = 2 * std::atan(std::sqrt((s - l2) * (s - b) / (s * (s - l1))));
        const qreal h = AngoloDuePuntiDbl(p1, p2);
        // Crosses the line leaving p1 at angle a1 with the one leaving p2 at a2; the apex goes
        // into `q`, and the result says whether they meet.
        auto apice = [&](qreal a1, qreal a2, QPointF& q) {
            QPointF r1, r2;
            utility::PtPolareRadDbl(p1, kLunghezzaRaggio, a1, r1);
            utility::PtPolareRadDbl(p2, kLunghezzaRaggio, a2, r2);
            return IntersezioneRettaDbl(QLineF(p1, r1), QLineF(p2, r2), q);
        };
        QPointF q;
        // From p2 the base runs backwards, so its direction is h plus half a turn, and theta2 is
        // subtracted to lean to the same side as theta1.
        if (!apice(h + theta1, h + kRad180 - theta2, q)) {
            utility::alertMessage(tr("Valori delle diagonali incongruenti"));
            return;
        }
        posaPunto(q);
        puntoFatto = true;
        // Swapping both signs gives the mirror apex across the base. If this crossing fails the
        // first point still stands.
        if (apice(h - theta1, h + kRad180 + theta2, q))
            posaPunto(q);
    }
    // The base goes only once a point stands for what it measured.
    if (puntoFatto && ui->checkBox->isChecked())
        m_win->undoStack->push(new DeleteCommand(base));
}
