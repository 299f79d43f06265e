// One layer of a build-up: name, material, colour, thickness, code, plan fill, and
// what the quantity take-off measures of it.
#ifndef CTIPOSTRATO_H
#define CTIPOSTRATO_H

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"
#include "core/streamcheck.h"

class CTipoFill;
class CTipoMateriale;
class MainWindow;

class CtipoStrato : public QObject
{
    Q_OBJECT

public:
    // What the take-off measures of the layer.
    enum Computazione { kComputaNulla = 0, kComputaSuperficie = 1, kComputaVolume = 2 };

    // Smallest stream size of a layer record leaving out its material, to bound the
    // layer count of a build-up: name, colour, thickness, code, fill index and kind,
    // category, set, measure and the three lists.
    static constexpr qint64 kByteMinimi = streamcheck::kByteString * 4 + streamcheck::kByteColore
                                          + streamcheck::kByteDouble + streamcheck::kByteInt32 * 3
                                          + streamcheck::kByteInt32 * 3; // the lists' counts

    explicit CtipoStrato(MainWindow* win, QObject* parent = nullptr);
    // Copies everything but the extension lists; the material and the fill stay shared.
    CtipoStrato(CtipoStrato* source, MainWindow* win, QObject* parent = nullptr);

    // Takes the fill at `index` of the window's table of `kind` (typefill); none for
    // -1, a kind outside 1 to 6 or an index outside the table.
    void setRiempimento(int index, int kind);

    void serialize(QDataStream& out);
    // The material read is matched against the window's table, so the layer refers to
    // a table entry; category and set names the lists lack are appended to them.
    void deserialize(QDataStream& in);

    QString nomeStrato;
    CTipoMateriale* materiale = nullptr;   // an entry of the window's table, not owned
    QColor coloreStrato = QColor(0, 0, 0, 255);
    CTipoFill* riempimento = nullptr;      // an entry of the window's fill tables, not owned
    int ixRiempimento = 0;
    double spessore = 1.0;                 // cm
    QString codiceStrato;
    int computazione = kComputaNulla;
    short categoria = kCatInsAssente;      // index into the window's listaCategorie
    short insieme = kCatInsAssente;        // index into the window's listaInsieme
    bool strutturale = false;
    MainWindow* win = nullptr;
    QList<double> listaReal;
    QList<bool> listaBool;                 // carries strutturale in the record
    QList<QString> listaString;

private:
    void scriviMateriale(QDataStream& out) const;
    CTipoMateriale* materialeInTabella(CTipoMateriale* letto);
    QString nomeInLista(const QVector<QString>* lista, short indice, const char* cosa) const;
    static short indiceInLista(QVector<QString>* lista, const QString& nome, const char* cosa);
};

#endif // CTIPOSTRATO_H
