// The elements whose bounds widen while a grip or an element is dragged, signed on for as
// long as they live: a drag's start and end tell them without walking the whole drawing,
// which on a large one costs more than everything else the drag does.
#ifndef ISCRIZIONELIMITIMOBILI_H
#define ISCRIZIONELIMITIMOBILI_H

#include <vector>

class CTipiElementi;

class IscrizioneLimitiMobili
{
public:
    explicit IscrizioneLimitiMobili(CTipiElementi* elemento);
    ~IscrizioneLimitiMobili();
    // A copy signs its own element on: the member is never copied.
    IscrizioneLimitiMobili(const IscrizioneLimitiMobili&) = delete;
    IscrizioneLimitiMobili& operator=(const IscrizioneLimitiMobili&) { return *this; }

    // Every element signed on now, in no particular order.
    static std::vector<CTipiElementi*> iscritti();

private:
    CTipiElementi* m_elemento;
};

#endif // ISCRIZIONELIMITIMOBILI_H
