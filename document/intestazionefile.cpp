#include "document/intestazionefile.h"
#include "document/anteprimapng.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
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
        scriviAnteprima(out, anteprima);
    out << CSerialize::kNumeroMagico << serie;
    out.setVersion(_DataStream_);
}

void IntestazioneFile::scriviAnteprima(QDataStream& out, const QImage& anteprima)
{
    // As the stream writes a picture (a marker, then a PNG file), written for speed.
    if (out.version() < QDataStream::Qt_4_0 || !out.device()) {
        out << anteprima;
        return;
    }
    out << qint32(1);
    if (!anteprimaPng::scrivi(*out.device(), anteprima))
        out.setStatus(QDataStream::WriteFailed);
}

IntestazioneFile::Esito IntestazioneFile::leggi(QDataStream& in, qint32& serie)
{
    CSerialize::azzeraElementoNonLeggibile();
    // The flag is written as a bool, one byte 0 or 1; any other first byte is some other
    // kind of file (a picture's first byte, for one).
    quint8 conAnteprima = 0;
    in >> conAnteprima;
    if (in.status() != QDataStream::Ok || conAnteprima > 1)
        return kNonTavem;
    // The preview is not used: it is only taken off the stream, chunk by chunk, as the
    // guarded picture reader takes the same marker and PNG data an image is written as.
    if (conAnteprima && !letturaImmagine::saltaPixmap(in))
        return kNonTavem;
    qint32 magico = 0, letta = 0;
    in >> magico;
    if (in.status() != QDataStream::Ok || magico != CSerialize::kNumeroMagico)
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

IntestazioneFile::Anteprima IntestazioneFile::leggiAnteprima(QDataStream& in, QImage& anteprima)
{
    quint8 conAnteprima = 0;
    in >> conAnteprima;
    if (in.status() != QDataStream::Ok || conAnteprima > 1)
        return kAnteprimaIlleggibile;
    if (!conAnteprima)
        return kSenzaAnteprima;
    QPixmap letta;
    if (!letturaImmagine::leggiPixmap(in, letta))
        return kAnteprimaIlleggibile;
    anteprima = letta.toImage();
    return kAnteprimaLetta;
}

QString IntestazioneFile::messaggio(Esito esito, const QString& path)
{
    switch (esito) {
    case kLetta:
        break;
    case kNonTavem:
        qCWarning(logDocumento) << "BAD_FILE_FORMAT!!!!" << path;
        return CSerialize::tr("Non è un file di Tavem.Cad!");
    case kSerieSuccessiva:
        return CSerialize::tr(
            "Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo.");
    case kDanneggiata:
        if (!CSerialize::elementoNonLeggibile().isEmpty()) {
            return CSerialize::tr("Il file %1 contiene %2, che questa versione di Tavem.Cad non sa "
                                  "ancora leggere: non è stato aperto.")
                .arg(path, CSerialize::elementoNonLeggibile());
        }
        return CSerialize::tr("Il file %1 è danneggiato o incompleto: non è stato possibile leggerlo.").arg(path);
    }
    return QString();
}

void IntestazioneFile::segnala(Esito esito, const QString& path)
{
    const QString testo = messaggio(esito, path);
    if (!testo.isEmpty())
        utility::alertMessage(testo);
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
