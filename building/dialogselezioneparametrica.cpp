/*
 * Finds the elements of the current floor that meet the criteria set in a dialog and applies the
 * result to the scene's selection. The constructor builds the widgets first, because the search
 * colour, the pre-fill and the connection by name work on them. The new, add and remove buttons
 * run cercaElementi, which walks the floor through filtraElementi, tests items with corrisponde
 * and gathers matches in listaTrovati. applicaSelezione then selects or deselects that list, and
 * zoomSuSelezione frames the resulting selection. The kind numbers 0 to 12 tie together genereDi,
 * kRighe, the buttons and the code fields.
 */
#include "building/dialogselezioneparametrica.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "building/dialogtabellariempimenti.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/cspessorelinee.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"
#include "styles/ctipolinea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {
constexpr QSize kDimensioneSelezione(679, 704);
constexpr int kLatoIconaGeneri = 28;
// Largest difference per colour channel that the slider allows, on the 0 to 255 scale of QColor's
// red, green and blue.
constexpr int kTolleranzaMassima = 60;
constexpr int kTolleranzaIniziale = 30;
// With a range of 0 to 60 this puts ticks at 0, 15, 30, 45 and 60, so the initial tolerance of 30
// sits on the middle one.
constexpr int kPassoTacche = 15;
// Limits of the text size box, in points, since its value is compared with QFont::pointSize. A
// larger or smaller value set from code is clamped to them.
constexpr int kCorpoMinimo = 1;
constexpr int kCorpoMassimo = 100;
constexpr int kCorpoIniziale = 12;
// Elements read by the pre-fill from the selection.
constexpr int kPrecompilaMassimo = 3;

// One row of the kinds grid: the object names of the button and of the code field, the icon
// resource and the tooltip. A null tooltip means that the button gets none. The tooltip is only
// marked for translation here and goes through tr when the button is built.
struct Riga {
    const char* bottone;
    const char* icona;
    const char* campo;
    const char* suggerimento;
};
// In the order of the kinds (Genere).
const Riga kRighe[] = {
    {"toolButton_linea", ":/icone/line.png", "lineEdit_linea", QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca linee")},
    {"toolButton_poligono", ":/icone/polygon.png", "lineEdit_poligono",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca poligoni, solai e tetti")},
    {"toolButton_cerchio", ":/icone/cerchio.png", "lineEdit_cerchio",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca cerchi e ellissi")},
    {"toolButton_arco", ":/icone/arc.png", "lineEdit_arco", QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca archi")},
    {"toolButton_rettangolo", ":/icone/Rettangolo.png", "lineEdit_rettamgolo",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca rettangoli")},
    {"toolButton_punto", ":/icone/asterisk.png", "lineEdit_punto",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca marker e punti di attacco")},
    {"toolButton_quote", ":/icone/dimensionangfisso.png", "lineEdit_quote", nullptr},
    {"toolButton_muro", ":/icone/ Muro3D.png", "lineEdit_muro", QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca muri")},
    {"toolButton_scala", ":/icone/Scala.png", "lineEdit_scala", QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca scale")},
    {"toolButton_apertura", ":/icone/FinestreProspetto.png", "lineEdit_apertura",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca porte e finestre")},
    {"toolButton_mesh", ":/icone/MeshTri.png", "lineEdit_mesh", QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca mesh")},
    {"toolButton_oggetto", ":/icone/Oggetto.png", "lineEdit_oggetto",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca oggetti")},
    {"toolButton_immagine", ":/icone/Immagine.png", "lineEdit_immagine",
     QT_TRANSLATE_NOOP("DialogSelezioneParametrica", "Cerca immagini")},
};

// Maps an element type to its index in kRighe, bottoni and codici, or -1 for a type with no button
// in that grid. The numbers repeat the order of Genere, which is private to the dialog and cannot
// be named here, so a new or moved kind has to be changed in all these places together. Text gives
// -1 too, as it has its own button and is handled before this lookup.
int genereDi(int tipo)
{
    switch (tipo) {
    case TYPE_SEGMENTI: return 0;
    case TYPE_POLYGON: return 1;
    case TYPE_CIRCLE: return 2;
    case TYPE_ARC: return 3;
    case TYPE_RECT: return 4;
    case TYPE_PUNTO: return 5;
    case TYPE_DIMENSION: return 6;
    case TYPE_WALL: return 7;
    case TYPE_STAIRS: return 8;
    case TYPE_OPENING: return 9;
    case TYPE_MESH: return 10;
    case TYPE_OGGETTI: return 11;
    case TYPE_IMMAGINI: return 12;
    default: return -1;
    }
}

// Thickness and line-type indexes of the kinds that have them.
std::optional<std::pair<int, int>> spessoreETipoLinea(QGraphicsItem* item)
{
    // The casts are tried in turn and the first that succeeds decides. The values are indexes,
    // comparable with the current rows of the thickness and line type combos.
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return std::make_pair(s->spessore(), s->tipoLineaIndex());
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return std::make_pair(p->spessore(), p->tipoLineaIndex());
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        return std::make_pair(e->spessore(), e->tipoLineaIndex());
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return std::make_pair(a->spessore(), a->tipoLineaIndex());
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return std::make_pair(r->spessore(), r->tipoLineaIndex());
    // No value means that the kind has neither property to compare, so corrisponde skips both
    // tests rather than rejecting the element.
    return std::nullopt;
}

// The material slots the criterion looks at; none means the test holds.
std::optional<QList<CTipoMateriale*>> materialiDi(QGraphicsItem* item, int tipo)
{
    // An empty optional and a list holding a null pointer mean different things. The first exempts
    // the element from the material test, while the second describes an element with an unfilled
    // slot, which matches a search for no material.
    switch (tipo) {
    case TYPE_POLYGON: {
        auto* p = static_cast<CTipoSolSpezRec*>(item);
        // A flat polygon is exempt from the material test, so it stays among the results whatever
        // material is chosen. Circles and rectangles follow the same rule.
        if (p->tipo3D() == dueDim)
            return std::nullopt;
        return QList<CTipoMateriale*>{p->solaioMat(0), p->solaioMat(1), p->solaioMat(2)};
    }
    case TYPE_CIRCLE: {
        auto* e = static_cast<CTipoEllisseRec*>(item);
        if (e->tipo3D() == dueDim)
            return std::nullopt;
        return QList<CTipoMateriale*>{e->materiale()};
    }
    case TYPE_RECT: {
        auto* r = static_cast<CTipoRetRec*>(item);
        if (r->tipo3D() == dueDim)
            return std::nullopt;
        return QList<CTipoMateriale*>{r->materiale()};
    }
    case TYPE_WALL: {
        auto* m = static_cast<CTipoMurRec*>(item);
        // A wall matches when at least one of its slots holds the material, so all of them go into
        // the list, empty ones included.
        QList<CTipoMateriale*> lista;
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            lista << m->muroMat(i);
        return lista;
    }
    case TYPE_OPENING: {
        auto* a = static_cast<CTipoAperturaRec*>(item);
        return QList<CTipoMateriale*>{a->getMateriale(0), a->getMateriale(1)};
    }
    case TYPE_MESH: return QList<CTipoMateriale*>{static_cast<CTipoMeshRec*>(item)->materiale()};
    default: return std::nullopt;
    }
}

// Kinds outside this list pass the fill criterion untested. A segment, for example, is still found
// when the fill box is on.
bool haRiempimento(int tipo)
{
    return tipo == TYPE_POLYGON || tipo == TYPE_CIRCLE || tipo == TYPE_ARC || tipo == TYPE_RECT || tipo == TYPE_WALL
           || tipo == TYPE_MESH;
}
} // namespace

// The order of the steps matters: setColoreRicerca writes to the colour button and precompila to
// the combos, so both need costruisci to have run. The window must not be null, because it is
// dereferenced at once.
DialogSelezioneParametrica::DialogSelezioneParametrica(MainWindow* parent)
    : QDialog(parent)
    , mainWin(parent)
{
    costruisci();
    // The search starts from the colour shown in the main window's colour choice. Without that
    // widget the black default is passed through the same setter, so that the button still shows
    // the colour that will be compared.
    if (mainWin->ui && mainWin->ui->sceltaColore)
        setColoreRicerca(mainWin->ui->sceltaColore->color());
    else
        setColoreRicerca(coloreRicerca);
    precompila();
    // Ties the on_name_signal slots to the children by object name, so the children must already
    // exist and keep the names given in costruisci. Renaming a button there without renaming its
    // slot disconnects it with no compile error.
    QMetaObject::connectSlotsByName(this);
    // Each criterion box governs its widget.
    const std::pair<QCheckBox*, QWidget*> governati[] = {
        {checkBox_spessori, comboBox_spessori}, {checkBox_tipilinea, comboBox_tipolinea},
        {checkBox_materiale, comboBox_meteriale}, {checkBox_riempimento, pushButton},
        {checkBox_categoria, comboBox_categoria}, {checkBox_insieme, comboBox_insieme},
        {checkBox_colore, pushButton_colore}};
    // The boxes start unchecked, hence the widgets start disabled. The clicked signal carries the
    // new checked state straight into setEnabled, but it is emitted for user clicks and not for
    // setChecked, so code that ticks a box must enable its widget itself. The text size and font
    // boxes are not in the table, and their editors stay enabled.
    for (const auto& [casella, widget] : governati) {
        widget->setEnabled(false);
        connect(casella, &QCheckBox::clicked, widget, &QWidget::setEnabled);
    }
}

// Builds the whole form in code, group by group. Widgets are created with a parent, which owns
// them, so the dialog needs no destructor for them. Each combo that stands for a list of the
// window keeps its rows in the order of that list, because corrisponde compares row indexes.
void DialogSelezioneParametrica::costruisci()
{
    setObjectName(QStringLiteral("DialogSelezioneParametrica"));
    setWindowTitle(tr("Selezione parametrica"));
    setToolTip(tr("Selezione in base ai parametri impostati"));
    resize(kDimensioneSelezione);
    auto* colonna = new QVBoxLayout(this);

    auto* groupBox = new QGroupBox(tr("Ricerca elemento -  codice"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* griglia = new QGridLayout(groupBox);
    // Two kinds share a grid row, each taking a column for the button and one for the field. Kind
    // 5, for example, goes to row 2, columns 2 and 3, and kind 12 stands alone in row 6, columns 0
    // and 1.
    for (int g = 0; g < kNumGeneri; ++g) {
        bottoni[g] = new QToolButton(groupBox);
        bottoni[g]->setObjectName(QLatin1String(kRighe[g].bottone));
        bottoni[g]->setCheckable(true);
        bottoni[g]->setIcon(QIcon(QLatin1String(kRighe[g].icona)));
        bottoni[g]->setIconSize(QSize(kLatoIconaGeneri, kLatoIconaGeneri));
        bottoni[g]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (kRighe[g].suggerimento)
            bottoni[g]->setToolTip(tr(kRighe[g].suggerimento));
        codici[g] = new QLineEdit(groupBox);
        codici[g]->setObjectName(QLatin1String(kRighe[g].campo));
        griglia->addWidget(bottoni[g], g / 2, (g % 2) * 2);
        griglia->addWidget(codici[g], g / 2, (g % 2) * 2 + 1);
    }
    auto* tutti = new QPushButton(tr("Tutti"), groupBox);
    tutti->setObjectName(QStringLiteral("pushButton_tutti"));
    auto* nessuno = new QPushButton(tr("Nessuno"), groupBox);
    nessuno->setObjectName(QStringLiteral("pushButton_nessuno"));
    // A push button in a dialog is auto-default unless told otherwise, and would then take the
    // Enter key when focused. Enter is kept for the new selection button, which is made the
    // default below.
    for (QPushButton* p : {tutti, nessuno})
        p->setAutoDefault(false);
    // With 13 kinds the last occupied row is 6, and 13 / 2 + 1 gives row 7, just below it. Each
    // button spans the two columns of one kind.
    griglia->addWidget(tutti, kNumGeneri / 2 + 1, 0, 1, 2);
    griglia->addWidget(nessuno, kNumGeneri / 2 + 1, 2, 1, 2);
    colonna->addWidget(groupBox);

    auto* groupBox_2 = new QGroupBox(tr("Ricerca testo"), this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto* rigaTesti = new QHBoxLayout(groupBox_2);
    toolButton_testi = new QToolButton(groupBox_2);
    toolButton_testi->setObjectName(QStringLiteral("toolButton_testi"));
    toolButton_testi->setCheckable(true);
    toolButton_testi->setIcon(QIcon(QStringLiteral(":/icone/textpointer.png")));
    toolButton_testi->setIconSize(QSize(kLatoIconaGeneri, kLatoIconaGeneri));
    toolButton_testi->setToolTip(tr("Cerca testi"));
    lineEdit_testi = new QLineEdit(groupBox_2);
    lineEdit_testi->setObjectName(QStringLiteral("lineEdit_testi"));
    checkBox_dimensione = new QCheckBox(tr("Dimensione"), groupBox_2);
    checkBox_dimensione->setObjectName(QStringLiteral("checkBox_dimensione"));
    spinBox_dimensione = new QSpinBox(groupBox_2);
    spinBox_dimensione->setObjectName(QStringLiteral("spinBox_dimensione"));
    spinBox_dimensione->setRange(kCorpoMinimo, kCorpoMassimo);
    spinBox_dimensione->setValue(kCorpoIniziale);
    checkBox_font = new QCheckBox(tr("Font"), groupBox_2);
    checkBox_font->setObjectName(QStringLiteral("checkBox_font"));
    fontComboBox = new QFontComboBox(groupBox_2);
    fontComboBox->setObjectName(QStringLiteral("fontComboBox"));
    for (QWidget* w : std::initializer_list<QWidget*>{toolButton_testi, lineEdit_testi, checkBox_dimensione,
                                                       spinBox_dimensione, checkBox_font, fontComboBox})
        rigaTesti->addWidget(w);
    colonna->addWidget(groupBox_2);

    auto* groupBox_3 = new QGroupBox(tr("Ricerca geometria"), this);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto* geometria = new QGridLayout(groupBox_3);
    // Creates a box already named and parented to this group. The name is what connectSlotsByName
    // and lookups by object name see.
    auto casella = [groupBox_3](const QString& testo, const char* nome) {
        auto* c = new QCheckBox(testo, groupBox_3);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto combo = [groupBox_3](const char* nome) {
        auto* c = new QComboBox(groupBox_3);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    checkBox_spessori = casella(tr("Spessore"), "checkBox_spessori");
    // The style combos show each row's sample, read from the record under the user role.
    comboBox_spessori = new SpessoreLineaCombo(groupBox_3);
    comboBox_spessori->setObjectName(QStringLiteral("comboBox_spessori"));
    // A null entry still gets an empty row. Skipping it would shift the rows after it, and the
    // current index would no longer equal the thickness index stored in the elements.
    for (CSpessoreLinee* s : std::as_const(mainWin->m_listSpessorePenne))
        comboBox_spessori->addItem(s ? s->nome() : QString(), QVariant::fromValue(s));
    comboBox_spessori->setItemDelegate(new comboSpessoreDelegate(comboBox_spessori));
    checkBox_tipilinea = casella(tr("tipo di linea"), "checkBox_tipilinea");
    comboBox_tipolinea = new TipoLineaCombo(groupBox_3);
    comboBox_tipolinea->setObjectName(QStringLiteral("comboBox_tipolinea"));
    // The record travels as a void pointer in the user data, unlike the thickness one, so whoever
    // reads it back must ask the variant for that same type. Null entries keep their row here too.
    for (CTipoLinea* t : std::as_const(mainWin->m_listTipoLinea))
        comboBox_tipolinea->addItem(t ? t->nome() : QString(), QVariant::fromValue(static_cast<void*>(t)));
    comboBox_tipolinea->setItemDelegate(new comboTipoLineaDelegate(comboBox_tipolinea));
    checkBox_materiale = casella(tr("Materiale"), "checkBox_materiale");
    comboBox_meteriale = combo("comboBox_meteriale");
    // Row 0 stands for no material and takes the place of entry 0 of the window's list, which is
    // why the loop starts from 1. Row i is then material i, and both setItemData here and the
    // lookup in corrisponde count on that.
    comboBox_meteriale->addItem(tr("Nessuno"));
    for (int i = 1; i < mainWin->materiale.size(); ++i) {
        CTipoMateriale* m = mainWin->materiale.at(i);
        comboBox_meteriale->addItem(m ? m->nomeMateriale : QString());
        if (m)
            comboBox_meteriale->setItemData(i, MaterialiComboBox::campione(*m, comboBox_meteriale->rect().size()),
                                            Qt::DecorationRole);
    }
    checkBox_riempimento = casella(tr("Riempimento"), "checkBox_riempimento");
    // Owned by the group box, not bound to the window: the click below opens the fills
    // table once, and the swatch then shows the fill the criterion compares with.
    pushButton = new FillButton(groupBox_3);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFill(mainWin->myfillAttuale);
    pushButton->setToolTip(tr("Scegli riempimento"));
    pushButton->setAutoDefault(false);
    checkBox_colore = casella(tr("Colore"), "checkBox_colore");
    auto* colore = new ColorButton(groupBox_3);
    colore->setObjectName(QStringLiteral("pushButton_colore"));
    colore->setToolTip(tr("Scegli il colore"));
    colore->setAutoDefault(false);
    // The member is a plain QPushButton pointer, but the object is a ColorButton. setColoreRicerca
    // casts it back statically, so nothing else may be stored in this member.
    pushButton_colore = colore;
    horizontalSlider_colore = new QSlider(Qt::Horizontal, groupBox_3);
    horizontalSlider_colore->setObjectName(QStringLiteral("horizontalSlider_colore"));
    horizontalSlider_colore->setToolTip(tr("Tolleranza sulla rucerca del colore"));
    // At 0 only the exact colour passes. The slider is not tied to the colour box and is read only
    // when a colour is compared.
    horizontalSlider_colore->setRange(0, kTolleranzaMassima);
    horizontalSlider_colore->setValue(kTolleranzaIniziale);
    horizontalSlider_colore->setTickPosition(QSlider::TicksAbove);
    horizontalSlider_colore->setTickInterval(kPassoTacche);
    int r = 0;
    const std::initializer_list<std::pair<QWidget*, QWidget*>> righe = {
        {checkBox_spessori, comboBox_spessori}, {checkBox_tipilinea, comboBox_tipolinea},
        {checkBox_materiale, comboBox_meteriale}, {checkBox_riempimento, pushButton}, {checkBox_colore, pushButton_colore}};
    // After the five pairs r is 5, so r - 1 below puts the slider in row 4, beside the colour
    // button. The colour pair has to stay last for this to hold.
    for (const auto& [c, w] : righe) {
        geometria->addWidget(c, r, 0);
        geometria->addWidget(w, r++, 1);
    }
    geometria->addWidget(horizontalSlider_colore, r - 1, 2);
    colonna->addWidget(groupBox_3);

    auto* groupBox_4 = new QGroupBox(tr("Altro"), this);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    auto* altro = new QGridLayout(groupBox_4);
    checkBox_categoria = new QCheckBox(tr("Categoria"), groupBox_4);
    checkBox_categoria->setObjectName(QStringLiteral("checkBox_categoria"));
    comboBox_categoria = new QComboBox(groupBox_4);
    comboBox_categoria->setObjectName(QStringLiteral("comboBox_categoria"));
    // The rows follow the window's list one to one, because the current index is compared directly
    // with the element's category number. The set combo below works in the same way.
    comboBox_categoria->addItems(QStringList(mainWin->listaCategorie.cbegin(), mainWin->listaCategorie.cend()));
    checkBox_insieme = new QCheckBox(tr("Insieme"), groupBox_4);
    checkBox_insieme->setObjectName(QStringLiteral("checkBox_insieme"));
    comboBox_insieme = new QComboBox(groupBox_4);
    comboBox_insieme->setObjectName(QStringLiteral("comboBox_insieme"));
    comboBox_insieme->addItems(QStringList(mainWin->listaInsieme.cbegin(), mainWin->listaInsieme.cend()));
    checkBox_bloccati = new QCheckBox(tr("Elementi bloccati"), groupBox_4);
    checkBox_bloccati->setObjectName(QStringLiteral("checkBox_bloccati"));
    altro->addWidget(checkBox_categoria, 0, 0);
    altro->addWidget(comboBox_categoria, 0, 1);
    altro->addWidget(checkBox_insieme, 1, 0);
    altro->addWidget(comboBox_insieme, 1, 1);
    altro->addWidget(checkBox_bloccati, 2, 0);
    colonna->addWidget(groupBox_4);

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    colonna->addWidget(linea);
    checkBox_zoomselezione = new QCheckBox(tr("Zoom su elementi sezionati"), this);
    checkBox_zoomselezione->setObjectName(QStringLiteral("checkBox_zoomselezione"));
    checkBox_zoomselezione->setChecked(true);
    colonna->addWidget(checkBox_zoomselezione);
    auto pulsante = [this](const QString& testo, const char* nome) {
        auto* p = new QPushButton(testo, this);
        p->setObjectName(QLatin1String(nome));
        p->setAutoDefault(false);
        return p;
    };
    auto* nuova = pulsante(tr("Nuova selezione"), "pushButton_nuovaselezione");
    nuova->setToolTip(tr("Esegui una nuova selezione"));
    // Enter pressed in a code or text field therefore starts a new selection.
    nuova->setDefault(true);
    auto* aggiungi = pulsante(tr("Aggiungi"), "pushButton_aggiungi");
    aggiungi->setToolTip(tr("Aggiungi alla selezione corrente"));
    auto* riga1 = new QHBoxLayout;
    riga1->addWidget(nuova);
    riga1->addWidget(pulsante(tr("Esci"), "pushButton_esci"));
    auto* riga2 = new QHBoxLayout;
    riga2->addWidget(pulsante(tr("Togli"), "pushButton_togli"));
    riga2->addWidget(aggiungi);
    colonna->addLayout(riga1);
    colonna->addLayout(riga2);
}

// Copies the style of a few selected elements into the criteria so that the user can look for
// similar ones. It sets values but ticks no box, so none of them restricts a search until the user
// turns the criterion on.
void DialogSelezioneParametrica::precompila()
{
    Scene* scena = mainWin->getScene();
    if (!scena)
        return;
    int contati = 0;
    const auto selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        // The limit counts elements of the handled kinds, not all selected items. Each one read
        // overwrites the values of the one before, so with two segments selected the combos end up
        // showing the second.
        if (contati >= kPrecompilaMassimo)
            break;
        // Items that are not drawing elements may be selected as well. They are passed over
        // without using up the limit.
        if (!dynamic_cast<CTipiElementi*>(item))
            continue;
        const int tipo = item->type() - QGraphicsItem::UserType;
        switch (tipo) {
        case TYPE_SEGMENTI:
        case TYPE_POLYGON:
            if (const auto st = spessoreETipoLinea(item)) {
                comboBox_spessori->setCurrentIndex(st->first);
                comboBox_tipolinea->setCurrentIndex(st->second);
            }
            break;
        case TYPE_TEXT: {
            // The static cast rests on the type code just tested. A size outside 1 to 100 is
            // clamped by the spin box.
            const QFont font = static_cast<CTipoTxtRec*>(item)->font();
            fontComboBox->setCurrentFont(font);
            spinBox_dimensione->setValue(font.pointSize());
            break;
        }
        // These kinds fill in nothing but still count towards the limit: after three walls, a text
        // that follows is not read.
        case TYPE_OPENING:
        case TYPE_WALL:
        case TYPE_MESH:
        case TYPE_CIRCLE:
        case TYPE_ARC:
        case TYPE_RECT: break;
        // Inside the switch this continue acts on the loop, so the other kinds skip the count
        // below.
        default: continue;
        }
        ++contati;
    }
}

// Keeps the stored colour and the swatch in step. Changing coloreRicerca directly would leave the
// button showing a colour other than the one compared.
void DialogSelezioneParametrica::setColoreRicerca(const QColor& colore)
{
    coloreRicerca = colore;
    static_cast<ColorButton*>(pushButton_colore)->setColor(colore);
    pushButton_colore->update();
}

// Compares the channels one by one, limits included, and ignores alpha. With a search colour of
// 100, 100, 100 and a tolerance of 30, the colour 130, 100, 70 passes, while 131, 100, 100 fails
// on red alone. An invalid colour does not match, even at the widest tolerance.
bool DialogSelezioneParametrica::coloreCompatibile(const QColor& colore) const
{
    if (!colore.isValid())
        return false;
    const int t = horizontalSlider_colore->value();
    return qAbs(colore.red() - coloreRicerca.red()) <= t && qAbs(colore.green() - coloreRicerca.green()) <= t
           && qAbs(colore.blue() - coloreRicerca.blue()) <= t;
}

// An empty field accepts any code. Otherwise the whole code must be equal, case included: "M1"
// does not find "M10" or "m1". The index must be a valid kind, so the -1 used for texts must not
// get here.
bool DialogSelezioneParametrica::codiceCorrisponde(int genere, const QString& codice) const
{
    const QString cercato = codici[genere]->text();
    return cercato.isEmpty() || cercato == codice;
}

// Applies the criteria as a chain of rejections, where a box that is off rejects nothing. The item
// must be a CTipiElementi, since the cast result is used without a test; filtraElementi has
// checked this before calling.
bool DialogSelezioneParametrica::corrisponde(QGraphicsItem* item, int genere, bool bloccato)
{
    auto* e = dynamic_cast<CTipiElementi*>(item);
    const int tipo = item->type() - QGraphicsItem::UserType;
    if (checkBox_categoria->isChecked() && comboBox_categoria->currentIndex() != e->categoria())
        return false;
    if (checkBox_insieme->isChecked() && comboBox_insieme->currentIndex() != e->insieme())
        return false;
    // The box narrows the search to locked elements. When it is off, locked and unlocked ones are
    // both accepted.
    if (checkBox_bloccati->isChecked() && !bloccato)
        return false;
    // Texts are decided entirely here. The return keeps their kind of -1 from reaching the code
    // fields, and it also means that thickness, fill and material do not affect them.
    if (tipo == TYPE_TEXT) {
        auto* testo = static_cast<CTipoTxtRec*>(item);
        const QFont font = testo->font();
        // The text is searched as a case-sensitive fragment, unlike the codes, which must match
        // whole. Point size and family count only when their boxes are on.
        return (lineEdit_testi->text().isEmpty() || testo->toPlainText().contains(lineEdit_testi->text()))
               && (!checkBox_dimensione->isChecked() || font.pointSize() == spinBox_dimensione->value())
               && (!checkBox_font->isChecked() || font.family() == fontComboBox->currentFont().family())
               && (!checkBox_colore->isChecked() || coloreCompatibile(e->getColorItem()));
    }
    // For a point the code field is compared with the text it shows, and for the other kinds with
    // the element's code.
    const QString codice = tipo == TYPE_PUNTO ? static_cast<MyPuntoGraphicItem*>(item)->testo() : e->codice();
    if (!codiceCorrisponde(genere, codice))
        return false;
    // A wall is compared by thickness only, so the line type box does not exclude walls.
    if (tipo == TYPE_WALL) {
        if (checkBox_spessori->isChecked() && comboBox_spessori->currentIndex() != static_cast<CTipoMurRec*>(item)->spessore())
            return false;
    } else if (const auto st = spessoreETipoLinea(item); st && tipo != TYPE_MESH) {
        if (checkBox_spessori->isChecked() && comboBox_spessori->currentIndex() != st->first)
            return false;
        if (checkBox_tipilinea->isChecked() && comboBox_tipolinea->currentIndex() != st->second)
            return false;
    }
    // The comparison is with the window's current fill, not with a copy kept here, so choosing
    // another fill in the window changes what the next search finds.
    if (checkBox_riempimento->isChecked() && haRiempimento(tipo) && e->fill() != mainWin->myfillAttuale)
        return false;
    if (checkBox_materiale->isChecked()) {
        const int indice = comboBox_meteriale->currentIndex();
        // The first row, or an index beyond a short list, must not read out of bounds. In the
        // latter case the sought material becomes null, which matches elements with an empty slot.
        // Materials are compared by pointer, so two with the same name remain distinct.
        CTipoMateriale* cercato = indice >= 0 && indice < mainWin->materiale.size() ? mainWin->materiale.at(indice) : nullptr;
        if (const auto slot = materialiDi(item, tipo); slot && !slot->contains(cercato))
            return false;
    }
    // Objects and images are exempt from the colour test and are still found when the box is on.
    if (checkBox_colore->isChecked() && tipo != TYPE_OGGETTI && tipo != TYPE_IMMAGINI
        && !coloreCompatibile(e->getColorItem()))
        return false;
    return true;
}

// Appends the matches to listaTrovati without clearing it, because it calls itself for nested
// containers. Clearing is left to cercaElementi.
void DialogSelezioneParametrica::filtraElementi(const QList<QGraphicsItem*>& lista)
{
    for (QGraphicsItem* item : lista) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        if (!e)
            continue;
        const int tipo = item->type() - QGraphicsItem::UserType;
        // These two types are containers: their children are searched at whatever depth they nest,
        // and the container itself is not added.
        if (tipo == TYPE_DXFGRAPHICITEM || tipo == TYPE_PIANI) {
            filtraElementi(item->childItems());
            continue;
        }
        if (tipo == TYPE_TEXT) {
            if (toolButton_testi->isChecked() && corrisponde(item, -1, e->bloccato()))
                listaTrovati << item;
            continue;
        }
        // A negative index must be dropped before bottoni is read with it.
        const int genere = genereDi(tipo);
        if (genere < 0)
            continue;
        if (bottoni[genere]->isChecked() && corrisponde(item, genere, e->bloccato()))
            listaTrovati << item;
        // The openings of a wall are its child items, and the walk does not otherwise enter a
        // wall. They depend on their own button alone, so they are found even if the wall button
        // is off or the wall itself fails the criteria.
        if (tipo == TYPE_WALL && bottoni[kApertura]->isChecked()) {
            // Doors and windows answer to their own code, and to their wall's lock.
            const auto figli = item->childItems();
            for (QGraphicsItem* figlio : figli) {
                if (figlio->type() != tipoItem(TYPE_OPENING))
                    continue;
                const bool tieni = [&] {
                    auto* a = static_cast<CTipoAperturaRec*>(figlio);
                    if (!codiceCorrisponde(kApertura, a->codice()))
                        return false;
                    if (checkBox_categoria->isChecked() && comboBox_categoria->currentIndex() != a->categoria())
                        return false;
                    if (checkBox_insieme->isChecked() && comboBox_insieme->currentIndex() != a->insieme())
                        return false;
                    if (checkBox_colore->isChecked() && !coloreCompatibile(a->getColorItem()))
                        return false;
                    return !checkBox_bloccati->isChecked() || e->bloccato();
                }();
                if (tieni)
                    listaTrovati << figlio;
            }
        }
    }
}

// Runs a fresh search with the current criteria and leaves the selection as it is. With no current
// floor the list ends up empty. The list holds plain pointers to items it does not own, so it
// should be rebuilt, not reused, once elements may have been deleted.
void DialogSelezioneParametrica::cercaElementi()
{
    if (Scene* scena = mainWin->getScene())
        scena->makeItemsControllable(true);
    listaTrovati.clear();
    if (CTipoLucRec* piano = mainWin->currentLayer())
        filtraElementi(piano->childItems());
}

// Applies the last search to the scene, so cercaElementi has to run first. Items already in the
// wanted state are unaffected.
void DialogSelezioneParametrica::applicaSelezione(bool seleziona)
{
    // The window's flag is true for the whole loop and returns to its earlier value on every way
    // out, so a caller that had already set it finds it unchanged.
    const QScopedValueRollback<bool> tutti(mainWin->selezionaTutto, true);
    for (QGraphicsItem* item : std::as_const(listaTrovati)) {
        item->setSelected(seleziona);
        if (!seleziona) {
            // Taking a wall out of the selection also takes out its openings, even those that were
            // selected separately. Selecting does not extend to the children.
            const auto figli = item->childItems();
            for (QGraphicsItem* figlio : figli)
                figlio->setSelected(false);
        }
    }
}

// The old selection is cleared before the search, so that only the new matches remain. If nothing
// matches, the scene ends with nothing selected.
void DialogSelezioneParametrica::on_pushButton_nuovaselezione_clicked()
{
    if (Scene* scena = mainWin->getScene())
        scena->clearSelection();
    cercaElementi();
    applicaSelezione(true);
    mainWin->usaRenderOneFrame();
    zoomSuSelezione();
}

// Without the clearing step, the matches join what is already selected.
void DialogSelezioneParametrica::on_pushButton_aggiungi_clicked()
{
    cercaElementi();
    applicaSelezione(true);
    zoomSuSelezione();
}

// Elements that match the criteria leave the selection and the others stay. The zoom then frames
// what is left.
void DialogSelezioneParametrica::on_pushButton_togli_clicked()
{
    cercaElementi();
    applicaSelezione(false);
    mainWin->usaRenderOneFrame();
    zoomSuSelezione();
}

// Closes the dialog without touching the selection, which stays as the last command left it.
void DialogSelezioneParametrica::on_pushButton_esci_clicked()
{
    reject();
}

void DialogSelezioneParametrica::on_pushButton_clicked()
{
    // The fill criterion compares with the window's current fill, which the table sets.
    DialogTabellaRIempimenti dialogo(mainWin, nullptr);
    // exec returns when the table is closed, so the fill read next is the current one whether or
    // not the user changed it.
    dialogo.exec();
    pushButton->setFill(mainWin->myfillAttuale);
    pushButton->update();
}

void DialogSelezioneParametrica::on_pushButton_tutti_clicked()
{
    for (QToolButton* b : bottoni)
        b->setChecked(true);
    toolButton_testi->setChecked(true);
}

void DialogSelezioneParametrica::on_pushButton_nessuno_clicked()
{
    for (QToolButton* b : bottoni)
        b->setChecked(false);
    toolButton_testi->setChecked(false);
}

void DialogSelezioneParametrica::on_pushButton_colore_clicked()
{
    // An invalid colour means that no choice was made, and the previous search colour then stays.
    const QColor scelto = Prompter::current()->chooseColor(coloreRicerca, this);
    if (scelto.isValid())
        setColoreRicerca(scelto);
}

// Frames the whole selection, not just the last matches: after an addition, the elements selected
// earlier are included.
void DialogSelezioneParametrica::zoomSuSelezione()
{
    if (!checkBox_zoomselezione->isChecked())
        return;
    Scene* scena = mainWin->getScene();
    if (!scena || !mainWin->m_view)
        return;
    QRectF area;
    const auto selezionati = scena->selectedItems();
    // Each rectangle is in its item's own coordinates and must be mapped to the scene before being
    // joined, or moved and nested items would be framed in the wrong place. Uniting with the
    // initial null rectangle simply gives the first one.
    for (QGraphicsItem* item : selezionati)
        area = area.united(item->mapRectToScene(item->boundingRect()));
    // An empty selection leaves the view where it was, as does an area with zero width or height.
    if (!area.isEmpty())
        mainWin->m_view->fitInView(area, Qt::KeepAspectRatio);
}
