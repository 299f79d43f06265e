// A print sheet holding a floor of 100,000 segments: the picture rebuilt (aggiornaTavola)
// and the sheet printed as vectors to a PDF file. Prints both figures and the file's
// size. An argument sets the number of elements.
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "bench/misurebench.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "core/utilitytavem.h"
#include "print/printlayoutwindow.h"
#include "print/sceltastampa.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Fills the window's current floor with a grid of short segments, opens the print window through
// the main window's own action, then times four steps in turn: recording the floor, playing the
// recording, rebuilding the sheet and printing it. Message and dialog handlers are replaced first,
// since nobody is there to answer. The figures do not affect the exit code.
constexpr int kColonne = 400;
constexpr qreal kPasso = 30;
}

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this must come earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    // Text that is not a number gives 0, which leaves the floor without added segments.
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
    const QPicture registrazione = utility::pictureFromObject(piano, win.getScene(), 1.0, 1.0);
    const qreal registrazioneSola = millisecondi(cronometro);
    {
        // The block ends the painter before the clock is read; creating the image counts in the
        // figure too.
        QImage immagine(2000, 2000, QImage::Format_RGB32);
        QPainter pittore(&immagine);
        pittore.drawPicture(0, 0, registrazione);
    }
    const qreal riproduzione = millisecondi(cronometro);
    finestra->aggiornaTavola(win.layoutCorrente);
    const qreal ricostruzione = millisecondi(cronometro);

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("tavola.pdf"));
    win.m_fastPrint = true;
    win.printer->setOutputFormat(QPrinter::PdfFormat);
    win.printer->setOutputFileName(pdf);
    // Leaves the temporary folder and printer set-up out of the printing time.
    cronometro.restart();
    finestra->on_actionStampa_triggered();
    const qreal stampa = millisecondi(cronometro);
    sceltaStampa::impostaEsecutore({});
    Prompter::install(nullptr);

    // The size must be read before cartella is destroyed, which deletes the PDF; a missing file
    // shows as 0.0 MB.
    out << "Elements: " << elementi << "\n"
        << "Floor recorded alone: " << ms(registrazioneSola) << " (" << registrazione.size() / 1000 << " kB)\n"
        << "Recording played on an image: " << ms(riproduzione) << "\n"
        << "Sheet rebuilt (aggiornaTavola): " << ms(ricostruzione) << "\n"
        << "Vector print to PDF: " << ms(stampa) << "\n"
        << "PDF size: " << QString::number(QFileInfo(pdf).size() / 1e6, 'f', 1) << " MB\n";
    return 0;
}
