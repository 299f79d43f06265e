// The walk-through of the 3D view and its video: the plan's camera walks along a
// polygon (or turns around the point it looks at), each step rendered by the 3D view,
// shown live or written as a numbered PNG frame; the frames become an H.264 video
// through the system's encoder.
#include "core/utilitytavem.h"

#include "Dialog/dialogseguipercorso.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/filmato.h"
#include "core/orologio.h"
#include "core/programmaesterno.h"
#include "core/prompter.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dialogs/dialogaperturadocumento.h"
#include "render/dialog_generofilmato.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QPainterPath>
#include <QSaveFile>
#include <QScopeGuard>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

#include <memory>

namespace {

// The looked-at point runs this fraction of the path ahead of the eye.
constexpr qreal kAnticipoSguardo = 0.001;
// The encoder's error lines a failure shows.
constexpr int kRigheErroreVideo = 4;
constexpr qreal kPercentuale = 100;

// One step of progress: the wait box's text shown while the window stays still.
void mostraPasso(MainWindow* win, DialogAperturaDocumento& attesa, const QString& testo)
{
    attesa.setLabel(testo);
    win->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
    win->setUpdatesEnabled(true);
}

// A frame that cannot be written (or made, without a 3D view) ends the film: a gap in
// the numbers would end the video there. Answers the file that failed, or nothing.
QString salvaFotogramma(const QSize& dimensione, const QString& cartella, int numero)
{
    const QString file = filmato::nomeFotogramma(cartella, numero);
    if (m_ogreApp && utility::writeImageToFile(m_ogreApp->getImageRect(dimensione.width(), dimensione.height()), file))
        return {};
    return file;
}

// The camera line from the eye to the looked-at point, both in scene coordinates.
void posaCamera(cameraItem* camera, const QPointF& occhio, const QPointF& osservato)
{
    camera->setLine(QLineF(camera->mapFromScene(occhio), camera->mapFromScene(osservato)));
    if (m_ogreApp)
        m_ogreApp->setCameraUpdateMovie(camera);
}

} // namespace

bool utility::writeImageToFile(const QImage& image, const QString& filePath)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(logCore) << "Impossibile aprire il file" << filePath;
        return false;
    }
    const QByteArray formato = QFileInfo(filePath).suffix().toLatin1();
    if (!image.save(&file, formato.isEmpty() ? nullptr : formato.constData()) || !file.commit()) {
        qCDebug(logCore) << "Impossibile scrivere il file" << filePath;
        file.cancelWriting();
        return false;
    }
    return true;
}

void utility::creaFilmato(MainWindow* win)
{
    if (!win || !win->camera())
        return;
    const QList<CTipiElementi*>& selezione = win->m_list_currentSelection;
    CTipoSolSpezRec* poligono = nullptr;
    if (selezione.size() == 1 && eDiTipo(selezione.first()->graphicsItem(), TYPE_POLYGON))
        poligono = static_cast<CTipoSolSpezRec*>(selezione.first()->graphicsItem());
    if (!selezione.isEmpty() && !poligono) {
        alertMessage(tr("Devi selezionare un poligono oppure niente"));
        return;
    }
    DialogSeguiPercorso dialogo(win);
    dialogo.initDialog();
    if (dialogo.exec() != QDialog::Accepted)
        return;
    printMemoryUsage();
    printAvailableMemory();

    cameraItem* camera = win->camera();
    const bool video = dialogo.faiFilmato();
    const QString cartella = filmato::cartellaFotogrammi();
    const QSize dimensione = filmato::dimensioneFotogramma(dialogo.formato(), dialogo.verticale());
    if (video) {
        createDirectory(cartella);
        removeAllFilesInDirectory(cartella);
    }

    DialogAperturaDocumento attesa(win);
    attesa.setWindowTitle(tr("Creazioni immagini"));
    attesa.setLabel(QStringLiteral("Start..."));
    attesa.setWindowModality(Qt::WindowModal);
    attesa.open();
    attesa.show();
    attesa.raise();
    QCoreApplication::processEvents();

    QString mancato;
    if (poligono) {
        poligono->areaPerimetro();
        const QPainterPath percorso = [poligono] {
            if (const QPainterPath* arrotondato = poligono->path())
                return *arrotondato;
            QPainterPath lati;
            lati.addPolygon(poligono->polygon());
            // A closed outline's length counts its closing side: the walk goes round it
            // instead of standing at the last vertex for that share of the frames.
            if (poligono->chiuso())
                lati.closeSubpath();
            return lati;
        }();
        const qreal lunghezza = poligono->lunghezza();
        const qreal velocita = dialogo.velocita();
        const qreal passo = velocita / dialogo.frameSecondo();
        const auto sulPercorso = [&](qreal distanza, qreal anticipo) {
            const qreal f = qMin<qreal>(filmato::frazioneSulPercorso(distanza, lunghezza) + anticipo, 1);
            return poligono->mapToScene(percorso.pointAtPercent(f));
        };
        const auto posa = [&](qreal distanza) {
            const QPointF occhio = sulPercorso(distanza, 0);
            const QPointF osservato = sulPercorso(distanza, kAnticipoSguardo);
            // At the very end eye and target meet: the camera keeps its last direction.
            if (occhio != osservato)
                posaCamera(camera, occhio, osservato);
        };
        if (video) {
            const int fotogrammi = filmato::numeroFotogrammi(lunghezza, passo);
            int prossimaPercentuale = 0;
            for (int i = 0; i < fotogrammi && mancato.isEmpty(); ++i) {
                const qreal distanza = i * passo;
                posa(distanza);
                mancato = salvaFotogramma(dimensione, cartella, i);
                const int percentuale = int(filmato::frazioneSulPercorso(distanza, lunghezza) * kPercentuale);
                if (percentuale >= prossimaPercentuale) {
                    mostraPasso(win, attesa, tr("Creo Immagini:%1 %").arg(percentuale));
                    prossimaPercentuale = percentuale + 1;
                }
            }
        } else {
            // A live preview walks in real time and writes nothing.
            const qint64 inizio = orologio::millisecondiMonotoni();
            qreal distanza = 0;
            while (distanza < lunghezza) {
                posa(distanza);
                if (m_ogreApp)
                    m_ogreApp->disegnaFotogramma();
                QCoreApplication::processEvents();
                distanza = qreal(orologio::millisecondiMonotoni() - inizio) * velocita / 1000;
            }
        }
    } else {
        for (int i = 0; i < filmato::kPassiGiro && mancato.isEmpty(); ++i) {
            const QPointF occhio = camera->mapToScene(camera->line().p1());
            const QPointF osservato = camera->mapToScene(camera->line().p2());
            const qreal distanza = QLineF(occhio, osservato).length();
            camera->setP1SceneNoUndo(filmato::occhioGiro(osservato, distanza, i));
            if (m_ogreApp)
                m_ogreApp->setCameraUpdateMovie(camera);
            if (video) {
                mancato = salvaFotogramma(dimensione, cartella, i);
                mostraPasso(win, attesa, tr("Creo Immagini:%1/60").arg(i));
            } else if (m_ogreApp) {
                m_ogreApp->disegnaFotogramma();
                QCoreApplication::processEvents();
            }
        }
    }

    attesa.hide();
    if (!mancato.isEmpty())
        alertMessage(tr("Impossibile scrivere il fotogramma %1: il filmato non è stato creato").arg(mancato));
    else if (video)
        createVideoFromImages(cartella, filmato::cartellaFilmati() + QStringLiteral("/output.mp4"), win,
                              dialogo.frameSecondo());
    camera->UpdateNearFar();
    camera->updateHandle();
    camera->update();
    printMemoryUsage();
    printAvailableMemory();
}

bool utility::createVideoFromImages(const QString& imageFolderPath, const QString& outputVideoPath, MainWindow* win,
                                    int fotogrammiAlSecondo, QDialog* attesa)
{
    // No autosave question may come up while the encoder runs.
    const bool salvataggio = win && win->salvataggioAutomatico();
    if (win)
        win->setSalvataggioAutomatico(false);
    const auto ripristina = qScopeGuard([win, salvataggio] {
        if (win)
            win->setSalvataggioAutomatico(salvataggio);
    });
    const QString scelto = Prompter::current()->saveFileName(tr("Salva il video"), outputVideoPath,
                                                             tr("File video (*.mp4)"));
    if (scelto.isEmpty())
        return false;
    // The encoder may take long (a 4K year): the wait box stays up meanwhile, and
    // closing it stops the encoder.
    std::unique_ptr<Dialog_generofilmato> box;
    if (!attesa && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        box = std::make_unique<Dialog_generofilmato>(win);
        box->setWindowModality(Qt::WindowModal);
        box->show();
        attesa = box.get();
    }
    bool chiuso = false;
    QMetaObject::Connection chiusura;
    if (attesa)
        chiusura = QObject::connect(attesa, &QDialog::rejected, attesa, [&chiuso] { chiuso = true; });
    const programmaEsterno::Esito esito = programmaEsterno::esegui(
        QString::fromLatin1(filmato::kProgrammaVideo),
        filmato::argomentiVideo(imageFolderPath, scelto, fotogrammiAlSecondo), [&chiuso] { return chiuso; });
    QObject::disconnect(chiusura);
    if (box)
        box->hide();
    qCDebug(logCore).noquote() << esito.uscita;
    qCDebug(logCore).noquote() << esito.erroreStandard;
    if (!esito.finitoBene || !QFileInfo(scelto).isFile()) {
        // An encoder that ends well without writing the file failed all the same.
        QString errore = esito.finitoBene ? QStringLiteral("%1 was not written").arg(scelto) : esito.errore;
        const QString righe = programmaEsterno::ultimeRighe(esito.erroreStandard, kRigheErroreVideo);
        if (!righe.isEmpty())
            errore += QLatin1Char('\n') + righe;
        qCWarning(logCore).noquote() << "Errore durante l'esecuzione del comando:" << errore;
        alertMessage(QStringLiteral("ffmpeg error:%1").arg(errore));
        return false;
    }
    qCDebug(logCore) << "Comando eseguito con successo!";
    if (!outputVideoPath.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(scelto));
    return true;
}
