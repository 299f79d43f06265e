/*
 * Builds the header and the model of an IFC text in two stages: the text is read once from front
 * to back, then the references found in it are resolved. The header has to come first, because its
 * schema name picks the entity table that the DATA section is read against. Instances enter the
 * model under their # numbers while references are still held as bare numbers. Those are replaced
 * only after the section has ended, so a reference may point forward in the text. Damaged text
 * leaves through OdError, while a reference without a target is only counted.
 */
#include "platform/ifc/stepreader.h"

#include "core/categorielog.h"
#include "platform/drawingdb/oderror.h"
#include "platform/ifc/steptokenizer.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace OdIfc {

namespace {

// Keeps the order of the items; a value with no items gives an empty array.
OdArray<std::string> testiLista(const OdRxValue& value)
{
    OdArray<std::string> texts;
    for (int i = 0; i < value.listSize(); ++i)
        texts.push_back(value.at(i).text());
    return texts;
}

// The parameters of one header entity.
std::vector<OdRxValue> parametriIntestazione(StepTokenizer& in)
{
    std::vector<OdRxValue> params;
    in.expect('(', "( opening the header entity's parameters");
    if (!in.accept(')')) {
        do {
            params.push_back(in.value());
        } while (in.accept(','));
        in.expect(')', ") closing the header entity's parameters");
    }
    in.expect(';', "; after a header entity");
    return params;
}

// Parameter `i`, or a shared unset value when the entity has fewer, so callers need not check the
// count. The result refers into `params` and is good only while that vector lives unchanged.
const OdRxValue& parametro(const std::vector<OdRxValue>& params, std::size_t i)
{
    static const OdRxValue assente{};
    return i < params.size() ? params[i] : assente;
}

// Reads header entities in whatever order they come and stops after ENDSEC. Names are compared as
// written, in capitals.
void leggiIntestazione(StepTokenizer& in, OdDAI::HeaderSection& header)
{
    for (;;) {
        const std::string_view name = in.keyword();
        if (name.empty()) {
            // keyword() has already skipped the spaces, so atEnd() separates text that ran out
            // from text that is not a keyword.
            if (in.atEnd())
                in.truncated(QStringLiteral("inside the HEADER section"));
            in.fail(QStringLiteral("a header entity or ENDSEC expected"));
        }
        if (name == "ENDSEC") {
            in.expect(';', "; after ENDSEC");
            return;
        }
        // Parameters are read before the name is examined, so an entity of another name is still
        // consumed whole and the loop stands at the next keyword. `name` stays valid meanwhile,
        // being a view into the file's text.
        const std::vector<OdRxValue> p = parametriIntestazione(in);
        if (name == "FILE_DESCRIPTION") {
            header.fileDescription().setDescription(testiLista(parametro(p, 0)));
            header.fileDescription().setImplementationLevel(parametro(p, 1).text());
        } else if (name == "FILE_NAME") {
            OdDAI::FileName& f = header.fileName();
            f.name = parametro(p, 0).text();
            f.timeStamp = parametro(p, 1).text();
            f.author = testiLista(parametro(p, 2));
            f.organization = testiLista(parametro(p, 3));
            f.preprocessorVersion = parametro(p, 4).text();
            f.originatingSystem = parametro(p, 5).text();
            f.authorization = parametro(p, 6).text();
        } else if (name == "FILE_SCHEMA") {
            header.fileSchema().schemaIdentifiers = testiLista(parametro(p, 0));
        }
    }
}

// Turns every #n of a value into the instance numbered n.
template <class Trova>
void risolvi(OdRxValue& value, const Trova& trova, int& mancanti)
{
    if (value.isUnresolvedReference()) {
        OdDAI::ApplicationInstance* target = trova(value.referenceHandle());
        if (!target)
            ++mancanti;
        // A missing target is passed on as null, so that no bare number stays in the value.
        value.resolveReference(target);
        return;
    }
    // Lists are changed in place and to any depth: in ((#1,#2),#3) the outer call resolves #3 and
    // the inner one #1 and #2.
    if (OdRxValue* items = value.mutableItems()) {
        for (int i = 0, n = value.listSize(); i < n; ++i)
            risolvi(items[i], trova, mancanti);
    }
}

} // namespace

// `data` must stay in place for the whole call, since the keywords are views into it. After a
// fault nothing is returned, not even the instances read so far.
StepReadResult readStepData(const char* data, std::size_t size, const QString& source)
{
    StepTokenizer in(data, size, source);
    StepReadResult result;

    // A text holding nothing but spaces and comments counts as empty too.
    if (!in.skipSpace())
        throw OdError(eInvalidInput, OdString(QStringLiteral("The file %1 is empty").arg(source).toStdWString()));
    // Keywords may hold digits and hyphens, so the whole of ISO-10303-21 arrives as one token. A
    // mismatch is reported as another format, not as damage.
    if (in.keyword() != "ISO-10303-21" || !in.accept(';'))
        throw OdError(eUnsupportedFileFormat,
                      OdString(QStringLiteral("The file %1 is not an IFC file: it does not begin with ISO-10303-21;")
                                   .arg(source)
                                   .toStdWString()));
    if (in.keyword() != "HEADER")
        in.fail(QStringLiteral("HEADER; expected"));
    in.expect(';', "; after HEADER");
    leggiIntestazione(in, result.header);

    // A reference into `result.header`. Only the first identifier chooses the schema, so the list
    // must be known not to be empty before front() is called.
    const OdArray<std::string>& schemi = result.header.fileSchema().schemaIdentifiers;
    if (schemi.empty())
        throw OdError(eUnsupportedFileFormat,
                      OdString(QStringLiteral("The IFC file %1 names no schema").arg(source).toStdWString()));
    const IfcSchemaDef* schema = IfcSchemaDef::forName(schemi.front().c_str());
    if (!schema)
        throw OdError(eUnsupportedFileFormat,
                      OdString(QStringLiteral("The IFC file %1 uses the schema %2, which cannot be read here "
                                              "(IFC2X3, IFC4 and IFC4X3 can)")
                                   .arg(source, QString::fromStdString(schemi.front()))
                                   .toStdWString()));

    result.model = OdDAI::ModelPtr(new OdDAI::Model(schema));
    OdDAI::Model& model = *result.model;

    const std::string_view data_ = in.keyword();
    if (data_ != "DATA") {
        if (data_.empty() && in.atEnd())
            in.truncated(QStringLiteral("after the HEADER section"));
        in.fail(QStringLiteral("DATA; expected"));
    }
    in.expect(';', "; after DATA");

    // Entity names repeat: look each spelling up once.
    std::unordered_map<std::string_view, const IfcEntityDef*> entita;
    std::uint64_t massimo = 0;
    std::vector<OdRxValue> valori;  // the parameters of the instance being read
    for (;;) {
        const char c = in.peek();
        if (c == '\0')
            in.truncated(massimo ? QStringLiteral("inside the DATA section (after instance #%1)").arg(massimo)
                                 : QStringLiteral("inside the DATA section"));
        if (c != '#') {
            if (in.keyword() == "ENDSEC") {
                in.expect(';', "; after ENDSEC");
                break;
            }
            in.fail(QStringLiteral("an instance (#n=…) or ENDSEC expected"));
        }
        const std::uint64_t number = in.instanceNumber();
        in.expect('=', "= after the instance number");
        OdDAI::ApplicationInstancePtr instance;
        if (in.peek() == '(') {
            // A complex instance (several entities at once): kept untyped, unread.
            in.skipParenthesised();
            // It is still appended under its number below, so references to it find a target.
            instance = OdDAI::ApplicationInstance::create(&model, nullptr, std::string("(COMPLEX)"), nullptr, 0);
        } else {
            const std::string_view name = in.keyword();
            if (name.empty())
                in.fail(QStringLiteral("an entity name expected after #%1=").arg(number));
            // A null entity is stored as well, so a name the schema lacks is also looked up only
            // once. The keys are views into `data`, which outlives the map.
            auto trovata = entita.find(name);
            if (trovata == entita.end())
                trovata = entita.emplace(name, schema->findEntity(name.data(), name.size())).first;
            const IfcEntityDef* entity = trovata->second;
            // Zero for an unknown entity, which keeps the test of `i` below from reaching through
            // the null pointer.
            const std::size_t attese = entity ? entity->attributes.size() : 0;
            valori.clear();
            in.expect('(', "( opening the instance's parameters");
            if (!in.accept(')')) {
                do {
                    // The index of the value about to be read. Its attribute decides whether .T.
                    // becomes a LOGICAL or a plain boolean; values beyond the declared attributes
                    // are read as plain ones.
                    const std::size_t i = valori.size();
                    const bool logico = i < attese && entity->attributes[i].type->kind == IfcValueKind::Logical;
                    valori.push_back(in.value(logico));
                } while (in.accept(','));
                in.expect(')', ") closing the instance's parameters");
            }
            // Files of other schema versions may give fewer values: the rest are unset.
            instance = OdDAI::ApplicationInstance::create(&model, entity, entity ? std::string() : std::string(name),
                                                          valori.data(), int(valori.size()));
            valori.clear();
        }
        in.expect(';', "; after an instance");
        // Numbers must be unique, or a reference to one would be ambiguous; a refusal by the model
        // ends the reading.
        if (!model.appendWithHandle(instance, number))
            in.fail(QStringLiteral("instance #%1 is defined twice").arg(number));
        // The highest number so far, not the latest: after #7 and then #3 it is still 7. It serves
        // the truncation message only.
        if (number > massimo)
            massimo = number;
    }
    if (in.keyword() != "END-ISO-10303-21") {
        if (in.atEnd())
            in.truncated(QStringLiteral("before END-ISO-10303-21;"));
        in.fail(QStringLiteral("END-ISO-10303-21; expected"));
    }
    in.expect(';', "; after END-ISO-10303-21");

    // References, once every instance is known.
    const auto& instances = model.instances();
    int mancanti = 0;
    // Gives null for a number that no instance has, which risolvi counts.
    auto trova = [&](std::uint64_t n) { return model.getEntityInstance(n).instance(); };
    for (const auto& instance : instances) {
        OdRxValue* v = instance->values();
        for (int i = 0, n = instance->attributeCount(); i < n; ++i)
            risolvi(v[i], trova, mancanti);
    }
    // Missing targets do not stop the reading; one warning gives their total, and the caller gets
    // the same count.
    if (mancanti)
        qCWarning(logPiattaforma) << "IFC file" << source << ":" << mancanti << "references to missing instances read as unset";
    result.danglingReferences = mancanti;
    return result;
}

} // namespace OdIfc
