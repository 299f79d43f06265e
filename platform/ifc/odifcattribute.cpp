/*
 * Turns an attribute identifier into its lower-case text through a table built from
 * ODIFC_ATTRIBUTE_LIST on the first call; the pointers it returns stay valid until the program's
 * statics are destroyed.
 */
#include "platform/ifc/odifcattribute.h"

#include <array>
#include <cctype>
#include <string>

namespace OdIfc {

const char* attributeName(OdIfcAttribute attribute)
{
    // The names are the enumerators' own, lower-cased once.
    static const std::array<std::string, kAttributeCount> nomi = [] {
        std::array<std::string, kAttributeCount> n;
        // The empty entry takes slot 0, that of kUnknownAttribute, so GlobalId lands on 1 like its
        // enumerator.
        const char* sorgenti[] = {"",
#define ODIFC_ATTRIBUTE_NAME(x) #x,
                                  ODIFC_ATTRIBUTE_LIST(ODIFC_ATTRIBUTE_NAME)
#undef ODIFC_ATTRIBUTE_NAME
        };
        for (int i = 0; i < kAttributeCount; ++i) {
            n[std::size_t(i)] = sorgenti[i];
            for (char& c : n[std::size_t(i)])
                c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        return n;
    }();
    if (attribute <= kUnknownAttribute || attribute >= kAttributeCount)
        return "";
    return nomi[std::size_t(attribute)].c_str();
}

} // namespace OdIfc
