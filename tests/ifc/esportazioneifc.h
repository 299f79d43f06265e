// What the IFC export tests share: a document whose floors the test builds, makers of
// the elements the export writes, a prompter that names the file and notes messages,
// and the written file read back through the toolkit's reader.
#ifndef ESPORTAZIONEIFC_H
#define ESPORTAZIONEIFC_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/tipotrymesh.h"
#include "exchange/ifc/ifcexporter.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/odifchostappservices.h"
#include "scene/scene.h"

#include <QList>
#include <QStringList>
#include <QVector3D>

#include <array>
#include <cmath>

namespace tavemtest {

// The test document: the makers hang their elements under the parent given, or under `piano` when
// it is null, so one window can hold several floors and groups. They allocate with new and return
// raw pointers for the test to adjust before `esporta` runs.
class FinestraIfc : public MainWindow
{
public:
    FinestraIfc()
    {
        // The floors are the test's own.
        mainHdl.clear();
        // Made after the clear, so this floor is entry 0 of mainHdl, the index pnAtt is given
        // next.
        piano = nuovoPiano(QStringLiteral("Terra"), 0);
        pnAtt = 0;
    }

    // Floors enter mainHdl in call order, the order in which the export tests expect their
    // storeys. `quota` is in centimetres: 300 is read back from the file as 3.0 m.
    CTipoLucRec* nuovoPiano(const QString& nome, double quota)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(this);
        p->setNomeLuc(nome);
        p->setQuotaLuc(quota);
        // Without a scene the floor still joins mainHdl.
        if (Scene* scena = getScene())
            scena->addItem(p);
        mainHdl.append(p);
        return p;
    }

    // A wall on the axis a–b, `spessore` thick, `altezza` high at both ends.
    CTipoMurRec* muro(QPointF a, QPointF b, double spessore = 30, double altezza = 300, QGraphicsItem* padre = nullptr)
    {
        // The item stands at `a` and its axis is local, starting at the origin. From (500, 0) to
        // (500, 400) the position is (500, 0) and the line runs from (0, 0) to (0, 400).
        auto* m = new CTipoMurRec(padre ? padre : piano, this);
        m->setPosNoSignal(a);
        m->setLine(QLineF(QPointF(0, 0), b - a));
        // Half the thickness goes on each side of the axis: a wall 30 thick along y = 0 covers y
        // from -15 to 15.
        m->setSpessP(spessore / 2, spessore / 2);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(altezza, altezza);
        return m;
    }

    // An opening `larghezza` wide at `distanza` from the wall's start.
    CTipoAperturaRec* apertura(CTipoMurRec* m, double distanza, double larghezza, double altezza, double soglia,
                               bool porta, bool mostrata = true)
    {
        // Only a model for the call, without a parent and gone when the function returns. The
        // settings below go on the opening that addOpeningNew gives back.
        CTipoAperturaRec modello(nullptr, this);
        CTipoAperturaRec* a = m->addOpeningNew(distanza, larghezza, &modello);
        // This choice decides what the export tests look for in the file: an IfcDoor when true, an
        // IfcWindow when false.
        a->setPortaSI(porta);
        a->setDavSoglia(soglia);
        a->setAltezza(altezza);
        a->setTipoVisibilita(mostrata ? 1 : 0);
        return a;
    }

    // A slab with the given outline. This constructor takes no document, unlike the wall's, so
    // setMyDocument has to follow it; the same holds for `rettangolo`.
    CTipoSolSpezRec* poligono(const QPolygonF& contorno, double quota, double spessore, double pendenza,
                              QGraphicsItem* padre = nullptr)
    {
        auto* e = new CTipoSolSpezRec(contorno, padre ? padre : piano);
        e->setMyDocument(this);
        e->setTipo3D(solaio);
        e->setQuota(quota);
        e->setSpessoreSolaio(spessore);
        e->setPendenzaSol(pendenza);
        return e;
    }

    // A rectangular solid whose kind the caller picks with `solido`. With quota 0 and height 80 a
    // prism fills z from 0 to 80.
    CTipoRetRec* rettangolo(const QRectF& r, tipoSolido solido, double quota, double altezza,
                            QGraphicsItem* padre = nullptr)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), padre ? padre : piano);
        e->setMyDocument(this);
        e->setTipo3D(solido);
        e->setQuota(quota);
        e->setAltezza(altezza);
        return e;
    }

    // A circle, as an ellipse with equal radii. Rectangle and centre are local to the item and
    // only its position places it: radius 50 at (200, 100) gives the local rectangle from -50 to
    // 50, so x 150 to 250 and y 50 to 150 on the floor. It always hangs under `piano`.
    CTipoEllisseRec* ellisse(QPointF centro, double raggio, tipoSolido solido, double quota, double altezza)
    {
        auto* e = new CTipoEllisseRec(piano, this);
        e->setRect(QRectF(-raggio, -raggio, 2 * raggio, 2 * raggio));
        e->setRadius1(raggio);
        e->setRadius2(raggio);
        e->setCenter(QPointF());
        e->setPosNoSignal(centro);
        e->setTipo3D(solido);
        e->setQuota(quota);
        e->setAltezza(altezza);
        return e;
    }

    // A closed tetrahedron of triangles turned outward: base corners at height 0, apex
    // at 100.
    CTipoMeshRec* tetraedro(QGraphicsItem* padre = nullptr)
    {
        auto* m = new CTipoMeshRec(padre ? padre : piano, this, CTipoMeshRec::kTriMesh);
        m->m_tipoMesh = CTipoMeshRec::kTriMesh;
        // Plan position and height sit in two lists that must stay parallel: corner 3 is (0, 0)
        // here and 100 in ztry, the apex above corner 0.
        m->vertici = {QPointF(0, 0), QPointF(100, 0), QPointF(0, 100), QPointF(0, 0)};
        m->ztry = {0, 0, 0, 100};
        // Outward holds for the plan, whose y grows downwards. In plain right-handed axes 0, 1, 2
        // would look up into the solid; with y mirrored it looks down, out of the base. Each edge
        // is run once in each direction, which closes the surface. The enclosed volume is 100 ·
        // 100 / 2 · 100 / 3 cm³, about 0.1667 m³.
        const int facce[4][3] = {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}};
        for (const auto& f : facce) {
            auto* t = new TipoTryMesh;
            for (int j = 0; j < 3; ++j)
                t->pointIndices[j] = f[j];
            m->triMesh.append(t);
        }
        // Called last, when corners, heights and triangles are all in place.
        m->createClipRegion();
        return m;
    }

    // The group starts empty; elements join it by taking it as their `padre`.
    CTipoObjRec* gruppo(bool visibile3D)
    {
        auto* g = new CTipoObjRec(piano, this);
        g->setVisible3D(visibile3D);
        return g;
    }

    // Only the name is set; a test that compares colours sets coloreMatRGB itself.
    CTipoMateriale* materiale(const QString& nome)
    {
        auto* m = new CTipoMateriale(this);
        m->nomeMateriale = nome;
        return m;
    }

    // Writes the drawing as IFC of `schema` (1 IFC2X3, 2 IFC4) without any dialog.
    void esporta(const QString& percorso, int schema = 2)
    {
        // A new exporter for each call, so nothing kept in the exporter object passes from one
        // export to the next. Tests also pass 3, for IFC4X3.
        IfcExporter exporter(this);
        exporter.writeIfcFile(percorso, schema);
    }

    // Entry 0 of mainHdl and the default parent of the elements.
    CTipoLucRec* piano = nullptr;
};

// Names the file to write (empty: cancelled) and keeps the messages shown.
class PrompterIfc : public Prompter
{
public:
    // Installed for the whole program while it lives. Tests create it before the window, so it
    // also receives what the window says while starting and outlives it. The destructor installs
    // null, not an earlier prompter, so two must not overlap.
    PrompterIfc() { Prompter::install(this); }
    ~PrompterIfc() override { Prompter::install(nullptr); }
    // The installed pointer is this very object, and a copy's destructor would uninstall it.
    PrompterIfc(const PrompterIfc&) = delete;
    PrompterIfc& operator=(const PrompterIfc&) = delete;

    void alert(const QString& message) override { avvisi << message; }
    QString saveFileName(const QString& caption, const QString&, const QString& filter) override
    {
        titoli << caption;
        filtri << filter;
        return file;
    }

    QString file;
    QStringList avvisi;
    QStringList titoli;
    QStringList filtri;
};

// A written file read back by the toolkit's own reader.
struct IfcLetto {
    OdIfcFilePtr file;
    OdDAI::ModelPtr model;
    QString errore;

    // A reader's OdError ends up in `errore` instead of leaving the constructor. The model then
    // stays null, and `schema` and `di` return empty results, so tests check `errore` first to
    // learn the cause.
    explicit IfcLetto(const QString& percorso)
    {
        OdStaticRxObject<OdExIfcHostAppServices> servizi;
        try {
            file = servizi.createDatabase(0);
            file->readFile(OdString(percorso.toStdWString().c_str()));
            model = file->getModel(OdDAI::kReadOnly);
        } catch (const OdError& e) {
            errore = QString::fromStdWString(e.description().c_str());
        }
    }

    QString schema() const { return model.isNull() ? QString() : QString::fromStdString(model->schema()->name()); }

    // The instances of the entity and its subtypes, in file order.
    QList<OdDAI::ApplicationInstance*> di(const char* entita) const
    {
        QList<OdDAI::ApplicationInstance*> lista;
        if (model.isNull())
            return lista;
        for (const OdDAIObjectId& id : model->getEntityExtent(entita))
            lista << id.instance();
        return lista;
    }
    // Only the instances of exactly that entity.
    QList<OdDAI::ApplicationInstance*> soloDi(const char* entita) const
    {
        // `di("ifcwall")` also returns walls written as IfcWallStandardCase; this drops them. Case
        // is ignored because the tests write entity names in lower case.
        QList<OdDAI::ApplicationInstance*> lista;
        for (OdDAI::ApplicationInstance* i : di(entita)) {
            if (QString::fromStdString(i->typeName()).compare(QLatin1String(entita), Qt::CaseInsensitive) == 0)
                lista << i;
        }
        return lista;
    }
    // The first match in file order, or null. Product names restart on each storey, so "wall_0"
    // can occur more than once.
    OdDAI::ApplicationInstance* chiamato(const char* entita, const QString& nome) const
    {
        for (OdDAI::ApplicationInstance* i : di(entita)) {
            if (testo(i, "name") == nome)
                return i;
        }
        return nullptr;
    }

    static QString testo(const OdDAI::ApplicationInstance* i, const char* attributo)
    {
        return QString::fromStdString(i->getAttr(attributo).text());
    }
    // Follows one reference. `i` is dereferenced unchecked, so every step of a chain must exist.
    static OdDAI::ApplicationInstance* rif(const OdDAI::ApplicationInstance* i, const char* attributo)
    {
        return i->getAttr(attributo).id().instance();
    }
    // Keeps the list's order, which `volume` needs for the corners of a face.
    static QList<OdDAI::ApplicationInstance*> rifs(const OdDAI::ApplicationInstance* i, const char* attributo)
    {
        QList<OdDAI::ApplicationInstance*> lista;
        const OdRxValue& v = i->getAttr(attributo);
        for (int k = 0; k < v.listSize(); ++k)
            lista << v.at(k).id().instance();
        return lista;
    }
    static QList<double> reali(const OdDAI::ApplicationInstance* i, const char* attributo)
    {
        QList<double> lista;
        const OdRxValue& v = i->getAttr(attributo);
        for (int k = 0; k < v.listSize(); ++k)
            lista << v.at(k).real();
        return lista;
    }
    // The coordinates of a cartesian point.
    static QVector3D punto(const OdDAI::ApplicationInstance* p)
    {
        const QList<double> c = reali(p, "coordinates");
        // A missing coordinate reads as 0, so a two-dimensional point lands on z = 0.
        return QVector3D(float(c.value(0)), float(c.value(1)), float(c.value(2)));
    }
    // The z of a product's local placement.
    static double quotaPosizione(const OdDAI::ApplicationInstance* prodotto)
    {
        // Reads only the product's own relative placement; the placements it is relative to are
        // not added.
        const auto* locale = rif(prodotto, "objectplacement");
        return reali(rif(rif(locale, "relativeplacement"), "location"), "coordinates").value(2);
    }
    // The product's representations in order.
    static QList<OdDAI::ApplicationInstance*> rappresentazioni(const OdDAI::ApplicationInstance* prodotto)
    {
        return rifs(rif(prodotto, "representation"), "representations");
    }
    // The signed volume a faceted solid encloses (m³): positive when its faces look
    // outwards.
    static double volume(const OdDAI::ApplicationInstance* brep)
    {
        // Sums the signed tetrahedra between the origin and each face, cut into a fan from its
        // first corner: four corners give the triangles 0 1 2 and 0 2 3. The triangle (1, 0, 0),
        // (0, 1, 0), (0, 0, 1) adds 1/6. A hole's bound wound against the outer one subtracts.
        double v = 0;
        for (const auto* faccia : rifs(rif(brep, "outer"), "cfsfaces")) {
            for (const auto* limite : rifs(faccia, "bounds")) {
                QList<QVector3D> p;
                for (const auto* punto3 : rifs(rif(limite, "bound"), "polygon"))
                    p << punto(punto3);
                for (int k = 1; k + 1 < p.size(); ++k)
                    v += double(QVector3D::dotProduct(p[0], QVector3D::crossProduct(p[k], p[k + 1]))) / 6;
            }
        }
        return v;
    }
};

} // namespace tavemtest

#endif // ESPORTAZIONEIFC_H
