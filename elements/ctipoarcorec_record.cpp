// The record of the arc: its own fields and path, then the element's common block, whose
// flag list carries the kind and the border, background and print flags.
#include "elements/ctipoarcorec.h"
#include "core/zvaloreregistrato.h"
#include "core/letturacolore.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatocopia.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "core/letturaflusso.h"
#include "core/letturagrafica.h"
#include "core/letturaimmagine.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "styles/ctipofill.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QPen>
#include <QPixmap>
#include <QTransform>

using namespace elementoCurvo;

namespace {
// Positions of the flags in the common block's flag list.
enum FlagRecordArco { kFlagArcoAperto = 0, kFlagArcoBordi };

void segnalaArcoDanneggiato(const QDataStream& in)
{
    qCWarning(logElementi) << "CTipoArcoRec::deserialize: damaged arc record" << letturaFlusso::posizione(in);
}
}

void CTipoArcoRec::serialize(QDataStream& out)
{
    const MainWindow* win = myDocument();
    out << pos() << double(m_angoloIniziale) << double(m_angoloFinale) << double(m_z) << double(m_radius);
    out << m_center << codice() << pen() << brush().texture() << brush().color() << m_coloreArea;
    out << double(opacity());
    scriviIndiciStile(out, win);
    out << transform() << path() << zValueRegistrato(this);
    scriviCodaRecord(out, win, {m_tipoArco == arco}, {});
}

void CTipoArcoRec::deserialize(QDataStream& in)
{
    MainWindow* win = myDocument();
    const int serie = win ? win->fileVersion() : serieDocumento;
    QPointF posizione, centro;
    double inizio = 0, fine = 0, z = 0, raggio = 0, opacita = 1, zValore = 0;
    elementoForma::AspettoLetto aspetto;
    QTransform trasformazione;
    QPainterPath percorso;
    qint32 tipoLinea = 0, spessoreLetto = 0, indice = 0, tipo = undefined;
    in >> posizione >> inizio >> fine >> z >> raggio >> centro;
    if (!elementoForma::leggiAspetto(in, aspetto)) {
        segnalaArcoDanneggiato(in);
        return;
    }
    const bool conOpacita = serie > kSerieSenzaOpacita;
    if (conOpacita)
        in >> opacita;
    in >> tipoLinea >> spessoreLetto;
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    // The path's element count is checked against the bytes left before Qt reads it.
    if (in.status() != QDataStream::Ok || !letturaGrafica::leggiPercorso(in, percorso)) {
        segnalaArcoDanneggiato(in);
        return;
    }
    in >> zValore >> indice >> tipo;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        segnalaArcoDanneggiato(in);
        return;
    }

    prendiComuniLetti(posizione, trasformazione, z, aspetto, conOpacita ? std::optional(opacita) : std::nullopt,
                      tipoLinea, spessoreLetto);
    m_angoloIniziale = inizio;
    m_angoloFinale = fine;
    m_radius = raggio;
    setCenter(centro);
    setPath(percorso);
    leggiFillRecord(indice, tipo);
    // The stored stacking value is dropped: an arc read goes on top.
    alzaZValue();

    if (!leggiCodaRecord(in, kFlagArcoBordi)) {
        segnalaArcoDanneggiato(in);
        return;
    }
    if (listaBool.size() > kFlagArcoAperto)
        setTipoArco(listaBool.at(kFlagArcoAperto) ? arco : settore);
}

bool CTipoArcoRec::copiaDaRecord(CTipoArcoRec* sorgente)
{
    return copiaInMemoria(sorgente, this, "CTipoArcoRec");
}
