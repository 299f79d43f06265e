// Entries of the Test menu: "Empty GC", which closes an undo macro left open and disposes
// of the deleted elements; "Ricarica preferenze da Disco", which reads the user's
// defaults file again; "Restore geometry", "Test ingombro" and "Prova action", the
// repair, the frame and the memory figures of the active floor and of the process.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/myarcgraphicitem.h"
#include "scene/mypuntographicitem.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QLineF>
#include <QTransform>
#include <QUndoStack>

void MainWindow::on_actionAction_provvisoria_triggered()
{
    // Only a macro left open is closed: closing none would be an error of Qt's.
    if (macroAperta(undoStack))
        undoStack->endMacro();
    emptyGarbage();
}

void MainWindow::on_actionTest_1_triggered()
{
    const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
    qCDebug(logApp) << percorso;
    // The block's templates are read at its writer's series; the series in force stays.
    const int serie = fileVersion();
    const fileImpostazioni::Esito esito = fileImpostazioni::leggi(percorso, [this](QDataStream& in) {
        deserializeDefault(in);
        return in.status() == QDataStream::Ok;
    });
    setFileVersion(serie);
    switch (esito) {
    case fileImpostazioni::Esito::Letto:
        utility::alertMessage(tr("Preferenze Default Ricaricate"));
        break;
    case fileImpostazioni::Esito::Danneggiato:
        // The reader changed nothing and set the file aside.
        utility::alertMessage(tr("Il file delle preferenze %1 è danneggiato: le preferenze non sono cambiate.")
                                  .arg(QDir::toNativeSeparators(percorso)));
        break;
    case fileImpostazioni::Esito::Assente:
        break;
    }
    if (ui && ui->dockWidget)
        ui->dockWidget->show();
}

void MainWindow::on_actionTest_picture_triggered()
{
    if (CTipoLucRec* piano = currentLayer()) {
        // One step: Undo puts every element back where it stood, placement and all.
        const MacroAnnullabile macro(undoStack, tr("Restore geometry"));
        const QList<QGraphicsItem*> figli = piano->childItems();
        for (QGraphicsItem* figlio : figli)
            utility::recalculateGeometry(figlio, true);
        setWindowModified(true);
    }
    // A template faded or moved would hand it on to every element drawn after it.
    QGraphicsItem* const modelli[] = {m_defaultDimension, m_defaultPolygon, m_defaultSegment, m_defaultText,
                                      m_defaultWall,      m_defaultOpening, m_defaultCircle,  m_defaulteArc,
                                      m_defaultArcPat,    m_defaultRect,    m_defaultStair,   m_defaultMesh,
                                      m_defaultLight,     m_defaultPunto};
    for (QGraphicsItem* modello : modelli) {
        if (!modello)
            continue;
        modello->setOpacity(1);
        modello->setTransform(QTransform());
    }
    if (m_defaultSegment)
        m_defaultSegment->setP1P2NoUndo(QPointF(), QPointF());
    if (m_defaultWall)
        m_defaultWall->setLine(QLineF());
    utility::alertMessage(tr("Geometry recalculated!"));
}

void MainWindow::on_actionTest_Speed_triggered()
{
    CTipoLucRec* piano = currentLayer();
    if (!piano)
        return;
    const QRectF ingombro = piano->getBoundingRect();
    if (ingombro.isNull()) {
        utility::alertMessage(tr("Il piano attivo non contiene elementi"));
        return;
    }
    auto* rettangolo = new CTipoRetRec(piano, this);
    rettangolo->setRect(ingombro);
    rettangolo->setSelectableMovable();
    rettangolo->addHandles();
    rettangolo->addLabels();
    // The frame is not on the undo stack.
    setWindowModified(true);
}

void MainWindow::on_actionProva_action_triggered()
{
    utility::printMemoryUsage();
    utility::printAvailableMemory();
}

void MainWindow::collegaComandiTest()
{
    connect(ui->actionAction_provvisoria, &QAction::triggered, this,
            &MainWindow::on_actionAction_provvisoria_triggered);
    connect(ui->actionTest_1, &QAction::triggered, this, &MainWindow::on_actionTest_1_triggered);
    connect(ui->actionTest_picture, &QAction::triggered, this, &MainWindow::on_actionTest_picture_triggered);
    connect(ui->actionTest_Speed, &QAction::triggered, this, &MainWindow::on_actionTest_Speed_triggered);
    connect(ui->actionProva_action, &QAction::triggered, this, &MainWindow::on_actionProva_action_triggered);
}
