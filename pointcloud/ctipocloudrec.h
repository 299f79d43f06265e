// The point-cloud element of a floor. In the plan it is the rectangle of the cloud's
// footprint; it owns the cloud's point groups, its 3D pose (reference height, rotations,
// centre, bounding volume) and the section values the 3D window pushes into it. Its
// record names one ".cldc" file per group, written beside the document.
#ifndef CTIPOCLOUDREC_H
#define CTIPOCLOUDREC_H

#include "elements/ctiporetrec.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class CTipoObjRec;
class CTipoPixmapRec;
class CTipoSolSpezRec;
class OViSEPointcloud;
class QGraphicsScene;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

namespace Ogre {
class Entity;
class SceneNode;
}

class CTipoCloudRec : public CTipoRetRec
{
    Q_OBJECT

public:
    static constexpr double kDistanzaMaxDefault = 50;
    static constexpr double kDistanzaMinDefault = 2;
    static constexpr double kSpessoreSezDefault = 5;
    // Selected clouds are lifted by this much in the stacking order.
    static constexpr double kZValueSelezione = 1000000;
    static constexpr double kZValueSoglia = 100000;

    explicit CTipoCloudRec(QGraphicsItem* parent, MainWindow* win = nullptr);
    ~CTipoCloudRec() override;

    int type() const override { return tipoItem(TYPE_CLOUD); }

    // ---- element operations ------------------------------------------------------------
    void trasla(qreal dx, qreal dy) override;
    void ruota(QPointF centro, qreal angolo, bool inPlace, bool combina) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // Takes the groups' entities and the section plane out of the 3D scene; a deleted
    // cloud must not stay visible there. Undo puts them back through update3D.
    void removeFrom3D() override;
    void update3D() override;
    // Back from a deletion: the entities and plane built again.
    Ogre::Entity* add3D() override;
    void aggiornaPos() override;
    // Turns the groups about the vertical by `angle` (plan degrees, added to the present
    // turn when `combina`, else the new one) and keeps rotazioneZ in step.
    void ruotaCloud(const Ogre::Vector3& centre, qreal angle, bool combina);
    // Sets the absolute angle about one axis (kAsseX, kAsseY, kAsseZ), turning the
    // points about `centre` by the difference from the angle they had; the rectangle
    // is refitted to the turned points.
    enum Asse { kAsseX = 0, kAsseY = 1, kAsseZ = 2 };
    void impostaRotazione(const Ogre::Vector3& centre, int asse, double angolo);
    // Turns the points by `delta` degrees about one axis and stores `nuovo` as that
    // axis's angle; then the rectangle, the section plane and the 3D entities follow.
    void ruotaAsse(const Ogre::Vector3& centre, int asse, double delta, double nuovo);
    double rotazione(int asse) const;
    // The reference height, with the groups' 3D nodes following it.
    void impostaQuotaRiferimento(double quota);

    // ---- groups and measures --------------------------------------------------------------
    QList<OViSEPointcloud*>& pointClouds() { return m_gruppi; }
    const QList<OViSEPointcloud*>& pointClouds() const { return m_gruppi; }
    // Takes ownership of the group and makes the cloud its owner.
    void aggiungiGruppo(OViSEPointcloud* gruppo);
    CTipoLucRec* getLayerCloud() { return getLayer(); }
    quint64 numeroTotalePunti() const;
    // Mean of the active points over the stored count; (0, 0, 0) without points.
    void baricentro(float& x, float& y, float& z) const;
    using CTipiElementi::baricentro;
    // All points, active or not, compared in double precision.
    Ogre::AxisAlignedBox calcolaBoundingBox() const;
    Ogre::AxisAlignedBox boundingBoxAttivi() const;
    // The section polylines' defaults from the mean spacing of the points.
    void calcolaDistanze();
    // The rectangle refitted to the points (kept as it is without any), the centre to
    // it, and the section plane built anew.
    void riadatta();

    // ---- fields ---------------------------------------------------------------------------
    double distanzaMax() const { return m_distanzaMax; }
    void setDistanzaMax(double d) { m_distanzaMax = d; }
    double distanzaMin() const { return m_distanzaMin; }
    void setDistanzaMin(double d) { m_distanzaMin = d; }
    bool flagRiservato() const { return m_flagRiservato; }
    double zSez() const { return m_zSez; }
    void setZSez(qreal z) { m_zSez = z; }
    double spessoreSez() const { return m_spessoreSez; }
    void setSpessoreSez(qreal s) { m_spessoreSez = s; }
    double rotazioneX() const { return m_rotazioneX; }
    double rotazioneY() const { return m_rotazioneY; }
    double rotazioneZ() const { return m_rotazioneZ; }
    void setRotazioneX(double a) { m_rotazioneX = a; }
    void setRotazioneY(double a) { m_rotazioneY = a; }
    void setRotazioneZ(double a) { m_rotazioneZ = a; }
    void centro(float& x, float& y, float& z) const;
    void setCentro(float x, float y, float z);
    const Ogre::AxisAlignedBox& boundingVolume() const { return m_boundingVolume; }
    void setBoundingVolume(const Ogre::AxisAlignedBox& box) { m_boundingVolume = box; }
    int numeroDiPunti() const { return m_numeroDiPunti; }
    void setNumeroDiPunti(int n) { m_numeroDiPunti = n; }
    double quotaRIferimento() const { return m_quotaRiferimento; }
    void setQuotaRIferimento(qreal q) { m_quotaRiferimento = q; }
    // The plan drawing of the section points is out of date.
    void needRecalculate() { m_ricalcola = true; }
    bool daRicalcolare() const { return m_ricalcola; }

    // ---- section plane and plan drawing (ctipocloudrec_sezione.cpp, ctipocloudrec_pianta.cpp)
    // Creates the section plane over the rectangle when missing, then puts it at the
    // section height and shows it exactly when the current floor's section is on.
    void createOrUpdatePlaneSection();
    // Takes the plane out of the 3D scene; its mesh is made anew on the next creation.
    void destroySectionPlane();
    // The horizontal quad of the rectangle's scene corners at height 0, resource group
    // "General"; a mesh already under that name is replaced.
    Ogre::MeshPtr creaMeshPiano(const std::string& meshName);
    Ogre::Entity* planeEntity() const { return m_pianoEntita; }
    Ogre::SceneNode* planeNode() const { return m_pianoNodo; }
    const Ogre::MeshPtr& planeMesh() const { return m_pianoMesh; }
    // Keeps the plane under the rectangle after a move in the plan.
    void seguiPianoSezione();
    // The 3D scene was cleared: its entities and plane are gone, only the pointers go.
    void dimentica3D();
    // The plan: the rectangle with the points of the section slab on top.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The slab's points in item coordinates and their colour words, as last painted.
    const QList<QPointF>& puntiSezione() const { return m_puntiSezione; }
    const QList<quint32>& coloriSezione() const { return m_coloriSezione; }
    // Thins the points inside the rectangle to one per cube of side `distanza`, keeps
    // only those and refits the rectangle; the number of points left.
    int semplificaPunti(double distanza);

    // ---- documents --------------------------------------------------------------------------
    // While a document is written, its path: the groups' files go beside it. Without
    // one the window's document name is used.
    class DocumentoInScrittura
    {
    public:
        explicit DocumentoInScrittura(const QString& path);
        ~DocumentoInScrittura();
        DocumentoInScrittura(const DocumentoInScrittura&) = delete;
        DocumentoInScrittura& operator=(const DocumentoInScrittura&) = delete;
        // The first group file that could not be written, with the reason; empty when
        // all were.
        static QString errore();

    private:
        QString m_precedente;
    };
    // The save counter of the run: successive clouds of one save get successive numbers.
    static int contatoreSalvataggio();
    static void azzeraContatoreSalvataggio();
    // The file name "<base>_<i>_<n>.cldc" of group i (from 1) of save number n.
    static QString nomeFileGruppo(const QString& documento, int gruppo, int numero);
    // A stored group name is a bare file name: with a folder part or ".." it is refused,
    // so that a document never leads the reader outside its own folder.
    static bool nomeGruppoValido(const QString& nome);
    // The clouds of the window's document, deleted ones included.
    static int getTotCloudItem(MainWindow* win);
    static CTipoCloudRec* getFirstCloudItem(MainWindow* win);

    // The cloud panel.
    static void fillUserFields(MainWindow* win);
    // The cloud the panel shows and how many are selected (several: null).
    static CTipoCloudRec* cloudPannello(MainWindow* win, int& selezionate);

    // ---- section polylines (ctipocloudrec_poligoni.cpp) -----------------------------------
    // Traces the section band into open polylines on the current floor, appended to
    // poligoniSezione with the pen index `spessore` (truncated) and `colore`; nothing is
    // recorded for undo. The cloud does not own them: the caller takes them out.
    void creaPoligoniSezione(double spessore, const QColor& colore);
    QList<CTipoSolSpezRec*>& poligoniSezione() { return m_poligoniSezione; }
    // The plan points of the stored points (every visible group, flags not consulted)
    // whose height plus the reference height lies strictly inside zSez +- spessoreSez / 2.
    QVector<QPointF> puntiBandaSezione() const;
    // Hands the polylines to the document, inside the caller's undo macro: grouped into
    // one selected object, or each with its own add command; the list is emptied.
    void registraPoligoniSezione(bool raggruppa);

    // ---- items made from the section (ctipocloudrec_derivati.cpp) -------------------------
    // The band's points as dot point items grouped into one object on the current floor,
    // which is selected and shown in the object page; null when the band holds no point or
    // the floor's section is off. Nothing is recorded for undo: the caller does that.
    CTipoObjRec* creaOggetto();
    // The plan drawing of the cloud at the drawing scale and `dpi` as an image element on
    // the current floor, over the rectangle; null, the user told why, when the picture
    // would have no pixel or be too large. Nothing is recorded for undo.
    CTipoPixmapRec* image(qreal dpi);

private:
    // Whether a stored height, plus the reference height and kept as a float the way the
    // points are, lies strictly inside zSez +- spessoreSez / 2.
    bool nellaBandaSezione(float y) const;

    QList<CTipoSolSpezRec*> m_poligoniSezione;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Writes the groups' files; false with the reason in `errore` when one fails.
    bool scriviGruppi(QStringList& nomi, QString& errore);
    // Reads one group named in the record; null when it is missing or unreadable.
    OViSEPointcloud* leggiGruppo(const QString& cartella, const QString& nome);
    // The absolute height of the cloud's zero: its floor's elevation + reference height.
    double quotaBase();

    double m_distanzaMax = kDistanzaMaxDefault;
    double m_distanzaMin = kDistanzaMinDefault;
    QList<OViSEPointcloud*> m_gruppi;
    bool m_flagRiservato = true;
    double m_zSez = 0;
    double m_spessoreSez = kSpessoreSezDefault;
    double m_rotazioneX = 0;
    double m_rotazioneY = 0;
    double m_rotazioneZ = 0;
    float m_centro[3] = {0, 0, 0};
    Ogre::AxisAlignedBox m_boundingVolume;
    int m_numeroDiPunti = 0;
    double m_quotaRiferimento = 0;
    bool m_ricalcola = true;
    // The step of the move being made, between the two position notifications.
    QPointF m_spostamento;
    // The section plane (empty without one) and the scene corner its mesh was built at.
    Ogre::Entity* m_pianoEntita = nullptr;
    Ogre::SceneNode* m_pianoNodo = nullptr;
    Ogre::MeshPtr m_pianoMesh;
    QPointF m_originePiano;
    // The plan cache of the slab's points (item coordinates), their colour words and
    // whether each is active.
    QList<QPointF> m_puntiSezione;
    QList<quint32> m_coloriSezione;
    QList<bool> m_attiviSezione;
    // Deleted: the entities and plane were taken out of the 3D scene; update3D builds
    // them again once the cloud is back.
    bool m_toltoDa3D = false;
};

#endif // CTIPOCLOUDREC_H
