// The record of the light: the item's placement, the light fields, then the element's
// common block, whose real list carries the outer spot angle and the opacity.
#include "elements/ctipolucerec.h"
#include "elements/elementicomuni.h"
#include "core/zvaloreregistrato.h"
#include "core/letturacolore.h"

#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>
#include <QTransform>
#include <QtDebug>

#include <algorithm>

namespace {
void segnalaLuceDanneggiata(const QDataStream& in)
{
    qCWarning(logElementi) << "CTipoLuceRec::deserialize: damaged light record" << letturaFlusso::posizione(in);
}

bool tipoLuceValido(qint32 tipo)
{
    return tipo >= kPointLight && tipo <= kSpotLight;
}
}

void CTipoLuceRec::serialize(QDataStream& out)
{
    out << rect() << pos() << codice() << transform() << zValueRegistrato(this);
    out << m_lightColor << double(m_intensita) << m_accesa << m_pos3D;
    out << double(m_constantAttenuation) << double(m_linearAttenuation) << double(m_quadraticAttenuation);
    out << m_direction << double(m_angolo) << double(m_z) << double(m_angoloVerticale) << double(m_angoloOrizzontale);
    out << qint32(m_lightType) << double(rotation());
    svuotaListeRecord(*this);
    listaReal << double(m_angoloEsterno) << double(opacity());
    CTipiElementi::serialize(out);
}

void CTipoLuceRec::deserialize(QDataStream& in)
{
    QRectF rettangolo;
    QPointF posizione;
    QString codiceLetto;
    QTransform trasformazione;
    double zValore = 0, intensita = 0, costante = 0, lineare = 0, quadratica = 0;
    double angolo = 0, z = 0, verticale = 0, orizzontale = 0, rotazione = 0;
    QColor colore;
    bool accesa = false;
    QVector3D p3D, direzione;
    qint32 tipo = 0;
    in >> rettangolo >> posizione;
    // The code's length is checked against the bytes left before it is read.
    if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, codiceLetto)) {
        segnalaLuceDanneggiata(in);
        return;
    }
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> zValore >> letturaColore::campo(colore) >> intensita >> accesa >> p3D >> costante >> lineare >> quadratica
            >> direzione >> angolo >> z >> verticale >> orizzontale >> tipo >> rotazione;
    if (in.status() != QDataStream::Ok) {
        segnalaLuceDanneggiata(in);
        return;
    }
    if (!tipoLuceValido(tipo)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged light record: unknown light kind %1").arg(tipo));
        return;
    }
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok) {
        segnalaLuceDanneggiata(in);
        return;
    }

    // Nothing of the light's own is taken before the whole record was read.
    setFlag(ItemSendsGeometryChanges, false);
    setRect(rettangolo);
    setPos(posizione);
    setCodice(codiceLetto);
    setTransform(trasformazione);
    setZValue(zValore);
    setRotation(rotazione);
    setFlag(ItemSendsGeometryChanges, true);
    m_lightColor = colore;
    m_intensita = intensita;
    m_accesa = accesa;
    m_pos3D = p3D;
    m_constantAttenuation = costante;
    m_linearAttenuation = lineare;
    m_quadraticAttenuation = quadratica;
    m_direction = direzione;
    m_angolo = angolo;
    m_z = z;
    m_angoloVerticale = verticale;
    m_angoloOrizzontale = orizzontale;
    m_lightType = tipo;
    // Older records have no outer angle: they had it from the symbol's rotation. A cone
    // narrower than the inner one is no spot the 3D view can make: it is widened to it.
    m_angoloEsterno = listaReal.size() > kRealeAngoloEsterno
                          ? listaReal.at(kRealeAngoloEsterno)
                          : std::max(rotazione * kAperturaEsterna, m_angolo);
    if (listaReal.size() > kRealeOpacita)
        setOpacity(listaReal.at(kRealeOpacita));
}

bool CTipoLuceRec::clone(const CTipoLuceRec* altro)
{
    if (!altro)
        return false;
    // The record is only read from the source.
    return copiaInMemoria(const_cast<CTipoLuceRec*>(altro), this, "CTipoLuceRec");
}
