"""The inspection windows, and the valves that glow behind them."""

import numpy as np

from ..render import materials as m
from ..render.canvas import rounded
from ..render.fields import bell, rgb, smoothstep, tinted
from ..render.shapes import Rect, Shape, box, line
from . import hardware, layout

_FLOOR = layout.BAY_LEVEL - 22
_EMBER, _FILAMENT = rgb(0xFF6A1C), rgb(0xFFC070)

# The bulb's outline: (height above the socket, half-width).
_BULB = ((0, 11), (5, 12), (14, 15.5), (24, 18.5), (31, 19), (36, 17.5), (42, 13), (47, 11.6), (51, 11), (54, 8.6),
         (56, 5), (57, 0))


def draw(canvas, rect):
    opening = box(rect.grown(-4), 9)
    sockets = [(rect.centre[0] + 54 * i, rect.bottom - 17) for i in (-1.5, -0.5, 0.5, 1.5)]
    _back_wall(canvas, opening, sockets)
    for socket in sockets:
        _valve(canvas, socket, opening)
    hardware.glass(canvas, opening, 0.3)
    hardware.bezel(canvas, opening, layout.BAY_LEVEL, 4.5)


def _back_wall(canvas, opening, sockets):
    canvas.add(opening.grown(1), m.VOID, _FLOOR)

    def perforated_steel(p):
        row = np.round(p.y / 5)
        hole = np.hypot((p.x + 3 * row) % 6 - 3, p.y - 5 * row)
        near = sum(bell(np.hypot(p.x - x, (p.y - y + 24) / 1.15), 27) for x, y in sockets)
        return tinted((0.002 + 0.10 * near) * (0.25 + 0.75 * smoothstep(1.3, 1.9, hole)), _EMBER)

    canvas.emit(opening, perforated_steel)


def _valve(canvas, socket, opening):
    x, y = socket
    heights, half_widths = zip(*_BULB)

    def half_width(at_y):
        return np.mean([np.interp(y - at_y + dy, heights, half_widths) for dy in np.linspace(-2, 2, 9)], 0)

    def distance(px, py):
        slope = half_width(py + 0.5) - half_width(py - 0.5)
        return np.maximum((np.abs(px - x) - half_width(py)) / np.hypot(1, slope), np.abs(y - py - 28.5) - 28.5)

    bulb = Shape(Rect.between(x - 20, y - 58, x + 20, y), distance)
    canvas.mould(bulb, m.Material(rgb(0x080706), 0.05, gloss=0.22),
                 lambda p: _FLOOR + 6 + np.sqrt(np.maximum(np.square(half_width(p.y)) - np.square(p.x - x), 0)))

    anode = box(Rect.around((x, y - 26), 17, 25), 1.5)
    innards = anode | line((x - 12, y - 41), (x + 12, y - 41), 1.6) | line((x - 11, y - 11), (x + 11, y - 11), 1.6)
    for dx in (-5, 5):
        innards |= line((x + dx, y - 46), (x + dx, y), 1.1)

    canvas.emit(bulb - innards, lambda p: tinted(
        0.42 * bell(np.hypot(p.x - x, (p.y - y + 25) / 1.5), 14) + 0.10 * bell(p.depth - 1, 1.2), _EMBER))
    canvas.emit(anode, lambda p: tinted(
        0.17 * bell(np.hypot(p.x - x, (p.y - y + 26) / 1.6), 7) * (0.75 + 0.25 * np.cos(1.25 * (p.y - y))),
        rgb(0xFF4414)))
    canvas.emit(bulb, lambda p: sum(
        tinted(strength * bell(np.hypot((p.x - x) / 1.3, p.y - y + up), 2.6), _FILAMENT)
        for up, strength in ((43, 3.2), (8.5, 2.2))))
    canvas.emit(line((x, y - 36), (x, y - 16), 1.2), lambda _: 0.9 * rgb(0xFF9A48))

    base = box(Rect.between(x - 13, y - 1, x + 13, y + 20), 2) & opening.grown(1)
    canvas.mould(base, m.BRASS._replace(colour=0.7 * m.BRASS.colour),
                 lambda p: _FLOOR + 8 + 13 * rounded(np.clip(1 - np.abs(p.x - x) / 13, 0, 1)))
