#include "document/intestazionefile.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/letturaimmagine.h"
#include "core/utilitytavem.h"
#include "document/cserialize.h"
#include "scene/graphicsview.h"

#include <QDataStream>
#include <QPixmap>
#include <QtDebug>

void IntestazioneFile::scrivi(QDataStream& out, const QImage& anteprima, qint32 serie)
{
    const bool conAnteprima = !anteprima.isNull();
    out << conAnteprima;
    if (conAnteprima)
        out << anteprima;
    out << CSerialize::kNumeroMagico << serie;
    out.setVersion(_DataStream_);
}

IntestazioneFile::Esito IntestazioneFile::leggi(QDataStream& in, qint32& serie)
{
    CSerialize::azzeraElementoNonLeggibile();
    bool conAnteprima = false;
    in >> conAnteprima;
    if (in.status() != QDataStream::Ok)
        return kDanneggiata;
    if (conAnteprima) {
        // The preview is not used; it is read through the guarded picture reader, which
        // takes the same marker and PNG data an image is written as.
        QPixmap anteprima;
        if (!letturaImmagine::leggiPixmap(in, anteprima))
            return kDanneggiata;
    }
    qint32 magico = 0, letta = 0;
    in >> magico;
    if (in.status() != QDataStream::Ok)
        return kDanneggiata;
    if (magico != CSerialize::kNumeroMagico)
        return kNonTavem;
    in >> letta;
    if (in.status() != QDataStream::Ok)
        return kDanneggiata;
    if (letta >= CSerialize::kSerieSuccessiva)
        return kSerieSuccessiva;
    serie = letta;
    in.setVersion(_DataStream_);
    return kLetta;
}

void IntestazioneFile::segnala(Esito esito, const QString& path)
{
    switch (esito) {
    case kLetta:
        return;
    case kNonTavem:
        qWarning() << "BAD_FILE_FORMAT!!!!" << path;
        utility::alertMessage(CSerialize::tr("Non è un file di Tavem.Cad!"));
        return;
    case kSerieSuccessiva:
        utility::alertMessage(CSerialize::tr(
            "Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo."));
        return;
    case kDanneggiata:
        if (!CSerialize::elementoNonLeggibile().isEmpty()) {
            utility::alertMessage(CSerialize::tr("Il file %1 contiene %2, che questa versione di Tavem.Cad non sa "
                                                 "ancora leggere: non è stato aperto.")
                                      .arg(path, CSerialize::elementoNonLeggibile()));
            return;
        }
        utility::alertMessage(
            CSerialize::tr("Il file %1 è danneggiato o incompleto: non è stato possibile leggerlo.").arg(path));
        return;
    }
}

QImage IntestazioneFile::anteprimaVista(MainWindow* win)
{
    if (!win || !win->m_view)
        return QImage();
    return riduci(win->m_view->grab().toImage());
}

QImage IntestazioneFile::riduci(const QImage& immagine)
{
    if (immagine.isNull())
        return immagine;
    return immagine.scaled(kLatoAnteprima, kLatoAnteprima, Qt::KeepAspectRatio, Qt::FastTransformation);
}
