// The image texture of a material, laid on the faces at a real size.
#ifndef CTIPOTEXTURE_H
#define CTIPOTEXTURE_H

#include <QColor>
#include <QObject>
#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class QImage;

class CtipoTexture : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kLatoPredefinito = 100.0;   // cm

    explicit CtipoTexture(int nserie, QObject* parent = nullptr);
    explicit CtipoTexture(CtipoTexture* source, QObject* parent = nullptr);
    ~CtipoTexture() override;

    // The texture record inside a material record.
    void serialize(QDataStream& stream) const;
    // Reads the record; on a damaged record the texture keeps its fields and the
    // stream reports the error.
    void deserialize(QDataStream& stream);

    qreal altezza = kLatoPredefinito;
    qreal larghezza = kLatoPredefinito;
    qreal angolo = 0.0;
    bool ripetiX = true;
    bool ripetiY = true;
    bool proporzioni = true;
    qreal offsetX = 0.0;
    qreal offsetY = 0.0;
    QImage* hBitDiffuse = nullptr;
    QImage* hBitpecular = nullptr;
    short ixTexture = 0;
    QString nomeTexture = QStringLiteral("no texture");
    QColor coloreTexture = QColor(255, 255, 255, 255);
    int m_serieDocMatText = 0;
};

// Equal in what shows on the faces: sizes, angle, repetition, name and images
// (offsets, image index and tint left out).
bool operator==(CtipoTexture& a, const CtipoTexture& b);

// The same comparison for textures that may be missing: a missing texture equals only
// another missing one.
bool textureUguali(const CtipoTexture* a, const CtipoTexture* b);

#endif // CTIPOTEXTURE_H
