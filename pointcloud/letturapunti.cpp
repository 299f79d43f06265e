/*
 * Turns text and LAS point files into flat arrays of positions and colours in the 3D view's axes.
 * Each file goes through the same steps: its box is found first, applicaOffset settles the offset
 * and moves the box, and only then are the points read, moved by that offset and thinned by tieni.
 * The offset and the first-file mark live in the object, so one object must serve a whole import,
 * its files read one after the other. Text files are read twice, once for count and box and once
 * for the points; a LAS file needs the extra pass only when its header's bounds are of no use.
 */
#include "pointcloud/letturapunti.h"

#include "platform/las/lettorelas.h"
#include "pointcloud/lognuvole.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr int kCampiConIntensita = 7;
constexpr int kCampiUsati = 6;
constexpr int kIndiceIntensita = 3;
// Colour fields are read as 0..256 steps.
constexpr float kScalaColoreTesto = 0.00390625f;
constexpr int kPassoEventi = 10000;

// The fields of a line: split at single spaces, empty fields kept; the intensity of a
// seven-field line dropped, only the first six of a longer one used.
QStringList campi(const QString& riga)
{
    // In "x y z i r g b" the field at index 3 goes, leaving the colours at 3, 4 and 5, where
    // leggiTesto looks for them.
    QStringList c = riga.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (c.size() == kCampiConIntensita)
        c.removeAt(kIndiceIntensita);
    else if (c.size() > kCampiConIntensita)
        c = c.mid(0, kCampiUsati);
    return c;
}

bool finito(const Ogre::Vector3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool finito(const float p[3])
{
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

bool haXYZ(const QStringList& c)
{
    // Two spaces in a row leave an empty field: "1  2 3" splits into "1", "", "2", "3" and is
    // refused, rather than read with its coordinates shifted.
    return c.size() >= 3 && !c.at(0).isEmpty() && !c.at(1).isEmpty() && !c.at(2).isEmpty();
}

} // namespace

LetturaPunti::LetturaPunti(double fattore, float distanza, bool centra)
    : m_fattore(fattore)
    , m_distanza(distanza)
    , m_centra(centra)
{
}

quint32 LetturaPunti::parolaColore(float r, float g, float b)
{
    // The fraction is cut, not rounded: 0.5 × 255 = 127.5 gives 127. Red takes the lowest byte, so
    // (1, 0.5, 0) becomes 0xFF007FFF.
    auto byte = [](float v) { return quint32(quint8(std::clamp(v, 0.0f, 1.0f) * 255)); };
    constexpr quint32 kOpaco = 0xFF000000u;
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | kOpaco;
}

int LetturaPunti::scanFileXYZ(const QString& path, Ogre::AxisAlignedBox& box, float fattore)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(logNuvole) << "Impossibile aprire il file" << path;
        return -1;
    }
    box.setNull();
    QTextStream in(&file);
    qint64 n = 0;
    QString riga;
    while (in.readLineInto(&riga)) {
        const QStringList c = campi(riga);
        if (c.size() <= 2 || !haXYZ(c))
            continue;
        const float x = c.at(0).toFloat(), y = c.at(1).toFloat(), z = c.at(2).toFloat();
        // Height becomes Y and the plan's y becomes -Z; the minus sign makes this a rotation,
        // where a plain swap of the axes would mirror the cloud.
        const Ogre::Vector3 p(x * fattore, z * fattore, -y * fattore);
        // "inf" or an overflowing number would make the whole box infinite.
        if (finito(p))
            box.merge(p);
        // The count includes points left out of the box. Pending events run here, so the caller
        // must be ready for other code to run during the scan.
        if (++n % kPassoEventi == 0)
            QCoreApplication::processEvents();
    }
    // Counted in 64 bits and capped to fit the return type; -1 stays free to mean a file that did
    // not open.
    return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

void LetturaPunti::applicaOffset(Ogre::AxisAlignedBox& box)
{
    // For a box from (100, 20, -300) to (300, 80, -100) the offset is (200, 20, -200), and the box
    // becomes (-100, 0, -100) to (100, 60, 100). A null box has no centre to take and leaves the
    // offset as it is.
    if (m_primo && m_centra && box.isFinite()) {
        const Ogre::Vector3 c = box.getCenter();
        m_offset = Ogre::Vector3(c.x, box.getMinimum().y, c.z);
    }
    // Cleared whatever the box was: only the first call can set the offset, and later files keep
    // their place relative to the first.
    m_primo = false;
    if (m_offset != Ogre::Vector3::ZERO && box.isFinite())
        box.setExtents(box.getMinimum() - m_offset, box.getMaximum() - m_offset);
}

bool LetturaPunti::leggiTesto(const QString& path, Punti& punti, Ogre::AxisAlignedBox& box)
{
    // A failed scan gives -1, announced as 0 points.
    punti.annunciati = quint64(std::max(0, scanFileXYZ(path, box, float(m_fattore))));
    applicaOffset(box);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    QString riga;
    // Starting this far away makes the first ordinary point differ by more than the distance, so
    // it is kept.
    float ultimo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float colore[3] = {0, 0, 0};
    bool conColori = false;
    while (in.readLineInto(&riga)) {
        const QStringList c = campi(riga);
        if (c.size() < 2)
            continue;
        ++punti.letti;
        // The colour outlives the line: a channel the line lacks keeps its last value, and lines
        // that are then thinned out still update it.
        for (int k = 0; k < 3; ++k) {
            if (c.size() > 3 + k) {
                colore[k] = c.at(3 + k).toFloat() * kScalaColoreTesto;
                conColori = true;
            }
        }
        if (!haXYZ(c)) {
            avanza(punti);
            continue;
        }
        const double x = c.at(0).toDouble(), y = c.at(1).toDouble(), z = c.at(2).toDouble();
        // Scaled and moved in double, and only then cut to float. At 500,000,000 cm neighbouring
        // floats are 32 cm apart, so casting before taking the offset away would lose the detail.
        const float p[3] = {float(x * m_fattore - m_offset.x), float(z * m_fattore - m_offset.y),
                            float(-y * m_fattore - m_offset.z)};
        if (!tieni(p, ultimo)) {
            avanza(punti);
            continue;
        }
        // Once a line has given colours every kept point carries one, black before the
        // first coloured line, so that positions and colours stay in step.
        if (conColori && punti.colori.size() < punti.numero())
            punti.colori.resize(punti.numero(), parolaColore(0, 0, 0));
        punti.posizioni.insert(punti.posizioni.end(), p, p + 3);
        if (conColori)
            punti.colori.push_back(parolaColore(colore[0], colore[1], colore[2]));
        avanza(punti);
    }
    return true;
}

bool LetturaPunti::tieni(const float p[3], float ultimo[3]) const
{
    if (!finito(p))
        return false;
    // Each axis is compared by itself and only with the last kept point, so the order of the file
    // matters. With a distance of 5 after (0, 0, 0), (4, 4, 4) is dropped and (6, 0, 0) kept. A
    // distance of 0 drops exact repeats.
    if (!(std::fabs(p[0] - ultimo[0]) > m_distanza || std::fabs(p[1] - ultimo[1]) > m_distanza
          || std::fabs(p[2] - ultimo[2]) > m_distanza))
        return false;
    std::copy(p, p + 3, ultimo);
    return true;
}

Ogre::AxisAlignedBox LetturaPunti::calcolaBoxLas(LettoreLas& lettore, float fattore)
{
    Ogre::AxisAlignedBox box;
    PuntoLas punto;
    while (lettore.leggiPunto(punto)) {
        const Ogre::Vector3 p(float(punto.x * fattore), float(punto.z * fattore), float(-punto.y * fattore));
        if (finito(p))
            box.merge(p);
    }
    // Without the rewind the reading loop of leggiLas would start at the end of the file.
    lettore.riavvolgi();
    return box;
}

bool LetturaPunti::leggiLas(const QString& path, float scalaColori, Punti& punti, Ogre::AxisAlignedBox& box,
                            QString& errore)
{
    LettoreLas lettore;
    if (!lettore.apri(path)) {
        errore = lettore.errore();
        return false;
    }
    const IntestazioneLas& testa = lettore.intestazione();
    const double f = m_fattore;
    // A damaged header (bounds inverted or not numbers) is not trusted either.
    bool limitiValidi = true;
    for (int i = 0; i < 3; ++i)
        limitiValidi = limitiValidi && std::isfinite(testa.minimo[i] * f) && std::isfinite(testa.massimo[i] * f)
                       && testa.minimo[i] <= testa.massimo[i];
    // Bounds that are all zero pass the test above; an X extent under one file unit sends them to
    // the full scan too.
    if (!limitiValidi || testa.massimo[0] - testa.minimo[0] < 1) {
        box = calcolaBoxLas(lettore, float(f));
    } else {
        // Negating y swaps its bounds: y from 10 to 20 becomes Z from -20 to -10, so the maximum
        // gives the lower corner.
        box.setExtents(float(testa.minimo[0] * f), float(testa.minimo[2] * f), float(-testa.massimo[1] * f),
                       float(testa.massimo[0] * f), float(testa.massimo[2] * f), float(-testa.minimo[1] * f));
    }
    applicaOffset(box);
    punti.annunciati = lettore.numeroPunti();
    const bool conColori = lettore.haColori();
    punti.posizioni.reserve(size_t(lettore.numeroPunti()) * 3);
    if (conColori)
        punti.colori.reserve(size_t(lettore.numeroPunti()));
    float ultimo[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    PuntoLas punto;
    while (lettore.leggiPunto(punto)) {
        ++punti.letti;
        const float p[3] = {float(punto.x * f - m_offset.x), float(punto.z * f - m_offset.y),
                            float(-punto.y * f - m_offset.z)};
        if (tieni(p, ultimo)) {
            punti.posizioni.insert(punti.posizioni.end(), p, p + 3);
            if (conColori)
                punti.colori.push_back(
                    parolaColore(punto.rosso / scalaColori, punto.verde / scalaColori, punto.blu / scalaColori));
        }
        avanza(punti);
    }
    // The loop ends alike at the last point and on a reading error, so the message tells them
    // apart. On failure punti still holds what was read until then.
    if (!lettore.errore().isEmpty()) {
        errore = lettore.errore();
        return false;
    }
    lettore.chiudi();
    return true;
}
