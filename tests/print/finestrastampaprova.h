// What the print-layout tests share: a main window at 100 sheet pixels per centimetre
// whose printer prints A4 pages with 1 cm margins (19 x 27.7 cm to draw on), floors with
// squares of segments, a prompter that answers the file choosers, and the print dialogs
// confirmed without a person.
#ifndef FINESTRASTAMPAPROVA_H
#define FINESTRASTAMPAPROVA_H

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/sceltastampa.h"
#include "print/sceneprintpreview.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"

#include <QDialog>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

namespace tavemtest {

// 254 dots per inch: 100 sheet pixels per centimetre.
constexpr qreal kDpiProva = 254.0;
constexpr qreal kPixelCmProva = 100.0;
// The printable page of the test printer, cm.
constexpr qreal kPaginaW = 19.0;
constexpr qreal kPaginaH = 27.7;

class PrompterStampa : public PrompterPagina
{
public:
    QString saveFileName(const QString& caption, const QString&, const QString& filter) override
    {
        richieste << caption + QLatin1Char('|') + filter;
        return fileScelto;
    }
    QString saveFileNameFormats(QWidget*, const QString& caption, const QString&, const QStringList& filters,
                                QString& selectedFilter, const QString&) override
    {
        richieste << caption + QLatin1Char('|') + selectedFilter;
        filtri = filters;
        return fileScelto;
    }
    void information(QWidget*, const QString& title, const QString& text) override
    {
        avvisi << title + QLatin1Char('|') + text;
    }
    QString fileScelto;
    QStringList richieste;
    QStringList filtri;
};

// The print dialogs confirmed (or cancelled) while this lives; each one is noted.
class DialoghiStampa
{
public:
    explicit DialoghiStampa(bool conferma = true)
    {
        sceltaStampa::impostaEsecutore([this, conferma](QDialog* d) {
            nomi << d->metaObject()->className();
            return conferma;
        });
    }
    ~DialoghiStampa() { sceltaStampa::impostaEsecutore({}); }
    DialoghiStampa(const DialoghiStampa&) = delete;
    DialoghiStampa& operator=(const DialoghiStampa&) = delete;
    QStringList nomi;
};

struct FinestraStampa {
    PrompterStampa prompter;
    FinestraPagina win;

    FinestraStampa()
    {
        win.dotsPerInch = kDpiProva;
        win.gPOF.scalaNaturale = 100;
        for (QPrinter* p : {win.printer, win.printSetup->printer()}) {
            p->setPageSize(QPageSize(QPageSize::A4));
            p->setPageOrientation(QPageLayout::Portrait);
            p->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        }
        win.piano->setNomeLuc(QStringLiteral("Piano terra"));
        win.pnAtt = int(win.mainHdl.indexOf(win.piano));
        // What the start said of settings files the test's folder lacks.
        prompter.avvisi.clear();
    }
    ~FinestraStampa() { win.setWindowModified(false); }

    // A square of segments with its corner at the floor's origin, `lato` cm a side.
    void quadrato(CTipoLucRec* piano, qreal lato)
    {
        const QPointF a(0, 0), b(lato, 0), c(lato, -lato), d(0, -lato);
        for (const QLineF& l : {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)})
            new CTipoSegRec(l, piano, &win);
    }
    CTipoLucRec* nuovoPiano(const QString& nome)
    {
        auto* p = new CTipoLucRec;
        p->setMyDocument(&win);
        p->setNomeLuc(nome);
        win.getScene()->addItem(p);
        win.mainHdl.append(p);
        return p;
    }
    // The print command of the main window: the layout window, made on first use.
    PrintLayoutWindow* apri()
    {
        win.on_actionStampa_triggered();
        return win.printWin;
    }
    TipoLayout* tavola() { return win.layoutList.value(win.layoutCorrente); }
    // The printer writes PDF to `file`.
    void stampaSu(const QString& file)
    {
        win.printer->setOutputFormat(QPrinter::PdfFormat);
        win.printer->setOutputFileName(file);
    }
};

// The output of an outside program, empty when it cannot run.
inline QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF rasterised by pdftoppm at `dpi`.
inline QImage paginaPdf(const QString& pdf, int dpi, int pagina = 1)
{
    const QString radice = pdf + QStringLiteral("-r");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(pagina), QStringLiteral("-singlefile"),
                                         QStringLiteral("-png"), pdf, radice});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(radice + QStringLiteral(".png"));
}

// The rectangle covered by pixels darker than `soglia`.
inline QRect areaScura(const QImage& immagine, int soglia)
{
    QRect area;
    const QImage g = immagine.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < g.height(); ++y) {
        const uchar* riga = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x) {
            if (riga[x] < soglia)
                area = area.united(QRect(x, y, 1, 1));
        }
    }
    return area;
}

} // namespace tavemtest

#endif // FINESTRASTAMPAPROVA_H
