// What each program's drawing shows, made once for the programs and for
// the web page (web/), so that both draw the same figure for the same
// values.
#pragma once

#include "drawing/drawing.hpp"
#include "frontend/results.hpp"
#include "geometry/geometry.hpp"
#include "numtext/numtext.hpp"

namespace frontend {

// The texts a figure points to, kept by the caller while it draws.
struct FigureTexts {
    char results[2][result_line_room];         // the result's lines as printed
    char sides[3][numtext::number_room + 16];  // a triangle's side labels
};

// circxy's figure: the points (x[i], y[i]) as typed, and what circ3 gave
// for them; the results to four decimals; without a circle, the reason as
// the title.
drawing::Figure points_figure(const double x[3], const double y[3], geometry::CircleStatus status, double cx,
                              double cy, double r, FigureTexts& texts);

// circlen's figure: the accepted lengths, in the dialogue's numbering, laid
// out with point 1 at the origin and point 2 on the x axis, each side
// labelled as the prompts show values (with the digits that give it back
// where that shows only zeros: 1e-17 is not 0), and the radius r that circr
// gave, the results to six decimals.
drawing::Figure lengths_figure(double l12, double l13, double l23, double r, FigureTexts& texts);

}  // namespace frontend
