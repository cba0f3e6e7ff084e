// The start of the targets that need nothing set up but a quiet engine.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietEngine();
    return 0;
}
