/*
 * Drives the drawing import and export through the menus: each helper queues the file path and the
 * answer to the options box first, then chooses the menu entry that makes use of both.
 */
#include "tests/utente/importautente.h"

#include "core/ctipolucrec.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dialogs/dialogexportdxfdwg.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/utente/guidautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace tavemtest {

bool importaDxf(ProvaUtente& utente, const QString& percorso, int indiceUM, std::function<void(QDialog*)> guarda)
{
    utente.prompter().fileDaAprire << percorso;
    // The progress box of the reading shows first: the options box is the one answered.
    utente.alProssimoDialogo(DialogDxfDwgOptions::staticMetaObject, [indiceUM, guarda](QDialog* opzioni) {
        // Runs before any setting is touched, so it sees the unit the box itself proposes.
        if (guarda)
            guarda(opzioni);
        // The marker is -2 because -1 is a real combo box index, the one that clears the choice.
        if (indiceUM != kUnitaProposta)
            opzioni->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(indiceUM);
        opzioni->findChild<QCheckBox*>(QStringLiteral("checkBox_riempimenti"))->setChecked(true);
        opzioni->accept();
    });
    if (!utente.scegliDalMenu("menuPiani", "actionDxf_Dwg_Import", {"menuImporta"}))
        return false;
    // The boxes are gone: the main window takes the keyboard again, as a window manager
    // gives it back (the test display has none).
    utente.finestra().activateWindow();
    // False also when the window does not become active in time; true says nothing of what was
    // imported.
    return QTest::qWaitForWindowActive(&utente.finestra());
}

bool esportaPianoDxf2000(ProvaUtente& utente, const QString& percorso)
{
    utente.prompter().fileDaSalvare << percorso;
    utente.alProssimoDialogo(DialogExportDxfDwg::staticMetaObject, [](QDialog* dialogo) {
        auto* tipo = dialogo->findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"));
        // The text must match exactly, case included: findText gives -1 otherwise, which empties
        // the choice.
        tipo->setCurrentIndex(tipo->findText(QStringLiteral("Dxf")));
        auto* versione = dialogo->findChild<QComboBox*>(QStringLiteral("comboBox_Versione"));
        versione->setCurrentIndex(versione->findText(QStringLiteral("ACAD2000")));
        dialogo->accept();
    });
    return utente.scegliDalMenu("menuPiani", "actionDxf_Dwg", {"menuEsporta_piano_attivo"});
}

DXFGraphicsItem* disegnoImportatoSu(CTipoLucRec* piano)
{
    if (!piano)
        return nullptr;
    // Only direct children count; a drawing marked deleted may still hang there and is passed
    // over.
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* d = dynamic_cast<DXFGraphicsItem*>(figlio); d && !d->deleted())
            return d;
    return nullptr;
}

} // namespace tavemtest
