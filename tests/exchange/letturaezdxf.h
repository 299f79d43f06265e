// A written DXF file read back by python3-ezdxf (installed for /usr/bin/python3 only):
// the version, the audit's verdict, the layers and line types, asked header variables,
// the summary comments and every model-space entity with its geometry. The script
// letturaezdxf.py beside this file does the reading and answers in JSON.
#ifndef LETTURAEZDXF_H
#define LETTURAEZDXF_H

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tavemtest {

struct LayerEzdxf
{
    QString nome;
    int colore = 7;
    QString tipoLinea;
    bool spento = false;
};

struct TipoLineaEzdxf
{
    QString nome;
    QString descrizione;
    double lunghezza = 0.0;
    QVector<double> tratti; // dash positive, gap negative
};

struct EntitaEzdxf
{
    QString tipo; // dxftype: "LINE", "POLYLINE", "MTEXT" ...
    QString layer;
    int colore = 256;          // ACI, 256 by layer
    qint64 coloreVero = -1;    // 0xRRGGBB, -1 when the entity has none
    int spessore = -1;         // lineweight, hundredths of a millimetre or -1/-2/-3
    QString tipoLinea;
    // Every field the script gives (start, end, vertices, text, paths ...).
    QJsonObject dati;
};

struct LetturaEzdxf
{
    bool letto = false;
    QString errore; // why the file could not be read (python missing, ezdxf refused it)
    QString versione; // "AC1009", "AC1015"
    int erroriAudit = 0;
    QStringList messaggiAudit;
    int correzioniAudit = 0;
    QStringList messaggiCorrezioni;
    QVector<LayerEzdxf> layers;
    QVector<TipoLineaEzdxf> tipiLinea;
    QJsonObject header; // the variables asked for, by name ("$INSUNITS")
    QString commenti;
    QVector<EntitaEzdxf> entita;

    QVector<EntitaEzdxf> entitaDiTipo(const QString& tipo) const;
    const LayerEzdxf* layer(const QString& nome) const;
    const TipoLineaEzdxf* tipoLinea(const QString& nome) const;
};

// True when /usr/bin/python3 imports ezdxf; tests that need it skip otherwise.
bool ezdxfDisponibile();

LetturaEzdxf leggiConEzdxf(const QString& file, const QStringList& variabiliHeader = {});

} // namespace tavemtest

#endif // LETTURAEZDXF_H
