#!/usr/bin/env python3
"""Writes the country flag icons, lib/pictures/icons/<CODE>.svg, one per code of the country list.

Every flag is drawn here from simple shapes (stripes, crosses, discs, triangles, stars and a few
simplified emblems) on a 60x40 drawing area, so the pictures are the project's own:

    python3 tools/make_flags.py [output folder]   (default: lib/pictures/icons beside this folder)
    python3 tools/make_flags.py --check            (checks the written files, see check())

Each file is a square 32x32 icon with the flag centred on it and clear above and below: the main
window stretches a flag picture to a square box, so a square picture keeps the flag's proportions.
Nothing is drawn outside the flag's own rectangle (each shape checks its bounds), because the
margins must stay clear. A thin dark border lets light flags stand out on a light background.
The output is deterministic: running the script twice gives the same bytes.
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ET

W, H = 60.0, 40.0
BORDER_WIDTH = 1.8  # about one pixel at the icon's 32-pixel width


def border(x0, x1):
    """The thin dark frame, kept inside the flag's rectangle from x0 to x1."""
    h = BORDER_WIDTH / 2
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="#333" stroke-width="%s"/>' % (
        n(x0 + h), n(h), n(x1 - x0 - BORDER_WIDTH), n(H - BORDER_WIDTH), n(BORDER_WIDTH))

MAX_BYTES = 2600  # the biggest drawings (many stars, the Union Jack) stay well under this

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_OUT = os.path.join(ROOT, "lib", "pictures", "icons")
COUNTRY_LIST = os.path.join(ROOT, "src", "database", "Pays.cpp")

# Colours shared by many flags.
RED, DRED, CRIM = "#d7141a", "#a4161a", "#ce1126"
BLUE, NAVY, LBLUE, SKY = "#0038a8", "#012169", "#75aadb", "#3a9ad9"
GREEN, DGREEN = "#009a49", "#006233"
YEL, GOLD, ORANGE = "#fcd116", "#f2b600", "#ff8c00"
WHITE, BLACK, BROWN = "#fff", "#000", "#8b5a2b"


class OutOfFlag(Exception):
    pass


def n(v):
    """A coordinate as a short text: at most one decimal, no trailing zero."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s.startswith("0.") and len(s) > 2:
        s = s[1:]
    elif s.startswith("-0."):
        s = "-" + s[2:]
    return "-0" if s == "-" else ("0" if s == "-0" else s)


def inside(x0, y0, x1, y1, box=(0, 0, W, H)):
    eps = 0.06
    if x0 < box[0] - eps or y0 < box[1] - eps or x1 > box[2] + eps or y1 > box[3] + eps:
        raise OutOfFlag("shape out of the flag: %.2f,%.2f %.2f,%.2f" % (x0, y0, x1, y1))


def pts_bounds(points, grow=0.0):
    if not points:
        return
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    inside(min(xs) - grow, min(ys) - grow, max(xs) + grow, max(ys) + grow)


# ---- shapes -------------------------------------------------------------------------------------

def rect(x, y, w, h, c):
    inside(x, y, x + w, y + h)
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (n(x), n(y), n(w), n(h), c)


def poly(points, c, stroke=None, sw=0.0):
    pts_bounds(points, sw / 2)
    extra = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(sw)) if stroke else ""
    return '<polygon points="%s" fill="%s"%s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in points), c, extra)


def line(points, c, sw, dash=None):
    """An open line with square-cut ends: its ends reach no further than its end points."""
    edge = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length * sw / 2, (x1 - x0) / length * sw / 2
        edge += [(x0 + nx, y0 + ny), (x0 - nx, y0 - ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny)]
    pts_bounds(edge)
    pts_bounds(points[1:-1], sw / 2)  # round joins
    d = ' stroke-dasharray="%s"' % dash if dash else ""
    j = ' stroke-linejoin="round"' if len(points) > 2 else ""
    return '<polyline points="%s" fill="none" stroke="%s" stroke-width="%s"%s%s/>' % (
        " ".join("%s,%s" % (n(x), n(y)) for x, y in points), c, n(sw), d, j)


def circle(cx, cy, r, c, stroke=None, sw=0.0):
    inside(cx - r - sw / 2, cy - r - sw / 2, cx + r + sw / 2, cy + r + sw / 2)
    if stroke:
        return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            n(cx), n(cy), n(r), c, stroke, n(sw))
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (n(cx), n(cy), n(r), c)


def ellipse(cx, cy, rx, ry, c):
    inside(cx - rx, cy - ry, cx + rx, cy + ry)
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (n(cx), n(cy), n(rx), n(ry), c)


def path(d, c, bounds, stroke=None, sw=0.0):
    """A free path; bounds (x0, y0, x1, y1) is what the path may cover, stroke included."""
    inside(*bounds)
    if stroke:
        return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (d, c, stroke, n(sw))
    return '<path d="%s" fill="%s"/>' % (d, c)


def star_points(cx, cy, r, k=5, inner=0.382, angle=-90.0):
    out = []
    for i in range(2 * k):
        a = math.radians(angle + i * 180.0 / k)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def stars(centres, r, c, k=5, inner=0.382, angle=-90.0):
    """Several stars of one colour as one path: (cx, cy) or (cx, cy, r) per star."""
    parts = []
    for s in centres:
        cx, cy = s[0], s[1]
        rr = s[2] if len(s) > 2 else r
        p = star_points(cx, cy, rr, k, inner, angle)
        pts_bounds(p)
        parts.append("M" + "L".join("%s,%s" % (n(x), n(y)) for x, y in p) + "Z")
    return '<path d="%s" fill="%s"/>' % ("".join(parts), c)


def star(cx, cy, r, c, k=5, inner=0.382, angle=-90.0):
    return poly(star_points(cx, cy, r, k, inner, angle), c)


def sun(cx, cy, r, c, rays=12, disc=0.55):
    return star(cx, cy, r, c, rays, 0.7) + circle(cx, cy, r * disc, c)


def dots(centres, r, c):
    return "".join(circle(x, y, r, c) for x, y in centres)


def crescent(cx, cy, r, c, r2=None, d=None, angle=0.0):
    """A crescent: the disc (cx, cy, r) less a disc of radius r2 moved by d towards angle
    (degrees, 0 = towards the fly, -90 = upwards): the horns point that way."""
    r2 = r * 0.8 if r2 is None else r2
    d = r * 0.35 if d is None else d
    x = (d * d + r * r - r2 * r2) / (2 * d)
    y = math.sqrt(max(r * r - x * x, 0.0))
    a = math.radians(angle)

    def at(px, py):
        return cx + px * math.cos(a) - py * math.sin(a), cy + px * math.sin(a) + py * math.cos(a)

    p1, p2 = at(x, -y), at(x, y)
    large = 1 if x > d else 0
    dd = "M%s,%sA%s,%s 0 1 0 %s,%sA%s,%s 0 %d 1 %s,%sZ" % (
        n(p1[0]), n(p1[1]), n(r), n(r), n(p2[0]), n(p2[1]), n(r2), n(r2), large, n(p1[0]), n(p1[1]))
    return path(dd, c, (cx - r, cy - r, cx + r, cy + r))


def rot(points, cx, cy, deg):
    a = math.radians(deg)
    return [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in points]


# ---- layouts ------------------------------------------------------------------------------------

def hs(*colours, weights=None, x=0.0, y=0.0, w=W, h=H):
    """Horizontal stripes, top to bottom."""
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, top = [], y
    for c, k in zip(colours, weights):
        hh = h * k / total
        out.append(rect(x, top, w, hh, c))
        top += hh
    return "".join(out)


def vs(*colours, weights=None):
    """Vertical stripes, hoist to fly."""
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, left = [], 0.0
    for c, k in zip(colours, weights):
        ww = W * k / total
        out.append(rect(left, 0, ww, H, c))
        left += ww
    return "".join(out)


def alternate(c1, c2, count):
    """count equal stripes, c1 first: one ground and the stripes of the other colour."""
    h = H / count
    return rect(0, 0, W, H, c1) + "".join(rect(0, i * h, W, h, c2) for i in range(1, count, 2))


def nordic(bg, c, inner=None):
    out = rect(0, 0, W, H, bg) + rect(18, 0, 8, H, c) + rect(0, 16, W, 8, c)
    if inner:
        out += rect(20, 0, 4, H, inner) + rect(0, 18, W, 4, inner)
    return out


def hoist_triangle(c, depth, top=0.0, bottom=H):
    return poly([(0, top), (depth, (top + bottom) / 2), (0, bottom)], c)


def diagonal(a, c, x=0.0, y=0.0, w=W, h=H, rising=False):
    """A band of half-width a along the diagonal of a rectangle, from top hoist to bottom fly
    (rising: from bottom hoist to top fly), kept inside the rectangle."""
    L = math.hypot(w, h)
    px, py = a * L / h, a * L / w
    p = [(0, 0), (px, 0), (w, h - py), (w, h), (w - px, h), (0, py)]
    if rising:
        p = [(w - u, v) for u, v in p]
    return poly([(x + u, y + v) for u, v in p], c)


def saltire(a, c, x=0.0, y=0.0, w=W, h=H):
    return diagonal(a, c, x, y, w, h) + diagonal(a, c, x, y, w, h, rising=True)


def union_jack(x=0.0, y=0.0, w=W, h=H):
    return (rect(x, y, w, h, NAVY) + saltire(h * 0.1, WHITE, x, y, w, h) + saltire(h * 0.035, CRIM, x, y, w, h)
            + rect(x + w * 0.4167, y, w * 0.1667, h, WHITE) + rect(x, y + h * 0.3333, w, h * 0.3333, WHITE)
            + rect(x + w * 0.45, y, w * 0.1, h, CRIM) + rect(x, y + h * 0.4, w, h * 0.2, CRIM))


def ensign(bg):
    return rect(0, 0, W, H, bg) + union_jack(0, 0, 30, 20)


def eagle(cx, cy, s, c, heads=2):
    """A spread eagle seen from the front, about 26*s wide and 22*s high."""
    half = [(0, -6), (3, -8), (12, -11), (13, -6), (11, -2), (12.5, 0.5), (8, 1), (5, 2), (4, 8), (1.5, 7), (0, 11)]
    pts = [(cx + u * s, cy + v * s) for u, v in half]
    pts += [(cx - u * s, cy + v * s) for u, v in reversed(half[1:-1])]
    out = poly(pts, c)
    if heads == 2:
        out += circle(cx - 3 * s, cy - 9.5 * s, 2.2 * s, c) + circle(cx + 3 * s, cy - 9.5 * s, 2.2 * s, c)
    else:
        out += circle(cx, cy - 8.5 * s, 2.6 * s, c)
    return out


def shield(x, y, w, h, c, stroke=None, sw=0.0):
    return poly([(x, y), (x + w, y), (x + w, y + h * 0.7), (x + w / 2, y + h), (x, y + h * 0.7)], c, stroke, sw)


# ---- the flags ----------------------------------------------------------------------------------

def f_abk():
    return (alternate("#00933c", WHITE, 7) + rect(0, 0, 25, 17.1, "#c8102e") + rect(10.5, 6.5, 4, 6, WHITE)
            + dots([(12.5 + 7 * math.cos(math.radians(a)), 10 + 7 * math.sin(math.radians(a)))
                    for a in range(-170, 11, 30)], 0.9, WHITE))


def f_afg():
    return vs(BLACK, "#be0000", "#007a36") + circle(30, 20, 6, "none", WHITE, 1.4) + rect(28.5, 16, 3, 6, WHITE)


def f_afr():
    return (hs("#e03c31", "#001489") + poly([(0, 0), (9, 0), (29, 13.3), (60, 13.3), (60, 26.7), (29, 26.7), (9, 40), (0, 40)], WHITE)
            + poly([(0, 0), (4.5, 0), (27, 16), (60, 16), (60, 24), (27, 24), (4.5, 40), (0, 40)], "#007749")
            + poly([(0, 4), (23.5, 20), (0, 36)], "#ffb81c") + poly([(0, 7.5), (18.5, 20), (0, 32.5)], BLACK))


def f_alb():
    return rect(0, 0, W, H, "#e41e20") + eagle(30, 20, 1.15, BLACK)


def f_alg():
    return vs("#006233", WHITE) + crescent(30, 20, 9.5, "#d21034", 7.6, 3.2) + star(34.5, 20, 4, "#d21034", angle=180)


def f_and():
    return (vs("#10069f", "#fedd00", "#d50032", weights=[8, 9, 8]) + shield(26, 13, 8, 12, "#c7a200")
            + rect(28, 15, 4, 6, "#d50032"))


def f_ang():
    return (hs("#cc092f", BLACK) + path("M24,26A8,8 0 0 0 36,13", "none", (22, 11, 38, 28), "#ffcb00", 2.4)
            + line([(24, 27), (35, 17)], "#ffcb00", 1.8) + star(27.5, 16.5, 3.6, "#ffcb00"))


def f_ant():
    return rect(0, 0, W, H, "#3a7dce") + poly([(16, 20), (20, 12), (28, 10), (36, 13), (42, 11), (46, 17), (44, 24),
                                              (38, 29), (30, 28), (24, 31), (18, 27)], WHITE)


def f_arg():
    return hs(LBLUE, WHITE, LBLUE) + sun(30, 20, 5.2, "#f6b40e", 16, 0.6)


def f_arm():
    return hs("#d90012", "#0033a0", "#f2a800")


def f_ars():
    g = "#006c35"
    return (rect(0, 0, W, H, g) + rect(16, 12, 7, 4, WHITE) + rect(25, 10, 3, 6, WHITE) + rect(30, 12, 6, 4, WHITE)
            + rect(38, 10, 2, 6, WHITE) + rect(42, 12, 4, 4, WHITE) + rect(14, 25, 32, 1.8, WHITE)
            + rect(40, 23.5, 1.5, 4.8, WHITE))


def f_atg():
    return (rect(0, 0, W, H, "#ce1126") + poly([(0, 0), (60, 0), (48, 16), (12, 16)], BLACK)
            + sun(30, 16, 8, "#fcd116", 16, 0.5) + poly([(12, 16), (48, 16), (42, 24), (18, 24)], "#0072c6")
            + poly([(18, 24), (42, 24), (30, 40)], WHITE))


def f_aus():
    return (ensign(NAVY) + star(15, 30, 5.5, WHITE, 7, 0.45)
            + stars([(45, 34, 2.8), (38, 18.5, 2.5), (45, 7, 2.5), (52, 15.5, 2.3)], 0, WHITE, 7, 0.45)
            + star(48, 22.5, 1.4, WHITE))


def f_aut():
    return hs("#c8102e", WHITE, "#c8102e")


def f_aza():
    g = "#00823b"
    return (rect(0, 0, W, H, WHITE) + rect(0, 0, 15, H, "#f28c28")
            + "".join(rect(15, y, 45, 4.4, g) for y in (0, 8.9, 17.8, 26.7, 35.6)) + rect(15, 0, 20, 22, g)
            + crescent(24, 11, 6, WHITE, 4.8, 2.2) + star(28, 11, 2.3, WHITE))


def f_aze():
    return hs("#00b5e2", "#ef3340", "#509e2f") + crescent(28.5, 20, 5, WHITE, 4, 1.6) + star(33, 20, 2.4, WHITE, 8, 0.5)


def f_bah():
    return hs("#00778b", "#ffc72c", "#00778b") + hoist_triangle(BLACK, 26)


def f_ban():
    return rect(0, 0, W, H, "#006a4e") + circle(27, 20, 9, "#f42a41")


def f_bar():
    pts = [(0, 0), (16, 0)]
    for i in range(5):
        pts += [(23, 4 + 8 * i), (16, 8 + 8 * i)]
    return rect(0, 0, W, H, "#ce1126") + poly(pts + [(0, 40)], WHITE)


def f_bel():
    return vs(BLACK, "#fdda24", "#ef3340")


def f_ben():
    return rect(24, 0, 36, 20, "#fcd116") + rect(24, 20, 36, 20, "#e8112d") + rect(0, 0, 24, H, "#008751")


def f_ber():
    return (ensign("#c8102e") + shield(39, 10, 12, 17, WHITE) + poly([(42, 15), (48, 15), (48, 21), (45, 24), (42, 21)], "#c8102e"))


def f_bho():
    return (poly([(0, 0), (60, 0), (0, 40)], "#ffd520") + poly([(60, 0), (60, 40), (0, 40)], "#ff4e12")
            + poly([(11, 31), (18, 23), (26, 21), (32, 15), (41, 12), (48, 7), (46, 12), (39, 17), (33, 20), (27, 26), (19, 27)], WHITE))


def f_bie():
    pts = []
    for i in range(5):
        y = 2 + 8 * i
        pts.append(poly([(3, y), (5, y + 3), (3, y + 6), (1, y + 3)], "#c8313e"))
    return hs("#c8313e", "#4aa657", weights=[2, 1]) + rect(0, 0, 6, H, WHITE) + "".join(pts)


def f_bir():
    return hs("#fecb00", "#34b233", "#ea2839") + star(30, 21.5, 14, WHITE)


def f_blz():
    return (hs("#ce1126", "#003f87", "#ce1126", weights=[1, 8, 1]) + circle(30, 20, 12, WHITE)
            + circle(30, 20, 10, "none", "#2e8b3a", 2) + shield(26.5, 15, 7, 9, "#8c5a2b"))


def f_bol():
    return hs("#d52b1e", "#f9e300", "#007934")


def f_bos():
    s = [(16 + 30 * y / 40 - 5.5, y) for y in (3, 8, 13, 18, 23, 28, 33)]
    return rect(0, 0, W, H, "#002395") + poly([(16, 0), (46, 0), (46, 40)], "#fecb00") + stars(s, 2.3, WHITE)


def f_bot():
    return rect(0, 0, W, H, "#75aadb") + rect(0, 15, W, 10, WHITE) + rect(0, 16.7, W, 6.6, BLACK)


def f_brb():
    return (vs("#00267f", "#ffc726", "#00267f") + poly([(23.5, 10), (25.5, 10), (25.5, 17), (29, 17), (29, 9), (31, 9),
            (31, 17), (34.5, 17), (34.5, 10), (36.5, 10), (36.5, 19), (31, 19), (31, 31), (29, 31), (29, 19), (23.5, 19)], BLACK))


def f_brd():
    r, g = "#ce1126", "#1eb53a"
    return (poly([(0, 0), (60, 0), (30, 20)], r) + poly([(0, 40), (60, 40), (30, 20)], r)
            + poly([(0, 0), (0, 40), (30, 20)], g) + poly([(60, 0), (60, 40), (30, 20)], g)
            + saltire(3.2, WHITE) + circle(30, 20, 10, WHITE)
            + stars([(30, 15.8), (26.2, 22.5), (33.8, 22.5)], 2.8, r, 6, 0.55))


def f_bre():
    return (rect(0, 0, W, H, "#009c3b") + poly([(30, 4), (56, 20), (30, 36), (4, 20)], "#ffdf00")
            + circle(30, 20, 9.5, "#002776") + path("M20.6,18.2Q31,15 39.4,22.6", "none", (20, 14, 40, 24), WHITE, 1.6)
            + dots([(26, 23), (30, 25), (34, 24.5), (31, 21), (27.5, 26.5)], 0.7, WHITE))


def f_bru():
    return (rect(0, 0, W, H, "#f7e017") + poly([(0, 3), (0, 13), (60, 31), (60, 21)], WHITE)
            + poly([(0, 13), (0, 21), (60, 39), (60, 31)], BLACK)
            + crescent(30, 24, 6, "#cf1126", 5, 2, -90) + rect(29, 11, 2, 12, "#cf1126")
            + poly([(25, 13), (35, 13), (30, 9)], "#cf1126"))


def f_bul():
    return hs(WHITE, "#00966e", "#d62612")


def f_bur():
    return hs("#ef2b2d", "#009e49") + star(30, 20, 6.5, "#fcd116")


def f_cam():
    return vs("#007a5e", "#ce1126", "#fcd116") + star(30, 20, 5.5, "#fcd116")


def f_can():
    half = [(0, -10), (1.8, -6.6), (3.4, -7.4), (2.8, -2.4), (5.6, -5.2), (6.2, -3.8), (9.2, -4.4),
            (8.2, -1.4), (9.4, -0.8), (4.8, 3), (5.4, 4.6), (0.5, 4), (0.5, 8.5)]
    pts = [(30 + x * 1.05, 19.5 + y * 1.05) for x, y in half]
    pts += [(30 - x * 1.05, 19.5 + y * 1.05) for x, y in reversed(half[1:])]
    return vs("#d80621", WHITE, "#d80621", weights=[1, 2, 1]) + poly(pts, "#d80621")


def f_cap():
    ring = [(22.5 + 9.5 * math.cos(math.radians(a)), 25 + 9.5 * math.sin(math.radians(a))) for a in range(0, 360, 36)]
    return (hs("#003893", WHITE, "#cf2027", WHITE, "#003893", weights=[6, 1, 1, 1, 3]) + stars(ring, 1.6, "#f7d116"))


def f_cea():
    return (hs("#003082", WHITE, "#289728", "#ffce00") + rect(25, 0, 10, H, "#d21034") + star(8, 5, 3.8, "#ffce00"))


def f_chi():
    y = "#ffde00"
    return (rect(0, 0, W, H, "#de2910") + star(10, 10, 6, y)
            + stars([(20, 4, 2, 40), (24, 8, 2, 20), (24, 14, 2, 0), (20, 18, 2, -20)], 2, y))


def f_chl():
    return hs(WHITE, "#d52b1e") + rect(0, 0, 20, 20, "#0039a6") + star(10, 10, 5, WHITE)


def f_chy():
    return (rect(0, 0, W, H, WHITE) + poly([(14, 20), (18, 16), (28, 15), (34, 13), (40, 12), (48, 7.5), (42, 14),
                                               (40, 19), (34, 23), (27, 25), (20, 24)], "#d57800")
            + path("M20,29Q24,33 29,31M40,29Q36,33 31,31", "none", (19, 28, 41, 33), "#4e5b31", 1.8))


def f_cmb():
    out = hs("#032ea1", "#e00025", "#032ea1", weights=[1, 2, 1]) + rect(17, 24, 26, 3.5, WHITE)
    for x, hgt, w in ((20, 6, 3.4), (25, 8, 3.4), (30, 11, 4), (35, 8, 3.4), (40, 6, 3.4)):
        out += poly([(x - w / 2, 24), (x, 24 - hgt), (x + w / 2, 24)], WHITE)
    return out


def f_col():
    return hs("#fcd116", "#003893", "#ce1126", weights=[2, 1, 1])


def f_com():
    return (hs("#ffc61e", WHITE, "#ce1126", "#3a75c4") + hoist_triangle("#3d8e33", 22)
            + crescent(9, 20, 6.5, WHITE, 5.5, 2.2) + stars([(12, y) for y in (14, 18, 22, 26)], 1.3, WHITE))


def f_con():
    return (poly([(0, 0), (40, 0), (0, 40)], "#009543") + poly([(40, 0), (60, 0), (20, 40), (0, 40)], "#fbde4a")
            + poly([(60, 0), (60, 40), (20, 40)], "#dc241f"))


def f_cos():
    return hs("#002b7f", WHITE, "#ce1126", WHITE, "#002b7f", weights=[1, 1, 2, 1, 1])


def f_cot():
    return vs("#f77f00", WHITE, "#009e60")


def f_crn():
    return (hs("#024fa2", WHITE, "#ed1c27", WHITE, "#024fa2", weights=[6, 1, 15, 1, 6])
            + circle(20, 20, 8, WHITE) + star(20, 20.6, 7.6, "#ed1c27"))


def f_cro():
    out = hs("#ff0000", WHITE, "#171796") + shield(24.5, 11, 11, 15, WHITE, "#ff0000", 0.6)
    for i in range(4):
        for j in range(3):
            if (i + j) % 2 == 0:
                out += rect(24.5 + j * 11 / 3, 11 + i * 2.6, 11 / 3, 2.6, "#ff0000")
    return out


def f_crs():
    cx, cy, r, a = 30, 20, 8, -33.7

    def p(x, y):
        return rot([(x, y)], cx, cy, a)[0]

    left, right = p(-r, 0), p(r, 0)
    mid = p(0, 0)
    red = "M%s,%sA%s,%s 0 0 1 %s,%sA%s,%s 0 0 0 %s,%sA%s,%s 0 0 1 %s,%sZ" % (
        n(left[0]), n(left[1]), n(r), n(r), n(right[0]), n(right[1]), n(r / 2), n(r / 2), n(mid[0]), n(mid[1]),
        n(r / 2), n(r / 2), n(left[0]), n(left[1]))
    out = rect(0, 0, W, H, WHITE) + circle(cx, cy, r, "#0047a0") + path(red, "#cd2e3a", (22, 12, 38, 28))
    for k, (dx, dy) in enumerate(((-1, -1), (1, -1), (1, 1), (-1, 1))):
        ang = math.degrees(math.atan2(dy * 2, dx * 3))
        for b in (-2, 0, 2):
            ox, oy = cx + dx * 17 + b * math.cos(math.radians(ang)), cy + dy * 12 + b * math.sin(math.radians(ang))
            out += poly(rot([(-0.6, -3.2), (0.6, -3.2), (0.6, 3.2), (-0.6, 3.2)], ox, oy, ang), BLACK)
    return out


def f_cub():
    return alternate("#002a8f", WHITE, 5) + hoist_triangle("#cf142b", 27) + star(9.5, 20, 5.5, WHITE)


def f_dan():
    return nordic("#c8102e", WHITE)


def f_div():
    # No single flag: a small globe on a neutral ground.
    return (rect(0, 0, W, H, "#e6e6e6") + circle(30, 20, 15, "#3a7dce")
            + poly([(21, 12), (27, 9), (29, 14), (25, 19), (26, 26), (22, 28), (19, 21)], "#4caf50")
            + poly([(33, 10), (40, 12), (42, 18), (37, 24), (34, 30), (31, 22), (34, 17)], "#4caf50")
            + path("M30,5A6.5,15 0 0 0 30,35A6.5,15 0 0 0 30,5ZM15,20H45M17,12.5H43M17,27.5H43", "none",
                   (14, 4, 46, 36), WHITE, 0.8))


def f_dji():
    return hs("#6ab2e7", "#12ad2b") + hoist_triangle(WHITE, 27) + star(9, 20, 4.5, "#d7141a")


def f_dom():
    g = "#006b3f"
    ring = [(30 + 7 * math.cos(math.radians(a)), 20 + 7 * math.sin(math.radians(a))) for a in range(0, 360, 36)]
    return (rect(0, 0, W, H, g) + rect(25, 0, 3.3, H, "#fcd116") + rect(28.3, 0, 3.4, H, BLACK) + rect(31.7, 0, 3.3, H, WHITE)
            + rect(0, 15, W, 3.3, "#fcd116") + rect(0, 18.3, W, 3.4, BLACK) + rect(0, 21.7, W, 3.3, WHITE)
            + circle(30, 20, 9.5, "#d41c30") + ellipse(30, 20, 2.2, 3.8, "#6b2f8f") + dots(ring, 1, "#00a651"))


def f_eau():
    return hs("#00732f", WHITE, BLACK) + rect(0, 0, 15, H, "#ff0000")


def f_egy():
    return hs("#ce1126", WHITE, BLACK) + eagle(30, 20, 0.45, "#c09300", heads=1)


def f_equ():
    return (hs("#ffdd00", "#034ea2", "#ed1c24", weights=[2, 1, 1]) + ellipse(30, 21, 4.5, 5.5, "#8c6b2b")
            + ellipse(30, 21, 3.3, 4.3, "#6fb3e0") + poly([(23, 14), (30, 16.5), (37, 14), (30, 13)], "#333"))


def f_ery():
    return (poly([(0, 0), (60, 0), (60, 20)], "#12ad2b") + poly([(0, 40), (60, 40), (60, 20)], "#4189dd")
            + poly([(0, 0), (60, 20), (0, 40)], "#ea0437") + circle(13, 20, 6.5, "none", "#ffc726", 1.4)
            + line([(13, 14.5), (13, 25.5)], "#ffc726", 1.2))


def f_esp():
    return (hs("#aa151b", "#f1bf00", "#aa151b", weights=[1, 2, 1]) + rect(12, 15, 1.5, 10, "#8c8c8c")
            + rect(22.5, 15, 1.5, 10, "#8c8c8c") + shield(14.5, 14.5, 7, 10, "#aa151b", "#c8b100", 1))


def f_est():
    return hs("#0072ce", BLACK, WHITE)


def f_eth():
    return hs("#078930", "#fcdd09", "#da121a") + circle(30, 20, 8.5, "#0f47af") + star(30, 20.5, 6.3, "#fcdd09")


def f_eur():
    ring = [(30 + 12 * math.cos(math.radians(a)), 20 + 12 * math.sin(math.radians(a))) for a in range(0, 360, 30)]
    return rect(0, 0, W, H, "#003399") + stars(ring, 2.2, "#ffcc00")


def f_fid():
    b = "#68bfe5"
    return (ensign(b) + shield(39, 11, 14, 19, WHITE) + rect(39, 11, 14, 4, "#ce1126")
            + rect(45.2, 15, 1.6, 13, "#ce1126") + rect(39, 20, 14, 1.6, "#ce1126") + ellipse(46, 13, 3, 1.2, "#fcd116"))


def f_fin():
    return nordic(WHITE, "#002f6c")


def f_fra():
    return vs("#002395", WHITE, "#ed2939")


def f_gab():
    return hs("#009e60", "#fcd116", "#3a75c4")


def f_gam():
    return hs("#ce1126", WHITE, "#0c1c8c", WHITE, "#3a7728", weights=[6, 1, 4, 1, 6])


def f_gb():
    return union_jack()


def f_gha():
    return hs("#ce1126", "#fcd116", "#006b3f") + star(30, 20.5, 6.5, BLACK)


def f_grd():
    r, y, g = "#ce1126", "#fcd116", "#007a5e"
    return (rect(0, 0, W, H, r) + poly([(5, 5), (55, 5), (30, 20)], y) + poly([(5, 35), (55, 35), (30, 20)], y)
            + poly([(5, 5), (5, 35), (30, 20)], g) + poly([(55, 5), (55, 35), (30, 20)], g)
            + circle(30, 20, 6, r) + star(30, 20.4, 4.5, y)
            + stars([(15, 2.5), (30, 2.5), (45, 2.5), (15, 37.5), (30, 37.5), (45, 37.5)], 2.1, y)
            + ellipse(12, 20, 2, 2.8, "#c8541e"))


def f_gre():
    b = "#0d5eaf"
    s = H / 9
    return (alternate(b, WHITE, 9) + rect(0, 0, 5 * s, 5 * s, b) + rect(2 * s, 0, s, 5 * s, WHITE)
            + rect(0, 2 * s, 5 * s, s, WHITE))


def f_gua():
    return (vs("#4997d0", WHITE, "#4997d0") + circle(30, 20, 5.5, "none", "#3a8d3a", 1.6)
            + line([(26, 24), (34, 16)], "#8c8c8c", 1) + line([(26, 16), (34, 24)], "#8c8c8c", 1)
            + ellipse(30, 19, 1.8, 2.5, "#3a8d3a"))


def f_gub():
    return (rect(20, 0, 40, 20, "#fcd116") + rect(20, 20, 40, 20, "#009e49") + rect(0, 0, 20, H, "#ce1126")
            + star(10, 20.5, 5.5, BLACK))


def f_gue():
    return (hs("#3e9a00", WHITE, "#e32118") + hoist_triangle("#0073ce", 14) + shield(27, 15, 6, 9, "#c0c0c0")
            + circle(30, 18.5, 2, "#3e9a00") + rect(29.5, 19.5, 1, 3, BROWN))


def f_gui():
    return vs("#ce1126", "#fcd116", "#009460")


def f_guy():
    return (rect(0, 0, W, H, "#009e49") + poly([(0, 0), (60, 20), (0, 40)], WHITE)
            + poly([(0, 2.6), (55, 20), (0, 37.4)], "#fcd116") + poly([(0, 0), (31, 20), (0, 40)], BLACK)
            + poly([(0, 2.5), (27.5, 20), (0, 37.5)], "#ce1126"))


def f_hai():
    return (hs("#00209f", "#d21034") + rect(21, 13, 18, 14, WHITE) + rect(29.3, 15, 1.4, 8, BROWN)
            + circle(30, 16, 3, "#2f8f3f") + rect(23, 23, 14, 2.5, "#2f8f3f"))


def f_hau():
    pts = [(58.5, 1.5)]
    x, y = 58.5, 1.5
    while y < 18:
        x -= 4
        pts += [(x, y), (x, y + 4)]
        y += 4
    pts = pts[:-1] + [(x, 20)]
    lower = [(u, 40 - v) for u, v in reversed(pts[:-1])]
    return hs("#d90012", "#0033a0", "#f2a800") + line(pts + lower, WHITE, 2.2)


def f_hk():
    out = rect(0, 0, W, H, "#de2910")
    petal = [(0, 0), (2.6, -3.2), (2.8, -7), (0.6, -10), (-1.4, -8), (-0.6, -4)]
    for k in range(5):
        out += poly(rot(petal, 30, 20, k * 72 + 10), WHITE)
    return out


def f_hnd():
    b = "#0073cf"
    return hs(b, WHITE, b) + stars([(30, 20), (23, 16.5), (23, 23.5), (37, 16.5), (37, 23.5)], 2.1, b)


def f_hol():
    return hs("#ae1c28", WHITE, "#21468b")


def f_hon():
    return hs("#ce2939", WHITE, "#477050")


def f_ido():
    return hs("#ce1126", WHITE)


def f_ilm():
    return hs("#ea2839", "#1a206d", "#ffd500", "#00a551")


def f_ima():
    return (rect(0, 0, W, H, "#003893") + poly([(0, 40), (60, 2), (60, 8.5)], "#dd7500")
            + poly([(0, 40), (60, 8.5), (60, 15)], WHITE) + star(12, 11, 7, WHITE, 24, 0.45))


def f_inc():
    # The unknown country: a grey flag with a question mark.
    return (rect(0, 0, W, H, "#a6a6a6")
            + path("M23.5,14.5Q23.5,7 30,7Q36.5,7 36.5,13Q36.5,17.5 30,20L30,25", "none", (21, 5, 39, 26), WHITE, 4)
            + circle(30, 31.5, 2.4, WHITE))


def f_ind():
    spokes = "".join("M%s,%sL%s,%s" % (n(30 + 5 * math.cos(math.radians(a))), n(20 + 5 * math.sin(math.radians(a))),
                                       n(30 - 5 * math.cos(math.radians(a))), n(20 - 5 * math.sin(math.radians(a))))
                     for a in range(0, 180, 30))
    nav = "#000080"
    return (hs("#ff9933", WHITE, "#138808") + circle(30, 20, 5.2, "none", nav, 1)
            + path(spokes, "none", (24.5, 14.5, 35.5, 25.5), nav, 0.5))


def f_ira():
    g, r = "#239f40", "#da0000"
    return (hs(g, WHITE, r) + line([(0, 12.6), (60, 12.6)], WHITE, 0.8, "1.5 1.5")
            + line([(0, 27.4), (60, 27.4)], WHITE, 0.8, "1.5 1.5")
            + path("M26.8,15.5Q24.5,20 26.8,24.5M33.2,15.5Q35.5,20 33.2,24.5", "none", (23.5, 15, 36.5, 25), r, 1.2)
            + rect(29.4, 14.5, 1.2, 11, r))


def f_irk():
    return (hs("#ce1126", WHITE, BLACK)
            + path("M20,23H26V18M29,23V17M32,23H38V19H34", "none", (19, 16, 39, 24), "#007a3d", 1.4))


def f_irl():
    return vs("#169b62", WHITE, "#ff883e")


def f_isl():
    return nordic("#02529c", WHITE, "#dc1e35")


def f_isr():
    b = "#0038b8"
    return (rect(0, 0, W, H, WHITE) + rect(0, 4, W, 6, b) + rect(0, 30, W, 6, b)
            + poly([(30, 12.5), (36.5, 23.8), (23.5, 23.8)], "none", b, 1.4)
            + poly([(30, 27.5), (36.5, 16.2), (23.5, 16.2)], "none", b, 1.4))


def f_ita():
    return vs("#009246", WHITE, "#ce2b37")


def f_jam():
    g, y = "#009b3a", "#fed100"
    return (poly([(0, 0), (60, 0), (30, 20)], g) + poly([(0, 40), (60, 40), (30, 20)], g)
            + poly([(0, 0), (0, 40), (30, 20)], BLACK) + poly([(60, 0), (60, 40), (30, 20)], BLACK) + saltire(3.5, y))


def f_jap():
    return rect(0, 0, W, H, WHITE) + circle(30, 20, 12, "#bc002d")


def f_jor():
    return hs(BLACK, WHITE, "#007a3d") + hoist_triangle("#ce1126", 30) + star(11, 20, 3.2, WHITE, 7, 0.5)


def f_kaz():
    gold = "#fec50c"
    return (rect(0, 0, W, H, "#00afca") + sun(32, 17, 9, gold, 16, 0.55)
            + path("M22,28Q32,22 42,28", "none", (21, 23, 43, 29), gold, 1.6)
            + line([(4.5, 0), (4.5, 40)], gold, 2.4, "2 1.5"))


def f_kbt():
    out = rect(0, 0, W, H, "#ce1126") + sun(30, 22, 10, "#fcd116", 17, 0.55) + rect(0, 22, W, 18, "#003f87")
    for y in (25, 31, 37):
        out += path("M0,%sq5,-2 10,0t10,0t10,0t10,0t10,0t10,0" % y, "none", (0, y - 3, W, y + 3), WHITE, 1.8)
    return out + poly([(18, 10), (26, 6.5), (30, 9), (34, 6.5), (42, 10), (34, 8.8), (30, 11), (26, 8.8)], "#fcd116")


def f_ken():
    return (hs(BLACK, WHITE, "#b22234", WHITE, "#006600", weights=[6, 1, 6, 1, 6])
            + line([(22, 32), (38, 8)], WHITE, 1) + line([(38, 32), (22, 8)], WHITE, 1)
            + ellipse(30, 20, 5.5, 11, BLACK) + ellipse(30, 20, 2.8, 10.5, "#b22234") + ellipse(30, 20, 1, 2.5, WHITE))


def f_kir():
    return (rect(0, 0, W, H, "#e8112d") + sun(30, 20, 11, "#ffef00", 20, 0.5) + circle(30, 20, 5, "#e8112d")
            + circle(30, 20, 4.2, "#ffef00")
            + path("M26,20H34M28,17Q30,20 28,23M32,17Q30,20 32,23", "none", (25, 16, 35, 24), "#e8112d", 0.7))


def f_kos():
    b = "#244aa5"
    arc = [(30 + 13 * math.cos(math.radians(a)), 23 + 13 * math.sin(math.radians(a))) for a in range(-145, -30, 23)]
    return (rect(0, 0, W, H, b) + poly([(22, 22), (27, 17), (33, 16), (38, 20), (37, 27), (31, 32), (24, 28)], "#d0a650")
            + stars(arc, 1.8, WHITE))


def f_kow():
    return hs("#007a3d", WHITE, "#ce1126") + poly([(0, 0), (15, 13.3), (15, 26.7), (0, 40)], BLACK)


def f_lao():
    return hs("#ce1126", "#002868", "#ce1126", weights=[1, 2, 1]) + circle(30, 20, 8, WHITE)


def f_lbn():
    return (hs("#ed1c24", WHITE, "#ed1c24", weights=[1, 2, 1])
            + poly([(30, 11), (35, 17), (33, 17), (37, 22), (34, 22), (38, 27), (31, 27), (31, 29), (29, 29),
                    (29, 27), (22, 27), (26, 22), (23, 22), (27, 17), (25, 17)], "#00a651"))


def f_lbr():
    s = H / 11
    return alternate("#bf0a30", WHITE, 11) + rect(0, 0, 5 * s, 5 * s, "#002868") + star(2.5 * s, 2.5 * s, 6, WHITE)


def f_les():
    return (hs("#00209f", WHITE, "#009543", weights=[3, 4, 3])
            + poly([(22, 26), (38, 26), (32, 20), (31, 16), (29, 16), (28, 20)], BLACK) + circle(30, 15, 1.2, BLACK))


def f_let():
    return hs("#9e3039", WHITE, "#9e3039", weights=[2, 1, 2])


def f_lib():
    return hs("#e70013", BLACK, "#239e46", weights=[1, 2, 1]) + crescent(28.5, 20, 5.5, WHITE, 4.4, 1.9) + star(33, 20, 2.5, WHITE)


def f_lie():
    return (hs("#002b7f", "#ce1126")
            + poly([(7, 14), (17, 14), (17, 8.5), (15, 11), (12, 6.5), (9, 11), (7, 8.5)], "#ffd83d"))


def f_lit():
    return hs("#fdb913", "#006a44", "#c1272d")


def f_lux():
    return hs("#ed2939", WHITE, "#00a1de")


def f_mad():
    return rect(20, 0, 40, 20, "#fc3d32") + rect(20, 20, 40, 20, "#007e3a") + rect(0, 0, 20, H, WHITE)


def f_mal():
    y = "#ffcc00"
    return (alternate("#cc0001", WHITE, 14) + rect(0, 0, 30, 40 * 8 / 14, "#010066")
            + crescent(11, 11.4, 7.5, y, 6.2, 2.4) + star(20, 11.4, 5, y, 14, 0.45))


def f_mar():
    return rect(0, 0, W, H, "#c1272d") + poly(star_points(30, 20.8, 8.5, inner=0.382), "none", "#006233", 1.6)


def f_mau():
    gold = "#ffd700"
    return (hs("#d01c1f", "#00a95c", "#d01c1f", weights=[3, 14, 3]) + crescent(30, 21, 9.5, gold, 8, 3.2, -90)
            + star(30, 14.5, 3.5, gold))


def f_mex():
    return (vs("#006847", WHITE, "#ce1126") + eagle(30, 18.5, 0.42, "#8c5a2b", heads=1)
            + path("M24.5,22Q30,28.5 35.5,22", "none", (23.5, 21, 36.5, 27.5), "#3a8d3a", 1.5))


def f_mgl():
    r, g = "#c4272f", "#f9cf02"
    return (vs(r, "#015197", r) + poly([(10, 4), (11.6, 8), (8.4, 8)], g) + circle(10, 11, 2, g)
            + rect(7, 14.5, 6, 1.2, g) + circle(10, 21.5, 3, g) + rect(7, 26.5, 6, 1.2, g)
            + rect(5.3, 14.5, 1.2, 13.2, g) + rect(13.5, 14.5, 1.2, 13.2, g))


def f_mic():
    return rect(0, 0, W, H, "#75b2dd") + stars([(30, 10), (21, 20), (39, 20), (30, 30)], 3.4, WHITE)


def f_mld():
    return rect(0, 0, W, H, "#d21034") + rect(15, 10, 30, 20, "#007e3a") + crescent(31, 20, 7, WHITE, 5.8, 2.4)


def f_mli():
    return vs("#14b53a", "#fcd116", "#ce1126")


def f_mlt():
    grey = "#a0a0a0"
    return vs(WHITE, "#cf142b") + rect(6, 3, 3, 9, grey) + rect(3, 6, 9, 3, grey)


def f_mlw():
    # The rising sun's lower half is hidden by the red stripe drawn over it.
    return (rect(0, 0, W, 13.4, BLACK) + star(30, 13.3, 9, "#ce1126", 16, 0.6) + rect(0, 13.3, W, 13.4, "#ce1126")
            + rect(0, 26.7, W, 13.3, "#339e35"))


def f_mol():
    return vs("#0046ae", "#ffd200", "#cc092f") + eagle(30, 19, 0.45, "#a0522d", heads=1) + shield(27.5, 18, 5, 7, "#cc092f")


def f_mon():
    return hs("#ce1126", WHITE)


def f_moz():
    return (hs("#009a44", WHITE, BLACK, WHITE, "#fce100", weights=[9.5, 1, 9, 1, 9.5]) + hoist_triangle("#d21034", 27)
            + star(10, 20, 6.5, "#fce100") + rect(7, 18, 6, 3.5, WHITE) + line([(6, 24), (14, 16)], BLACK, 1))


def f_mtg():
    gold = "#d3ae3b"
    return (rect(0, 0, W, H, gold) + rect(2.5, 2.5, 55, 35, "#c40308") + eagle(30, 20, 0.8, gold))


def f_nam():
    return (poly([(0, 0), (60, 0), (0, 40)], "#003580") + poly([(60, 0), (60, 40), (0, 40)], "#009543")
            + diagonal(8.5, WHITE, rising=True) + diagonal(6.5, "#d21034", rising=True) + sun(11, 10, 6.5, "#ffce00", 12, 0.5))


def f_nau():
    return rect(0, 0, W, H, "#002b7f") + rect(0, 19, W, 2, "#ffc61e") + star(15, 29, 5.5, WHITE, 12, 0.5)


def f_nep():
    # The only flag that is no rectangle: two pennants, drawn with their own blue edge.
    x0, w = 15.5, 29
    shape = [(x0, 1.5), (x0 + w, 20.5), (x0 + w * 0.4, 20.5), (x0 + w, 38.5), (x0, 38.5)]
    return (poly(shape, "#dc143c", "#003893", 2.6) + crescent(x0 + 8.5, 12, 4.6, WHITE, 4, 1.8, -90)
            + star(x0 + 8.5, 29, 5, WHITE, 12, 0.55))


def f_ngr():
    return hs("#e05206", WHITE, "#0db02b") + circle(30, 20, 4.5, "#e05206")


def f_nic():
    b = "#0067c6"
    return hs(b, WHITE, b) + circle(30, 20, 4.5, "none", "#c8a400", 1) + poly([(30, 16.8), (33, 22), (27, 22)], "#3aa64a")


def f_nig():
    return vs("#008751", WHITE, "#008751")


def f_nor():
    return nordic("#ba0c2f", WHITE, "#00205b")


def f_nz():
    out = ensign(NAVY)
    for x, y, r in ((45, 33, 3.3), (39, 17.5, 3), (51, 15.5, 2.7), (45, 7, 2.7)):
        out += star(x, y, r, WHITE) + star(x, y + 0.1, r * 0.62, "#c8102e")
    return out


def f_ods():
    return hs(WHITE, "#d91e18", "#ffd500")


def f_oma():
    return (hs(WHITE, "#db161b", "#008000") + rect(0, 0, 15, H, "#db161b")
            + path("M4,4L11,11M11,4L4,11M7.5,3.5V12", "none", (3, 3, 12, 12.5), WHITE, 1.2) + circle(7.5, 7.5, 1.5, WHITE))


def f_oug():
    return (hs(BLACK, "#fcdc04", "#d90000", BLACK, "#fcdc04", "#d90000") + circle(30, 20, 8.5, WHITE)
            + poly([(27, 26), (28, 18), (30, 14), (33, 14.5), (31, 17), (34, 22), (30, 23), (29, 26)], "#808080")
            + circle(31.5, 14.8, 1, "#d90000"))


def f_ouz():
    w = WHITE
    row = [(16 + 3 * i, y) for y, cnt in ((3.5, 3), (7, 4), (10.5, 5)) for i in range(5 - cnt, 5)]
    return (hs("#0099b5", "#ce1126", WHITE, "#ce1126", "#1eb53a", weights=[13, 1, 12, 1, 13])
            + crescent(8, 7, 4.8, w, 4, 1.6) + dots(row, 0.9, w))


def f_pak():
    w = WHITE
    return (rect(0, 0, W, H, "#01411c") + rect(0, 0, 15, H, w) + crescent(38.5, 21, 10, w, 8.4, 3.2, -45)
            + star(44, 15.5, 3.4, w, angle=-45))


def f_pal():
    return hs(BLACK, WHITE, "#007a3d") + hoist_triangle("#ce1126", 24)


def f_pan():
    r, b = "#da121a", "#072357"
    return (rect(0, 0, W, H, WHITE) + rect(30, 0, 30, 20, r) + rect(0, 20, 30, 20, b)
            + star(15, 10, 4.5, b) + star(45, 30, 4.5, r))


def f_par():
    return hs("#d52b1e", WHITE, "#0038a8") + circle(30, 20, 5, "none", "#3a8d3a", 1.2) + star(30, 20, 2.4, "#fedf00")


def f_per():
    return vs("#d91023", WHITE, "#d91023")


def f_phi():
    y = "#fcd116"
    return (hs("#0038a8", "#ce1126") + hoist_triangle(WHITE, 34.6) + sun(12, 20, 6.5, y, 8, 0.45)
            + stars([(4.2, 5), (4.2, 35), (28, 20)], 2, y))


def f_plo():
    return rect(0, 0, W, H, "#4aadd6") + circle(26, 20, 10, "#ffde00")


def f_png():
    w = WHITE
    return (poly([(0, 0), (0, 40), (60, 40)], BLACK) + poly([(0, 0), (60, 0), (60, 40)], "#ce1126")
            + stars([(14, 18, 2.4), (8, 26, 2.4), (20.5, 25, 2.4), (14, 34, 2.6), (17.5, 29, 1.3)], 0, w)
            + poly([(36, 14), (42, 8), (50, 7), (47, 10), (52, 11), (45, 13), (42, 17), (46, 24), (40, 18)], "#fcd116"))


def f_pol():
    return hs(WHITE, "#dc143c")


def f_por():
    return (vs("#006600", "#ff0000", weights=[2, 3]) + circle(24, 20, 7, "none", "#ffcc00", 1.8)
            + shield(20.5, 15.5, 7, 9, WHITE, "#ff0000", 1.2))


def f_ptr():
    return alternate("#ed0000", WHITE, 5) + hoist_triangle("#0050f0", 34) + star(11, 20, 5, WHITE)


def f_qat():
    pts = [(0, 0), (16, 0)]
    s = H / 9
    for i in range(9):
        pts += [(22, s * i + s / 2), (16, s * (i + 1))]
    return rect(0, 0, W, H, "#8a1538") + poly(pts + [(0, 40)], WHITE)


def f_ras():
    r = "#c4111b"
    return (hs(BLACK, WHITE, "#007a3d") + hoist_triangle(r, 20) + crescent(30, 20, 5, r, 4.2, 1.7)
            + star(34, 20, 2.4, r))


def f_rdc():
    return (rect(0, 0, W, H, "#007fff") + diagonal(6, "#f7d618", rising=True) + diagonal(4.3, "#ce1021", rising=True)
            + star(10, 9, 6.5, "#f7d618"))


def f_rda():
    gold = "#ffce00"
    return (hs(BLACK, "#dd0000", gold) + circle(30, 20, 8, "none", gold, 2) + rect(29.3, 14.5, 1.4, 10, gold)
            + line([(26, 25), (30, 14.5), (34, 25)], gold, 1.3))


def f_rfa():
    return hs(BLACK, "#dd0000", "#ffce00")


def f_all():
    return f_rfa()


def f_rou():
    return vs("#002b7f", "#fcd116", "#ce1126")


def f_rpd():
    b, r = "#002d62", "#ce1126"
    return (rect(0, 0, W, H, WHITE) + rect(0, 0, 26, 16.5, b) + rect(34, 0, 26, 16.5, r) + rect(0, 23.5, 26, 16.5, r)
            + rect(34, 23.5, 26, 16.5, b) + shield(28, 17, 4, 6, "#3a8d3a"))


def f_rtc():
    return hs(WHITE, "#d7141a") + hoist_triangle("#11457e", 30)


def f_tch():
    return f_rtc()


def f_zim():
    return (hs("#006400", "#ffd200", "#d40000", BLACK, "#d40000", "#ffd200", "#006400")
            + poly([(0, 0), (25, 20), (0, 40)], BLACK) + poly([(0, 1.4), (23.2, 20), (0, 38.6)], WHITE)
            + star(8.5, 20, 6, "#d40000") + rect(7, 18, 3, 4, "#ffd200"))


def f_rwa():
    return hs("#00a1de", "#fad201", "#20603d", weights=[2, 1, 1]) + sun(50, 9.5, 5.5, "#e5be01", 24, 0.55)


def f_sal():
    b = "#0047ab"
    return hs(b, WHITE, b) + circle(30, 20, 4.5, "none", "#3a8d3a", 1.2) + poly([(30, 16.8), (33, 22), (27, 22)], "#ffcc00")


def f_sao():
    return (hs("#12ad2b", "#ffce00", "#12ad2b", weights=[2, 3, 2]) + hoist_triangle("#d21034", 18)
            + stars([(30, 20), (44, 20)], 4.2, BLACK))


def f_sen():
    return vs("#00853f", "#fdef42", "#e31b23") + star(30, 20, 5.5, "#00853f")


def f_ser():
    return (hs("#c6363c", "#0c4076", WHITE) + shield(14, 12, 10, 14, "#c6363c") + eagle(19, 19, 0.28, WHITE)
            + rect(16, 9.5, 6, 2.5, "#edb92e"))


def f_sey():
    return (poly([(0, 40), (0, 0), (20, 0)], "#003f87") + poly([(0, 40), (20, 0), (40, 0)], "#fcd856")
            + poly([(0, 40), (40, 0), (60, 0), (60, 13.3)], "#d62828") + poly([(0, 40), (60, 13.3), (60, 26.7)], WHITE)
            + poly([(0, 40), (60, 26.7), (60, 40)], "#007a3d"))


def f_sie():
    return hs("#1eb53a", WHITE, "#0072c6")


def f_sin():
    ring = [(17.5 + 3.6 * math.cos(math.radians(a)), 10.5 + 3.6 * math.sin(math.radians(a))) for a in range(-90, 270, 72)]
    return hs("#ef3340", WHITE) + crescent(12, 10.5, 6.5, WHITE, 5.6, 2.2) + stars(ring, 1.4, WHITE)


def f_sln():
    return (hs(WHITE, "#0000ff", "#ff0000") + shield(12, 8, 9, 13, "#005da4", "#ff0000", 0.8)
            + poly([(13.3, 16.5), (16.5, 11.5), (19.7, 16.5)], WHITE) + dots([(14.5, 10.5), (18.5, 10.5)], 0.6, "#ffdd00"))


def f_slo():
    w = WHITE
    return (hs(w, "#0b4ea2", "#ee1c25") + shield(13, 9, 12, 19, "#ee1c25", w, 1) + rect(18.3, 11, 1.4, 12, w)
            + rect(16, 13.5, 6, 1.2, w) + rect(15, 17, 8, 1.3, w) + poly([(14.5, 22.5), (23.5, 22.5), (19, 26.5)], "#0b4ea2"))


def f_soa():
    w = WHITE
    return (rect(0, 0, W, H, "#ce1126") + rect(0, 0, 30, 20, "#002b7f")
            + stars([(15, 4.5), (10, 9.5), (20, 8.5), (15, 16)], 2.4, w) + star(17.5, 12.3, 1.3, w))


def f_sol():
    return (poly([(0, 0), (60, 0), (0, 40)], "#0051ba") + poly([(60, 0), (60, 40), (0, 40)], "#215b33")
            + diagonal(2.2, "#fcd116", rising=True) + stars([(6, 5.5), (16, 5.5), (11, 10), (6, 14.5), (16, 14.5)], 2.4, WHITE))


def f_som():
    return rect(0, 0, W, H, "#4189dd") + star(30, 20.8, 9.5, WHITE)


def f_sou():
    return hs("#d21034", WHITE, BLACK) + hoist_triangle("#007229", 20)


def f_sri():
    gold = "#ffbe29"
    lion = [(27, 29), (48, 29), (48, 21), (44, 18), (45, 12), (41, 9), (37, 11), (37, 17), (31, 19), (27, 24)]
    return (rect(0, 0, W, H, gold) + rect(2.5, 2.5, 6.5, 35, "#00534e") + rect(9, 2.5, 6.5, 35, "#ff5b00")
            + rect(18, 2.5, 39.5, 35, "#8d153a") + poly(lion, gold) + line([(33, 21), (42, 13)], "#8d153a", 1)
            + dots([(21, 6), (54.5, 6), (21, 34), (54.5, 34)], 1.6, gold))


def f_stk():
    return (poly([(0, 0), (60, 0), (0, 40)], "#009e49") + poly([(60, 0), (60, 40), (0, 40)], "#ce1126")
            + diagonal(7.5, "#fcd116", rising=True) + diagonal(5.5, BLACK, rising=True)
            + stars([(21, 26), (39, 14)], 3.4, WHITE, angle=-56))


def f_stl():
    return (rect(0, 0, W, H, "#65cfff") + poly([(30, 4), (41, 36), (19, 36)], WHITE)
            + poly([(30, 7.5), (39, 36), (21, 36)], BLACK) + poly([(30, 20), (39, 36), (21, 36)], "#fcd116"))


def f_stm():
    return (hs(WHITE, "#5eb6e4") + shield(27, 14, 6, 9, "#5eb6e4", "#c8a400", 1)
            + circle(30, 18, 1.8, WHITE) + poly([(27.5, 13), (32.5, 13), (32.5, 10.5), (30, 11.8), (27.5, 10.5)], "#c8a400"))


def f_stv():
    g = "#009e60"
    return (vs("#0072c6", "#fcd116", g, weights=[1, 2, 1])
            + "".join(poly([(x, y - 5), (x + 3.5, y), (x, y + 5), (x - 3.5, y)], g) for x, y in ((24, 15), (36, 15), (30, 25))))


def f_sue():
    return nordic("#006aa7", "#fecc00")


def f_sui():
    # Square flag, shown square.
    return (rect(10, 0, 40, 40, "#d52b1e") + rect(17.5, 16.25, 25, 7.5, WHITE) + rect(26.25, 7.5, 7.5, 25, WHITE))


def f_sur():
    return hs("#377e3f", WHITE, "#b40a2d", WHITE, "#377e3f", weights=[2, 1, 4, 1, 2]) + star(30, 20.5, 6.5, "#ecc81d")


def f_swa():
    return (hs("#3e5eb9", "#ffd900", "#b10c0c", "#ffd900", "#3e5eb9", weights=[3, 1, 6, 1, 3])
            + line([(8, 20), (52, 20)], "#ffd900", 1) + ellipse(30, 20, 11, 5.5, WHITE)
            + path("M30,14.5A11,5.5 0 0 1 30,25.5Z", BLACK, (30, 14.5, 41, 25.5)))


def f_syr():
    return hs("#ce1126", WHITE, BLACK) + stars([(20, 20.5), (40, 20.5)], 4, "#007a3d")


def f_tai():
    return (rect(0, 0, W, H, "#fe0000") + rect(0, 0, 30, 20, "#000095") + star(15, 10, 7, WHITE, 12, 0.6)
            + circle(15, 10, 3.8, "#000095") + circle(15, 10, 3.1, WHITE))


def f_taj():
    gold = "#f8c300"
    arc = [(30 + 7 * math.cos(math.radians(a)), 21 + 7 * math.sin(math.radians(a))) for a in range(-160, -10, 23)]
    return (hs("#cc0000", WHITE, "#006600", weights=[2, 3, 2])
            + poly([(27, 22.5), (33, 22.5), (33, 19.5), (31.5, 20.5), (30, 18), (28.5, 20.5), (27, 19.5)], gold)
            + dots(arc, 0.9, gold))


def f_tan():
    return (poly([(0, 0), (60, 0), (0, 40)], "#1eb53a") + poly([(60, 0), (60, 40), (0, 40)], "#00a3dd")
            + diagonal(7.5, "#fcd116", rising=True) + diagonal(5.5, BLACK, rising=True))


def f_tcd():
    return vs("#002664", "#fecb00", "#c60c30")


def f_tet():
    return rect(0, 0, W, H, "#ce1126") + diagonal(7, WHITE) + diagonal(5, BLACK)


def f_tri():
    return f_tet()


def f_tha():
    return hs("#a51931", WHITE, "#2d2a4a", WHITE, "#a51931", weights=[1, 1, 2, 1, 1])


def f_tim():
    return (rect(0, 0, W, H, "#dc241f") + poly([(0, 0), (30, 20), (0, 40)], "#ffc726")
            + poly([(0, 0), (20, 20), (0, 40)], BLACK) + star(7, 20, 4.5, WHITE, angle=-60))


def f_tkm():
    w = WHITE
    out = rect(0, 0, W, H, "#28ae66") + rect(8, 0, 9, H, "#a3282e")
    for y in (4.5, 12.25, 20, 27.75, 35.5):
        out += circle(12.5, y, 2.5, "#e5a046", w, 0.6)
    return (out + crescent(25, 9, 5, w, 4.2, 1.8)
            + stars([(28.5, 5.2), (31.5, 5.2), (29, 9), (32, 9), (29.5, 12.8)], 1.25, w))


def f_tog():
    g, y = "#006a4e", "#ffce00"
    return alternate(g, y, 5) + rect(0, 0, 24, 24, "#d21034") + star(12, 12.4, 6.5, WHITE)


def f_ton():
    r = "#c10000"
    return rect(0, 0, W, H, r) + rect(0, 0, 24, 20, WHITE) + rect(5.5, 8.5, 13, 3, r) + rect(10.5, 3.5, 3, 13, r)


def f_tun():
    r = "#e70013"
    return (rect(0, 0, W, H, r) + circle(30, 20, 10, WHITE) + crescent(29, 20, 7.5, r, 6, 2.4)
            + star(32.5, 20, 4.3, r, angle=180))


def f_tur():
    return (rect(0, 0, W, H, "#e30a17") + crescent(22, 20, 10, WHITE, 8, 2.6)
            + star(32.5, 20, 4.5, WHITE, angle=180))


def f_tvl():
    return (ensign("#5b97b1")
            + stars([(35, 31), (40, 36.5), (45, 28), (51, 34), (53, 23), (44, 21), (56, 12), (49, 8), (38, 23)], 1.9, "#ffce00"))


def f_ukr():
    return hs("#0057b7", "#ffd700")


def f_urs():
    g = "#ffd700"
    return (rect(0, 0, W, H, "#cc0000") + path("M6.5,9.5A4.7,4.7 0 1 0 13.6,12.5", "none", (4.3, 7, 15.3, 17.5), g, 1.4)
            + line([(7.2, 16), (12.6, 10)], g, 1.3) + line([(10.8, 8.3), (14.3, 11.7)], g, 1.8)
            + poly(star_points(10, 4, 2.3), "none", g, 0.7))


def f_uru():
    s = H / 9
    return (alternate(WHITE, "#0038a8", 9) + rect(0, 0, 5 * s, 5 * s, WHITE)
            + sun(2.5 * s, 2.5 * s, 8, "#fcd116", 16, 0.5))


def f_usa():
    s = H / 13
    out = alternate("#b22234", WHITE, 13) + rect(0, 0, 24, 7 * s, "#3c3b6e")
    for k in range(1, 10):
        y = k * 7 * s / 10
        if k % 2:
            out += line([(1.4, y), (23.0, y)], WHITE, 1.2, "1.2 2.8")
        else:
            out += line([(3.4, y), (20.6, y)], WHITE, 1.2, "1.2 2.8")
    return out


def f_van():
    y = "#fdce12"
    return (hs("#d21034", "#009543")
            + poly([(0, 0), (9, 0), (29, 15), (60, 15), (60, 25), (29, 25), (9, 40), (0, 40)], BLACK)
            + poly([(0, 1.6), (4.8, 1.6), (27.8, 18.3), (60, 18.3), (60, 21.7), (27.8, 21.7), (4.8, 38.4), (0, 38.4),
                    (0, 36.8), (24, 20), (0, 3.2)], y)
            + circle(9, 20, 3.5, "none", y, 1.4))


def f_vat():
    return (rect(10, 0, 20, 40, "#ffe000") + rect(30, 0, 20, 40, WHITE) + line([(34, 14), (46, 28)], "#ffce00", 1.6)
            + line([(46, 14), (34, 28)], "#a0a0a0", 1.6) + ellipse(40, 11, 2.5, 2.5, "#ffce00"))


def f_ven():
    arc = [(30 + 10 * math.cos(math.radians(a)), 27 + 10 * math.sin(math.radians(a))) for a in range(-160, -10, 20)]
    return hs("#ffcc00", "#00247d", "#cf142b") + stars(arc, 1.5, WHITE)


def f_vie():
    return rect(0, 0, W, H, "#da251d") + star(30, 21, 11, "#ffff00")


def f_yem():
    return hs("#ce1126", WHITE, BLACK)


def f_you():
    return hs("#003893", WHITE, "#de0000") + star(30, 21, 10.5, "#fcd116") + star(30, 21, 8.2, "#de0000")


def f_zai():
    return (rect(0, 0, W, H, "#00a651") + circle(30, 20, 11, "#ffd100")
            + poly([(25, 30), (28.5, 30), (33, 16), (30, 15.5)], "#8b4513") + poly([(30, 15.5), (34, 16), (35, 9), (32, 12), (31, 10)], "#e31b23"))


def f_zam():
    o = "#ef7d00"
    return (rect(0, 0, W, H, "#198a00") + rect(39, 16, 7, 24, "#de2010") + rect(46, 16, 7, 24, BLACK)
            + rect(53, 16, 7, 24, o) + poly([(41, 9), (47, 6), (49.5, 9), (52, 6), (58, 9), (51, 10.5), (49.5, 13), (48, 10.5)], o))


def f_rus():
    return hs(WHITE, "#0039a6", "#d52b1e")


def f_geo():
    r = "#ff0000"
    out = rect(0, 0, W, H, WHITE) + rect(27, 0, 6, H, r) + rect(0, 17, W, 6, r)
    for x, y in ((13.5, 8.5), (46.5, 8.5), (13.5, 31.5), (46.5, 31.5)):
        out += rect(x - 1, y - 4, 2, 8, r) + rect(x - 4, y - 1, 8, 2, r)
    return out


def f_mac():
    r, y = "#ce2028", "#ffe600"
    c = (30, 20)
    rays = [[(27, 0), (33, 0)], [(27, 40), (33, 40)], [(0, 16.5), (0, 23.5)], [(60, 16.5), (60, 23.5)],
            [(0, 0), (6, 0)], [(60, 0), (60, 4)], [(0, 40), (0, 36)], [(60, 40), (54, 40)]]
    out = rect(0, 0, W, H, r) + "".join(poly([c] + ray, y) for ray in rays)
    return out + circle(30, 20, 6.5, r) + circle(30, 20, 5.3, y)


def f_ann():
    return (rect(0, 0, W, H, WHITE) + rect(26, 0, 8, H, "#dd0000") + rect(0, 14, W, 12, "#012a87")
            + stars([(24, 20), (27, 16.5), (33, 16.5), (36, 20), (30, 23.5)], 1.6, WHITE))


def f_mao():
    w, gold = WHITE, "#ffde00"
    return (rect(0, 0, W, H, "#00785e") + stars([(30, 8, 3), (22, 11.5, 1.6), (25.5, 9, 1.6), (34.5, 9, 1.6), (38, 11.5, 1.6)], 0, gold)
            + poly([(30, 14), (32.5, 19), (30, 24), (27.5, 19)], w) + poly([(24, 17), (29, 23), (25, 23)], w)
            + poly([(36, 17), (31, 23), (35, 23)], w) + path("M21,27Q30,22 39,27", "none", (20, 23, 40, 28), w, 1.2)
            + rect(23, 29, 14, 1, w) + rect(25, 31.5, 10, 1, w))


def f_idm():
    out = rect(0, 0, W, H, "#cf142b")
    for k in range(3):
        a = math.radians(-90 + 120 * k)
        b = a + math.radians(95)
        p1 = (30 + 9 * math.cos(a), 20 + 9 * math.sin(a))
        p2 = (p1[0] + 7 * math.cos(b), p1[1] + 7 * math.sin(b))
        p3 = (p2[0] + 2.5 * math.cos(b + math.radians(100)), p2[1] + 2.5 * math.sin(b + math.radians(100)))
        out += line([(30, 20), p1, p2, p3], WHITE, 2.6)
    return out + circle(30, 20, 2, WHITE)


# Code -> drawing; every code of the country list has its own entry.
FLAGS = {name[2:].upper(): fn for name, fn in list(globals().items()) if name.startswith("f_") and callable(fn)}
SQUARE = {"SUI", "VAT", "NEP"}  # drawn in their own shape; their frame follows it


def svg(code):
    body = FLAGS[code]()
    if code == "NEP":
        frame = ""
    elif code in SQUARE:
        frame = border(10, 50)
    else:
        frame = border(0, W)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 -10 60 60">'
            + body + frame + "</svg>\n")


def country_codes():
    """Codes of the country list, read from the source that holds it."""
    with open(COUNTRY_LIST, encoding="utf-8") as f:
        text = f.read()
    start = text.index("ListePays()\n{")
    block = text[start:text.index("};", start)]
    return re.findall(r'\{QStringLiteral\("([A-Z]+)"\),', block)


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for code in sorted(FLAGS):
        with open(os.path.join(folder, code + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(svg(code))


def check(folder):
    """Every code of the country list has its flag, each written file is the current drawing,
    parses as SVG and stays small; returns the list of faults."""
    faults = []
    codes = country_codes()
    if len(codes) < 200:
        faults.append("country list not read: %d codes" % len(codes))
    for code in codes:
        if code not in FLAGS:
            faults.append("%s: no drawing" % code)
    for code in sorted(FLAGS):
        if code not in codes:
            faults.append("%s: drawn but not in the country list" % code)
        file = os.path.join(folder, code + ".svg")
        if not os.path.isfile(file):
            faults.append("%s: file missing" % code)
            continue
        with open(file, encoding="utf-8") as f:
            text = f.read()
        if text != svg(code):
            faults.append("%s: file differs from the drawing (run the script again)" % code)
        if len(text.encode("utf-8")) > MAX_BYTES:
            faults.append("%s: %d bytes" % (code, len(text.encode("utf-8"))))
        try:
            root = ET.fromstring(text)
            if root.tag != "{http://www.w3.org/2000/svg}svg" or len(root) < 2:
                faults.append("%s: not a drawing" % code)
        except ET.ParseError as e:
            faults.append("%s: %s" % (code, e))
    return faults


def main(argv):
    args = [a for a in argv if a != "--check"]
    folder = args[0] if args else DEFAULT_OUT
    if "--check" in argv:
        faults = check(folder)
        for f in faults:
            print(f)
        print("%d flags, %s" % (len(FLAGS), "all good" if not faults else "%d faults" % len(faults)))
        return 1 if faults else 0
    write(folder)
    print("%d flags written to %s" % (len(FLAGS), folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
