// Large pieces of a file, _read straight from its descriptor: in binary mode,
// so that neither CR LF nor a Ctrl-Z byte is changed on the way, except from
// a console, where Ctrl-Z then Enter is the end of what is typed.
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/platform.hpp"
#include "system_message.hpp"

namespace platform {

Piece read_piece(std::FILE* file, char* buffer, std::size_t room, std::size_t& got, const char*& reason) {
    got = 0;
    reason = nullptr;
    const int fd = _fileno(file);
    if (!_isatty(fd)) _setmode(fd, _O_BINARY);
    const unsigned int asked = room > INT_MAX ? INT_MAX : static_cast<unsigned int>(room);
    const int n = _read(fd, buffer, asked);
    if (n > 0) {
        got = static_cast<std::size_t>(n);
        return Piece::data;
    }
    if (n == 0) return Piece::end;
    reason = windows::system_message(_doserrno);
    if (reason == nullptr) reason = std::strerror(errno);
    return Piece::failed;
}

}  // namespace platform
