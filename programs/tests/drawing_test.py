#!/usr/bin/env python3
"""The drawings, looked at: SVG rendered by rsvg-convert and checked in
pixels, DXF read back and audited by ezdxf, the file's failures and their
messages.

    drawing_test.py CIRCXY CIRCLEN CHECK

CHECK is one of svg, true-size, dxf, failures, files. Exits 77 (skipped) when a
tool the check needs is missing.
"""
import itertools
import math
import os
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from fractions import Fraction
from xml.dom import minidom

SKIP = 77
circxy, circlen, check = sys.argv[1:4]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def run(program, typed, *arguments, limit=None, cwd=None):
    """The program's stdout, stderr and status with typed on its stdin."""
    def limited():
        if limit is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    p = subprocess.run([program, *arguments], input=typed.encode(), capture_output=True,
                       env={}, preexec_fn=limited, cwd=cwd)
    return p.stdout.decode(), p.stderr.decode(), p.returncode


# Dialogues whose drawings are looked at: program, typed lines, name.
CASES = [
    (circxy, "\n" * 6, "circxy-defaults"),
    (circxy, "20\n0\n0\n20\n-20\n0\n", "circxy-round"),
    (circxy, "-3.5\n7.25\n12\n-1\n0.5\n9\n", "circxy-typed"),
    (circxy, "-100\n0\n0\n0.01\n100\n0\n", "circxy-flat"),
    (circlen, "3\n4\n5\n", "circlen-345"),
    (circlen, "1\n2\n3\n5\n3\n4\n", "circlen-refused-then-534"),
    (circlen, "100\n100\n199.9999\n", "circlen-flat"),
    (circlen, "1\n1\n1e-17\n", "circlen-needle"),
    (circxy, "1e-300\n0\n0\n1e-300\n-1e-300\n0\n", "circxy-tiny"),
    (circxy, "1e300\n0\n0\n1e300\n-1e300\n0\n", "circxy-huge"),
]
NO_CIRCLE = [
    (circxy, "1\n1\n1\n1\n5\n5\n", "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE", 3),
    (circxy, "0\n0\n1\n1\n2\n2\n", "NO CIRCLE THROUGH THOSE POINTS - THEY LIE ON ONE LINE", 3),
    (circxy, "inf\n0\n1\n1\n2\n0\n", "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE", 2),
]


def drawn(program, typed, path, *more):
    """Runs with a drawing; checks the dialogue is the same as without one."""
    name = os.path.basename(program)
    out, err, status = run(program, typed, "--drawing", path, *more)
    plain_out, plain_err, plain_status = run(program, typed)
    if out != plain_out:
        fail(f"{name} {path}: the dialogue's output differs with --drawing")
    if status != plain_status:
        fail(f"{name} {path}: status {status} with --drawing, {plain_status} without")
    last = err.splitlines()[-1] if err else ""
    if not last.startswith(f"{name}: drawing written to {path}"):
        fail(f"{name} {path}: standard error ends '{last}'")
    if err[: len(plain_err)] != plain_err:
        fail(f"{name} {path}: the messages without a drawing are not all there: {err!r}")
    return out, err, status


def typed_values(typed, count):
    """The typed lines as the program stores them (empty ones are None)."""
    lines = typed.split("\n")
    return [float(v) if v else None for v in lines[:count]]


# --- PNG, as rsvg-convert writes it: 8-bit RGB or RGBA, not interlaced;
# rows given back as RGBA.
def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "not RGB or RGBA of 8 bits"
            bpp = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 4 else
                    b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        previous = line
    return width, height, rows


def pixels(rows, width, test):
    return [(x, y) for y, row in enumerate(rows) for x in range(width) if test(row[4 * x:4 * x + 4])]


def dark(p):
    return p[3] > 128 and p[0] < 128 and p[1] < 128 and p[2] < 128


def red(p):
    return p[3] > 128 and p[0] > 150 and p[1] < 90 and p[2] < 90


def only(svg_path, keep, out_path):
    """A copy of the SVG with only the groups keep (by id) of its layers."""
    doc = minidom.parse(svg_path)
    for g in list(doc.getElementsByTagName("g")):
        if g.getAttribute("id") not in keep:
            g.parentNode.removeChild(g)
    with open(out_path, "w") as f:
        doc.writexml(f)


def window(svg_path, x, y, out_path, side=4.0):
    """A copy of the SVG that shows the square of side mm round x, y mm."""
    doc = minidom.parse(svg_path)
    root = doc.documentElement
    root.setAttribute("viewBox", f"{x - side / 2} {y - side / 2} {side} {side}")
    root.setAttribute("width", f"{side}mm")
    root.setAttribute("height", f"{side}mm")
    with open(out_path, "w") as f:
        doc.writexml(f)


def render(svg_path, png_path, dpi):
    subprocess.run(["rsvg-convert", "-d", str(dpi), "-p", str(dpi), "-b", "white", svg_path, "-o", png_path],
                   check=True)
    return read_png(png_path)


def blobs(points):
    """Centroids of the 8-connected groups of pixels."""
    left, found = set(points), []
    while left:
        stack, group = [left.pop()], []
        while stack:
            x, y = stack.pop()
            group.append((x, y))
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in left:
                        left.remove(n)
                        stack.append(n)
        found.append((sum(p[0] for p in group) / len(group), sum(p[1] for p in group) / len(group)))
    return found


def texts(svg_path):
    doc = minidom.parse(svg_path)
    return [t.firstChild.data if t.firstChild else "" for t in doc.getElementsByTagName("text")]


def check_svg(tmp):
    if subprocess.run(["which", "rsvg-convert"], capture_output=True).returncode != 0:
        print("skipped: rsvg-convert is not installed (install librsvg2-bin)")
        sys.exit(SKIP)
    coarse, fine = 50, 600
    for program, typed, name in CASES:
        for unit in ([], ["--unit", "mm"]):
            svg = os.path.join(tmp, f"{name}.svg")
            out, err, status = drawn(program, typed, svg, *unit)
            shown = f"{name} {' '.join(unit)}"
            try:
                minidom.parse(svg)
            except Exception as e:
                fail(f"{shown}: not XML: {e}")
                continue
            body = open(svg).read()
            for bad in ("nan", "inf", "NaN"):
                if bad in body:
                    fail(f"{shown}: '{bad}' in the SVG")
            # The printed results' lines, the points' numbers: as labels.
            labels = texts(svg)
            results = [l for l in out.split("\n") if l.startswith(("radius", "circle center", "RADIUS", "DIAMETER"))]
            for line in results + ["1", "2", "3"]:
                if line not in labels:
                    fail(f"{shown}: no label '{line}' (labels: {labels})")
            if "-tiny" in name or "-huge" in name:
                continue  # so far from a page's scale that the whole drawing shows a rounded circle
            if "needle" in name:
                continue  # two of its points are one dot on any page
            only(svg, {"points"}, svg + ".points.svg")
            only(svg, {"circle"}, svg + ".circle.svg")
            # The dots, found on the whole page; then a window of 4 mm round
            # each, rendered at 600 dpi: the dot's centre there must lie
            # within a pixel of the circle's stroke.
            w, h, rows = render(svg + ".points.svg", svg + ".png", coarse)
            centres = blobs(pixels(rows, w, red))
            if len(centres) != 3:
                fail(f"{shown}: {len(centres)} points drawn")
            for x, y in centres:
                mx, my = x / coarse * 25.4, y / coarse * 25.4  # mm on the page
                window(svg + ".points.svg", mx, my, svg + ".wp.svg")
                window(svg + ".circle.svg", mx, my, svg + ".wc.svg")
                w, h, rows = render(svg + ".wp.svg", svg + ".png", fine)
                # The dot nearest the window's middle: others may reach into it.
                dot = sorted(blobs(pixels(rows, w, red)), key=lambda d: math.hypot(d[0] - w / 2, d[1] - h / 2))[:1]
                w, h, rows = render(svg + ".wc.svg", svg + ".png", fine)
                stroke = pixels(rows, w, dark)
                if not dot or not stroke:
                    fail(f"{shown}: near ({mx:.2f}, {my:.2f}) mm: {len(dot)} dots, {len(stroke)} stroke pixels")
                    continue
                near = min(math.hypot(px - dot[0][0], py - dot[0][1]) for px, py in stroke)
                if near > 1.0:
                    fail(f"{shown}: the point at ({mx:.2f}, {my:.2f}) mm is {near / fine * 25.4:.3f} mm off the circle")
            # The labels render: the picture with them differs from one without.
            only(svg, {"labels"}, svg + ".labels.svg")
            w, h, rows = render(svg + ".labels.svg", svg + ".png", coarse)
            if len(pixels(rows, w, dark)) < 50:
                fail(f"{shown}: the labels do not show")
    for program, typed, reason, shown_points in NO_CIRCLE:
        svg = os.path.join(tmp, "none.svg")
        out, err, status = drawn(program, typed, svg)
        if status != 1:
            fail(f"no circle '{reason}': status {status}")
        doc = minidom.parse(svg)
        if doc.getElementsByTagName("title")[0].firstChild.data != reason:
            fail(f"no circle '{reason}': not the title")
        if reason not in texts(svg):
            fail(f"no circle '{reason}': not a label")
        only(svg, {"points"}, svg + ".points.svg")
        w, h, rows = render(svg + ".points.svg", svg + ".png", coarse)
        n = len(blobs(pixels(rows, w, red)))
        if n != shown_points - (1 if "COINCIDE" in reason else 0):
            fail(f"no circle '{reason}': {n} points drawn")
    # Labels are escaped: a drawing of any input is XML (the labels hold
    # only program texts and numbers; "<&>" typed is no number).
    svg = os.path.join(tmp, "escape.svg")
    drawn(circxy, "<&>\n'\"\n\n\n\n\n", svg)
    minidom.parse(svg)


def check_true_size(tmp):
    if subprocess.run(["which", "rsvg-convert"], capture_output=True).returncode != 0:
        print("skipped: rsvg-convert is not installed (install librsvg2-bin)")
        sys.exit(SKIP)
    dpi = 96
    # A circle of radius 20 in each unit: its drawn diameter is 40 units.
    for unit, mm, suffix in (("mm", 1, "mm"), ("cm", 10, "mm"), ("in", 25.4, "in")):
        radius = 20 if unit == "mm" else 2 if unit == "cm" else 1
        svg = os.path.join(tmp, f"true-{unit}.svg")
        typed = f"{radius}\n0\n0\n{radius}\n-{radius}\n0\n"
        out, err, status = drawn(circxy, typed, svg, "--unit", unit)
        doc = minidom.parse(svg).documentElement
        width = doc.getAttribute("width")
        if not width.endswith(suffix):
            fail(f"--unit {unit}: width '{width}'")
        page_mm = float(width[:-2]) * (25.4 if suffix == "in" else 1)
        only(svg, {"circle"}, svg + ".circle.svg")
        w, h, rows = render(svg + ".circle.svg", svg + ".png", dpi)
        if abs(w - page_mm / 25.4 * dpi) > 1:
            fail(f"--unit {unit}: rendered {w} px wide for a page of {page_mm} mm")
        xs = [x for x, y in pixels(rows, w, dark)]
        # The stroke's outer edges: the diameter and one stroke width (0.35 mm).
        drawn_mm = (max(xs) - min(xs) + 1) / dpi * 25.4
        expected = 2 * radius * mm + 0.35
        if abs(drawn_mm - expected) > 2 * 25.4 / dpi:
            fail(f"--unit {unit}: the circle is {drawn_mm:.2f} mm wide, not {expected:.2f}")
        if "does not fit" in err:
            fail(f"--unit {unit}: a small drawing said not to fit: {err}")
    # Beyond true size: a standard scale, said on standard error and in the
    # drawing, and the circle drawn at that scale.
    for radius, unit, scale, factor in (
        ("1", "mm", "5:1", 5),            # 2 mm across: enlarged to be readable
        ("0.0005", "mm", "10000:1", 1e4),
        ("400", "mm", None, 1),           # 800 mm: true size still fits A0
        ("10", "m", "1:50", 1 / 50),      # 20 m: reduced to fit A0
        ("3", "ft", "1:5", 1 / 5),
    ):
        svg = os.path.join(tmp, "scaled.svg")
        out, err, status = drawn(circxy, f"{radius}\n0\n0\n{radius}\n-{radius}\n0\n", svg, "--unit", unit)
        said = f"circxy: drawing written to {svg}" + (f" at {scale}" if scale else "") + "\n"
        if err != said or status != 0:
            fail(f"radius {radius} {unit}: standard error {err!r}, status {status}")
        if scale and f"scale {scale}" not in texts(svg):
            fail(f"radius {radius} {unit}: the drawing does not say its scale: {texts(svg)}")
        circle = minidom.parse(svg).getElementsByTagName("circle")[0]
        mm = {"mm": 1, "m": 1000, "ft": 304.8}[unit] * float(radius) * factor
        if abs(float(circle.getAttribute("r")) - mm) > 0.001:
            fail(f"radius {radius} {unit}: drawn {circle.getAttribute('r')} mm, not {mm} at {scale}")


def nearest_sqrt(square):
    """Whether float r is the double nearest the square root of square (exact)."""
    def test(r):
        u = Fraction(math.ulp(r)) / 2
        return (Fraction(r) - u) ** 2 <= square <= (Fraction(r) + u) ** 2
    return test


def check_dxf(tmp):
    try:
        import ezdxf
    except ImportError:
        print("skipped: ezdxf is not installed (install python3-ezdxf)")
        sys.exit(SKIP)
    units = {None: 0, "mm": 4, "cm": 5, "m": 6, "in": 1, "ft": 2}
    for (program, typed, name), unit in zip(CASES, [None, "mm", "cm", "m", "in", "ft", "mm", None, "mm", "mm"]):
        path = os.path.join(tmp, f"{name}.dxf")
        more = ["--unit", unit] if unit else []
        out, err, status = drawn(program, typed, path, *more)
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.errors or auditor.fixes:
            fail(f"{name}: audit: {[e.message for e in auditor.errors + auditor.fixes]}")
        if doc.dxfversion != "AC1015":
            fail(f"{name}: version {doc.dxfversion}")
        if doc.header.get("$INSUNITS") != units[unit]:
            fail(f"{name}: $INSUNITS {doc.header.get('$INSUNITS')} for {unit}")
        msp = doc.modelspace()
        points = [(e.dxf.location.x, e.dxf.location.y) for e in msp.query("POINT")]
        curves = list(msp.query("CIRCLE ARC"))
        labels = [e.dxf.text for e in msp.query("TEXT")]
        if any(e.dxf.layer != "LABELS" for e in msp.query("TEXT")):
            fail(f"{name}: a text off the LABELS layer")
        if any(e.dxf.layer == "LABELS" for e in msp.query("POINT CIRCLE ARC LINE")):
            fail(f"{name}: geometry on the LABELS layer")
        if len(curves) != 1:
            fail(f"{name}: {len(curves)} circles")
            continue
        c = curves[0]
        flat = "flat" in name
        if c.dxftype() != ("ARC" if flat else "CIRCLE"):
            fail(f"{name}: a {c.dxftype()}")
        results = [l for l in out.split("\n") if l.startswith(("radius", "circle center", "RADIUS", "DIAMETER"))]
        for line in results:
            if line not in labels:
                fail(f"{name}: no label '{line}'")
        cx, cy, r = c.dxf.center.x, c.dxf.center.y, c.dxf.radius
        if program == circxy:
            v = typed_values(typed, 6)
            defaults = [3.121, 4.121, 1.0, 5.0, -1.121, 4.121]
            v = [d if t is None else t for t, d in zip(v, defaults)]
            pts = [(v[0], v[1]), (v[2], v[3]), (v[4], v[5])]
            if points != pts:
                fail(f"{name}: points {points}, typed {pts}")
            # The exact circumcentre of the stored points, rounded once.
            (ax, ay), (bx, by), (qx, qy) = [(Fraction(x), Fraction(y)) for x, y in pts]
            d = 2 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by))
            ux = ((ax * ax + ay * ay) * (by - qy) + (bx * bx + by * by) * (qy - ay) + (qx * qx + qy * qy) * (ay - by)) / d
            uy = ((ax * ax + ay * ay) * (qx - bx) + (bx * bx + by * by) * (ax - qx) + (qx * qx + qy * qy) * (bx - ax)) / d
            if (cx, cy) != (float(ux), float(uy)):
                fail(f"{name}: centre {cx!r}, {cy!r}; exact {float(ux)!r}, {float(uy)!r}")
            if not nearest_sqrt((ax - ux) ** 2 + (ay - uy) ** 2)(r):
                fail(f"{name}: radius {r!r} is not the exact one rounded")
            if f"radius of circle = {r:.4f}" not in out:
                fail(f"{name}: radius {r!r} is not the printed one")
        else:
            lengths = [float(x) for x in typed.split("\n")[-4:-1]]
            l12 = lengths[0]
            a, b, cc = (Fraction(x) for x in lengths)
            square = (a * b * cc) ** 2 / ((a + b + cc) * (-a + b + cc) * (a - b + cc) * (a + b - cc))
            if not nearest_sqrt(square)(r):
                fail(f"{name}: radius {r!r} is not the exact one rounded")
            if f"RADIUS = {r:f}" not in out:
                fail(f"{name}: radius {r!r} is not the printed one")
            if cx != l12 / 2:
                fail(f"{name}: centre x {cx!r}, not {l12 / 2!r}")
            # The centre's height, from the exact cosine: within 8 units in
            # the radius's last place.
            # P1 and P2 on the x axis: the centre above it when the corner at
            # P3, opposite the side 1-2, is acute.
            exact_cy = math.sqrt(float(square - (a / 2) ** 2)) * (1 if b * b + cc * cc >= a * a else -1)
            if abs(cy - exact_cy) > 8 * math.ulp(r):
                fail(f"{name}: centre y {cy!r}, exact {exact_cy!r}")
            lines = [(e.dxf.start, e.dxf.end) for e in msp.query("LINE") if e.dxf.layer == "TRIANGLE"]
            sides = sorted(math.dist((s.x, s.y), (e.x, e.y)) for s, e in lines)
            if len(lines) != 3 or any(abs(s - t) > 1e-9 * max(lengths) for s, t in zip(sides, sorted(lengths))):
                fail(f"{name}: triangle sides {sides}, lengths {lengths}")
            if points[0] != (0, 0) or points[1] != (l12, 0) or points[2][1] <= 0:
                fail(f"{name}: triangle corners {points}")
    # An arc too flat for an ARC's angles (both would be 90.0): its ends and
    # its bulge, 2 sagitta / chord, which spans the points.
    path = os.path.join(tmp, "flattest.dxf")
    drawn(circxy, "-1\n0\n0\n1e-300\n1\n0\n", path)
    doc = ezdxf.readfile(path)
    if doc.audit().has_errors:
        fail("the flattest arc: audit")
    arcs = list(doc.modelspace().query("ARC"))
    polylines = list(doc.modelspace().query("LWPOLYLINE"))
    if arcs or len(polylines) != 1:
        fail(f"the flattest arc: {len(arcs)} ARCs, {len(polylines)} LWPOLYLINEs")
    else:
        (x1, y1, _, _, bulge), (x2, y2, _, _, _) = polylines[0].get_points()
        # From (1, 0) to (-1, 0) counter-clockwise over the top, or back.
        if sorted([(x1, y1), (x2, y2)]) != [(-1, 0), (1, 0)] or bulge != (1e-300 if x1 > 0 else -1e-300):
            fail(f"the flattest arc: from {(x1, y1)} to {(x2, y2)}, bulge {bulge!r}")
    # Near the ends of the doubles every text is kept: as a note where its
    # place lies beyond them.
    for typed in ("-1.7e308\n0\n0\n1.7e308\n1.7e308\n0\n",
                  "-1.79e308\n-1.79e308\n1.79e308\n1.79e308\n1.79e308\n-1.79e308\n",
                  "0\n0\n1.79e308\n1.79e308\n-1.79e308\n1.79e308\n"):
        path, svg = os.path.join(tmp, "far.dxf"), os.path.join(tmp, "far.svg")
        drawn(circxy, typed, path)
        drawn(circxy, typed, svg)
        doc = ezdxf.readfile(path)
        if doc.audit().has_errors:
            fail(f"{typed!r}: audit")
        labels = sorted(e.dxf.text for e in doc.modelspace().query("TEXT"))
        if labels != sorted(texts(svg)):
            fail(f"{typed!r}: the DXF's texts {labels}, the SVG's {sorted(texts(svg))}")
    # Circles that are not: the reason as a label, the finite points.
    for program, typed, reason, shown_points in NO_CIRCLE:
        path = os.path.join(tmp, "none.dxf")
        out, err, status = drawn(program, typed, path)
        doc = ezdxf.readfile(path)
        if doc.audit().has_errors:
            fail(f"no circle '{reason}': audit")
        labels = [e.dxf.text for e in doc.modelspace().query("TEXT")]
        if reason not in labels or len(doc.modelspace().query("POINT")) != shown_points:
            fail(f"no circle '{reason}': labels {labels}")
        if "\nnan" in open(path).read() or "\ninf" in open(path).read():
            fail(f"no circle '{reason}': a number that is not finite")


def check_failures(tmp):
    # A name that cannot be written: refused before the first prompt.
    blocked = os.path.join(tmp, "a-file")
    open(blocked, "w").close()
    early = [
        ("missing folder", os.path.join(tmp, "no", "arch.svg"), "No such file or directory"),
        ("a file where a folder is", os.path.join(blocked, "arch.dxf"), "Not a directory"),
        ("a read-only folder", "/sys/arch.svg", "Permission denied"),
    ]
    for program in (circxy, circlen):
        name = os.path.basename(program)
        for what, path, reason in early:
            out, err, status = run(program, "0\n0\n4\n", "--drawing", path)
            if (out, err, status) != ("", f"{name}: cannot write drawing '{path}': {reason}\n", 1):
                fail(f"{name} {what}: {out!r} {err!r} {status}")
        for path in ("arch.png", "arch", "arch.svg.bak"):
            out, err, status = run(program, "", "--drawing", path)
            if (out, status) != ("", 2) or f"drawing '{path}' is to end in .svg or .dxf" not in err:
                fail(f"{name} {path}: {out!r} {err!r} {status}")
    # Failures at the end: nothing appears, nothing is left beside it, and
    # the file already there is kept.
    # (A folder in the drawing's place is refused before the dialogue: files.)
    for what, limit, reason in (("the disk is full", 1024, "File too large"),):
        folder = tempfile.mkdtemp(dir=tmp)
        target = os.path.join(folder, "arch.svg")
        open(target, "w").write("old")
        plain_out, _, _ = run(circxy, "\n" * 6)
        out, err, status = run(circxy, "\n" * 6, "--drawing", target, limit=limit)
        if out != plain_out or status != 1 or err != f"circxy: cannot write drawing '{target}': {reason}\n":
            fail(f"{what}: {err!r} {status}")
        if sorted(os.listdir(folder)) != ["arch.svg"]:
            fail(f"{what}: left {os.listdir(folder)}")
        if open(target).read() != "old":
            fail(f"{what}: the old file was changed")
    # A drawing there already is replaced whole; the name given is the name said.
    folder = tempfile.mkdtemp(dir=tmp)
    open(os.path.join(folder, "ARCH.SVG"), "w").write("old")
    out, err, status = run(circlen, "3\n4\n5\n", "--drawing", "ARCH.SVG", cwd=folder)
    if err != "circlen: drawing written to ARCH.SVG\n" or status != 0:
        fail(f"replacing: {err!r} {status}")
    minidom.parse(os.path.join(folder, "ARCH.SVG"))
    if os.listdir(folder) != ["ARCH.SVG"]:
        fail(f"replacing: left {os.listdir(folder)}")
    # While the dialogue waits, nothing stands beside the drawing's place,
    # and a run ended by a signal leaves nothing.
    folder = tempfile.mkdtemp(dir=tmp)
    p = subprocess.Popen([circxy, "--drawing", os.path.join(folder, "arch.dxf")], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, env={})
    first = b""
    while not first.endswith(b"] ? "):
        byte = p.stdout.read(1)
        if not byte:
            break
        first += byte
    if os.listdir(folder):
        fail(f"waiting at '{first.decode()}': {os.listdir(folder)} beside the drawing")
    p.terminate()
    p.wait()
    if p.returncode != -signal.SIGTERM or os.listdir(folder):
        fail(f"ended by SIGTERM: status {p.returncode}, left {os.listdir(folder)}")
    # A refused cycle draws nothing; the input's end after it is said first.
    path = os.path.join(folder, "refused.dxf")
    out, err, status = run(circlen, "1\n2\n3\n", "--drawing", path)
    if status != 1 or err != ("circlen: the lengths given were refused; the result is for the default lengths\n"
                              f"circlen: drawing written to {path}\n"):
        fail(f"refused then the end: {err!r} {status}")


def as_user(uid):
    """The command's prefix that runs a program as uid (setpriv, util-linux)."""
    if uid == os.geteuid():
        return []
    return ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups"]


def parent(pid):
    """The parent of process pid, from /proc; None once it has gone."""
    try:
        return int(open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return None


def check_files(tmp):
    """The file cases, as root and as an unprivileged user: refused before
    the first prompt with the system's reason, the permissions and the owner
    kept, written through a symbolic link, a long name, and nothing left by
    a signal in the middle of the write."""
    users = [os.geteuid()]
    if os.geteuid() == 0:
        if subprocess.run(["which", "setpriv"], capture_output=True).returncode != 0:
            print("skipped: setpriv (util-linux) is not installed")
            sys.exit(SKIP)
        users.append(65534)  # nobody
    os.chmod(tmp, 0o777)
    # The program copied where every user reaches it: the build's folder may
    # lie in a folder that only its owner may enter (a clone in mktemp -d).
    program = os.path.join(tmp, "circxy")
    shutil.copy(circxy, program)
    os.chmod(program, 0o755)
    # Under an emulator the copy is a script that runs the build's own file,
    # which the unprivileged user may not reach: those cases are then left out.
    if len(users) > 1 and subprocess.run(as_user(users[1]) + [program, "--version"],
                                         capture_output=True).returncode != 0:
        print(f"skipped as user {users[1]}: it cannot run the program, whose build lies in a folder it may not enter")
        users.pop()
    typed = "\n" * 6
    for uid in users:
        who = "root" if uid == 0 else f"user {uid}"
        prefix = as_user(uid)
        folder = tempfile.mkdtemp(dir=tmp)
        os.chmod(folder, 0o777)

        def place(name):
            return os.path.join(folder, name)

        def draw(path, typed=typed):
            p = subprocess.run(prefix + [program, "--drawing", path], input=typed.encode(), capture_output=True,
                               env={})
            return p.stdout.decode(), p.stderr.decode(), p.returncode

        # Refused before the first prompt, the system's reason given.
        os.mkdir(place("dir.svg"))
        with open(place("protected.svg"), "w") as f:
            f.write("old")
        os.chmod(place("protected.svg"), 0o444)
        os.mkdir(place("closed"))
        os.chmod(place("closed"), 0o555)
        refused = [("a directory", place("dir.svg"), "Is a directory"),
                   ("a write-protected file", place("protected.svg"), "Permission denied")]
        if uid != 0:
            refused.append(("a folder that takes no new file", place("closed/x.svg"), "Permission denied"))
        for what, path, reason in refused:
            out, err, status = draw(path)
            if (out, err, status) != ("", f"circxy: cannot write drawing '{path}': {reason}\n", 1):
                fail(f"{who}, {what}: {out[:40]!r} {err!r} {status}")
        if open(place("protected.svg")).read() != "old":
            fail(f"{who}: the write-protected file was changed")
        # An existing file keeps its permission bits, and its owner where
        # the user may change it.
        with open(place("kept.svg"), "w") as f:
            f.write("old")
        os.chmod(place("kept.svg"), 0o640)
        os.chown(place("kept.svg"), 65534, 65534 if uid == 0 else os.stat(place("kept.svg")).st_gid)
        out, err, status = draw(place("kept.svg"))
        st = os.stat(place("kept.svg"))
        if status != 0 or (st.st_mode & 0o7777) != 0o640 or st.st_uid != 65534:
            fail(f"{who}: a 0640 file of user 65534 became {st.st_mode & 0o7777:o} of {st.st_uid}: {err!r}")
        minidom.parse(place("kept.svg"))
        # Through a symbolic link to its target, the link kept; a link that
        # leads nowhere yet gets its target made.
        with open(place("target.svg"), "w") as f:
            f.write("old")
        os.chmod(place("target.svg"), 0o666)
        os.symlink("target.svg", place("link.svg"))
        os.symlink("missing.svg", place("dangling.svg"))
        for link, target in (("link.svg", "target.svg"), ("dangling.svg", "missing.svg")):
            out, err, status = draw(place(link))
            if status != 0 or not os.path.islink(place(link)) or not os.path.isfile(place(target)):
                fail(f"{who}: through {link}: {err!r} {status}")
            else:
                minidom.parse(place(target))
        # A name as long as a name may be: the file written beside it fits too.
        long = place("a" * 251 + ".svg")
        out, err, status = draw(long)
        if status != 0 or not os.path.isfile(long):
            fail(f"{who}: a 255-character name: {err!r} {status}")
        left = sorted(n for n in os.listdir(folder) if n.startswith(".~"))
        if left:
            fail(f"{who}: left {left}")
    # A signal while the drawing's file exists: it is gone before the program
    # ends, and the old drawing is kept. strace holds the program for two
    # seconds just after the file is created, as the dialogue begins (the
    # place tried) and as the drawing's write begins, before the program has
    # run another instruction; or in the write's fsync. As root and as the
    # unprivileged user, whose handlers are the same but whose files are not.
    if subprocess.run(["which", "strace"], capture_output=True).returncode != 0:
        print("skipped: strace is not installed (the signal cases)")
        return
    held = [("created before the dialogue", ["-e", "trace=openat", "-e", "inject=openat:delay_exit=2000000:when=1"]),
            ("created for the write", ["-e", "trace=openat", "-e", "inject=openat:delay_exit=2000000:when=2"]),
            ("mid-write", ["-e", "trace=fsync", "-e", "inject=fsync:delay_enter=2000000"])]
    for uid, sig, (when, tracing) in itertools.product(users, (signal.SIGINT, signal.SIGTERM, signal.SIGHUP), held):
        who = "root" if uid == 0 else f"user {uid}"
        folder = tempfile.mkdtemp(dir=tmp)
        os.chmod(folder, 0o777)
        target = os.path.join(folder, "arch.svg")
        with open(target, "w") as f:
            f.write("old")
        os.chmod(target, 0o666)
        strace = ["strace", "-f", "-qq", "-o", "/dev/null", "-P", os.path.join(folder, ".~00.svg"), *tracing]
        p = subprocess.Popen(as_user(uid) + strace + [program, "--drawing", target],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env={})
        p.stdin.write(typed.encode())
        p.stdin.close()
        # The file seen twice a tenth of a second apart: the program held
        # (the place tried before the dialogue is there for a moment only).
        deadline = time.time() + 20
        seen = 0
        while time.time() < deadline and seen < 2:
            seen = seen + 1 if any(n.startswith(".~") for n in os.listdir(folder)) else 0
            time.sleep(0.1)
        children = [n for n in os.listdir("/proc") if n.isdigit() and parent(n) == p.pid]
        if not children:
            fail(f"{who}, {signal.Signals(sig).name} {when}: no program under strace")
            p.kill()
            continue
        os.kill(int(children[0]), sig)
        p.wait(timeout=30)
        if sorted(os.listdir(folder)) != ["arch.svg"] or open(target).read() != "old":
            fail(f"{who}, {signal.Signals(sig).name} {when}: left {sorted(os.listdir(folder))}")


with tempfile.TemporaryDirectory() as tmp:
    {"svg": check_svg, "true-size": check_true_size, "dxf": check_dxf, "failures": check_failures,
     "files": check_files}[check](tmp)
print("ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
