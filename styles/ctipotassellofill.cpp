/*
 * Saves, loads, copies and compares a fill that repeats a drawing. The record holds the base fill,
 * the drawing's own record, then the offsets, coefficients, angle, image and brush. Loading builds
 * a new drawing, detaches it from scene and floor, and hands it to adottaDisegno() only after
 * everything has been read. The drawing is held by plain pointer and several records may point to
 * the same one, so its lifetime rests with its QObject parent.
 */
#include "styles/ctipotassellofill.h"

#include "app/mainwindow.h"
#include "core/letturagrafica.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "elements/ctipoobjrec.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QtDebug>

CTipoTasselloFill::CTipoTasselloFill(QObject* parent)
    : CTipoFill(parent)
{
}

// Nothing is deleted by hand: a drawing parented to this record goes with it through QObject, and
// one kept by another owner is left alone.
CTipoTasselloFill::~CTipoTasselloFill() = default;

void CTipoTasselloFill::copiaValori(const CTipoTasselloFill& altro)
{
    // Two brushes are copied: the base record's, reached through its accessors, and this class's
    // own member of the same name.
    setFillBrush(altro.fillBrush());
    brush = altro.brush;
    image = altro.image;
    oggetto = altro.oggetto;
    offsetIniX = altro.offsetIniX;
    offsetIniY = altro.offsetIniY;
    offsetTasselloX = altro.offsetTasselloX;
    offsetTasselloY = altro.offsetTasselloY;
    coeffDefX = altro.coeffDefX;
    coeffDefY = altro.coeffDefY;
    coeffScala = altro.coeffScala;
    angolo = altro.angolo;
}

void CTipoTasselloFill::adottaDisegno(CTipoObjRec* disegno, QObject* custode)
{
    // The drawing replaced is not deleted here, since other records may still point to it. A null
    // drawing just clears the reference.
    oggetto = disegno;
    if (disegno)
        disegno->setParent(custode ? custode : this);
}

void CTipoTasselloFill::serialize(QDataStream& out)
{
    CTipoFill::serialize(out);
    if (oggetto) {
        oggetto->serialize(out);
    } else {
        // A tile without a drawing stores an empty one: the record stays readable.
        CTipoObjRec vuoto(nullptr, qobject_cast<MainWindow*>(parent()));
        vuoto.serialize(out);
    }
    if (out.status() != QDataStream::Ok) {
        qCWarning(logStili, "Tile fill \"%s\" could not be written: its drawing could not be stored",
                  qPrintable(nomeFill()));
        return;
    }
    out << offsetIniX << offsetIniY << offsetTasselloX << offsetTasselloY << coeffDefX << coeffDefY << coeffScala
        << angolo << image << brush;
}

void CTipoTasselloFill::deserialize(QDataStream& in)
{
    CTipoFill::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // The drawing is read on the current floor, as its elements expect, then taken out of
    // the scene and off the floor: it exists only as the tile's pattern.
    auto* win = qobject_cast<MainWindow*>(parent());
    auto* disegno = new CTipoObjRec(win ? win->currentLayer() : nullptr, win);
    disegno->deserialize(in);
    if (disegno->scene())
        disegno->scene()->removeItem(disegno);
    // Needed even when there was no scene to leave: a parent item deletes its children along with
    // itself. Both detaching steps run before the status test, so they also cover a drawing about
    // to be deleted.
    disegno->setParentItem(nullptr);
    double iniX = 0, iniY = 0, passoX = 0, passoY = 0, defX = 0, defY = 0, scala = 0, angoloLetto = 0;
    QImage immagine;
    QBrush pennello;
    if (in.status() == QDataStream::Ok)
        in >> iniX >> iniY >> passoX >> passoY >> defX >> defY >> scala >> angoloLetto >> immagine;
    if (in.status() == QDataStream::Ok)
        letturaGrafica::leggiPennello(in, pennello);
    if (in.status() != QDataStream::Ok) {
        // The name logged is the one just read, as the base part is already in place.
        qCWarning(logStili).noquote()
            << QStringLiteral("Tile fill \"%1\" could not be read: damaged record").arg(nomeFill())
            << letturaFlusso::posizione(in);
        delete disegno;
        return;
    }
    adottaDisegno(disegno);
    offsetIniX = iniX;
    offsetIniY = iniY;
    offsetTasselloX = passoX;
    offsetTasselloY = passoY;
    coeffDefX = defX;
    coeffDefY = defY;
    coeffScala = scala;
    angolo = angoloLetto;
    image = immagine;
    brush = pennello;
}

bool CTipoTasselloFill::stessoContenuto(const CTipoFill& other) const
{
    const auto& altro = static_cast<const CTipoTasselloFill&>(other);
    if (offsetIniX != altro.offsetIniX || offsetIniY != altro.offsetIniY || offsetTasselloX != altro.offsetTasselloX
        || offsetTasselloY != altro.offsetTasselloY || coeffDefX != altro.coeffDefX || coeffDefY != altro.coeffDefY
        || coeffScala != altro.coeffScala || angolo != altro.angolo || nomeFill() != altro.nomeFill())
        return false;
    // Records that got their drawing through copiaValori() share the pointer and end here, as do
    // two without a drawing.
    if (oggetto == altro.oggetto)
        return true;
    if (!oggetto || !altro.oggetto)
        return false;
    // Two drawings count as one when their outlines and their number of items agree
    // (points and sizes compared fuzzily).
    const QRectF a = oggetto->boundingRect();
    const QRectF b = altro.oggetto->boundingRect();
    return a.topLeft() == b.topLeft() && a.size() == b.size()
        && oggetto->childItems().size() == altro.oggetto->childItems().size();
}
