// The dimension's record: the polygon element's record (whose integer list carries the
// rounding mode), then the label font, the distances, the angle, the marker kind, the
// label and marker counts, the label records, the marker records of documents older
// than kSerieMarkerRicostruiti, and a stacking value that readers drop.
#include "elements/ctipoquoterec.h"
#include "core/zvaloreregistrato.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "core/letturagrafica.h"
#include "elements/elementicomuni.h"
#include "scene/labelgraphics.h"
#include "scene/mymarkergraphicitem.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>

namespace {
// A marker record holds at least its position, elevation, text length, kind, index and
// two stacking values.
constexpr qint64 kByteMinimiMarker = 2 * streamcheck::kByteDouble + streamcheck::kByteDouble
                                     + streamcheck::kByteString + streamcheck::kByteInt32
                                     + streamcheck::kByteDouble + streamcheck::kByteInt32
                                     + streamcheck::kByteDouble;
// Markers read from old records lie under the dimension line.
constexpr qreal kZValueMarkerLetto = -1;

bool dannoQuota(QDataStream& in, const char* dove)
{
    if (in.status() == QDataStream::Ok)
        return false;
    qCWarning(logElementi) << "CTipoQuoteRec::deserialize: damaged dimension record at" << dove
                           << letturaFlusso::posizione(in);
    return true;
}
}

void CTipoQuoteRec::serialize(QDataStream& out)
{
    CTipoSolSpezRec::serialize(out);
    const QList<LabelGraphics*> labels = etichette();
    const QList<MyMarkerGraphicItem*> tutti = markers();
    out << m_font << double(m_distanzaTesto) << double(m_trattini) << double(m_angolo) << qint32(m_marker);
    out << qint32(labels.size()) << qint32(tutti.size());
    for (LabelGraphics* label : labels)
        label->serialize(out);
    out << zValueRegistrato(this);
    qCDebug(logElementi) << "arrotiondamento" << m_arrotondamento;
}

void CTipoQuoteRec::deserialize(QDataStream& in)
{
    // A record without the rounding entry reads as no rounding.
    m_arrotondamento = kArrNessuno;
    CTipoSolSpezRec::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;

    QFont carattere;
    double distanza = 0, trattini = 0, angolo = 0;
    qint32 marker = 0, quanteEtichette = 0, quantiMarker = 0;
    letturaGrafica::leggiCarattere(in, carattere);
    in >> distanza >> trattini >> angolo >> marker >> quanteEtichette >> quantiMarker;
    if (dannoQuota(in, "its own fields"))
        return;
    if (!MyMarkerGraphicItem::tipoValido(marker)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged dimension record: unknown marker kind %1").arg(marker));
        return;
    }
    if (!streamcheck::conteggioPlausibile(in, quanteEtichette, kByteMinimiEtichetta, "dimension labels"))
        return;
    // Newer records count their markers without holding them: only the sign is checked
    // here, the size where the records follow.
    if (quantiMarker < 0) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged dimension record: negative marker count %1")
                                            .arg(quantiMarker));
        return;
    }
    m_font = carattere;
    m_distanzaTesto = distanza;
    m_trattini = trattini;
    m_angolo = angolo;
    m_marker = MarkerType(marker);

    if (!leggiEtichette(in, quanteEtichette))
        return;
    MainWindow* win = myDocument();
    const int serie = win ? win->fileVersion() : serieDocumento;
    if (serie < kSerieMarkerRicostruiti && !leggiMarker(in, quantiMarker))
        return;
    updateLabelsFont();

    double zScartato = 0;
    in >> zScartato;
    if (dannoQuota(in, "its stacking value"))
        return;
    // The stored stacking value is dropped: an element read goes on top.
    alzaZValue();
    setFill(nullptr);
    setIndexFill(0, undefined);
    bordiVisibili = true;
}

bool CTipoQuoteRec::leggiEtichette(QDataStream& in, int quante)
{
    for (int i = 0; i < quante; ++i) {
        auto* label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
        label->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoQuoteRec::deserialize: damaged label" << i + 1 << "of" << quante
                                   << letturaFlusso::posizione(in);
            scarta(label);
            return false;
        }
        label->setFont(m_font);
    }
    return true;
}

bool CTipoQuoteRec::leggiMarker(QDataStream& in, int quanti)
{
    if (!streamcheck::conteggioPlausibile(in, quanti, kByteMinimiMarker, "dimension markers"))
        return false;
    for (int i = 0; i < quanti; ++i) {
        auto* marker = new MyMarkerGraphicItem(0, m_marker, QPointF(0, 0), this);
        marker->setMyDocument(myDocument());
        marker->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qCWarning(logElementi) << "CTipoQuoteRec::deserialize: damaged marker" << i + 1 << "of" << quanti
                                   << letturaFlusso::posizione(in);
            scarta(marker);
            return false;
        }
        marker->setZValue(kZValueMarkerLetto);
        marker->setFlag(ItemIsSelectable, false);
    }
    return true;
}
