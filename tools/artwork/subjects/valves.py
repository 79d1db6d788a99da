"""The inspection windows, and the valves that glow behind them."""

import numpy as np

from ..render import materials as m
from ..render.canvas import rounded
from ..render.fields import bell, rgb, smoothstep, tinted
from ..render.shapes import Rect, box, line, union
from . import hardware, layout

_FLOOR = layout.BAY_LEVEL - 20
_RADIUS, _HEIGHT, _SPACING = 17, 60, 52
_EMBER, _HOT_PLATE, _FILAMENT = rgb(0xFF8A2E), rgb(0xFF6A20), rgb(0xFFB458)
_GLASS = m.Material(rgb(0x080706), 0.05, gloss=0.05)
_GETTER = m.Material(rgb(0x8A857E), 0.15, metal=1.0)


def draw(canvas, rect):
    opening = box(rect.grown(-4), 9)
    sockets = [(rect.centre[0] + _SPACING * i, rect.bottom - 13) for i in (-1.5, -0.5, 0.5, 1.5)]
    _back_wall(canvas, opening, sockets)
    for socket in sockets:
        _valve(canvas, *socket, opening)
    hardware.glass(canvas, opening, 0.35)
    hardware.bezel(canvas, opening, layout.BAY_LEVEL, 4.5)


def _back_wall(canvas, opening, sockets):
    canvas.add(opening.grown(1), m.VOID, _FLOOR)

    def perforated_steel(p):
        row = np.round(p.y / 5)
        hole = np.hypot((p.x + 3 * row) % 6 - 3, p.y - 5 * row)
        near = sum(bell(np.hypot(p.x - x, p.y - y + 18), 30) for x, y in sockets)
        return tinted((0.001 + 0.06 * near) * (0.25 + 0.75 * smoothstep(1.3, 1.9, hole)), _EMBER)

    canvas.emit(opening, perforated_steel)


def _valve(canvas, x, foot, opening):
    top = foot - _HEIGHT
    tube = box(Rect(x - _RADIUS, top, 2 * _RADIUS, 2 * _HEIGHT), _RADIUS - 1)
    bulb = tube & opening.grown(1)
    canvas.mould(bulb, _GLASS,
                 lambda p: _FLOOR + 2 + _RADIUS * rounded(np.clip(-tube.distance(p.x, p.y) / _RADIUS, 0, 1)))
    canvas.print(bulb, _GETTER, smoothstep(top + 13, top + 6, canvas.patch(bulb).y))

    middle = foot - 24
    anode = box(Rect.around((x, middle), 20, 28), 1.5)
    micas = [line((x - 14.5, middle + dy), (x + 14.5, middle + dy), 1.4) for dy in (-17, 17)]
    rods = [line((x + dx, middle - 20), (x + dx, foot), 1.0) for dx in (-7, 7)]
    canvas.emit(bulb - union([anode, *micas, *rods]), lambda p: tinted(
        (0.05 + 0.5 * bell(p.x - x, 11) + 0.22 * bell(np.abs(p.x - x) - _RADIUS + 1, 0.8))
        * bell(p.y - middle - 4, 21), _EMBER))
    canvas.emit(anode, lambda p: tinted(
        0.62 * bell(p.x - x, 5.5) * bell(p.y - middle, 11) * (0.72 + 0.28 * np.cos(1.15 * (p.y - middle))), _HOT_PLATE))
    for dy in (-16, 16):
        canvas.emit(bulb - anode, lambda p: tinted(
            3.0 * bell(p.x - x, 3.6) * bell(p.y - middle - dy, 3) + 0.4 * bell(np.hypot(p.x - x, p.y - middle - dy), 9),
            _FILAMENT))

    half_width = _RADIUS + 1
    base = box(Rect(x - half_width, foot, 2 * half_width, 20), 2) & opening.grown(1)
    canvas.mould(base, m.BAKELITE._replace(roughness=0.3, gloss=0.1),
                 lambda p: _FLOOR + 3 + half_width * rounded(np.clip(1 - np.abs(p.x - x) / half_width, 0, 1)))
