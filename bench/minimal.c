/* The yardstick for circxy's start-up cost: the same dialogue, written with
 * printf and read with fgets, and the circle by the textbook formula. Built
 * statically, it is about the least a C program can spend on this run. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double ask(const char* prompt, double fallback) {
    char line[64];
    char* end;
    double v;
    printf("%s", prompt);
    fflush(stdout);
    if (fgets(line, sizeof line, stdin) == NULL) return fallback;
    v = strtod(line, &end);
    return end == line ? fallback : v;
}

int main(void) {
    double x1, y1, x2, y2, x3, y3, bx, by, cx, cy, d, b2, c2, ux, uy;
    printf("CIRCLE THROUGH THREE POINTS\n\n");
    printf("Number the three points 1-3 (in any order).\n");
    printf("Enter coordinates of points as specified below:\n\n");
    x1 = ask("point 1 - x [3.121] ? ", 3.121);
    y1 = ask("point 1 - y [4.121] ? ", 4.121);
    x2 = ask("point 2 - x [1] ? ", 1.0);
    y2 = ask("point 2 - y [5] ? ", 5.0);
    x3 = ask("point 3 - x [-1.121] ? ", -1.121);
    y3 = ask("point 3 - y [4.121] ? ", 4.121);
    bx = x2 - x1, by = y2 - y1, cx = x3 - x1, cy = y3 - y1;
    d = 2 * (bx * cy - by * cx);
    b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
    printf("\nradius of circle = %.4lf\n", sqrt(ux * ux + uy * uy));
    printf("circle center coordinates (x,y) = (%.4lf, %.4lf)\n", x1 + ux, y1 + uy);
    return 0;
}
