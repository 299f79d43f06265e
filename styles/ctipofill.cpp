#include "styles/ctipofill.h"

#include "app/mainwindow.h"
#include "core/letturagrafica.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"

#include <QDataStream>
#include <QPixmap>

namespace {

// Brush styles a record may carry: the patterns, the gradients and the texture.
bool stileValido(qint32 stile)
{
    return (stile >= Qt::NoBrush && stile <= Qt::ConicalGradientPattern) || stile == Qt::TexturePattern;
}

bool stileSoloMotivo(qint32 stile)
{
    return stile >= Qt::NoBrush && stile <= Qt::DiagCrossPattern;
}

template <typename T>
int posizioneInTabella(const QVector<T*>& tabella, const CTipoFill* fill)
{
    for (int i = 0; i < tabella.size(); ++i) {
        if (static_cast<const CTipoFill*>(tabella.at(i)) == fill)
            return i;
    }
    return -1;
}

}

CTipoFill::CTipoFill(QObject* parent)
    : QObject(parent)
{
}

void CTipoFill::serialize(QDataStream& out)
{
    const qint32 stile = brush.style();
    out << kFormatoRecord << name << brush << stile;
    // The texture goes out a second time on its own: readers take it from here.
    if (stile == Qt::TexturePattern)
        out << brush.texture();
}

void CTipoFill::deserialize(QDataStream& in)
{
    qint32 formato = 0;
    QString nome;
    QBrush letto;
    qint32 stile = 0;
    in >> formato;
    if (!letturaFlusso::leggiStringa(in, nome))
        return;
    if (!letturaGrafica::leggiPennello(in, letto))
        return;
    in >> stile;
    if (in.status() != QDataStream::Ok)
        return;
    if (!stileValido(stile)) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Damaged record: fill \"%1\" has unknown brush style %2").arg(nome).arg(stile));
        return;
    }
    // The trailing pixmap is there exactly when the writer's style was the texture.
    if (stile == Qt::TexturePattern) {
        QPixmap texture;
        in >> texture;
        if (in.status() != QDataStream::Ok)
            return;
        letto.setTexture(texture);
    } else if (stile != letto.style() && stileSoloMotivo(stile)) {
        // A gradient cannot be set by style alone: it stays as the brush carried it.
        letto.setStyle(Qt::BrushStyle(stile));
    }
    name = nome;
    brush = letto;
}

bool CTipoFill::operator==(const CTipoFill& other) const
{
    const int kind = tipo();
    if (kind != other.tipo() || kind < bitmap || kind > gradiente)
        return false;
    return stessoContenuto(other);
}

bool CTipoFill::stessoContenuto(const CTipoFill& other) const
{
    // Colours and transforms do not count: two fills of the same pattern and name are one.
    return brush.style() == other.brush.style()
        && brush.texture().size() == other.brush.texture().size()
        && name == other.name;
}

int CTipoFill::indiceFill(MainWindow* win) const
{
    const int kind = tipo();
    if (kind < bitmap || kind > gradiente)
        return 0;
    if (!win)
        return -1;
    switch (kind) {
    case bitmap:
        return posizioneInTabella(win->bitmapFill, this);
    case image:
        return posizioneInTabella(win->bitmapImage, this);
    case diagonali:
        return posizioneInTabella(win->diagonaleFill, this);
    case tassello:
        return posizioneInTabella(win->tasselloFill, this);
    case autocad:
        return posizioneInTabella(win->hatchFill, this);
    case gradiente:
        return posizioneInTabella(win->gradienteFill, this);
    }
    return -1;
}
