/*
 * Copies, stores, reads and compares materials, and enters them in a material table without
 * duplicates. A material owns its diffuse texture and its rendering parameter object, so copying
 * duplicates them instead of sharing pointers. The matOsp kind decides which parameter class goes
 * with it, and the series number heading a record decides whether that kind is stored. After
 * reading, a caller such as CtipoStrato uses indexOf to swap the new material for an equal entry.
 */
#include "core/ctipomateriale.h"
#include "core/letturacolore.h"

#include <QDataStream>

#include <memory>

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "core/letturaflusso.h"

namespace {

// Equal within Qt's relative tolerance, or when both are practically zero: 0.0 and 1e-13 fail the
// relative test but pass the second one.
bool quasiUguali(double a, double b)
{
    // qFuzzyCompare alone never matches a value against zero.
    return qFuzzyCompare(a, b) || (qFuzzyIsNull(a) && qFuzzyIsNull(b));
}

}

// With a parent that is not a MainWindow, win stays null; serialize then writes the current series
// and indexOf updates no material count.
CTipoMateriale::CTipoMateriale(QObject* parent)
    : QObject(parent)
    , win(qobject_cast<MainWindow*>(parent))
{
}

CTipoMateriale::CTipoMateriale(CTipoMateriale* source, QObject* parent)
    : CTipoMateriale(parent)
{
    if (!source)
        return;
    coloreMatRGB = source->coloreMatRGB;
    coloreSpeculareRGB = source->coloreSpeculareRGB;
    coloreTrasparenzaRGB = source->coloreTrasparenzaRGB;
    nomeMateriale = source->nomeMateriale;
    coefficienteAmbientale = source->coefficienteAmbientale;
    controlloSpeculare = source->controlloSpeculare;
    textureAttiva = source->textureAttiva;
    matOsp = source->matOsp;
    if (source->textureDiffuse)
        textureDiffuse = new CtipoTexture(source->textureDiffuse);
    matOSP = copiaParametri(*source);
}

CTipoMateriale::~CTipoMateriale()
{
    delete textureDiffuse;
    delete matOSP;
}

CTipoMateriale& CTipoMateriale::operator=(const CTipoMateriale& source)
{
    if (this == &source)
        return *this;
    m_serieDocMat = source.m_serieDocMat;
    coloreMatRGB = source.coloreMatRGB;
    coloreSpeculareRGB = source.coloreSpeculareRGB;
    coloreTrasparenzaRGB = source.coloreTrasparenzaRGB;
    normalizzaTrasparenza();
    nomeMateriale = source.nomeMateriale;
    coefficienteAmbientale = source.coefficienteAmbientale;
    controlloSpeculare = source.controlloSpeculare;
    textureAttiva = source.textureAttiva;

    // An unused texture is not carried over. The copy exists before the old texture is deleted, so
    // a failed allocation leaves this material's pointer valid.
    CtipoTexture* texture = (source.textureAttiva && source.textureDiffuse)
            ? new CtipoTexture(source.textureDiffuse) : nullptr;
    delete textureDiffuse;
    textureDiffuse = texture;

    matOsp = source.matOsp;
    CTipoMaterialeOspRay* parametri = copiaParametri(source);
    delete matOSP;
    matOSP = parametri;
    return *this;
}

// Gives null for kinds without parameters, and the kind's defaults when the source has no
// parameter object. The caller owns the result.
CTipoMaterialeOspRay* CTipoMateriale::copiaParametri(const CTipoMateriale& source)
{
    CTipoMaterialeOspRay* parametri = CTipoMaterialeOspRay::NewMaterialeOSP(source.matOsp);
    if (parametri && source.matOSP) {
        *parametri = *source.matOSP;
        // Assignment also takes over the kind held by the source's object, which may differ from
        // its matOsp. The class was chosen from matOsp, so the kind is put back to match.
        parametri->setTipo(source.matOsp);
    }
    return parametri;
}

void CTipoMateriale::normalizzaTrasparenza()
{
    // Red 128 gives alpha 128 and then the grey (128, 128, 128). Running this again changes
    // nothing, as the red already equals the alpha.
    coloreMatRGB.setAlpha(coloreTrasparenzaRGB.red());
    const int alpha = coloreMatRGB.alpha();
    coloreTrasparenzaRGB = QColor(alpha, alpha, alpha);
}

bool CTipoMateriale::isValid() const
{
    return textureDiffuse && textureAttiva;
}

void CTipoMateriale::serialize(QDataStream& stream)
{
    const qint32 serie = (win && win->salvaVersione25) ? kSeriePrecedente : kSerieCorrente;
    // The flag tells the reader whether a texture record follows, so it must be false when there
    // is none. This can change the material, so serialize cannot be const.
    if (!textureDiffuse)
        textureAttiva = false;
    stream << serie << coloreMatRGB << coloreSpeculareRGB << coloreTrasparenzaRGB << nomeMateriale
           << coefficienteAmbientale << controlloSpeculare << textureAttiva;
    if (textureAttiva)
        textureDiffuse->serialize(stream);
    // A series 101 record ends here: its reader expects no rendering kind and would take extra
    // bytes for whatever comes next in the stream.
    if (serie < kSerieCorrente)
        return;

    stream << qint32(matOsp);
    if (!CTipoMaterialeOspRay::haParametri(matOsp))
        return;
    // The reader expects the record of the kind written: without a matching parameter
    // object, the kind's defaults keep the file readable.
    const QMetaObject* classe = CTipoMaterialeOspRay::classePerTipo(matOsp);
    // The object may belong to another kind than matOsp, and its record would then be read with
    // the wrong layout.
    if (matOSP && matOSP->metaObject()->inherits(classe)) {
        matOSP->serialize(stream);
        return;
    }
    qCWarning(logCore).noquote() << QStringLiteral("Materiale \"%1\": parametri di rendering mancanti, "
                                                   "scritti quelli predefiniti")
                                        .arg(nomeMateriale);
    std::unique_ptr<CTipoMaterialeOspRay> predefiniti(CTipoMaterialeOspRay::NewMaterialeOSP(matOsp));
    predefiniti->serialize(stream);
}

void CTipoMateriale::deserialize(QDataStream& stream)
{
    // Everything is read aside first: a damaged record leaves the material as it was.
    qint32 serie = 0;
    stream >> serie;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale: record troncato"));
        return;
    }
    // Accepts 100 to 102. The layout of any other series is unknown, so reading stops before the
    // fields.
    if (serie < kSerieSenzaOffset || serie > kSerieCorrente) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale: formato %1 sconosciuto").arg(serie));
        return;
    }

    QColor colore, speculare, trasparenza;
    stream >> letturaColore::campo(colore) >> letturaColore::campo(speculare) >> letturaColore::campo(trasparenza);
    QString nome;
    if (stream.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(stream, nome)) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale: colori o nome illeggibili"));
        return;
    }
    double ambientale = 0.0;
    double speculareCtrl = 0.0;
    bool attiva = false;
    stream >> ambientale >> speculareCtrl >> attiva;
    if (stream.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale \"%1\": record troncato").arg(nome));
        return;
    }

    std::unique_ptr<CtipoTexture> texture;
    if (attiva) {
        texture = std::make_unique<CtipoTexture>(int(serie));
        texture->deserialize(stream);
        if (stream.status() != QDataStream::Ok)
            return;
    }

    // Records of series 100 and 101 keep these values: kind OBJ and no parameter object.
    TipoMatOsp tipo = OBJ;
    std::unique_ptr<CTipoMaterialeOspRay> parametri;
    if (serie >= kSerieCorrente) {
        qint32 tipoLetto = OBJ;
        stream >> tipoLetto;
        if (stream.status() != QDataStream::Ok) {
            letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale \"%1\": manca il tipo di rendering")
                                                        .arg(nome));
            return;
        }
        // Records carry no length: after an unknown kind nothing more can be read.
        if (!CTipoMaterialeOspRay::tipoValido(tipoLetto)) {
            letturaFlusso::segnalaDanno(stream, QStringLiteral("Materiale \"%1\": tipo di rendering %2 sconosciuto")
                                                        .arg(nome).arg(tipoLetto));
            return;
        }
        tipo = TipoMatOsp(tipoLetto);
        parametri.reset(CTipoMaterialeOspRay::NewMaterialeOSP(tipo));
        if (parametri) {
            parametri->deserialize(stream);
            if (stream.status() != QDataStream::Ok)
                return;
        }
    }

    // Nothing is read from here on, so the fields change together. The early returns above leave
    // them untouched, and the smart pointers free what had been read.
    m_serieDocMat = serie;
    coloreMatRGB = colore;
    coloreSpeculareRGB = speculare;
    coloreTrasparenzaRGB = trasparenza;
    normalizzaTrasparenza();
    nomeMateriale = nome;
    coefficienteAmbientale = ambientale;
    controlloSpeculare = speculareCtrl;
    textureAttiva = attiva;
    delete textureDiffuse;
    textureDiffuse = texture.release();
    matOsp = tipo;
    delete matOSP;
    matOSP = parametri.release();
}

// Leaving the name out lets indexOf recognise an entry that was renamed when it was added.
bool CTipoMateriale::ugualeA(const CTipoMateriale& altro, bool confrontaNome) const
{
    return coloreMatRGB == altro.coloreMatRGB
            && coloreSpeculareRGB == altro.coloreSpeculareRGB
            && coloreTrasparenzaRGB == altro.coloreTrasparenzaRGB
            && (!confrontaNome || nomeMateriale == altro.nomeMateriale)
            && quasiUguali(coefficienteAmbientale, altro.coefficienteAmbientale)
            && quasiUguali(controlloSpeculare, altro.controlloSpeculare)
            && textureAttiva == altro.textureAttiva
            && textureUguali(textureDiffuse, altro.textureDiffuse);
}

bool CTipoMateriale::nomeOccupato(const QVector<CTipoMateriale*>& lista, int fine, const QString& nome) const
{
    // Stops before `fine`, so that the entry just appended does not find its own name taken. Null
    // entries are skipped.
    for (int i = kPrimoMaterialeCercato; i < fine; ++i) {
        if (lista.at(i) && lista.at(i)->nomeMateriale == nome)
            return true;
    }
    return false;
}

// When an equal entry is found, this object is not added and stays with the caller; otherwise the
// list holds this very pointer, so the caller must not delete it. The exact-name pass comes first,
// so that an entry of the same name wins over a renamed one.
int CTipoMateriale::indexOf(QVector<CTipoMateriale*>& lista)
{
    for (int i = kPrimoMaterialeCercato; i < lista.size(); ++i) {
        if (lista.at(i) && ugualeA(*lista.at(i), true))
            return i;
    }
    // A material renamed on an earlier addition (name_1, ...) is still the same one.
    for (int i = kPrimoMaterialeCercato; i < lista.size(); ++i) {
        const CTipoMateriale* voce = lista.at(i);
        if (voce && voce->nomeMateriale.contains(nomeMateriale) && ugualeA(*voce, false))
            return i;
    }

    lista.append(this);
    const int indice = lista.size() - 1;
    const QString nomeOriginale = nomeMateriale;
    QString candidato = nomeOriginale;
    // With a different "Legno" at entry 1, a second "Legno" appended at 2 finds its name taken,
    // tries "Legno_1" and keeps it if free.
    for (int contatore = 1; nomeOccupato(lista, indice, candidato); ++contatore)
        candidato = nomeOriginale + QLatin1Char('_') + QString::number(contatore);
    nomeMateriale = candidato;
    // The count belongs to the window's own table; an append to another list must not touch it.
    if (win && &lista == &win->materiale)
        win->numMateriali = int(lista.size());
    return indice;
}

QDataStream& operator<<(QDataStream& stream, CTipoMateriale& materiale)
{
    materiale.serialize(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CTipoMateriale& materiale)
{
    materiale.deserialize(stream);
    return stream;
}
