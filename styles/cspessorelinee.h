// A named line thickness: its width in pixels at the reference resolution and its
// real width in millimetres, which printing and the element pens use.
#ifndef CSPESSORELINEE_H
#define CSPESSORELINEE_H

#include <QObject>
#include <QString>

class CSpessoreLinee : public QObject
{
    Q_OBJECT
public:
    // Pixels per centimetre at which spessorePixel() is given.
    static constexpr int kPixelCmRiferimento = 28;

    explicit CSpessoreLinee(QObject* parent = nullptr) : QObject(parent) {}

    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }
    int spessorePixel() const { return mspessorepixel; }
    void setSpesorePixel(int pixel) { mspessorepixel = pixel; }
    qreal HPGL2Spess() const { return mspessorereale; }
    void setHPGL2Spess(qreal millimetri) { mspessorereale = millimetri; }

private:
    QString mnome;
    int mspessorepixel = 0;
    qreal mspessorereale = 0;
};

#endif // CSPESSORELINEE_H
