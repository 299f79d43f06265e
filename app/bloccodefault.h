// The defaults block: the template element of every kind, the grid and work area, the
// drawing parameters, units, take-off lists, window layout, ambient light, sun and
// renderer preferences. The reader holds everything apart until the block's last field
// has been read, so that a damaged block leaves the window as it was.
#ifndef BLOCCODEFAULT_H
#define BLOCCODEFAULT_H

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include "app/parametrisole.h"
#include "app/parametriunitamisura.h"
#include "core/globaliunit.h"
#include "document/bloccoparametri.h"

class QDataStream;
class CTipiElementi;
class MainWindow;

class BloccoDefault
{
public:
    // Format gates of the fields after the unit record.
    static constexpr int kFormatoStatoFinestre = 106;
    static constexpr int kFormatoGeometria = 107;
    static constexpr int kFormatoMarcatore = 108;
    static constexpr int kFormatoListe = 112;
    static constexpr int kFormatoPreferenzeRender = 122;

    // Positions in the integer list.
    enum VoceIntera {
        kIntPannello1 = 0,
        kIntPannello2,
        kIntMinutiSalvataggio,
        kIntPannello3D1,
        kIntPannello3D2,
        kIntRosso,
        kIntVerde,
        kIntBlu,
        kIntArrotondamento,
        kNumVociIntere
    };
    enum VoceFlag { kFlagPoligoniDocfa = 0, kFlagAssiMouse, kFlagInserimento2Click, kNumVociFlag };
    enum VoceReale { kRealeIntensitaLuce = 0, kNumVociReali };

    explicit BloccoDefault(MainWindow* win);
    ~BloccoDefault();
    BloccoDefault(const BloccoDefault&) = delete;
    BloccoDefault& operator=(const BloccoDefault&) = delete;

    // The template elements, in block order; a template that cannot be written marks the
    // stream WriteFailed.
    static void scriviElementi(QDataStream& out, MainWindow* win);
    // Everything after the template elements.
    static void scriviImpostazioni(QDataStream& out, MainWindow* win);

    // Reading, at the window's series in force; false with the stream marked on damage.
    bool leggiElementi(QDataStream& in);
    bool leggiImpostazioni(QDataStream& in, int formato);
    // Gives the window what was read.
    void applica();

    // The template slots: the arc is stored twice and read twice into the same slot.
    enum Sagoma {
        kPoligono = 0, kTesto, kQuota, kSegmento, kCerchio, kArco, kRettangolo, kScala, kLuce, kPunto,
        kApertura, kMesh, kMuro, kNumSagome
    };

private:
    // The template elements read, until they are copied into the window's.
    void preparaElementiLetti();
    void applicaElementi();

    MainWindow* m_win;
    CTipiElementi* m_elementi[kNumSagome] = {};
    BloccoParametri m_parametri;
    ParametriUnitaMisura m_unita;
    ParametriSole m_sole;
    int m_formato = 0;
    bool m_finitoDopoUnita = false;
    int m_posizionePannello = 0;
    QList<QString> m_categorie;
    QList<QString> m_insiemi;
    QByteArray m_statoFinestre;
    QByteArray m_geometria;
    bool m_includiIntersecati = false;
    bool m_senzaManiglie = false;
    QList<qint32> m_interi;
    QList<bool> m_flag;
    QList<double> m_reali;
    PreferencesOSPray m_preferenzeRender;
    ImageOptionOSPray m_opzioniImmagine;
};

#endif // BLOCCODEFAULT_H
