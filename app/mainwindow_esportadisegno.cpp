// The drawing exports of the Esporta menus: the active floor in 2D, the 3D model, and
// the cadastral DOCFA drawing of the active floor.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "editing/sub1_unit.h"
#include "exchange/dxfexport/esportadxfdwg.h"
#include "exchange/dxfexport/rettangolodocfa.h"
#include "print/dialogdocfa.h"
#include "scene/scene.h"

#include <QAction>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QtNumeric>

namespace {

// DOCFA drawings are in metres.
constexpr qreal kFattoreMetri = 0.01;
constexpr int kChiaveScalaDocfa = 0;

struct TestiDocfa {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

void MainWindow::on_actionDxf_Dwg_triggered()
{
    EsportaDxfDwg(this, nullptr, this, esportazione2D);
}

void MainWindow::on_actionModello_3D_triggered()
{
    EsportaDxfDwg(this, nullptr, this, esportazioneModello3D);
}

void MainWindow::on_actionDOCFA_triggered()
{
    CTipoLucRec* attivo = currentLayer();
    if (!attivo)
        return;
    DialogDocfa dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const short foglio = short(dialogo.getSheet());
    const float scala = dialogo.getScale();
    // A typed word reads as 0: no sheet holds a drawing at that scale.
    if (!(scala > 0) || !qIsFinite(scala)) {
        utility::alertMessage(TestiDocfa::tr("Scala non valida"));
        return;
    }

    // Whatever happens below, the window comes back as it was and the copy goes.
    const qreal fattore = FormatLunghezza().fattoreConversione();
    FormatLunghezza().setFattoreConversione(kFattoreMetri);
    setUpdatesEnabled(false);
    setSospendiUndoRedo(true);
    QScopedPointer<CTipoLucRec> copia(dynamic_cast<CTipoLucRec*>(attivo->newclone()));
    const auto ripristina = qScopeGuard([this, fattore, &copia] {
        if (copia && copia->scene())
            copia->scene()->removeItem(copia.data());
        copia.reset();
        setSospendiUndoRedo(false);
        setUpdatesEnabled(true);
        FormatLunghezza().setFattoreConversione(fattore);
    });
    if (!copia)
        return;
    // The copy stands in the scene but not in the list of floors: the document never sees it.
    if (!copia->scene())
        getScene()->addItem(copia.data());
    duplicateLayer(attivo, copia.data());

    if (!creaRettangoloDocfa(copia.data(), foglio, scala)) {
        utility::alertMessage(TestiDocfa::tr("La scala è troppo grande per il foglio scelto!"));
        return;
    }
    copia->setData(kChiaveScalaDocfa, scala);
    EsportaDxfDwg(this, nullptr, this, esportazioneDocfa, copia.data());
}

void MainWindow::collegaEsportaDisegno()
{
    connect(ui->actionDxf_Dwg, &QAction::triggered, this, &MainWindow::on_actionDxf_Dwg_triggered);
    connect(ui->actionModello_3D, &QAction::triggered, this, &MainWindow::on_actionModello_3D_triggered);
    connect(ui->actionDOCFA, &QAction::triggered, this, &MainWindow::on_actionDOCFA_triggered);
}
