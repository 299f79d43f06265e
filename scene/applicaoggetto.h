// Library objects fitted onto drawing elements: "Applica Oggetto" puts a copy of the
// object on each selected element, stretched onto its footprint and height and turned
// to its direction; "Applica Infisso" makes a copy the object of each selected opening's
// frame. The object's "##RAPP" rectangle, when it has one, is the part that is fitted.
#ifndef APPLICAOGGETTO_H
#define APPLICAOGGETTO_H

#include "commands/macroannullabile.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class MainWindow;
class QGraphicsItem;
class CTipoObjRec;
class CTipoInfissoRec;
class CTipoAperturaRec;

class ApplicaOggetto
{
public:
    explicit ApplicaOggetto(MainWindow* win);
    ~ApplicaOggetto();
    ApplicaOggetto(const ApplicaOggetto&) = delete;
    ApplicaOggetto& operator=(const ApplicaOggetto&) = delete;

    // The "Applica Oggetto" command on the scene's selection; true when copies were added.
    bool SubApplicaOggetto();
    // The "Applica Infisso" command on the selected openings; true when frames were fitted.
    bool SubApplicaInfisso();
    // Refits the frame object of `nuova` from the frame of `vecchia` (an opening rebuilt
    // with another size); nothing unless `vecchia`'s frame came from "Applica Infisso".
    // The caller's undo entry covers the rebuild. Always true.
    static bool AggiornaApplicaInfisso(CTipoAperturaRec* vecchia, CTipoAperturaRec* nuova);

private:
    // The targets among the selection: the elements that have a footprint.
    bool filtraSelezione();
    // Asks for the file and reads the object; false, after telling why, when there is none.
    bool caricaOggetto();
    // The scene's selection, read once the scene and its history are there.
    bool leggiSelezione();
    // The box and levels the template's copies are fitted by; the template itself is then
    // put at elevation nought.
    void BoxApplicazione(QRectF& rect, qreal& bottom, qreal& top);
    // The application box of `object`: the "##RAPP" rectangle (or the whole bound), its
    // levels, and its centre `point` in the object's coordinates. Without levels of its
    // own the bottom and top are both the object's elevation.
    static void BoxApplicazioneOggetto(CTipoObjRec* object, QRectF& rect, qreal& bottom, qreal& top, QPointF& point);
    // One copy of the template fitted to `target`; with `frame` it becomes the frame's.
    bool ApplicaAElemento(QGraphicsItem* target, qreal bottom, qreal top, QRectF rect, CTipoInfissoRec* frame);
    // Takes the template out of the scene and frees it.
    void eliminaModello();
    // The command's entry is opened before its first change, so that a run that changes
    // nothing leaves none.
    void apriMacro();
    void chiudiMacro();

    MainWindow* m_win = nullptr;
    QList<QGraphicsItem*> m_selezione;
    QList<QGraphicsItem*> m_elementi;
    CTipoObjRec* m_oggetto = nullptr;
    QPointF m_puntoApplicazione;
    CTipoObjRec* m_nuovoOggetto = nullptr;
    QString m_testoMacro;
    std::optional<MacroAnnullabile> m_macro;
};

#endif // APPLICAOGGETTO_H
