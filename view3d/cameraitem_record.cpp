// The camera's record, in documents, settings files, saved views and the copies made
// through memory: its own nineteen items, not the common element block. A damaged
// record leaves the camera as it was.
#include "view3d/cameraitem.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/letturaflusso.h"
#include "core/letturatesti.h"
#include "core/streamcheck.h"

#include <QDataStream>
#include <QSignalBlocker>
#include <QtDebug>

#include <cmath>
#include <initializer_list>

namespace {

// One NaN or infinity is enough to refuse the whole set. The test is needed because such values
// are read from a stream without any error.
bool valoriFiniti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

bool puntoFinito(QPointF p)
{
    return valoriFiniti({p.x(), p.y()});
}

} // namespace

void cameraItem::serialize(QDataStream& out)
{
    // The order and the types written here are the format, and leggiRecord() must read them in
    // step. The casts fix the type of each number whatever qreal is. The interval is written twice
    // on purpose of the layout, as items 5 and 12.
    out << line() << pos() << double(m_altezzaCamera) << double(m_altezzaOsservato) << m_intervalloRiservato
        << double(m_valoreRiservato) << double(m_angoloCampo) << double(m_ampiezzaCampo) << double(m_distanzaMinima)
        << double(m_distanzaMassima) << m_coloreFondo << m_intervalloRiservato << qint32(m_tipoproiezione)
        << m_vedicamera << m_coloreFondoVettoriale;
    // The lists are emptied first, or each save would add one more entry. Position matters: the
    // reader takes the first flag as the visibility of the lines and the first text as the view's
    // name.
    listaBool.clear();
    listaInt.clear();
    listaReal.clear();
    listaBool.append(m_vediLineeCamera);
    listaString = {m_nomeVista};
    out << listaBool << listaInt << listaReal << listaString;
}

bool cameraItem::leggiRecord(QDataStream& in)
{
    QLineF linea;
    QPointF posizione, intervallo, intervalloRipetuto;
    double altezzaCamera = 0, altezzaOsservato = 0, riservato = 0, angolo = 0, ampiezza = 0, minima = 0, massima = 0;
    QColor fondo, fondoVettoriale = m_coloreFondoVettoriale;
    qint32 proiezione = 0;
    bool vedi = true;
    in >> linea >> posizione >> altezzaCamera >> altezzaOsservato >> intervallo >> riservato >> angolo >> ampiezza
        >> minima >> massima >> letturaColore::campo(fondo) >> intervalloRipetuto >> proiezione >> vedi;
    // One test after the whole chain is enough, because QDataStream keeps its first error through
    // the reads that follow.
    if (in.status() != QDataStream::Ok)
        return false;
    const MainWindow* win = myDocument();
    // The window knows the series of the document being read; a camera without a window is read as
    // the current series. The five items after the fourteenth are expected from series 106 on,
    // while a record of series 105 stops before them.
    const int serie = win ? win->fileVersion() : serieDocumento;
    QList<bool> booleani = listaBool;
    QList<int> interi = listaInt;
    QList<double> reali = listaReal;
    QList<QString> testi = listaString;
    const bool conListe = serie > kSerieSenzaListe;
    if (conListe) {
        in >> letturaColore::campo(fondoVettoriale);
        // The tests run in the order of the items and stop at the first failure, so no list is
        // read from a stream that has already lost its place.
        if (in.status() != QDataStream::Ok
            || !streamcheck::leggiLista(in, booleani, streamcheck::kByteBool, "camera flags")
            || !streamcheck::leggiLista(in, interi, streamcheck::kByteInt32, "camera integers")
            || !streamcheck::leggiLista(in, reali, streamcheck::kByteDouble, "camera reals")
            || !letturaTesti::leggiLista(in, testi, "camera texts"))
            return false;
    }
    // Numbers that are not numbers would put the camera nowhere.
    if (!puntoFinito(linea.p1()) || !puntoFinito(linea.p2()) || !puntoFinito(posizione)
        || !puntoFinito(intervalloRipetuto)
        || !valoriFiniti({altezzaCamera, altezzaOsservato, riservato, angolo, ampiezza, minima, massima})) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged camera record: a value is not a number"));
        return false;
    }

    // Nothing below can refuse the record any more, which is why the fields are touched only from
    // here on. A new check belongs above this line, or a damaged record would leave the camera
    // half changed.
    setLine(linea);
    setPosNoSignal(posizione);
    m_altezzaCamera = altezzaCamera;
    m_altezzaOsservato = altezzaOsservato;
    // Item 12 repeats item 5 into the same field.
    m_intervalloRiservato = intervalloRipetuto;
    m_valoreRiservato = riservato;
    m_angoloCampo = angolo;
    m_ampiezzaCampo = ampiezza;
    m_distanzaMinima = minima;
    m_distanzaMassima = massima;
    m_coloreFondo = fondo;
    m_tipoproiezione = proiezione;
    m_vedicamera = vedi;
    // A short record says nothing of the vector background, the lists, the view's name or the
    // lines' visibility, so these keep the values they had.
    if (!conListe)
        return true;
    m_coloreFondoVettoriale = fondoVettoriale;
    listaBool = booleani;
    listaInt = interi;
    listaReal = reali;
    listaString = testi;
    if (!listaString.isEmpty())
        m_nomeVista = listaString.constFirst();
    // The setter is used instead of the field so that existing near and far lines are shown or
    // hidden too. An empty list leaves the choice as it was.
    if (!listaBool.isEmpty())
        setVediLineeCamera(listaBool.constFirst());
    return true;
}

void cameraItem::deserialize(QDataStream& in)
{
    // The blocker covers the whole reading and is undone on each way out, the early return
    // included.
    const QSignalBlocker muto(this);
    if (!leggiRecord(in)) {
        // A refusal can come with the stream's status still Ok. The damage is then reported here;
        // if the status already tells of an error, it is not reported a second time.
        if (in.status() == QDataStream::Ok)
            letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged camera record"));
        qCWarning(logVista3d) << "cameraItem::deserialize: damaged camera record" << letturaFlusso::posizione(in)
                              << "- the camera stays as it was";
        return;
    }
    setVisible(m_vedicamera);
}

void cameraItem::clone(cameraItem* altro)
{
    if (!altro || altro == this)
        return;
    // The copy goes through the record, so it carries just what serialize() writes. Pen, flags,
    // stacking order and parent are not among it; newclone() sets those itself.
    copiaInMemoria(altro, this, "cameraItem::clone");
}

CTipiElementi* cameraItem::clone(CTipiElementi* sorgente)
{
    // This is the overload for callers that hold a plain element. A null source fails the cast as
    // well and gives null; otherwise the camera copied into is returned, not a new one.
    auto* altra = dynamic_cast<cameraItem*>(sorgente);
    if (!altra) {
        qCWarning(logVista3d) << "cameraItem::clone: the source is not a camera";
        return nullptr;
    }
    clone(altra);
    return this;
}

CTipiElementi* cameraItem::newclone()
{
    auto* copia = new cameraItem(line(), parentItem());
    // The document is set before the copy is filled, because leggiRecord() asks the window for the
    // series to read by. The copy shares the original's parent, so the copied position means the
    // same place.
    copia->setMyDocument(myDocument());
    copia->setFlags(flags());
    // The record has no pen: a copy looks as its original does.
    copia->setPen(pen());
    copia->setZValue(zValue());
    copia->clone(this);
    return copia;
}
