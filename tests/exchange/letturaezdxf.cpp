/*
 * Runs a Python script on a DXF file and turns the JSON it prints into a LetturaEzdxf.
 * leggiConEzdxf starts the process, stops at the first failure with a reason in errore, and
 * otherwise sets letto and copies each section of the answer. The lookups then search that result
 * in memory, without starting Python again. ezdxfDisponibile is a separate probe that
 * leggiConEzdxf does not call.
 */
#include "letturaezdxf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace tavemtest {

namespace {

const char* const kPython = "/usr/bin/python3";

QString scriptLettura()
{
    return QStringLiteral(TAVEM_FIXTURES_DIR "/../exchange/letturaezdxf.py");
}

EntitaEzdxf entitaDaJson(const QJsonObject& o)
{
    // A missing field takes the fallback given here, the same as the struct's default: colour 256,
    // true colour -1, lineweight -1. The whole object stays in dati for the geometry, which
    // differs by entity type.
    EntitaEzdxf e;
    e.tipo = o.value(QStringLiteral("dxftype")).toString();
    e.layer = o.value(QStringLiteral("layer")).toString();
    e.colore = o.value(QStringLiteral("color")).toInt(256);
    // Read as a double, which holds any 24-bit colour exactly: 16711680 comes back as 0xFF0000.
    e.coloreVero = qint64(o.value(QStringLiteral("true_color")).toDouble(-1));
    e.spessore = o.value(QStringLiteral("lineweight")).toInt(-1);
    e.tipoLinea = o.value(QStringLiteral("linetype")).toString();
    e.dati = o;
    return e;
}

} // namespace

QVector<EntitaEzdxf> LetturaEzdxf::entitaDiTipo(const QString& tipo) const
{
    QVector<EntitaEzdxf> trovate;
    for (const EntitaEzdxf& e : entita)
        if (e.tipo == tipo)
            trovate.append(e);
    return trovate;
}

// The pointer refers into layers, so it lasts only while this reading lives and the list is
// unchanged. Case is ignored, unlike in entitaDiTipo.
const LayerEzdxf* LetturaEzdxf::layer(const QString& nome) const
{
    for (const LayerEzdxf& l : layers)
        if (l.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

const TipoLineaEzdxf* LetturaEzdxf::tipoLinea(const QString& nome) const
{
    for (const TipoLineaEzdxf& t : tipiLinea)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool ezdxfDisponibile()
{
    // The static makes the probe run once per process; later calls reuse its answer, even a
    // negative one.
    static const bool disponibile = [] {
        QProcess python;
        python.start(QString::fromLatin1(kPython), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
               python.exitCode() == 0;
    }();
    return disponibile;
}

LetturaEzdxf leggiConEzdxf(const QString& file, const QStringList& variabiliHeader)
{
    LetturaEzdxf lettura;
    QProcess python;
    python.start(QString::fromLatin1(kPython), QStringList{scriptLettura(), file} + variabiliHeader);
    // waitForFinished is false both when Python cannot start and after two minutes. The exit
    // status comes before the exit code, which means something only after a normal exit.
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        lettura.errore = QStringLiteral("ezdxf did not answer: ") + QString::fromUtf8(python.readAllStandardError());
        return lettura;
    }
    QJsonParseError errore;
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput(), &errore).object();
    if (errore.error != QJsonParseError::NoError) {
        lettura.errore = QStringLiteral("ezdxf answer is no JSON: ") + errore.errorString();
        return lettura;
    }
    // The script can exit with code 0 and still report an unreadable file, so this key is checked
    // before letto is set.
    if (o.contains(QStringLiteral("read_error"))) {
        lettura.errore = o.value(QStringLiteral("read_error")).toString();
        return lettura;
    }
    lettura.letto = true;
    lettura.versione = o.value(QStringLiteral("dxfversion")).toString();
    lettura.erroriAudit = o.value(QStringLiteral("audit_errors")).toInt();
    lettura.correzioniAudit = o.value(QStringLiteral("audit_fixes")).toInt();
    for (const QJsonValue& m : o.value(QStringLiteral("audit_messages")).toArray())
        lettura.messaggiAudit.append(m.toString());
    for (const QJsonValue& m : o.value(QStringLiteral("fix_messages")).toArray())
        lettura.messaggiCorrezioni.append(m.toString());
    for (const QJsonValue& v : o.value(QStringLiteral("layers")).toArray()) {
        const QJsonObject l = v.toObject();
        // The values follow the field order of LayerEzdxf. A missing colour becomes 0 here, not
        // the struct's 7.
        lettura.layers.append({l.value(QStringLiteral("name")).toString(), l.value(QStringLiteral("color")).toInt(),
                               l.value(QStringLiteral("linetype")).toString(),
                               l.value(QStringLiteral("off")).toBool()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("linetypes")).toArray()) {
        const QJsonObject t = v.toObject();
        TipoLineaEzdxf tipo{t.value(QStringLiteral("name")).toString(),
                            t.value(QStringLiteral("description")).toString(),
                            t.value(QStringLiteral("length")).toDouble(), {}};
        for (const QJsonValue& d : t.value(QStringLiteral("pattern")).toArray())
            tipo.tratti.append(d.toDouble());
        lettura.tipiLinea.append(tipo);
    }
    lettura.header = o.value(QStringLiteral("header")).toObject();
    lettura.commenti = o.value(QStringLiteral("comments")).toString();
    for (const QJsonValue& v : o.value(QStringLiteral("entities")).toArray())
        lettura.entita.append(entitaDaJson(v.toObject()));
    return lettura;
}

} // namespace tavemtest
