"""The steelwork: frame, bays, doors, centre tower, trim and the maker's plates."""

import numpy as np

from ..geometry import PANEL
from ..render import materials as m
from ..render.canvas import chamfered, pillowed, rounded
from ..render.fields import grain, smoothstep
from ..render.lettering import DISPLAY, DISPLAY_SPACED, LEGEND, text
from ..render.shapes import Rect, box, circle, polygon
from . import hardware, layout
from .layout import AXIS, BAY_LEVEL, TOWER, TOWER_LEVEL

RAIL_LEVEL = 7.0


def draw(canvas):
    canvas.add(box(PANEL.bounds.grown(2)), m.VOID, -4)
    _posts(canvas)
    for bay, door, outwards in zip(layout.BAYS, layout.DOORS, (-1, 1)):
        canvas.add(box(bay, 5), m.BAY, BAY_LEVEL - 3, 3, 4)
        _patina(canvas, bay)
        _door(canvas, door, outwards)
        _waist(canvas, bay)
    _tower(canvas)
    _header(canvas)
    _plinth(canvas)
    _badge(canvas)


def _patina(canvas, rect):
    """Paint darkens towards the edges, where the polishing cloth does not reach."""
    p = canvas.patch(box(rect, 6))
    clean = (smoothstep(-40, 90, rect.width / 2 - np.abs(p.x - rect.centre[0]))
             * smoothstep(-40, 90, rect.height / 2 - np.abs(p.y - rect.centre[1])))
    canvas.colour[p.area] *= (1 - p.cover * (1 - clean) * (0.48 + 0.05 * grain(p.x, p.y, 22)))[..., None]


def _posts(canvas):
    left = Rect.between(-8, 0, layout.BAYS[0].x - 3, PANEL.bounds.bottom)
    for post, middle in ((left, 23), (layout.mirrored(left), 2 * AXIS - 23)):
        canvas.add(box(post), m.CABINET, -2, 10, 18, pillowed)
        for offset, inset in ((-9, 70), (0, 30), (9, 70)):
            x = middle + offset
            hardware.bead(canvas, (x, TOWER.y + inset), (x, TOWER.bottom - inset), 6, 9)


def _door(canvas, door, outwards):
    canvas.add(box(door, 6), m.DOOR, BAY_LEVEL - 3, 3, 4)
    _patina(canvas, door)
    pinstripe = box(door.grown(-11))
    for corner in door.grown(-14).corners:
        hardware.screw(canvas, corner)
        pinstripe -= circle(corner, 15)
    canvas.print(pinstripe.outline(1.2), m.GOLD, 0.36)

    _handle(canvas, door.centre[0] + outwards * (door.width / 2 - 38), door.centre[1])


def _handle(canvas, x, y):
    """A round bar that bends down at both ends into a ferrule."""
    half_length, bend, radius = 128, 30, 8.5
    for end in (-1, 1):
        canvas.add(circle((x, y + end * (half_length - radius)), 14), m.CHROME, BAY_LEVEL, 5, 7)

    def height(p):
        arch = rounded(np.clip((half_length - np.abs(p.y - y)) / bend, 0, 1))
        return BAY_LEVEL + 5 + 14 * arch + radius * rounded(np.clip(p.depth / radius, 0, 1))

    canvas.mould(box(Rect.around((x, y), 2 * radius, 2 * half_length), radius), m.CHROME._replace(roughness=0.25),
                 height)


def _waist(canvas, bay):
    canvas.add(box(Rect.around((bay.centre[0], layout.WAIST), bay.width + 6, 14), 2), m.BLACK_ENAMEL, 3, 2, 2)
    for offset in (-3.6, 3.6):
        hardware.bead(canvas, (bay.x, layout.WAIST + offset), (bay.right, layout.WAIST + offset), 4.4, 5)


def _tower(canvas):
    canvas.add(box(TOWER.grown(15)), m.BLACK_ENAMEL, 2, 5, 4)
    canvas.add(box(TOWER.grown(1)), m.CABINET, TOWER_LEVEL - 2, 2, 3)
    for x in (TOWER.x - 7, TOWER.right + 7):
        hardware.bead(canvas, (x, TOWER.y - 10), (x, TOWER.bottom + 10), 11, TOWER_LEVEL)


def _header(canvas):
    edge = layout.HEADER_BOTTOM
    canvas.add(box(Rect.between(-20, -20, PANEL.bounds.right + 20, edge)), m.BLACK_SATIN, TOWER_LEVEL + 2)
    hardware.bead(canvas, (-20, edge + 1), (PANEL.bounds.right + 20, edge + 1), 5, TOWER_LEVEL + 1)


def _plinth(canvas):
    band, right = PANEL.help_band, PANEL.bounds.right
    canvas.add(box(Rect.between(-20, layout.PLINTH_TOP, right + 20, PANEL.bounds.bottom + 20)), m.CABINET,
               RAIL_LEVEL, 3, 3)
    hardware.slot(canvas, band, RAIL_LEVEL + 3)
    for x in (band.x / 2, (band.right + right) / 2):
        hardware.screw(canvas, (x, band.centre[1]), 7)


def _badge(canvas):
    level = TOWER_LEVEL + 4
    for side in (-1, 1):
        for y, length in ((17, 400), (27, 350), (37, 300)):
            hardware.bead(canvas, (AXIS + side * 120, y), (AXIS + side * length, y), 4, level - 2, m.BRASS)

    half = [(112, 10), (138, 48), (212, 48), (226, 62), (226, 102), (212, 116)]
    shield = polygon([(AXIS + dx, y) for dx, y in half] + [(AXIS - dx, y) for dx, y in reversed(half)]).grown(2)
    canvas.add(shield, m.BRASS, level, 3, 3.5)
    canvas.mould(shield.grown(-5), m.BLACK_ENAMEL._replace(gloss=0.016),
                 lambda p: level + 2 - 0.0009 * np.square(p.y - 83))
    canvas.print(shield.grown(-9).outline(1), m.SATIN_BRASS)
    for letters in (text("KORVANE", (AXIS, 39), 17, DISPLAY_SPACED), text("T519 DUNMERE", (AXIS, 83), 31, DISPLAY)):
        canvas.add(letters.grown(0.3), m.BRASS._replace(roughness=0.55), level + 2, 1.1, 1.5, chamfered)
        canvas.print(letters.grown(-0.9), _gilding(letters.bounds))


def _gilding(bounds):
    """The polished face of cast letters, which mirrors the lamp at the top and the room below."""
    def finish(x, y):
        return 0.0, 1.0 + 1.5 * smoothstep(0.78, 0.18, (y - bounds.y) / bounds.height)

    return m.BRASS._replace(roughness=0.75, finish=finish)


def rating_plate(canvas, rect):
    hardware.plate(canvas, rect, BAY_LEVEL)
    x, y = rect.centre
    canvas.print(text("KORVANE", (x, y - 21), 13, DISPLAY_SPACED), m.GOLD)
    canvas.print(box(Rect.around((x, y - 6), rect.width - 44, 1)), m.GOLD, 0.6)
    canvas.print(text("AM TRANSMITTER", (x, y + 7), 12, LEGEND), m.IVORY, 0.8)
    canvas.print(text("TYPE T519", (x, y + 26), 12, LEGEND), m.IVORY, 0.8)
    for corner in rect.grown(-10).corners:
        canvas.add(circle(corner, 3), m.NICKEL, BAY_LEVEL + hardware.PLATE_THICKNESS, 2, 3)
