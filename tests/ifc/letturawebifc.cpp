/*
 * Runs a node script on an IFC file and turns the JSON it prints into a LetturaWebIfc.
 * `leggiConWebIfc` first asks `motivoWebIfcAssente` whether node and the package are there, then
 * starts the process, waits for it, cuts the result out of its output and fills the lists. Each
 * failure returns early with `errore` set and `letta` still false, so a caller checks `letta`
 * before it compares anything.
 */
#include "tests/ifc/letturawebifc.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace tavemtest {
namespace {

// Reading a large model takes web-ifc a few seconds; a hung node must not hang the test.
constexpr int kAttesaWebIfcMs = 120000;
// The script's result follows this mark: web-ifc writes its own complaints to the same output.
constexpr char kSegnoRisultato[] = "@@letturawebifc@@";

// Both paths are string literals supplied by the build as macros, as QStringLiteral requires.
QString cartellaWebIfc() { return QStringLiteral(TAVEM_WEBIFC_DIR); }
QString scriptWebIfc() { return QStringLiteral(TAVEM_WEBIFC_SCRIPT); }
QString programmaNode() { return QStandardPaths::findExecutable(QStringLiteral("node")); }

// Absent or non-numeric entries become 0, so a short array still gives three values.
std::array<double, 3> terna(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

} // namespace

// An empty string means the check can run. The same text serves a test's skip and the `errore` of
// a reading.
QString motivoWebIfcAssente()
{
    if (programmaNode().isEmpty())
        return QStringLiteral("node is not installed: IFC files are not checked by web-ifc");
    if (!QFileInfo::exists(cartellaWebIfc() + QStringLiteral("/node_modules/web-ifc/package.json")))
        return QStringLiteral("web-ifc is not installed in %1 (scripts/install-deps.sh installs it)")
            .arg(cartellaWebIfc());
    return QString();
}

// Nothing is cached: each call searches for node and the package again.
bool webIfcDisponibile() { return motivoWebIfcAssente().isEmpty(); }

// The comparison is exact: `tipo` must be in upper case, and subtypes are not included.
QList<ProdottoWebIfc> LetturaWebIfc::prodottiDi(const QString& tipo) const
{
    QList<ProdottoWebIfc> trovati;
    for (const ProdottoWebIfc& p : prodotti) {
        if (p.tipo == tipo)
            trovati << p;
    }
    return trovati;
}

LetturaWebIfc leggiConWebIfc(const QString& file)
{
    LetturaWebIfc lettura;
    if (!webIfcDisponibile()) {
        lettura.errore = motivoWebIfcAssente();
        return lettura;
    }
    QProcess node;
    // The arguments go as a list without a shell, so paths with spaces need no quoting. A node
    // that fails to start also makes waitForFinished return false and takes the branch below.
    node.start(programmaNode(), {scriptWebIfc(), cartellaWebIfc(), file});
    if (!node.waitForFinished(kAttesaWebIfcMs)) {
        node.kill();
        // Lets the killed process end before the QProcess is destroyed.
        node.waitForFinished();
        lettura.errore = QStringLiteral("web-ifc did not finish reading %1").arg(file);
        return lettura;
    }
    if (node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0) {
        // On a crash or a non-zero exit code, the script's error output becomes the reason.
        lettura.errore = QString::fromUtf8(node.readAllStandardError()).trimmed();
        return lettura;
    }
    const QByteArray uscita = node.readAllStandardOutput();
    // The last mark counts, so whatever was printed before it is left out of the JSON.
    const int segno = uscita.lastIndexOf(kSegnoRisultato);
    if (segno < 0) {
        lettura.errore = QStringLiteral("web-ifc gave no result for %1").arg(file);
        return lettura;
    }
    QJsonParseError errore;
    const QJsonObject radice =
        QJsonDocument::fromJson(uscita.mid(segno + int(qstrlen(kSegnoRisultato))), &errore).object();
    if (errore.error != QJsonParseError::NoError) {
        lettura.errore = errore.errorString();
        return lettura;
    }
    lettura.schema = radice.value(QStringLiteral("schema")).toString();
    const QJsonObject conteggi = radice.value(QStringLiteral("conteggi")).toObject();
    for (auto it = conteggi.begin(); it != conteggi.end(); ++it)
        lettura.conteggi.insert(it.key(), it.value().toInt());
    for (const QJsonValue& v : radice.value(QStringLiteral("nomi")).toArray()) {
        const QJsonObject o = v.toObject();
        lettura.nomi << NomeWebIfc{o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("tipo")).toString(),
                                   o.value(QStringLiteral("nome")).toString()};
    }
    for (const QJsonValue& v : radice.value(QStringLiteral("relazioni")).toArray()) {
        const QJsonObject o = v.toObject();
        RelazioneWebIfc r;
        r.id = o.value(QStringLiteral("id")).toInt();
        r.tipo = o.value(QStringLiteral("tipo")).toString();
        r.relativo = o.value(QStringLiteral("relativo")).toInt();
        for (const QJsonValue& id : o.value(QStringLiteral("relati")).toArray())
            r.relati << id.toInt();
        lettura.relazioni << r;
    }
    for (const QJsonValue& v : radice.value(QStringLiteral("prodotti")).toArray()) {
        const QJsonObject o = v.toObject();
        ProdottoWebIfc p;
        p.id = o.value(QStringLiteral("id")).toInt();
        p.tipo = o.value(QStringLiteral("tipo")).toString();
        p.min = terna(o.value(QStringLiteral("min")));
        p.max = terna(o.value(QStringLiteral("max")));
        p.triangoli = o.value(QStringLiteral("triangoli")).toInt();
        for (const QJsonValue& c : o.value(QStringLiteral("colori")).toArray()) {
            const QJsonArray rgba = c.toArray();
            // Colour components arrive as fractions from 0 to 1, alpha last.
            p.colori << QColor::fromRgbF(float(rgba.at(0).toDouble()), float(rgba.at(1).toDouble()),
                                         float(rgba.at(2).toDouble()), float(rgba.at(3).toDouble()));
        }
        lettura.prodotti << p;
    }
    // Set only here, after every list is filled.
    lettura.letta = true;
    return lettura;
}

} // namespace tavemtest
