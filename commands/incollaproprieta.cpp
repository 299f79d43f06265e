/*
 * Records what each element looks like by lending the window a fresh default element of the same
 * kind and letting the element copy itself into it. Putting a look back runs the other way: the
 * filled default is lent and the element pastes from it. Opacity, text rotation and rich text
 * travel beside it as plain values. Each exchange captures the present state before pasting the
 * recorded one, so the same step serves undo and redo.
 */
#include "commands/incollaproprieta.h"

#include "app/mainwindow.h"
#include "commands/modelliproprieta.h"
#include "core/ctipielementi.h"
#include "elements/ctipotxtrec.h"

#include <QGraphicsItem>
#include <QObject>

namespace {

// The window's default of one kind stays in place outside each exchange, whatever the
// exchange does in between; the copy's "kind copied" mark too.
class ModelloInPrestito
{
public:
    // Dereferences `win`, so callers check it first. The mark is read here, before the element's
    // copy can change it.
    ModelloInPrestito(MainWindow* win, int tipo, CTipiElementi* modello)
        : m_win(win)
        , m_tipo(tipo)
        , m_tipoCopiato(win->m_tipoCopiaProprieta)
        , m_originale(modelliProprieta::scambia(win, tipo, modello))
    {
    }
    ~ModelloInPrestito()
    {
        // The lent element that comes out is not deleted here: it still belongs to the caller's
        // unique_ptr, which must outlive this object.
        modelliProprieta::scambia(m_win, m_tipo, m_originale);
        m_win->m_tipoCopiaProprieta = m_tipoCopiato;
    }
    ModelloInPrestito(const ModelloInPrestito&) = delete;
    ModelloInPrestito& operator=(const ModelloInPrestito&) = delete;

private:
    MainWindow* m_win;
    int m_tipo;
    int m_tipoCopiato;
    CTipiElementi* m_originale;
};

} // namespace

IncollaProprieta::IncollaProprieta(QList<CTipiElementi*> itemList, MainWindow* mwin)
    : win(mwin)
{
    for (CTipiElementi* elemento : std::as_const(itemList)) {
        if (!elemento || !elemento->graphicsItem())
            continue;
        auto* record = new Record;
        record->elemento = elemento;
        record->tipo = elemento->type();
        // Stays null for a kind without a default element; the record is kept, and scambia()
        // passes over it.
        record->modello = registra(*record);
        copydList.append(record);
    }
    setText(QObject::tr("Incolla proprietà"));
}

IncollaProprieta::~IncollaProprieta()
{
    qDeleteAll(copydList);
}

std::unique_ptr<CTipiElementi> IncollaProprieta::registra(Record& record)
{
    CTipiElementi* elemento = record.elemento.data();
    if (!win || !elemento || !modelliProprieta::gestito(record.tipo))
        return nullptr;
    std::unique_ptr<CTipiElementi> modello(modelliProprieta::nuovo(win, record.tipo));
    if (!modello)
        return nullptr;
    {
        // The inner block ends the loan before the filled element is handed to the caller.
        const ModelloInPrestito prestito(win, record.tipo, modello.get());
        elemento->copiaProprieta();
    }
    record.opacita = elemento->graphicsItem()->opacity();
    if (auto* testo = dynamic_cast<CTipoTxtRec*>(elemento)) {
        record.rotazioneTesto = testo->rotation();
        record.htmlTesto = testo->toHtml();
    }
    return modello;
}

void IncollaProprieta::redo()
{
    // The push: the paste comes after it.
    if (m_primoRedo) {
        // QUndoStack::push() calls redo() at once.
        m_primoRedo = false;
        return;
    }
    for (Record* record : std::as_const(copydList))
        scambia(*record);
}

void IncollaProprieta::undo()
{
    m_primoRedo = false;
    for (Record* record : std::as_const(copydList))
        scambia(*record);
}

void IncollaProprieta::scambia(Record& record)
{
    CTipiElementi* elemento = record.elemento.data();
    if (!win || !elemento || !record.modello)
        return;
    QGraphicsItem* item = elemento->graphicsItem();
    auto* testo = dynamic_cast<CTipoTxtRec*>(elemento);
    // What the element shows now becomes the record.
    const qreal opacita = item->opacity();
    const qreal rotazione = testo ? testo->rotation() : 0;
    const QString html = testo ? testo->toHtml() : QString();
    Record presente;
    presente.tipo = record.tipo;
    presente.elemento = elemento;
    // Must run before the paste below, which overwrites the properties being captured.
    std::unique_ptr<CTipiElementi> modelloPresente = registra(presente);
    {
        const ModelloInPrestito prestito(win, record.tipo, record.modello.get());
        elemento->incollaProprieta();
    }
    // Set after the paste, which may change them too. With opacity 1 recorded and 0.5 pasted, undo
    // shows 1 and records 0.5, and redo shows 0.5 again.
    item->setOpacity(record.opacita);
    if (testo) {
        testo->setHtml(record.htmlTesto);
        testo->setRotation(record.rotazioneTesto);
        testo->addHandles();
    }
    // Frees the element just pasted from, which the window no longer points to since the loan has
    // ended.
    record.modello = std::move(modelloPresente);
    record.opacita = opacita;
    record.rotazioneTesto = rotazione;
    record.htmlTesto = html;
    elemento->update3D();
    item->update();
}
