/*
 * Turns the geometry's status codes and raw doubles into what the user reads: a refusal message or
 * two result lines. The two line functions each put their results in an array and pass it with
 * their own piece table to write_lines, which fills the caller's two buffers.
 */
#include "frontend/results.hpp"

#include <cmath>

namespace frontend {

const char* no_circle_message(geometry::CircleStatus status) {
    switch (status) {
        case geometry::CircleStatus::coincide: return "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE";
        case geometry::CircleStatus::collinear:
            return "NO CIRCLE THROUGH THOSE POINTS - THEY LIE ON ONE LINE";
        case geometry::CircleStatus::too_large:
            return "NO CIRCLE THROUGH THOSE POINTS - THE CIRCLE IS TOO LARGE";
        default: return "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE";
    }
}

// Also false when the radius is finite but its double is not, as for 1e308, because
// circlen_result_lines prints the diameter too.
bool circlen_radius(double l12, double l13, double l23, double& radius) {
    return geometry::circr(l12, l13, l23, radius) == 1 && std::isfinite(2.0 * radius);
}

namespace {

// Writes the pieces' text with results[i] to decimals in place of each
// result's index, into lines, one for each line end (the text has two).
void write_lines(const TextPiece* pieces, const double* results, int decimals,
                 char (&lines)[2][result_line_room]) {
    int line = 0;
    std::size_t n = 0;
    lines[0][0] = lines[1][0] = '\0';
    const auto put = [&](const char* text) {
        for (; *text != '\0' && line < 2; ++text) {
            if (*text == '\n') {
                lines[line++][n] = '\0';
                // The last place is kept for the terminator, so characters beyond result_line_room
                // - 1 are dropped.
                n = 0;
            } else if (n + 1 < result_line_room) {
                lines[line][n++] = *text;
            }
        }
        if (line < 2) lines[line][n] = '\0';
    };
    for (const TextPiece* piece = pieces;; ++piece) {
        put(piece->text);
        // A negative index marks the last piece, whose text is already written; a table without
        // one would be read past its end.
        if (piece->result < 0) break;
        char number[numtext::number_room];
        put(numtext::fixed(results[piece->result], decimals, number, sizeof number));
    }
}

}  // namespace

void circxy_result_lines(double cx, double cy, double r, char (&lines)[2][result_line_room]) {
    // The order must match the indexes in circxy_result_text.
    const double results[3] = {r, cx, cy};
    write_lines(circxy_result_text, results, circxy_decimals, lines);
}

void circlen_result_lines(double r, char (&lines)[2][result_line_room]) {
    const double results[2] = {r, 2.0 * r};
    write_lines(circlen_result_text, results, circlen_decimals, lines);
}

}  // namespace frontend
