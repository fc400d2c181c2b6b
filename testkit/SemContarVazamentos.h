#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// While alive, LeakSanitizer ignores what is allocated: for a test that must pass an
// exception through a library's frames that cannot unwind, whose locals are then lost.
class SemContarVazamentos {
public:
#if defined(__SANITIZE_ADDRESS__)
    SemContarVazamentos() { __lsan_disable(); }
    ~SemContarVazamentos() { __lsan_enable(); }
#else
    SemContarVazamentos() = default;
#endif
    SemContarVazamentos(const SemContarVazamentos &) = delete;
    SemContarVazamentos &operator=(const SemContarVazamentos &) = delete;
};
