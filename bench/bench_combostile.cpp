// The style combos on large tables and selections: refilling the material combos from 500
// textured materials, and one line thickness chosen for 10,000 selected segments (the
// entry and its undo). Prints the figures against the targets.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "bench/misurebench.h"
#include "scene/scene.h"
#include "styles/materialicombobox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>

namespace {
constexpr int kMateriali = 500;
constexpr int kLatoTexture = 256;
constexpr int kSegmenti = 10000;
constexpr int kColonne = 100;
constexpr qreal kPasso = 60; // cm between segments
constexpr qreal kLunghezzaBench = 50;
constexpr int kSpessoreScelto = 3;
constexpr qreal kTargetMaterialiMs = 200;
constexpr qreal kTargetSpessoreMs = 500;

// The material combos of pages this version does not build yet: stand-ins with their
// names, so that the refill meets as many combos as the full panel holds.
const char* const kCombiMancanti[] = {
    "comboBox_materialepedate", "comboBox_materialealzate", "comboBox_materialefianchi",
    "comboBox_materialeinferiore", "comboBox_materialemesh", "comboBox_materialesolaiosopra",
    "comboBox_materialesolaiofianchi", "comboBox_solaiosotto", "comboBox_Apertura_mat_esterno",
    "comboBox_Apertura_mat_interno",
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(silenzioso);
    MainWindow win;
    win.initSpessoriLinee();
    Scene* scena = win.getScene();
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    scena->addItem(piano);
    win.mainHdl.append(piano);
    QTextStream out(stdout);

    // Position 0 holds a null entry, so the materials built below start at 1 and "materiale 7"
    // sits at index 7. The list ends up with 501 entries.
    win.materiale = {nullptr};
    for (int i = 1; i <= kMateriali; ++i) {
        auto* m = new CTipoMateriale(&win);
        m->nomeMateriale = QStringLiteral("materiale %1").arg(i);
        m->textureAttiva = true;
        m->textureDiffuse = new CtipoTexture(0, m);
        // Each picture takes 256 x 256 x 4 = 262,144 bytes, about 131 MB for the 500 materials, so
        // raising either constant soon weighs on memory.
        m->textureDiffuse->hBitDiffuse = new QImage(kLatoTexture, kLatoTexture, QImage::Format_RGB32);
        // The remainder keeps the hue within the 0 to 359 that fromHsv accepts: material 360 gets
        // hue 0, and material 361 repeats the colour of material 1.
        m->textureDiffuse->hBitDiffuse->fill(QColor::fromHsv(i % 360, 200, 200));
        win.materiale.append(m);
    }
    for (const char* nome : kCombiMancanti) {
        // A combo is added only where the window has no widget of that name, so a page that
        // already brings its own is not doubled. The window is the parent: this lets findChildren
        // count the new combo below, and has it deleted with the window.
        if (!win.findChild<QWidget*>(QString::fromLatin1(nome)))
            (new MaterialiComboBox(&win))->setObjectName(QString::fromLatin1(nome));
    }
    QElapsedTimer cronometro;
    cronometro.start();
    win.aggiornaMenuMateriali();
    const qreal materialiMs = millisecondi(cronometro);
    const int combi = int(win.findChildren<MaterialiComboBox*>().size());
    out << "material combos (" << combi << ") refilled from " << kMateriali << " textured materials: "
        << ms(materialiMs) << " (target " << kTargetMaterialiMs << " ms)\n";
    // The refill must leave 501 rows, one more than the materials. A wrong count fails the run at
    // the end, however fast the refill was.
    const bool righeGiuste = win.ui->materiali->count() == kMateriali + 1;

    QList<CTipoSegRec*> segmenti;
    segmenti.reserve(kSegmenti);
    // Rows of 100: segment 250 goes to column 50 of row 2 and starts at (3000, 120).
    for (int i = 0; i < kSegmenti; ++i) {
        const QPointF p(kPasso * (i % kColonne), kPasso * (i / kColonne));
        auto* s = new CTipoSegRec(QLineF(p, p + QPointF(kLunghezzaBench, 0)), piano, &win);
        // Without this flag setSelected does nothing, and the thickness would be chosen with an
        // empty selection.
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        segmenti.append(s);
    }
    for (CTipoSegRec* s : std::as_const(segmenti))
        s->setSelected(true);
    cronometro.restart();
    // The slot is called directly, with no click or event loop in between, so the reading covers
    // the slot's own work on the selection.
    win.on_spessori_activated(kSpessoreScelto);
    const qreal spessoreMs = millisecondi(cronometro);
    // The whole selection must make a single undo entry, not one for each segment. The count
    // covers the stack since the window was built, so a setup step that pushed a command would
    // fail this check too.
    const bool unaVoce = win.undoStack->count() == 1;
    // Must be tested before the undo below, which is there to take the new thickness away again.
    const bool tuttiCambiati = std::all_of(segmenti.cbegin(), segmenti.cend(),
                                           [](CTipoSegRec* s) { return s->spessore() == kSpessoreScelto; });
    win.undoStack->undo();
    const qreal annullaMs = millisecondi(cronometro);
    out << "line thickness of " << kSegmenti << " selected segments: " << ms(spessoreMs) << ", undo "
        << ms(annullaMs) << " (target " << kTargetSpessoreMs << " ms each)\n";
    // Only correctness decides the exit status: rows, single entry and changed segments. The
    // targets are printed for comparison.
    return righeGiuste && unaVoce && tuttiCambiati ? 0 : 1;
}
