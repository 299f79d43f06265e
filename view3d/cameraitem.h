// The plan's camera: a line from the eye (its first point) to the observed point (its
// second), with a grip at each end and a near and a far line across it. It is the plan's
// face of the 3D view's camera "myCam": moving it or its grips moves "myCam", and a
// navigation in the 3D view is written back into it (Ogre3DWin::cameraToItem). It also
// holds the optical settings (heights, clip distances, field angle and width,
// projection), the two background colours and the name of a saved view. The main window
// keeps one live camera; saved views and the copies the camera command swaps are
// detached cameras of the same class. It has no 3D entity of its own.
#ifndef CAMERAITEM_H
#define CAMERAITEM_H

#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector3D>

class cameraHandle;
class NearFarGraphicEement;

class cameraItem : public CTipoSegRec
{
    Q_OBJECT

public:
    enum TipoProiezione { kProspettiva = 0, kAssonometria = 1 };

    // Documents of this series and below end the record after item 14.
    static constexpr int kSerieSenzaListe = 105;
    // Defaults of a new camera.
    static constexpr qreal kDistanzaMinimaIniziale = 5.0;
    static constexpr qreal kDistanzaMassimaIniziale = 20000.0;
    static constexpr qreal kAngoloCampoIniziale = 60.0;
    static constexpr qreal kAmpiezzaCampoIniziale = 2000.0;
    static constexpr qreal kAltezzaCameraIniziale = 600.0;
    static constexpr qreal kAltezzaOsservatoIniziale = 180.0;
    static constexpr qreal kValoreRiservatoIniziale = 300.0;
    static constexpr QRgb kColoreFondoIniziale = 0xAAAAAA;
    // Plan ends closer than this give the sight line no direction: the near and far
    // lines have nowhere to go and stay where they are.
    static constexpr qreal kLunghezzaMinimaVisuale = 1e-9;

    cameraItem(QLineF linea, QGraphicsItem* parent);
    ~cameraItem() override;

    // ---- fields -----------------------------------------------------------------------
    QPointF intervalloRiservato() const { return m_intervalloRiservato; }
    void setIntervalloRiservato(QPointF v) { m_intervalloRiservato = v; }
    qreal distanzaMinima() const { return m_distanzaMinima; }
    void setDistanzaMinima(qreal d) { m_distanzaMinima = d; }
    qreal distanzaMassima() const { return m_distanzaMassima; }
    void setDistanzaMassima(qreal d) { m_distanzaMassima = d; }
    qreal angoloCampo() const { return m_angoloCampo; }
    void setAngoloCampo(qreal a) { m_angoloCampo = a; }
    qreal ampiezzaCampo() const { return m_ampiezzaCampo; }
    void setAmpiezzaCampo(qreal a) { m_ampiezzaCampo = a; }
    QColor coloreFondo() const { return m_coloreFondo; }
    void setColoreFondo(const QColor& c) { m_coloreFondo = c; }
    QColor coloreFondoVettoriale() const { return m_coloreFondoVettoriale; }
    void setColoreFondoVettoriale(const QColor& c) { m_coloreFondoVettoriale = c; }
    qreal altezzaCamera() const { return m_altezzaCamera; }
    void setAltezzaCamera(qreal h) { m_altezzaCamera = h; }
    qreal altezzaOsservato() const { return m_altezzaOsservato; }
    void setAltezzaOsservato(qreal h) { m_altezzaOsservato = h; }
    qreal valoreRiservato() const { return m_valoreRiservato; }
    void setValoreRiservato(qreal v) { m_valoreRiservato = v; }
    int tipoproiezione() const { return m_tipoproiezione; }
    void setTipoProiezione(int tipo) { m_tipoproiezione = tipo; }
    QString nomeVista() const { return m_nomeVista; }
    void setNomeVista(const QString& nome) { m_nomeVista = nome; }
    bool vedicamera() const { return m_vedicamera; }
    void setVedicamera(bool v) { m_vedicamera = v; }
    bool vediLineeCamera() const { return m_vediLineeCamera; }
    // The sight line and the near and far lines are drawn (and hit) only while set.
    void setVediLineeCamera(bool v);
    NearFarGraphicEement* getNear() const { return m_near; }
    NearFarGraphicEement* getFar() const { return m_far; }
    // The child grip of the eye, of the observed point; null when missing.
    cameraHandle* getHandleCamera() const;
    cameraHandle* getHandlePointOfView() const;

    // ---- the sight line ---------------------------------------------------------------
    // Eye and observed point in scene coordinates, with their heights.
    QVector3D getPositionCamera() const;
    QVector3D getObservedPoint() const;
    // The 3D distance between the eye and the observed point of the window's live camera.
    qreal distanzaOsservato() const;
    // Near and far lines: created anew, or placed across the sight line at their
    // distances (created first when missing).
    void CreateNearFar();
    void UpdateNearFar();
    // The grips follow the line's ends.
    void updateHandle();
    // Refreshes the page fields of the eye, the observed point and the clip distances.
    void aggiornaCampiPannello();
    // Makes this camera a copy of `altro` (its record through a memory buffer).
    void clone(cameraItem* altro);
    // The camera page of the properties panel, from the window's live camera.
    static void fillUserFields(MainWindow* win);

    // ---- element operations -----------------------------------------------------------
    int type() const override { return tipoItem(TYPE_CAMERA); }
    void addHandles() override;
    void updateHandles() override { updateHandle(); }
    void aggiornaPos() override;
    void trasla(qreal dx, qreal dy) override;
    void espandiRiduci(QPointF valori) override;
    void updateCustomItem(int indice, QPointF punto) override;
    void handlePositionChange(QPointF snapStart, QPointF nuovaPos, RectHandle* grip) override;
    void updatePositionChanged() override;
    CTipiElementi* clone(CTipiElementi* sorgente) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    CTipoFill* fill() override { return nullptr; }
    tipoSolido tipo3D() override { return dueDim; }
    Ogre::Entity* add3D() override { return nullptr; }

    // ---- graphics item ----------------------------------------------------------------
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The point at `distanza` from the eye along the sight line (camera coordinates);
    // false when the sight line has no plan direction.
    bool puntoSullaVisuale(qreal distanza, QPointF& punto) const;
    // Reads the record's fields into locals and takes them only when all were read.
    bool leggiRecord(QDataStream& in);

    QPointF m_intervalloRiservato{-1000.0, 1000.0};
    qreal m_distanzaMinima = kDistanzaMinimaIniziale;
    qreal m_distanzaMassima = kDistanzaMassimaIniziale;
    qreal m_angoloCampo = kAngoloCampoIniziale;
    qreal m_ampiezzaCampo = kAmpiezzaCampoIniziale;
    QColor m_coloreFondo = QColor(kColoreFondoIniziale);
    QColor m_coloreFondoVettoriale = QColor(kColoreFondoIniziale);
    qreal m_altezzaCamera = kAltezzaCameraIniziale;
    qreal m_altezzaOsservato = kAltezzaOsservatoIniziale;
    qreal m_valoreRiservato = kValoreRiservatoIniziale;
    int m_tipoproiezione = kProspettiva;
    QString m_nomeVista;
    NearFarGraphicEement* m_near = nullptr;
    NearFarGraphicEement* m_far = nullptr;
    bool m_vedicamera = true;
    bool m_vediLineeCamera = true;
};

#endif // CAMERAITEM_H
