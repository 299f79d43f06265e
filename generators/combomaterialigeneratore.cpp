/*
 * Fills the generators' material combos from the main window's material table and turns a chosen
 * row back into a table entry. The two functions depend on one rule: combo row and table index are
 * the same number, with row 0 standing for no material. Rows must therefore not be sorted, skipped
 * or inserted elsewhere.
 */
#include "generators/combomaterialigeneratore.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "styles/combomaterialedelegate.h"
#include "styles/materialicombobox.h"

#include <QBrush>
#include <QComboBox>
#include <QImage>
#include <QPixmap>

namespace {
QBrush campioneGeneratore(const CTipoMateriale& materiale, QSize lato)
{
    // The texture is used only when it is switched on, has a loaded image and the requested size
    // is not empty; otherwise the swatch is the plain colour.
    const CtipoTexture* texture = materiale.textureDiffuse;
    if (materiale.textureAttiva && texture && texture->hBitDiffuse && !texture->hBitDiffuse->isNull()
        && !lato.isEmpty())
        return QBrush(QPixmap::fromImage(texture->hBitDiffuse->scaled(lato, Qt::KeepAspectRatio)));
    return QBrush(materiale.coloreMatRGB);
}
}

namespace comboMaterialiGeneratore {

void riempi(MainWindow* win, const QList<QComboBox*>& combi, QSize lato)
{
    if (!win || combi.isEmpty())
        return;
    // Owned by the dialog, so it outlives every combo that paints with it.
    auto* delegato = new comboMaterialeDelegate(combi.constFirst()->window());
    const QComboBox* nomi = win->ui ? win->ui->materiali : nullptr;
    for (QComboBox* combo : combi) {
        combo->clear();
        combo->setItemDelegate(delegato);
        combo->addItem(QObject::tr("Nessuno"));
        // Table entry 0 is passed over because row 0 is already taken. A null entry still gets a
        // row, so later rows keep their index.
        for (int i = 1; i < win->materiale.size(); ++i) {
            const CTipoMateriale* voce = win->materiale.at(i);
            QString nome = nomi && i < nomi->count() ? nomi->itemText(i) : QString();
            if (nome.isEmpty() && voce)
                nome = voce->nomeMateriale;
            combo->addItem(nome);
            if (voce)
                combo->setItemData(i, campioneGeneratore(*voce, lato), Qt::DecorationRole);
        }
    }
}

CTipoMateriale* materialeScelto(MainWindow* win, const QComboBox* combo)
{
    if (!win || !combo)
        return nullptr;
    const int indice = combo->currentIndex();
    // Row 0 and the -1 of a combo without selection both give null.
    return indice > 0 && indice < win->materiale.size() ? win->materiale.at(indice) : nullptr;
}

}
