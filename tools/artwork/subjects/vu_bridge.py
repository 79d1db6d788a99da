"""The twin-needle VU meter, its peak columns and the CAL row."""

import numpy as np

from ..geometry import VU
from ..render import materials as m
from ..render.canvas import pillowed
from ..render.lettering import DISPLAY, FIGURES, LEGEND, NARROW, signed, text
from ..render.shapes import Rect, arc, box, circle, polar, spoke
from . import hardware, layout, needles, segments
from .layout import AXIS, TOWER_LEVEL

_FRAME = VU.needle.within(VU.bounds)
_WINDOW = Rect.between(_FRAME.x + 14, _FRAME.y - 4, _FRAME.right - 14, _FRAME.bottom - 6)
_OPENING = box(_WINDOW, 10)
_PIVOT = (AXIS, _WINDOW.bottom + 56)
_COVER = circle((AXIS, _PIVOT[1] + 20), 100)
_SWEEP = 86
_RADIUS = 188
_COLUMN_MARKS = (0, -5, -10, -15, -20)


def _bearing(travel):
    return _SWEEP * (travel - 0.5)


def _bearing_of(vu):
    return _bearing(10 ** (vu / 20) / VU.full_scale)


def draw(canvas):
    canvas.add(_OPENING.grown(13), m.BLACK_ENAMEL, TOWER_LEVEL + 4, 5, 10, pillowed)
    bulbs = [(AXIS + side * 78, _WINDOW.bottom - 52) for side in (-1, 1)]
    hardware.backlit_dial(canvas, _OPENING, TOWER_LEVEL - 3, bulbs, 100)
    _scale(canvas)
    canvas.mould(_COVER & _OPENING.grown(1), m.BLACK_ENAMEL,
                 lambda p: TOWER_LEVEL + 3 * np.sqrt(np.clip(-_COVER.distance(p.x, p.y) / 8, 0, 1)))
    hardware.bezel(canvas, _OPENING, TOWER_LEVEL + 7, 4.2)
    hardware.screw(canvas, (AXIS, _WINDOW.bottom - 10), 5.5, m.BRASS)
    hardware.glass(canvas, _OPENING)
    for column, name, outwards in zip(VU.columns, ("IN", "OUT"), (-1, 1)):
        _column(canvas, column.within(VU.bounds), name, outwards)
    _cal_row(canvas)


def _scale(canvas):
    canvas.print(arc(_PIVOT, _RADIUS - 2, _RADIUS, _bearing(0), _bearing_of(0)), m.INK)
    canvas.print(arc(_PIVOT, _RADIUS - 2, _RADIUS + 7, _bearing_of(0), _bearing(1)), m.RED_INK)
    for vu in VU.marks:
        ink = m.RED_INK if vu > 0 else m.INK
        canvas.print(spoke(_PIVOT, _bearing_of(vu), _RADIUS - 2, _RADIUS + 14, 3.4 if vu == 0 else 2.2), ink)
        canvas.print(text(str(abs(vu)), polar(_PIVOT, _RADIUS + 27, _bearing_of(vu)), 15, FIGURES), ink)
    for vu in (-15, -9, -8, -6, -4, -2.5, -1.5, -0.5):
        canvas.print(spoke(_PIVOT, _bearing_of(vu), _RADIUS - 2, _RADIUS + 7, 1.3), m.INK)
    canvas.print(spoke(_PIVOT, _bearing(0), _RADIUS - 2, _RADIUS + 7, 2.2), m.INK)
    canvas.print(arc(_PIVOT, _RADIUS - 12, _RADIUS - 7, _bearing(0), _bearing(1)), m.INK, 0.3)

    canvas.print(text("\N{MINUS SIGN}", (_WINDOW.x + 26, _WINDOW.y + 28), 20, FIGURES), m.INK)
    canvas.print(text("+", (_WINDOW.right - 26, _WINDOW.y + 28), 20, FIGURES), m.RED_INK)
    canvas.print(text("VU", (AXIS, _WINDOW.y + 110), 25, DISPLAY), m.INK)
    canvas.print(text("PROGRAM", (_WINDOW.x + 14, _WINDOW.bottom - 20), 13, NARROW, -1), m.INK)
    canvas.print(text("AIR", (_WINDOW.right - 14, _WINDOW.bottom - 20), 13, NARROW, 1), m.RED_INK)


def needle_frames(colour):
    # The red needle is the finer and the shorter, so that the black one still shows when they agree.
    length, widths = (_RADIUS + 13, (6.8, 2.5)) if colour == needles.BLACK else (_RADIUS + 5, (4.4, 2.2))
    return [needles.needle(_FRAME, _OPENING - _COVER.grown(-1), _PIVOT, _bearing(travel), length, colour, widths)
            for travel in np.linspace(0, 1, VU.needle_frames)]


def _segments(column):
    """Bottom up, as (rectangle, colour): frame k lights the first k."""
    count = VU.peak_frames - 1
    pitch = (column.height - 2) / count
    levels = VU.peak_floor * (1 - np.arange(1, count + 1) / count)
    return [(Rect.around((column.centre[0], column.bottom - 1 - (i + 0.5) * pitch), column.width - 6, pitch - 2),
             "red" if level > -2 else "amber" if level > -7 else "green") for i, level in enumerate(levels)]


def _column(canvas, column, name, outwards):
    hardware.slot(canvas, column._replace(y=column.y - 2, height=column.height + 4).grown(-0.5), TOWER_LEVEL)
    segments.draw_dark(canvas, _segments(column), TOWER_LEVEL - 2)
    x = column.centre[0] + outwards * (column.width / 2 + 5)
    for level in _COLUMN_MARKS:
        y = column.y + 4 + (column.height - 8) * level / VU.peak_floor
        canvas.print(text(signed(level), (x, y), 12, NARROW, -outwards), m.IVORY)
    middle = column.centre[0] + outwards * 13
    canvas.print(text(name, (middle, column.y - 19), 13, NARROW), m.IVORY)
    canvas.print(text("PEAK", (middle, column.bottom + 21), 12, NARROW), m.IVORY)


def column_frames():
    column = VU.columns[0]
    return [segments.lit(column, _segments(column)[:count]) for count in range(VU.peak_frames)]


def hold_frames():
    column = VU.columns[0]
    return [segments.lit(column, _segments(column)[:count][-1:]) for count in range(VU.peak_frames)]


def _cal_row(canvas):
    lamps = [lamp.within(VU.bounds).centre for lamp in VU.cal_lamps]
    half_width = lamps[-1][0] + 32 - AXIS
    rect = Rect.between(AXIS - half_width, layout.SHELF_TOP, AXIS + half_width, layout.SHELF_BOTTOM)
    hardware.plate(canvas, rect, TOWER_LEVEL)
    for (x, y), value in zip(lamps, VU.cal_values):
        canvas.print(text(signed(value), (x, y - 26), 13, FIGURES), m.IVORY)

    left, right, y = lamps[0][0] - 12, lamps[-1][0] + 12, lamps[0][1]
    middle = (left + right) / 2
    canvas.print(box(Rect.between(left, y + 26, right, y + 27.2)) - box(Rect.around((middle, y + 26), 56, 9)), m.IVORY)
    canvas.print(text("dBFS", (middle, y + 26.5), 12, FIGURES), m.IVORY)
    x = (rect.x + lamps[0][0] - 26) / 2
    canvas.print(text("VU CAL", (x, y - 11), 16, LEGEND), m.IVORY)
    canvas.print(text("REFERENCE LEVEL", (x, y + 15), 12, LEGEND), m.GOLD)
