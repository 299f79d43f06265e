// A material of the document: colours, name, lighting coefficients, an optional
// image texture and an optional set of rendering parameters.
#ifndef CTIPOMATERIALE_H
#define CTIPOMATERIALE_H

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class QDataStream;
class CtipoTexture;
class CTipoMaterialeOspRay;
class MainWindow;

class CTipoMateriale : public QObject
{
    Q_OBJECT

public:
    // Format numbers of the material record.
    static constexpr qint32 kSerieSenzaOffset = 100;   // texture without offsets
    static constexpr qint32 kSeriePrecedente = 101;    // previous version: no rendering kind
    static constexpr qint32 kSerieCorrente = 102;      // with rendering kind

    explicit CTipoMateriale(QObject* parent);
    CTipoMateriale(CTipoMateriale* source, QObject* parent);
    ~CTipoMateriale() override;

    CTipoMateriale& operator=(const CTipoMateriale& source);

    void serialize(QDataStream& stream);
    void deserialize(QDataStream& stream);

    // True when the material has a diffuse texture and uses it.
    bool isValid() const;

    // Index of this material in `lista` (from entry 1); appends it, with a unique
    // name, when no entry matches.
    int indexOf(QVector<CTipoMateriale*>& lista);

    QColor coloreMatRGB = QColor(0, 0, 0);
    QColor coloreSpeculareRGB = QColor(0, 0, 0);
    QColor coloreTrasparenzaRGB = QColor(0, 0, 0);
    QString nomeMateriale = QStringLiteral("materiale");
    double coefficienteAmbientale = 1.0;
    double controlloSpeculare = 1.0;
    CtipoTexture* textureDiffuse = nullptr;
    CtipoTexture* textureSpecular = nullptr;
    bool textureAttiva = false;
    int m_serieDocMat = kSerieCorrente;
    TipoMatOsp matOsp = OBJ;
    CTipoMaterialeOspRay* matOSP = nullptr;
    MainWindow* win = nullptr;

private:
    // Entry 0 of a material table is the base material, which never matches.
    static constexpr int kPrimoMaterialeCercato = 1;

    // The material colour's alpha becomes the red of the transparency colour, and
    // the transparency colour the grey of that alpha.
    void normalizzaTrasparenza();
    bool ugualeA(const CTipoMateriale& altro, bool confrontaNome) const;
    bool nomeOccupato(const QVector<CTipoMateriale*>& lista, int fine, const QString& nome) const;
    // A new parameter object of the source's kind with the source's parameters.
    static CTipoMaterialeOspRay* copiaParametri(const CTipoMateriale& source);
};

QDataStream& operator<<(QDataStream& stream, CTipoMateriale& materiale);
QDataStream& operator>>(QDataStream& stream, CTipoMateriale& materiale);

#endif // CTIPOMATERIALE_H
