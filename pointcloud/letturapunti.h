// Reading of text point files for the cloud import: one point a line, fields split at
// single spaces, converted to centimetres and to the 3D view's axes (X = x, Y = height,
// Z = -y), moved by the import's centring offset and thinned while reading (a point is
// kept when it differs from the last kept one by more than the minimum distance in at
// least one coordinate).
#ifndef LETTURAPUNTI_H
#define LETTURAPUNTI_H

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class LetturaPunti
{
public:
    // The points of one file, ready for a point group: 3 floats and (when the file had
    // colours) one colour word (bytes red, green, blue, alpha) a point.
    struct Punti {
        std::vector<float> posizioni;
        std::vector<quint32> colori;
        quint64 letti = 0;
        // The points the file announces: its point lines, or the LAS header's count.
        quint64 annunciati = 0;
        quint64 numero() const { return posizioni.size() / 3; }
    };
    // Told after every point read: the points read and announced so far in the file,
    // and the points kept of it.
    using Avanzamento = std::function<void(quint64 letti, quint64 annunciati, quint64 tenuti)>;

    // `fattore`: centimetres per file unit; `distanza`: minimum distance (cm);
    // `centra`: the first file's box centre (its bottom for the height) goes to the origin
    // and every later file of the import moves with it.
    LetturaPunti(double fattore, float distanza, bool centra);
    void setAvanzamento(Avanzamento avanzamento) { m_avanzamento = std::move(avanzamento); }

    // Counts the point lines of a text file and fills their box (3D axes, no offset);
    // -1 when the file cannot be opened.
    static int scanFileXYZ(const QString& path, Ogre::AxisAlignedBox& box, float fattore);
    // The colour word of a colour with channels from 0 to 1, opaque.
    static quint32 parolaColore(float r, float g, float b);

    // Reads one text file; `box` receives its extent after the offset. False when the
    // file cannot be opened (no points).
    bool leggiTesto(const QString& path, Punti& punti, Ogre::AxisAlignedBox& box);
    // Reads one LAS file; colours are divided by `scalaColori` (65535, or 255 for 8-bit
    // colours). False, with the reader's message in `errore`, when the file is refused.
    bool leggiLas(const QString& path, float scalaColori, Punti& punti, Ogre::AxisAlignedBox& box,
                  QString& errore);
    // The box of every point of an open LAS file in the 3D axes (Z = -y·f, as the points
    // take it); the reader is left at its first point.
    static Ogre::AxisAlignedBox calcolaBoxLas(class LettoreLas& lettore, float fattore);
    // The offset taken from the first file (zero without centring).
    const Ogre::Vector3& offset() const { return m_offset; }
    // Takes the offset from the first file's box when centring, and moves the box by it.
    void applicaOffset(Ogre::AxisAlignedBox& box);

private:
    // Keeps point p when it differs from the last kept one by more than the distance.
    bool tieni(const float p[3], float ultimo[3]) const;

    double m_fattore;
    float m_distanza;
    bool m_centra;
    void avanza(const Punti& punti) const
    {
        if (m_avanzamento)
            m_avanzamento(punti.letti, punti.annunciati, punti.numero());
    }

    Avanzamento m_avanzamento;
    bool m_primo = true;
    Ogre::Vector3 m_offset = Ogre::Vector3::ZERO;
};

#endif // LETTURAPUNTI_H
