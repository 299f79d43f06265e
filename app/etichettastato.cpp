#include "app/etichettastato.h"

#include <QEvent>

EtichettaStato::EtichettaStato(const QString& testo, int larghezzaMinima, QWidget* parent)
    : QLabel(testo, parent)
    , m_larghezzaMinima(larghezzaMinima)
{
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
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        adatta();
}

void EtichettaStato::adatta()
{
    const QSize misura = sizeHint().expandedTo(QSize(m_larghezzaMinima, 0));
    if (minimumSize() != misura || maximumSize() != misura)
        setFixedSize(misura);
}
