/*
 * Gathers the kernel's setting and three environment variables into an Ambiente, then replaces the
 * running process image if they call for it. The decision sits in tunablesPerRiavvio, which reads
 * nothing but its argument; riavviaSeUtile does the reading, sets the variables and calls execv.
 */
#include "platform/system/paginegrandi.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace pagineGrandi {

namespace {
const char kVariabileTunables[] = "GLIBC_TUNABLES";
const char kVariabileMarca[] = "TAVEM_PAGINE_GRANDI";
const char kTunableAllocatore[] = "glibc.malloc.hugetlb";
const char kAllocatoreConPagineGrandi[] = "glibc.malloc.hugetlb=1";
// The kernel's choice is the word in brackets: "always [madvise] never".
const char kSoloSuRichiesta[] = "[madvise]";
const char kImpostazioneKernel[] = "/sys/kernel/mm/transparent_hugepage/enabled";
const char kLibreriaValgrind[] = "vgpreload";
} // namespace

std::string tunablesPerRiavvio(const Ambiente& ambiente)
{
    // A settings file that could not be read leaves an empty text, which ends here as well.
    if (ambiente.impostazioneKernel.find(kSoloSuRichiesta) == std::string::npos)
        return {};
    if (ambiente.marcaRiavvio && *ambiente.marcaRiavvio)
        return {};
    if (ambiente.ldPreload && std::strstr(ambiente.ldPreload, kLibreriaValgrind))
        return {};
    const std::string tunables = ambiente.tunables ? ambiente.tunables : "";
    // Looks for the name without its value, so a user's "glibc.malloc.hugetlb=0" is respected too.
    if (tunables.find(kTunableAllocatore) != std::string::npos)
        return {};
    // Tunables are separated by colons, so the user's own ones stay in force ahead of the added
    // one.
    return tunables.empty() ? std::string(kAllocatoreConPagineGrandi)
                            : tunables + ':' + kAllocatoreConPagineGrandi;
}

void riavviaSeUtile(char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    if (!argv || !argv[0])
        return;
    Ambiente ambiente;
    std::ifstream file(kImpostazioneKernel);
    ambiente.impostazioneKernel.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // These pointers lead into the environment itself; they are used up before setenv changes it,
    // and the result is a string of its own.
    ambiente.tunables = std::getenv(kVariabileTunables);
    ambiente.marcaRiavvio = std::getenv(kVariabileMarca);
    ambiente.ldPreload = std::getenv("LD_PRELOAD");
    const std::string tunables = tunablesPerRiavvio(ambiente);
    if (tunables.empty())
        return;
    // The mark keeps a loader that ignores the variable from starting the program forever.
    if (setenv(kVariabileMarca, "1", 1) != 0 || setenv(kVariabileTunables, tunables.c_str(), 1) != 0)
        return;
    // The link names the running binary whatever argv[0] or the working directory say; the new
    // image inherits the variables just set.
    execv("/proc/self/exe", argv);
    // Not started again: the program goes on with ordinary pages.
#else
    (void)argv;
#endif
}

} // namespace pagineGrandi
