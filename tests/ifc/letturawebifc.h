// The outside check of IFC files: web-ifc, run by node from the build tree, reads a file
// and reports what the tests compare. Tests that need it skip with
// QSKIP_SENZA_WEBIFC() when node or the package is missing.
#ifndef LETTURAWEBIFC_H
#define LETTURAWEBIFC_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace tavemtest {

struct NomeWebIfc {
    int id = 0;
    QString tipo; // upper case, as "IFCWALL"
    QString nome; // empty when the entity has no Name
};

struct RelazioneWebIfc {
    int id = 0;
    QString tipo;
    int relativo = 0; // the Relating… attribute
    QList<int> relati; // the Related… attribute
};

// One product's meshes, placed, in metres with z up, and the colours web-ifc draws
// them in (without a style of the file, its own default).
struct ProdottoWebIfc {
    int id = 0;
    QString tipo;
    std::array<double, 3> min{};
    std::array<double, 3> max{};
    int triangoli = 0;
    QList<QColor> colori;
};

struct LetturaWebIfc {
    bool letta = false;
    QString errore; // why not, when `letta` is false
    QString schema; // "IFC2X3", "IFC4"
    QHash<QString, int> conteggi; // instances per entity type
    QList<NomeWebIfc> nomi; // rooted entities, materials and surface styles
    QList<RelazioneWebIfc> relazioni;
    QList<ProdottoWebIfc> prodotti;

    int conteggio(const QString& tipo) const { return conteggi.value(tipo); }
    QList<ProdottoWebIfc> prodottiDi(const QString& tipo) const;
};

bool webIfcDisponibile();
// Why the check can't run, for a test's QSKIP.
QString motivoWebIfcAssente();
LetturaWebIfc leggiConWebIfc(const QString& file);

} // namespace tavemtest

#define QSKIP_SENZA_WEBIFC()                                                                \
    do {                                                                                   \
        if (!tavemtest::webIfcDisponibile())                                              \
            QSKIP(qPrintable(tavemtest::motivoWebIfcAssente()));                           \
    } while (false)

#endif // LETTURAWEBIFC_H
