// The light text: plain text, font and colour kept by the item and drawn without a text
// document. Measure labels are made light because a plan carries hundreds of thousands
// of them and a text document (two, with the item's own) costs far more than the label.
// Whatever needs a document — editing, a cursor, a wrapping width — builds it first,
// with the text, font, colour and margin the light text held.
#include "elements/ctipotxtrec.h"

#include "elements/documentotestosicuro.h"
#include "elements/statotestoleggero.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <utility>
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

// The text of an HTML body that holds one run of plain text: only the entities
// toHtmlEscaped writes; false for any tag or other entity.
bool testoDaCorpoHtml(QString corpo, QString& testo)
{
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

// Reads back exactly what htmlDaTestoPiano writes; false for any other HTML.
bool testoPianoDaHtmlSemplice(const QString& html, QString& testo)
{
    if (!html.startsWith(kInizioHtmlPiano) || !html.endsWith(kFineHtmlPiano))
        return false;
    QString corpo = html.mid(kInizioHtmlPiano.size(), html.size() - kInizioHtmlPiano.size() - kFineHtmlPiano.size());
    corpo.replace(kACapoHtml, QStringLiteral("\n"));
    return testoDaCorpoHtml(corpo, testo);
}

// What a text document in one font writes around a single plain line, the HTML cut at
// the line. Qt is asked once per font, so that a text read needs no document of its own
// to know that its document would write the same HTML again.
struct CorniceDocumento {
    QString prima;
    QString dopo;
    // Whether a document that reads this HTML and then takes the font writes it again
    // unchanged (a font sized in pixels does not).
    bool siRilegge = false;
};

CorniceDocumento corniceDocumento(const QFont& carattere)
{
    constexpr size_t kCaratteriMassimi = 8;
    // A private-use character: the frame around it holds no copy of it.
    const QString segnaposto(QChar(0xE000));
    static std::vector<std::pair<QFont, CorniceDocumento>> cornici;
    for (const auto& [font, cornice] : cornici) {
        if (font == carattere)
            return cornice;
    }
    QTextDocument documento;
    documento.setDefaultFont(carattere);
    documento.setPlainText(segnaposto);
    const QString html = documento.toHtml();
    const qsizetype dove = html.indexOf(segnaposto);
    QTextDocument rilettura;
    rilettura.setHtml(html);
    rilettura.setDefaultFont(carattere);
    CorniceDocumento cornice{html.left(dove), html.mid(dove + segnaposto.size()), rilettura.toHtml() == html};
    if (cornici.size() >= kCaratteriMassimi)
        cornici.erase(cornici.begin());
    cornici.emplace_back(carattere, cornice);
    return cornice;
}

// Characters a document lays out otherwise than one left-to-right run drawn as it is:
// controls and tabs, breaks, fixed spaces, right-to-left scripts and their marks, and
// the pairs outside the basic plane (their fallback fonts).
bool unaRigaSemplice(const QString& testo)
{
    for (const QChar c : testo) {
        if (c.unicode() < 0x20 || c == QChar::Nbsp || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c.isSurrogate())
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirNSM:
        case QChar::DirBN:
            return false;
        default:
            break;
        }
    }
    return !testo.isEmpty();
}

QString htmlInFormaDocumento(const QFont& carattere, const QString& testo)
{
    const CorniceDocumento cornice = corniceDocumento(carattere);
    return cornice.prima + testo.toHtmlEscaped() + cornice.dopo;
}

// The one plain line of `html` when it is exactly what a document in `carattere` writes
// for it.
bool testoDaFormaDocumento(const QString& html, const QFont& carattere, QString& testo)
{
    const CorniceDocumento cornice = corniceDocumento(carattere);
    if (!cornice.siRilegge)
        return false;
    const qsizetype cornici = cornice.prima.size() + cornice.dopo.size();
    if (html.size() <= cornici || !html.startsWith(cornice.prima) || !html.endsWith(cornice.dopo))
        return false;
    const QString corpo = html.mid(cornice.prima.size(), html.size() - cornici);
    QString letto;
    if (!testoDaCorpoHtml(corpo, letto) || letto.toHtmlEscaped() != corpo || !unaRigaSemplice(letto))
        return false;
    testo = letto;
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
    // `interlinea`: the line's leading counted in, as a text document counts it.
    QSizeF misura(const QFont& carattere, const QString& testo, bool interlinea)
    {
        Misure& misure = misurePer(carattere);
        const qreal altezzaRiga = interlinea ? misure.altezzaRigaInterlinea : misure.altezzaRiga;
        const qsizetype righe = testo.count(QLatin1Char('\n')) + 1;
        const auto trovata = misure.larghezze.constFind(testo);
        if (trovata != misure.larghezze.cend())
            return QSizeF(*trovata, altezzaRiga * righe);
        qreal larghezza = 0;
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            larghezza = qMax(larghezza, misure.metrica.horizontalAdvance(riga));
        // Texts that never repeat (user texts, long lists of measures) must not grow it
        // without end.
        if (misure.larghezze.size() >= kTestiMassimi)
            misure.larghezze.clear();
        misure.larghezze.insert(testo, larghezza);
        return QSizeF(larghezza, altezzaRiga * righe);
    }

private:
    static constexpr qsizetype kTestiMassimi = 4096;
    static constexpr size_t kCaratteriMassimi = 8;

    struct Misure {
        explicit Misure(const QFont& f)
            : carattere(f)
            , metrica(f)
            , altezzaRiga(std::ceil(metrica.ascent() + metrica.descent()))
            , altezzaRigaInterlinea(std::ceil(metrica.ascent() + metrica.descent() + std::max<qreal>(0, metrica.leading())))
        {
        }
        QFont carattere;
        QFontMetricsF metrica;
        qreal altezzaRiga;
        qreal altezzaRigaInterlinea;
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
QSizeF misuraTestoPiano(const QFont& carattere, const QString& testo, bool interlinea)
{
    static MisureTestiPiani misure;
    return misure.misura(carattere, testo, interlinea);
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

CTipoTxtRec* CTipoTxtRec::daLeggere(QGraphicsItem* parent)
{
    auto* item = new CTipoTxtRec(parent, nullptr, Leggero{});
    item->m_leggero->inAttesaDiRecord = true;
    return item;
}

bool CTipoTxtRec::restaLeggeroDopoLettura(const QString& html, const QFont& carattere)
{
    QString testo;
    if (!m_leggero || !testoDaFormaDocumento(html, carattere, testo))
        return false;
    // The font sets the small-font magnification the bounds read at once: Qt is told
    // while they are still the old ones.
    prepareGeometryChange();
    m_leggero->testo = testo;
    m_leggero->font = carattere;
    m_leggero->forma = StatoLeggero::Forma::Letta;
    testoLeggeroCambiato();
    return true;
}

void CTipoTxtRec::materializza()
{
    if (!m_leggero)
        return;
    prepareGeometryChange();
    const std::unique_ptr<StatoLeggero> stato = std::move(m_leggero);
    preparaDocumento();
    QGraphicsTextItem::document()->setDocumentMargin(stato->margine);
    if (stato->forma == StatoLeggero::Forma::Letta) {
        // The document the reader would have built: the HTML read, then the font.
        QGraphicsTextItem::setHtml(htmlInFormaDocumento(stato->font, stato->testo));
        QGraphicsTextItem::setFont(stato->font);
    } else {
        QGraphicsTextItem::setFont(stato->font);
        QGraphicsTextItem::setPlainText(stato->testo);
    }
    ricordaPuntiDocumento();
    QGraphicsTextItem::setDefaultTextColor(stato->colore);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

bool CTipoTxtRec::sceneEvent(QEvent* event)
{
    if (m_leggero) {
        switch (event->type()) {
        case QEvent::GraphicsSceneMousePress:
        case QEvent::GraphicsSceneMouseMove:
        case QEvent::GraphicsSceneMouseRelease:
        case QEvent::GraphicsSceneMouseDoubleClick:
        case QEvent::GraphicsSceneHoverEnter:
        case QEvent::GraphicsSceneHoverMove:
        case QEvent::GraphicsSceneHoverLeave:
        case QEvent::GraphicsSceneDragEnter:
        case QEvent::GraphicsSceneDragMove:
        case QEvent::GraphicsSceneDragLeave:
        case QEvent::GraphicsSceneDrop:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::InputMethod:
            materializza();
            break;
        default:
            break;
        }
    }
    return QGraphicsTextItem::sceneEvent(event);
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
    // Labels keep the measure they always had; a text read is one line of a document.
    const QSizeF testo = misuraTestoPiano(m_leggero->font, m_leggero->testo,
                                          m_leggero->forma != StatoLeggero::Forma::Semplice);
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
    // A text read keeps the formats its HTML gave the document: a new text goes there.
    if (m_leggero->forma == StatoLeggero::Forma::Letta) {
        materializza();
        QGraphicsTextItem::setPlainText(testo);
        return;
    }
    m_leggero->testo = testo;
    testoLeggeroCambiato();
}

QString CTipoTxtRec::htmlTestoPiano(const QString& testo)
{
    return htmlDaTestoPiano(testo);
}

QString CTipoTxtRec::toHtml() const
{
    if (!m_leggero)
        return QGraphicsTextItem::toHtml();
    return m_leggero->forma == StatoLeggero::Forma::Semplice ? htmlDaTestoPiano(m_leggero->testo)
                                                             : htmlInFormaDocumento(m_leggero->font, m_leggero->testo);
}

void CTipoTxtRec::setHtml(const QString& html)
{
    if (m_leggero && m_leggero->forma != StatoLeggero::Forma::Semplice)
        materializza();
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
    // The bounds read the font's size at once (the small-font magnification), before the
    // measure of the lines is made again: Qt is told of the change while they are still
    // the old ones, or it takes the text out of the wrong cells of its index.
    prepareGeometryChange();
    if (m_leggero && m_leggero->forma == StatoLeggero::Forma::Letta && m_leggero->font != carattere)
        materializza();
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
    if (m_inModifica)
        return m_coloreSalvato;
    return m_leggero ? m_leggero->colore : QGraphicsTextItem::defaultTextColor();
}

void CTipoTxtRec::setDefaultTextColor(const QColor& colore)
{
    if (m_inModifica) {
        m_coloreSalvato = colore;
        return;
    }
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
    // A document lays a margin out in whole units, which the light measure does not.
    if (m_leggero && m_leggero->forma != StatoLeggero::Forma::Semplice && margine != 0)
        materializza();
    if (!m_leggero) {
        QGraphicsTextItem::document()->setDocumentMargin(margine);
        return;
    }
    m_leggero->margine = margine;
    testoLeggeroCambiato();
}
