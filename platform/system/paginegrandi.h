// Transparent huge pages for the heap. A large drawing puts hundreds of megabytes of new
// elements in memory, and the kernel maps fresh memory a 4 KB page at a time: on a
// machine whose kernel gives huge pages only to memory that asks for them, faulting in
// those pages takes about a third of a large import or opening. The C library's
// allocator asks for them when told so at start-up through GLIBC_TUNABLES, which only
// the dynamic loader reads: the program starts itself once more with it set.
#ifndef PAGINEGRANDI_H
#define PAGINEGRANDI_H

#include <string>

namespace pagineGrandi {

// What the decision rests on: the kernel's setting
// (/sys/kernel/mm/transparent_hugepage/enabled), and the variables GLIBC_TUNABLES,
// the program's own mark of a restart done, and LD_PRELOAD (null when not set).
struct Ambiente {
    std::string impostazioneKernel;
    const char* tunables = nullptr;
    const char* marcaRiavvio = nullptr;
    const char* ldPreload = nullptr;
};

// The GLIBC_TUNABLES to start again with; empty when the program goes on as it is: the
// kernel gives huge pages to all memory or to none, the allocator's setting was chosen
// already (by the user, or by a restart), or the program runs under a tool that a new
// start would leave (memcheck and callgrind preload their own library).
std::string tunablesPerRiavvio(const Ambiente& ambiente);

// Starts the program again (the same arguments, the same process) when
// tunablesPerRiavvio says so; returns only when it does not, or when the start failed.
// Called first thing in main, before any thread or library state exists.
void riavviaSeUtile(char** argv);

} // namespace pagineGrandi

#endif // PAGINEGRANDI_H
