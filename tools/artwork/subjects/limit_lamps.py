"""The plate that carries the four limit lamps, and the NEG. WARN wheel."""

import numpy as np

from ..geometry import LIMITS, PANEL
from ..render import materials as m
from ..render.camera import photograph
from ..render.canvas import Canvas
from ..render.fields import bell, rgb, tinted
from ..render.lettering import FIGURES, NARROW, text
from ..render.shapes import Rect, box
from . import hardware, layout

_LEGENDS = (("NEG.", "WARN"), ("NEG.", "LIMIT"), ("125%", "MOD"), ("L-R", "LIMIT"))
_LEGEND_OFFSETS = (-26, 26.5)

# Narrow enough for the last legend to stay on the stereo overlay.
_FACE = NARROW._replace(tracking=0.0, weight=0.035, squeeze=0.88)

_WHEEL = LIMITS.wheel.within(LIMITS.bounds)

# The first lamp stands in the right half of the wheel's rectangle.
_DRUM = Rect(_WHEEL.x + 3.5, _WHEEL.y + 3.5, 32, 38)


def _legend(canvas, lamp):
    x, y = LIMITS.lamps[lamp].within(LIMITS.bounds).centre
    for words, dy in zip(_LEGENDS[lamp], _LEGEND_OFFSETS):
        legend = text(words, (x, y + dy), 12, _FACE)
        canvas.print(legend.moved(min(0, PANEL.stereo_overlay.right - legend.bounds.right), 0), m.IVORY)


def draw(canvas, rect):
    hardware.plate(canvas, rect, layout.BAY_LEVEL)
    for lamp in range(len(_LEGENDS) - 1):
        _legend(canvas, lamp)
    y = LIMITS.lamps[0].within(LIMITS.bounds).centre[1] + _LEGEND_OFFSETS[0]
    canvas.print(text("AT %", (_DRUM.centre[0], y), 12, _FACE), m.GOLD)


def stereo_overlay():
    canvas = Canvas(PANEL.stereo_overlay)
    _legend(canvas, len(_LEGENDS) - 1)
    return [photograph(canvas)]


def _wheel_frame(number):
    canvas = Canvas(_WHEEL)
    x, y = _DRUM.centre
    opening = box(_DRUM, 3)

    def drum(p):
        return np.sqrt(np.maximum(22 ** 2 - np.square(p.y - y), 0)) - 20

    canvas.mould(opening, m.DIAL_CARD, drum)
    for dy in (-17, -13.5, 13.5, 17):
        canvas.print(box(Rect.around((x, y + dy), _DRUM.width, 1.3)), m.INK, 0.75)
    canvas.print(text(str(number), (x, y), 15, FIGURES), m.INK)
    canvas.light_from_behind(opening, lambda p: 0.05 + tinted(0.9 * bell(p.y - y, 13), rgb(0xFFD596)))
    hardware.bezel(canvas, opening, 1, 2.6, m.CHROME._replace(finish=None))
    return photograph(canvas, bloom=())


def wheel_frames():
    lowest, highest = LIMITS.thresholds
    return [_wheel_frame(number) for number in range(lowest, highest + 1)]
