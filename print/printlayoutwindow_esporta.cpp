// The sheet written whole to a file (PDF, SVG, an image) or as a drawing with one layer
// per placed floor. Files are written beside their final name and put in place only
// when complete, so a failed export keeps the file that was there.
#include "print/grigliapagine.h"
#include "print/printlayoutwindow.h"

#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/dxfexport/esportadxfdwg.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QSet>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr int kRisoluzionePdf = 300;
// Images are written at 100 pixels per centimetre.
constexpr int kPuntiPerMetroImmagine = 10000;
// Must agree with kPuntiPerMetroImmagine: 10000 dots per metre are 100 per centimetre. This
// constant sizes the image, while the render target is computed from the image's own dots per
// metre, so a mismatch would leave part of it blank or cut the sheet off.
constexpr int kPixelPerCmImmagine = 100;

QString cartellaDocumenti()
{
    // value(0) gives an empty string when the system reports no documents folder, where indexing
    // the list would fail.
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

// Puts the window back after an export however it ends.
class RipristinoEsportazione
{
public:
    // Axes and selection marks are items' on-screen decoration, so they are turned off before
    // anything is rendered.
    explicit RipristinoEsportazione(PrintLayoutWindow* finestra)
        : m_finestra(finestra)
    {
        m_finestra->attivaAssi(m_finestra->mainWindow()->layoutCorrente, false);
        m_finestra->deselezionaTutto();
    }
    // Runs on every way out of the enclosing block. It puts back fixed values (print scale 1,
    // visible sheet, light grey background), not ones saved beforehand, so a change to the
    // window's normal look has to be repeated here. The current sheet must stay the same in
    // between, as layoutCorrente is read again.
    ~RipristinoEsportazione()
    {
        MainWindow* win = m_finestra->mainWindow();
        win->setScalaStampa(1);
        m_finestra->attivaAssi(win->layoutCorrente, true);
        m_finestra->foglioItem()->setVisible(true);
        m_finestra->scene()->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    }
    RipristinoEsportazione(const RipristinoEsportazione&) = delete;
    RipristinoEsportazione& operator=(const RipristinoEsportazione&) = delete;

private:
    PrintLayoutWindow* m_finestra;
};

// Writes `dati` in place of `percorso` only when all of them were written.
bool scriviFile(const QString& percorso, const QByteArray& dati)
{
    // QSaveFile collects the data in a temporary file and replaces the target only at commit(). A
    // failed open or a short write stops the chain before that, and the destructor discards the
    // partial data.
    QSaveFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size() && file.commit();
}

}

void PrintLayoutWindow::on_actionPDF_triggered()
{
    // The flag stays set through the file dialog too, and every return below puts its former value
    // back.
    const QScopedValueRollback<bool> stampando(m_mainWin->m_stoStampando, true);
    QString nome = Prompter::current()->saveFileName(tr("Esporta PDF"), cartellaDocumenti(), QStringLiteral("*.pdf"));
    if (nome.isEmpty()) {
        raise();
        return;
    }
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QStringLiteral(".pdf");

    // The printer writes a path, not a device: a file of our own beside the target.
    QTemporaryFile provvisorio(QFileInfo(nome).absoluteDir().filePath(QStringLiteral(".XXXXXX.pdf")));
    if (!provvisorio.open()) {
        utility::alertMessage(tr("Non posso scrivere il file %1").arg(nome));
        raise();
        return;
    }
    // Opening was needed to create the file and fix its unique name; it is closed so that the
    // printer can write to that path. The object still owns the file and deletes it at the end of
    // the method if it was not renamed.
    provvisorio.close();
    const TipoLayout* tavola = tavolaCorrente();
    const QSizeF carta = tavola ? tavola->foglio.size() : QSizeF();
    bool scritto = false;
    {
        // Declared before the printer and the painter, so it is destroyed after them: the window
        // is restored once painting has finished, and the block ends before the file is renamed.
        const RipristinoEsportazione ripristino(this);
        m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
        QPrinter stampante(QPrinter::ScreenResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setFullPage(true);
        // Centimetres become whole millimetres: a sheet of 42 by 30 cm gives 420 by 300. Fuzzy
        // matching lets Qt pick a standard size that is close enough.
        stampante.setPageSize(QPageSize(QSizeF(int(carta.width() * grigliaPagine::kMillimetriPerCm),
                                               int(carta.height() * grigliaPagine::kMillimetriPerCm)),
                                        QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
        stampante.setPageMargins(QMarginsF(0, 0, 0, 0));
        stampante.setOutputFileName(provvisorio.fileName());
        stampante.setResolution(kRisoluzionePdf);
        // The resolution is read back instead of reusing the constant, since the printer may
        // settle on another one. The print scale depends on it, so it is set only afterwards.
        const qreal risoluzione = stampante.resolution();
        m_mainWin->setScalaStampa(scalaStampaPer(&stampante));
        const qreal pollice = m_pixelCm * kCmPerPollice;
        // The target is cut to whole device pixels: 42 cm at 300 dpi is 4960.6, so 4960.
        const QRectF target(0, 0, int(carta.width() * risoluzione / kCmPerPollice),
                            int(carta.height() * risoluzione / kCmPerPollice));
        const QRectF foglio = m_foglio->mapRectToScene(m_foglio->rect());
        // The source is derived from the truncated target, converted back through inches to scene
        // units. Both then cover the same paper area, and the render neither stretches nor shrinks
        // the drawing.
        const QRectF sorgente(foglio.topLeft(),
                              QSizeF(target.width() / risoluzione * pollice, target.height() / risoluzione * pollice));
        deselezionaTutto();
        QPainter pittore;
        if (pittore.begin(&stampante)) {
            // The sheet's own rectangle would otherwise be drawn into the page; the restorer shows
            // it again.
            m_foglio->setVisible(false);
            m_scene->render(&pittore, target, sorgente, Qt::KeepAspectRatio);
            scritto = pittore.end();
        }
    }
    // On POSIX systems std::rename replaces an existing target, which QFile::rename refuses to do.
    // The temporary file lies in the target's folder, so the move stays within one directory.
    if (scritto && std::rename(QFile::encodeName(provvisorio.fileName()).constData(),
                               QFile::encodeName(nome).constData()) != 0)
        scritto = false;
    if (scritto) {
        // The temporary file was private to its owner; the export is an ordinary file.
        QFile::setPermissions(nome, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    } else {
        utility::alertMessage(tr("Non posso scrivere il file %1").arg(nome));
    }
    raise();
}

void PrintLayoutWindow::on_actionSVG_triggered()
{
    QString nome = Prompter::current()->saveFileName(tr("Esporta SVG"), cartellaDocumenti(), QStringLiteral("*.svg"));
    if (nome.isEmpty())
        return;
    deselezionaTutto();
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QStringLiteral(".svg");

    const QRectF dimensioni = m_foglio->boundingRect();
    const int w = int(dimensioni.width());
    const int h = int(dimensioni.height());
    // The sheet is rendered from where it lies; the scene rectangle comes back after.
    const QRectF rettangoloScena = m_scene->sceneRect();
    // The sheet spans from -h up to 0 in y, with its bottom left corner at the scene's origin, in
    // line with the sign change applied to typed y positions.
    m_scene->setSceneRect(0, -h, w, h);
    // The drawing is built in memory, so the chosen file is not touched until the painter has
    // ended successfully.
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    QSvgGenerator generatore;
    generatore.setOutputDevice(&memoria);
    generatore.setSize(QSize(w, h));
    generatore.setViewBox(QRect(0, 0, w, h));
    generatore.setTitle(tr("SVG Generator Example Drawing"));
    generatore.setDescription(tr("An SVG drawing created by QSvgGenerator."));
    bool scritto = false;
    {
        const QScopedValueRollback<bool> stampando(m_mainWin->m_stoStampando, true);
        const RipristinoEsportazione ripristino(this);
        // Recordings keep their size on the generator's resolution too.
        m_mainWin->setScalaStampa(scalaStampaPer(&generatore));
        QPainter pittore;
        if (pittore.begin(&generatore)) {
            pittore.setRenderHint(QPainter::Antialiasing);
            // A null target makes the scene fill the whole device. Generator and source rectangle
            // share the size w by h, so one scene unit becomes one SVG unit.
            m_scene->render(&pittore, QRectF(), m_scene->sceneRect(), Qt::KeepAspectRatio);
            scritto = pittore.end();
        }
    }
    m_scene->setSceneRect(rettangoloScena);
    if (!scritto || !scriviFile(nome, memoria.data()))
        utility::alertMessage(tr("Non posso scrivere il file %1").arg(nome));
    raise();
}

void PrintLayoutWindow::on_actionImmagine_triggered()
{
    QStringList filtri{tr("All files (*.*)")};
    const auto formati = QImageWriter::supportedImageFormats();
    for (const QByteArray& f : formati) {
        const QString formato = QString::fromLatin1(f);
        filtri << QStringLiteral("%1 (*.%1)").arg(formato);
    }
    QString scelto = QStringLiteral("jpg (*.jpg)");
    const QString nome = Prompter::current()->saveFileNameFormats(this, tr("Esporta come"), m_mainWin->imagesPath,
                                                                  filtri, scelto, QString());
    if (nome.isEmpty()) {
        Prompter::current()->information(this, tr("File non aperto"), tr("File vuoto"));
        return;
    }
    const QByteArray suffisso = QFileInfo(nome).suffix().toLower().toLatin1();
    // The suffix alone decides the format, whichever filter was chosen in the dialog. It was
    // lowered to match Qt's format names, so "PNG" is accepted as "png".
    if (suffisso.isEmpty() || !formati.contains(suffisso)) {
        utility::alertMessage(tr("Il formato dell'immagine %1 non si può scrivere: scegli un nome con "
                                 "l'estensione di un formato (per esempio .png o .jpg).")
                                  .arg(nome));
        return;
    }
    const TipoLayout* tavola = tavolaCorrente();
    const QSizeF carta = tavola ? tavola->foglio.size() : QSizeF();
    // A sheet of 42 by 30 cm gives 4200 by 3000 pixels. The image is null when its memory cannot
    // be allocated, and also when its size is zero, as it is with no current sheet.
    QImage immagine(int(carta.width() * kPixelPerCmImmagine), int(carta.height() * kPixelPerCmImmagine),
                    QImage::Format_RGB32);
    if (immagine.isNull()) {
        utility::alertMessage(tr("L'immagine della tavola è troppo grande: non posso crearla."));
        return;
    }
    // The density has to be set before the print scale and the target are computed, because both
    // are taken from the image.
    immagine.setDotsPerMeterX(kPuntiPerMetroImmagine);
    immagine.setDotsPerMeterY(kPuntiPerMetroImmagine);
    // What the render leaves uncovered along the edges is paper, not leftover memory.
    immagine.fill(Qt::white);
    {
        const RipristinoEsportazione ripristino(this);
        m_mainWin->setScalaStampa(scalaStampaPer(&immagine));
        const int d = immagine.dotsPerMeterX() / 100;
        const QRectF target(0, 0, int(carta.width() * d), int(carta.height() * d));
        const QRectF sorgente = m_foglio->mapRectToScene(m_foglio->rect());
        deselezionaTutto();
        // Created after the restorer and so destroyed first: painting on the image has ended
        // before the window is restored and the file is written.
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        m_scene->render(&pittore, target, sorgente, Qt::KeepAspectRatio);
    }
    QSaveFile file(nome);
    bool scritto = file.open(QIODevice::WriteOnly);
    if (scritto) {
        QImageWriter scrittore(&file, suffisso);
        // commit() runs only after a successful encoding; otherwise the file already at that path
        // stays as it was.
        scritto = scrittore.write(immagine) && file.commit();
    }
    if (!scritto)
        utility::alertMessage(tr("Non posso scrivere il file %1").arg(nome));
}

void PrintLayoutWindow::on_actionDWH_DXF_triggered()
{
    QVector<layoutDXF> livelli;
    const auto pictures = m_scene->pictures();
    for (const PictureGraphicsItem* p : pictures) {
        layoutDXF livello;
        livello.indexLayer = p->indexPiano();
        // Paper position becomes real centimetres: at 40 units per cm, a picture at x = 80 lies 2
        // cm along the sheet, and at 1:50 that is 80 * 50 / 40 = 100.
        livello.position = p->pos() * p->scalaRiferimento() / m_pixelCm;
        // The factor is relative to the drawing's natural scale: if that were 100, a floor placed
        // at 1:50 would get 2.
        livello.scale = m_mainWin->gPOF.scalaNaturale / p->scalaRiferimento();
        livelli.append(livello);
    }
    if (livelli.isEmpty())
        return;
    QSet<QString> nomi;
    // Every placement is checked before the export starts, so a refusal leaves nothing half
    // written.
    for (const layoutDXF& livello : std::as_const(livelli)) {
        const int i = livello.indexLayer;
        // A floor gone from the drawing has nothing to write.
        if (i < 0 || i >= m_mainWin->mainHdl.size() || !m_mainWin->mainHdl.at(i)) {
            utility::alertMessage(tr("Un piano impaginato non è più nel disegno: aggiorna la tavola."));
            return;
        }
        const QString nome = m_mainWin->mainHdl.at(i)->getNomeLuc();
        // Names must be unique among the placed floors. The same floor placed twice on the sheet
        // is refused as well, since it brings the same name twice.
        if (nomi.contains(nome)) {
            utility::alertMessage(tr("Ci sono piani impaginati con lo stesso nome.\nL'esportazione non è possibile."));
            return;
        }
        nomi.insert(nome);
    }
    EsportaDxfDwg(m_mainWin, &livelli, this, 0);
}
