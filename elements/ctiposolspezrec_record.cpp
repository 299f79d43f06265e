// The polygon solid's record: its own fields, the common element block, the slab's
// build-up and, nested without a type number, the record of each hole. Style
// references are plain table indexes in documents and positions in the file's index
// lists in floor files, objects and the clipboard, hatches and build-ups included.
#include "elements/ctiposolspezrec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/streamcheck.h"
#include "elements/elementicomuni.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace {
// A hole's record holds far more than this in fixed-size fields alone (points, reals,
// colours, a transform), so a hole count is checked against it before anything is built.
constexpr qint64 kByteMinimiRecord = 2 * streamcheck::kByteInt32 + streamcheck::kBytePunto + 9 * streamcheck::kByteDouble
                                     + 2 * streamcheck::kByteColore;

// Entries of the element value lists.
constexpr int kIntTipologia = 0;
// These numbers are positions in listaInt and listaBool and must match the order in which
// scriviRecord appends the values.
constexpr int kIntFori = 1;
constexpr int kIntArrotondamento = 2;
constexpr int kBoolComplanare = 0;
constexpr int kBoolBordiVisibili = 1;
constexpr int kBoolSfondoOpaco = 2;
constexpr int kBoolPoligonoInvisibileInStampa = 3;
constexpr int kBoolPoligonoHaStratigrafia = 4;
constexpr quint32 kMaschera16Bit = 0xFFFF;
constexpr int kAssente = -1;

// A table index read from a record, kept only when it names an entry of a table of
// `dimensione` entries; 0 otherwise. Without a window there is no table to check.
int indiceInTabella(const MainWindow* win, indicistile::ListaFile lista, int valore, qsizetype dimensione)
{
    if (!win)
        return valore;
    const int indice = indicistile::daLeggere(win, lista, valore);
    return indice >= 0 && indice < dimensione ? indice : 0;
}

// True means damage. A QDataStream keeps its first error status, so one check after a group of
// reads covers the whole group.
bool dannoPoligono(QDataStream& in, const char* dove)
{
    if (in.status() == QDataStream::Ok)
        return false;
    qCWarning(logElementi) << "CTipoSolSpezRec::deserialize: damaged polygon record at" << dove
                           << letturaFlusso::posizione(in);
    return true;
}

// The fields read before the common block, kept apart until all of them are in.
struct CampiPoligono {
    QList<QPointF> contorno;
    QPointF posizione;
    double riservatoReale = 0;
    double spessoreSolaio = 0;
    qint32 tipoLinea = 0;
    qint32 spessore = 0;
    QList<QPointF> selezione;
    QString codice;
    QPen penna;
    QColor coloreBrush;
    QColor coloreArea;
    QTransform trasformazione;
    double z = 0;
    bool chiuso = true;
    // The hole and simple flags occur twice in a record. Both reads land in the same members, so
    // the later pair decides.
    bool isHole = false;
    bool isSimple = true;
    bool riferimento = false;
    qint32 indiceFill = 0;
    qint32 tipoFill = 0;
    bool arrotonda = false;
    double coeffArrotondamento = 0;
    bool haPercorso = false;
    QPainterPath percorso;
    double quota = 0;
    double pendenza = 0;
    qint32 tipoPendenza = 0;
    bool parteVisibile[CTipoSolSpezRec::kNumParti] = {true, true, true};
    bool smussa = false;
    qint32 tipo3D = 0;
    qint32 materiali[CTipoSolSpezRec::kNumParti] = {0, 0, 0};
    QList<double> mz;
    QList<int> contorni;
    double opacita = 1;
    bool haOpacita = false;
};

// Reads in exactly the order scriviRecord writes, up to the common block. A false return comes
// before any member of the polygon has been changed, because everything goes into c first.
bool leggiCampi(QDataStream& in, CampiPoligono& c, int serie)
{
    using namespace streamcheck;
    if (!leggiLista(in, c.contorno, streamcheck::kBytePunto, "outline points"))
        return false;
    in >> c.posizione >> c.riservatoReale >> c.spessoreSolaio >> c.tipoLinea >> c.spessore;
    if (dannoPoligono(in, "its header") || !leggiLista(in, c.selezione, streamcheck::kBytePunto, "selection points")
        || !letturaFlusso::leggiStringa(in, c.codice) || !letturaGrafica::leggiPenna(in, c.penna))
        return false;
    in >> c.coloreBrush >> c.coloreArea;
    letturaFlusso::leggiTrasformazionePiana(in, c.trasformazione);
    in >> c.z;
    in >> c.chiuso >> c.isHole >> c.isSimple >> c.riferimento >> c.indiceFill >> c.tipoFill;
    in >> c.arrotonda >> c.coeffArrotondamento;
    if (dannoPoligono(in, "its style"))
        return false;
    // The path is in the stream just under this condition, the same one the writer tests. If the
    // two differed, every field after it would be read from the wrong place.
    c.haPercorso = c.arrotonda && !c.contorno.isEmpty();
    if (c.haPercorso && !letturaGrafica::leggiPercorso(in, c.percorso))
        return false;
    in >> c.quota >> c.pendenza >> c.tipoPendenza;
    for (bool& visibile : c.parteVisibile)
        in >> visibile;
    in >> c.smussa >> c.tipo3D;
    for (qint32& materiale : c.materiali)
        in >> materiale;
    if (dannoPoligono(in, "its slab fields") || !leggiLista(in, c.mz, kByteDouble, "vertex heights"))
        return false;
    in >> c.isHole >> c.isSimple;
    if (dannoPoligono(in, "its flags") || !leggiLista(in, c.contorni, kByteInt32, "contours"))
        return false;
    // The stacking value is stored a second time here and is read merely to move the stream past
    // it.
    double zRipetuto = 0;
    in >> zRipetuto;
    // Records up to that series hold no opacity. Reading one would eat the first bytes of the
    // common block, so the flag tells leggiRecord to leave the item's opacity alone.
    c.haOpacita = serie > CTipoSolSpezRec::kSerieSenzaOpacita;
    if (c.haOpacita)
        in >> c.opacita;
    return !dannoPoligono(in, "its opacity");
}
}

// ---- writing -----------------------------------------------------------------------------

void CTipoSolSpezRec::serialize(QDataStream& out)
{
    scriviRecord(out, myDocument());
}

// The window is a parameter because a hole may have none of its own and then uses its host's
// tables. Any change in the order or width of the fields needs the same change in leggiCampi.
void CTipoSolSpezRec::scriviRecord(QDataStream& out, MainWindow* win)
{
    out << polygon() << pos() << double(m_riservatoReale) << double(m_spessoreSolaio);
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceTipiLinea, m_tipoLineaIndex));
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceSpessori, m_spessore));
    // Just the brush colour goes into the record, not its pattern; the reader builds the brush
    // with Qt::NoBrush.
    out << selectionPolygon << codice() << pen() << brush().color() << m_coloreArea << transform() << zValueRegistrato(this);
    out << m_chiuso << m_isHole << m_isSimple << (m_itemRiferimento != nullptr);

    const int tipo = tipoFill();
    int indice = 0;
    if (m_fill)
        indice = indicistile::fillDaScrivere(win, tipo, m_indexFill);
    out << qint32(indice) << qint32(tipo);

    out << m_arrotonda << double(m_coeffArrotondamento);
    // A rounded polygon that has no path yet still writes an empty one, since the reader expects a
    // path whenever the polygon is rounded and has an outline.
    if (m_arrotonda && !polygon().isEmpty())
        out << (m_path ? *m_path : QPainterPath());
    out << double(m_quota) << double(m_pendenzaSol) << qint32(m_tipoPendenza);
    for (bool visibile : m_parteVisibile)
        out << visibile;
    out << m_smussa << qint32(m_tipo3D);
    for (CTipoMateriale* materiale : m_solaioMat) {
        const int numero = indicistile::indiceMateriale(win, materiale);
        out << qint32(indicistile::daScrivere(win, &MainWindow::indiceMateriali, numero));
    }
    out << mz << m_isHole << m_isSimple << m_listCountour << zValueRegistrato(this) << double(opacity());

    // The list is taken once, so the count stored in listaInt and the hole records at the end
    // agree.
    const QList<CTipoSolSpezRec*> fori = foriDaScrivere();
    // The lists must be empty before the values go in, or the values would miss the positions the
    // reader looks at. They must also be filled before the common block is written, as the reader
    // uses them right after reading that block.
    svuotaListeRecord(*this);
    listaInt << int(m_tipologia) << int(fori.size()) << arrotondamentoRecord();
    listaBool << m_complanare << bordiVisibili << sfondoOpaco() << invisibileInStamoa()
              << (m_stratigrafiaSolaio != nullptr);
    CTipiElementi::serialize(out);

    // Follows the common block exactly when the last flag in listaBool is true. The number is
    // written even when the build-up has no place in the list, so the reader stays in step.
    if (m_stratigrafiaSolaio) {
        const int numero = win ? int(win->stratigrafia.indexOf(m_stratigrafiaSolaio)) : kAssente;
        out << qint32(indicistile::daScrivere(win, &MainWindow::indiceStrati, numero));
    }
    // A hole without a window of its own belongs to its host's document.
    for (CTipoSolSpezRec* foro : fori)
        foro->scriviRecord(out, foro->myDocument() ? foro->myDocument() : win);
}

// ---- reading -----------------------------------------------------------------------------

void CTipoSolSpezRec::deserialize(QDataStream& in)
{
    leggiRecord(in, 0);
}

// Works in three stages: the polygon's own fields, the common block with its value lists, then the
// build-up and the holes that those lists announce. Damage after the first stage leaves the
// polygon partly filled, so callers have to look at the stream's status.
void CTipoSolSpezRec::leggiRecord(QDataStream& in, int profondita)
{
    MainWindow* win = myDocument();
    // Without a window there is no file version to ask for, and the record is read as one of the
    // current document series.
    const int serie = win ? win->fileVersion() : serieDocumento;
    CampiPoligono c;
    if (!leggiCampi(in, c, serie))
        return;

    setPolygon(QPolygonF(c.contorno));
    setPosNoSignal(c.posizione);
    m_riservatoReale = c.riservatoReale;
    m_spessoreSolaio = c.spessoreSolaio;
    m_tipoLineaIndex = indiceInTabella(win, &MainWindow::indiceTipiLinea, c.tipoLinea,
                                       win ? win->m_listTipoLinea.size() : 0);
    m_spessore = indiceInTabella(win, &MainWindow::indiceSpessori, c.spessore,
                                 win ? win->m_listSpessorePenne.size() : 0);
    selectionPolygon = QPolygonF(c.selezione);
    setCodice(c.codice);
    // A cosmetic pen keeps its width on screen at any zoom, whatever the stored pen says.
    c.penna.setCosmetic(true);
    setPen(c.penna);
    setBrush(QBrush(c.coloreBrush, Qt::NoBrush));
    m_coloreArea = c.coloreArea;
    setTransform(c.trasformazione);
    setZValue(c.z);
    m_chiuso = c.chiuso;
    // The record tells only whether there was a reference, not to which item. The polygon's own
    // address serves as the non-null mark.
    m_itemRiferimento = c.riferimento ? this : nullptr;

    // The record decides the fill alone: an index that names no entry leaves none.
    m_fill = nullptr;
    m_indexFill = 0;
    if (type() != tipoItem(TYPE_DIMENSION)) {
        // A fill type without an index list passes its stored number on untranslated. With a list,
        // a negative result skips setIndexFill and m_fill stays null.
        const indicistile::ListaFile lista = indicistile::listaRiempimenti(c.tipoFill);
        const int indice = lista ? indicistile::daLeggere(win, lista, c.indiceFill) : c.indiceFill;
        if (indice >= 0 || !lista)
            setIndexFill(indice, c.tipoFill);
    }

    m_arrotonda = c.arrotonda;
    m_coeffArrotondamento = c.coeffArrotondamento;
    // The polygon owns its path, so the old one is freed before it is replaced, which also covers
    // reading into a polygon that already had one.
    delete m_path;
    m_path = c.haPercorso ? new QPainterPath(c.percorso) : nullptr;
    m_quota = c.quota;
    m_pendenzaSol = c.pendenza;
    m_tipoPendenza = c.tipoPendenza;
    for (int i = 0; i < kNumParti; ++i)
        m_parteVisibile.at(std::size_t(i)) = c.parteVisibile[i];
    m_smussa = c.smussa;
    m_tipo3D = c.tipo3D;
    for (int i = 0; i < kNumParti; ++i) {
        const int numero = indicistile::daLeggere(win, &MainWindow::indiceMateriali, c.materiali[i]);
        m_solaioMat.at(std::size_t(i)) = indicistile::materialeDaIndice(win, numero);
    }
    mz = c.mz;
    // Gives each vertex a height: four points with two stored heights get two zeros added. Surplus
    // heights are kept.
    while (mz.size() < polygon().size())
        mz.append(0);
    m_isHole = c.isHole;
    m_isSimple = c.isSimple;
    m_listCountour = c.contorni;
    // The stored stacking value is dropped: an element read goes on top.
    alzaZValue();
    if (c.haOpacita)
        setOpacity(c.opacita);

    // Fills listaInt and listaBool, which everything below depends on; after damage they are not
    // consulted.
    CTipiElementi::deserialize(in);
    if (dannoPoligono(in, "its common block"))
        return;
    // The size tests let a record with shorter lists load, the missing values staying as they
    // were. The mask keeps the low 16 bits, so 3 stays 3 and 65535 becomes -1 in a 16-bit short.
    if (listaInt.size() > kIntTipologia)
        m_tipologia = short(quint32(listaInt.at(kIntTipologia)) & kMaschera16Bit);
    const int fori = listaInt.size() > kIntFori ? listaInt.at(kIntFori) : 0;
    if (listaBool.size() > kBoolComplanare)
        m_complanare = listaBool.at(kBoolComplanare);
    if (listaBool.size() > kBoolBordiVisibili)
        bordiVisibili = listaBool.at(kBoolBordiVisibili);
    if (listaBool.size() > kBoolSfondoOpaco)
        setSfondoOpaco(listaBool.at(kBoolSfondoOpaco));
    // Unlike its neighbours, this flag is set to false when the list is too short to hold it.
    setInvisibileInStampa(listaBool.size() > kBoolPoligonoInvisibileInStampa && listaBool.at(kBoolPoligonoInvisibileInStampa));

    m_stratigrafiaSolaio = nullptr;
    if (listaBool.size() > kBoolPoligonoHaStratigrafia && listaBool.at(kBoolPoligonoHaStratigrafia)) {
        qint32 numero = 0;
        in >> numero;
        if (dannoPoligono(in, "its build-up"))
            return;
        // The number has been taken from the stream by now, so an index outside the table costs
        // the polygon its build-up but does not disturb the holes that follow.
        const int indice = indicistile::daLeggere(win, &MainWindow::indiceStrati, numero);
        m_stratigrafiaSolaio = win && indice >= 0 && indice < win->stratigrafia.size() ? win->stratigrafia.at(indice)
                                                                                     : nullptr;
    }

    // The outermost polygon has depth 0 and each level of holes adds one. A record at the limit
    // may exist but may not hold holes itself, which bounds the recursion whatever the counts say.
    if (fori > 0 && profondita >= kMaxProfonditaFori) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: holes nested deeper than %1")
                                            .arg(kMaxProfonditaFori));
        return;
    }
    if (!streamcheck::conteggioPlausibile(in, fori, kByteMinimiRecord, "holes"))
        return;
    for (int i = 0; i < fori; ++i) {
        // The hole gets this polygon's window, so its own record is read with the same tables and
        // file version.
        auto* foro = new CTipoSolSpezRec(this, win);
        foro->leggiRecord(in, profondita + 1);
        if (in.status() != QDataStream::Ok) {
            // A half-read hole is discarded, while the holes read before it stay. The rounding and
            // roof steps below are then skipped.
            scarta(foro);
            return;
        }
        // Labels and handles come after the hole's record, when its outline is known.
        foro->addLabels();
        foro->addHandles();
        foro->setSelectableMovable();
        foro->selectItem();
    }

    if (listaInt.size() > kIntArrotondamento)
        setArrotondamentoRecord(listaInt.at(kIntArrotondamento));
    // A coplanar roof has its vertex heights calculated again, once outline, slope and type are in
    // place; other polygons keep the heights from the record.
    if (m_complanare && m_tipo3D == tetto)
        calcolaAltezzeVertici();
}
