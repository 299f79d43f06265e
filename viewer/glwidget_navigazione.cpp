// Moving the picture: rotation and translation slots, mouse, wheel, keys, camera steps.
#include "glwidget.h"

#include "testostato.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// Eight sixteenths of a degree, half a degree of turn, for every pixel dragged.
constexpr int rotazionePerPixel = 8;
// Applied once per wheel event, however far the wheel turned.
constexpr double passoZoom = 0.01;
constexpr float zoomMinimo = 0.01f;
// A step moves the camera by this fraction of the direction's length.
constexpr float frazionePasso = 100.0f;
constexpr float gradiGiroCamera = 3.0f;

// Brings an angle into 0 to 5760 by whole turns, both ends included: -1 gives 5759, 5761 gives 1,
// and 5760 stays 5760 rather than becoming 0.
int normalizzaAngolo(int angolo)
{
    const int giro = GLWidget::giroCompleto;
    if (angolo < 0)
        angolo += ((-angolo + giro - 1) / giro) * giro;
    else if (angolo > giro)
        angolo -= ((angolo - 1) / giro) * giro;
    return angolo;
}

} // namespace

// The angle is wrapped before the comparison, so an extra full turn counts as no change. It is
// stored before the signal goes out: a receiver that sets the same angle back stops at the
// comparison instead of looping.
void GLWidget::impostaRotazione(int &angolo, int valore, void (GLWidget::*segnale)(int))
{
    valore = normalizzaAngolo(valore);
    if (valore == angolo)
        return;
    angolo = valore;
    emit(this->*segnale)(valore);
    update();
}

// Stops echoes as the rotation does, but the value has no range to be wrapped into.
void GLWidget::impostaTraslazione(float &valore, int nuovo, void (GLWidget::*segnale)(int))
{
    if (float(nuovo) == valore)
        return;
    valore = float(nuovo);
    emit(this->*segnale)(nuovo);
    update();
}

void GLWidget::setXRotation(int angle) { impostaRotazione(xRot, angle, &GLWidget::xRotationChanged); }
void GLWidget::setYRotation(int angle) { impostaRotazione(yRot, angle, &GLWidget::yRotationChanged); }
void GLWidget::setZRotation(int angle) { impostaRotazione(zRot, angle, &GLWidget::zRotationChanged); }
void GLWidget::setTrasX(int valore) { impostaTraslazione(trasX, valore, &GLWidget::xtrasChanged); }
void GLWidget::setTrasY(int valore) { impostaTraslazione(trasY, valore, &GLWidget::ytrasChanged); }
void GLWidget::setTrasZ(int valore) { impostaTraslazione(trasZ, valore, &GLWidget::ztrasChanged); }

void GLWidget::mousePressEvent(QMouseEvent *event)
{
    lastPos = event->pos();
}

void GLWidget::inizioMovimento()
{
    inMovimento = true;
    // Starting a running QTimer begins its interval again, so a steady stream of events keeps
    // putting the timeout off.
    fermo->start();
}

void GLWidget::fineMovimento()
{
    fermo->stop();
    // A click released without a drag has nothing to restore and asks for no repaint.
    if (!inMovimento)
        return;
    inMovimento = false;
    update();
}

void GLWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int dx = event->x() - lastPos.x();
    const int dy = event->y() - lastPos.y();
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))
        inizioMovimento();
    // The drag is measured from the previous event, not from the press: 10 pixels to the right add
    // 80 sixteenths, 5 degrees, to yRot. With several buttons held, left wins over right and right
    // over middle.
    if (event->buttons() & Qt::LeftButton) {
        setXRotation(xRot + rotazionePerPixel * dy);
        setYRotation(yRot + rotazionePerPixel * dx);
    } else if (event->buttons() & Qt::RightButton) {
        setXRotation(xRot + rotazionePerPixel * dy);
        setZRotation(zRot + rotazionePerPixel * dx);
    } else if (event->buttons() & Qt::MiddleButton) {
        setTrasX(int(std::trunc(trasX + dx)));
        setTrasY(int(std::trunc(trasY - dy)));
    }
    lastPos = event->pos();
}

void GLWidget::mouseReleaseEvent(QMouseEvent *)
{
    fineMovimento();
}

void GLWidget::wheelEvent(QWheelEvent *event)
{
    inizioMovimento();
    const double nuovo = event->angleDelta().y() > 0 ? zoom + passoZoom : zoom - passoZoom;
    zoom = float(nuovo);
    // Keeps the zoom above zero; there is no upper limit.
    if (zoom < zoomMinimo)
        zoom = zoomMinimo;
    update();
}

// Both points shift by the same vector, so direction and viewing distance survive the step. A
// direction 500 long gives a step of 5; a zero one normalizes to zero and moves nothing.
void GLWidget::sposta(const QVector3D &direzione, float verso)
{
    const float passo = direzione.length() / frazionePasso * verso;
    const QVector3D d = direzione.normalized() * passo;
    for (int k = 0; k < 3; ++k) {
        eye[k] += d[k];
        observed[k] += d[k];
    }
    update();
}

static QVector3D daOcchioAOsservato(const float eye[3], const float observed[3])
{
    return QVector3D(observed[0] - eye[0], observed[1] - eye[1], observed[2] - eye[2]);
}

void GLWidget::stepForward() { sposta(daOcchioAOsservato(eye, observed), 1.0f); }
void GLWidget::stepBackward() { sposta(daOcchioAOsservato(eye, observed), -1.0f); }
void GLWidget::stepLeft()
{
    // The vertical crossed with (dx, dy, dz) is (dz, 0, -dx): the step stays level, and looking
    // along -z it goes to -x. Its length is the horizontal distance alone, so a view straight down
    // does not move.
    sposta(QVector3D::crossProduct(QVector3D(0, 1, 0), daOcchioAOsservato(eye, observed)), 1.0f);
}
void GLWidget::stepRight()
{
    sposta(QVector3D::crossProduct(QVector3D(0, 1, 0), daOcchioAOsservato(eye, observed)), -1.0f);
}

// Turns the eye about the observed point, around the fixed vertical axis.
void GLWidget::ruotaAttorno(float gradi)
{
    const double a = gradi * M_PI / 180.0;
    // Both offsets are read before eye[0] changes, because the z formula needs the old dx. An eye
    // at x 0, z 100 from the observed point goes to about 5.2, 99.9 after 3 degrees.
    const double dx = eye[0] - observed[0], dz = eye[2] - observed[2];
    eye[0] = float(observed[0] + dx * std::cos(a) + dz * std::sin(a));
    eye[2] = float(observed[2] - dx * std::sin(a) + dz * std::cos(a));
    update();
}

void GLWidget::keyPressEvent(QKeyEvent *event)
{
    repaintBackground = true;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Held arrow keys repeat: walking is a motion like a drag.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left
        || event->key() == Qt::Key_Right)
        inizioMovimento();
    switch (event->key()) {
    case Qt::Key_Up:
        stepForward();
        break;
    case Qt::Key_Down:
        stepBackward();
        break;
    case Qt::Key_Left:
        if (ctrl)
            ruotaAttorno(gradiGiroCamera);
        else
            stepLeft();
        break;
    case Qt::Key_Right:
        if (ctrl)
            ruotaAttorno(-gradiGiroCamera);
        else
            stepRight();
        break;
    case Qt::Key_0:
        qDebug() << xRot / 16 << yRot / 16 << zRot / 16;
        break;
    default:
        break;
    }
    // Sent after the switch, so the text has the eye as this key left it.
    emit aggiornastatus(testoStatoCamera(eye, observed));
}
