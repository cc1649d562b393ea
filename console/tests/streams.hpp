// Runs console routines over temporary files instead of the terminal, so a
// test can hand them typed lines and read back what they wrote.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "testing/temporary_file.hpp"

namespace console::testing {

// Everything written to a stream by write().
inline std::string written(const std::function<void(std::FILE*)>& write) {
    std::FILE* out = circ::testing::temporary_file();
    write(out);
    std::string text = circ::testing::contents(out);
    std::fclose(out);
    return text;
}

// What talk() writes when it reads from a stream holding input.
inline std::string dialogue(const std::string& input,
                            const std::function<void(std::FILE*, std::FILE*)>& talk) {
    std::FILE* in = circ::testing::temporary_file();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::string text = written([&](std::FILE* out) { talk(in, out); });
    std::fclose(in);
    return text;
}

}  // namespace console::testing
