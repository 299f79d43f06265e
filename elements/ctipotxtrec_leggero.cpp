// The light text: plain text, font and colour kept by the item and drawn without a text
// document. Measure labels are made light because a plan carries hundreds of thousands
// of them and a text document (two, with the item's own) costs far more than the label.
// Whatever needs a document — editing, a cursor, a wrapping width — builds it first,
// with the text, font, colour and margin the light text held.
#include "elements/ctipotxtrec.h"

#include "elements/documentotestosicuro.h"
#include "elements/statotestoleggero.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>


namespace {

// The HTML a light text writes: plain lines in one paragraph that keeps its spaces, which
// any HTML reader turns back into the same text.
const QString kInizioHtmlPiano = QStringLiteral("<html><body><p style=\"white-space: pre-wrap;\">");
const QString kFineHtmlPiano = QStringLiteral("</p></body></html>");
const QString kACapoHtml = QStringLiteral("<br />");

QString htmlDaTestoPiano(const QString& testo)
{
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (QString& riga : righe)
        riga = riga.toHtmlEscaped();
    return kInizioHtmlPiano + righe.join(kACapoHtml) + kFineHtmlPiano;
}

// Reads back exactly what htmlDaTestoPiano writes; false for any other HTML.
bool testoPianoDaHtmlSemplice(const QString& html, QString& testo)
{
    if (!html.startsWith(kInizioHtmlPiano) || !html.endsWith(kFineHtmlPiano))
        return false;
    QString corpo = html.mid(kInizioHtmlPiano.size(), html.size() - kInizioHtmlPiano.size() - kFineHtmlPiano.size());
    corpo.replace(kACapoHtml, QStringLiteral("\n"));
    if (corpo.contains(QLatin1Char('<')))
        return false;
    corpo.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    corpo.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    corpo.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Any entity left but the ampersand's own is for the full reader.
    const QString ampersand = QStringLiteral("&amp;");
    for (qsizetype i = corpo.indexOf(QLatin1Char('&')); i >= 0; i = corpo.indexOf(QLatin1Char('&'), i + 1)) {
        if (corpo.mid(i, ampersand.size()) != ampersand)
            return false;
    }
    corpo.replace(ampersand, QStringLiteral("&"));
    testo = corpo;
    return true;
}

// Any other HTML (documents written before light texts) is read by one shared safe
// document, so that a label still costs no document of its own.
QString testoPianoDaHtml(const QString& html)
{
    QString testo;
    if (testoPianoDaHtmlSemplice(html, testo))
        return testo;
    static QPointer<DocumentoTestoSicuro> lettore;
    if (!lettore)
        lettore = new DocumentoTestoSicuro(QCoreApplication::instance());
    lettore->setHtml(html);
    testo = lettore->toPlainText();
    lettore->clear();
    return testo;
}

// Plain lines measured as the document lays them out: each line its natural width and
// a whole-unit height. Shaping a text costs more than making its label, and an import
// gives tens of thousands of labels the same few texts in the labels' one font (its
// texts coming in between in their own fonts): the widths are kept per text for the
// last few fonts measured.
class MisureTestiPiani
{
public:
    QSizeF misura(const QFont& carattere, const QString& testo)
    {
        Misure& misure = misurePer(carattere);
        const qsizetype righe = testo.count(QLatin1Char('\n')) + 1;
        const auto trovata = misure.larghezze.constFind(testo);
        if (trovata != misure.larghezze.cend())
            return QSizeF(*trovata, misure.altezzaRiga * righe);
        qreal larghezza = 0;
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            larghezza = qMax(larghezza, misure.metrica.horizontalAdvance(riga));
        // Texts that never repeat (user texts, long lists of measures) must not grow it
        // without end.
        if (misure.larghezze.size() >= kTestiMassimi)
            misure.larghezze.clear();
        misure.larghezze.insert(testo, larghezza);
        return QSizeF(larghezza, misure.altezzaRiga * righe);
    }

private:
    static constexpr qsizetype kTestiMassimi = 4096;
    static constexpr size_t kCaratteriMassimi = 8;

    struct Misure {
        explicit Misure(const QFont& f)
            : carattere(f)
            , metrica(f)
            , altezzaRiga(std::ceil(metrica.ascent() + metrica.descent()))
        {
        }
        QFont carattere;
        QFontMetricsF metrica;
        qreal altezzaRiga;
        QHash<QString, qreal> larghezze;
    };

    // The font's measures, the last used first; the longest unused font gives way.
    Misure& misurePer(const QFont& carattere)
    {
        for (size_t i = 0; i < m_caratteri.size(); ++i) {
            if (m_caratteri[i].carattere == carattere) {
                if (i > 0)
                    std::rotate(m_caratteri.begin(), m_caratteri.begin() + std::ptrdiff_t(i),
                                m_caratteri.begin() + std::ptrdiff_t(i) + 1);
                return m_caratteri.front();
            }
        }
        if (m_caratteri.size() >= kCaratteriMassimi)
            m_caratteri.pop_back();
        m_caratteri.emplace(m_caratteri.begin(), carattere);
        return m_caratteri.front();
    }

    std::vector<Misure> m_caratteri;
};

// Light texts live on the GUI thread, as every graphics item.
QSizeF misuraTestoPiano(const QFont& carattere, const QString& testo)
{
    static MisureTestiPiani misure;
    return misure.misura(carattere, testo);
}

} // namespace

CTipoTxtRec::CTipoTxtRec(QGraphicsItem* parent, MainWindow* win, Leggero)
    : QGraphicsTextItem(parent)
    , CTipiElementi(nullptr)
    , m_leggero(std::make_unique<StatoLeggero>())
{
    bordiVisibili = false;
    // Hovers and drops only ever reach an edited text's document.
    setAcceptHoverEvents(false);
    setAcceptDrops(false);
    setMyDocument(win);
}

CTipoTxtRec* CTipoTxtRec::testoPiano(const QString& testo, QGraphicsItem* parent, MainWindow* win)
{
    auto* item = new CTipoTxtRec(parent, win, Leggero{});
    // A user's text, unlike a label, shows its grips.
    item->bordiVisibili = true;
    item->setPlainText(testo);
    return item;
}

void CTipoTxtRec::materializza()
{
    if (!m_leggero)
        return;
    prepareGeometryChange();
    const std::unique_ptr<StatoLeggero> stato = std::move(m_leggero);
    preparaDocumento();
    QGraphicsTextItem::document()->setDocumentMargin(stato->margine);
    QGraphicsTextItem::setFont(stato->font);
    ricordaPuntiDocumento();
    QGraphicsTextItem::setDefaultTextColor(stato->colore);
    QGraphicsTextItem::setPlainText(stato->testo);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

void CTipoTxtRec::testoLeggeroCambiato()
{
    prepareGeometryChange();
    m_leggero->misurato = false;
    update();
}

QRectF CTipoTxtRec::rettangoloLeggero() const
{
    if (m_leggero->misurato)
        return m_leggero->misura;
    const QSizeF testo = misuraTestoPiano(m_leggero->font, m_leggero->testo);
    const qreal margine = m_leggero->margine;
    m_leggero->misura = QRectF(0, 0, testo.width() + 2 * margine, testo.height() + 2 * margine);
    m_leggero->misurato = true;
    return m_leggero->misura;
}

void CTipoTxtRec::dipingiTestoLeggero(QPainter* painter) const
{
    const QFontMetricsF metrica(m_leggero->font);
    const qreal altezzaRiga = std::ceil(metrica.ascent() + metrica.descent());
    painter->setFont(m_leggero->font);
    painter->setPen(m_leggero->colore);
    QPointF linea(m_leggero->margine, m_leggero->margine + metrica.ascent());
    const QStringList righe = m_leggero->testo.split(QLatin1Char('\n'));
    for (const QString& riga : righe) {
        painter->drawText(linea, riga);
        linea.ry() += altezzaRiga;
    }
}

// ---- the members in front of the text item's ----------------------------------------------

QString CTipoTxtRec::toPlainText() const
{
    return m_leggero ? m_leggero->testo : QGraphicsTextItem::toPlainText();
}

void CTipoTxtRec::setPlainText(const QString& testo)
{
    if (!m_leggero) {
        QGraphicsTextItem::setPlainText(testo);
        return;
    }
    if (m_leggero->testo == testo)
        return;
    m_leggero->testo = testo;
    testoLeggeroCambiato();
}

QString CTipoTxtRec::toHtml() const
{
    return m_leggero ? htmlDaTestoPiano(m_leggero->testo) : QGraphicsTextItem::toHtml();
}

void CTipoTxtRec::setHtml(const QString& html)
{
    if (m_leggero)
        setPlainText(testoPianoDaHtml(html));
    else
        QGraphicsTextItem::setHtml(html);
}

QFont CTipoTxtRec::font() const
{
    return m_leggero ? m_leggero->font : QGraphicsTextItem::font();
}

void CTipoTxtRec::setFont(const QFont& carattere)
{
    if (!m_leggero) {
        QGraphicsTextItem::setFont(carattere);
        ricordaPuntiDocumento();
        return;
    }
    m_leggero->font = carattere;
    testoLeggeroCambiato();
}

QColor CTipoTxtRec::defaultTextColor() const
{
    return m_leggero ? m_leggero->colore : QGraphicsTextItem::defaultTextColor();
}

void CTipoTxtRec::setDefaultTextColor(const QColor& colore)
{
    if (!m_leggero) {
        QGraphicsTextItem::setDefaultTextColor(colore);
        return;
    }
    m_leggero->colore = colore;
    update();
}

Qt::TextInteractionFlags CTipoTxtRec::textInteractionFlags() const
{
    return m_leggero ? Qt::TextInteractionFlags(Qt::NoTextInteraction) : QGraphicsTextItem::textInteractionFlags();
}

void CTipoTxtRec::setTextInteractionFlags(Qt::TextInteractionFlags interazione)
{
    // A light text is never edited; any interaction needs the document.
    if (m_leggero && interazione == Qt::NoTextInteraction)
        return;
    materializza();
    QGraphicsTextItem::setTextInteractionFlags(interazione);
}

qreal CTipoTxtRec::textWidth() const
{
    return m_leggero ? -1 : QGraphicsTextItem::textWidth();
}

void CTipoTxtRec::setTextWidth(qreal larghezza)
{
    // Qt's layout never ends on a width that is no number (one measured between damaged
    // points): such a text is not wrapped.
    if (!std::isfinite(larghezza))
        larghezza = -1;
    // A light text is laid out at its natural width; wrapping needs the document.
    if (m_leggero && larghezza < 0)
        return;
    materializza();
    QGraphicsTextItem::setTextWidth(larghezza);
}

QTextDocument* CTipoTxtRec::document() const
{
    const_cast<CTipoTxtRec*>(this)->materializza();
    return QGraphicsTextItem::document();
}

QTextCursor CTipoTxtRec::textCursor() const
{
    const_cast<CTipoTxtRec*>(this)->materializza();
    return QGraphicsTextItem::textCursor();
}

void CTipoTxtRec::setTextCursor(const QTextCursor& cursore)
{
    materializza();
    QGraphicsTextItem::setTextCursor(cursore);
}

qreal CTipoTxtRec::margineDocumento() const
{
    return m_leggero ? m_leggero->margine : QGraphicsTextItem::document()->documentMargin();
}

void CTipoTxtRec::setMargineDocumento(qreal margine)
{
    if (!m_leggero) {
        QGraphicsTextItem::document()->setDocumentMargin(margine);
        return;
    }
    m_leggero->margine = margine;
    testoLeggeroCambiato();
}
