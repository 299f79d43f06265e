/*
 * Writes and reads the renderer settings and the tone-mapping options as one flat run of fields
 * without tags or a version mark. The two functions must therefore name the same fields in the
 * same order and widths; a change on one side alone shifts everything after it. The reader works
 * on copies and assigns them in its last two lines.
 */
#include "render/preferenzeospray.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturatesti.h"
#include "core/streamcheck.h"

#include <QDataStream>
#include <QtDebug>

void salvaPreferenzeOspray(QDataStream& out, const PreferencesOSPray* prefs, const ImageOptionOSPray* options)
{
    // Floats go out at the stream's precision (doubles by default). The mid-tone output
    // is not part of the block.
    out << qint32(prefs->aoSamples) << prefs->varianceThreshold << prefs->enableShadow
        << qint32(prefs->maxPathLength) << prefs->minContribution << qint32(prefs->pixelSamples)
        << qint32(prefs->lightSamples) << prefs->renderName << qint32(prefs->roulettePathLength)
        << prefs->volumeSamplingRate << qint32(prefs->nMaxIter) << qint32(prefs->dimImg.width())
        << qint32(prefs->dimImg.height()) << qint32(prefs->maxScatteringEvents) << prefs->denoise;
    out << options->exposure << options->contrast << options->shoulder << options->midIn << options->hdrMax
        << options->acesColor;
    out << prefs->listaReal << prefs->listaInt << prefs->listaBool << prefs->listaString;
}

void leggiPreferenzeOspray(QDataStream& in, PreferencesOSPray* prefs, ImageOptionOSPray* options)
{
    // Starting from the present records, rather than from defaults, lets the mid-tone output keep
    // its value through the final assignment.
    PreferencesOSPray p = *prefs;
    ImageOptionOSPray o = *options;
    qint32 ao = 0, percorso = 0, campioniPixel = 0, campioniLuce = 0, roulette = 0, iterazioni = 0;
    qint32 larghezza = 0, altezza = 0, diffusioni = 0;
    in >> ao >> p.varianceThreshold >> p.enableShadow >> percorso >> p.minContribution >> campioniPixel
       >> campioniLuce;
    // The status is tested before the string, and each && stops at the first failure, so nothing
    // more is read once the stream is out of step.
    bool letto = in.status() == QDataStream::Ok && letturaFlusso::leggiStringa(in, p.renderName);
    if (letto) {
        in >> roulette >> p.volumeSamplingRate >> iterazioni >> larghezza >> altezza >> diffusioni >> p.denoise;
        in >> o.exposure >> o.contrast >> o.shoulder >> o.midIn >> o.hdrMax >> o.acesColor;
        letto = in.status() == QDataStream::Ok
                && streamcheck::leggiLista(in, p.listaReal, streamcheck::kByteDouble, "renderer reals")
                && streamcheck::leggiLista(in, p.listaInt, streamcheck::kByteInt32, "renderer integers")
                && streamcheck::leggiLista(in, p.listaBool, streamcheck::kByteBool, "renderer flags")
                && letturaTesti::leggiLista(in, p.listaString, "renderer texts");
    }
    if (!letto) {
        qCWarning(logRender) << "The renderer preferences could not be read: the block is damaged"
                             << letturaFlusso::posizione(in) << "- the present ones stay";
        // A string or list may be refused while the stream still reports Ok; the mark lets the
        // caller find the failure in the status. A status that is already bad is left as it is.
        if (in.status() == QDataStream::Ok)
            in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    p.aoSamples = ao;
    p.maxPathLength = percorso;
    p.pixelSamples = campioniPixel;
    p.lightSamples = campioniLuce;
    p.roulettePathLength = roulette;
    p.nMaxIter = iterazioni;
    p.dimImg = QSize(larghezza, altezza);
    p.maxScatteringEvents = diffusioni;
    *prefs = p;
    *options = o;
}
