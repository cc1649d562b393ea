/*
 * Carries a run from its command line to the point where values can be read; on false the run is
 * over and status holds what finish returned, on true the caller goes on.
 */
#include "frontend/start.hpp"

#include <cstdio>

#include "console/console.hpp"
#include "frontend/finish.hpp"

namespace frontend {

bool start_run(int argc, char** argv, const Usage& usage, const char* what, Request& request,
               Drawing& drawing, int& status) {
    status = exit_success;
    if (answer_command_line(argc, argv, usage, request, status)) {
        status = finish(usage.name, status);
        return false;
    }
    // Comes before the dialogue, so a failure here ends the run before anything is asked.
    if (!start_drawing(usage.name, request, drawing)) {
        status = finish(usage.name, exit_failure);
        return false;
    }
    // Values given on the command line and files of sets have no dialogue.
    if (request.value_count > 0 || request.batch) return true;
    console::scrinit();
    std::printf("%s\n\n", title);
    std::puts("Number the three points 1-3 (in any order).");
    std::printf("Enter %s as specified below:\n\n", what);
    return true;
}

}  // namespace frontend
