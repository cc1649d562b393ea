#!/usr/bin/env python3
"""The drawings' labels, over a table of drawings of every size and kind:
no label crosses a line, a circle, a dot or another label, everything lies
on the page, and every text is at least 2.5 mm high on paper. Checked twice
for each drawing:
  - from the items: the SVG's texts measured with DejaVu Sans's own file
    (fontTools), against its lines, circles, polylines and dots, in
    millimetres of the page;
  - from pixels: the labels alone and the rest alone, rendered the same way
    (SVG: rsvg-convert; DXF: ezdxf's drawing add-on with matplotlib), share
    no inked pixel, and nothing is inked off the page.
The DXF's texts stand where the SVG's do (mapped through the circle, the
same in both), at the same height.

    drawing_labels_test.py CIRCXY CIRCLEN svg|dxf

Exits 77 (skipped) when a tool the check needs is missing.
"""
import math
import os
import subprocess
import sys
import tempfile
from xml.dom import minidom

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
SKIP = 77
circxy, circlen, check = sys.argv[1:4]
failures = []
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def lines(*values):
    return "".join(f"{v}\n" for v in values)


# The table: name, program, typed lines, unit.
DRAWINGS = [
    ("1mm", circxy, lines(1, 0, 0, 1, -1, 0), "mm"),
    ("25mm", circxy, lines(25, 0, 0, 25, -25, 0), "mm"),
    ("1m", circxy, lines(1, 0, 0, 1, -1, 0), "m"),
    ("10m", circxy, lines(10, 0, 0, 10, -10, 0), "m"),
    ("below-right", circxy, lines(4, -3, -5, 0, 0, 5), None),
    ("defaults", circxy, "\n" * 6, None),
    ("half-micrometre", circxy, lines(0.0005, 0, 0, 0.0005, -0.0005, 0), "mm"),
    ("flat", circxy, lines(-100, 0, 0, 0.01, 100, 0), None),
    ("flat-mm", circxy, lines(-100, 0, 0, 3, 100, 0), "mm"),
    ("tiny", circxy, lines(1e-300, 0, 0, 1e-300, -1e-300, 0), None),
    ("huge", circxy, lines(1e300, 0, 0, 1e300, -1e300, 0), "m"),
    ("coincide", circxy, lines(1, 1, 1, 1, 5, 5), None),
    ("collinear", circxy, lines(0, 0, 1, 1, 2, 2), "mm"),
    ("out-of-range", circxy, lines("inf", 0, 1, 1, 2, 0), None),
    ("too-large", circxy, lines(-1e308, 0, 0, 1e-300, 1e308, 0), None),
    ("345", circlen, lines(3, 4, 5), "mm"),
    ("345-m", circlen, lines(3, 4, 5), "m"),
    ("circlen-flat", circlen, lines(100, 100, 199.9999), None),
    ("needle", circlen, lines(1, 1, 1e-17), None),
    ("needle-mm", circlen, lines(1, 1, 0.001), "mm"),
    ("obtuse", circlen, lines(2, 1.1, 1.1), "cm"),
]


def run(program, typed, path, unit):
    more = ["--unit", unit] if unit else []
    p = subprocess.run([program, "--drawing", path, *more], input=typed.encode(), capture_output=True, env={})
    return p.stderr.decode()


class Metrics:
    """Advance widths and heights from the font files themselves."""

    def __init__(self):
        from fontTools.ttLib import TTFont
        self.fonts = {}
        for bold, path in ((False, FONT), (True, BOLD)):
            f = TTFont(path)
            cmap, hmtx = f.getBestCmap(), f["hmtx"]
            self.fonts[bold] = (cmap, hmtx, f["head"].unitsPerEm)
            glyf = f["glyf"]
            self.cap = glyf[cmap[ord("H")]].yMax / f["head"].unitsPerEm

    def width(self, text, bold):
        cmap, hmtx, em = self.fonts[bold]
        return sum(hmtx[cmap[ord(c)]][0] if ord(c) in cmap else em for c in text) / em


def text_boxes(doc, metrics):
    """Each text's box in page mm: from its anchor, size and the font."""
    boxes = []
    for t in doc.getElementsByTagName("text"):
        words = t.firstChild.data if t.firstChild else ""
        size = float(t.getAttribute("font-size"))
        x, y = float(t.getAttribute("x")), float(t.getAttribute("y"))
        w = metrics.width(words, t.getAttribute("font-weight") == "bold") * size
        anchor = t.getAttribute("text-anchor") or "start"
        left = x - w / 2 if anchor == "middle" else x - w if anchor == "end" else x
        # The tallest letter ('l') and the deepest ('|') of the font.
        boxes.append((words, size, (left, y - 0.76 * size, left + w, y + 0.236 * size)))
    return boxes


def segments(doc):
    """The strokes as segments, the filled shapes as discs or polygons."""
    segs, discs = [], []
    for g in doc.getElementsByTagName("g"):
        if g.getAttribute("id") == "labels":
            continue
        for e in g.childNodes:
            if e.nodeType != e.ELEMENT_NODE:
                continue
            if e.tagName == "line":
                segs.append(tuple(float(e.getAttribute(a)) for a in ("x1", "y1", "x2", "y2")))
            elif e.tagName in ("polyline", "polygon"):
                pts = [tuple(map(float, p.split(","))) for p in e.getAttribute("points").split()]
                if e.tagName == "polygon":
                    pts.append(pts[0])
                segs += [(a[0], a[1], b[0], b[1]) for a, b in zip(pts, pts[1:])]
            elif e.tagName == "circle":
                c = (float(e.getAttribute("cx")), float(e.getAttribute("cy")), float(e.getAttribute("r")))
                discs.append((c, g.getAttribute("id") == "points"))
    return segs, discs


def segment_meets(s, box):
    x0, y0, x1, y1 = box
    ax, ay, bx, by = s
    t0, t1 = 0.0, 1.0
    for p, q in ((ax - bx, ax - x0), (bx - ax, x1 - ax), (ay - by, ay - y0), (by - ay, y1 - ay)):
        if p == 0:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return False
    return True


def disc_meets(c, filled, box):
    x, y, r = c
    x0, y0, x1, y1 = box
    near = math.hypot(max(x0 - x, 0, x - x1), max(y0 - y, 0, y - y1))
    far = math.hypot(max(abs(x - x0), abs(x - x1)), max(abs(y - y0), abs(y - y1)))
    return near <= r and (filled or far >= r)


def check_items(name, svg, metrics):
    doc = minidom.parse(svg)
    root = doc.documentElement
    _, _, width, height = map(float, root.getAttribute("viewBox").split())
    boxes = text_boxes(doc, metrics)
    segs, discs = segments(doc)
    pad = 0.2  # half the widest stroke and a little
    for i, (words, size, box) in enumerate(boxes):
        if size * metrics.cap < 2.5 - 1e-9:
            fail(f"{name}: '{words}' is {size * metrics.cap:.2f} mm high")
        if box[0] < 0 or box[1] < 0 or box[2] > width or box[3] > height:
            fail(f"{name}: '{words}' off the page: {box} on {width} x {height}")
        grown = (box[0] - pad, box[1] - pad, box[2] + pad, box[3] + pad)
        if any(segment_meets(s, grown) for s in segs):
            fail(f"{name}: a line crosses '{words}'")
        for c, filled in discs:
            if disc_meets(c, filled, grown):
                fail(f"{name}: a {'dot' if filled else 'circle'} meets '{words}'")
        for other, _, b in boxes[i + 1:]:
            if box[0] < b[2] and b[0] < box[2] and box[1] < b[3] and b[1] < box[3]:
                fail(f"{name}: '{words}' and '{other}' overlap")
    return width, height


# --- pixels
def ink(png):
    """The inked pixels of a rendered PNG (RGBA), as a set."""
    import numpy
    from matplotlib import image
    a = image.imread(png)
    alpha = a[:, :, 3] if a.shape[2] > 3 else numpy.ones(a.shape[:2])
    ys, xs = numpy.nonzero((alpha > 0.5) & (a[:, :, :3].min(axis=2) < 0.6))
    return set(zip(xs.tolist(), ys.tolist())), a.shape[1], a.shape[0]


def only_svg(svg, keep_labels, out, grow):
    """The SVG with its labels alone or without them, on a canvas grown by
    grow mm each way, so that ink off the page shows."""
    doc = minidom.parse(svg)
    root = doc.documentElement
    for g in list(doc.getElementsByTagName("g")):
        if (g.getAttribute("id") == "labels") != keep_labels:
            g.parentNode.removeChild(g)
    for r in list(doc.getElementsByTagName("rect")):
        r.parentNode.removeChild(r)
    _, _, w, h = map(float, root.getAttribute("viewBox").split())
    root.setAttribute("viewBox", f"{-grow} {-grow} {w + 2 * grow} {h + 2 * grow}")
    root.setAttribute("width", f"{w + 2 * grow}mm")
    root.setAttribute("height", f"{h + 2 * grow}mm")
    with open(out, "w") as f:
        doc.writexml(f)


def check_svg_pixels(name, svg, width, height, tmp):
    grow = 5
    dpi = 254 if max(width, height) < 500 else 127  # 10 or 5 pixels a mm
    per_mm = dpi / 25.4
    sets = []
    for keep in (True, False):
        part = os.path.join(tmp, f"{name}-{keep}.svg")
        only_svg(svg, keep, part, grow)
        png = part + ".png"
        subprocess.run(["rsvg-convert", "-d", str(dpi), "-p", str(dpi), part, "-o", png], check=True)
        sets.append(ink(png)[0])
    labels, rest = sets
    both = labels & rest
    if both:
        x, y = sorted(both)[0]
        fail(f"{name}: {len(both)} pixels of labels on lines, e.g. at "
             f"({x / per_mm - grow:.1f}, {y / per_mm - grow:.1f}) mm")
    lo, hi_x, hi_y = grow * per_mm, (grow + width) * per_mm, (grow + height) * per_mm
    off = [p for p in labels | rest if not (lo - 1 <= p[0] <= hi_x + 1 and lo - 1 <= p[1] <= hi_y + 1)]
    if off:
        fail(f"{name}: {len(off)} pixels off the page")
    if len(labels) < 50:
        fail(f"{name}: the labels do not show")


def check_svg(tmp):
    try:
        metrics = Metrics()
    except (ImportError, OSError) as e:
        print(f"skipped: DejaVu Sans (fonts-dejavu-core) or fontTools (python3-fonttools) missing: {e}")
        sys.exit(SKIP)
    if subprocess.run(["which", "rsvg-convert"], capture_output=True).returncode != 0:
        print("skipped: rsvg-convert (librsvg2-bin) is not installed")
        sys.exit(SKIP)
    for name, program, typed, unit in DRAWINGS:
        svg = os.path.join(tmp, f"{name}.svg")
        run(program, typed, svg, unit)
        if "DejaVu Sans" not in open(svg).read():
            fail(f"{name}: the font is not named")
        width, height = check_items(name, svg, metrics)
        check_svg_pixels(name, svg, width, height, tmp)


def check_dxf(tmp):
    try:
        import ezdxf
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    except ImportError as e:
        print(f"skipped: ezdxf (python3-ezdxf) or matplotlib (python3-matplotlib) missing: {e}")
        sys.exit(SKIP)
    for name, program, typed, unit in DRAWINGS:
        path, svg = os.path.join(tmp, f"{name}.dxf"), os.path.join(tmp, f"{name}.svg")
        run(program, typed, path, unit)
        run(program, typed, svg, unit)
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.errors or auditor.fixes:
            fail(f"{name}: audit: {[e.message for e in auditor.errors + auditor.fixes]}")
        msp = doc.modelspace()
        lo, hi = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
        if lo is None or hi is None:
            fail(f"{name}: no $EXTMIN, $EXTMAX")
            continue
        # The same texts as the SVG's, at the same places: the page's mm
        # from the DXF's units through the extents (the page's corners).
        page = minidom.parse(svg).documentElement
        _, _, width, height = map(float, page.getAttribute("viewBox").split())
        # Halves, so that extents near the doubles' ends do not overflow.
        half_per = (hi[0] * 0.5 - lo[0] * 0.5) / width  # half the units of a page mm
        svg_texts = sorted((t.firstChild.data if t.firstChild else "", round(float(t.getAttribute("x")), 1),
                            round(float(t.getAttribute("y")), 1))
                           for t in minidom.parse(svg).getElementsByTagName("text"))
        dxf_texts = []
        for t in msp.query("TEXT"):
            at = t.dxf.align_point if t.dxf.get("halign", 0) else t.dxf.insert
            dxf_texts.append((t.dxf.text, round((at[0] * 0.5 - lo[0] * 0.5) / half_per, 1),
                              round((hi[1] * 0.5 - at[1] * 0.5) / half_per, 1)))
            if t.dxf.height * 0.5 / half_per < 2.5 - 1e-6:
                fail(f"{name}: '{t.dxf.text}' is {t.dxf.height * 0.5 / half_per:.2f} mm high on the page")
        dxf_texts.sort()
        if [t[0] for t in svg_texts] != [t[0] for t in dxf_texts]:
            fail(f"{name}: texts differ: SVG {[t[0] for t in svg_texts]}, DXF {[t[0] for t in dxf_texts]}")
        else:
            for s, d in zip(svg_texts, dxf_texts):
                if abs(s[1] - d[1]) > 0.2 or abs(s[2] - d[2]) > 0.2:
                    fail(f"{name}: '{s[0]}' at {s[1:]} mm in the SVG, {d[1:]} in the DXF")
        # Pixels: the LABELS layer alone and the others alone, over the
        # same extents, at 5 pixels a mm of the page. Not for coordinates
        # near the ends of the doubles, which matplotlib's transforms lose
        # (the texts' places are checked above).
        if name in ("tiny", "huge", "too-large"):
            continue
        sets = []
        for keep in (True, False):
            fig = plt.figure(figsize=(width / 25.4 * 127 / 100, height / 25.4 * 127 / 100), dpi=100)
            ax = fig.add_axes([0, 0, 1, 1])
            ctx = RenderContext(doc)
            ctx.set_current_layout(msp)
            ctx.current_layout_properties.set_colors("#ffffff")
            back = MatplotlibBackend(ax)
            Frontend(ctx, back).draw_entities(e for e in msp if (e.dxf.layer == "LABELS") == keep)
            ax.set_xlim(lo[0], hi[0])
            ax.set_ylim(lo[1], hi[1])
            ax.set_axis_off()
            ax.set_facecolor("white")
            png = os.path.join(tmp, f"{name}-{keep}.dxf.png")
            fig.savefig(png, dpi=100, facecolor="white")
            plt.close(fig)
            sets.append(ink_dark(png))
        both = sets[0] & sets[1]
        if both:
            fail(f"{name}: {len(both)} pixels of the DXF's labels on its lines")
        if len(sets[0]) < 50:
            fail(f"{name}: the DXF's labels do not show")


def ink_dark(png):
    """Inked pixels of a drawing on white: whatever is not near white."""
    import numpy
    from matplotlib import image
    a = image.imread(png)
    ys, xs = numpy.nonzero(a[:, :, :3].min(axis=2) < 0.7)
    return set(zip(xs.tolist(), ys.tolist()))


with tempfile.TemporaryDirectory() as tmp:
    {"svg": check_svg, "dxf": check_dxf}[check](tmp)
print("ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
