/*
 * Holds, copies, compares and streams a material's image texture. Writer and reader follow the
 * same field order, and the reader gathers the record in locals before touching the object. The
 * series number given at construction tells the reader whether the two offsets close the record.
 * Both forms of comparison end in the same pointer-based function.
 */
#include "core/ctipotexture.h"

#include <QDataStream>
#include <QImage>

#include "core/ctipomateriale.h"
#include "core/letturaflusso.h"

namespace {

// The first test is relative, so 100 matches a value a rounding step away; the second catches
// pairs such as 0 and 1e-13.
bool misureUguali(qreal a, qreal b)
{
    // qFuzzyCompare alone never matches a value against zero.
    return qFuzzyCompare(a, b) || (qFuzzyIsNull(a) && qFuzzyIsNull(b));
}

bool immaginiUguali(const QImage* a, const QImage* b)
{
    // With a null pointer on either side the answer is true only when both are null; below this
    // both can be dereferenced.
    if (!a || !b)
        return a == b;
    // QImage compares the picture itself, so two separate copies match.
    return *a == *b;
}

}

CtipoTexture::CtipoTexture(int nserie, QObject* parent)
    : QObject(parent)
    , m_serieDocMatText(nserie)
{
}

CtipoTexture::CtipoTexture(CtipoTexture* source, QObject* parent)
    : QObject(parent)
{
    // A null source leaves the defaults of the header.
    if (!source)
        return;
    altezza = source->altezza;
    larghezza = source->larghezza;
    angolo = source->angolo;
    ripetiX = source->ripetiX;
    ripetiY = source->ripetiY;
    proporzioni = source->proporzioni;
    offsetX = source->offsetX;
    offsetY = source->offsetY;
    // Each texture owns its image, because the destructor deletes it; copying the pointer alone
    // would free one image twice.
    if (source->hBitDiffuse)
        hBitDiffuse = new QImage(*source->hBitDiffuse);
    ixTexture = source->ixTexture;
    nomeTexture = source->nomeTexture;
    m_serieDocMatText = source->m_serieDocMatText;
}

CtipoTexture::~CtipoTexture()
{
    delete hBitDiffuse;
}

void CtipoTexture::serialize(QDataStream& stream) const
{
    stream << double(altezza) << double(larghezza) << double(angolo);
    stream << ripetiX << ripetiY << proporzioni;
    // The flag tells the reader whether an image follows.
    stream << bool(hBitDiffuse != nullptr);
    if (hBitDiffuse)
        stream << *hBitDiffuse;
    stream << qint16(ixTexture) << nomeTexture;
    // Written whatever the series, so only a reader built with a series above kSerieSenzaOffset
    // consumes them.
    stream << double(offsetX) << double(offsetY);
}

void CtipoTexture::deserialize(QDataStream& stream)
{
    double nuovaAltezza = 0.0;
    double nuovaLarghezza = 0.0;
    double nuovoAngolo = 0.0;
    bool nuovoRipetiX = false;
    bool nuovoRipetiY = false;
    bool nuoveProporzioni = false;
    bool conImmagine = false;
    stream >> nuovaAltezza >> nuovaLarghezza >> nuovoAngolo;
    stream >> nuovoRipetiX >> nuovoRipetiY >> nuoveProporzioni >> conImmagine;
    // Checked here because the flag just read decides whether an image is read next.
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Texture: record troncato"));
        return;
    }

    QImage immagine;
    if (conImmagine) {
        stream >> immagine;
        if (stream.status() != QDataStream::Ok) {
            letturaFlusso::segnalaDanno(stream, QStringLiteral("Texture: immagine illeggibile"));
            return;
        }
    }

    qint16 nuovoIndice = 0;
    stream >> nuovoIndice;
    QString nuovoNome;
    if (!letturaFlusso::leggiStringa(stream, nuovoNome)) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Texture: nome illeggibile"));
        return;
    }

    // Records of the oldest format end the texture after its name.
    double nuovoOffsetX = 0.0;
    double nuovoOffsetY = 0.0;
    if (m_serieDocMatText > CTipoMateriale::kSerieSenzaOffset) {
        stream >> nuovoOffsetX >> nuovoOffsetY;
        if (stream.status() != QDataStream::Ok) {
            letturaFlusso::segnalaDanno(stream, QStringLiteral("Texture: offset troncati"));
            return;
        }
    }

    // Nothing below can fail on the stream, so the fields change together or not at all.
    altezza = nuovaAltezza;
    larghezza = nuovaLarghezza;
    angolo = nuovoAngolo;
    ripetiX = nuovoRipetiX;
    ripetiY = nuovoRipetiY;
    proporzioni = nuoveProporzioni;
    // The old image goes even when the record brings none; the pointer then becomes null.
    delete hBitDiffuse;
    hBitDiffuse = conImmagine ? new QImage(immagine) : nullptr;
    ixTexture = nuovoIndice;
    nomeTexture = nuovoNome;
    offsetX = nuovoOffsetX;
    offsetY = nuovoOffsetY;
}

bool operator==(CtipoTexture& a, const CtipoTexture& b)
{
    return textureUguali(&a, &b);
}

bool textureUguali(const CtipoTexture* a, const CtipoTexture* b)
{
    // Also covers two missing textures, so the next test only meets the case of one missing.
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return misureUguali(a->altezza, b->altezza)
            && misureUguali(a->larghezza, b->larghezza)
            && misureUguali(a->angolo, b->angolo)
            && a->ripetiX == b->ripetiX
            && a->ripetiY == b->ripetiY
            && a->proporzioni == b->proporzioni
            && a->nomeTexture == b->nomeTexture
            && immaginiUguali(a->hBitDiffuse, b->hBitDiffuse)
            && immaginiUguali(a->hBitpecular, b->hBitpecular);
}
