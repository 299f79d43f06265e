// The libFuzzer entry points of one harness: TAVEM_LETTORE names the reader it runs.
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ambienteFuzz::avvia(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lettoriFuzz::TAVEM_LETTORE(data, size);
    return 0;
}
