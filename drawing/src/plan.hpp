// Where the parts of a drawing lie, worked out once for both formats.
#pragma once

#include "drawing/drawing.hpp"
#include "numtext/numtext.hpp"

namespace drawing {

// A circle this many times wider than the points' spread is drawn as the
// arc through them: whole, the points would crowd into a tenth of it.
inline constexpr double flat_ratio = 5.0;

// The figure in local units: the box of the finite points centred on 0 and
// scaled to a side of 1, so that no coordinate from 1e-300 to 1e300
// overflows or vanishes on the way to the page. A local unit is 2 * half
// user units.
struct Plan {
    bool shown[3];                  // which points are finite, and so drawn
    int count;                      // how many are
    double ox, oy;                  // the centre of their box, in user units
    double half;                    // half the larger side of the box, in user units; 1 when it has none
    double lx[3], ly[3];            // the shown points, local: within [-0.5, 0.5]
    bool whole;                     // the circle is drawn whole (there is one, and it is not flat)
    bool flat;                      // the circle is drawn as the arc through the points
    double lcx, lcy;                // the circle's centre, local (whole)
    double lr;                      // its radius, local (flat: may be infinite when beyond the doubles here)
    int a, b, m;                    // flat: the points at the chord's ends, and the one between
    double chord;                   // flat: the chord's length, local
    double sagitta;                 // flat: the arc's height over the chord's middle, local
    double nx, ny;                  // flat: the unit vector from the chord's middle toward the centre
    double lo_x, hi_x, lo_y, hi_y;  // the local box of everything drawn
};

// Works out the plan of figure.
Plan plan_figure(const Figure& figure);

// A point of the flat arc, local: t from -1 (point a) to 1 (point b).
void arc_point(const Plan& plan, double t, double& x, double& y);

// A triangle's sides by their corners, in the order of Figure::sides: 1-2,
// 1-3, 2-3.
inline constexpr int side_ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};

// The texts that both formats write beside the figure, lengths as the
// results show them: a note for each point not drawn ("" for the others),
// and for a flat arc its chord, its sagitta and the way to the centre.
struct Labels {
    char unshown[3][64];
    char chord[2 * numtext::number_room];
    char sagitta[2 * numtext::number_room];
    char to_centre[2 * numtext::number_room];
};
void label_figure(const Figure& figure, const Plan& plan, Labels& labels);

}  // namespace drawing
