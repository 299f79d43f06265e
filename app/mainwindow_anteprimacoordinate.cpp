// The inspector's point fields previewed while they are typed in: the end marker goes
// to the point that the tab's fields describe, measured from the origin marker. Typed
// y and angles read as the plan shows them (y up, angles counter-clockwise), the way
// the status bar and the field writer of the scene measure them. Only the two markers
// change, so the document stays as it was.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/formatter.h"
#include "scene/mymarkergraphicitem.h"
#include "styles/mylineedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtMath>

#include <cmath>
#include <optional>

namespace {

// Above everything the plan draws.
constexpr qreal kZOrigineInAnteprima = 1e99;

// The text's value, or none for a text that is not (yet) a number. A half-typed text
// is no mistake: the user is told nothing.
std::optional<qreal> valoreDigitato(const MyFormatter& formato, const QString& testo)
{
    qreal v = 0;
    if (!formato.stringToReal(testo, v, false) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<qreal> valoreDigitato(const MyFormatter& formato, const QLineEdit* campo)
{
    return campo ? valoreDigitato(formato, campo->text()) : std::nullopt;
}

// What a tab makes of its two values from the origin: absolute x and y, differences
// dx and dy, or length and angle (counter-clockwise from the plan's x axis with y up;
// the scene's y points down).
using PuntoDelTab = QPointF (*)(QPointF origine, qreal primo, qreal secondo);

QPointF puntoAssoluto(QPointF, qreal x, qreal y)
{
    return QPointF(x, -y);
}

QPointF puntoRelativo(QPointF origine, qreal dx, qreal dy)
{
    return origine + QPointF(dx, -dy);
}

QPointF puntoPolare(QPointF origine, qreal lunghezza, qreal gradi)
{
    const qreal radianti = qDegreesToRadians(gradi);
    return origine + QPointF(lunghezza * std::cos(radianti), -lunghezza * std::sin(radianti));
}

// The tab's other value: read from its field, or `fisso` while its box leaves the field
// out.
struct AltroValore {
    const MyFormatter& formato;
    const QLineEdit* campo;
    std::optional<qreal> fisso;
};

QPointF posizioneMarcatoreOrigine(const MainWindow& win)
{
    return win.mpuntoOrigine ? win.mpuntoOrigine->scenePos() : QPointF();
}

// The end marker shows, where it was when `punto` is none; the origin marker stands
// out above the drawing.
void mostraAnteprimaPunto(MainWindow& win, std::optional<QPointF> punto)
{
    if (MyMarkerGraphicItem* fine = win.m_puntoEnd) {
        if (punto) {
            QGraphicsItem* padre = fine->parentItem();
            fine->setPos(padre ? padre->mapFromScene(*punto) : *punto);
        }
        fine->setVisible(true);
    }
    if (MyMarkerGraphicItem* origine = win.mpuntoOrigine) {
        origine->setOpacity(1);
        origine->setZValue(kZOrigineInAnteprima);
    }
}

// One field of a tab typed in: its own text that does not read moves nothing, an other
// value that does not read puts the marker on the origin.
void anteprimaCampo(MainWindow& win, const MyFormatter& formato, const QString& testo, bool primo,
                    const AltroValore& altro, PuntoDelTab punto)
{
    const std::optional<qreal> proprio = valoreDigitato(formato, testo);
    if (!proprio) {
        mostraAnteprimaPunto(win, std::nullopt);
        return;
    }
    const QPointF o = posizioneMarcatoreOrigine(win);
    const std::optional<qreal> secondo = altro.fisso ? altro.fisso : valoreDigitato(altro.formato, altro.campo);
    if (!secondo)
        mostraAnteprimaPunto(win, o);
    else
        mostraAnteprimaPunto(win, primo ? punto(o, *proprio, *secondo) : punto(o, *secondo, *proprio));
}

bool casellaSpuntata(const QCheckBox* casella)
{
    return casella && casella->isChecked();
}

} // namespace

void MainWindow::on_xassolute_textEdited(const QString& testo)
{
    // With its box clear, y stays at the origin's.
    const std::optional<qreal> y = casellaSpuntata(ui->checkBox_modificaY)
        ? std::nullopt
        : std::optional<qreal>(-posizioneMarcatoreOrigine(*this).y());
    anteprimaCampo(*this, FormatCoordinate(), testo, true, {FormatCoordinate(), ui->yassolute, y}, puntoAssoluto);
}

void MainWindow::on_yassolute_textEdited(const QString& testo)
{
    const std::optional<qreal> x = casellaSpuntata(ui->checkBox_modificaX)
        ? std::nullopt
        : std::optional<qreal>(posizioneMarcatoreOrigine(*this).x());
    anteprimaCampo(*this, FormatCoordinate(), testo, false, {FormatCoordinate(), ui->xassolute, x}, puntoAssoluto);
}

// As on the absolute tab, the other component's box says whether its field counts: the
// relative entry applies a component only when its own box is ticked.
void MainWindow::on_dx_textEdited(const QString& testo)
{
    const std::optional<qreal> dy = casellaSpuntata(ui->checkBox_modificadY) ? std::nullopt : std::optional<qreal>(0);
    anteprimaCampo(*this, FormatCoordinate(), testo, true, {FormatCoordinate(), ui->dy, dy}, puntoRelativo);
}

void MainWindow::on_dy_textEdited(const QString& testo)
{
    const std::optional<qreal> dx = casellaSpuntata(ui->checkBox_modificadX) ? std::nullopt : std::optional<qreal>(0);
    anteprimaCampo(*this, FormatCoordinate(), testo, false, {FormatCoordinate(), ui->dx, dx}, puntoRelativo);
}

void MainWindow::on_lunghezza_textEdited(const QString& testo)
{
    anteprimaCampo(*this, FormatCoordinate(), testo, true, {FormatAngle(), ui->angolo, std::nullopt}, puntoPolare);
}

void MainWindow::on_angolo_textEdited(const QString& testo)
{
    anteprimaCampo(*this, FormatAngle(), testo, false, {FormatCoordinate(), ui->lunghezza, std::nullopt}, puntoPolare);
}

void MainWindow::collegaAnteprimaCoordinate()
{
    connect(ui->xassolute, &QLineEdit::textEdited, this, &MainWindow::on_xassolute_textEdited);
    connect(ui->yassolute, &QLineEdit::textEdited, this, &MainWindow::on_yassolute_textEdited);
    connect(ui->dx, &QLineEdit::textEdited, this, &MainWindow::on_dx_textEdited);
    connect(ui->dy, &QLineEdit::textEdited, this, &MainWindow::on_dy_textEdited);
    connect(ui->angolo, &QLineEdit::textEdited, this, &MainWindow::on_angolo_textEdited);
    connect(ui->lunghezza, &QLineEdit::textEdited, this, &MainWindow::on_lunghezza_textEdited);
}
