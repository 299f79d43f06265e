// Building and translating one palette button from its table row.
#include "app/vocepulsante.h"

#include "core/globaliunit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

QToolButton* VocePulsante::crea(Ui::MainWindow& ui, QWidget* genitore) const
{
    auto* pulsante = new QToolButton(genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    const QSize quadrato(kLatoPulsante, kLatoPulsante);
    // With the minimum set here and the maximum below, kLatoFisso pins the button at 32 x 32;
    // kSoloMassimo alone sets only the maximum, so a layout may still shrink it.
    if (proprieta & kLatoFisso)
        pulsante->setMinimumSize(quadrato);
    if (proprieta & (kLatoFisso | kSoloMassimo))
        pulsante->setMaximumSize(quadrato);
    if (!geometria.isEmpty())
        pulsante->setGeometry(geometria);
    if (proprieta & kManina)
        pulsante->setCursor(QCursor(Qt::PointingHandCursor));
    if (icona)
        pulsante->setIcon(QIcon(QString::fromLatin1(icona)));
    if (latoIcona > 0)
        pulsante->setIconSize(QSize(latoIcona, latoIcona));
    // Qt ignores setChecked on a button that is not checkable, so setCheckable comes first, and
    // kSelezionato has no effect without kSelezionabile.
    if (proprieta & kSelezionabile) {
        pulsante->setCheckable(true);
        pulsante->setAutoExclusive(true);
        pulsante->setChecked(proprieta & kSelezionato);
    }
    // The row's member pointer picks the field of the form; traduci reads the button back from it,
    // so crea has to run first for the same form.
    ui.*membro = pulsante;
    return pulsante;
}

void VocePulsante::traduci(Ui::MainWindow& ui) const
{
    QToolButton* pulsante = ui.*membro;
    if (suggerimento)
        pulsante->setToolTip(QCoreApplication::translate("MainWindow", suggerimento));
    if (testo)
        pulsante->setText(QCoreApplication::translate("MainWindow", testo));
}
