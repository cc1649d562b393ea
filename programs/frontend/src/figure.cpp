#include "frontend/figure.hpp"

#include <cstdio>
#include <cstring>

#include "frontend/start.hpp"
#include "frontend/triangle.hpp"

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

drawing::Figure points_figure(const double x[3], const double y[3], geometry::CircleStatus status, double cx,
                              double cy, double r, FigureTexts& texts) {
    constexpr int decimals = 4;
    const bool found = status == geometry::CircleStatus::found;
    char a[numtext::number_room], b[numtext::number_room];
    std::snprintf(texts.results[0], sizeof texts.results[0], "radius of circle = %s",
                  numtext::fixed(r, decimals, a, sizeof a));
    std::snprintf(texts.results[1], sizeof texts.results[1], "circle center coordinates (x,y) = (%s, %s)",
                  numtext::fixed(cx, decimals, a, sizeof a), numtext::fixed(cy, decimals, b, sizeof b));
    return {
        .title = found ? title : no_circle_message(status),
        .x = {x[0], x[1], x[2]},
        .y = {y[0], y[1], y[2]},
        .circle = found,
        .cx = cx,
        .cy = cy,
        .r = r,
        .results = {found ? texts.results[0] : nullptr, found ? texts.results[1] : nullptr},
        .decimals = decimals,
    };
}

drawing::Figure lengths_figure(double l12, double l13, double l23, double r, FigureTexts& texts) {
    constexpr int decimals = 6;
    const double typed[3] = {l12, l13, l23};
    double x3 = 0.0, y3 = 0.0, cx = 0.0, cy = 0.0;
    lay_out_triangle(l12, l13, l23, x3, y3, cx, cy);
    const char* const side_names[3] = {"1-2", "1-3", "2-3"};
    for (int i = 0; i < 3; ++i) {
        char shown[numtext::number_room];
        numtext::shown(typed[i], shown, sizeof shown);
        if (typed[i] != 0 && std::strpbrk(shown, "123456789") == nullptr)
            numtext::shortest(typed[i], shown, sizeof shown);
        std::snprintf(texts.sides[i], sizeof texts.sides[i], "%s = %s", side_names[i], shown);
    }
    char number[numtext::number_room];
    std::snprintf(texts.results[0], sizeof texts.results[0], "RADIUS = %s",
                  numtext::fixed(r, decimals, number, sizeof number));
    std::snprintf(texts.results[1], sizeof texts.results[1], "DIAMETER = %s",
                  numtext::fixed(2.0 * r, decimals, number, sizeof number));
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
        .decimals = decimals,
    };
}

}  // namespace frontend
