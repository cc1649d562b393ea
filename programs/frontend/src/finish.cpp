/*
 * Lets the caller's status stand when the output arrived; otherwise reports the write error on
 * standard error and returns exit_failure instead.
 */
#include "frontend/finish.hpp"

#include <cstdio>

#include "platform/platform.hpp"

namespace frontend {

int finish(const char* name, int status) {
    const char* reason = nullptr;
    if (platform::output_arrived(reason)) return status;
    if (reason != nullptr) {
        std::fprintf(stderr, "%s: write error: %s\n", name, reason);
    } else {
        std::fprintf(stderr, "%s: write error\n", name);
    }
    return exit_failure;
}

}  // namespace frontend
