"""Fluted bakelite knobs. Each frame is lit afresh, so highlights and shadows stay with the lamp."""

import numpy as np

from ..geometry import KNOBS
from ..render import materials as m
from ..render.camera import photograph
from ..render.canvas import Canvas, pillowed, rounded
from ..render.shapes import Rect, Shape, circle, line, polar, radius_and_bearing

_CENTRE = (0, 0)
_FLUTES = 10
_SMALL_RADIUS, _BIG_RADIUS = 47.0, 62.0


def bearing(position):
    """Where the pointer stands at a position of the travel, 0 to 1."""
    start, end = np.degrees(KNOBS.travel_radians)
    return float(start + position * (end - start))


def radius_of(knob):
    return _SMALL_RADIUS if knob.strip.size[0] < KNOBS.bias.strip.size[0] else _BIG_RADIUS


def _grip(radius, degrees):
    def distance(x, y):
        r, angle = radius_and_bearing(_CENTRE, x, y)
        flute = (np.square(np.sin(np.radians(angle - degrees) * _FLUTES / 2)) + 0.02) ** 0.8
        return r - radius * (1 - 0.135 * flute * np.clip(r / radius, 0, 1) ** 4)

    return Shape(Rect.around(_CENTRE, 2 * radius, 2 * radius), distance)


def _skirt(canvas, radius, unit):
    canvas.add(circle(_CENTRE, radius), m.NICKEL._replace(roughness=0.3), 4, 2, 3.5, pillowed)
    canvas.mould(circle(_CENTRE, radius - 3), m.BAKELITE,
                 lambda p: 6 + 1.5 * rounded(np.clip(p.depth / 2, 0, 1)) + 0.30 * np.clip(p.depth, 0, 16 * unit))


def _cap(canvas, radius, level):
    cap = circle(_CENTRE, radius)
    canvas.add(cap.grown(1.2), m.VOID, level - 0.5)
    canvas.add(cap, m.CHROME._replace(finish=None), level, 1.5, 2.4, pillowed)
    canvas.print(cap.grown(-2.2), m.spun(m.SATIN_NICKEL, _CENTRE))


def _frame(size, radius, degrees):
    canvas = Canvas(Rect.around(_CENTRE, *size))
    unit = radius / _BIG_RADIUS
    top = 36 * unit

    def grip_height(p):
        shoulder = 8 * unit * (1 - pillowed(np.clip(p.depth / (11 * unit), 0, 1))) ** 1.3
        dome = 0.0032 / unit * (p.x ** 2 + p.y ** 2)
        return top - shoulder - dome

    _skirt(canvas, radius, unit)
    canvas.mould(_grip(0.83 * radius, degrees), m.BAKELITE, grip_height)
    _cap(canvas, 0.40 * radius, top - 2.5 * unit)

    # Given a light of its own, so that it reads as well in the knob's shadow as facing the lamp.
    pointer = line(polar(_CENTRE, 0.49 * radius, degrees), polar(_CENTRE, radius - 5.5, degrees), 3.8 + unit)
    canvas.print(pointer, m.IVORY)
    canvas.light_from_behind(pointer, lambda _: 0.85)
    return photograph(canvas, bloom=())


def frames(knob):
    return [_frame(knob.strip.size, radius_of(knob), bearing(position))
            for position in np.linspace(0, 1, knob.strip.frames)]
