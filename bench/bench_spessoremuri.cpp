// A new thickness typed on the wall page for 1,000 selected walls of a floor of 5,000:
// rooms of four walls whose corners meet, each wall 400 cm with two openings. Every
// selected wall gives way to a copy joined again with its floor, in one undo entry.
// Prints the time of the edit and of its undo (target: 2 s each). An argument divides the
// floor, for profiling at a smaller scale.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "misurebench.h"
#include "modellomuri.h"
#include "scene/scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMetaObject>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>

namespace {
constexpr int kMuri = 5000;
constexpr int kSelezionati = 1000;
constexpr int kMuriPerStanza = 4;
constexpr int kStanzePerRiga = 25;
// Rooms 100 cm apart, so that no wall reaches the next room's.
constexpr qreal kPassoStanze = modelloMuri::kLunghezzaMuro + 100;
constexpr qreal kObiettivoMs = 2000;

// The four walls of the room whose corner is at `origine`, each along one side, running
// round it so that every end meets the next wall's start.
void stanza(MainWindow& win, CTipoLucRec* piano, QPointF origine, int muri)
{
    const qreal l = modelloMuri::kLunghezzaMuro;
    const QPointF angoli[] = {origine, origine + QPointF(l, 0), origine + QPointF(l, l), origine + QPointF(0, l)};
    for (int i = 0; i < muri; ++i) {
        CTipoMurRec* muro = modelloMuri::nuovoMuro(win, piano, angoli[i]);
        muro->setLine(QLineF(QPointF(0, 0), angoli[(i + 1) % kMuriPerStanza] - angoli[i]));
        muro->refreshSelectionPolygon(-1);
        muro->updateOpening();
        muro->setSelectableMovable();
    }
}

void riga(QTextStream& out, const char* nome, qreal valore)
{
    out << "  " << nome << ": " << ms(valore) << " (target " << ms(kObiettivoMs) << ")\n";
    out.flush();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int divisore = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    const int muri = kMuri / divisore;
    const int selezionati = kSelezionati / divisore;
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    CTipoLucRec* piano = modelloMuri::pianoVuoto(win);
    // The edit joins on the floor being edited.
    win.pnAtt = int(win.mainHdl.indexOf(piano));
    for (int fatti = 0, i = 0; fatti < muri; fatti += kMuriPerStanza, ++i) {
        const QPointF origine((i % kStanzePerRiga) * kPassoStanze, (i / kStanzePerRiga) * kPassoStanze);
        stanza(win, piano, origine, std::min(kMuriPerStanza, muri - fatti));
    }
    // The walls of the first rooms, as a window selection takes them.
    int presi = 0;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* muro = dynamic_cast<CTipoMurRec*>(figlio);
        if (!muro || presi >= selezionati)
            continue;
        muro->setItemChangeSelection(false);
        muro->setSelected(true);
        muro->setItemChangeSelection(true);
        ++presi;
    }
    win.m_list_currentSelection = win.getScene()->listSelectedItem(true, false);
    win.m_statoSelezione = win.verificaSelezione(false);

    QTextStream out(stdout);
    out << "floor of " << muri << " walls in rooms, " << presi << " selected\n";
    out.flush();
    auto* campo = win.findChild<QLineEdit*>(QStringLiteral("lineEdit_spessoreMuro"));
    campo->setText(QStringLiteral("40"));
    campo->setModified(true);

    QElapsedTimer cronometro;
    cronometro.start();
    QMetaObject::invokeMethod(campo, "editingFinished");
    riga(out, "thickness", millisecondi(cronometro));
    win.undoStack->undo();
    riga(out, "undo of the thickness", millisecondi(cronometro));
    win.undoStack->redo();
    riga(out, "redo of the thickness", millisecondi(cronometro));
    out << "undo entries: " << win.undoStack->count() << "\n";
    return 0;
}
