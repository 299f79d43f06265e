// The frame of a door or window: the fixture that fills the opening in 3D. It is a child
// item of its opening, keeps the frame's kind and member sections, and holds as its own
// child the object group that makes it visible. The frame itself draws nothing in plan.
#ifndef CTIPOINFISSOREC_H
#define CTIPOINFISSOREC_H

#include <QGraphicsRectItem>
#include <QRectF>

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

class QDataStream;
class QGraphicsSceneMouseEvent;
class MainWindow;
class CTipoObjRec;

// No Q_OBJECT: the QObject base is not the first, and the frame has no signals or slots.
class CTipoInfissoRec : public QGraphicsRectItem, public CTipiElementi
{
public:
    // Member sections: width = thickness in the plane of the opening, height = depth.
    static constexpr QRectF kSezioneLateraleDefault = QRectF(0, 0, 10, 10);
    static constexpr QRectF kSezioneCentraleDefault = QRectF(0, 0, 10, 10);
    static constexpr QRectF kSezioneOrizzontaleDefault = QRectF(0, 0, 5, 5);

    CTipoInfissoRec(QGraphicsItem* parent, MainWindow* win);
    // A new frame with `other`'s kind, sections, sill and leaf counts (not its offset
    // across the wall, not its object).
    CTipoInfissoRec(const CTipoInfissoRec* other, MainWindow* win, QGraphicsItem* parent);
    ~CTipoInfissoRec() override;

    int type() const override { return tipoItem(TYPE_INFISSO); }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;

    qreal offsetCentroY() const { return m_offsetCentroY; }
    void setOffsetCentroY(qreal offset) { m_offsetCentroY = offset; }
    int tipo() const { return m_tipo; }
    void SetTipo(int tipo) { m_tipo = tipo; }
    QRectF sezioneLaterale() const { return m_sezioneLaterale; }
    void setSezioneLaterale(QRectF sezione) { m_sezioneLaterale = sezione; }
    QRectF sezioneCebtrale() const { return m_sezioneCebtrale; }
    void setSezioneCentrale(QRectF sezione) { m_sezioneCebtrale = sezione; }
    QRectF sezioneOrizzontale() const { return m_sezioneOrizzontale; }
    void setSezioneOrizzontale(QRectF sezione) { m_sezioneOrizzontale = sezione; }
    qreal spessoreSoglia() const { return m_spessoreSoglia; }
    void setSpessoreSoglia(qreal spessore) { m_spessoreSoglia = spessore; }
    qreal aggettoSoglia() const { return m_aggettoSoglia; }
    void setAggeooSoglia(qreal aggetto) { m_aggettoSoglia = aggetto; }
    int numeroAnte() const { return m_numeroAnte; }
    void setNumeroAnte(int ante) { m_numeroAnte = ante; }
    int numeroVerticali() const { return m_numeroVerticali; }
    void setNumeroVerticali(int parti) { m_numeroVerticali = parti; }
    // The frame's 3D object, a child item of the frame; null when none.
    CTipoObjRec* idOggetto() const { return m_idOggetto; }
    void setIdOggetto(CTipoObjRec* oggetto) { m_idOggetto = oggetto; }

protected:
    // The frame never follows the mouse.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // No pen and not movable: the plan shows nothing of the frame.
    void impostaAspetto();
    // Reads the frame's 3D object into the current one or, when there is none, into a
    // new group; a new group that cannot be read is discarded.
    bool leggiOggetto(QDataStream& in);

    double m_offsetCentroY = 0;
    int m_tipo = kSoloVetro;
    QRectF m_sezioneLaterale = kSezioneLateraleDefault;
    QRectF m_sezioneCebtrale = kSezioneCentraleDefault;
    QRectF m_sezioneOrizzontale = kSezioneOrizzontaleDefault;
    double m_spessoreSoglia = 4;
    double m_aggettoSoglia = 3;
    int m_numeroAnte = 2;
    int m_numeroVerticali = 2;
    CTipoObjRec* m_idOggetto = nullptr;
};

#endif // CTIPOINFISSOREC_H
