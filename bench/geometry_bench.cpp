// Time per call of circ3 and circr over families of input: points as typed,
// national-grid points, thin triangles, symmetric sets whose centre is an
// exact zero, nearly collinear points, magnitudes mixed in one set, and for
// circr ordinary, needle-like and tie-making sides.
//
//   build/bench/geometry_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/geometry.hpp"

namespace {

constexpr int set_count = 1024;

struct Set {
    double v[6];
};

std::vector<Set> make_sets(int family) {
    std::mt19937_64 random(static_cast<unsigned>(family) + 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto milli = [&](double range) { return std::round(range * (2 * unit(random) - 1) * 1000) / 1000; };
    std::vector<Set> sets;
    for (int i = 0; i < set_count; ++i) {
        Set s{};
        switch (family) {
            case 0:  // typed decimals
                for (double& c : s.v) c = milli(10000);
                break;
            case 1:  // national grid, a few metres apart
                for (int k = 0; k < 6; k += 2) {
                    s.v[k] = 500000 + std::fabs(milli(30));
                    s.v[k + 1] = 5000000 + std::fabs(milli(30));
                }
                break;
            case 2: {  // thin: the middle point lifted 1e-9 of the chord
                const double x = milli(100), y = milli(100), dx = 1 + unit(random), dy = unit(random);
                s = {{x, y, x + dx / 2 - 1e-9 * dy, y + dy / 2 + 1e-9 * dx, x + dx, y + dy}};
                break;
            }
            case 3: {  // symmetric about x = 0: an exact zero
                const double a = std::fabs(milli(100)) + 1, y = milli(100), t = milli(100);
                s = {{-a, y, a, y, 0, t}};
                break;
            }
            case 4: {  // nearly collinear: a few units in the last place off the line
                const double x = milli(100), y = milli(100), dx = milli(10), dy = milli(10);
                s = {{x, y, x + dx, y + dy, x + 2 * dx, std::nextafter(y + 2 * dy, 1e300)}};
                break;
            }
            case 5: {  // magnitudes mixed in one set
                const double m[] = {1e-10, 1.0, 1e21};
                for (double& c : s.v) c = m[i % 3] * (1 + unit(random)) * (unit(random) < 0.5 ? -1 : 1);
                break;
            }
            default: {  // magnitudes 1e-300 to 1e300 in one set
                for (double& c : s.v)
                    c = std::pow(10.0, 600 * unit(random) - 300) * (unit(random) < 0.5 ? -1 : 1);
                break;
            }
        }
        sets.push_back(s);
    }
    return sets;
}

void circ3_family(benchmark::State& state) {
    const std::vector<Set> sets = make_sets(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Set& s = sets[i++ % sets.size()];
        double cx, cy, r;
        auto status = geometry::circ3(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], cx, cy, r);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(circ3_family)->ArgName("family")->DenseRange(0, 6);

std::vector<Set> make_sides(int family) {
    std::mt19937_64 random(static_cast<unsigned>(family) + 100);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Set> sides;
    for (int i = 0; i < set_count; ++i) {
        Set s{};
        if (family == 0) {  // ordinary triangles
            const double a = 1 + 9 * unit(random), b = 1 + 9 * unit(random);
            s = {{a, b, std::fabs(a - b) + (a + b - std::fabs(a - b)) * (0.05 + 0.9 * unit(random))}};
        } else if (family == 1) {  // needles
            const double a = 1000 * (1 + unit(random));
            s = {{a, a * (1 - 1e-12 * unit(random)), a * 1e-9 * (1 + unit(random))}};
        } else {  // isosceles triangles whose radius is a tie between two doubles
            const long long m = 9500, n = 2159 + 2 * (i % 64), q = m * m + n * n;
            s = {{static_cast<double>(m * n * q), static_cast<double>(2 * m * n * (m * m - n * n)),
                  static_cast<double>(m * n * q)}};
        }
        sides.push_back(s);
    }
    return sides;
}

void circr_family(benchmark::State& state) {
    const std::vector<Set> sides = make_sides(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const Set& s = sides[i++ % sides.size()];
        double r;
        auto found = geometry::circr(s.v[0], s.v[1], s.v[2], r);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(circr_family)->ArgName("family")->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
