// The wall's record: its own fields, its openings, the common element block, then its
// build-up and section polygons. Style references are plain table indexes in documents
// and positions in the file's index lists in floor files, objects and the clipboard.
#include "elements/ctipomurrec.h"
#include "core/zvaloreregistrato.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/streamcheck.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementicomuni.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QTransform>

#include <cmath>

namespace {
// Lower bounds of the records that a count announces, so a damaged count is refused
// before anything is built: an opening starts with its line, pen, position and
// transform; a polygon with its outline count, position, two reals, two indexes and
// its selection outline count.
constexpr qint64 kByteQLineF = 4 * streamcheck::kByteDouble;
constexpr qint64 kByteQTransform = 9 * streamcheck::kByteDouble;
// The pen is left out of the sum because its stored size varies. A bound that is too low only
// makes the check milder, while one that is too high would refuse good records.
constexpr qint64 kByteMinimiApertura = kByteQLineF + streamcheck::kBytePunto + kByteQTransform;
constexpr qint64 kByteMinimiPoligono = streamcheck::kByteInt32 + streamcheck::kBytePunto + 2 * streamcheck::kByteDouble
                                       + 2 * streamcheck::kByteInt32 + streamcheck::kByteInt32;

// Entries of the element value lists.
constexpr int kIntPoligoniSezione = 0;
// These positions mirror the order in which serialize fills listaInt. A new value goes at the end,
// since inserting one would shift the meaning of the entries in records already saved.
constexpr int kIntInizioStratigrafia = 1;
constexpr int kIntSpessore = 2;
// The same holds for listaBool: first the print flag, then whether a build-up index follows the
// common block.
constexpr int kBoolMuroInvisibileInStampa = 0;
constexpr int kBoolMuroHaStratigrafia = 1;

// Tells the two numberings apart while reading. Without a window the answer is false, so code that
// runs after a true result may use win without testing it.
bool inFileOggetto(const MainWindow* win)
{
    return win && win->salvaApriOggetto;
}

// Entry `indice` of the material table; null outside it (entry 0 is the base material).
CTipoMateriale* voceMateriale(const MainWindow* win, int indice)
{
    return win && indice >= 0 && indice < win->materiale.size() ? win->materiale.at(indice) : nullptr;
}

// Damage found by the wall's reader itself (the readers it calls report their own).
bool dannoMuro(QDataStream& in, const char* dove)
{
    // A QDataStream keeps its first error until it is reset, so one call after a run of reads
    // covers them all. The result is true on damage, which lets the caller return straight away.
    if (in.status() == QDataStream::Ok)
        return false;
    qCWarning(logElementi) << "CTipoMurRec::deserialize: damaged wall record at" << dove
                           << letturaFlusso::posizione(in);
    return true;
}
}

int CTipoMurRec::serieLettura() const
{
    // This number decides which optional fields are expected in the record, such as the opacity. A
    // wall without a document is read as having the layout of serieDocumento.
    return myDocument() ? myDocument()->fileVersion() : serieDocumento;
}

// ---- writing -----------------------------------------------------------------------------

void CTipoMurRec::serialize(QDataStream& out)
{
    // The fields carry no names or tags, so deserialize must read them in exactly this order and
    // with these types. A field added here needs its counterpart there, behind a version test if
    // older documents are to stay readable.
    MainWindow* win = myDocument();
    out << line() << pen() << pos() << transform();
    out << m_spessP[0] << m_spessP[1] << m_altezP[0] << m_altezP[1] << m_quotaP[0] << m_quotaP[1];
    scriviMateriali(out);
    out << m_lineaRiservata << distMaxAggancio[0] << distMaxAggancio[1] << m_distMaxInters[0] << m_distMaxInters[1];
    out << m_front << m_vis_Front << m_right << m_vis_Right << m_back << m_vis_Back << m_left << m_vis_Left;
    out << m_vis_up << m_vis_down << m_alto << m_coloreArea << double(opacity());
    scriviRiempimento(out);

    QList<CTipiElementi*> aperture;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        // Openings marked as deleted stay children of the wall but are not saved. They are
        // filtered into a list first because the count has to precede the records and must match
        // them exactly.
        if (e && figlio->type() == tipoItem(TYPE_OPENING) && !e->deleted())
            aperture.append(e);
    }
    out << qint32(aperture.size());
    for (CTipiElementi* apertura : std::as_const(aperture))
        apertura->serialize(out);
    out << zValueRegistrato(this);

    // The lists are emptied and refilled before the common block is written, because deserialize
    // gets them back from that block. Values added after CTipiElementi::serialize would miss the
    // record.
    svuotaListeRecord(*this);
    // The number of section polygons travels in this list and not in front of their records, so
    // the reader knows it only once the common block has been read.
    listaInt << int(m_polSolai.size()) << m_inizioStratigrafia
             << indicistile::daScrivere(win, &MainWindow::indiceSpessori, m_spessore);
    listaBool << invisibileInStamoa() << (m_stratigrafia != nullptr);
    CTipiElementi::serialize(out);

    if (m_stratigrafia) {
        // Without a window there is no table to search, and -1 stands for no index.
        const int indice = win ? int(win->stratigrafia.indexOf(m_stratigrafia)) : -1;
        out << qint32(indicistile::daScrivere(win, &MainWindow::indiceStrati, indice));
    }
    for (CTipoSolSpezRec* poligono : std::as_const(m_polSolai))
        poligono->serialize(out);
}

void CTipoMurRec::scriviMateriali(QDataStream& out) const
{
    const MainWindow* win = myDocument();
    // One number per face, in the order of m_muroMat; leggiMateriali takes kNumMateriali numbers
    // back in the same order.
    for (CTipoMateriale* m : m_muroMat)
        out << qint32(indicistile::daScrivere(win, &MainWindow::indiceMateriali, indicistile::indiceMateriale(win, m)));
}

void CTipoMurRec::scriviRiempimento(QDataStream& out) const
{
    const int tipo = tipoFill();
    int indice = 0;
    // Without a fill the index stays 0, but both numbers are written all the same, as
    // leggiRiempimento always takes two.
    if (m_fill)
        indice = indicistile::fillDaScrivere(myDocument(), tipo, m_indexFill);
    out << qint32(indice) << qint32(tipo);
}

// ---- reading -----------------------------------------------------------------------------

void CTipoMurRec::deserialize(QDataStream& in)
{
    // While this flag is off, setPos and setTransform below do not report position and transform
    // changes to itemChange, which would otherwise see a wall that is only half read.
    setFlag(ItemSendsGeometryChanges, false);
    QLineF asse;
    QPen penna;
    QPointF posizione;
    QTransform trasformazione;
    in >> asse;
    if (dannoMuro(in, "its axis") || !letturaGrafica::leggiPenna(in, penna))
        return;
    in >> posizione;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    // Up to this point everything went into local variables, so a record damaged in its first
    // fields leaves the wall's own line, pen, position and transform untouched.
    if (dannoMuro(in, "its position"))
        return;
    // A cosmetic pen keeps its width on screen at every zoom, whatever the stored pen says.
    penna.setCosmetic(true);
    setLine(asse);
    setPen(penna);
    setPos(posizione);
    setTransform(trasformazione);

    in >> m_spessP[0] >> m_spessP[1] >> m_altezP[0] >> m_altezP[1] >> m_quotaP[0] >> m_quotaP[1];
    // Returns nothing on failure: the stream's error stays set and is caught by the check that
    // follows the sizes and outline.
    leggiMateriali(in);
    in >> m_lineaRiservata >> distMaxAggancio[0] >> distMaxAggancio[1] >> m_distMaxInters[0] >> m_distMaxInters[1];
    in >> m_front >> m_vis_Front >> m_right >> m_vis_Right >> m_back >> m_vis_Back >> m_left >> m_vis_Left;
    in >> m_vis_up >> m_vis_down >> m_alto >> letturaColore::campo(m_coloreArea);
    // Documents older than kSerieOpacita have no opacity at this place. Reading it anyway would
    // take eight bytes of the fill and shift every later field.
    const bool conOpacita = serieLettura() >= kSerieOpacita;
    double opacita = 1;
    if (conOpacita)
        in >> opacita;
    if (dannoMuro(in, "its sizes and outline"))
        return;
    if (conOpacita)
        setOpacity(opacita);
    leggiRiempimento(in);
    if (dannoMuro(in, "its fill") || !leggiAperture(in))
        return;

    // The stored stacking value is dropped: a wall read goes on top.
    double z = 0;
    in >> z;
    if (dannoMuro(in, "its z value"))
        return;
    alzaZValue();
    setFlag(ItemSendsGeometryChanges, true);

    // This has to come before the tests below: it restores listaBool and listaInt, which say
    // whether a build-up index follows and how many polygons come after it.
    CTipiElementi::deserialize(in);
    if (dannoMuro(in, "its common block"))
        return;
    setInvisibileInStampa(listaBool.value(kBoolMuroInvisibileInStampa, false));
    // The index is in the stream only when this flag was written as true. Reading it without the
    // flag would consume the first bytes of the section polygons.
    if (listaBool.value(kBoolMuroHaStratigrafia, false)) {
        leggiStratigrafia(in);
        if (dannoMuro(in, "its build-up"))
            return;
    }
    const QList<int> interi = listaInt;
    // Each entry is used only if the list is long enough, so a record with a shorter list is still
    // accepted: with an empty one no polygons are read and the start value stays as it is.
    if (interi.size() > kIntPoligoniSezione && !leggiPoligoniSezione(in, interi.at(kIntPoligoniSezione)))
        return;
    if (interi.size() > kIntInizioStratigrafia)
        m_inizioStratigrafia = interi.at(kIntInizioStratigrafia);
    // The pen read above stays as it is. Its index comes from the record, or from the
    // pen's width when the record has none (older documents) or the file does not list it.
    int indice = -1;
    if (interi.size() > kIntSpessore)
        indice = indicistile::daLeggere(myDocument(), &MainWindow::indiceSpessori, interi.at(kIntSpessore));
    // In a document the index is kept as it was read, even if negative. In an object file a
    // negative one means the list has no such entry, and the pen's width decides instead.
    const bool indiceNelRecord = interi.size() > kIntSpessore && (indice >= 0 || !inFileOggetto(myDocument()));
    m_spessore = indiceNelRecord ? indice : spessoreDaPenna(pen());
}

void CTipoMurRec::leggiMateriali(QDataStream& in)
{
    qint32 numeri[kNumMateriali] = {};
    // All the numbers are read before any is used, so the stream moves past the whole group
    // whichever branch follows, and a truncated group changes no material.
    for (qint32& n : numeri)
        in >> n;
    if (in.status() != QDataStream::Ok)
        return;
    const MainWindow* win = myDocument();
    for (int i = 0; i < kNumMateriali; ++i) {
        if (!inFileOggetto(win)) {
            // An index outside the table sets the face to null here, whereas the object-file
            // branch below may leave the face's material alone.
            m_muroMat[i] = voceMateriale(win, numeri[i]);
            continue;
        }
        int posizione = numeri[i];
        if (posizione < 0) {
            // A material the file does not list: the outer face and the ends keep theirs,
            // the other faces take the file's no-material entry.
            if (i == kMatEsterno || i == kMatEstremi)
                continue;
            posizione = 0;
        }
        // A position past the end of the file's list changes nothing: with three entries listed,
        // position 3 is skipped.
        if (posizione >= win->indiceMateriali.size())
            continue;
        m_muroMat[i] = voceMateriale(win, win->indiceMateriali.at(posizione));
    }
}

void CTipoMurRec::leggiRiempimento(QDataStream& in)
{
    qint32 indice = 0, tipo = 0;
    in >> indice >> tipo;
    if (in.status() != QDataStream::Ok)
        return;
    const indicistile::ListaFile lista = indicistile::listaRiempimenti(tipo);
    // A fill type without an index list of its own goes on to the plain case below, even in an
    // object file.
    if (lista && inFileOggetto(myDocument())) {
        const int nellaTabella = indicistile::daLeggere(myDocument(), lista, indice);
        // If the file's list does not lead to a table entry, neither index nor type is set and the
        // wall keeps the fill it had.
        if (nellaTabella >= 0)
            setIndexFill(nellaTabella, tipo);
        return;
    }
    // A negative index is raised to 0; there is no upper check at this point.
    setIndexFill(qMax(0, int(indice)), tipo);
}

// Reads the count, refuses it if the stream cannot hold that many records, then builds the
// openings one by one. False means the stream is no longer usable and the caller must stop
// reading.
bool CTipoMurRec::leggiAperture(QDataStream& in)
{
    int quante = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiApertura, quante, "wall openings"))
        return false;
    for (int i = 0; i < quante; ++i) {
        auto* apertura = new CTipoAperturaRec(nullptr, nullptr);
        // The parent link is how serialize later finds the opening, since it goes through
        // childItems.
        apertura->setParentItem(this);
        apertura->setMyDocument(myDocument());
        in >> *apertura;
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoMurRec::deserialize: damaged record of opening" << i + 1 << "of" << quante
                                   << letturaFlusso::posizione(in);
            // Only the opening being read is thrown away; those completed before it remain on the
            // wall.
            scarta(apertura);
            return false;
        }
        apertura->setSelectableMovable();
        apertura->addHandles();
    }
    return true;
}

void CTipoMurRec::leggiStratigrafia(QDataStream& in)
{
    qint32 numero = -1;
    in >> numero;
    if (in.status() != QDataStream::Ok)
        return;
    const MainWindow* win = myDocument();
    const int indice = indicistile::daLeggere(win, &MainWindow::indiceStrati, numero);
    // An index that leads nowhere leaves the wall without a build-up but is not treated as damage:
    // its four bytes are consumed and reading goes on with the polygons.
    m_stratigrafia = win && indice >= 0 && indice < win->stratigrafia.size() ? win->stratigrafia.at(indice) : nullptr;
}

bool CTipoMurRec::leggiPoligoniSezione(QDataStream& in, int quanti)
{
    // The count comes from a list in the record and not from a checked count in the stream, so it
    // is tested here before the first polygon is built.
    if (!streamcheck::conteggioPlausibile(in, quanti, kByteMinimiPoligono, "wall section polygons"))
        return false;
    for (int i = 0; i < quanti; ++i) {
        auto* poligono = new CTipoSolSpezRec(this, myDocument());
        in >> *poligono;
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoMurRec::deserialize: damaged section polygon" << i + 1 << "of" << quanti
                                   << letturaFlusso::posizione(in);
            scarta(poligono);
            return false;
        }
        poligono->addHandles();
        poligono->setSelectableMovable();
        poligono->setMovable(false);
        // Appended only after its record was read in full, so a damaged polygon never enters
        // m_polSolai.
        m_polSolai.append(poligono);
    }
    return true;
}

int CTipoMurRec::spessoreDaPenna(const QPen& penna) const
{
    int indice = kSpessoreDefault;
    const MainWindow* win = myDocument();
    // Besides a missing window this keeps out a scale of zero, by which the width is divided
    // below.
    if (!win || win->pixelCm() <= 0)
        return indice;
    // The pen's width is converted to the reference scale and cut to a whole number before the
    // comparison: width 3 at half the reference scale gives 6, and 6.8 would also count as 6.
    const double pixel = std::trunc(penna.widthF() * CSpessoreLinee::kPixelCmRiferimento / win->pixelCm());
    for (int i = 0; i < win->m_listSpessorePenne.size(); ++i) {
        const CSpessoreLinee* voce = win->m_listSpessorePenne.at(i);
        // The search does not stop at a match, so the last one wins: if entries 2 and 5 have the
        // same pixel width, the result is 5. With no match the default index stands.
        if (voce && voce->spessorePixel() == pixel)
            indice = i;
    }
    return indice;
}
