// The transform entries of the Edit menu name what they will act on: the active floor
// when nothing is selected, else the kind of the selection; the entries that make no
// sense for it are disabled.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QAction>

namespace {

// One row: the state, the kind and 3D kind the first selected item must have (kind 0:
// any item, or none), the word W the entries use, and the stretch text (null: the
// active floor's). A row may spell out its translate and expand/shrink texts.
struct RigaMenu {
    TipoSelezioneMultipla stato;
    int tipo;
    tipoSolido tipo3D;
    const char* parola;
    const char* stira;
    const char* trasla;
    const char* espandi;
};

const char kSelezione[] = QT_TRANSLATE_NOOP("MainWindow", "Selezione");
const char kStiraPianoAttivo[] = QT_TRANSLATE_NOOP("MainWindow", "Stira piano Attivo...");
const char kStiraRettangolo[] = QT_TRANSLATE_NOOP("MainWindow", "Stira Rettangolo Selezionato...");

// The first row that fits the state and the first selected item gives the texts.
const RigaMenu kRigheMenu[] = {
    {kMista, 0, dueDim, kSelezione, nullptr, nullptr, nullptr},
    {kSoloDueSegmenti, 0, dueDim, kSelezione, nullptr, nullptr, nullptr},
    {kSoloDueMuri, 0, dueDim, kSelezione, nullptr, nullptr, nullptr},
    {kSoloArcoSegmento, 0, dueDim, kSelezione, nullptr, nullptr, nullptr},
    {kSegmento, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Segmento"), nullptr, nullptr, nullptr},
    {kOggetto, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Oggetto"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira Oggetto..."), nullptr, nullptr},
    {kSolspez, TYPE_POLYGON, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Poligono"), nullptr, nullptr, nullptr},
    {kSolspez, TYPE_POLYGON, solaio, QT_TRANSLATE_NOOP("MainWindow", "Solaio"), nullptr, nullptr, nullptr},
    {kSolspez, TYPE_POLYGON, tetto, QT_TRANSLATE_NOOP("MainWindow", "Tetto"), nullptr, nullptr, nullptr},
    {kOvale, TYPE_CIRCLE, dueDim, QT_TRANSLATE_NOOP("MainWindow", "ovale"), nullptr, nullptr, nullptr},
    {kOvale, TYPE_CIRCLE, cilindro, QT_TRANSLATE_NOOP("MainWindow", "cilindro"), nullptr, nullptr, nullptr},
    {kOvale, TYPE_CIRCLE, cono, QT_TRANSLATE_NOOP("MainWindow", "cono"), nullptr, nullptr, nullptr},
    {kArcoPath, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "arco"), nullptr, nullptr, nullptr},
    {kSector, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "settore"), nullptr, nullptr, nullptr},
    {kImmagine, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "immagine"), nullptr, nullptr, nullptr},
    {kDimension, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "quota"), nullptr, nullptr, nullptr},
    {kTesto, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Testo"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira Testo Selezionata..."), QT_TRANSLATE_NOOP("MainWindow", "Trasla testo..."),
     QT_TRANSLATE_NOOP("MainWindow", "Espandi/Riduci testo")},
    {kStair, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Scala"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira Scala Selezionata..."), nullptr, nullptr},
    {kRect, TYPE_RECT, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Rettangolo"), kStiraRettangolo, nullptr, nullptr},
    {kRect, TYPE_RECT, prisma, QT_TRANSLATE_NOOP("MainWindow", "parallelepipedo"), kStiraRettangolo, nullptr,
     nullptr},
    {kRect, TYPE_RECT, piramide, QT_TRANSLATE_NOOP("MainWindow", "piramide"), kStiraRettangolo, nullptr, nullptr},
    {kMesh, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Mesh"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira Mesh Selezionata..."), nullptr, nullptr},
    {kMuro, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "muro"), nullptr, nullptr, nullptr},
    {kPunto, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "punto"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira punto Selezionata..."), nullptr, nullptr},
    {kLuce, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "luce"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira luce Selezionata..."), nullptr, nullptr},
    {kDXFDWG, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "DWGDXF"),
     QT_TRANSLATE_NOOP("MainWindow", "Stira DWGDXF Selezionata..."), nullptr, nullptr},
    {kCloud, 0, dueDim, QT_TRANSLATE_NOOP("MainWindow", "Cloud"), nullptr, nullptr, nullptr},
};

const char kPianoAttivo[] = QT_TRANSLATE_NOOP("MainWindow", "piano Attivo");

void abilita(std::initializer_list<QAction*> azioni, bool attive)
{
    for (QAction* a : azioni) {
        if (a)
            a->setEnabled(attive);
    }
}

void scrivi(QAction* azione, const QString& testo)
{
    if (azione)
        azione->setText(testo);
}

// The row for `stato` and the first selected item, or null.
const RigaMenu* rigaPer(TipoSelezioneMultipla stato, QGraphicsItem* primo)
{
    for (const RigaMenu& r : kRigheMenu) {
        if (r.stato != stato)
            continue;
        if (r.tipo == 0)
            return &r;
        if (!primo || primo->type() != tipoItem(r.tipo))
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(primo);
        if (elemento && elemento->tipo3D() == r.tipo3D)
            return &r;
    }
    return nullptr;
}

} // namespace

void MainWindow::aggiustaMenu(TipoSelezioneMultipla stato)
{
    if (!ui)
        return;
    Ui::MainWindow& f = *ui;
    // The five transforms and the stretch name what they act on.
    auto scriviTrasformazioni = [&](const QString& parola, const QString& stira, const QString& trasla) {
        scrivi(f.actionTrasla, trasla.isEmpty() ? tr("Trasla %1...").arg(parola) : trasla);
        scrivi(f.actionRuota, tr("Ruota %1...").arg(parola));
        scrivi(f.actionInverti, tr("Inverti %1...").arg(parola));
        scrivi(f.actionDeforma, tr("Deforma %1...").arg(parola));
        scrivi(f.actionRototrasla, tr("Rototrasla %1...").arg(parola));
        if (!stira.isNull())
            scrivi(f.actionStira_Piano_Attivo, stira);
    };

    // Stretching acts on the active floor as well as on a selection: only a point cloud
    // turns it off, and any other state must give it back.
    if (stato == kNessuna) {
        abilita({f.actionElabora, f.actionDuplica, f.actionElabora_su_altro_piano, f.actionDuplica_su_altro_piano,
                 f.actionEsapndi_Riduci},
                false);
        abilita({f.actionStira_Piano_Attivo}, true);
        scriviTrasformazioni(tr(kPianoAttivo), tr(kStiraPianoAttivo), QString());
        return;
    }
    abilita({f.actionElabora, f.actionDuplica, f.actionElabora_su_altro_piano, f.actionDuplica_su_altro_piano,
             f.actionEsapndi_Riduci, f.actionStira_Piano_Attivo},
            true);

    QGraphicsItem* primo = nullptr;
    if (m_scene) {
        const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
        if (!selezionati.isEmpty())
            primo = selezionati.first();
    }
    if (const RigaMenu* r = rigaPer(stato, primo)) {
        const QString parola = tr(r->parola);
        const QString trasla = r->trasla ? tr(r->trasla) : QString();
        if (stato == kCloud) {
            // A cloud is only moved and turned: the other texts stay as they were.
            scriviTrasformazioni(parola, QString(), trasla);
        } else {
            scriviTrasformazioni(parola, tr(r->stira ? r->stira : kStiraPianoAttivo), trasla);
            scrivi(f.actionElabora, tr("Elabora %1").arg(parola));
            scrivi(f.actionDuplica, tr("Duplica %1").arg(parola));
            scrivi(f.actionEsapndi_Riduci, r->espandi ? tr(r->espandi) : tr("Espandi/Riduci %1").arg(parola));
        }
    }

    if ((stato == kOggetto || stato == kDimension) && gPOF.elaboraParallelo)
        abilita({f.actionElabora, f.actionDuplica, f.actionElabora_su_altro_piano, f.actionDuplica_su_altro_piano},
                false);
    if (stato == kCloud)
        abilita({f.actionElabora, f.actionDuplica, f.actionElabora_su_altro_piano, f.actionDuplica_su_altro_piano,
                 f.actionStira_Piano_Attivo, f.actionEsapndi_Riduci},
                false);
}
