// The old document's parameter record and the fixed block after it. Most of the
// record's fields mean nothing to the current model; they are read all the same so the
// next field starts at its byte. What is used: the plan's camera, the 3D background
// colour, the show-only-the-active-floor flag, the line types, the text scale and the
// values kept for the floors.
#include "document/binaryinterpretsfile.h"

#include "document/costantivecchioformato.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "styles/ctipolinea.h"
#include "view3d/cameraitem.h"

#include <cmath>

namespace {

// A dash shorter than this would draw nothing.
constexpr double kTrattoMinimo = 0.001;
constexpr double kDistanzaMassimaCamera = 9999;
constexpr int kTipiLineaFile = 8;
constexpr int kValoriTratto = 6;
// Flags of the record's first group that the window takes.
constexpr int kFlagVisibilitaAperture = 5;
constexpr int kFlagSoloPianoAttivo = 8;
constexpr int kFlagIniziali = 10;
constexpr int kVociLibere = 6;
constexpr int kStringheBlocco7 = 11;
constexpr int kBloccoTesti = 255;
constexpr int kTestiBlocco18 = 20;
constexpr qint64 kByteStringa31 = 31;

bool finiti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

qint16 BinaryInterpretsFile::readParameters()
{
    // 1.
    readInt16();
    readDouble();
    readInt16();
    for (int i = 0; i < kFlagIniziali; ++i) {
        const bool flag = readByteFlag();
        if (i == kFlagVisibilitaAperture)
            openingVisibilityFlag = flag;
        else if (i == kFlagSoloPianoAttivo)
            m_win->gPOG.visSoloPnAtt = flag;
    }
    // 2.
    skipBytes(4 * 2);
    readColour();
    skipBytes(8 * 2 + 2 * 8 + 2 + 2 * 2 + 4 * 8 + 4 + 2 * 8 + 2 + 2 * 2 + 4 * 8 + 2 + 6 * 2);
    readString12();
    readString12();
    skipBytes(4 * 8);
    // 3. The plan's camera.
    const double occhioX = readFloat();
    const double occhioV = readFloat();
    const double altezzaOcchio = readFloat();
    skipBytes(2 * 2);
    const double puntoX = readFloat();
    const double puntoV = readFloat();
    const double altezzaPunto = readFloat();
    skipBytes(2 * 2 + 3 * 4 + 4);
    const double lente = readDouble();
    const double ampiezza = readDouble();
    const double vicino = readDouble();
    const double lontano = readDouble();
    // 4.
    const QColor sfondo3D = readColour();
    m_win->gPOG.coloreSfondo3D = sfondo3D.rgba();
    skipBytes(4 * 2);
    // 5.
    cameraItem* camera = m_win->camera();
    if (camera && finiti({occhioX, occhioV, altezzaOcchio, puntoX, puntoV, altezzaPunto, lente, ampiezza, vicino,
                          lontano})) {
        camera->setLine(QLineF(camera->mapFromScene(QPointF(occhioX, -occhioV)),
                               camera->mapFromScene(QPointF(puntoX, -puntoV))));
        camera->setAltezzaCamera(altezzaOcchio);
        camera->setAltezzaOsservato(altezzaPunto);
        camera->setAngoloCampo(lente * vecchioformato::kGradiPerRadiante);
        camera->setDistanzaMinima(vicino);
        camera->setDistanzaMassima(qMin(lontano, kDistanzaMassimaCamera));
        camera->setAmpiezzaCampo(ampiezza);
        camera->setValoreRiservato(0);
    } else if (camera) {
        qCWarning(logDocumento) << "Old document: the camera holds values that are not numbers; it stays as it was";
    }
    // 6.
    skipBytes(5 * 4 + 8 + 2 + 4 + 8);
    readColour();
    skipBytes(7 * 4 + 2 + 2 + 8 + 2 + 8);
    wallPenThickness = readInt16();
    skipBytes(3 * 8 + 2);
    wallMaxIntersection = readDouble();
    skipBytes(2 * 8 + 2 * 2 + 4 * 8 + 2 + 3 * 8 + 4 + 2 * 8 + 2 + 8);
    slabSlopeKind = readInt16();
    skipBytes(2 * 2 + 8 + 2 + 4 + 8 + 5 * 2 + 5 * 8 + 2 * 2 + 2 * 8 + 2 + 2 + 2 * 8);
    // 7.
    for (int i = 0; i < kStringheBlocco7; ++i)
        readString31();
    skipBytes(1 + 20 * 2 + 3 * 4 + 19 * 2);
    readInt16(); // never below 3, and used by nothing here
    skipBytes(4 + 2 * 2);
    // 8.
    skipBytes(20);
    // 9. The fourth value is the text scale.
    for (int i = 0; i < 20; ++i) {
        const double valore = readDouble();
        if (i == 3) {
            if (std::isfinite(valore) && valore > 0)
                textScale = valore;
            else
                qCWarning(logDocumento) << "Old document: text scale" << valore << "ignored";
        }
    }
    // 10.
    leggiTipiLinea();
    // 11.
    skipBytes(2 + 4 + 64);
    // 12.
    for (int i = 0; i < kVociLibere; ++i) {
        readString36();
        skipBytes(3 * 8 + 2 + 8);
    }
    // 13.
    const qint16 primi = readInt16();
    const qint16 secondi = readInt16();
    checkCount(qint64(qMax<qint16>(primi, 0)) + qMax<qint16>(secondi, 0), kByteStringa31);
    for (int i = 0; i < primi; ++i)
        readString31();
    for (int i = 0; i < secondi; ++i)
        readString31();
    // 14.
    setSection(tr("Luci"));
    readLights();
    setSection(tr("Parametri"));
    // 15.
    skipBytes(4 * 8 + 2 + 8 * 2 + 2 + 3 * 2 + 2 + 4 + 2 + 8 + 3 * 2 + 4 + 8 + 2 + 8 + 2 + 8 + 50);
    // 16.
    const qint16 colori = readInt16();
    skipBytes(13 * 2 + 2 + 3 * 2 + 10 * 2);
    tailRecordCount = readInt16();
    skipBytes(21 * 2);
    // 17.
    skipBytes(50 * 4 + 50 * 8);
    // 18.
    skipBytes(kTestiBlocco18 * kBloccoTesti);
    // 19. colourCount + 3 colours, counted in 64 bits.
    readInt16();
    const qint64 voci = qint64(colori) + 3;
    if (voci > 0) {
        checkCount(voci, vecchioformato::kByteColore);
        skipBytes(voci * vecchioformato::kByteColore);
    }
    return colori;
}

void BinaryInterpretsFile::leggiTipiLinea()
{
    QVector<CTipoLinea*>& tabella = m_win->m_listTipoLinea;
    // The old entries stay with the staging, which frees or restores them.
    tabella.clear();
    auto* continua = new CTipoLinea(m_win);
    continua->setNome(tr("Continua"));
    tabella.append(continua);
    for (int i = 0; i < kTipiLineaFile; ++i) {
        const qint16 z = readInt16();
        readDouble();
        double tratti[kValoriTratto];
        for (double& tratto : tratti)
            tratto = readDouble() * vecchioformato::kPuntiInCm;
        auto* tipo = new CTipoLinea(m_win);
        tipo->setNome(tr("Tipo:%1").arg(i));
        const int usati = z > 5 ? 6 : z > 3 ? 4 : z > 0 ? 2 : 0;
        for (int k = 0; k < usati; ++k) {
            // A value that is not a number would make a pen that paints nothing.
            const double tratto = std::isfinite(tratti[k]) ? tratti[k] : kTrattoMinimo;
            tipo->dashPattern()->append(qMax(tratto, kTrattoMinimo));
        }
        tabella.append(tipo);
    }
}

void BinaryInterpretsFile::skipSettingsBlock()
{
    skipBytes(9 + 2 + 3 + 5 * 8 + 4 + 3 * 8 + 2 + 1);
    // Six counted lists of items of these sizes.
    constexpr qint64 kDimensioni[] = {2, 1, 1, 4, 8, 255};
    for (qint64 dimensione : kDimensioni) {
        const qint16 conto = readInt16();
        if (conto <= 0)
            continue;
        checkCount(conto, dimensione);
        skipBytes(conto * dimensione);
    }
}
