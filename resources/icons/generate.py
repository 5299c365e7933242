#!/usr/bin/env python3
"""Draws the game's whole picture set as SVG: icons, guess-button faces and rating strip.

One script draws everything so that the set shares one palette and one light source (top
left). Every game colour also carries its initial, so the colours stay apart for players who
cannot tell them by hue; the initial is the player's language's, so the program draws it on
these pictures (resources/ColourMarks.cpp, which holds where it sits on each). Run it again
after a change:
    python3 resources/icons/generate.py
It rewrites resources/icons/*.svg, resources/bitmaps/*.svg and resources/icons.qrc.
Only SVG features that Qt Svg draws are used: no filters, masks, clip paths or text.
"""

import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
RESOURCES = HERE.parent
BITMAPS = RESOURCES / "bitmaps"


# --- numbers and elements -------------------------------------------------------------


def num(x):
    """Short, stable decimal text, so a rerun writes byte-identical files."""
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, float) else value}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polar(cx, cy, radius, degrees):
    a = math.radians(degrees)
    return cx + radius * math.cos(a), cy + radius * math.sin(a)


class Svg:
    """One picture: its gradients in <defs>, its shapes in paint order."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []

    def _gradient_id(self):
        return f"g{len(self.defs)}"

    @staticmethod
    def _stops(stops):
        out = []
        for offset, color, *opacity in stops:
            extra = f' stop-opacity="{num(opacity[0])}"' if opacity else ""
            out.append(f'<stop offset="{num(offset)}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._gradient_id()
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f"{attrs(cx=float(cx), cy=float(cy), r=float(r), fx=fx, fy=fy)}>"
            f"{self._stops(stops)}</radialGradient>"
        )
        return f"url(#{gid})"

    def linear(self, stops, x1, y1, x2, y2):
        gid = self._gradient_id()
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f"{attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))}>"
            f"{self._stops(stops)}</linearGradient>"
        )
        return f"url(#{gid})"

    def add(self, *elements):
        self.body.extend(elements)

    def group(self, transform, elements):
        self.body.append(f'<g transform="{transform}">' + "".join(elements) + "</g>")

    def text(self):
        head = (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
            f'width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">\n'
        )
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


# --- palette ----------------------------------------------------------------------------


class Shade:
    """A hue as light, body and dark tones."""

    def __init__(self, light, base, dark):
        self.light, self.base, self.dark = light, base, dark


COLORS = {
    "red": Shade("#ff9a8c", "#e0262b", "#7d0a10"),
    "green": Shade("#9ce88c", "#26a042", "#0f5420"),
    "blue": Shade("#9cc8ff", "#2c6be0", "#0f2f80"),
    "yellow": Shade("#fff7b0", "#f6c419", "#9a6a00"),
    "purple": Shade("#e2b8ff", "#9240d4", "#45127a"),
}
OLIVE = Shade("#dcdf86", "#939832", "#474a0c")
OUTLINE = "#1d2126"


# --- building blocks ---------------------------------------------------------------------


def soft_shadow(svg, make, dx=0.7, dy=1.1):
    """A blur-free drop shadow: the outline repeated, offset, at rising opacity."""
    for grow, opacity in ((1.4, 0.07), (0.7, 0.1), (0.0, 0.16)):
        svg.add(make(dx, dy, grow, opacity))


def specular(svg, cx, cy, rx, ry, angle, strength=0.85):
    fill = svg.linear([(0, "#ffffff", strength), (1, "#ffffff", 0.05)], cx, cy - ry, cx, cy + ry)
    svg.add(el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
               transform=f"rotate({num(angle)} {num(cx)} {num(cy)})"))


def glossy_disc(svg, cx, cy, r, shade):
    """A glass marble lit from the top left: body, rim, bounce light and highlight."""
    soft_shadow(svg, lambda dx, dy, grow, op: el(
        "circle", cx=float(cx + dx), cy=float(cy + dy), r=float(r + grow * 0.6), fill="#000000",
        fill_opacity=op))
    body = svg.radial([(0, shade.light), (0.5, shade.base), (1, shade.dark)],
                      cx - 0.35 * r, cy - 0.4 * r, 1.45 * r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=body))
    bounce = svg.radial([(0, shade.light, 0.55), (1, shade.light, 0)],
                        cx + 0.3 * r, cy + 0.55 * r, 0.6 * r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r * 0.96), fill=bounce))
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r - 0.4), fill="none",
               stroke=shade.dark, stroke_width=0.8, stroke_opacity=0.9))
    specular(svg, cx - 0.3 * r, cy - 0.5 * r, 0.5 * r, 0.27 * r, -28)


def sunken_disc(svg, cx, cy, r):
    """An empty hole in the board: lit from the same side, so its shadow falls inside."""
    rim = svg.linear([(0, "#7c848d"), (1, "#ffffff")], cx - r, cy - r, cx + r, cy + r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=rim))
    floor = svg.radial([(0, "#d9dde1"), (0.7, "#b6bcc3"), (1, "#8e959d")],
                       cx + 0.25 * r, cy + 0.3 * r, 1.1 * r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r * 0.86), fill=floor))
    shadow = svg.linear([(0, "#39404a", 0.45), (0.55, "#39404a", 0)],
                        cx - r, cy - r, cx + r * 0.3, cy + r * 0.3)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r * 0.86), fill=shadow))
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r - 0.3), fill="none",
               stroke="#5d656e", stroke_width=0.6, stroke_opacity=0.8))


# --- the five shapes (32-unit box, centred on 16,16) --------------------------------------


def circle_path(cx, cy, r):
    return (f"M{num(cx - r)},{num(cy)}a{num(r)},{num(r)} 0 1 0 {num(2 * r)},0"
            f"a{num(r)},{num(r)} 0 1 0 {num(-2 * r)},0Z")


def octagon_path():
    corners = [polar(16, 16, 13.4, 22.5 + 45 * k) for k in range(8)]
    return "M" + "L".join(f"{num(x)},{num(y)}" for x, y in corners) + "Z"


SHAPE_PATHS = {
    "octagon": octagon_path(),
    "heart": "M16,28.6C12.6,25 3.6,19.6 3.6,11.4C3.6,7.4 6.6,4.4 10.4,4.4C13,4.4 15,6 16,8.4"
             "C17,6 19,4.4 21.6,4.4C25.4,4.4 28.4,7.4 28.4,11.4C28.4,19.6 19.4,25 16,28.6Z",
    # Lobes and stem all wind the same way, so the one path fills as one solid.
    "club": circle_path(16, 9.6, 6) + circle_path(9.5, 18.4, 6) + circle_path(22.5, 18.4, 6)
            + circle_path(16, 16, 4.5)
            + "M15,18.5Q14.6,25.6 11.4,28.6H20.6Q17.4,25.6 17,18.5Z",
    "spade": "M16,3.2C19,8 28.4,12.4 28.4,19C28.4,22.6 25.6,25 22.4,25C20.4,25 18.3,24 17.1,22.6"
             "Q17.4,26.4 20.4,28.6H11.6Q14.6,26.4 14.9,22.6C13.7,24 11.6,25 9.6,25"
             "C6.4,25 3.6,22.6 3.6,19C3.6,12.4 13,8 16,3.2Z",
    "diamond": "M16,2.6L27.6,16L16,29.4L4.4,16Z",
}

# Where each shape catches the light.
SHAPE_SHEEN = {
    "octagon": (11.2, 8.6, 5.4, 2.6, -24),
    "heart": (9.6, 8.8, 3.6, 2.2, -40),
    "club": (14.2, 6.6, 3.2, 1.7, -24),
    "spade": (11.6, 13.2, 3.6, 1.8, -48),
    "diamond": (11.6, 10.6, 4.0, 1.4, -49),
}


def shape(svg, name, shade, transform=None):
    """A solid shape in a hue: drop shadow, dark edge, lit body, glossy highlight."""
    d = SHAPE_PATHS[name]
    items = []
    for dx, dy, op in ((1.3, 1.8, 0.08), (0.9, 1.3, 0.1), (0.5, 0.8, 0.14)):
        items.append(el("path", d=d, fill="#000000", fill_opacity=op,
                        transform=f"translate({num(dx)} {num(dy)})"))
    items.append(el("path", d=d, fill=shade.dark, stroke=shade.dark, stroke_width=1.6,
                    stroke_linejoin="round"))
    body = svg.radial([(0, shade.light), (0.45, shade.base), (1, shade.dark)], 10, 8, 25)
    items.append(el("path", d=d, fill=body))
    cx, cy, rx, ry, angle = SHAPE_SHEEN[name]
    sheen = svg.linear([(0, "#ffffff", 0.85), (1, "#ffffff", 0.05)], cx, cy - ry, cx, cy + ry)
    items.append(el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry),
                    fill=sheen, transform=f"rotate({num(angle)} {num(cx)} {num(cy)})"))
    if transform:
        svg.group(transform, items)
    else:
        svg.add(*items)


# --- pinwheel ------------------------------------------------------------------------------


def pinwheel(svg, cx, cy, radius, turn, blades=5, halo=None):
    """Curled paper blades round a brass pin; `turn` in degrees, clockwise."""
    items = []
    for k in range(blades):
        a = -90 + turn + 360 * k / blades
        tip = polar(cx, cy, radius, a)
        outer = polar(cx, cy, radius * 0.98, a + 42)
        inner = polar(cx, cy, radius * 0.5, a + 74)
        d = (f"M{num(cx)},{num(cy)}L{num(tip[0])},{num(tip[1])}"
             f"C{num(outer[0])},{num(outer[1])} {num(inner[0])},{num(inner[1])} "
             f"{num(cx)},{num(cy)}Z")
        lit = polar(cx, cy, radius * 0.55, a + 8)
        shade = polar(cx, cy, radius * 0.55, a + 52)
        fold = svg.linear([(0, "#ff8e7c"), (0.4, "#e8262a"), (1, "#8a0710")],
                          lit[0], lit[1], shade[0], shade[1])
        if halo:
            items.insert(0, el("path", d=d, fill=halo, stroke=halo, stroke_width=2.2,
                               stroke_linejoin="round"))
        items.append(el("path", d=d, fill=fold, stroke="#5a0309", stroke_width=0.5,
                        stroke_linejoin="round"))
    brass = svg.radial([(0, "#fff8d0"), (0.5, "#e9b824"), (1, "#80580a")],
                       cx - 0.6, cy - 0.7, 2.6)
    items.append(el("circle", cx=float(cx), cy=float(cy), r=float(radius * 0.17), fill=brass,
                    stroke="#4d3404", stroke_width=0.4))
    svg.add(*items)


EMBLEM_FRAMES = 5
EMBLEM_BLADES = 5


def emblem(frame):
    """Five frames of a five-bladed wheel: each a fifth of the blade spacing further on,
    so frame 4 runs on into frame 0 without a jump."""
    svg = Svg(32, 32)
    cx = cy = 16
    r = 13.2
    soft_shadow(svg, lambda dx, dy, grow, op: el(
        "circle", cx=float(cx + dx), cy=float(cy + dy), r=float(r + grow * 0.6), fill="#000000",
        fill_opacity=op))
    body = svg.radial([(0, "#5e646c"), (0.45, "#1b1e22"), (1, "#000000")],
                      cx - 0.35 * r, cy - 0.4 * r, 1.4 * r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=body))
    rim = svg.linear([(0, "#c8ced6", 0.9), (0.5, "#c8ced6", 0.1), (1, "#c8ced6", 0.5)],
                     cx - r, cy - r, cx + r, cy + r)
    svg.add(el("circle", cx=float(cx), cy=float(cy), r=float(r - 0.45), fill="none", stroke=rim,
               stroke_width=0.9))
    step = 360 / EMBLEM_BLADES / EMBLEM_FRAMES
    pinwheel(svg, cx, cy, 10.6, frame * step, EMBLEM_BLADES)
    specular(svg, cx - 0.32 * r, cy - 0.55 * r, 0.42 * r, 0.18 * r, -28, strength=0.5)
    return svg


def app_icon():
    """Four colour tiles with the red pinwheel over them."""
    svg = Svg(32, 32)
    tiles = (("green", 1.5, 1.5), ("blue", 16.5, 1.5),
             ("yellow", 1.5, 16.5), ("purple", 16.5, 16.5))
    for color, x, y in tiles:
        shade = COLORS[color]
        svg.add(el("rect", x=float(x + 0.6), y=float(y + 0.9), width=14, height=14, rx=3,
                   fill="#000000", fill_opacity=0.18))
        face = svg.linear([(0, shade.light), (0.5, shade.base), (1, shade.dark)], x, y,
                          x + 14, y + 14)
        svg.add(el("rect", x=float(x), y=float(y), width=14, height=14, rx=3, fill=face,
                   stroke=shade.dark, stroke_width=0.8))
        gloss = svg.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0)], x, y, x, y + 7)
        svg.add(el("rect", x=float(x + 1.5), y=float(y + 1.2), width=11, height=5.5, rx=2.5,
                   fill=gloss))
    pinwheel(svg, 16, 16, 12.2, 0, EMBLEM_BLADES, halo="#ffffff")
    return svg


# --- board icons ---------------------------------------------------------------------------


def slot_color(color):
    svg = Svg(32, 32)
    glossy_disc(svg, 16, 16, 13, COLORS[color])
    return svg


def slot_shape(name):
    svg = Svg(32, 32)
    shape(svg, name, OLIVE)
    return svg


def combination(color, name):
    svg = Svg(32, 32)
    shape(svg, name, COLORS[color])
    return svg


def palette_plate(svg):
    """The raised tile a palette piece rests on, so the palettes read as sources."""
    svg.add(el("rect", x=2.2, y=2.6, width=28.6, height=28.6, rx=5, fill="#000000",
               fill_opacity=0.16))
    face = svg.linear([(0, "#ffffff"), (1, "#c9ced5")], 1.5, 1.5, 30.5, 30.5)
    svg.add(el("rect", x=1.5, y=1.5, width=28.6, height=28.6, rx=5, fill=face,
               stroke="#8a929c", stroke_width=0.8))
    svg.add(el("rect", x=2.5, y=2.5, width=26.6, height=26.6, rx=4.2, fill="none",
               stroke="#ffffff", stroke_width=0.8, stroke_opacity=0.9))


def palette_color(color):
    svg = Svg(32, 32)
    palette_plate(svg)
    glossy_disc(svg, 15.8, 15.8, 11.2, COLORS[color])
    return svg


def palette_shape(name):
    svg = Svg(32, 32)
    palette_plate(svg)
    shape(svg, name, OLIVE, transform="translate(1.8 1.8) scale(0.875)")
    return svg


def slot_empty():
    svg = Svg(32, 32)
    sunken_disc(svg, 16, 16, 12.6)
    return svg


def chip_place():
    svg = Svg(32, 32)
    ring = svg.linear([(0, "#6f7780"), (1, "#ffffff")], 10, 10, 22, 22)
    svg.add(el("circle", cx=16, cy=16, r=6.2, fill="#c3c8ce", fill_opacity=0.45, stroke=ring,
               stroke_width=1.7))
    svg.add(el("circle", cx=16, cy=16, r=7.15, fill="none", stroke="#6f7780", stroke_width=0.4,
               stroke_opacity=0.6))
    return svg


def chip_shadow(svg, r):
    soft_shadow(svg, lambda dx, dy, grow, op: el(
        "circle", cx=float(16 + dx * 0.8), cy=float(16 + dy * 0.8), r=float(r + grow * 0.5),
        fill="#000000", fill_opacity=op))


def chip_black():
    """Solid jet with a silver rim and a white star: tells apart from the white chip by
    shape as well as by shade."""
    svg = Svg(32, 32)
    r = 9
    chip_shadow(svg, r)
    body = svg.radial([(0, "#6a7078"), (0.45, "#1a1c20"), (1, "#000000")], 13, 12.4, 12)
    rim = svg.linear([(0, "#ffffff"), (0.5, "#a8b0ba"), (1, "#e6eaee")], 8, 8, 24, 24)
    svg.add(el("circle", cx=16, cy=16, r=float(r - 0.6), fill=body, stroke=rim,
               stroke_width=1.3))
    star = [polar(16, 16.3, 4.1 if k % 2 == 0 else 1.7, -90 + 36 * k) for k in range(10)]
    svg.add(el("polygon", points=pts(star), fill="#ffffff", stroke="#ffffff", stroke_width=0.3,
               stroke_linejoin="round"))
    specular(svg, 13.2, 11.1, 3.6, 1.5, -28, strength=0.55)
    return svg


def chip_white():
    """A pearl ring: light body, dark outline and a hollow centre."""
    svg = Svg(32, 32)
    r = 9
    chip_shadow(svg, r)
    body = svg.radial([(0, "#ffffff"), (0.55, "#eef0f3"), (1, "#b3bac3")], 13, 12.4, 12)
    svg.add(el("circle", cx=16, cy=16, r=float(r - 0.5), fill=body, stroke="#2e343b",
               stroke_width=1.1))
    hole = svg.linear([(0, "#8c949e"), (1, "#ffffff")], 13, 13, 19, 19)
    svg.add(el("circle", cx=16, cy=16, r=3.3, fill="#d5dae0", stroke=hole, stroke_width=1.3))
    svg.add(el("circle", cx=16, cy=16, r=4.1, fill="none", stroke="#2e343b", stroke_width=0.5,
               stroke_opacity=0.7))
    specular(svg, 13, 11, 3.4, 1.4, -28, strength=0.9)
    return svg


def chip_none():
    svg = Svg(32, 32)
    body = svg.radial([(0, "#e4e7ea"), (0.6, "#b2b8bf"), (1, "#858d96")], 14, 13.4, 9)
    svg.add(el("circle", cx=16, cy=16, r=6, fill=body, stroke="#6d757e", stroke_width=0.6))
    for width, color in ((3.4, "#ffffff"), (2, "#d1202a")):
        svg.add(el("line", x1=20.8, y1=11.2, x2=11.2, y2=20.8, stroke=color, stroke_width=width,
                   stroke_linecap="round"))
    return svg


def turn_waiting():
    svg = Svg(32, 32)
    svg.add(el("circle", cx=16.5, cy=16.8, r=4.4, fill="#000000", fill_opacity=0.15))
    dot = svg.radial([(0, "#f4f6f8"), (0.5, "#a9b0b8"), (1, "#5f6770")], 14.6, 14.4, 5.8)
    svg.add(el("circle", cx=16, cy=16, r=4, fill=dot, stroke="#5f6770", stroke_width=0.4))
    return svg


def turn_current():
    """A blue arrow pointing right, at the player's score box."""
    svg = Svg(32, 32)
    arrow = [(3.5, 12), (16, 12), (16, 5.5), (28.5, 16), (16, 26.5), (16, 20), (3.5, 20)]
    for dx, dy, op in ((1.2, 1.6, 0.08), (0.8, 1.1, 0.1), (0.4, 0.6, 0.14)):
        svg.add(el("polygon", points=pts(arrow), fill="#000000", fill_opacity=op,
                   stroke="#000000", stroke_opacity=op, stroke_width=1.4, stroke_linejoin="round",
                   transform=f"translate({num(dx)} {num(dy)})"))
    blue = COLORS["blue"]
    face = svg.linear([(0, blue.light), (0.45, blue.base), (1, blue.dark)], 0, 6, 0, 26)
    svg.add(el("polygon", points=pts(arrow), fill=face, stroke=blue.dark, stroke_width=1.4,
               stroke_linejoin="round"))
    shine = svg.linear([(0, "#ffffff", 0.75), (1, "#ffffff", 0.05)], 0, 8, 0, 16)
    svg.add(el("polygon", points=pts([(5, 13.2), (17.2, 13.2), (17.2, 8.4), (25.4, 15.4),
                                      (5, 15.4)]), fill=shine))
    return svg


def chart_used():
    """A blank square: quieter than any combination so the live ones stand out."""
    svg = Svg(32, 32)
    face = svg.linear([(0, "#d3d7dc"), (1, "#c2c7cd")], 4, 4, 28, 28)
    svg.add(el("rect", x=4, y=4, width=24, height=24, rx=3, fill=face, stroke="#a2a9b1",
               stroke_width=0.8))
    svg.add(el("path", d="M5,27V7a2,2 0 0 1 2,-2H27", fill="none", stroke="#aeb4bb",
               stroke_width=0.8))
    svg.add(el("path", d="M27.5,6V25a2.5,2.5 0 0 1 -2.5,2.5H6", fill="none", stroke="#e9ecef",
               stroke_width=0.8))
    return svg


# --- guess-button faces (43 x 30) ------------------------------------------------------------

FACE_W, FACE_H = 43, 30
QUESTION = "M-3.6,-3.4C-3.6,-6.4 -1.6,-8 0.2,-8C2.4,-8 3.9,-6.4 3.9,-4.4C3.9,-1.6 0.2,-1.2 0.2,2"


def button_face(svg, pressed=False, disabled=False):
    """Raised bevelled key; pressed turns the bevel in, disabled flattens it."""
    if disabled:
        top, bottom, light, dark = "#e3e5e8", "#cdd0d4", "#f4f5f6", "#a4a9af"
    elif pressed:
        top, bottom, light, dark = "#b9c1cc", "#d8dde4", "#7e8793", "#ffffff"
    else:
        top, bottom, light, dark = "#fbfcfd", "#c3cad3", "#ffffff", "#7b8591"
    svg.add(el("rect", x=0.5, y=0.5, width=42, height=29, rx=4.5, fill="#3c434c"))
    face = svg.linear([(0, top), (1, bottom)], 0, 1, 0, 29)
    svg.add(el("rect", x=1.5, y=1.5, width=40, height=27, rx=3.6, fill=face))
    svg.add(el("path", d="M2.4,25.5V5.2a2.8,2.8 0 0 1 2.8,-2.8H37.6", fill="none", stroke=light,
               stroke_width=1.2, stroke_linecap="round"))
    svg.add(el("path", d="M40.6,4.6V24.8a2.8,2.8 0 0 1 -2.8,2.8H5.2", fill="none", stroke=dark,
               stroke_width=1.2, stroke_linecap="round"))
    if not disabled and not pressed:
        gloss = svg.linear([(0, "#ffffff", 0.8), (1, "#ffffff", 0)], 0, 2, 0, 13)
        svg.add(el("rect", x=3.5, y=3, width=36, height=10, rx=3, fill=gloss))


def question_mark(svg, x, y, size, disabled=False):
    """A bold question mark; `size` is its height in pixels."""
    scale = size / 20
    if disabled:
        ink, edge = svg.linear([(0, "#b9bec4"), (1, "#9ba1a8")], 0, -9, 0, 10), "#888e95"
    else:
        ink = svg.linear([(0, "#fff6a0"), (0.5, "#ffd21a"), (1, "#d08a00")], 0, -9, 0, 10)
        edge = "#5a3a00"
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    items = [
        el("path", d=QUESTION, stroke=edge, stroke_width=4.6, **common),
        el("circle", cx=0.2, cy=6.9, r=2.3, fill=edge),
        el("path", d=QUESTION, stroke=ink, stroke_width=2.8, **common),
        el("circle", cx=0.2, cy=6.9, r=1.45, fill=ink),
    ]
    if not disabled:
        items.append(el("path", d="M-2.6,-4.4C-2.4,-6.2 -1.2,-7 0.2,-7", fill="none",
                        stroke="#ffffff", stroke_width=0.9, stroke_opacity=0.8,
                        stroke_linecap="round"))
    svg.group(f"translate({num(x)} {num(y)}) scale({num(scale)})", items)


FACE_CORNERS = ((8.5, 8.2), (34.5, 8.2), (8.5, 21.8), (34.5, 21.8))


def face_up(kind):
    svg = Svg(FACE_W, FACE_H)
    button_face(svg)
    if kind == "COLOR":
        for (x, y), color in zip(FACE_CORNERS, ("red", "green", "blue", "purple")):
            glossy_disc(svg, x, y, 4.6, COLORS[color])
    else:
        for (x, y), name in zip(FACE_CORNERS, ("diamond", "heart", "club", "spade")):
            place = f"translate({num(x - 5.6)} {num(y - 5.6)}) scale(0.35)"
            shape(svg, name, OLIVE, transform=place)
    question_mark(svg, 21.5, 15.2, 22)
    return svg


def face_down():
    svg = Svg(FACE_W, FACE_H)
    button_face(svg, pressed=True)
    for x, y in ((11.2, 16.4), (22.5, 15.6), (33.8, 16.4)):
        question_mark(svg, x, y, 17)
    return svg


def face_disabled():
    svg = Svg(FACE_W, FACE_H)
    button_face(svg, disabled=True)
    for x, y in FACE_CORNERS:
        d = pts([(x, y - 3.6), (x + 3, y), (x, y + 3.6), (x - 3, y)])
        svg.add(el("polygon", points=d, fill="#bcc1c7", stroke="#9aa0a7", stroke_width=0.6,
                   stroke_linejoin="round"))
    question_mark(svg, 21.5, 15.2, 22, disabled=True)
    return svg


# --- rating strip (six 12 x 12 images) -------------------------------------------------------


RATINGS = (
    ("#ffe14a", "#fff8c0", "bang"),
    ("#36d6e6", "#c4f6fb", "dot"),
    ("#2fb84a", "#b8f0b0", "dot"),
    ("#8c1a22", "#e08088", "dot"),
    ("#9ea5ad", "#eef0f2", "cross"),
    ("#121417", "#6a7078", "cross"),
)


def ratings():
    svg = Svg(72, 12)
    svg.add(el("rect", x=0, y=0, width=72, height=12, fill="#ffffff"))
    for k, (base, light, mark) in enumerate(RATINGS):
        cx, cy = 12 * k + 6, 6
        fill = svg.radial([(0, light), (0.6, base), (1, base)], cx - 1.6, cy - 1.8, 5.5)
        svg.add(el("circle", cx=cx, cy=cy, r=4.5, fill=fill, stroke="#000000", stroke_width=1))
        if mark == "bang":
            svg.add(el("rect", x=float(cx - 0.75), y=2.6, width=1.5, height=4.4, rx=0.5,
                       fill="#000000"))
            svg.add(el("circle", cx=cx, cy=8.6, r=0.85, fill="#000000"))
        elif mark == "dot":
            svg.add(el("circle", cx=cx, cy=cy, r=1.4, fill="#000000"))
        else:
            a, b, top, bottom = (num(v) for v in (cx - 1.8, cx + 1.8, cy - 1.8, cy + 1.8))
            d = f"M{a},{top}L{b},{bottom}M{b},{top}L{a},{bottom}"
            svg.add(el("path", d=d, stroke="#b0101e", stroke_width=1.3, stroke_linecap="round"))
    return svg


# --- the set ---------------------------------------------------------------------------------

COLOR_ORDER = ("red", "green", "blue", "yellow", "purple")
SHAPE_ORDER = ("octagon", "heart", "club", "spade", "diamond")


def icon_set():
    """File name (without .svg) and picture of every icon."""
    icons = {"app": app_icon(), "slot-empty": slot_empty()}
    for color in COLOR_ORDER:
        icons[f"slot-{color}"] = slot_color(color)
        icons[f"palette-{color}"] = palette_color(color)
    for name in SHAPE_ORDER:
        icons[f"slot-{name}"] = slot_shape(name)
        icons[f"palette-{name}"] = palette_shape(name)
        for color in COLOR_ORDER:
            icons[f"combo-{color}-{name}"] = combination(color, name)
    icons.update({
        "chip-place": chip_place(),
        "chip-black": chip_black(),
        "chip-white": chip_white(),
        "chip-none": chip_none(),
        "turn-waiting": turn_waiting(),
        "turn-current": turn_current(),
        "chart-used": chart_used(),
    })
    for frame in range(EMBLEM_FRAMES):
        icons[f"emblem-{frame + 1}"] = emblem(frame)
    return icons


def bitmap_set():
    return {
        "COLORGUESSU": face_up("COLOR"),
        "SHAPEGUESSU": face_up("SHAPE"),
        "COLORGUESSD": face_down(),
        "SHAPEGUESSD": face_down(),
        "COLORGUESSX": face_disabled(),
        "SHAPEGUESSX": face_disabled(),
        "ratings": ratings(),
    }


def write(folder, pictures):
    folder.mkdir(exist_ok=True)
    for stale in folder.glob("*.svg"):
        if stale.stem not in pictures:
            stale.unlink()
    for stem, svg in pictures.items():
        (folder / f"{stem}.svg").write_text(svg.text(), encoding="utf-8")
    return sorted(f"{folder.name}/{stem}.svg" for stem in pictures)


def main():
    files = write(HERE, icon_set()) + write(BITMAPS, bitmap_set())
    qrc = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/">']
    qrc += [f"    <file>{name}</file>" for name in files]
    qrc += ["</qresource>", "</RCC>", ""]
    (RESOURCES / "icons.qrc").write_text("\n".join(qrc), encoding="utf-8")


if __name__ == "__main__":
    main()
