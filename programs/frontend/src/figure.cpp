/*
 * Builds the drawing::Figure for a circle through three points or for one around a triangle of
 * given side lengths. The figure points into the caller's FigureTexts, which must outlive it and
 * not be refilled meanwhile.
 */
#include "frontend/figure.hpp"

#include <cstdio>
#include <cstring>

#include "frontend/start.hpp"
#include "frontend/triangle.hpp"

namespace frontend {

drawing::Figure points_figure(const double x[3], const double y[3], geometry::CircleStatus status, double cx,
                              double cy, double r, FigureTexts& texts) {
    const bool found = status == geometry::CircleStatus::found;
    // Formatted whatever the status, but the figure points to these lines only when a circle was
    // found.
    circxy_result_lines(cx, cy, r, texts.results);
    return {
        .title = found ? title : no_circle_message(status),
        .x = {x[0], x[1], x[2]},
        .y = {y[0], y[1], y[2]},
        .circle = found,
        .cx = cx,
        .cy = cy,
        .r = r,
        .results = {found ? texts.results[0] : nullptr, found ? texts.results[1] : nullptr},
        .decimals = circxy_decimals,
    };
}

// Takes no status and sets circle regardless, so the lengths must already be known to form a
// triangle.
drawing::Figure lengths_figure(double l12, double l13, double l23, double r, FigureTexts& texts) {
    const double typed[3] = {l12, l13, l23};
    double x3 = 0.0, y3 = 0.0, cx = 0.0, cy = 0.0;
    // Point 1 is the origin and point 2 is (l12, 0); only point 3 and the centre are computed.
    lay_out_triangle(l12, l13, l23, x3, y3, cx, cy);
    const char* const side_names[3] = {"1-2", "1-3", "2-3"};
    for (int i = 0; i < 3; ++i) {
        char shown[numtext::number_room];
        numtext::shown(typed[i], shown, sizeof shown);
        // A nonzero length shown with zeros alone would read as 0, so its shortest form replaces
        // it.
        if (typed[i] != 0 && std::strpbrk(shown, "123456789") == nullptr)
            numtext::shortest(typed[i], shown, sizeof shown);
        std::snprintf(texts.sides[i], sizeof texts.sides[i], "%s = %s", side_names[i], shown);
    }
    circlen_result_lines(r, texts.results);
    return {
        .title = title,
        .x = {0.0, l12, x3},
        .y = {0.0, 0.0, y3},
        .circle = true,
        .cx = cx,
        .cy = cy,
        .r = r,
        .triangle = true,
        .sides = {texts.sides[0], texts.sides[1], texts.sides[2]},
        .results = {texts.results[0], texts.results[1]},
        .decimals = circlen_decimals,
    };
}

}  // namespace frontend
