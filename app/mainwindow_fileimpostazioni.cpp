// The settings files of the main window that its own records fill: units, sun,
// hidden-line parameters, material layers, stratigraphies and the fill tables.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "app/letturariempimenti.h"
#include "core/categorielog.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "RemoveHidden/parametrivr.h"
#include "view3d/cameraitem.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <utility>

namespace {

using fileImpostazioni::Esito;

}

// Returns true only for Esito::Letto, so every other outcome gives the caller the same false. The
// path comes from percorsoUtente alone, while the sun, camera and hidden-line readers go through
// percorsoUtenteOProgramma.
bool MainWindow::leggiParametriUnitaMisuraDefault()
{
    const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(UNIT_SAVE));
    return fileImpostazioni::leggi(percorso, [this](QDataStream& in) {
               openParametriUnitaMisura(in);
               // QDataStream throws nothing when data runs out, it only changes its status; this
               // check is what turns a truncated record into a failed read.
               return in.status() == QDataStream::Ok;
           })
           == Esito::Letto;
}

bool MainWindow::leggiParametriSoleDefault()
{
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(QStringLiteral(SUNLIGHT_SAVE));
    return fileImpostazioni::leggi(percorso, [this](QDataStream& in) {
               leggiParametriSole(in);
               return in.status() == QDataStream::Ok;
           })
           == Esito::Letto;
}

// Writes to the user path even when the values in use were read through percorsoUtenteOProgramma.
bool MainWindow::salvaParametriSoleDefault()
{
    return fileImpostazioni::scrivi(fileImpostazioni::percorsoUtente(QStringLiteral(SUNLIGHT_SAVE)),
                                    [this](QDataStream& out) { saveParametriSole(out); });
}

// Without a camera it returns false before any path is worked out or file opened. The record is
// read straight into the window's camera, not into a copy.
bool MainWindow::leggiParametriCameraDefault()
{
    cameraItem* camera = this->camera();
    if (!camera)
        return false;
    // The record starts the file: it has no format number of its own.
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(QStringLiteral(CAMERA_SAVE));
    const bool letto = fileImpostazioni::leggi(percorso, [camera](QDataStream& in) {
                           camera->deserialize(in);
                           return in.status() == QDataStream::Ok;
                       })
                       == Esito::Letto;
    if (!letto)
        return false;
    // These follow a complete read only, since they work from the camera's new values; after a
    // failed one neither the camera nor the user fields are refreshed.
    camera->updateHandle();
    camera->UpdateNearFar();
    cameraItem::fillUserFields(this);
    return true;
}

bool MainWindow::leggiParametriDefaultVR()
{
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(QStringLiteral(VECTORIAL_SAVE));
    // loadVR gives its own verdict, so the stream's status is not tested here as it is for the
    // other records.
    return fileImpostazioni::leggi(percorso, [](QDataStream& in) { return loadVR(in); }) == Esito::Letto;
}

bool MainWindow::salvaParametriDefaultVR()
{
    return fileImpostazioni::scrivi(fileImpostazioni::percorsoUtente(QStringLiteral(VECTORIAL_SAVE)),
                                    [](QDataStream& out) { saveVR(out); });
}

// LINGUAGGIO_SAVE is joined to the front of the file name, so another value of it selects another
// file.
bool MainWindow::salvaStratiDefault()
{
    return fileImpostazioni::scrivi(fileImpostazioni::percorsoUtente(LINGUAGGIO_SAVE + QStringLiteral(STRATI_SAVE)),
                                    [this](QDataStream& out) {
                                        // The cast fixes the count at 32 bits whatever type size()
                                        // returns. An empty list writes just 0.
                                        out << qint32(strato.size());
                                        for (CtipoStrato* voce : std::as_const(strato)) {
                                            // A null entry still takes its place as a default
                                            // record, so the count stays true and later layers
                                            // keep their positions: three entries with the second
                                            // null write 3, the first, a default one, the third.
                                            if (voce) {
                                                voce->serialize(out);
                                            } else {
                                                CtipoStrato vuoto(this);
                                                vuoto.serialize(out);
                                            }
                                        }
                                    });
}

bool MainWindow::salvaStratigrafieDefault()
{
    return fileImpostazioni::scrivi(
        fileImpostazioni::percorsoUtente(LINGUAGGIO_SAVE + QStringLiteral(STRATIGRAFIE_SAVE)),
        [this](QDataStream& out) { saveStratigrafie(out); });
}

// Ends with the built-in fills both when the file cannot be opened, silently, and when its content
// is rejected, with a warning.
void MainWindow::leggiRiempimentiDefault()
{
    const QString percorso = fileImpostazioni::percorsoLingua(LINGUAGGIO_SAVE, QStringLiteral(FILLS_SAVE));
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        creamenuRiempimenti();
        riempimentiDiagonali();
        riempimentiHatch();
        return;
    }
    const QByteArray contenuto = file.readAll();
    const int anno = file.fileTime(QFileDevice::FileModificationTime).date().year();
    // Closed before the content is judged, because accantona may have to set the file aside and
    // Windows can refuse to move one that is still open.
    file.close();

    if (!letturaRiempimenti::leggiDefault(this, contenuto, anno)) {
        const QString accantonato = fileImpostazioni::accantona(percorso);
        qCWarning(logApp).noquote()
            << QStringLiteral("Fills file %1 is damaged (set aside as %2): the built-in fills are used")
                   .arg(percorso, accantonato);
        creamenuRiempimenti();
        riempimentiDiagonali();
        riempimentiHatch();
    }
}
