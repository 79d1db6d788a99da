"""The four square meters. All read clockwise: strip B's from the left upwards, strip A's from the top downwards."""

from typing import Callable, NamedTuple

import numpy as np

from ..geometry import SQUARE
from ..render import materials as m
from ..render.canvas import chamfered, pillowed
from ..render.lettering import FIGURES, LEGEND, text, text_beyond
from ..render.shapes import Rect, arc, box, circle, polar, spoke
from . import hardware, layout, needles

_WINDOW_SIZE = 206
_CASE_WIDTH = 21
_PIVOT_INSET = 25
_COVER_RADIUS = 18
_BAND = (SQUARE.radii[0] + 1, SQUARE.radii[0] + 11)


class Meter(NamedTuple):
    dial: object
    name: str
    unit: str
    minor_step: float
    figure: Callable


DEPTH = Meter(SQUARE.depth, "DEPTH", "MOD. m", 0.025, lambda value: f"{value:.2f}".lstrip("0"))
MODULATION = Meter(SQUARE.modulation, "MODULATION", "MOD. %", 5, "{:g}".format)
PLATE = Meter(SQUARE.plate, "PLATE SUPPLY", "PLATE kV", 0.05, "{:g}".format)
MISMATCH = Meter(SQUARE.mismatch, "TUBE MISMATCH", "TUBES %", 5, "{:g}".format)
METERS = (DEPTH, MODULATION, PLATE, MISMATCH)


class Movement:
    """Where one meter's pivot and window lie, and which way its needle points."""

    def __init__(self, bounds, strip):
        self.side = 1 if strip == "a" else -1
        x, y = SQUARE.pivot
        self.pivot = (bounds.right - x if strip == "a" else bounds.x + x, bounds.y + y)
        reach = _WINDOW_SIZE / 2 - _PIVOT_INSET
        self.window = Rect.around((self.pivot[0] + self.side * reach, self.pivot[1] - reach), *[_WINDOW_SIZE] * 2)
        self.opening = box(self.window, 9)
        self.cover = circle(self.pivot, _COVER_RADIUS)

    def bearing(self, needle_degrees):
        return self.side * (SQUARE.sweep - needle_degrees)


def shelf_below(meter):
    case = Movement(meter.dial.bounds, meter.dial.strip).window.grown(_CASE_WIDTH)
    return Rect.between(case.x, layout.SHELF_TOP, case.right, layout.SHELF_BOTTOM)


def draw(canvas):
    for meter in METERS:
        movement = Movement(meter.dial.bounds, meter.dial.strip)
        _case(canvas, movement)
        _scale(canvas, meter, movement)
        _pivot_cover(canvas, movement)
        hardware.glass(canvas, movement.opening)
        _name_plate(canvas, meter.name, movement.window.grown(_CASE_WIDTH))


def _case(canvas, movement):
    level, window = layout.BAY_LEVEL, movement.window
    canvas.add(box(window.grown(_CASE_WIDTH), 15), m.BLACK_ENAMEL, level + 6, 7, 15, pillowed)
    canvas.add(movement.opening.grown(7), m.BLACK_ENAMEL, level + 13, -4, 5, chamfered)
    bulb = polar(movement.pivot, 78, movement.bearing(SQUARE.sweep / 2))
    hardware.backlit_dial(canvas, movement.opening, level - 2, [bulb], 108)
    hardware.bezel(canvas, movement.opening, level + 9, 3.8)
    for corner in window.grown(_CASE_WIDTH - 12.5).corners:
        hardware.screw(canvas, corner, 4)


def _scale(canvas, meter, movement):
    values, degrees = zip(*meter.dial.calibration)
    pivot, (inner, outer) = movement.pivot, _BAND

    def bearing(value):
        return movement.bearing(np.interp(value, values, degrees))

    for zone in meter.dial.zones:
        canvas.print(arc(pivot, inner, outer, bearing(zone.start), bearing(zone.end)), m.ZONES[zone.colour])
    canvas.print(arc(pivot, inner - 1.4, inner, bearing(values[0]), bearing(values[-1])), m.INK)
    for value in np.arange(values[0], values[-1], meter.minor_step):
        canvas.print(spoke(pivot, bearing(value), inner - 7, inner, 1.3), m.INK)
    for value in values:
        width = 3.4 if value == meter.dial.highlight else 2.2
        canvas.print(spoke(pivot, bearing(value), inner - 11, outer + 4, width), m.INK)
        canvas.print(text_beyond(meter.figure(value), pivot, outer + 8, bearing(value), 15), m.INK)
    canvas.print(text(meter.unit, (pivot[0] + movement.side * 56, pivot[1] - 50), 13, FIGURES), m.INK)


def _pivot_cover(canvas, movement):
    canvas.add(movement.cover, m.BRASS, layout.BAY_LEVEL + 2, 1.5, 2)
    canvas.add(movement.cover.grown(-2), m.BLACK_ENAMEL, layout.BAY_LEVEL + 3, 4, 9, pillowed)
    hardware.screw(canvas, movement.pivot, 5.5, m.BRASS)


def _name_plate(canvas, name, case):
    rect = Rect.around((case.centre[0], case.y - 20), case.width - 12, 28)
    hardware.plate(canvas, rect, layout.BAY_LEVEL)
    canvas.print(text(name, rect.centre, 14, LEGEND), m.IVORY)
    for x in (rect.x + 11, rect.right - 11):
        hardware.screw(canvas, (x, rect.centre[1]), 3.2)


def needle_frames(strip):
    bounds = Rect(0, 0, *SQUARE.strip.size)
    movement = Movement(bounds, strip)
    opening = box(bounds) - movement.cover.grown(-1)
    return [needles.needle(bounds, opening, movement.pivot, movement.bearing(degrees), _BAND[1] + 3, needles.BLACK)
            for degrees in np.linspace(0, SQUARE.sweep, SQUARE.strip.frames)]
