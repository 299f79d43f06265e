/*
 * Lists the document's floors in a combo box, with an icon for their state, and records a floor as
 * a picture at a print scale set just for that recording.
 */
#include "print/elencopiani.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"

#include <QComboBox>
#include <QIcon>
#include <QScopeGuard>

namespace elencoPiani {

void riempi(QComboBox* lista, MainWindow* win)
{
    if (!lista || !win)
        return;
    const QIcon conElementi(QStringLiteral(":/icone/asterisco.png"));
    const QIcon vuoto(QStringLiteral(":/icone/Rettangolo.png"));
    const QIcon impaginato(QStringLiteral(":/icone/stampa.png"));
    const QList<CTipoLucRec*>& piani = win->mainHdl;
    for (int i = 0; i < piani.size(); ++i) {
        CTipoLucRec* piano = piani.at(i);
        // Entry i must stand for floor i, which holds when the list arrives empty.
        lista->addItem(piano->listaElementiVisibili().isEmpty() ? vuoto : conElementi,
                       QStringLiteral("%1 %2").arg(i + 1).arg(piano->getNomeLuc()));
    }
    for (const TipoLayout* foglio : std::as_const(win->layoutList)) {
        if (!foglio)
            continue;
        for (const TipoLayoutPiano* posto : foglio->layoutPiano) {
            // A null placement or an unknown floor gives -1 and marks nothing.
            const int i = posto ? int(piani.indexOf(posto->piano)) : -1;
            if (i >= 0)
                lista->setItemIcon(i, impaginato);
        }
    }
}

QPicture registra(MainWindow* win, CTipoLucRec* piano, qreal scala)
{
    // The window takes the inverse: 0.5 pixels per centimetre sets 2.
    win->setScalaStampa(1 / scala);
    // Resets on leaving the scope, even through an exception.
    const auto ripristina = qScopeGuard([win] { win->setScalaStampa(1); });
    return utility::pictureFromObject(piano, win->getScene(), 1.0, 1.0);
}

}
