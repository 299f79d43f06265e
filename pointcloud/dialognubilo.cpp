/*
 * Copies the selected points into shared memory, runs an external viewer, then lists the pictures
 * found in its folder for placing. The segment is written before the viewer starts and this
 * process stays attached until the run is over, because a segment that nobody is attached to may
 * vanish. Trouble with the segment is only logged and the viewer starts all the same. The running
 * flag blocks reject and a second start. Rows of the list widget stand for entries of mfiles, so
 * both are refilled and shortened together.
 */
#include "pointcloud/dialognubilo.h"
#include "ui_dialognubilo.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/programmaesterno.h"
#include "core/prompter.h"
#include "pointcloud/immaginiponte.h"
#include "pointcloud/lognuvole.h"

#include <QColor>
#include <QGraphicsItem>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <cstring>

DialogNubilo::DialogNubilo(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DialogNubilo>())
    , win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setResizeMode(QListView::Adjust);
    imagesPath = immaginiPonte::cartellaImmagini(QString::fromLatin1(kCartellaIstantanee));
    // The viewer saves into it; a folder just made has nothing to list.
    if (immaginiPonte::preparaCartella(imagesPath))
        aggiorna();
}

DialogNubilo::~DialogNubilo()
{
    if (sharedMemory.isAttached())
        sharedMemory.detach();
}

QString DialogNubilo::programma()
{
    return immaginiPonte::percorsoProgramma(QString::fromLatin1(kProgramma));
}

QByteArray DialogNubilo::recordPunti(const QList<CTipiElementi*>& selezione)
{
    QByteArray record;
    for (CTipiElementi* elemento : selezione) {
        QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
        if (!item || item->type() != tipoItem(TYPE_PUNTO))
            continue;
        const QPointF posizione = item->scenePos();
        const QColor colore = elemento->getColorItem();
        // The order of the six values is the record's layout, which the reader has to share. Two
        // points make 48 bytes, the second starting at byte 24. Narrowing to float keeps about
        // seven significant digits.
        const std::array<float, kFloatPerPunto> valori = {
            float(posizione.x()), float(posizione.y()), float(elemento->quotaElemento()),
            float(colore.redF()), float(colore.greenF()), float(colore.blueF())};
        record.append(reinterpret_cast<const char*>(valori.data()), kBytePerPunto);
    }
    return record;
}

bool DialogNubilo::creaSegmento(int byte)
{
    if (sharedMemory.create(byte, QSharedMemory::ReadWrite))
        return true;
    // Only a key already taken is worth a second try. After any other error the caller can still
    // log errorString.
    if (sharedMemory.error() != QSharedMemory::AlreadyExists)
        return false;
    // A run that ended without detaching (a crash) leaves its segment behind, and the
    // viewer would show those points: once no one else is attached, the last detach
    // removes it. One held by a live process stays, and this run writes nothing.
    if (sharedMemory.attach(QSharedMemory::ReadOnly))
        sharedMemory.detach();
    // Fails again when another process is still attached, and that result goes to the caller.
    return sharedMemory.create(byte, QSharedMemory::ReadWrite);
}

void DialogNubilo::aggiorna()
{
    immaginiPonte::riempi(ui->listWidget, mfiles, imagesPath, this);
}

void DialogNubilo::reject()
{
    if (!m_viewerInCorso)
        QDialog::reject();
}

void DialogNubilo::on_clouds_clicked()
{
    if (m_viewerInCorso || !win)
        return;
    const QByteArray record = recordPunti(win->m_list_currentSelection);
    // With no survey point selected no segment is made, and the viewer opens without one from
    // here.
    if (!record.isEmpty()) {
        // The key has to be set before creaSegmento, since create needs one.
        sharedMemory.setKey(QString::fromLatin1(kChiaveSegmento));
        if (sharedMemory.isAttached())
            sharedMemory.detach();
        // A segment that cannot be made (another holds the key) is no reason to keep the
        // viewer closed: it then finds what it finds.
        if (creaSegmento(int(record.size())) && sharedMemory.lock()) {
            // The system may round the segment up to whole pages, so its size can exceed the
            // record's; taking the smaller of the two keeps the copy inside both buffers.
            std::memcpy(sharedMemory.data(), record.constData(),
                        size_t(std::min<qsizetype>(record.size(), sharedMemory.size())));
            // Released before the viewer starts, or a reader that takes the lock would wait for as
            // long as the viewer runs.
            sharedMemory.unlock();
        } else {
            qCDebug(logNuvole) << "Point segment not written:" << sharedMemory.errorString();
        }
    }

    const programmaEsterno::Esito esito = immaginiPonte::esegui(this, m_viewerInCorso, programma());

    // A failed start is told to the user; a bad end after a good start goes only to the debug log.
    if (!esito.avviato)
        Prompter::current()->information(nullptr, tr("Nubilodir"), tr("Impossibile aprire il Nubilodir"));
    else if (!esito.finitoBene)
        handleError(esito.errore);
    // The run is over, so this attachment is given up; when it is the last one, the segment goes
    // with it.
    if (sharedMemory.isAttached())
        sharedMemory.detach();
    aggiorna();
}

void DialogNubilo::handleError(const QString& errore)
{
    qCDebug(logNuvole) << "Error occurred:" << errore;
}

void DialogNubilo::posaCorrente()
{
    const int riga = ui->listWidget->currentRow();
    // OK with no row chosen simply closes, still with result 1 although nothing was placed.
    if (riga < 0) {
        done(1);
        return;
    }
    if (immaginiPonte::posaDaRiga(win, this, imagesPath, mfiles, riga, QLatin1Char('x')))
        done(1);
}

void DialogNubilo::on_buttonBox_accepted()
{
    posaCorrente();
}

void DialogNubilo::on_listWidget_itemDoubleClicked(QListWidgetItem* item)
{
    if (item && item->listWidget() == ui->listWidget)
        posaCorrente();
}

void DialogNubilo::on_buttonBox_rejected()
{
    done(0);
}

void DialogNubilo::on_cancella_clicked()
{
    immaginiPonte::eliminaCorrente(ui->listWidget, mfiles, imagesPath);
}

void DialogNubilo::on_listWidget_currentRowChanged(int currentRow)
{
    // The bounds test covers row -1, sent when no row is current, and a row that mfiles does not
    // hold.
    if (currentRow >= 0 && currentRow < mfiles.size())
        ui->nomeImmagine->setText(mfiles.at(currentRow));
}
