// The record of the circle and ellipse: its own fields, then the element's common block,
// whose flag list carries the border, background, print and bevel flags.
#include "elements/ctipoellisserec.h"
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
enum FlagRecordEllisse { kFlagEllisseBordi = 0, kFlagEllisseSmussa = 3 };

void segnalaEllisseDanneggiata(const QDataStream& in)
{
    qCWarning(logElementi) << "CTipoEllisseRec::deserialize: damaged circle record" << letturaFlusso::posizione(in);
}
}

void CTipoEllisseRec::serialize(QDataStream& out)
{
    const MainWindow* win = myDocument();
    out << rect() << pos() << double(m_z) << double(m_radius) << double(m_radius2) << m_center << codice();
    out << pen() << brush().texture() << brush().color() << m_coloreArea << transform() << zValueRegistrato(this);
    out << m_collegaRaggi << double(m_altezza) << double(m_quota) << double(opacity());
    scriviIndiciStile(out, win);
    // The kind as stored: a kind this version does not know goes back out unchanged.
    out << qint32(m_tipo3D);
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceMateriali,
                                          indicistile::indiceMateriale(win, m_materiale)));
    scriviCodaRecord(out, win, {}, {m_smussa});
}

void CTipoEllisseRec::deserialize(QDataStream& in)
{
    MainWindow* win = myDocument();
    const int serie = win ? win->fileVersion() : serieDocumento;
    QRectF rettangolo;
    QPointF posizione, centro;
    double z = 0, raggio = 0, raggio2 = 0, zValore = 0, altezza = 0, quota = 0, opacita = 1;
    elementoForma::AspettoLetto aspetto;
    QTransform trasformazione;
    bool collega = false;
    qint32 tipoLinea = 0, spessoreLetto = 0, solido = dueDim, materiale = 0, indice = 0, tipo = undefined;
    in >> rettangolo >> posizione >> z >> raggio >> raggio2 >> centro;
    if (!elementoForma::leggiAspetto(in, aspetto)) {
        segnalaEllisseDanneggiata(in);
        return;
    }
    letturaFlusso::leggiTrasformazionePiana(in, trasformazione);
    in >> zValore >> collega >> altezza >> quota;
    const bool conOpacita = serie > kSerieSenzaOpacita;
    if (conOpacita)
        in >> opacita;
    in >> tipoLinea >> spessoreLetto >> solido >> materiale >> indice >> tipo;
    // Nothing is taken from a damaged record.
    if (in.status() != QDataStream::Ok) {
        segnalaEllisseDanneggiata(in);
        return;
    }

    senzaNotifiche(this, [&] { setRect(rettangolo); });
    prendiComuniLetti(posizione, trasformazione, z, aspetto, conOpacita ? std::optional(opacita) : std::nullopt,
                      tipoLinea, spessoreLetto);
    m_radius = raggio;
    m_radius2 = raggio2;
    m_center = centro;
    m_collegaRaggi = collega;
    m_altezza = altezza;
    m_quota = quota;
    m_tipo3D = solido;
    // A material the file's list or the table does not hold (-1 included) is no material.
    m_materiale = indicistile::materialeDaIndice(win, indicistile::daLeggere(win, &MainWindow::indiceMateriali,
                                                                              materiale));
    leggiFillRecord(indice, tipo);
    // The stored stacking value is dropped: an ellipse read goes on top.
    alzaZValue();

    if (!leggiCodaRecord(in, kFlagEllisseBordi)) {
        segnalaEllisseDanneggiata(in);
        return;
    }
    // After the border, background and print flags.
    m_smussa = listaBool.value(kFlagEllisseSmussa, false);
}

bool CTipoEllisseRec::copiaDaRecord(CTipoEllisseRec* sorgente)
{
    return copiaInMemoria(sorgente, this, "CTipoEllisseRec");
}
