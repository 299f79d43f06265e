// Importing a drawing file headless: the options box answered as a user would, and the
// imported drawing's layers found again by name.
#ifndef IMPORTAZIONEFILE_H
#define IMPORTAZIONEFILE_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dxfimport/importadxfdwg.h"
#include "tests/exchange/rispostadialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QList>
#include <QTimer>

#include <functional>

namespace tavemtest {

// Answers the options box once it is up: `risposta` reads it and closes it. Stops with
// the test.
using RispostaOpzioni = RispostaDialogo<DialogDxfDwgOptions>;

// Unit entries of the options box.
constexpr int kUnitaMillimetri = 0;
constexpr int kUnitaCentimetri = 1;

// Imports the first layout of `percorso` in the unit `indiceUM`, left where the drawing
// puts it (not moved into the sheet), with or without its images and fills.
inline void importaFile(MainWindow* win, const QString& percorso, int indiceUM, bool immagini = false,
                        bool riempimenti = false)
{
    const RispostaOpzioni risposta([=](DialogDxfDwgOptions* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(indiceUM);
        d->findChild<QCheckBox*>(QStringLiteral("portadentro"))->setChecked(false);
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_immagini"))->setChecked(immagini);
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_riempimenti"))->setChecked(riempimenti);
        d->accept();
    });
    ImportaDxfDwg(win, percorso);
}

// The elements (of any kind) under `contenitore`, at any depth: a block reference's
// content stands in a group of its own.
inline int elementiSotto(QGraphicsItem* contenitore)
{
    int n = 0;
    if (!contenitore)
        return n;
    for (QGraphicsItem* figlio : contenitore->childItems())
        n += (dynamic_cast<CTipiElementi*>(figlio) ? 1 : 0) + elementiSotto(figlio);
    return n;
}

// The imported drawing's layer of that name under `piano`, null when there is none.
inline CTipoLucRec* livelloImportato(QGraphicsItem* piano, const QString& nome)
{
    for (QGraphicsItem* disegno : piano->childItems()) {
        if (disegno->type() != tipoItem(TYPE_DXFGRAPHICITEM))
            continue;
        for (QGraphicsItem* figlio : disegno->childItems()) {
            auto* livello = dynamic_cast<CTipoLucRec*>(figlio);
            if (livello && livello->getNomeLuc() == nome)
                return livello;
        }
    }
    return nullptr;
}

// The elements of kind T directly under `contenitore`.
template <class T>
QList<T*> elementiDi(QGraphicsItem* contenitore)
{
    QList<T*> trovati;
    if (!contenitore)
        return trovati;
    for (QGraphicsItem* figlio : contenitore->childItems())
        if (auto* elemento = dynamic_cast<T*>(figlio))
            trovati << elemento;
    return trovati;
}

} // namespace tavemtest

#endif // IMPORTAZIONEFILE_H
