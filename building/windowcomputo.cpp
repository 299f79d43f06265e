// The take-off window: its form, its options (kept in the main window's gPOF so that both
// windows and later reports share them) and its editing commands.
#include "building/windowcomputo.h"

#include "app/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Sizes are in pixels, the three kCorpo values in points.
constexpr int kLarghezzaForm = 877;
constexpr int kAltezzaForm = 600;
constexpr int kAltezzaStriscia = 70;
constexpr int kAltezzaGruppi = 50;
constexpr int kLarghezzaCombo = 100;
constexpr int kLarghezzaLimite = 130;
constexpr int kMarginiGruppi = 2;
constexpr int kLatoIcona = 32;
constexpr QPoint kPosizioneBottone(26, 6);
constexpr QSize kMinimoRiquadro(80, 60);
constexpr int kCorpoEtichetta = 10;
constexpr int kCorpoTitolo = 13;
constexpr int kCorpoTesto = 11;
} // namespace

// One function shared by all windows of this class; it starts empty until setDialogoStampa gives
// it a target.
WindowComputo::DialogoStampa WindowComputo::s_dialogoStampa;

// The main window must not be null: its options and area formatter are read here without a test.
// The order matters: the form has to exist before the options are put into it, and the slots are
// connected after that.
WindowComputo::WindowComputo(MainWindow* parent, short modo)
    : QMainWindow(parent)
    , mainWin(parent)
    , m_modo(modo)
{
    fontTitolo = QFont(QStringLiteral("Courier"), kCorpoTitolo, QFont::Bold);
    fontTesto = QFont(QStringLiteral("Courier"), kCorpoTesto, QFont::Normal);
    // Its own printer: the page format chosen there is offered, not imposed.
    formatoStampa = new QPageSetupDialog(static_cast<QWidget*>(nullptr));
    m_nomiComputazione = {tr("Ignora"), tr("Numero"), tr("Lunghezza"), tr("Perimetro"), tr("Una Sup."),
                          tr("Sup. impronta"), tr("Sup. inferiore"), tr("Sup. supeiore"), tr("Due superf."),
                          tr("Sup. fianchi"), tr("Sup.totale"), tr("Volume"), tr("Contenuto")};
    costruisciForm();

    const tipoPOF& opzioni = mainWin->gPOF;
    // A stored scope outside the list is clamped for display, 5 showing as the last entry, 2. The
    // slots are not connected yet, so this does not write the clamped value back to gPOF.
    comboBox->setCurrentIndex(qBound(0, opzioni.applicaComputoA, comboBox->count() - 1));
    checkBox_solosubtotali->setChecked(opzioni.soloSubTotali);
    checkBox_anchesubtotali->setChecked(opzioni.subTotTC);
    checkBox_compatta->setChecked(opzioni.compattaObjCmp);
    lineEdit_viotoperpieno->setText(mainWin->FormatArea().formatReal(opzioni.limite_apertura_vuotoxpieno));
    // Called after the controls are filled: earlier, setCurrentIndex would have run
    // on_comboBox_currentIndexChanged and stored its own result.
    QMetaObject::connectSlotsByName(this);

    // This mode makes its report at once, before the window is shown, whereas a take-off waits for
    // the button. The three check boxes and the limit are switched off; the choice of floors stays
    // enabled. generaRAI comes last so that it finds the form and fonts ready.
    if (m_modo == kModoRAI) {
        checkBox_anchesubtotali->setEnabled(false);
        checkBox_compatta->setEnabled(false);
        checkBox_solosubtotali->setEnabled(false);
        groupBox->setEnabled(false);
        setWindowTitle(tr("Verifica R.A.I"));
        label_2->setText(tr("Verifica RAI"));
        generaRAI();
    }
}

WindowComputo::~WindowComputo()
{
    // Created without a parent, so the window's own child cleanup does not reach it.
    delete formatoStampa;
}

// Being static, the replacement also applies to windows that are already open.
void WindowComputo::setDialogoStampa(DialogoStampa dialogo)
{
    s_dialogoStampa = std::move(dialogo);
}

// The name is the link to the code: "actionCopia" is tied to on_actionCopia_triggered by
// connectSlotsByName. It is therefore left untranslated, unlike the text, and must change together
// with the slot. The window as parent lets that search find the action and deletes it in the end.
QAction* WindowComputo::nuovaAzione(const char* nome, const QString& testo)
{
    auto* azione = new QAction(testo, this);
    azione->setObjectName(QLatin1String(nome));
    return azione;
}

// Runs once, from the constructor. Each object name that has a matching on_... slot is part of the
// wiring, so renaming one here silently disconnects its control.
void WindowComputo::costruisciForm()
{
    setObjectName(QStringLiteral("WindowComputo"));
    resize(kLarghezzaForm, kAltezzaForm);
    setWindowTitle(tr("Computo"));

    // Widgets created with the splitter as parent are added in order of creation: the browser
    // above, the strip below. The strip's maximum height leaves the extra space of a taller window
    // to the report.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    textBrowser = new QTextBrowser(splitter);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // A QTextBrowser starts read-only and without undo history; both are changed so that the
    // report can be edited and Annulla and Ripeti have something to work on.
    textBrowser->setUndoRedoEnabled(true);
    textBrowser->setReadOnly(false);
    // Must follow setReadOnly(false), which resets the flags to plain editing and would drop the
    // two link flags.
    textBrowser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                         | Qt::TextEditable);

    auto* striscia = new QWidget(splitter);
    striscia->setObjectName(QStringLiteral("widget"));
    striscia->setMaximumHeight(kAltezzaStriscia);
    auto* riga = new QHBoxLayout(striscia);
    riga->setContentsMargins(0, 0, 0, 0);

    auto* groupBox_2 = new QGroupBox(tr("Considera elementi di:"), striscia);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setMaximumHeight(kAltezzaGruppi);
    auto* l2 = new QVBoxLayout(groupBox_2);
    l2->setContentsMargins(kMarginiGruppi, kMarginiGruppi, kMarginiGruppi, kMarginiGruppi);
    comboBox = new QComboBox(groupBox_2);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumWidth(kLarghezzaCombo);
    // The position is the value stored in gPOF.applicaComputoA: 0 the whole drawing, 1 the visible
    // floors, 2 the active floor. Reordering the entries would change the meaning of a stored
    // option.
    comboBox->addItems({tr("intero disegno"), tr("solo piani visibili"), tr("solo piano attivo")});
    l2->addWidget(comboBox);
    riga->addWidget(groupBox_2);

    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(0);
    checkBox_compatta = new QCheckBox(tr("Compatta contenuto oggetti"), striscia);
    checkBox_compatta->setObjectName(QStringLiteral("checkBox_compatta"));
    checkBox_solosubtotali = new QCheckBox(tr("Solo sub-totali per categoria"), striscia);
    checkBox_solosubtotali->setObjectName(QStringLiteral("checkBox_solosubtotali"));
    checkBox_anchesubtotali = new QCheckBox(tr("Anche sub totali per tipo di computazione"), striscia);
    checkBox_anchesubtotali->setObjectName(QStringLiteral("checkBox_anchesubtotali"));
    colonna->addWidget(checkBox_compatta);
    colonna->addWidget(checkBox_solosubtotali);
    colonna->addWidget(checkBox_anchesubtotali);
    riga->addLayout(colonna);

    groupBox = new QGroupBox(tr("Limite vuoto per pieno"), striscia);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumWidth(kLarghezzaLimite);
    groupBox->setMaximumHeight(kAltezzaGruppi);
    auto* l1 = new QVBoxLayout(groupBox);
    l1->setContentsMargins(kMarginiGruppi, kMarginiGruppi, kMarginiGruppi, kMarginiGruppi);
    lineEdit_viotoperpieno = new QLineEdit(groupBox);
    lineEdit_viotoperpieno->setObjectName(QStringLiteral("lineEdit_viotoperpieno"));
    l1->addWidget(lineEdit_viotoperpieno);
    riga->addWidget(groupBox);

    // The frame has no layout: button and caption are placed by hand below, so its minimum size
    // has to be worked out from them as well.
    auto* frame = new QFrame(striscia);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(kMinimoRiquadro);
    frame->setFrameShape(QFrame::NoFrame);
    toolButton = new QToolButton(frame);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setText(tr("Computo"));
    toolButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolButton->setIcon(QIcon(QStringLiteral(":/icone/aggiorna.png")));
    toolButton->setIconSize(QSize(kLatoIcona, kLatoIcona));
    label_2 = new QLabel(tr("Genera computo"), frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    // The smaller font is set before measuring, because the width and height below must be those
    // of the font actually drawn.
    QFont piccolo = label_2->font();
    piccolo.setPointSize(kCorpoEtichetta);
    label_2->setFont(piccolo);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setWordWrap(true);
    // The caption under the button on one line when it fits the strip, the frame as wide
    // as the caption needs, the button centred over it.
    const QFontMetrics misura(piccolo);
    // A caption 100 pixels wide gives 106, while one of 60 gives 66 and is raised to the minimum
    // of 80.
    const int larghezzaEtichetta = qMax(kMinimoRiquadro.width(), misura.horizontalAdvance(label_2->text()) + 6);
    const int cimaEtichetta = kPosizioneBottone.y() + toolButton->sizeHint().height();
    const int altezzaEtichetta = misura.height() + 2;
    label_2->setGeometry(0, cimaEtichetta, larghezzaEtichetta, altezzaEtichetta);
    label_2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // With a button 38 pixels high the caption starts at 6 + 38 = 44; if it is 17 high the frame
    // needs 61, just over its minimum of 60.
    frame->setMinimumSize(larghezzaEtichetta, qMax(kMinimoRiquadro.height(), cimaEtichetta + altezzaEtichetta));
    // In a frame 106 wide, a button 38 wide goes to x = (106 - 38) / 2 = 34.
    toolButton->move((larghezzaEtichetta - toolButton->sizeHint().width()) / 2, kPosizioneBottone.y());
    riga->addWidget(frame);

    pushButton = new QPushButton(tr("Chiudi"), striscia);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    riga->addWidget(pushButton);
    setCentralWidget(splitter);

    QMenu* archivio = menuBar()->addMenu(tr("Archivio"));
    archivio->setObjectName(QStringLiteral("menuArchivio"));
    QAction* apri = nuovaAzione("actionApri", tr("Apri"));
    // Nothing to open: a report is generated from the drawing.
    apri->setEnabled(false);
    archivio->addAction(apri);
    archivio->addAction(nuovaAzione("actionEsporta_TXT", tr("Esporta TXT")));
    archivio->addAction(nuovaAzione("actionEsporta_PDF", tr("Esporta PDF")));
    archivio->addAction(nuovaAzione("actionEsporta_ODF", tr("Esporta ODF")));
    archivio->addAction(nuovaAzione("actionEsporta_CSV", tr("Esporta CSV")));
    archivio->addSeparator();
    archivio->addAction(nuovaAzione("actionFormato_di_stampa", tr("Formato di stampa")));
    archivio->addAction(nuovaAzione("actionAnteprima_di_stampa", tr("Anteprima di stampa")));
    archivio->addAction(nuovaAzione("actionStampa", tr("Stampa")));
    archivio->addSeparator();
    archivio->addAction(nuovaAzione("actionChiudi", tr("Chiudi")));

    QMenu* modifica = menuBar()->addMenu(tr("Modifica"));
    modifica->setObjectName(QStringLiteral("menuModifica"));
    modifica->addAction(nuovaAzione("actionAnnulla", tr("Annulla")));
    modifica->addAction(nuovaAzione("actionRipeti", tr("Ripeti")));
    modifica->addSeparator();
    modifica->addAction(nuovaAzione("actionCopia", tr("Copia")));
    modifica->addAction(nuovaAzione("actionTaglia", tr("Taglia")));
    modifica->addAction(nuovaAzione("actionIncolla", tr("Incolla")));
    modifica->addAction(nuovaAzione("actionCancella", tr("Cancella")));
    modifica->addSeparator();
    modifica->addAction(nuovaAzione("actionCopia_TAB", tr("Copia TAB")));
    setStatusBar(new QStatusBar(this));
}

// Starts the report over. The browser and its TAB-separated twin are emptied together so that both
// describe the same report. clear() also drops the undo history, so edits made by hand cannot be
// brought back with Annulla.
void WindowComputo::on_toolButton_clicked()
{
    textBrowser->clear();
    m_testoTab.clear();
    if (m_modo == kModoComputo)
        generaComputo();
    else if (m_modo == kModoRAI)
        generaRAI();
}

// Stores the choice without regenerating: the report on screen keeps the old scope until the
// button is pressed. The check boxes and the limit behave the same way.
void WindowComputo::on_comboBox_currentIndexChanged(int index)
{
    mainWin->gPOF.applicaComputoA = index;
}

// clicked comes from the user's action and not from setChecked, so loading the options does not
// trigger this slot or the two after it.
void WindowComputo::on_checkBox_compatta_clicked(bool checked)
{
    mainWin->gPOF.compattaObjCmp = checked;
}

void WindowComputo::on_checkBox_solosubtotali_clicked(bool checked)
{
    mainWin->gPOF.soloSubTotali = checked;
}

void WindowComputo::on_checkBox_anchesubtotali_clicked(bool checked)
{
    mainWin->gPOF.subTotTC = checked;
}

// Runs on Enter or when the field loses focus. An empty field means a limit of 0. When
// lineEditToReal returns false, gPOF keeps its former limit. The text is read with the same
// FormatArea that wrote it in the constructor, so both directions use the same format.
void WindowComputo::on_lineEdit_viotoperpieno_editingFinished()
{
    qreal limite = 0;
    if (lineEdit_viotoperpieno->text().trimmed().isEmpty())
        mainWin->gPOF.limite_apertura_vuotoxpieno = 0;
    else if (mainWin->FormatArea().lineEditToReal(lineEdit_viotoperpieno, limite))
        mainWin->gPOF.limite_apertura_vuotoxpieno = limite;
}

void WindowComputo::on_actionChiudi_triggered()
{
    close();
}

void WindowComputo::on_pushButton_clicked()
{
    close();
}

void WindowComputo::on_actionAnnulla_triggered()
{
    textBrowser->undo();
}

void WindowComputo::on_actionRipeti_triggered()
{
    textBrowser->redo();
}

// Copies the selection as it stands in the browser, edits included. The editing commands here act
// on the browser alone and leave m_testoTab as it was generated.
void WindowComputo::on_actionCopia_triggered()
{
    textBrowser->copy();
}

void WindowComputo::on_actionTaglia_triggered()
{
    textBrowser->cut();
}

void WindowComputo::on_actionIncolla_triggered()
{
    textBrowser->paste();
}

void WindowComputo::on_actionCancella_triggered()
{
    // The entry deletes the selected text, as a user expects of it.
    QTextCursor cursore = textBrowser->textCursor();
    // textCursor() returns a copy, but removing text through it changes the document itself;
    // setting it back updates the visible cursor. Without a selection nothing is removed, and
    // unlike Taglia the clipboard is left alone.
    cursore.removeSelectedText();
    textBrowser->setTextCursor(cursore);
}
