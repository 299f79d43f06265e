/*
 * Builds its widgets in code and lets the user set the printer, paper, orientation and drawing
 * size, with a frame that shows the drawing against the printer's page. initDialog() supplies the
 * main window and must come before the user acts. Printer, paper and orientation go to
 * win->printer as soon as they are chosen, while the drawing size and the print options wait in
 * the dialog until OK. Lengths are in centimetres, and the page count follows from the drawing and
 * the printable area.
 */
#include "print/dialogdimensionidisegno.h"

#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/formatter.h"
#include "print/grigliapagine.h"
#include "print/printlayoutwindow.h"
#include "print/sceltastampa.h"
#include "styles/dimensionidisegnoframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {


// The sizes a PDF printer takes: every standard size.
QList<QPageSize> formatiPdf()
{
    QList<QPageSize> formati;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        // Custom lies inside the range of ids but has no dimensions of its own, so it is left out.
        if (QPageSize::PageSizeId(id) != QPageSize::Custom)
            formati.append(QPageSize(QPageSize::PageSizeId(id)));
    }
    return formati;
}

bool stampanteDiretta(const QString& nome)
{
    // The whole name is compared without regard to case; a longer name that merely contains one of
    // the two does not match.
    const QString maiuscolo = nome.toUpper();
    return maiuscolo == QLatin1String("PDF24") || maiuscolo == QLatin1String("PDFCREATOR");
}

}

DialogDimensioniDisegno::DialogDimensioniDisegno(QWidget* parent, PrintLayoutWindow* finestraStampa)
    : QDialog(parent)
    , finestra(finestraStampa)
{
    setObjectName(QStringLiteral("DialogDimensioniDisegno"));
    resize(623, 466);
    setMinimumHeight(342);
    setWindowTitle(tr("Dimensioni Disegno"));
    auto* verticale = new QVBoxLayout(this);
    verticale->setObjectName(QStringLiteral("verticalLayout"));
    auto* gruppo2 = new QGroupBox(this);
    gruppo2->setObjectName(QStringLiteral("groupBox_2"));
    gruppo2->setMinimumHeight(280);
    auto* orizzontale2 = new QHBoxLayout(gruppo2);
    orizzontale2->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* gruppo = new QGroupBox(gruppo2);
    gruppo->setObjectName(QStringLiteral("groupBox"));
    gruppo->setMaximumWidth(200);
    auto* colonna = new QVBoxLayout(gruppo);
    colonna->setObjectName(QStringLiteral("verticalLayout_2"));
    // It returns the widget so that creating, naming and adding it fit in one call. The names
    // matter: the slots are connected through them at the end of the constructor.
    auto nome = [](QWidget* w, const char* n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    colonna->addWidget(nome(new QLabel(tr("Stampante:"), gruppo), "label_4"));
    colonna->addWidget(nome(comboBox_listaStampanti = new QComboBox(gruppo), "comboBox_listaStampanti"));
    colonna->addWidget(nome(pushButton = new QPushButton(tr("Formato di stampa"), gruppo), "pushButton"));
    colonna->addWidget(nome(comboBox_paper_list = new QComboBox(gruppo), "comboBox_paper_list"));
    colonna->addWidget(nome(groupBox_orient = new QGroupBox(tr("Orientamento:"), gruppo), "groupBox_orient"));
    groupBox_orient->setMinimumHeight(40);
    // The two buttons have no layout, hence their fixed geometry. Sharing groupBox_orient as
    // parent makes them exclude each other.
    nome(radioButton_Oriz = new QRadioButton(tr("Orizzontale"), groupBox_orient), "radioButton_Oriz");
    radioButton_Oriz->setGeometry(80, 20, 101, 17);
    nome(radioButton_Vert = new QRadioButton(tr("Verticale"), groupBox_orient), "radioButton_Vert");
    radioButton_Vert->setGeometry(0, 20, 82, 17);
    colonna->addWidget(nome(new QLabel(tr("Larghezza"), gruppo), "label"));
    colonna->addWidget(nome(lineEditLarghezza = new QLineEdit(gruppo), "lineEditLarghezza"));
    lineEditLarghezza->setMinimumHeight(20);
    colonna->addWidget(nome(new QLabel(tr("Altezza"), gruppo), "label_2"));
    colonna->addWidget(nome(lineEditAltezza = new QLineEdit(gruppo), "lineEditAltezza"));
    lineEditAltezza->setMinimumHeight(20);
    auto* riga3 = new QHBoxLayout;
    riga3->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto* dida = new QLabel(tr("Numero di pagine:"), gruppo);
    dida->setObjectName(QStringLiteral("label_3"));
    dida->setMinimumHeight(20);
    numeroPagineLabel = new QLabel(QStringLiteral("1"), gruppo);
    numeroPagineLabel->setObjectName(QStringLiteral("numeroPagine"));
    numeroPagineLabel->setMinimumHeight(20);
    riga3->addWidget(dida);
    riga3->addWidget(numeroPagineLabel);
    colonna->addLayout(riga3);
    colonna->addWidget(nome(checkBox_DirectPrint = new QCheckBox(tr("Stampa diretta"), gruppo), "checkBox_DirectPrint"));
    checkBox_DirectPrint->setToolTip(tr("Al momento della stampa non apre la finestra delle opzioni e utilizza "
                                        "direttamente i valori impostati in questa finestra"));
    colonna->addWidget(
        nome(checkBox_VectorialPrint = new QCheckBox(tr("Stampa vettoriale"), gruppo), "checkBox_VectorialPrint"));
    orizzontale2->addWidget(gruppo);
    frameDimensione = new DimensioniDisegnoFrame(gruppo2);
    frameDimensione->setObjectName(QStringLiteral("frameDimensione"));
    frameDimensione->setMouseTracking(true);
    frameDimensione->setFocusPolicy(Qt::ClickFocus);
    frameDimensione->setAutoFillBackground(false);
    frameDimensione->setFrameShape(QFrame::StyledPanel);
    frameDimensione->setFrameShadow(QFrame::Plain);
    frameDimensione->setLineWidth(1);
    frameDimensione->setMidLineWidth(0);
    orizzontale2->addWidget(frameDimensione);
    verticale->addWidget(gruppo2);
    auto* fondo = new QHBoxLayout;
    fondo->setObjectName(QStringLiteral("horizontalLayout"));
    fondo->setSizeConstraint(QLayout::SetMaximumSize);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setMaximumHeight(35);
    fondo->addWidget(buttonBox);
    verticale->addLayout(fondo);
    // Qt calls slots in the order they were connected, so accept() runs before
    // on_buttonBox_accepted(). The latter still runs before exec() returns, and the caller finds
    // the values stored.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Slots are matched to children by object name, so this has to follow the creation and naming
    // of the widgets.
    QMetaObject::connectSlotsByName(this);

    pushButton->hide();
    // The window is optional; without it the two boxes wait for initDialog().
    if (finestra) {
        checkBox_DirectPrint->setChecked(finestra->fastPrint());
        checkBox_VectorialPrint->setChecked(finestra->vectorialPrinting());
    }
}

int DialogDimensioniDisegno::numeroPagine(const QSizeF& foglio, const QSizeF& pagina)
{
    if (pagina.width() <= 0 || pagina.height() <= 0)
        return 0;
    // Each side is rounded up to whole pages, less a small tolerance. With a tolerance of 0.01, a
    // width of 42 on pages of 21 gives int(2.9995), which is 2; without it an exact fit would
    // count 3. Rows times columns is the result.
    return int((foglio.height() - kTolleranzaPagine) / pagina.height() + 1)
           * int((foglio.width() - kTolleranzaPagine) / pagina.width() + 1);
}

QRectF DialogDimensioniDisegno::paginaStampante() const
{
    if (!win || !win->printer)
        return QRectF();
    // pageRect() is the printable area inside the margins, not the whole paper, so the page count
    // allows for the margins.
    const QRectF mm = win->printer->pageRect(QPrinter::Millimeter);
    return QRectF(mm.x() / grigliaPagine::kMillimetriPerCm, mm.y() / grigliaPagine::kMillimetriPerCm, mm.width() / grigliaPagine::kMillimetriPerCm,
                  mm.height() / grigliaPagine::kMillimetriPerCm);
}

void DialogDimensioniDisegno::aggiornaFrame()
{
    // The frame keeps the page rectangle passed here, and the size handlers read it back from
    // there, so they call this before counting pages.
    frameDimensione->setRettangoloDisegno(m_rettangoloDisegno);
    frameDimensione->setRettangoloPagina(paginaStampante());
    frameDimensione->update();
}

void DialogDimensioniDisegno::mostraNumeroPagine(int pagine)
{
    numeroPagineLabel->setText(win ? win->FormatCoefficienti().formatInt(pagine) : QString::number(pagine));
}

void DialogDimensioniDisegno::initDialog(MainWindow* w)
{
    win = w;
    const TipoLayout* tavola = win->layoutCorrente >= 0 && win->layoutCorrente < win->layoutList.size()
                                   ? win->layoutList.at(win->layoutCorrente)
                                   : nullptr;
    // Without a current sheet the drawing starts as an empty rectangle.
    m_rettangoloDisegno = tavola ? tavola->foglio : QRectF();
    const MyFormatter& numeri = win->FormatCoefficienti();
    lineEditLarghezza->setText(numeri.formatReal(m_rettangoloDisegno.width()));
    lineEditAltezza->setText(numeri.formatReal(m_rettangoloDisegno.height()));
    aggiornaFrame();
    // The combo is filled from this list in the same order, because its slot uses the combo index
    // to find the printer.
    listaStampanti = sceltaStampa::stampanti();
    mostraNumeroPagine(numeroPagine(m_rettangoloDisegno.size(), paginaStampante().size()));

    const QString attuale = win->printer ? win->printer->printerName() : QString();
    int voce = -1;
    {
        // The first item added to an empty combo becomes current. Unblocked, that would run
        // cambiaStampante() and replace the printer before the user had chosen anything.
        const QSignalBlocker blocco(comboBox_listaStampanti);
        comboBox_listaStampanti->clear();
        for (int i = 0; i < listaStampanti.size(); ++i) {
            comboBox_listaStampanti->addItem(listaStampanti.at(i).printerName());
            if (listaStampanti.at(i).printerName() == attuale)
                voce = i;
        }
    }
    // The signals are live again here: the change of index runs cambiaStampante(), which lists the
    // papers, sets the radio buttons and rebuilds the printer with its orientation and size. If
    // the current printer is entry 0, already shown, no signal comes and the other branch does the
    // listing.
    if (voce >= 0 && voce != comboBox_listaStampanti->currentIndex()) {
        comboBox_listaStampanti->setCurrentIndex(voce);
    } else {
        // The current printer is already the entry shown (or there is none): its papers
        // are listed all the same.
        const QPrinterInfo info = voce >= 0 ? listaStampanti.at(voce) : QPrinterInfo();
        riempiFormati(info.isNull() ? formatiPdf() : info.supportedPageSizes());
        const bool orizzontale = win->printer && win->printer->pageLayout().orientation() == QPageLayout::Landscape;
        radioButton_Oriz->setChecked(orizzontale);
        radioButton_Vert->setChecked(!orizzontale);
        // Showing the printer's paper must not count as a choice of the user, which would set the
        // size on the printer again.
        const QSignalBlocker blocco(comboBox_paper_list);
        selezionaFormatoStampante();
    }
    // These come after the printer entry is set, because cambiaStampante() ticks direct printing
    // by the printer's name and would override the stored choice.
    checkBox_DirectPrint->setChecked(win->m_fastPrint);
    checkBox_VectorialPrint->setChecked(win->m_vectorialPrinting);
    m_inputOK = true;
}

void DialogDimensioniDisegno::riempiFormati(const QList<QPageSize>& formati)
{
    // Filling the list must not act as a choice of paper.
    const QSignalBlocker blocco(comboBox_paper_list);
    comboBox_paper_list->clear();
    listaFormati.clear();
    for (const QPageSize& formato : formati) {
        comboBox_paper_list->addItem(formato.name());
        // Entry i of the combo and item i of listaFormati are the same size; the paper slot relies
        // on that.
        listaFormati.append(formato);
    }
}

void DialogDimensioniDisegno::selezionaFormatoStampante()
{
    if (!win || !win->printer)
        return;
    // Sizes are matched by name. If the printer's size is not among the entries, the combo stays
    // as it is.
    const int voce = comboBox_paper_list->findText(win->printer->pageLayout().pageSize().name());
    if (voce >= 0)
        comboBox_paper_list->setCurrentIndex(voce);
}

void DialogDimensioniDisegno::on_comboBox_listaStampanti_currentIndexChanged(int index)
{
    if (index >= 0 && index < listaStampanti.size())
        cambiaStampante(listaStampanti.at(index));
}

void DialogDimensioniDisegno::cambiaStampante(const QPrinterInfo& stampante)
{
    if (!win)
        return;
    riempiFormati(stampante.isNull() ? formatiPdf() : stampante.supportedPageSizes());
    // Orientation and size are read before the old printer is deleted, so that they carry over to
    // the new one. Without a printer they fall back to portrait and A4.
    const QPageLayout::Orientation orientamento =
        win->printer ? win->printer->pageLayout().orientation() : QPageLayout::Portrait;
    const QPageSize formato = win->printer ? win->printer->pageLayout().pageSize() : QPageSize(QPageSize::A4);
    // The setup dialog works on the printer, so it goes first; its pointer is cleared so that it
    // does not dangle while the printer is replaced.
    delete win->printSetup;
    win->printSetup = nullptr;
    delete win->printer;
    win->printer = new QPrinter(stampante, QPrinter::ScreenResolution);
    win->printer->setPageOrientation(orientamento);
    win->printer->setPageSize(formato);
    win->printSetup = new QPageSetupDialog(win->printer, nullptr);
    win->printSetup->printer()->setPageOrientation(orientamento);
    win->printSetup->printer()->setPageSize(formato);
    // Setting the buttons from code does not emit clicked, so setOrientamento() does not run.
    radioButton_Oriz->setChecked(orientamento == QPageLayout::Landscape);
    radioButton_Vert->setChecked(orientamento != QPageLayout::Landscape);
    // The combo is not blocked here: when the entry changes, the paper slot sets the size on the
    // new printer and refreshes the frame.
    selezionaFormatoStampante();
    // Choosing a printer sets this box afresh from its name, whatever it showed before.
    checkBox_DirectPrint->setChecked(stampanteDiretta(stampante.printerName()));
}

void DialogDimensioniDisegno::on_comboBox_paper_list_currentIndexChanged(int index)
{
    if (!win || !win->printer || index < 0 || index >= listaFormati.size())
        return;
    // The size is set first because the frame takes its page from the printer.
    win->printer->setPageSize(listaFormati.at(index));
    aggiornaFrame();
}

void DialogDimensioniDisegno::setOrientamento(bool verticale)
{
    if (!win || !win->printer)
        return;
    const QPageLayout::Orientation o = verticale ? QPageLayout::Portrait : QPageLayout::Landscape;
    win->printer->setPageOrientation(o);
    // The setup dialog is normally built on win->printer itself; the second call serves one that
    // has a printer of its own.
    if (win->printSetup && win->printSetup->printer() != win->printer)
        win->printSetup->printer()->setPageOrientation(o);
    aggiornaFrame();
}

void DialogDimensioniDisegno::on_radioButton_Oriz_clicked()
{
    setOrientamento(false);
}

void DialogDimensioniDisegno::on_radioButton_Vert_clicked()
{
    setOrientamento(true);
}

void DialogDimensioniDisegno::on_lineEditLarghezza_editingFinished()
{
    qreal valore = 0;
    // The flag records whether the last edited field was accepted. If not, the drawing keeps its
    // former width and OK stores nothing.
    m_inputOK = win && win->FormatCoefficienti().lineEditToReal(lineEditLarghezza, kLatoMinimo, kLatoMassimo, valore);
    if (!m_inputOK)
        return;
    m_rettangoloDisegno.setWidth(valore);
    aggiornaFrame();
    // The page comes from the frame, which aggiornaFrame() has just brought up to date with the
    // printer.
    mostraNumeroPagine(numeroPagine(m_rettangoloDisegno.size(), frameDimensione->rettangoloPagina().size()));
}

void DialogDimensioniDisegno::on_lineEditAltezza_editingFinished()
{
    qreal valore = 0;
    // Height and width share one flag, so a good height entered after a bad width sets it again;
    // OK therefore reads both fields anew.
    m_inputOK = win && win->FormatCoefficienti().lineEditToReal(lineEditAltezza, kLatoMinimo, kLatoMassimo, valore);
    if (!m_inputOK)
        return;
    m_rettangoloDisegno.setHeight(valore);
    aggiornaFrame();
    mostraNumeroPagine(numeroPagine(m_rettangoloDisegno.size(), frameDimensione->rettangoloPagina().size()));
}

void DialogDimensioniDisegno::setRettangoloDisegno(QPointF punto)
{
    // Without a page there is nothing to round to, and the division below needs sides above zero.
    const QRectF pagina = frameDimensione->rettangoloPagina();
    if (pagina.width() <= 0 || pagina.height() <= 0)
        return;
    // The drawing grows to whole pages that take in the point, with the rounding of
    // numeroPagine(). With pages of 19 by 27.7 and a tolerance of 0.01, the point (25, 20) gives 2
    // by 1 pages and a drawing of 38 by 27.7.
    const int nx = int((punto.x() - kTolleranzaPagine) / pagina.width() + 1);
    const int ny = int((punto.y() - kTolleranzaPagine) / pagina.height() + 1);
    m_rettangoloDisegno = QRectF(0, 0, nx * pagina.width(), ny * pagina.height());
    // Only the drawing has changed, so the frame keeps its page and aggiornaFrame() is not needed.
    frameDimensione->setRettangoloDisegno(m_rettangoloDisegno);
    if (win) {
        lineEditLarghezza->setText(win->FormatCoefficienti().formatReal(m_rettangoloDisegno.width()));
        lineEditAltezza->setText(win->FormatCoefficienti().formatReal(m_rettangoloDisegno.height()));
    }
    frameDimensione->update();
    mostraNumeroPagine(nx * ny);
}

void DialogDimensioniDisegno::on_buttonBox_accepted()
{
    if (!m_inputOK || !win)
        return;
    qreal larghezza = 0;
    qreal altezza = 0;
    const MyFormatter& numeri = win->FormatCoefficienti();
    // Both fields are checked before anything is stored, so a bad value leaves the sheet and the
    // print options as they were.
    if (!numeri.lineEditToReal(lineEditLarghezza, kLatoMinimo, kLatoMassimo, larghezza)
        || !numeri.lineEditToReal(lineEditAltezza, kLatoMinimo, kLatoMassimo, altezza))
        return;
    m_rettangoloDisegno.setHeight(altezza);
    m_rettangoloDisegno.setWidth(larghezza);
    // If no sheet is current, the size is dropped but the print options below are still stored.
    if (win->layoutCorrente >= 0 && win->layoutCorrente < win->layoutList.size() && win->layoutList.at(win->layoutCorrente))
        win->layoutList.at(win->layoutCorrente)->foglio = m_rettangoloDisegno;
    win->m_fastPrint = checkBox_DirectPrint->isChecked();
    // With a print window the vector option goes through its setter; without one it is written
    // straight to the main window.
    if (finestra)
        finestra->setVectorialPrinting(checkBox_VectorialPrint->isChecked());
    else
        win->m_vectorialPrinting = checkBox_VectorialPrint->isChecked();
}
