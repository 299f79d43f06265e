#include "document/tabellestile.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "document/corpodocumento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QDataStream>

#include <utility>

namespace tabelleStile {

namespace {

// Entry 0 of the material table is the no-material slot: it stands first in every
// material list.
constexpr int kNessunMateriale = 0;

bool materialiUguali(const CTipoMateriale& a, const CTipoMateriale& b)
{
    return a.coloreMatRGB == b.coloreMatRGB && a.coloreSpeculareRGB == b.coloreSpeculareRGB
           && a.coloreTrasparenzaRGB == b.coloreTrasparenzaRGB && a.nomeMateriale == b.nomeMateriale
           && qFuzzyCompare(a.controlloSpeculare, b.controlloSpeculare)
           && qFuzzyCompare(a.coefficienteAmbientale, b.coefficienteAmbientale) && a.textureAttiva == b.textureAttiva
           && textureUguali(a.textureDiffuse, b.textureDiffuse);
}

bool spessoriUguali(const CSpessoreLinee& a, const CSpessoreLinee& b)
{
    return a.nome() == b.nome() && a.spessorePixel() == b.spessorePixel() && a.HPGL2Spess() == b.HPGL2Spess();
}

// The last entry of `tabella` from `da` on that `uguale` matches, -1 when none does.
template <typename T, typename Uguale>
int ultimoUguale(const QVector<T*>& tabella, const T& voce, int da, Uguale uguale)
{
    for (int i = int(tabella.size()) - 1; i >= da; --i) {
        if (tabella.at(i) && uguale(*tabella.at(i), voce))
            return i;
    }
    return -1;
}

// A read entry: the index of an equal entry of the table, the read one being dropped,
// or the read one appended. The stored position of the entry is the list's next one,
// whether or not an earlier entry went to the same index.
template <typename T, typename Uguale>
void unisci(QVector<T*>& tabella, T* letto, int da, QVector<int>& lista, Uguale uguale)
{
    const int trovato = ultimoUguale(tabella, *letto, da, uguale);
    if (trovato >= 0) {
        delete letto;
        lista.append(trovato);
        return;
    }
    tabella.append(letto);
    lista.append(int(tabella.size()) - 1);
}

// The entries of `tabella` that `lista` names, after their count; an index outside the
// table is written as an empty entry, so that the positions stay those of the list.
template <typename T>
void scriviVoci(QDataStream& out, const QVector<int>& lista, const QVector<T*>& tabella)
{
    out << qint32(lista.size());
    const T vuota;
    for (int indice : lista) {
        const T* voce = tabella.value(indice);
        (voce ? *voce : vuota).serialize(out);
    }
}

}

void scriviTipiLinea(QDataStream& out, MainWindow* win)
{
    scriviVoci(out, win->indiceTipiLinea, win->m_listTipoLinea);
}

void scriviMateriali(QDataStream& out, MainWindow* win)
{
    out << qint32(win->indiceMateriali.size());
    for (int i = kPrimoMateriale; i < win->indiceMateriali.size(); ++i) {
        if (CTipoMateriale* materiale = indicistile::materialeDaIndice(win, win->indiceMateriali.at(i))) {
            materiale->serialize(out);
        } else {
            CTipoMateriale vuoto(win);
            vuoto.serialize(out);
        }
    }
}

void scriviSpessori(QDataStream& out, MainWindow* win)
{
    scriviVoci(out, win->indiceSpessori, win->m_listSpessorePenne);
}

bool leggiTipiLinea(QDataStream& in, MainWindow* win)
{
    int n = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiTipoLinea, n, "line types"))
        return false;
    for (int i = 0; i < n; ++i) {
        auto* tipo = new CTipoLinea(win);
        tipo->deserialize(in);
        if (!ok(in)) {
            delete tipo;
            return false;
        }
        unisci(win->m_listTipoLinea, tipo, 0, win->indiceTipiLinea,
               [](const CTipoLinea& a, const CTipoLinea& b) { return a == b; });
    }
    return true;
}

bool leggiMateriali(QDataStream& in, MainWindow* win, ContatoreNomi contatore, QVector<CTipoMateriale*>* nuovi)
{
    qint32 n = 0;
    in >> n;
    if (!ok(in))
        return false;
    if (n < 0) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: %1 materials").arg(n));
        return false;
    }
    if (!streamcheck::conteggioPlausibile(in, qMax(0, n - kPrimoMateriale), kByteMinimiMateriale, "materials"))
        return false;
    win->indiceMateriali = {kNessunMateriale};
    QVector<CTipoMateriale*>& tabella = win->materiale;
    int conflitti = 0;
    for (int i = kPrimoMateriale; i < n; ++i) {
        auto* materiale = new CTipoMateriale(win);
        materiale->deserialize(in);
        if (!ok(in)) {
            delete materiale;
            return false;
        }
        const int trovato = ultimoUguale(tabella, *materiale, kPrimoMateriale, materialiUguali);
        if (trovato >= 0) {
            delete materiale;
            win->indiceMateriali.append(trovato);
            continue;
        }
        // A name already in use gets the clash counter appended, clash by clash.
        if (contatore == ContatoreNomi::PerMateriale)
            conflitti = 0;
        for (int j = kPrimoMateriale; j < tabella.size(); ++j) {
            if (tabella.at(j) && tabella.at(j)->nomeMateriale == materiale->nomeMateriale)
                materiale->nomeMateriale += QString::number(++conflitti);
        }
        tabella.append(materiale);
        win->indiceMateriali.append(int(tabella.size()) - 1);
        if (nuovi)
            nuovi->append(materiale);
    }
    win->numMateriali = int(tabella.size());
    return true;
}

bool leggiSpessori(QDataStream& in, MainWindow* win, SpessoriSottili sottili)
{
    int n = 0;
    if (!streamcheck::leggiConteggio(in, CSpessoreLinee::kByteRecord, n, "line thicknesses"))
        return false;
    for (int i = 0; i < n; ++i) {
        auto* spessore = new CSpessoreLinee(win);
        spessore->deserialize(in);
        if (!ok(in)) {
            delete spessore;
            return false;
        }
        if (sottili == SpessoriSottili::AZero && spessore->HPGL2Spess() < kSpessoreRealeMinimo)
            spessore->setHPGL2Spess(0.0);
        unisci(win->m_listSpessorePenne, spessore, 0, win->indiceSpessori, spessoriUguali);
    }
    return true;
}

}
