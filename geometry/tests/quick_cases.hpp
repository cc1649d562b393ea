// Families of inputs for comparing the quick path with the exact one: each
// case is made from a seed and an index alone, so a failure can be replayed,
// and the families reach what the quick path must hand over: exact zeros
// and ties, points a few units in the last place from a line or from each
// other, powers of two, the ends of the quick path's range and of the
// doubles, subnormals and magnitudes far apart.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace geometry::testing {

// splitmix64.
class Stream {
public:
    explicit Stream(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    int whole(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // 53 random bits in [-1, 1), times 2^scale.
    double real(int scale) {
        const auto bits = static_cast<std::int64_t>(next() >> 10) - (std::int64_t{1} << 53);
        return std::ldexp(static_cast<double>(bits), scale - 53);
    }
    // A decimal with three places below 10^4, as typed.
    double typed() { return static_cast<double>(whole(-10000000, 10000000)) / 1000.0; }

private:
    std::uint64_t state_;
};

inline double step(double x, int k) {
    const double toward = k < 0 ? -INFINITY : INFINITY;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) x = std::nextafter(x, toward);
    return x;
}

inline constexpr int circ3_families = 13;

// Six coordinates of family f.
inline void circ3_case(int family, Stream& s, double (&v)[6]) {
    const double max = std::numeric_limits<double>::max();
    switch (family) {
        case 0:  // typed decimals
            for (double& c : v) c = s.typed();
            break;
        case 1: {  // nearly on one line, a few units in the last place off
            const double x = s.typed(), y = s.typed(), dx = s.typed(), dy = s.typed();
            const double t = s.whole(-3, 3);
            v[0] = x, v[1] = y, v[2] = x + dx, v[3] = y + dy;
            v[4] = step(x + t * dx, s.whole(-3, 3)), v[5] = step(y + t * dy, s.whole(-40, 40));
            break;
        }
        case 2: {  // symmetric: a centre coordinate exactly 0, or both
            const double a = s.typed(), y = s.typed(), t = s.typed();
            v[0] = -a, v[1] = y, v[2] = a, v[3] = s.whole(0, 1) ? y : -y, v[4] = 0, v[5] = t;
            if (s.whole(0, 1)) {
                for (int i = 0; i < 6; i += 2) std::swap(v[i], v[i + 1]);
            }
            break;
        }
        case 3:  // small whole numbers: exact ties, collinear and coincident sets
            for (double& c : v) c = s.whole(-6, 6);
            break;
        case 4:  // powers of two and their neighbours
            for (double& c : v)
                c = step(std::ldexp(s.whole(0, 1) ? 1.0 : -1.0, s.whole(-3, 3)), s.whole(-2, 2));
            break;
        case 5:  // random bits at one scale, near the quick path's limit
            for (double& c : v) c = s.real(s.whole(245, 252));
            break;
        case 6:  // magnitudes far apart
            for (double& c : v) c = s.real(s.whole(-1074, 1023));
            break;
        case 7:  // points a few units apart
        {
            const double x = s.real(s.whole(-20, 20)), y = s.real(s.whole(-20, 20));
            for (int i = 0; i < 6; i += 2) {
                v[i] = step(x, s.whole(-3, 3));
                v[i + 1] = step(y, s.whole(-3, 3));
            }
            break;
        }
        case 8:  // near the ends of the doubles, both signs
            for (double& c : v)
                c = step(s.whole(0, 1) ? max : -max, s.whole(0, 3)) * std::ldexp(1.0, -s.whole(0, 2));
            break;
        case 10: {  // beyond the quick path's range: typed points in a unit of 2^260 to 2^1010,
                    // one coordinate at times tiny, so that differences keep parts far below
            const int k = s.whole(260, 1010);
            for (double& c : v) c = std::ldexp(s.typed(), k - 14);
            if (s.whole(0, 1)) v[s.whole(0, 5)] = s.real(s.whole(-1074, 0));
            break;
        }
        case 11: {  // typed points at one small scale, 2^-1060 to 2^-250, some results subnormal
            const int k = s.whole(-1060, -250);
            for (double& c : v) c = std::ldexp(s.typed(), k);
            if (s.whole(0, 3) == 0) v[2] = -step(v[0], s.whole(1, 3));  // a centre near 0
            break;
        }
        case 12: {  // typed points at one large scale, near the top of the doubles
            const int k = s.whole(990, 1010);
            for (double& c : v) c = std::ldexp(s.typed(), k);
            break;
        }
        default:  // thin triangles: the middle point lifted a little off the chord
        {
            const double x = s.typed(), y = s.typed(), dx = 1 + s.typed() / 1e4, dy = s.typed() / 1e4;
            const double lift = std::ldexp(1.0, -s.whole(10, 45));
            v[0] = x, v[1] = y, v[2] = x + dx / 2 - lift * dy, v[3] = y + dy / 2 + lift * dx, v[4] = x + dx,
            v[5] = y + dy;
            break;
        }
    }
}

inline constexpr int circr_families = 5;

// Three sides of family f.
inline void circr_case(int family, Stream& s, double (&v)[3]) {
    switch (family) {
        case 0:  // ordinary
            for (double& c : v) c = std::fabs(s.typed()) + 0.001;
            break;
        case 1: {  // needles: a short side near a long one's last unit
            const double a = std::fabs(s.real(s.whole(-5, 30)));
            v[0] = a, v[1] = step(a, -s.whole(0, 4)), v[2] = std::ldexp(a, -s.whole(0, 54));
            break;
        }
        case 2: {  // whole-number sides: right triangles and ties
            const int m = s.whole(2, 60), n = s.whole(1, m - 1);
            v[0] = m * m - n * n, v[1] = 2.0 * m * n, v[2] = m * m + n * n;
            if (s.whole(0, 1)) v[2] = step(v[2], s.whole(-1, 1));
            break;
        }
        case 3:  // degenerate and nearly so: c = a - b and its neighbours
        {
            const double a = std::fabs(s.real(s.whole(-10, 10))) + 1, b = a * (0.5 + std::fabs(s.real(-1)));
            v[0] = a, v[1] = b, v[2] = step(a - b, s.whole(-2, 2));
            break;
        }
        default:  // magnitudes far apart, both ends of the quick path's range
            for (double& c : v) c = std::fabs(s.real(s.whole(-1074, 1023)));
            if (s.whole(0, 1)) v[1] = step(v[0], s.whole(-2, 2)), v[2] = std::ldexp(v[0], -s.whole(190, 210));
            break;
    }
}

}  // namespace geometry::testing
