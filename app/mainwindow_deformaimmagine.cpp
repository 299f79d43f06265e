// The perspective image warp: one image and one polygon of at least four vertices
// selected, the image stretched onto the polygon's first four vertices.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>

namespace {
constexpr int kVerticiMinimi = 4;
}

void MainWindow::on_actionTrasforma_immagine_prospettica_triggered()
{
    if (!m_scene)
        return;
    CTipoPixmapRec* immagine = nullptr;
    CTipoSolSpezRec* poligono = nullptr;
    // Counts only polygons and images: other kinds of item are passed over, so an image, a polygon
    // and a wall selected together still give 2 and are accepted.
    int adatti = 0;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (eDiTipo(item, TYPE_POLYGON)) {
            ++adatti;
            poligono = dynamic_cast<CTipoSolSpezRec*>(item);
        } else if (eDiTipo(item, TYPE_IMMAGINI)) {
            ++adatti;
            immagine = dynamic_cast<CTipoPixmapRec*>(item);
        }
    }
    // The count and the pointers are both needed: two images give 2 but leave poligono null, while
    // two images and a polygon set both pointers but give 3. A cast that fails after its item was
    // counted also stops here.
    if (adatti != 2 || !immagine || !poligono) {
        utility::alertMessage(tr("Seleziona un'immagine e un poligono"));
        return;
    }
    if (poligono->polygon().size() < kVerticiMinimi) {
        utility::alertMessage(tr("Il poligono deve avere almeno 4 vertici"));
        return;
    }
    utility::deforma_Immagine_con4punti(immagine, poligono);
}

void MainWindow::collegaDeformaImmagine()
{
    // To be called once per window: a second connection would run the handler twice for each
    // trigger.
    connect(ui->actionTrasforma_immagine_prospettica, &QAction::triggered, this,
            &MainWindow::on_actionTrasforma_immagine_prospettica_triggered);
}
