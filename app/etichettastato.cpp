#include "app/etichettastato.h"

#include <QEvent>
#include <QFontInfo>

#include <algorithm>

namespace {
// The shapes a label keeps the size of: the coordinates take a handful (signs, units).
constexpr int kMisureTenute = 64;
}

EtichettaStato::EtichettaStato(const QString& testo, int larghezzaMinima, QWidget* parent, int larghezzaMassima)
    : QLabel(testo, parent)
    , m_larghezzaMinima(larghezzaMinima)
    , m_larghezzaMassima(larghezzaMassima)
{
    m_passoFisso = QFontInfo(font()).fixedPitch();
    adatta();
}

void EtichettaStato::scrivi(QLabel* etichetta, const QString& testo)
{
    if (!etichetta || testo == etichetta->text())
        return;
    etichetta->setText(testo);
    if (auto* stato = qobject_cast<EtichettaStato*>(etichetta))
        stato->adatta();
}

void EtichettaStato::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    // The text's size follows its font and style.
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) {
        m_misure.clear();
        m_passoFisso = QFontInfo(font()).fixedPitch();
        adatta();
    }
}

QString EtichettaStato::sagoma(const QString& testo) const
{
    if (!m_passoFisso)
        return testo;
    // A number's characters, and the blanks its field is padded with, are ones every
    // fixed-pitch font has, all as wide.
    static const QString numerici = QStringLiteral("0123456789 +-.,");
    QString s = testo;
    for (QChar& c : s)
        if (numerici.contains(c))
            c = QLatin1Char('0');
    return s;
}

void EtichettaStato::adatta()
{
    // Measuring lays the text out again, glyph by glyph, at every pointer move; a
    // coordinate of as many digits takes the size measured before.
    const QString chiave = sagoma(text());
    auto misura = m_misure.constFind(chiave);
    if (misura == m_misure.constEnd()) {
        if (m_misure.size() >= kMisureTenute)
            m_misure.clear();
        m_metro.setFont(font());
        m_metro.setContentsMargins(contentsMargins());
        m_metro.setMargin(margin());
        m_metro.setIndent(indent());
        m_metro.setTextFormat(textFormat());
        m_metro.setText(text());
        QSize data = m_metro.sizeHint().expandedTo(QSize(m_larghezzaMinima, 0));
        data.setWidth(std::min(data.width(), m_larghezzaMassima));
        misura = m_misure.insert(chiave, data);
    }
    if (minimumSize() != *misura || maximumSize() != *misura)
        setFixedSize(*misura);
}
