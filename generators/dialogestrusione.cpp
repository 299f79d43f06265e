/*
 * Turns the selected outlines into extruded grid meshes with optional end caps, using depth, slope
 * and level kept in a settings record. On acceptance each source is converted to a polygon, its
 * scene outline is computed into two 3D profiles, and mesh and caps are built from those profiles.
 * The profiles are members shared by the building steps, so the order of those steps matters. New
 * elements gather in listaElementiCreati and are levelled and recorded for undo only at the end,
 * when the lowest point of them all is known.
 */
#include "generators/dialogestrusione.h"
#include "core/grigliadadefault.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "generators/impostazionigeneratore.h"
#include "scene/scene.h"
#include "ui_dialogestrusione.h"

#include <QDataStream>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kGradiRadiantiEstrusione = 0.017453292519943295;
// Curved outlines are divided into this many parts.
constexpr int kPartiCurveEstrusione = 40;
// Each element gives at most a bottom cap, a mesh and a top cap.
constexpr int kElementiPerEstruso = 3;
constexpr double kLimiteLunghezzaEstrusione = 1e99;
constexpr double kLimiteAngoloEstrusione = 360;

// Filters the selection: an item passes when it matches one of the five outline types, and other
// selected items are ignored without a message.
bool estrudibile(const QGraphicsItem* item)
{
    for (int tipo : {TYPE_POLYGON, TYPE_SEGMENTI, TYPE_ARC, TYPE_CIRCLE, TYPE_RECT})
        if (eDiTipo(item, tipo))
            return true;
    return false;
}
}

bool DialogEstrusione::Parametri::leggi(QDataStream& in)
{
    qint32 formato = 0;
    // Starts from the built-in values, not from the current ones, and replaces the whole record in
    // one assignment at the end.
    Parametri letti;
    in >> formato >> letti.chiusuraEstremita >> letti.ruotaEstrusione >> letti.smussa >> letti.raggruppa
        >> letti.profondita >> letti.pendenza >> letti.quotaSulPiano;
    // The status is tested before the ranges because a stream that ends early can leave zeros that
    // would pass as valid numbers.
    if (in.status() != QDataStream::Ok)
        return false;
    using impostazioniGeneratore::entro;
    if (!entro(letti.profondita, 0.0, kLimiteLunghezzaEstrusione)
        || !entro(letti.pendenza, -kLimiteAngoloEstrusione, kLimiteAngoloEstrusione)
        || !entro(letti.quotaSulPiano, -kLimiteLunghezzaEstrusione, kLimiteLunghezzaEstrusione))
        return false;
    *this = letti;
    return true;
}

// The field order is the file format: format number, four flags, then depth, slope and level. It
// must change together with leggi, which reads the same sequence without any field names.
void DialogEstrusione::Parametri::scrivi(QDataStream& out) const
{
    out << impostazioniGeneratore::kFormato << chiusuraEstremita << ruotaEstrusione << smussa << raggruppa
        << profondita << pendenza << quotaSulPiano;
}

DialogEstrusione::DialogEstrusione(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogEstrusione)
{
    ui->setupUi(this);
    // Must come before the widgets are set, since they are filled from m_par.
    leggiImpostazioni();
    ui->checkBox_chiusuraestremita->setChecked(m_par.chiusuraEstremita);
    ui->checkBox_ruotaestrusione->setChecked(m_par.ruotaEstrusione);
    ui->checkBox_smussa->setChecked(m_par.smussa);
    ui->checkBox_raggruppa->setChecked(m_par.raggruppa);
    // Numbers are written with the main window's formatters, so without a main window these three
    // fields keep the text of the form.
    if (mainWin) {
        ui->lineEdit_profonditaestrusione->setText(mainWin->FormatLunghezza().formatReal(m_par.profondita));
        ui->lineEdit_quotasulpiano->setText(mainWin->FormatLunghezza().formatReal(m_par.quotaSulPiano));
        ui->lineEdit_pendenza->setText(mainWin->FormatAngle().formatReal(m_par.pendenza));
    }
}

DialogEstrusione::~DialogEstrusione()
{
    delete ui;
}

void DialogEstrusione::leggiImpostazioni()
{
    impostazioniGeneratore::leggi(QStringLiteral(ESTRUSION_SAVE), [this](QDataStream& in) { return m_par.leggi(in); });
}

void DialogEstrusione::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(ESTRUSION_SAVE), [this](QDataStream& out) { m_par.scrivi(out); });
}

// Connected by name through setupUi, like the other slots here, so renaming the widget or the slot
// breaks the link. The range starts at 0: a negative depth is refused and m_par keeps its previous
// value. The limits of the three fields match those that Parametri::leggi applies to a stored
// record.
void DialogEstrusione::on_lineEdit_profonditaestrusione_editingFinished()
{
    leggiLunghezza(ui->lineEdit_profonditaestrusione, 0, kLimiteLunghezzaEstrusione, m_par.profondita);
}

void DialogEstrusione::on_lineEdit_pendenza_editingFinished()
{
    leggiAngolo(ui->lineEdit_pendenza, -kLimiteAngoloEstrusione, kLimiteAngoloEstrusione, m_par.pendenza);
}

void DialogEstrusione::on_lineEdit_quotasulpiano_editingFinished()
{
    leggiLunghezza(ui->lineEdit_quotasulpiano, -kLimiteLunghezzaEstrusione, kLimiteLunghezzaEstrusione,
                   m_par.quotaSulPiano);
}

// Runs the whole generation. The numeric fields reached m_par when each was edited, while the
// check boxes are read only here. All checks that can refuse the job come before the macro is
// opened and before the first source is converted.
void DialogEstrusione::on_buttonBox_accepted()
{
    // Passing this test also means that mainWin is set, which the code below relies on without
    // checking again.
    if (!datiAccettabili(tr("Errore:estrusione non generata")))
        return;
    m_par.chiusuraEstremita = ui->checkBox_chiusuraestremita->isChecked();
    m_par.smussa = ui->checkBox_smussa->isChecked();
    m_par.raggruppa = ui->checkBox_raggruppa->isChecked();
    m_par.ruotaEstrusione = ui->checkBox_ruotaestrusione->isChecked();

    Scene* scena = mainWin->getScene();
    QList<QGraphicsItem*> sorgenti;
    if (scena)
        for (QGraphicsItem* item : scena->selectedItems())
            if (estrudibile(item))
                sorgenti.append(item);
    // Nothing usable: told, and the undo history and the settings file are left alone.
    if (sorgenti.isEmpty()) {
        utility::alertMessage(tr("Elementi selezionati non validi.\n"));
        return;
    }
    // Works on the upper bound, before anything is built: 4 sources count as 12 elements even when
    // caps are off. The product is taken in 64 bits so that a large selection does not overflow.
    if (!conteggioAmmesso(qint64(sorgenti.size()) * kElementiPerEstruso))
        return;

    MacroAnnullabile macro(mainWin->undoStack, tr("Estrusione"));
    // The list is a member of the dialog; entries left from an earlier run would otherwise be
    // shifted and recorded again.
    listaElementiCreati.clear();
    for (QGraphicsItem* sorgente : std::as_const(sorgenti)) {
        CTipoSolSpezRec* convertito = utility::itemToSol(sorgente, kPartiCurveEstrusione, pianoCorrente(), true);
        // A source that cannot be converted is passed over and the others are still extruded.
        if (!convertito)
            continue;
        // The polygon is in the item's own coordinates. Mapping it to the scene brings in the
        // item's position and transformation, which the profiles need because the new elements are
        // built in scene coordinates.
        QPolygonF profilo = convertito->mapToScene(convertito->polygon());
        // Repeats the first point so that the mesh also gets the wall between the last and the
        // first corner. A square has 4 points and becomes 5 columns, which give 4 walls; an open
        // line keeps its points and stays open.
        if (convertito->chiuso() && !profilo.isEmpty())
            profilo.append(profilo.first());
        // Has to run while the converted element is still intact, as mesh and caps copy their
        // colours, pen and fill from it.
        estrudi(convertito, profilo);
        // Out of the drawing; the conversion's add command still refers to it, so it
        // goes to the garbage set, which frees it once no command can bring it back.
        if (convertito->scene())
            convertito->scene()->removeItem(convertito);
        convertito->setDeleted(true);
        mainWin->aggiungiAlGarbage(convertito);
    }
    // Reached only after an accepted run, so values typed and then cancelled are not stored.
    salvaImpostazioni();
    registraEstrusi();
}

// Stands the outline up and sweeps it. Scene x stays x, and scene y, which grows downwards,
// becomes height with its sign turned. The sweep vector in y and z is depth times (c, s). With
// depth 100, slope 30, level 20 and no grouping, the outline point (10, -50) gives w = 50, a lower
// point (10, 0, 70) and an upper point (10, -86.6, 120).
void DialogEstrusione::estrudi(CTipoSolSpezRec* convertito, const QPolygonF& profilo)
{
    const int n = int(profilo.size());
    const double m = m_par.profondita;
    const double teta = m_par.pendenza * kGradiRadiantiEstrusione;
    const double s = std::sin(teta);
    const double c = -std::cos(teta);
    // A grouped result is built from level 0 because registraEstrusi gives the level to the group
    // afterwards; adding it here too would serve no purpose.
    const double b = m_par.raggruppa ? 0 : m_par.quotaSulPiano;
    const double dy = m * c;
    const double t = b + m * s;
    profiloInferiore.resize(n);
    profiloSuperiore.resize(n);
    for (int i = 0; i < n; ++i) {
        const double u = profilo.at(i).x();
        const double w = -profilo.at(i).y();
        // Without rotation the section stays vertical whatever the slope. With it, the section
        // runs along (-s, c) in y and z, at right angles to the sweep (c, s), since their product
        // -s*c + c*s is 0. The point of the example above then becomes (10, -25, -23.3) below and
        // (10, -111.6, 26.7) above.
        const double a = m_par.ruotaEstrusione ? w * s : 0;
        const double h = m_par.ruotaEstrusione ? w * c : w;
        profiloInferiore[i] = tPunto{u, -a, h + b};
        profiloSuperiore[i] = tPunto{u, dy - a, h + t};
    }
    if (m_par.chiusuraEstremita)
        creaChiusura(convertito, true);
    // Needs both profiles, so it must come before the lower one is overwritten.
    creaMesh(convertito);
    // creaChiusura reads only profiloInferiore, so the upper profile is copied there to build the
    // second cap.
    profiloInferiore = profiloSuperiore;
    if (m_par.chiusuraEstremita)
        creaChiusura(convertito, false);
}

// Builds a grid of two rows, the lower and the upper profile, with one column per outline point.
// It looks like its source: colours, pen and, when the source is filled, the fill index and type.
void DialogEstrusione::creaMesh(CTipoSolSpezRec* convertito)
{
    const int n = int(profiloInferiore.size());
    auto* mesh = grigliaDaDefault::nuova(mainWin, pianoCorrente());
    mesh->setMyDocument(mainWin);
    // The quota stays 0 because each point already carries its full height in zgrid.
    mesh->setMeshQuota(0);
    mesh->m_tipoMesh = CTipoMeshRec::kGridMesh;
    // Both counts must agree with the rows appended below: n points in each row, two rows.
    mesh->numPartiX = n;
    mesh->numPartiY = 2;
    mesh->smussaSuperficie = m_par.smussa;
    mesh->setColorItem(convertito->getColor());
    mesh->setColoreArea(convertito->coloreArea());
    mesh->setPen(convertito->pen());
    if (convertito->fill())
        mesh->setIndexFill(convertito->indexFill(), static_cast<typefill>(convertito->tipoFill()));
    for (const QVector<tPunto>* profilo : {&profiloInferiore, &profiloSuperiore}) {
        // Points and heights are parallel lists: entry i of zgrid is the height of entry i of
        // poly. The row is handed to the mesh through m_rigaGrid.
        auto* riga = new RigaGridQObject;
        riga->poly.reserve(n);
        riga->zgrid.reserve(n);
        for (const tPunto& p : *profilo) {
            riga->poly.append(QPointF(p.x, p.y));
            riga->zgrid.append(p.z);
        }
        mesh->m_rigaGrid.append(riga);
    }
    mesh->aggiornaPos();
    mesh->addHandles();
    mesh->createClipRegion();
    impilaSopra(mesh);
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    mesh->setFlag(QGraphicsItem::ItemIsMovable, true);
    mesh->setVisible(true);
    listaElementiCreati.append(mesh);
}

// Builds a flat cap with zero thickness whose outline holds x and y while the heights travel
// separately, one per vertex. The cap starts from the main window's default polygon when there is
// one, and then takes over the look of the converted element.
void DialogEstrusione::creaChiusura(CTipoSolSpezRec* convertito, bool inferiore)
{
    auto* tappo = mainWin->defaultPolygon() ? new CTipoSolSpezRec(mainWin->defaultPolygon(), pianoCorrente())
                                            : new CTipoSolSpezRec(pianoCorrente(), mainWin);
    tappo->setMyDocument(mainWin);
    tappo->setQuota(0);
    tappo->setSpessoreSolaio(0);
    tappo->setChiuso(true);
    tappo->setTipo3D(solaio);
    QPolygonF contorno;
    QList<qreal> altezze;
    contorno.reserve(profiloInferiore.size());
    // Appends point and height together, so both lists keep the same order whichever way the
    // profile is walked: corners A, B, C become C, B, A with their heights for the top cap.
    const auto aggiungi = [&](const tPunto& p) {
        contorno.append(QPointF(p.x, p.y));
        altezze.append(p.z);
    };
    if (inferiore)
        std::for_each(profiloInferiore.cbegin(), profiloInferiore.cend(), aggiungi);
    else
        std::for_each(profiloInferiore.crbegin(), profiloInferiore.crend(), aggiungi);
    tappo->setColorItem(convertito->getColor());
    tappo->setColoreArea(convertito->coloreArea());
    tappo->setSpessore(convertito->spessore());
    tappo->setPen(convertito->pen());
    tappo->setBrush(convertito->brush());
    tappo->setFill(convertito->fill());
    tappo->setTipoLineaIndex(convertito->tipoLineaIndex());
    if (convertito->fill())
        tappo->setIndexFill(convertito->indexFill(), convertito->tipoFill());
    tappo->setParteVisibile(0, true);
    tappo->setParteVisibile(1, false);
    tappo->setParteVisibile(2, true);
    tappo->setPos(0, 0);
    tappo->setPolygon(contorno);
    tappo->setAltezzeVertici(altezze);
    tappo->aggiornaPos();
    tappo->createSelectionPolygon();
    tappo->addHandles();
    tappo->setSelectableMovable();
    impilaSopra(tappo);
    listaElementiCreati.append(tappo);
}

// Brings all new elements to their level and records them for undo. One common shift is used, so
// elements from different sources keep their relative heights.
void DialogEstrusione::registraEstrusi()
{
    if (listaElementiCreati.isEmpty())
        return;
    double minimo = _MAX_REAL_;
    for (QGraphicsItem* item : std::as_const(listaElementiCreati))
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            minimo = std::min(minimo, elemento->minZ());
    // No element supplied a height, so the shift is computed from 0 and not from the huge starting
    // value.
    if (minimo >= _MAX_REAL_)
        minimo = 0;
    const auto trasla = [this](double dz) {
        for (QGraphicsItem* item : std::as_const(listaElementiCreati))
            if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
                elemento->traslaZ(dz, false);
    };
    if (!m_par.raggruppa) {
        // With a lowest point at -23.3 and a level of 20 everything moves up by 43.3, so the level
        // asked for is that of the lowest point, whatever the slope and rotation did.
        trasla(m_par.quotaSulPiano - minimo);
        for (QGraphicsItem* item : std::as_const(listaElementiCreati))
            registraAggiunta(item);
        return;
    }
    if (Scene* scena = mainWin->getScene())
        scena->clearSelection();
    for (QGraphicsItem* item : std::as_const(listaElementiCreati))
        registraAggiunta(item);
    // The lowest point goes to 0 before grouping, so that the quota set on the group is the level
    // of its underside.
    trasla(-minimo);
    CTipoObjRec* gruppo = raggruppaCreati();
    if (!gruppo)
        return;
    gruppo->setQuotaELemento(m_par.quotaSulPiano);
    registraAggiunta(gruppo);
    gruppo->calcolaAltezza();
}
