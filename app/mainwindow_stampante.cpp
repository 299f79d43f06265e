// The printer's settings in documents, so that printing resumes with the same printer,
// paper and options.
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSizeF>
#include <QtDebug>

namespace {

// Format number of the record.
constexpr qint32 kFormatoStampante = 123;
// Sheets of more points than this (about 35 m a side) are taken for damage.
constexpr qint32 kPuntiMassimi = 100000;
constexpr qint32 kRisoluzioneMassima = 100000;
// A document asks for at most this many copies: a damaged count must not start a
// printer on thousands of sheets.
constexpr qint32 kCopieMassime = 999;

bool nellIntervallo(qint32 valore, int minimo, int massimo)
{
    return valore >= minimo && valore <= massimo;
}

struct ImpostazioniStampante {
    QString nome;
    qint32 larghezza = 0;
    qint32 altezza = 0;
    qint32 fascicola = 0;
    qint32 colore = 0;
    qint32 copie = 0;
    QString creatore;
    QString documento;
    qint32 fronteRetro = 0;
    qint32 caratteriIncorporati = 0;
    qint32 paginaIntera = 0;
    qint32 orientamento = 0;
    QString fileUscita;
    qint32 formatoUscita = 0;
    qint32 ordinePagine = 0;
    qint32 alimentazione = 0;
    QString programma;
    qint32 intervallo = 0;
    QString nomeDefinitivo;
    qint32 risoluzione = 0;
    double margini[4] = {0, 0, 0, 0};
};

bool leggiImpostazioni(QDataStream& s, ImpostazioniStampante& p)
{
    qint32 formato = 0;
    s >> formato;
    if (s.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(s, p.nome))
        return false;
    s >> p.larghezza >> p.altezza >> p.fascicola >> p.colore >> p.copie;
    if (s.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(s, p.creatore)
        || !letturaFlusso::leggiStringa(s, p.documento))
        return false;
    s >> p.fronteRetro >> p.caratteriIncorporati >> p.paginaIntera >> p.orientamento;
    if (s.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(s, p.fileUscita))
        return false;
    s >> p.formatoUscita >> p.ordinePagine >> p.alimentazione;
    if (s.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(s, p.programma))
        return false;
    s >> p.intervallo;
    if (s.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(s, p.nomeDefinitivo))
        return false;
    s >> p.risoluzione;
    for (double& margine : p.margini)
        s >> margine;
    if (s.status() != QDataStream::Ok)
        return false;
    // Values outside the printer's enumerations cannot come from a printer.
    const bool validi = nellIntervallo(p.larghezza, 0, kPuntiMassimi) && nellIntervallo(p.altezza, 0, kPuntiMassimi)
                        && nellIntervallo(p.colore, QPrinter::GrayScale, QPrinter::Color)
                        && nellIntervallo(p.fronteRetro, QPrinter::DuplexNone, QPrinter::DuplexShortSide)
                        && nellIntervallo(p.orientamento, QPageLayout::Portrait, QPageLayout::Landscape)
                        && nellIntervallo(p.formatoUscita, QPrinter::NativeFormat, QPrinter::PdfFormat)
                        && nellIntervallo(p.ordinePagine, QPrinter::FirstPageFirst, QPrinter::LastPageFirst)
                        && nellIntervallo(p.alimentazione, QPrinter::OnlyOne, QPrinter::LastPaperSource)
                        && nellIntervallo(p.intervallo, QPrinter::AllPages, QPrinter::CurrentPage)
                        && nellIntervallo(p.risoluzione, 1, kRisoluzioneMassima);
    if (!validi) {
        letturaFlusso::segnalaDanno(s, QStringLiteral("Damaged printer settings: a value no printer has"));
        return false;
    }
    return true;
}

}

QDataStream& operator<<(QDataStream& s, const QPrinter& printer)
{
    const QSizeF punti = printer.pageLayout().pageSize().sizePoints();
    s << kFormatoStampante << printer.printerName() << qint32(punti.width()) << qint32(punti.height())
      << qint32(printer.collateCopies()) << qint32(printer.colorMode()) << qint32(printer.copyCount())
      << printer.creator() << printer.docName() << qint32(printer.duplex())
      << qint32(printer.fontEmbeddingEnabled()) << qint32(printer.fullPage())
      << qint32(printer.pageLayout().orientation()) << printer.outputFileName() << qint32(printer.outputFormat())
      << qint32(printer.pageOrder()) << qint32(printer.paperSource()) << printer.printProgram()
      << qint32(printer.printRange()) << printer.printerName() << qint32(printer.resolution());
    const QMarginsF margini = printer.pageLayout().margins();
    s << margini.left() << margini.top() << margini.right() << margini.bottom();
    return s;
}

QDataStream& operator>>(QDataStream& s, QPrinter& printer)
{
    ImpostazioniStampante p;
    if (!leggiImpostazioni(s, p)) {
        letturaFlusso::segnalaDanno(s, QStringLiteral("Damaged printer settings: the record is cut short"));
        return s;
    }
    printer.setPrinterName(p.nome);
    QSizeF punti = printer.pageLayout().pageSize().sizePoints();
    punti.setWidth(p.larghezza);
    punti.setHeight(p.altezza);
    printer.setPageSize(QPageSize(punti.toSize(), QString(), QPageSize::FuzzyMatch));
    printer.setCollateCopies(p.fascicola != 0);
    printer.setColorMode(QPrinter::ColorMode(p.colore));
    printer.setCopyCount(qBound(1, p.copie, kCopieMassime));
    printer.setCreator(p.creatore);
    printer.setDocName(p.documento);
    printer.setDuplex(QPrinter::DuplexMode(p.fronteRetro));
    printer.setFontEmbeddingEnabled(p.caratteriIncorporati != 0);
    printer.setFullPage(p.paginaIntera != 0);
    QPageLayout layout;
    layout.setOrientation(QPageLayout::Orientation(p.orientamento));
    printer.setPageLayout(layout);
    printer.setPageOrientation(QPageLayout::Orientation(p.orientamento));
    // Where the output goes and which program prints are the user's choice on this
    // system, not the document's: both are read past and left as they are.
    printer.setOutputFormat(QPrinter::OutputFormat(p.formatoUscita));
    printer.setPageOrder(QPrinter::PageOrder(p.ordinePagine));
    printer.setPaperSource(QPrinter::PaperSource(p.alimentazione));
    printer.setPrintRange(QPrinter::PrintRange(p.intervallo));
    printer.setPrinterName(p.nomeDefinitivo);
    printer.setResolution(p.risoluzione);
    // The margins stay the printer's own.
    return s;
}

void MainWindow::printerSerialize(QDataStream& out, QPrinter* stampante)
{
    if (!stampante) {
        qCWarning(logApp) << "printerSerialize: no printer";
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    out << *stampante;
}

void MainWindow::printerDeserialize(QDataStream& in, QPrinter* stampante)
{
    if (!stampante) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("printerDeserialize: no printer to read into"));
        return;
    }
    in >> *stampante;
}
