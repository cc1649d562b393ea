#include "console/stream.hpp"
#include "screen.hpp"

namespace console {

void scrinit(std::FILE* out, bool colour) {
    if (!colour) return;
    std::fputs(detail::colours, out);
    std::fputs(detail::clear_home, out);
    // Now, not with the first prompt: the screen is cleared before anything
    // else shows, whatever the stream's buffering.
    std::fflush(out);
}

}  // namespace console
