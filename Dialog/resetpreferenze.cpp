#include "Dialog/resetpreferenze.h"

#include "core/utilitytavem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The settings written by the working environment. The layer and build-up tables are
// also kept in the language folder, which their readers try first: left there, they
// would outlive the reset.
struct VoceAmbiente {
    const char* nome;
    bool anchePerLingua;
};
constexpr VoceAmbiente kAmbienteOperativo[] = {
    {SPESSORI_SAVE, false}, {ANGLE_SAVE, false},   {COLOR_SAVE, true},          {UNIT_SAVE, false},
    {SUNLIGHT_SAVE, false}, {VECTORIAL_SAVE, false}, {CAMERA_SAVE, false},      {STRATI_SAVE, true},
    {STRATIGRAFIE_SAVE, true}, {RECENT_SAVE, false}, {LAST_PATH, false},        {OSPRAY_PATH, false},
};

constexpr const char* kModuli[] = {
    SUPERROT_SAVE,     SUPERPIPE_SAVE,    ESTRUSION_SAVE,    SUPER2D3D_SAVE,
    SUPERRAIL_SAVE,    SPIRALSTAIR_SAVE,  FLOORANDROOF_SAVE, ROOFTALES_SAVE,
};

// The user is told when one of these cannot go: whatever stands at the name (a file, a
// folder, a link) is tried, and a failure gives the system's reason.
void eliminaVerificando(const QString& percorso)
{
    const QFileInfo info(percorso);
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(percorso);
    if (!file.remove())
        utility::alertMessage(file.errorString());
}

// Settings that come back by themselves: a failure is not worth a message.
void eliminaInSilenzio(const QString& percorso)
{
    QFile::remove(percorso);
}

// The textures folder goes with its contents. A link standing in its place is removed as
// a link: following it would empty a folder the program does not own.
void eliminaCartellaTexture(const QString& percorso)
{
    const QFileInfo info(percorso);
    if (info.isSymLink()) {
        QFile::remove(percorso);
        return;
    }
    if (info.isDir())
        QDir(percorso).removeRecursively();
}

} // namespace

void resetPreferenze::elimina(const Gruppi& gruppi, const QString& cartella, const QString& lingua)
{
    const QString base = cartella + QLatin1Char('/');
    const auto nelleCartelle = [&](const char* nome) { return base + QLatin1String(nome); };
    const auto perLingua = [&](const char* nome) { return base + lingua + QLatin1String(nome); };

    if (gruppi.ambienteOperativo) {
        eliminaVerificando(nelleCartelle(DEFAULT_SAVE));
        for (const VoceAmbiente& voce : kAmbienteOperativo) {
            eliminaInSilenzio(nelleCartelle(voce.nome));
            if (voce.anchePerLingua)
                eliminaInSilenzio(perLingua(voce.nome));
        }
    }
    if (gruppi.materiali) {
        eliminaVerificando(nelleCartelle(MATERIALS_SAVE));
        eliminaVerificando(perLingua(MATERIALS_SAVE));
        eliminaCartellaTexture(nelleCartelle(TEXTURE_FOLDER));
    }
    if (gruppi.riempimenti) {
        eliminaVerificando(nelleCartelle(FILLS_SAVE));
        eliminaVerificando(perLingua(FILLS_SAVE));
    }
    if (gruppi.moduli) {
        for (const char* nome : kModuli)
            eliminaInSilenzio(nelleCartelle(nome));
    }
}
