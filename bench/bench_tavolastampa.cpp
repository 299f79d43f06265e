// A print sheet holding a floor of 100,000 segments: the picture rebuilt (aggiornaTavola)
// and the sheet printed as vectors to a PDF file. Prints both figures and the file's
// size. An argument sets the number of elements.
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "print/printlayoutwindow.h"
#include "print/sceltastampa.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
constexpr int kColonne = 400;
constexpr qreal kPasso = 30;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    const int elementi = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    sceltaStampa::impostaEsecutore([](QDialog*) { return true; });

    MainWindow win;
    CTipoLucRec* piano = win.currentLayer();
    if (!piano) {
        out << "the window has no current floor\n";
        return 1;
    }
    for (int i = 0; i < elementi; ++i) {
        const QPointF o((i % kColonne) * kPasso, -(i / kColonne) * kPasso);
        new CTipoSegRec(QLineF(o, o + QPointF(20, 5 + i % 7)), piano, &win);
    }
    win.on_actionStampa_triggered();
    PrintLayoutWindow* finestra = win.printWin;

    QElapsedTimer cronometro;
    cronometro.start();
    finestra->aggiornaTavola(win.layoutCorrente);
    const qreal ricostruzione = millisecondi(cronometro);

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("tavola.pdf"));
    win.m_fastPrint = true;
    win.printer->setOutputFormat(QPrinter::PdfFormat);
    win.printer->setOutputFileName(pdf);
    cronometro.restart();
    finestra->on_actionStampa_triggered();
    const qreal stampa = millisecondi(cronometro);
    sceltaStampa::impostaEsecutore({});
    Prompter::install(nullptr);

    out << "Elements: " << elementi << "\n"
        << "Sheet rebuilt (aggiornaTavola): " << ms(ricostruzione) << "\n"
        << "Vector print to PDF: " << ms(stampa) << "\n"
        << "PDF size: " << QString::number(QFileInfo(pdf).size() / 1e6, 'f', 1) << " MB\n";
    return 0;
}
