// Large pieces of a file, read(2) straight from its descriptor.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

Piece read_piece(std::FILE* file, char* buffer, std::size_t room, std::size_t& got, const char*& reason) {
    got = 0;
    reason = nullptr;
    for (;;) {
        // Bytes that stdio has already buffered for file are not seen here, and a short count is
        // still data.
        const ssize_t n = read(fileno(file), buffer, room);
        if (n > 0) {
            got = static_cast<std::size_t>(n);
            return Piece::data;
        }
        if (n == 0) return Piece::end;
        // A signal that came before any byte was read took nothing, so the same call is repeated.
        if (errno == EINTR) continue;
        reason = std::strerror(errno);
        return Piece::failed;
    }
}

}  // namespace platform
