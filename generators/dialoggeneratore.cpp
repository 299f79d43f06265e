/*
 * Common ground of the generator dialogs: reads and checks numeric fields, limits the size of a
 * job, and stacks, groups and records the new elements for undo. A derived dialog reads fields
 * through the leggi methods, asks datiAccettabili and conteggioAmmesso before building, fills
 * listaElementiCreati and then records it. The main window supplies formatters, scene, current
 * layer and undo stack.
 */
#include "generators/dialoggeneratore.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

#include <QLineEdit>
#include <QUndoStack>

namespace {
// Each new element is stacked this much above the highest one.
constexpr qreal kPassoZGeneratore = 0.1;
// A double holds every whole number up to 2^53.
constexpr double kInteriEsatti = 9007199254740992.0;
}

// The cast gives null when the parent is not a MainWindow, which is why the methods test mainWin
// before using it.
DialogGeneratore::DialogGeneratore(QWidget* parent)
    : QDialog(parent)
    , mainWin(qobject_cast<MainWindow*>(parent))
{
}

DialogGeneratore::~DialogGeneratore() = default;

void DialogGeneratore::mostraLunghezze(std::initializer_list<std::pair<QLineEdit*, double>> campi) const
{
    if (!mainWin)
        return;
    const MyFormatter& lunghezze = mainWin->FormatLunghezza();
    for (const auto& [campo, valore] : campi)
        campo->setText(lunghezze.formatReal(valore));
}

bool DialogGeneratore::leggiLunghezza(QLineEdit* campo, double min, double max, double& parametro)
{
    if (!mainWin)
        return false;
    return leggiReale(mainWin->FormatLunghezza(), campo, min, max, parametro);
}

bool DialogGeneratore::leggiAngolo(QLineEdit* campo, double min, double max, double& parametro)
{
    if (!mainWin)
        return false;
    return leggiReale(mainWin->FormatAngle(), campo, min, max, parametro);
}

bool DialogGeneratore::leggiCoefficiente(QLineEdit* campo, double min, double max, double& parametro)
{
    if (!mainWin)
        return false;
    return leggiReale(mainWin->FormatCoefficienti(), campo, min, max, parametro);
}

// The range check is left to the formatter. With a range of 0 to 360 and a parameter of 30, typing
// 400 returns false, leaves 30 in place and marks the field; a later valid entry clears the mark.
bool DialogGeneratore::leggiReale(const MyFormatter& formato, QLineEdit* campo, double min, double max,
                                  double& parametro)
{
    // The formatter writes what it parsed even when it then refuses it: a local keeps
    // the parameter clean.
    qreal valore = parametro;
    const bool valido = formato.lineEditToReal(campo, min, max, valore);
    if (valido)
        parametro = valore;
    segnaCampo(campo, valido);
    return valido;
}

bool DialogGeneratore::leggiRealeSenzaLimiti(const MyFormatter& formato, QLineEdit* campo, double& parametro)
{
    // A local for the same reason as in leggiReale: refused text must not reach the parameter.
    qreal valore = parametro;
    const bool valido = formato.lineEditToReal(campo, valore);
    if (valido)
        parametro = valore;
    segnaCampo(campo, valido);
    return valido;
}

bool DialogGeneratore::leggiIntero(const MyFormatter& formato, QLineEdit* campo, int min, int max, qint32& parametro)
{
    int valore = parametro;
    const bool valido = formato.lineEditToInt(campo, min, max, valore);
    if (valido)
        parametro = valore;
    segnaCampo(campo, valido);
    return valido;
}

// Keeps the fields whose latest reading failed. The address serves only as a key, and refusing the
// same field twice leaves one entry.
void DialogGeneratore::segnaCampo(const void* campo, bool valido)
{
    if (valido)
        m_campiRifiutati.remove(campo);
    else
        m_campiRifiutati.insert(campo);
}

bool DialogGeneratore::datiAccettabili(const QString& messaggio) const
{
    // The main window is required as well as valid fields, so callers may use mainWin directly
    // after a true result.
    if (mainWin && datiValidi())
        return true;
    utility::alertMessage(messaggio);
    return false;
}

// Takes a double so that counts too large for an integer can still be compared and shown. A count
// equal to the maximum is admitted, while a NaN fails the comparison and is refused. In the
// message 250000 appears as it is and 1e20 as 1e+20.
bool DialogGeneratore::conteggioAmmesso(double conteggio)
{
    if (conteggio <= kMassimoElementi)
        return true;
    // Whole digits while they are exact, powers of ten beyond.
    const QString quanti = conteggio < kInteriEsatti ? QString::number(conteggio, 'f', 0)
                                                     : QString::number(conteggio, 'g', 3);
    utility::alertMessage(tr("La generazione creerebbe %1 elementi, più del massimo di %2. Operazione non eseguita")
                              .arg(quanti)
                              .arg(kMassimoElementi));
    return false;
}

QGraphicsItem* DialogGeneratore::pianoCorrente() const
{
    return mainWin ? mainWin->currentLayer() : nullptr;
}

void DialogGeneratore::impilaSopra(QGraphicsItem* item) const
{
    Scene* scena = mainWin ? mainWin->getScene() : nullptr;
    if (!scena || !item)
        return;
    // Raises the scene's maximum first and then gives it to the item: from 5 the item lands at 5.1
    // and the next at 5.2, so later elements lie above earlier ones.
    scena->setzValueMassimo(scena->zValueMassimo() + kPassoZGeneratore);
    item->setZValue(scena->zValueMassimo());
}

void DialogGeneratore::registraAggiunta(QGraphicsItem* item) const
{
    if (!mainWin || !mainWin->undoStack || !item)
        return;
    // push runs the command's redo at once and the stack takes ownership of the command. The
    // parent is read now, so the item must already have its final parent.
    mainWin->undoStack->push(new AddCommand(item, mainWin->getScene(), item->parentItem(), true));
}

// Groups the listed elements on the current layer and leaves the group as the selection. It
// returns null without a layer, with an empty list or when no group is made, and it does not
// record anything: that is up to the caller.
CTipoObjRec* DialogGeneratore::raggruppaCreati()
{
    QGraphicsItem* piano = pianoCorrente();
    if (!mainWin || !piano || listaElementiCreati.isEmpty())
        return nullptr;
    if (Scene* scena = mainWin->getScene())
        scena->clearSelection();
    CTipoObjRec* gruppo = mainWin->createObjFromList(listaElementiCreati, piano, true);
    if (!gruppo)
        return nullptr;
    gruppo->setFlag(QGraphicsItem::ItemIsSelectable, true);
    gruppo->setFlag(QGraphicsItem::ItemIsMovable, true);
    gruppo->setSelected(true);
    return gruppo;
}

// Records one command for the group, or one for each element when grouping is off or gives no
// group, so the elements are recorded in either case.
void DialogGeneratore::registraCreati(bool raggruppa)
{
    if (listaElementiCreati.isEmpty())
        return;
    if (raggruppa) {
        if (CTipoObjRec* gruppo = raggruppaCreati()) {
            // The height is computed before the group is recorded, once its members are in place.
            gruppo->calcolaAltezza();
            registraAggiunta(gruppo);
            return;
        }
    }
    for (QGraphicsItem* item : std::as_const(listaElementiCreati))
        registraAggiunta(item);
}
