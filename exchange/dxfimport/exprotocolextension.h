// Owns the conversions of an import and attaches them to the entity classes: construct,
// initialize, walk, uninitialize (after a failed walk too), destroy. One at a time.
#ifndef EXPROTOCOLEXTENSION_H
#define EXPROTOCOLEXTENSION_H

class EntityDumperSet;

class ExProtocolExtension
{
public:
    ExProtocolExtension();
    // Does not detach: the owner calls uninitialize first.
    virtual ~ExProtocolExtension();

    // Registers the conversion classes and attaches every conversion. Raises OdError
    // when the classes are registered already (another set is attached).
    virtual void initialize();
    // Detaches the conversions and removes their classes; nothing without a set.
    virtual void uninitialize();

    bool isInitialized() const { return m_dumpers != nullptr; }

private:
    EntityDumperSet* m_dumpers = nullptr;
};

// Detaches the conversions on every way out of the scope that attached them.
class ConversioniCollegate
{
public:
    explicit ConversioniCollegate(ExProtocolExtension& estensione);
    ~ConversioniCollegate();
    ConversioniCollegate(const ConversioniCollegate&) = delete;
    ConversioniCollegate& operator=(const ConversioniCollegate&) = delete;

private:
    ExProtocolExtension& m_estensione;
};

#endif // EXPROTOCOLEXTENSION_H
