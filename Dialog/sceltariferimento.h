// The reference a deformation or mirror works about, as both dialogs offer it: the origin
// (local or global), a point clicked afterwards, or the selection's barycentre, which
// needs a selection. The remembered choice comes back unless it is no longer possible.
#ifndef SCELTARIFERIMENTO_H
#define SCELTARIFERIMENTO_H

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>

namespace sceltariferimento {

enum Riferimento { kOrigine = 0, kClickMouse = 1, kBaricentro = 2 };

inline void prepara(QButtonGroup* gruppo, QRadioButton* origine, QRadioButton* click, QRadioButton* baricentro,
                    int ricordato, bool locale, bool senzaSelezione)
{
    gruppo->setId(origine, kOrigine);
    gruppo->setId(click, kClickMouse);
    gruppo->setId(baricentro, kBaricentro);
    origine->setText(locale ? QCoreApplication::translate("DialogRiferimento", "- Origine Locale")
                            : QCoreApplication::translate("DialogRiferimento", "- Origine Globale"));
    if (ricordato == kClickMouse)
        click->setChecked(true);
    else if (ricordato == kBaricentro && !senzaSelezione)
        baricentro->setChecked(true);
    else
        origine->setChecked(true);
    baricentro->setEnabled(!senzaSelezione);
}

} // namespace sceltariferimento

#endif // SCELTARIFERIMENTO_H
