// The function stack under the drawing-mode pages: one-click edits of the selection for
// lines, walls and polygons, the point-cloud functions, an empty page and the object
// functions. None of its buttons stays pressed.
#include "app/formmainwindow.h"

#include "app/vocepulsante.h"
#include "core/globaliunit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstddef>
#include <iterator>

namespace {

// Builds a stack of four pages, at most 80 pixels wide, mostly from constant tables: each table
// row describes one button, and loops turn the rows into widgets stored in the form's members.
// creaPagineFunzioni makes the pages in a fixed order, laying out the first with rows and placing
// the buttons of the cloud and object pages at fixed positions. Tooltips are kept in the tables as
// untranslated source text, and traduciFunzioni walks the same tables again to translate them. It
// therefore has to run after creation, when the members are filled.
constexpr int kLarghezzaMassimaFunzioni = 80;
constexpr int kAltezzaMinimaPaginaFunzioni = 245;
constexpr int kAltezzaMinimaGruppoFunzioni = 200;
constexpr int kAltezzaMassimaGruppoFunzioni = 1000;
// Gap between the two buttons of a row. With the stack limited to 80 pixels, (80 - 2) / 2 leaves
// each button 39 at the most.
constexpr int kSpaziaturaRighe = 2;
constexpr int kLatoMassimoRitaglia = 11111;

constexpr unsigned kFunzione = VocePulsante::kManina | VocePulsante::kLatoFisso;

// Seven rows of two.
const VocePulsante kVociFunzioniLinee[] = {
    {PULSANTE(toolButton_CongiungiTaglia), ":/icone/CongiunzioneTaglio.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Congiungi e taglia"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_CongiunziTagliaElimina), ":/icone/CongiunzioneTaglioElimSpezzoni.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Congiungi e taglia elimina spezzoni"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_raccorda), ":/icone/RaccordoCircolare.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Raccordo circolare"), nullptr, VocePulsante::kManina | VocePulsante::kSoloMassimo, {}},
    {PULSANTE(toolButton_raccordaRaggio), ":/icone/RaccordoCircolareRaggioDato.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Raccordo circolare con raggio dato"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_stiramento), ":/icone/Stiramento.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Stiramento parametrico"), QT_TRANSLATE_NOOP("MainWindow", "..."),
     VocePulsante::kLatoFisso, {}},
    {PULSANTE(toolButton_allinea_su_segmento), ":/icone/allinesuseg.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Adegua i segmenti su allineamento"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_spezzoni_ptAgg), ":/icone/suddpagg.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Suddivisione con punti aggancio"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_suddividi_porzioni), ":/icone/suddividi.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Suddividi in porzioni"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_secchiello), ":/icone/Secchiello.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Riempie con poligoni o solai"), nullptr, kFunzione, {}},
    {PULSANTE(toolButton_unisciinpoligono), ":/icone/congsegspez.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Congiungi linee e spezzate"), QT_TRANSLATE_NOOP("MainWindow", "unisci"), kFunzione, {}},
    {PULSANTE(toolButton_suddividi_porzioni_2), ":/icone/tagliaelementi.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Taglia elementi sottostanti"), QT_TRANSLATE_NOOP("MainWindow", "Ritaglia"),
     kFunzione, {}},
    {PULSANTE(toolButton_muri_su_selezione), ":/icone/MuriSuSpezzate.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Genera muri su selezione"), QT_TRANSLATE_NOOP("MainWindow", "-"), kFunzione, {}},
    {PULSANTE(toolButton_muri_sotttofalda), ":/icone/MuriSottoFalda.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Muri sotto falda"), QT_TRANSLATE_NOOP("MainWindow", "-"), kFunzione, {}},
    {PULSANTE(toolButton_muri_soprafalda), ":/icone/MuriSopraFalda.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Muri sopra falda"), QT_TRANSLATE_NOOP("MainWindow", "-"), kFunzione, {}},
};

// These rows carry a rectangle because the cloud page has no layout to place them. Both buttons
// sit at y 10, the second 35 pixels to the right of the first.
const VocePulsante kVociFunzioniNuvole[] = {
    {PULSANTE(toolButton_deletecloudpoints), ":/icone/Clouddelete.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Gestione nuvola di punti"), nullptr, VocePulsante::kLatoFisso,
     QRect(5, 10, kLato, kLato)},
    {PULSANTE(toolButton_deletecloudpoints_2), ":/icone/cloud_immagine.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Crea immagine da cloud"), nullptr, VocePulsante::kLatoFisso,
     QRect(40, 10, kLato, kLato)},
};

// Second line of the object box: the x positions 5 and 40 repeat those of kPulsantiOggetto, and y
// 43 puts these buttons 33 pixels below that pair. Moving one table means moving the other.
const VocePulsante kVociFunzioniOggetti[] = {
    {PULSANTE(toolButton_ritaglia), ":/icone/tagliaelementi.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Taglia elementi sottostanti"), nullptr, VocePulsante::kManina,
     QRect(5, 43, kLato, kLato)},
    {PULSANTE(toolButton_stiramento_2), ":/icone/Stiramento.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Stiramento parametrico"), nullptr, 0, QRect(40, 43, kLato, kLato)},
};

// One row of the table for the object buttons that are QPushButton. The same row serves twice:
// creaPagineFunzioni builds the button from it, and traduciFunzioni finds the button again through
// it.
struct PulsanteOggetto {
    // Pointer to the form's member, not to a button. It is resolved against a form object with
    // this->*membro, so the constant table can exist before any widget does.
    QPushButton* Ui::MainWindow::*membro;
    // Becomes the object name. Both rows repeat the member's name, and code that looks the button
    // up by name depends on that spelling.
    const char* nome;
    const char* icona;
    // Source text, marked for lupdate but not translated here: the table is built before main
    // runs, when no translator can be installed yet.
    const char* suggerimento;
    // Position within groupBox_segmenti_4, not within the page.
    QRect geometria;
};

const PulsanteOggetto kPulsantiOggetto[] = {
    {&Ui::MainWindow::pushButton_raggruppa_oggetto, "pushButton_raggruppa_oggetto", ":/icone/raggruppa.png",
     QT_TRANSLATE_NOOP("MainWindow", "Raggruppa selezione in oggetto"), QRect(5, 10, kLato, kLato)},
    {&Ui::MainWindow::pushButton_separa_oggetto, "pushButton_separa_oggetto", ":/icone/Separa.png",
     QT_TRANSLATE_NOOP("MainWindow", "Separa oggetti selezionati"), QRect(40, 10, kLato, kLato)},
};

// Creates a page and appends it to the stack. The widget starts without a parent, and addWidget
// makes the stack its owner. Its index is simply the number of pages added before it.
QWidget* paginaVuota(QStackedWidget* pila, const char* nome)
{
    auto* pagina = new QWidget();
    pagina->setObjectName(QString::fromLatin1(nome));
    pila->addWidget(pagina);
    return pagina;
}

} // namespace

namespace Ui {

// Needs dockWidgetContents to exist, as it becomes the parent of the stack. The order of the four
// paginaVuota calls fixes the page numbers 0 to 3, so a page inserted in between shifts the later
// ones for code that selects by index. Qt makes the first page added the current one, so lines and
// walls show until another is chosen. Placing the stack in a layout is left to other code.
void MainWindow::creaPagineFunzioni()
{
    stackedWidget_Funzioni = new QStackedWidget(dockWidgetContents);
    stackedWidget_Funzioni->setObjectName(QStringLiteral("stackedWidget_Funzioni"));
    stackedWidget_Funzioni->setMaximumWidth(kLarghezzaMassimaFunzioni);

    // 0: lines, walls and polygons.
    page_func_2 = paginaVuota(stackedWidget_Funzioni, "page_func_2");
    // A new policy object starts without the height-for-width flag, so the page's own flag is
    // copied over before the policy is replaced. The page then takes spare height but keeps its
    // preferred width.
    QSizePolicy alta(QSizePolicy::Preferred, QSizePolicy::Expanding);
    alta.setHeightForWidth(page_func_2->sizePolicy().hasHeightForWidth());
    page_func_2->setSizePolicy(alta);
    page_func_2->setMinimumHeight(kAltezzaMinimaPaginaFunzioni);
    auto* colonnaPagina = new QVBoxLayout(page_func_2);
    colonnaPagina->setSpacing(0);
    colonnaPagina->setContentsMargins(0, 0, 0, 0);
    groupBox_segmenti_3 = new QGroupBox(page_func_2);
    groupBox_segmenti_3->setObjectName(QStringLiteral("groupBox_segmenti_3"));
    groupBox_segmenti_3->setMinimumHeight(kAltezzaMinimaGruppoFunzioni);
    groupBox_segmenti_3->setMaximumHeight(kAltezzaMassimaGruppoFunzioni);
    auto* colonna = new QVBoxLayout(groupBox_segmenti_3);
    colonna->setSpacing(0);
    colonna->setContentsMargins(0, 0, 0, 0);
    // Takes the table two entries at a time, so its order is the order on screen and its length
    // must stay even: 14 entries give i from 0 to 12 and seven rows, the last holding entries 12
    // and 13. With an odd length, i + 1 would read past the end.
    for (std::size_t i = 0; i < std::size(kVociFunzioniLinee); i += 2) {
        auto* riga = new QHBoxLayout();
        riga->setSpacing(kSpaziaturaRighe);
        riga->addWidget(kVociFunzioniLinee[i].crea(*this, groupBox_segmenti_3));
        riga->addWidget(kVociFunzioniLinee[i + 1].crea(*this, groupBox_segmenti_3));
        colonna->addLayout(riga);
    }
    // Comes after the loop because the loop creates this button from its table entry. The width
    // gets a floor of kLato, while the height has none.
    toolButton_raccorda->setMinimumSize(QSize(kLato, 0));
    // The main window gives both their menus at start; a press held opens it.
    toolButton_secchiello->setPopupMode(QToolButton::DelayedPopup);
    toolButton_suddividi_porzioni_2->setPopupMode(QToolButton::DelayedPopup);
    // The entry's text is not drawn beside the icon. Qt falls back on the text if the icon turns
    // out empty.
    toolButton_suddividi_porzioni_2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    colonnaPagina->addWidget(groupBox_segmenti_3);

    // 1: point clouds.
    page_Clouds = paginaVuota(stackedWidget_Funzioni, "page_Clouds");
    // Widgets inside the page inherit this locale unless they set their own.
    page_Clouds->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    for (const VocePulsante& v : kVociFunzioniNuvole)
        v.crea(*this, page_Clouds);

    // 2: nothing.
    page_empty = paginaVuota(stackedWidget_Funzioni, "page_empty");

    // 3: objects.
    page_func_1 = paginaVuota(stackedWidget_Funzioni, "page_func_1");
    groupBox_segmenti_4 = new QGroupBox(page_func_1);
    groupBox_segmenti_4->setObjectName(QStringLiteral("groupBox_segmenti_4"));
    // The page has no layout, so this box keeps its 81 by 81 pixels whatever height the stack
    // gets.
    groupBox_segmenti_4->setGeometry(QRect(0, 0, 81, 81));
    for (const PulsanteOggetto& p : kPulsantiOggetto) {
        auto* pulsante = new QPushButton(groupBox_segmenti_4);
        pulsante->setObjectName(QString::fromLatin1(p.nome));
        pulsante->setGeometry(p.geometria);
        pulsante->setCursor(QCursor(Qt::PointingHandCursor));
        pulsante->setIcon(QIcon(QString::fromLatin1(p.icona)));
        pulsante->setIconSize(QSize(kLato, kLato));
        // The icon stands alone, which leaves the tooltip from traduciFunzioni as the only wording
        // on these buttons.
        pulsante->setText(QString());
        pulsante->setFlat(true);
        pulsante->setCheckable(false);
        pulsante->setAutoExclusive(false);
        // Stores the button in the member named by the row. The setAutoDefault call after the loop
        // already reads one of these members.
        this->*p.membro = pulsante;
    }
    // In a dialog, an auto-default button can be pressed by the Enter key; this one stays out of
    // that.
    pushButton_raggruppa_oggetto->setAutoDefault(false);
    for (const VocePulsante& v : kVociFunzioniOggetti)
        v.crea(*this, groupBox_segmenti_4);
    // Clears the lower size limit and the next call lifts the upper one to 11111, so neither
    // constrains the button. With no layout in the box, the rectangle of its table row decides its
    // size.
    toolButton_ritaglia->setMinimumSize(QSize(0, 0));
    toolButton_ritaglia->setMaximumSize(QSize(kLatoMassimoRitaglia, kLatoMassimoRitaglia));
}

// Must follow creaPagineFunzioni: the members reached through the object table are used without a
// null test. The object buttons get a tooltip only, as their text stays empty.
void MainWindow::traduciFunzioni()
{
    traduciVoci(*this, kVociFunzioniLinee);
    traduciVoci(*this, kVociFunzioniNuvole);
    traduciVoci(*this, kVociFunzioniOggetti);
    for (const PulsanteOggetto& p : kPulsantiOggetto)
        (this->*p.membro)->setToolTip(QCoreApplication::translate("MainWindow", p.suggerimento));
}

} // namespace Ui
