// The segment page's handlers. A new length or angle does not change the segments in
// place: each selected segment gives way to an edited copy, and all the swaps of one edit
// are one undo step. The terminators and their size go through the scene's change
// entries, or straight to the default segment when nothing is selected.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/lineamodificata.h"
#include "app/markerofferti.h"
#include "app/selezionatidasostituire.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/righedelegati.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLineF>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QVariant>

#include <functional>
#include <iterator>

namespace {

// The terminators' ends as the change entries number them.
constexpr int kTerminatoreInizio = 0;
constexpr int kTerminatoreFine = 1;
// The smallest terminator size the page takes.
constexpr qreal kTerminatoreMinimo = 0.001;

using NuovaLinea = std::function<QLineF(const QLineF&)>;

// Replaces every selected segment by a copy with the new line, in one undo macro; the
// copies end up selected. False when no segment is selected: then nothing is recorded.
bool sostituisciSegmenti(MainWindow& win, const QString& testo, const NuovaLinea& nuovaLinea)
{
    Scene* scena = win.getScene();
    const QList<CTipoSegRec*> vecchi = selezionatiDaSostituire<CTipoSegRec>(scena, tipoItem(TYPE_SEGMENTI));
    if (vecchi.isEmpty() || !win.undoStack)
        return false;
    MacroAnnullabile macro(win.undoStack, testo);
    for (CTipoSegRec* vecchio : vecchi) {
        QGraphicsItem* padre = vecchio->parentItem();
        auto* copia = new CTipoSegRec(vecchio, padre);
        copia->setLine(utility::mapFromSceneLine(nuovaLinea(vecchio->getLineaScene()), copia));
        copia->addLabels();
        copia->addHandles();
        copia->addMarkers();
        copia->setSelectableMovable();
        win.undoStack->push(new DeleteCommand(vecchio));
        win.undoStack->push(new AddCommand(copia, scena, padre, false));
        copia->selectItem();
    }
    macro.chiudi();
    win.m_statoSelezione = win.verificaSelezione(false);
    win.m_list_currentSelection = scena->listSelectedItem(true, false);
    return true;
}

// The terminator a picker's row stands for: row 0 none, row r the kind kept on row r - 1.
MarkerType terminatoreDellaRiga(const QComboBox* picker, int riga)
{
    if (!picker || riga <= 0 || riga >= picker->count())
        return nessuno;
    bool letto = false;
    const int tipo = picker->itemData(riga - 1, Qt::UserRole).toInt(&letto);
    return letto && tipo >= asterisco && tipo <= trattino ? MarkerType(tipo) : nessuno;
}

void applicaTerminatore(MainWindow& win, int estremo, MarkerType tipo)
{
    Scene* scena = win.getScene();
    if (scena && !scena->selectedItems().isEmpty()) {
        scena->UpdateTerminatore(estremo, tipo);
        return;
    }
    // The default segment is the template of the next ones: no undo entry.
    if (CTipoSegRec* modello = win.m_defaultSegment) {
        if (estremo == kTerminatoreInizio)
            modello->setTerminatore1(tipo);
        else
            modello->setTerminatore2(tipo);
    }
}

void riempiPicker(QComboBox* picker)
{
    if (!picker)
        return;
    const QSignalBlocker blocco(picker);
    picker->clear();
    picker->addItem(MainWindow::tr("Nessuno"));
    for (std::size_t i = 0; i < std::size(kMarkerOfferti); ++i)
        picker->addItem(QString());
    // Each kind sits one row before the row that shows it: the pickers paint row r with
    // the kind of row r - 1.
    for (std::size_t i = 0; i < std::size(kMarkerOfferti); ++i)
        picker->setItemData(int(i), int(kMarkerOfferti[i]), Qt::UserRole);
}

} // namespace

void MainWindow::menuTerminatori()
{
    if (!ui)
        return;
    riempiPicker(ui->comboBox_terminatore1);
    riempiPicker(ui->comboBox_terminatore2);
    righeDelegati::sostituisciDelegato<comboTerminatore1Delegate>(ui->comboBox_terminatore1,
                                                                  {ui->comboBox_terminatore1});
    righeDelegati::sostituisciDelegato<comboTerminatore2Delegate>(ui->comboBox_terminatore2,
                                                                  {ui->comboBox_terminatore2});
}

void MainWindow::on_lineEdit_lunghezzasegmento_editingFinished()
{
    qreal lunghezza = 0;
    // A length of 0 would leave a segment with no direction to grow back along.
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEdit_lunghezzasegmento, campopannello::kMisuraMinima,
                              campopannello::kMassimo, lunghezza))
        return;
    const int estremo = ui->comboBox_modificaestremo->currentIndex();
    if (sostituisciSegmenti(*this, tr("Modifica lunghezza"), [lunghezza, estremo](const QLineF& linea) {
            return lineaModificata::conLunghezza(linea, lunghezza, estremo);
        }))
        CTipoSegRec::fillUserFields(this);
}

void MainWindow::on_lineEdit_angolosegmento_editingFinished()
{
    qreal angolo = 0;
    if (!campopannello::leggi(FormatAngle(), ui->lineEdit_angolosegmento, campopannello::kMinimo,
                              campopannello::kMassimo, angolo))
        return;
    const int estremo = ui->comboBox_modificaestremo->currentIndex();
    if (sostituisciSegmenti(*this, tr("Modifica angolo"), [angolo, estremo](const QLineF& linea) {
            return lineaModificata::conAngolo(linea, angolo, estremo);
        }))
        CTipoSegRec::fillUserFields(this);
}

// The angle shown depends on the end it is seen from.
void MainWindow::on_comboBox_modificaestremo_activated(int)
{
    CTipoSegRec::fillUserFields(this);
}

void MainWindow::on_comboBox_terminatore1_activated(int indice)
{
    applicaTerminatore(*this, kTerminatoreInizio, terminatoreDellaRiga(ui->comboBox_terminatore1, indice));
}

void MainWindow::on_comboBox_terminatore2_activated(int indice)
{
    applicaTerminatore(*this, kTerminatoreFine, terminatoreDellaRiga(ui->comboBox_terminatore2, indice));
}

void MainWindow::on_lineEditDimensioneTerminatore_editingFinished()
{
    qreal dimensione = 0;
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEditDimensioneTerminatore, kTerminatoreMinimo,
                              campopannello::kMassimo, dimensione))
        return;
    Scene* scena = getScene();
    if (scena && !scena->selectedItems().isEmpty())
        scena->UpdateSizeTerminatore(dimensione);
    else if (m_defaultSegment)
        m_defaultSegment->setTerminatoreSize(dimensione);
}

void MainWindow::collegaPaginaSegmento()
{
    connect(ui->lineEdit_lunghezzasegmento, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_lunghezzasegmento_editingFinished);
    connect(ui->lineEdit_angolosegmento, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEdit_angolosegmento_editingFinished);
    connect(ui->comboBox_modificaestremo, &QComboBox::activated, this,
            &MainWindow::on_comboBox_modificaestremo_activated);
    connect(ui->comboBox_terminatore1, &QComboBox::activated, this, &MainWindow::on_comboBox_terminatore1_activated);
    connect(ui->comboBox_terminatore2, &QComboBox::activated, this, &MainWindow::on_comboBox_terminatore2_activated);
    connect(ui->lineEditDimensioneTerminatore, &QLineEdit::editingFinished, this,
            &MainWindow::on_lineEditDimensioneTerminatore_editingFinished);
}
