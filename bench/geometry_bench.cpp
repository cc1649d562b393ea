// Time per call of circ3 and circr over families of input: points as typed,
// national-grid points, thin triangles, symmetric sets whose centre is an
// exact zero, nearly collinear points, sets of one magnitude each and
// magnitudes mixed within a set, typed points at scales from 1e-300 to
// 1e300, and for circr ordinary, needle-like and tie-making sides.
//
// First a table, measured side by side in one run: for each family the
// time per call of the naive closed formula in doubles and of the routine,
// each the median of rounds that alternate between the two over the same
// sets, their ratio, and the share of calls that the quick path settled
// whole (no decision and no output handed to the exact arithmetic), and
// for circ3 the ratio to the typed family's time. Then Google Benchmark's
// own runs of the routines.
//
//   build/bench/geometry_bench [--benchmark_filter=...]
//   (pin it for steadier figures: taskset -c 2 build/bench/geometry_bench)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "geometry/geometry.hpp"
#include "paths.hpp"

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
            case 5: {  // one magnitude a set, 1e-10, 1 or 1e21
                const double m[] = {1e-10, 1.0, 1e21};
                for (double& c : s.v) c = m[i % 3] * (1 + unit(random)) * (unit(random) < 0.5 ? -1 : 1);
                break;
            }
            case 6: {  // magnitudes 1e-300 to 1e300 in one set
                for (double& c : s.v)
                    c = std::pow(10.0, 600 * unit(random) - 300) * (unit(random) < 0.5 ? -1 : 1);
                break;
            }
            case 7: {  // magnitudes mixed in one set: each coordinate ±10^U(-10, 10)
                for (double& c : s.v)
                    c = std::pow(10.0, 20 * unit(random) - 10) * (unit(random) < 0.5 ? -1 : 1);
                break;
            }
            case 8: {  // thin: sagitta over chord 1e-12 to 1e-15
                const double x = milli(100), y = milli(100), dx = 1 + unit(random), dy = unit(random);
                const double lift = std::pow(10.0, -12 - 3 * unit(random));
                s = {{x, y, x + dx / 2 - lift * dy, y + dy / 2 + lift * dx, x + dx, y + dy}};
                break;
            }
            default: {  // typed decimals at one scale: 1e-300, 1e-200, 2^260, 1e300
                const double scale[] = {1e-300, 1e-200, 0x1p260, 1e300};
                for (double& c : s.v) c = milli(10000) * scale[family - 9];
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
constexpr int circ3_family_count = 13;
BENCHMARK(circ3_family)->ArgName("family")->DenseRange(0, circ3_family_count - 1);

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

// The closed formula in doubles, no decisions: what the routines are
// measured against.
void naive_circ3(const double (&v)[6], double& cx, double& cy, double& r) {
    const double ux = v[2] - v[0], uy = v[3] - v[1], vx = v[4] - v[0], vy = v[5] - v[1];
    const double d = 2 * (ux * vy - uy * vx), uu = ux * ux + uy * uy, vv = vx * vx + vy * vy;
    const double wx = (vy * uu - uy * vv) / d, wy = (ux * vv - vx * uu) / d;
    cx = v[0] + wx;
    cy = v[1] + wy;
    r = std::sqrt(wx * wx + wy * wy);
}

double naive_circr(const double (&v)[6]) {
    const double a = v[0], b = v[1], c = v[2];
    return a * b * c / std::sqrt((a + b + c) * (b + c - a) * (a + c - b) * (a + b - c));
}

// Nanoseconds per call of f over the sets, a few passes.
template <class F>
double time_per_call(const std::vector<Set>& sets, const F& f) {
    constexpr int passes = 8;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < passes; ++k) {
        for (const Set& s : sets) f(s);
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / (passes * static_cast<double>(sets.size()));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Prints the row and gives the routine's time.
template <class Naive, class Routine, class Settled>
double table_row(const char* name, const std::vector<Set>& sets, const Naive& naive, const Routine& routine,
                 const Settled& settled, double typed_ns) {
    constexpr int rounds = 21;
    std::vector<double> naive_ns, routine_ns;
    for (int i = 0; i < rounds; ++i) {
        naive_ns.push_back(time_per_call(sets, naive));
        routine_ns.push_back(time_per_call(sets, routine));
    }
    int whole = 0;
    for (const Set& s : sets) whole += settled(s) ? 1 : 0;
    const double n = median(naive_ns), t = median(routine_ns);
    std::printf("%-38s %9.1f %9.2f %8.0f %9.3f%%", name, t, n, t / n,
                100.0 * whole / static_cast<double>(sets.size()));
    if (typed_ns > 0) std::printf(" %8.2f", t / typed_ns);
    std::printf("\n");
    return t;
}

void print_table() {
    static const char* const circ3_names[circ3_family_count] = {
        "circ3 typed decimals",           "circ3 national grid",
        "circ3 thin triangles",           "circ3 symmetric, exact-zero centre",
        "circ3 nearly collinear",         "circ3 one magnitude a set, 1e-10..1e21",
        "circ3 magnitudes 1e-300..1e300", "circ3 mixed in one set, 1e-10..1e10",
        "circ3 thin, 1e-12..1e-15",       "circ3 typed, times 1e-300",
        "circ3 typed, times 1e-200",      "circ3 typed, times 2^260",
        "circ3 typed, times 1e300"};
    static const char* const circr_names[] = {"circr ordinary", "circr needles", "circr ties"};
    std::printf("%-38s %9s %9s %8s %10s %8s\n", "family", "ns/call", "naive ns", "ratio", "settled",
                "/typed");
    volatile double sink = 0;
    double typed_ns = 0;
    for (int family = 0; family < circ3_family_count; ++family) {
        const std::vector<Set> sets = make_sets(family);
        const double t = table_row(
            circ3_names[family], sets,
            [&](const Set& s) {
                double cx, cy, r;
                naive_circ3(s.v, cx, cy, r);
                sink = cx + cy + r;
            },
            [&](const Set& s) {
                double cx, cy, r;
                geometry::circ3(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], cx, cy, r);
                sink = cx + cy + r;
            },
            [](const Set& s) {
                double cx, cy, r;
                geometry::detail::Handover h;
                geometry::detail::circ3_path(s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], cx, cy, r, true,
                                             &h);
                return h.decisions == 0 && h.outputs == 0;
            },
            typed_ns);
        if (family == 0) typed_ns = t;
    }
    for (int family = 0; family <= 2; ++family) {
        const std::vector<Set> sides = make_sides(family);
        table_row(
            circr_names[family], sides, [&](const Set& s) { sink = naive_circr(s.v); },
            [&](const Set& s) {
                double r;
                geometry::circr(s.v[0], s.v[1], s.v[2], r);
                sink = r;
            },
            [](const Set& s) {
                double r;
                geometry::detail::Handover h;
                geometry::detail::circr_path(s.v[0], s.v[1], s.v[2], r, true, &h);
                return h.outputs == 0;
            },
            0.0);
    }
    static_cast<void>(sink);
}

}  // namespace

int main(int argc, char** argv) {
    print_table();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
