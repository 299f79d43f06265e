// The IFC import of a large model: a generated building of about 28 MB (storeys of
// extruded walls, every third voided by a window opening that the import cuts out, and
// faceted-B-rep slabs, styled) written to a file, then read, its
// bodies drawn into triangles, and the meshes put into the plan, as the "IFC ..."
// command does. Prints the three figures and the whole; an argument sets the size in MB.
#include "app/mainwindow.h"
#include "bench/importabench.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipomeshrec.h"
#include "exchange/ifc/importifc.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/odgiifc.h"
#include "platform/ifc/odifccomposizione.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr double kAltezzaPiano = 3.0;   // m
constexpr int kMuriPerFila = 50;
constexpr int kMuriPerPiano = 2000;
constexpr int kSolettaOgniMuri = 10;
constexpr int kFinestraOgniMuri = 3;
// The whole command, openings cut, on an idle machine.
constexpr qreal kTargetMs = 3000;

// Builds the text of the model entity by entity. riga numbers the lines as it writes them and
// returns the number, so an entity is normally written after those it refers to; testo adds the
// shared ones and the storeys, while muro, finestra and soletta add the elements. It serves for
// one call of testo, since nothing empties the buffer or the counters.
class GeneratoreIfc
{
public:
    QByteArray testo(qint64 byteVoluti)
    {
        m_dati.reserve(byteVoluti + (1 << 20));
        riga("IFCPROJECT('%1',$,'Edificio di prova',$,$,$,$,(#%2),#%3)", guid(), 3, 5);
        m_prossimo = 2;
        // The numbers #2 to #7 are written by hand in this and the other methods: #3 is the
        // context, #4 the placement at the origin, #7 the upward direction. A line added or moved
        // among these shifts them and breaks those references.
        riga("IFCCARTESIANPOINT((0.,0.,0.))");                                // #2
        riga("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#%1,$)", 4);  // #3
        riga("IFCAXIS2PLACEMENT3D(#%1,$,$)", 2);                               // #4
        riga("IFCUNITASSIGNMENT((#%1))", 6);                                   // #5
        riga("IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");                           // #6
        riga("IFCDIRECTION((0.,0.,1.))");                                      // #7
        const int colore = riga("IFCCOLOURRGB($,0.7,0.6,0.5)");
        const int rendering = riga("IFCSURFACESTYLERENDERING(#%1,0.,$,$,$,$,$,$,.NOTDEFINED.)", colore);
        m_stile = riga("IFCSURFACESTYLE($,.BOTH.,(#%1))", rendering);
        const int radice = riga("IFCLOCALPLACEMENT($,#4)");
        for (int piano = 0; m_dati.size() < byteVoluti; ++piano) {
            const int origine = riga("IFCCARTESIANPOINT((0.,0.,%1))", piano * kAltezzaPiano);
            const int asse = riga("IFCAXIS2PLACEMENT3D(#%1,$,$)", origine);
            const int posizione = riga("IFCLOCALPLACEMENT(#%1,#%2)", radice, asse);
            const int storey = riga("IFCBUILDINGSTOREY('%1',$,'Piano %2',$,$,#%3,$,$,.ELEMENT.,%4)", guid(), piano,
                                    posizione, piano * kAltezzaPiano);
            QStringList contenuti;
            for (int m = 0; m < kMuriPerPiano && m_dati.size() < byteVoluti; ++m) {
                // Wall 123 of a storey is in column 23 of row 2, so it starts at x = 115, y = 10.
                const double x = (m % kMuriPerFila) * 5.0;
                const double y = (m / kMuriPerFila) * 5.0;
                contenuti << QStringLiteral("#%1").arg(muro(posizione, x, y));
                if (m % kSolettaOgniMuri == 0)
                    contenuti << QStringLiteral("#%1").arg(soletta(posizione, x, y));
            }
            // Written after the elements because it lists their numbers. Openings are not in the
            // list: they hang from their wall through finestra's relation.
            riga("IFCRELCONTAINEDINSPATIALSTRUCTURE('%1',$,$,$,(%2),#%3)", guid(), contenuti.join(QLatin1Char(',')),
                 storey);
        }
        QByteArray file = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                          "FILE_NAME('grande.ifc','2026-01-01T00:00:00',(''),(''),'bench','bench','');\n"
                          "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
        file += m_dati;
        file += "ENDSEC;\nEND-ISO-10303-21;\n";
        return file;
    }

    int muri() const { return m_muri; }
    int aperture() const { return m_aperture; }

private:
    // Each argument fills the lowest-numbered marker still in the text, one after the other, so an
    // inserted text must not contain a marker itself. As the fifth line, the unit assignment
    // called with 6 becomes #5=IFCUNITASSIGNMENT((#6)); and 5 is returned. A nested riga call
    // among the arguments runs first and takes the lower number.
    template <typename... Args>
    int riga(const char* formato, Args... args)
    {
        QString testo = QString::fromLatin1(formato);
        ((testo = testo.arg(args)), ...);
        const int id = m_prossimo++;
        m_dati += '#' + QByteArray::number(id) + '=' + testo.toLatin1() + ";\n";
        return id;
    }

    // A counter written in base 64 with IFC's digit set, filled with zeros on the left to 22
    // characters. The first identifier ends in 1, the 64th in 10, so each is different within the
    // file.
    QString guid()
    {
        static const char cifre[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
        QString g(22, QLatin1Char('0'));
        quint64 n = ++m_guid;
        for (int k = 21; k >= 0 && n; --k, n /= 64)
            g[k] = QLatin1Char(cifre[n % 64]);
        return g;
    }

    QString numero(double v) const { return QString::number(v, 'f', 3); }

    // A wall 4.7 m long and 0.3 m thick in its 5 m cell, which leaves 0.3 m to the next in the
    // row. The position is in the profile's points, while the placement adds only the storey's
    // height.
    int muro(int posizionePiano, double x, double y)
    {
        ++m_muri;
        QStringList punti;
        for (const auto& p : {std::pair(x, y), std::pair(x + 4.7, y), std::pair(x + 4.7, y + 0.3), std::pair(x, y + 0.3)})
            punti << QStringLiteral("#%1").arg(riga("IFCCARTESIANPOINT((%1,%2))", numero(p.first), numero(p.second)));
        const int polilinea = riga("IFCPOLYLINE((%1))", punti.join(QLatin1Char(',')));
        const int profilo = riga("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#%1)", polilinea);
        const int solido = riga("IFCEXTRUDEDAREASOLID(#%1,#4,#7,%2)", profilo, numero(kAltezzaPiano - 0.3));
        riga("IFCSTYLEDITEM(#%1,(#%2),$)", solido, m_stile);
        const int rappresentazione = riga("IFCSHAPEREPRESENTATION(#3,'Body','SweptSolid',(#%1))", solido);
        const int forma = riga("IFCPRODUCTDEFINITIONSHAPE($,$,(#%1))", rappresentazione);
        const int posizione = riga("IFCLOCALPLACEMENT(#%1,#4)", posizionePiano);
        const int muro =
            riga("IFCWALL('%1',$,'Muro %2',$,$,#%3,#%4,$,.STANDARD.)", guid(), m_muri, posizione, forma);
        if (m_muri % kFinestraOgniMuri == 0)
            finestra(muro, posizione, x, y);
        return muro;
    }

    // A window opening 1.2 x 1.2 m through the wall, 0.9 m up, 1 m from its start.
    void finestra(int muro, int posizioneMuro, double x, double y)
    {
        // Half of the 1.2 m width past the 1 m offset gives 1.6, so the hole runs from x + 1.0 to
        // x + 2.2; 0.15 is the middle of the wall's thickness.
        const int centro = riga("IFCCARTESIANPOINT((%1,%2))", numero(x + 1.6), numero(y + 0.15));
        const int asse2d = riga("IFCAXIS2PLACEMENT2D(#%1,$)", centro);
        // The 0.5 m depth passes the 0.3 m wall by 0.1 m on both sides, so the cut has no face
        // lying on a face of the wall.
        const int profilo = riga("IFCRECTANGLEPROFILEDEF(.AREA.,$,#%1,1.2,0.5)", asse2d);
        const int base = riga("IFCCARTESIANPOINT((0.,0.,0.9))");
        const int asse = riga("IFCAXIS2PLACEMENT3D(#%1,$,$)", base);
        const int solido = riga("IFCEXTRUDEDAREASOLID(#%1,#%2,#7,1.2)", profilo, asse);
        const int rappresentazione = riga("IFCSHAPEREPRESENTATION(#3,'Body','SweptSolid',(#%1))", solido);
        const int forma = riga("IFCPRODUCTDEFINITIONSHAPE($,$,(#%1))", rappresentazione);
        const int posizione = riga("IFCLOCALPLACEMENT(#%1,#4)", posizioneMuro);
        const int apertura =
            riga("IFCOPENINGELEMENT('%1',$,'Finestra',$,$,#%2,#%3,$,.OPENING.)", guid(), posizione, forma);
        riga("IFCRELVOIDSELEMENT('%1',$,$,$,#%2,#%3)", guid(), muro, apertura);
        ++m_aperture;
    }

    int soletta(int posizionePiano, double x, double y)
    {
        const double z0 = kAltezzaPiano - 0.3;
        // Corners 0 to 3 are the underside at 2.7 m and 4 to 7 the top at 3.0 m, in the same
        // order, so corner k + 4 is above corner k.
        const double angoli[8][3] = {{x, y, z0}, {x + 5, y, z0}, {x + 5, y + 5, z0}, {x, y + 5, z0},
                                     {x, y, kAltezzaPiano}, {x + 5, y, kAltezzaPiano},
                                     {x + 5, y + 5, kAltezzaPiano}, {x, y + 5, kAltezzaPiano}};
        int p[8];
        for (int k = 0; k < 8; ++k)
            p[k] = riga("IFCCARTESIANPOINT((%1,%2,%3))", numero(angoli[k][0]), numero(angoli[k][1]),
                        numero(angoli[k][2]));
        // Corners go counterclockwise as seen from outside, so the normals point out of the solid:
        // 0, 3, 2, 1 makes the underside face down. A changed order would turn a face inward.
        const int facce[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
        QStringList idFacce;
        for (const auto& f : facce) {
            const int anello = riga("IFCPOLYLOOP((#%1,#%2,#%3,#%4))", p[f[0]], p[f[1]], p[f[2]], p[f[3]]);
            const int contorno = riga("IFCFACEOUTERBOUND(#%1,.T.)", anello);
            idFacce << QStringLiteral("#%1").arg(riga("IFCFACE((#%1))", contorno));
        }
        const int shell = riga("IFCCLOSEDSHELL((%1))", idFacce.join(QLatin1Char(',')));
        const int brep = riga("IFCFACETEDBREP(#%1)", shell);
        const int rappresentazione = riga("IFCSHAPEREPRESENTATION(#3,'Body','Brep',(#%1))", brep);
        const int forma = riga("IFCPRODUCTDEFINITIONSHAPE($,$,(#%1))", rappresentazione);
        const int posizione = riga("IFCLOCALPLACEMENT(#%1,#4)", posizionePiano);
        return riga("IFCSLAB('%1',$,'Soletta',$,$,#%2,#%3,$,.FLOOR.)", guid(), posizione, forma);
    }

    QByteArray m_dati;
    int m_prossimo = 1;
    int m_stile = 0;
    int m_muri = 0;
    int m_aperture = 0;
    quint64 m_guid = 0;
};

class PrompterFileIfc : public PrompterMuto
{
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
    QString file;
};

// Counts the triangles of the drawing without making elements.
class ContaTriangoli : public OdGiGeometrySimplifier
{
public:
    // The comparison adds 1 for three points and 0 for a polygon of another size.
    void polygonOut(int numPoints, const OdGePoint3d*, const OdGeVector3d*) override { triangoli += numPoints == 3; }
    qint64 triangoli = 0;
};

// Hands its own counter out as the geometry simplifier, so the triangles drawn end up in conta.
// The pointer is to a member: the device has to live as long as the drawing.
class DispositivoConta : public OdGsBaseVectorizeDevice
{
public:
    std::unique_ptr<OdGsBaseVectorizeViewDef> createView() override
    {
        return std::make_unique<OdGsBaseVectorizeViewDef>();
    }
    OdGiGeometrySimplifier* geometrySimplifier() override { return &conta; }
    ContaTriangoli conta;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    // 64 bits matter in the product below: 3,000 MB is 3,000,000,000 bytes, more than an int
    // holds. A text that is not a number gives 0, hence a model without storeys.
    const qint64 megabyte = argc > 1 ? QByteArray(argv[1]).toLongLong() : 28;
    QTextStream out(stdout);
    PrompterFileIfc prompter;
    Prompter::install(&prompter);

    QTemporaryDir cartella;
    prompter.file = cartella.filePath(QStringLiteral("grande.ifc"));
    GeneratoreIfc generatore;
    const QByteArray contenuto = generatore.testo(megabyte * 1000 * 1000);
    if (!scriviDisegnoBench(prompter.file, contenuto, out))
        return 1;

    // Read, then read and drawn into triangles that nothing keeps.
    OdStaticRxObject<OdExIfcHostAppServices> servizi;
    QElapsedTimer cronometro;
    cronometro.start();
    OdIfcFilePtr file = servizi.createDatabase();
    file->readFile(OdString(prompter.file.toStdWString()));
    const qreal lettura = millisecondi(cronometro);
    OdIfc::Composizione composizione;
    composizione.componi(*file);
    DispositivoConta dispositivo;
    OdGiContextForIfcDatabase contesto;
    // The drawing goes through the composition made from the file, not the file itself; update
    // then runs it, ending in polygonOut of the counter.
    contesto.setDatabase(&composizione);
    OdIfcGsManager::setupActiveLayoutViews(&dispositivo, &contesto)->update();
    const qreal geometria = millisecondi(cronometro);
    file = OdIfcFilePtr();

    // The command, from the file to the meshes in the plan; the window it imports into
    // is there before, as for a user.
    MainWindow win;
    pianoBench(win);
    prompter.avvisi.clear();
    // Restarted after the window and its plan exist, so building them is not counted.
    cronometro.restart();
    importIFC(&win);
    const qreal comando = millisecondi(cronometro);
    int meshes = 0;
    for (QGraphicsItem* figlio : win.currentLayer()->childItems())
        meshes += dynamic_cast<CTipoMeshRec*>(figlio) != nullptr;
    Prompter::install(nullptr);

    // The mesh figure is not timed but derived: of a 2,500 ms command, 600 ms of reading and 900
    // ms of geometry leave 1,000 ms. The two parts come from the separate run above, so it is an
    // estimate.
    out << "File: " << contenuto.size() / 1e6 << " MB, " << generatore.muri() << " walls, "
        << generatore.aperture() << " of them voided by a window\n"
        << "Read: " << ms(lettura) << "\n"
        << "Geometry (bodies into " << dispositivo.conta.triangoli << " triangles): " << ms(geometria) << "\n"
        << "Meshes into the plan (" << meshes << " meshes): " << ms(comando - lettura - geometria) << "\n"
        << "Whole import command: " << ms(comando) << " (target " << ms(kTargetMs) << ")"
        << (comando < kTargetMs ? "" : "  OVER TARGET") << "\n"
        << "Messages: " << prompter.avvisi.join(QStringLiteral(" | ")) << "\n";
    // Also returned when the target is missed; only the printed text tells that.
    return 0;
}
