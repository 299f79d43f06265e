/*
 * Runs the assimp reader through objdump::leggiConAssimp and picks the figures out of its text
 * report. leggiModello keeps the raw report in uscita, then passes it to three small parsers: one
 * for counts, one for points and one for quoted names. The patterns are anchored to the start of a
 * line, so they depend on the layout of the report. A missing entry comes back as -1, as NaN or as
 * an empty list, not as an error.
 */
#include "tests/modelli3d/letturaassimp.h"

#include "tests/mesh/objdump.h"

#include <QRegularExpression>

namespace tavemtest {

namespace {
// A missing line gives -1, so it can't be taken for a count of 0.
int contoDi(const QString& uscita, const QString& voce)
{
    const QRegularExpression re(QStringLiteral("^%1:\\s+(\\d+)").arg(voce), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(uscita);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Missing points are NaN, which equals nothing, so a later comparison fails instead of matching
// zeros.
QVector3D puntoDi(const QString& uscita, const QString& voce)
{
    const QRegularExpression re(QStringLiteral("^%1\\s+\\(([-0-9.eE+]+) ([-0-9.eE+]+) ([-0-9.eE+]+)\\)").arg(voce),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(uscita);
    if (!m.hasMatch())
        return QVector3D(qQNaN(), qQNaN(), qQNaN());
    return QVector3D(m.captured(1).toFloat(), m.captured(2).toFloat(), m.captured(3).toFloat());
}

// The quoted names of one section ("Named Materials:", "Texture Refs:"): its lines
// that start with blanks and a quote, until the first line that does not start with a blank.
QStringList nomiDellaSezione(const QString& uscita, const QString& sezione, bool soloRigheNome)
{
    QStringList nomi;
    const QStringList righe = uscita.split(QLatin1Char('\n'));
    // The heading must be the whole line: indexOf compares complete strings.
    int i = int(righe.indexOf(sezione));
    if (i < 0)
        return nomi;
    static const QRegularExpression kNome(QStringLiteral("^\\s+'(.*)'"));
    for (++i; i < righe.size() && righe.at(i).startsWith(QLatin1Char(' ')); ++i) {
        const QRegularExpressionMatch m = kNome.match(righe.at(i));
        // Quoted lines that are left out don't end the section.
        if (m.hasMatch() && (!soloRigheNome || righe.at(i).contains(QLatin1String("(prop)"))))
            nomi << m.captured(1);
    }
    return nomi;
}
} // namespace

InfoModello leggiModello(const QString& percorso, bool grezzo)
{
    const objdump::InfoAssimp letto = objdump::leggiConAssimp(percorso, grezzo);
    InfoModello info;
    info.disponibile = letto.disponibile;
    info.letto = letto.letto;
    info.uscita = letto.uscita;
    info.mesh = contoDi(info.uscita, QStringLiteral("Meshes"));
    info.materiali = contoDi(info.uscita, QStringLiteral("Materials"));
    info.nomiMateriali = nomiDellaSezione(info.uscita, QStringLiteral("Named Materials:"), true);
    info.texture = nomiDellaSezione(info.uscita, QStringLiteral("Texture Refs:"), false);
    info.minimo = puntoDi(info.uscita, QStringLiteral("Minimum point"));
    info.massimo = puntoDi(info.uscita, QStringLiteral("Maximum point"));
    return info;
}

} // namespace tavemtest
