/*
 * Stores a value as a kind tag plus a small union; the kind says which union member is live.
 * Constructors and factories make a counted block for texts, lists and typed values, copies add to
 * its count, moves take it over, and dispose() gives it up. The plain readers answer a wrong kind
 * with a neutral value, while operator>> reports it and leaves the target alone. References start
 * as numbers and become instances in place, through mutableItems() and resolveReference().
 */
#include "platform/ifc/odrxvalue.h"

#include "platform/ifc/oddaiapplicationinstance.h"

#include <QByteArray>

#include <cstring>
#include <new>
#include <utility>
#include <vector>

// Texts, lists and typed values live in one shared block each, counted by the values
// that hold it; a value never changes its block, so sharing needs no copying.
struct OdRxValue::Shared
{
    // Starts at one for the value that creates the block, so a maker stores the pointer without
    // counting again.
    int refs = 1;
    virtual ~Shared() = default;
    virtual void destroy() { delete this; }
};

namespace {

struct TestoCondiviso : OdRxValue::Shared
{
    std::string text;
};

// A list and its items in one allocation: the reader makes one for every list of a
// file, so a second allocation per list would double the reader's work.
struct ListaCondivisa : OdRxValue::Shared
{
    int size = 0;

    // The items start right behind the header, which is why this struct must stay the last part of
    // its allocation's fixed portion and be made only by crea().
    OdRxValue* items() { return reinterpret_cast<OdRxValue*>(this + 1); }
    const OdRxValue* items() const { return reinterpret_cast<const OdRxValue*>(this + 1); }

    // Room for `count` items, default-constructed (unset) until filled.
    static ListaCondivisa* crea(int count)
    {
        static_assert(sizeof(ListaCondivisa) % alignof(OdRxValue) == 0, "items follow the header aligned");
        void* memoria = ::operator new(sizeof(ListaCondivisa) + sizeof(OdRxValue) * std::size_t(count));
        auto* lista = new (memoria) ListaCondivisa;
        for (int i = 0; i < count; ++i)
            new (lista->items() + i) OdRxValue;
        lista->size = count;
        return lista;
    }
    // The items lie outside the struct, so its destructor does not reach them: they are destroyed
    // by hand first, and the memory goes back to the plain operator new it came from.
    void destroy() override
    {
        for (int i = 0; i < size; ++i)
            items()[i].~OdRxValue();
        this->~ListaCondivisa();
        ::operator delete(static_cast<void*>(this));
    }
};

struct TipizzatoCondiviso : OdRxValue::Shared
{
    std::string typeName;
    OdRxValue value;
};

// Lets typedValue() return a reference for kinds that hold no inner value.
const OdRxValue& valoreNullo()
{
    static const OdRxValue nullo{};
    return nullo;
}

// These are the kinds whose live union member is m_shared. A new kind with a block must be added
// here, or its copies go uncounted and its block is not released.
bool conBlocco(OdRxValue::Kind kind)
{
    return kind == OdRxValue::kText || kind == OdRxValue::kEnum || kind == OdRxValue::kList
        || kind == OdRxValue::kTyped;
}

} // namespace

// Overwrites the union without releasing anything, so it may be called only on a fresh value that
// holds no block.
void OdRxValue::setText(Kind kind, const char* data, std::size_t size)
{
    auto* blocco = new TestoCondiviso;
    blocco->text.assign(data, size);
    m_kind = kind;
    m_shared = blocco;
}

OdRxValue::OdRxValue(const char* utf8) { setText(kText, utf8 ? utf8 : "", utf8 ? std::strlen(utf8) : 0); }
OdRxValue::OdRxValue(const std::string& utf8) { setText(kText, utf8.data(), utf8.size()); }
OdRxValue::OdRxValue(const QByteArray& utf8) { setText(kText, utf8.constData(), std::size_t(utf8.size())); }
OdRxValue::OdRxValue(int value) : m_kind(kInteger) { m_integer = value; }
OdRxValue::OdRxValue(unsigned int value) : m_kind(kInteger) { m_integer = value; }
OdRxValue::OdRxValue(long value) : m_kind(kInteger) { m_integer = value; }
OdRxValue::OdRxValue(long long value) : m_kind(kInteger) { m_integer = value; }
OdRxValue::OdRxValue(double value) : m_kind(kReal) { m_real = value; }
OdRxValue::OdRxValue(bool value) : m_kind(kBoolean) { m_boolean = value; }
OdRxValue::OdRxValue(OdDAI::Logical value) : m_kind(kLogical) { m_logical = value; }
OdRxValue::OdRxValue(const OdDAIObjectId& id)
{
    // A null id stays unset and does not become an id of nothing: isUnset() is then true and
    // extraction as an id gives false.
    if (id.isNull())
        return;
    m_kind = kId;
    m_instance = id.instance();
}
OdRxValue::OdRxValue(const OdDAI::CompressedGUID& guid) { setText(kText, guid.c_str(), guid.text().size()); }

// Each element goes through the OdRxValue constructor for its type, so a null id in an id array
// becomes an unset item.
template <class Array>
static ListaCondivisa* listaDa(const Array& array)
{
    ListaCondivisa* lista = ListaCondivisa::crea(int(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i)
        lista->items()[i] = OdRxValue(array[i]);
    return lista;
}

OdRxValue::OdRxValue(const OdArray<double>& reals) : m_kind(kList) { m_shared = listaDa(reals); }
OdRxValue::OdRxValue(const OdArray<int>& integers) : m_kind(kList) { m_shared = listaDa(integers); }
OdRxValue::OdRxValue(const OdDAIObjectIds& ids) : m_kind(kList) { m_shared = listaDa(ids); }
OdRxValue::OdRxValue(const OdArray<OdRxValue>& items) : m_kind(kList) { m_shared = listaDa(items); }

OdRxValue OdRxValue::listOf(OdRxValue* items, int count)
{
    ListaCondivisa* lista = ListaCondivisa::crea(count);
    // The caller keeps its array, whose first `count` values are left unset.
    for (int i = 0; i < count; ++i)
        lista->items()[i] = std::move(items[i]);
    OdRxValue v;
    v.m_kind = kList;
    v.m_shared = lista;
    return v;
}

OdRxValue OdRxValue::derived()
{
    OdRxValue v;
    v.m_kind = kDerived;
    return v;
}

// The literal must not be null, unlike the text constructor's argument, which may be.
OdRxValue OdRxValue::enumeration(const char* literal)
{
    OdRxValue v;
    v.setText(kEnum, literal, std::strlen(literal));
    return v;
}

OdRxValue OdRxValue::typed(const char* typeName, const OdRxValue& value)
{
    auto* blocco = new TipizzatoCondiviso;
    blocco->typeName = typeName;
    // Shares the block of a text or list: wrapping a text held by one value raises that text's
    // count from 1 to 2.
    blocco->value = value;
    OdRxValue v;
    v.m_kind = kTyped;
    v.m_shared = blocco;
    return v;
}

// Until it is resolved, such a value is of kind kId but id() gives a null id, because the union
// holds the number and not an instance.
OdRxValue OdRxValue::reference(std::uint64_t handle)
{
    OdRxValue v;
    v.m_kind = kId;
    v.m_unresolved = true;
    v.m_handle = handle;
    return v;
}

void OdRxValue::resolveReference(OdDAI::ApplicationInstance* instance)
{
    m_unresolved = false;
    if (instance) {
        m_instance = instance;
    } else {
        // A number that leads to no instance turns the value into an unset one, with the union
        // cleared to match.
        m_kind = kUnset;
        m_integer = 0;
    }
}

// The items belong to the shared block, so a change made through this pointer shows in every copy
// of the list.
OdRxValue* OdRxValue::mutableItems()
{
    if (m_kind != kList)
        return nullptr;
    return static_cast<ListaCondivisa*>(m_shared)->items();
}

OdRxValue::OdRxValue(const OdRxValue& other)
    : m_kind(other.m_kind)
    , m_unresolved(other.m_unresolved)
{
    // Carries over whichever member is live; for a block this is the pointer, which the next step
    // counts.
    m_integer = other.m_integer;
    if (conBlocco(m_kind))
        ++m_shared->refs;
}

OdRxValue::OdRxValue(OdRxValue&& other) noexcept
    : m_kind(other.m_kind)
    , m_unresolved(other.m_unresolved)
{
    m_integer = other.m_integer;
    // The source must lose its kind along with the pointer, or its destructor would release a
    // block that now belongs here.
    other.m_kind = kUnset;
    other.m_unresolved = false;
    other.m_integer = 0;
}

OdRxValue& OdRxValue::operator=(const OdRxValue& other)
{
    if (this != &other) {
        // The copy takes its own hold on the block before the old content goes. In v =
        // v.typedValue() the source lives inside v's block, which the move then releases.
        OdRxValue copia(other);
        *this = std::move(copia);
    }
    return *this;
}

OdRxValue& OdRxValue::operator=(OdRxValue&& other) noexcept
{
    if (this != &other) {
        dispose();
        m_kind = other.m_kind;
        m_unresolved = other.m_unresolved;
        m_integer = other.m_integer;
        other.m_kind = kUnset;
        other.m_unresolved = false;
        other.m_integer = 0;
    }
    return *this;
}

OdRxValue::~OdRxValue()
{
    dispose();
}

void OdRxValue::dispose()
{
    // Counts down only for kinds with a block; the last holder destroys it, and a list or typed
    // value releases its inner values in turn.
    if (conBlocco(m_kind) && --m_shared->refs == 0)
        m_shared->destroy();
    m_kind = kUnset;
    m_integer = 0;
}

std::string OdRxValue::text() const
{
    return std::string(textData(), textSize());
}

// The pointer stays good only while some value holds the block. A text may contain zero bytes, so
// take its length from textSize().
const char* OdRxValue::textData() const
{
    if (m_kind == kText || m_kind == kEnum)
        return static_cast<const TestoCondiviso*>(m_shared)->text.c_str();
    if (m_kind == kTyped)
        return typedValue().textData();
    return "";
}

std::size_t OdRxValue::textSize() const
{
    if (m_kind == kText || m_kind == kEnum)
        return static_cast<const TestoCondiviso*>(m_shared)->text.size();
    if (m_kind == kTyped)
        return typedValue().textSize();
    return 0;
}

// A real is not converted: 2.7 gives 0 here, while real() turns the integer 3 into 3.0.
long long OdRxValue::integer() const
{
    if (m_kind == kInteger)
        return m_integer;
    if (m_kind == kTyped)
        return typedValue().integer();
    return 0;
}

double OdRxValue::real() const
{
    if (m_kind == kReal)
        return m_real;
    if (m_kind == kInteger)
        return double(m_integer);
    if (m_kind == kTyped)
        return typedValue().real();
    return 0.0;
}

bool OdRxValue::boolean() const
{
    if (m_kind == kBoolean)
        return m_boolean;
    // Unknown reads as false here; logical() or operator>> tells the two apart.
    if (m_kind == kLogical)
        return m_logical == OdDAI::Logical::True;
    if (m_kind == kTyped)
        return typedValue().boolean();
    return false;
}

OdDAI::Logical OdRxValue::logical() const
{
    if (m_kind == kLogical)
        return m_logical;
    if (m_kind == kBoolean)
        return m_boolean ? OdDAI::Logical::True : OdDAI::Logical::False;
    if (m_kind == kTyped)
        return typedValue().logical();
    return OdDAI::Logical::Unknown;
}

OdDAIObjectId OdRxValue::id() const
{
    if (m_kind == kId && !m_unresolved)
        return OdDAIObjectId(m_instance);
    return OdDAIObjectId();
}

// Does not look through a typed value: one that wraps a list has size 0.
int OdRxValue::listSize() const
{
    return m_kind == kList ? static_cast<const ListaCondivisa*>(m_shared)->size : 0;
}

const OdRxValue& OdRxValue::at(int index) const
{
    // Other kinds have size 0, so this one test also keeps the cast below to real lists.
    if (index < 0 || index >= listSize())
        throw OdError_InvalidIndex();
    return static_cast<const ListaCondivisa*>(m_shared)->items()[index];
}

const char* OdRxValue::typeName() const
{
    return m_kind == kTyped ? static_cast<const TipizzatoCondiviso*>(m_shared)->typeName.c_str() : "";
}

const OdRxValue& OdRxValue::typedValue() const
{
    return m_kind == kTyped ? static_cast<const TipizzatoCondiviso*>(m_shared)->value : valoreNullo();
}

bool OdRxValue::operator>>(std::string& out) const
{
    // A typed value passes only if it wraps a text directly: IFCLABEL('x') gives x, but a typed
    // enumeration literal gives false, though text() reads it.
    if (m_kind != kText && m_kind != kEnum && !(m_kind == kTyped && typedValue().m_kind == kText))
        return false;
    out = text();
    return true;
}

bool OdRxValue::operator>>(int& out) const
{
    long long v;
    if (!(*this >> v))
        return false;
    out = int(v);
    return true;
}

bool OdRxValue::operator>>(long long& out) const
{
    if (m_kind == kTyped)
        return typedValue() >> out;
    if (m_kind != kInteger)
        return false;
    out = m_integer;
    return true;
}

bool OdRxValue::operator>>(double& out) const
{
    if (m_kind == kTyped)
        return typedValue() >> out;
    if (m_kind != kReal && m_kind != kInteger)
        return false;
    out = real();
    return true;
}

bool OdRxValue::operator>>(bool& out) const
{
    if (m_kind == kTyped)
        return typedValue() >> out;
    // An unknown logical has no boolean to give, so it fails and `out` keeps its value.
    if (m_kind == kBoolean || (m_kind == kLogical && m_logical != OdDAI::Logical::Unknown)) {
        out = boolean();
        return true;
    }
    return false;
}

bool OdRxValue::operator>>(OdDAIObjectId& out) const
{
    if (m_kind != kId || m_unresolved)
        return false;
    out = OdDAIObjectId(m_instance);
    return true;
}

bool OdRxValue::operator>>(OdArray<double>& out) const
{
    if (m_kind != kList)
        return false;
    // Filled aside and swapped in at the end, so a list such as (1, 2.5, $) fails at its third
    // item without touching `out`. Without the $ it gives 1.0 and 2.5.
    OdArray<double> valori;
    valori.reserve(std::size_t(listSize()));
    for (int i = 0; i < listSize(); ++i) {
        const OdRxValue& v = at(i);
        double d;
        if (!(v >> d))
            return false;
        valori.push_back(d);
    }
    out.swap(valori);
    return true;
}

bool OdRxValue::operator>>(OdArray<int>& out) const
{
    if (m_kind != kList)
        return false;
    OdArray<int> valori;
    valori.reserve(std::size_t(listSize()));
    for (int k = 0; k < listSize(); ++k) {
        int i;
        // Reals are refused, so (1, 2.5) fails here although it can be read as doubles.
        if (!(at(k) >> i))
            return false;
        valori.push_back(i);
    }
    out.swap(valori);
    return true;
}

bool OdRxValue::operator>>(OdDAIObjectIds& out) const
{
    if (m_kind != kList)
        return false;
    OdDAIObjectIds ids;
    ids.reserve(std::size_t(listSize()));
    for (int i = 0; i < listSize(); ++i) {
        const OdRxValue& v = at(i);
        OdDAIObjectId id;
        // One unset item or unresolved reference fails the whole list, so resolve references
        // before extracting ids.
        if (!(v >> id))
            return false;
        ids.push_back(id);
    }
    out.swap(ids);
    return true;
}

bool OdRxValue::operator==(const OdRxValue& other) const
{
    // Kinds are compared without conversion: integer 1 differs from real 1.0, and a text from an
    // enumeration literal with the same letters.
    if (m_kind != other.m_kind || m_unresolved != other.m_unresolved)
        return false;
    switch (m_kind) {
    case kUnset:
    case kDerived: return true;
    case kText:
    case kEnum:
        return static_cast<const TestoCondiviso*>(m_shared)->text
            == static_cast<const TestoCondiviso*>(other.m_shared)->text;
    case kInteger: return m_integer == other.m_integer;
    case kReal: return m_real == other.m_real;
    case kBoolean: return m_boolean == other.m_boolean;
    case kLogical: return m_logical == other.m_logical;
    // Resolved ids are equal when they point to the same instance; the instances' contents are not
    // compared.
    case kId: return m_unresolved ? m_handle == other.m_handle : m_instance == other.m_instance;
    case kList:
        if (listSize() != other.listSize())
            return false;
        for (int i = 0; i < listSize(); ++i) {
            // Compares item by item in order, going down into nested lists.
            if (!(at(i) == other.at(i)))
                return false;
        }
        return true;
    case kTyped: {
        const auto* a = static_cast<const TipizzatoCondiviso*>(m_shared);
        const auto* b = static_cast<const TipizzatoCondiviso*>(other.m_shared);
        return a->typeName == b->typeName && a->value == b->value;
    }
    }
    return false;
}
