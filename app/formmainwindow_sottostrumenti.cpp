// The drawing-mode pages under the kind palette: for the active kind, how its element is
// traced. One page per kind with modes, in the order the main window selects them by
// index; kinds without modes share the empty page 1.
#include "app/formmainwindow.h"

#include "app/vocepulsante.h"
#include "core/globaliunit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRect>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstddef>
#include <iterator>

namespace {

constexpr int kAltezzaMinimaPalette = 32;
constexpr int kAltezzaMassimaPalette = 105;
constexpr int kSpaziaturaModi = 2;
constexpr int kMarginiModi = 2;
constexpr int kLarghezzaMassimaGruppo = 80;
constexpr int kAltezzaMassimaQuote = 110;
constexpr int kAltezzaMinimaAperture = 100;
constexpr int kSpaziaturaRigheAperture = 6;
// The spacer that closes the text, polygon, stair and mesh pages.
constexpr int kLarghezzaSpaziatoreFinale = 20;
constexpr int kAltezzaSpaziatoreFinale = 40;

constexpr unsigned kModo = VocePulsante::kSelezionabile | VocePulsante::kManina | VocePulsante::kLatoFisso;
constexpr unsigned kModoSoloMassimo = VocePulsante::kSelezionabile | VocePulsante::kManina | VocePulsante::kSoloMassimo;
constexpr unsigned kModoLibero = VocePulsante::kSelezionabile | VocePulsante::kManina;
constexpr unsigned kScelto = VocePulsante::kSelezionato;

const VocePulsante kModiTesti[] = {
    {PULSANTE(toolButton_testo), ":/icone/testo1.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Introduzione in linea"),
     nullptr, kModo | kScelto, {}},
    {PULSANTE(toolButton_testoinrettangolo), ":/icone/testo2.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Introduzione in un rettangolo"), nullptr, kModo, {}},
};

const VocePulsante kModiSegmenti[] = {
    {PULSANTE(toolButton_segmento_0_90), ":/icone/segmento2.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Tracciamento orizzontale o verticale"), nullptr, kModoSoloMassimo, {}},
    {PULSANTE(toolButton_Segmento_libero), ":/icone/segmento1.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Tracciamento libero"), nullptr, kModo | kScelto, {}},
    {PULSANTE(toolButton_segmento_angolo_fisso), ":/icone/segmento3.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Tracciamento come tecnigrafo"), nullptr, kModo, {}},
};

const VocePulsante kModiCerchi[] = {
    {PULSANTE(toolButton_cerchiraggio), ":/icone/cerchioraggio.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Cerchio con raggio"), nullptr, kModo | kScelto, {}},
    {PULSANTE(toolButton_cerchi3punti), ":/icone/cerchio3punti.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Cerchio per tre punti"), nullptr, kModo, {}},
    {PULSANTE(toolButton_ellisseraggio), ":/icone/ellissereraggio.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Ellisse con raggio"), nullptr, kModo, {}},
    {PULSANTE(toolButton_ellisserettangolo), ":/icone/ellisserettangolo.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Ellisse incluso in rettangolo"), nullptr, kModo, {}},
};

const VocePulsante kModiRettangoli[] = {
    {PULSANTE(toolButton_rettangolocentro), ":/icone/RettangoloCentro.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Rettangolo dal centro"), nullptr, kModoLibero, QRect(40, 2, kLato, kLato)},
    {PULSANTE(toolButton_rettangolodiagonale_2), ":/icone/RettangoloDiagonale.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Rettangolo per diagonale"), nullptr, kModoLibero | kScelto,
     QRect(5, 2, kLato, kLato)},
};

const VocePulsante kModiArchi[] = {
    {PULSANTE(toolButton_archi3punti), ":/icone/arco3punti.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Arco per tre punti"),
     nullptr, kModoLibero, QRect(40, 2, kLato, kLato)},
    {PULSANTE(toolButton_archiraggio), ":/icone/arcoraggio.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Arco con raggio"),
     nullptr, kModoLibero | kScelto, QRect(5, 2, kLato, kLato)},
};

const VocePulsante kModiQuote[] = {
    {PULSANTE(toolButton_quoteorizvert), ":/icone/dimensionorizvert.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Quote automatiche orizzontali o verticali"), nullptr, kModo | kScelto, {}},
    {PULSANTE(toolButton_quoteorizz), ":/icone/dimensionoriz.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Quote orizzontali"),
     nullptr, kModo, {}},
    {PULSANTE(toolButton_quotevert), ":/icone/dimensionvert.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Quote verticali"),
     nullptr, kModo, {}},
    {PULSANTE(toolButton_quoteangolo), ":/icone/dimensionangfisso.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Quote in base al tecnigrafo"), nullptr, kModo, {}},
    {PULSANTE(toolButton_quoteestremi), ":/icone/dimensionestremi.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Quote parallele punti estremi"), nullptr, kModo, {}},
};

const VocePulsante kModiPoligoni[] = {
    {PULSANTE(toolButton_poligono), ":/icone/polygonclosed.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Poligono per punti"),
     nullptr, kModoSoloMassimo, {}},
    {PULSANTE(toolButton_manolibera), ":/icone/polygonfreeclosed.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Mano libera"),
     nullptr, kModoSoloMassimo, {}},
    {PULSANTE(toolButton_poligono_2), ":/icone/Padiglione.png", kLato, QT_TRANSLATE_NOOP("MainWindow", "Tetto a padiglione"),
     nullptr, kModoSoloMassimo, {}},
};

const VocePulsante kModiScale[] = {
    {PULSANTE(toolButtonScaleRettangolo), ":/icone/ScalaInRettangolo.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Disegna diagonale"), nullptr,
     VocePulsante::kSelezionabile | VocePulsante::kSoloMassimo | kScelto, {}},
    {PULSANTE(toolButton_ScaleVariabile), ":/icone/ScalaSuLarghezza.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Larghezza variabile"), nullptr,
     VocePulsante::kSelezionabile | VocePulsante::kSoloMassimo, {}},
    {PULSANTE(toolButtonScaleFissa), ":/icone/ScalaSuLarghezzaFissa.png", kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Larghezza fissa"), nullptr,
     VocePulsante::kSelezionabile | VocePulsante::kSoloMassimo, {}},
};

const VocePulsante kModiMesh[] = {
    {PULSANTE(toolButton_GridMesh), ":/icone/MeshN.png", kLato, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Grid"),
     VocePulsante::kSelezionabile | VocePulsante::kLatoFisso | kScelto, {}},
    {PULSANTE(toolButton_Trimesh), ":/icone/MeshTri.png", kLato, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Trimesh"),
     VocePulsante::kSelezionabile | VocePulsante::kLatoFisso, {}},
};

// The opening insertion modes show a digit, not a picture, and no slot serves them.
const VocePulsante kModiAperture[] = {
    {PULSANTE(toolButton_Apertura_Manuale), nullptr, kLato, QT_TRANSLATE_NOOP("MainWindow", "Inserimento manuale"),
     QT_TRANSLATE_NOOP("MainWindow", "1"), VocePulsante::kSelezionabile | kScelto, {}},
    {PULSANTE(toolButton_Apertura_Dist_Fissa), nullptr, kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Inserimento distanza fissa dal primo estremo del muro"),
     QT_TRANSLATE_NOOP("MainWindow", "2"), VocePulsante::kSelezionabile, {}},
    {PULSANTE(toolButton_Apertura_Larg_Fissa), nullptr, kLato, QT_TRANSLATE_NOOP("MainWindow", "Inserimento larghezza fissa"),
     QT_TRANSLATE_NOOP("MainWindow", "3"), VocePulsante::kSelezionabile, {}},
    {PULSANTE(toolButton_Apertura_Dist_Fissa_Larg_Fissa), nullptr, kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Inserimento distanza estremo muro e larghezza fissa"),
     QT_TRANSLATE_NOOP("MainWindow", "4"), VocePulsante::kSelezionabile, {}},
    {PULSANTE(toolButton_Aperrtura_Centrata_Muro), nullptr, kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Inserimento centrato sul muro"), QT_TRANSLATE_NOOP("MainWindow", "5"),
     VocePulsante::kSelezionabile, {}},
    {PULSANTE(toolButton_Apertura_Centrata_Larg_Fissa), nullptr, kLato,
     QT_TRANSLATE_NOOP("MainWindow", "Inserimento centrato sul muro e larghezza fissa"),
     QT_TRANSLATE_NOOP("MainWindow", "6"), VocePulsante::kSelezionabile, {}},
};

// A page of the stack: a plain widget whose one group box sits at `geometria`.
QGroupBox* nuovaPagina(QStackedWidget* pila, QWidget*& pagina, const char* nomePagina, QGroupBox*& gruppo,
                       const char* nomeGruppo, const QRect& geometria)
{
    pagina = new QWidget();
    pagina->setObjectName(QString::fromLatin1(nomePagina));
    gruppo = new QGroupBox(pagina);
    gruppo->setObjectName(QString::fromLatin1(nomeGruppo));
    gruppo->setGeometry(geometria);
    pila->addWidget(pagina);
    return gruppo;
}

QVBoxLayout* colonnaDi(QGroupBox* gruppo, int spaziatura = kSpaziaturaModi, int margini = kMarginiModi)
{
    auto* colonna = new QVBoxLayout(gruppo);
    colonna->setSpacing(spaziatura);
    colonna->setContentsMargins(margini, margini, margini, margini);
    return colonna;
}

// A row of the buttons `da` .. `a` (inclusive) of `voci`, built into `gruppo`.
template <std::size_t N>
void rigaPulsanti(Ui::MainWindow& ui, QVBoxLayout* colonna, QGroupBox* gruppo, const VocePulsante (&voci)[N], std::size_t da,
          std::size_t a, int spaziatura = kSpaziaturaModi)
{
    auto* fila = new QHBoxLayout();
    fila->setSpacing(spaziatura);
    for (std::size_t i = da; i <= a && i < N; ++i)
        fila->addWidget(voci[i].crea(ui, gruppo));
    colonna->addLayout(fila);
}

void spaziatoreFinale(QVBoxLayout* colonna, int larghezza = kLarghezzaSpaziatoreFinale, int altezza = kAltezzaSpaziatoreFinale)
{
    colonna->addItem(new QSpacerItem(larghezza, altezza, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

template <std::size_t N>
void aPosto(Ui::MainWindow& ui, QGroupBox* gruppo, const VocePulsante (&voci)[N])
{
    for (const VocePulsante& v : voci)
        v.crea(ui, gruppo);
}

} // namespace

namespace Ui {

void MainWindow::creaPagineSottostrumenti()
{
    stackedWidget_Palette_1 = new QStackedWidget(dockWidgetContents);
    stackedWidget_Palette_1->setObjectName(QStringLiteral("stackedWidget_Palette_1"));
    stackedWidget_Palette_1->setMinimumHeight(kAltezzaMinimaPalette);
    stackedWidget_Palette_1->setMaximumHeight(kAltezzaMassimaPalette);
    QStackedWidget* pila = stackedWidget_Palette_1;

    // 0: texts.
    nuovaPagina(pila, page_1, "page_1", groupBox_Testi, "groupBox_Testi", QRect(0, 0, 80, 65));
    groupBox_Testi->setMaximumWidth(kLarghezzaMassimaGruppo);
    QVBoxLayout* colonna = colonnaDi(groupBox_Testi);
    rigaPulsanti(*this, colonna, groupBox_Testi, kModiTesti, 0, 1);
    spaziatoreFinale(colonna);

    // 1: the kinds without modes.
    nuovaPagina(pila, page_3, "page_3", groupBox_segmenti_5, "groupBox_segmenti_5", QRect(0, 0, 80, 5));

    // 2: segments and walls.
    nuovaPagina(pila, page_2, "page_2", groupBox_segmenti, "groupBox_segmenti", QRect(0, 0, 81, 91));
    colonna = colonnaDi(groupBox_segmenti);
    rigaPulsanti(*this, colonna, groupBox_segmenti, kModiSegmenti, 0, 1);
    rigaPulsanti(*this, colonna, groupBox_segmenti, kModiSegmenti, 2, 2);

    // 3: circles and ellipses.
    nuovaPagina(pila, page_4, "page_4", groupBox_cerchi, "groupBox_cerchi", QRect(0, 0, 80, 121));
    colonna = colonnaDi(groupBox_cerchi);
    rigaPulsanti(*this, colonna, groupBox_cerchi, kModiCerchi, 0, 1, 0);
    rigaPulsanti(*this, colonna, groupBox_cerchi, kModiCerchi, 2, 3);
    spaziatoreFinale(colonna, 0, 0);

    // 4: rectangles, placed by hand.
    nuovaPagina(pila, page_9, "page_9", groupBox_rettangoli, "groupBox_rettangoli", QRect(0, 0, 81, 41));
    aPosto(*this, groupBox_rettangoli, kModiRettangoli);

    // 5: arcs, in a box of their own inside the page's box.
    nuovaPagina(pila, page_5, "page_5", groupBox_archi, "groupBox_archi", QRect(0, 0, 81, 61));
    groupBox_tracciamentoarchi = new QGroupBox(groupBox_archi);
    groupBox_tracciamentoarchi->setObjectName(QStringLiteral("groupBox_tracciamentoarchi"));
    groupBox_tracciamentoarchi->setGeometry(QRect(0, 0, 81, 51));
    aPosto(*this, groupBox_tracciamentoarchi, kModiArchi);
    groupBox_tipoarco = new QGroupBox(groupBox_archi);
    groupBox_tipoarco->setObjectName(QStringLiteral("groupBox_tipoarco"));
    groupBox_tipoarco->setGeometry(QRect(0, 40, 81, 21));

    // 6: dimensions.
    nuovaPagina(pila, page_7, "page_7", groupBoxquote, "groupBoxquote", QRect(0, 0, 79, 100));
    groupBoxquote->setMaximumHeight(kAltezzaMassimaQuote);
    colonna = colonnaDi(groupBoxquote);
    rigaPulsanti(*this, colonna, groupBoxquote, kModiQuote, 0, 1);
    rigaPulsanti(*this, colonna, groupBoxquote, kModiQuote, 2, 3);
    rigaPulsanti(*this, colonna, groupBoxquote, kModiQuote, 4, 4);

    // 7: polygons, slabs and roofs; no mode is chosen until the user picks one.
    nuovaPagina(pila, page_6, "page_6", groupBox_poligoni, "groupBox_poligoni", QRect(0, 0, 81, 71));
    colonna = colonnaDi(groupBox_poligoni);
    rigaPulsanti(*this, colonna, groupBox_poligoni, kModiPoligoni, 0, 1);
    rigaPulsanti(*this, colonna, groupBox_poligoni, kModiPoligoni, 2, 2);
    spaziatoreFinale(colonna);

    // 8: stairs.
    nuovaPagina(pila, page_11, "page_11", groupBox_scale, "groupBox_scale", QRect(0, 0, 80, 107));
    groupBox_scale->setMaximumWidth(kLarghezzaMassimaGruppo);
    colonna = colonnaDi(groupBox_scale);
    rigaPulsanti(*this, colonna, groupBox_scale, kModiScale, 0, 1);
    rigaPulsanti(*this, colonna, groupBox_scale, kModiScale, 2, 2);
    spaziatoreFinale(colonna);

    // 9: meshes.
    nuovaPagina(pila, page_12_mesh, "page_12_mesh", groupBox_19, "groupBox_19", QRect(0, 0, 80, 71));
    colonna = colonnaDi(groupBox_19);
    rigaPulsanti(*this, colonna, groupBox_19, kModiMesh, 0, 1);
    spaziatoreFinale(colonna);

    // 10: opening insertion modes.
    nuovaPagina(pila, page_13, "page_13", groupBox_32, "groupBox_32", QRect(0, 0, 86, 123));
    groupBox_32->setMinimumHeight(kAltezzaMinimaAperture);
    colonna = colonnaDi(groupBox_32, 0, 0);
    for (std::size_t i = 0; i < std::size(kModiAperture); i += 2)
        rigaPulsanti(*this, colonna, groupBox_32, kModiAperture, i, i + 1, kSpaziaturaRigheAperture);
}

void MainWindow::traduciSottostrumenti()
{
    traduciVoci(*this, kModiTesti);
    traduciVoci(*this, kModiSegmenti);
    traduciVoci(*this, kModiCerchi);
    traduciVoci(*this, kModiRettangoli);
    traduciVoci(*this, kModiArchi);
    traduciVoci(*this, kModiQuote);
    traduciVoci(*this, kModiPoligoni);
    traduciVoci(*this, kModiScale);
    traduciVoci(*this, kModiMesh);
    traduciVoci(*this, kModiAperture);
}

} // namespace Ui
