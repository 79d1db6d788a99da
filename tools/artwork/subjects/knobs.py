"""Fluted bakelite knobs. Each frame is lit afresh, so highlights and shadows stay with the lamp."""

import numpy as np

from ..geometry import KNOBS
from ..render import materials as m
from ..render.camera import photograph
from ..render.canvas import Canvas, pillowed, rounded
from ..render.shapes import Rect, Shape, circle, line, polar, radius_and_bearing

_CENTRE = (0, 0)
_FLUTES = 10


def bearing(position):
    """Where the pointer stands at a position of the travel, 0 to 1."""
    start, end = np.degrees(KNOBS.travel_radians)
    return float(start + position * (end - start))


def radius_of(knob):
    return 47.0 if knob.strip.size[0] < 170 else 62.0


def _grip(radius, degrees):
    def distance(x, y):
        r, angle = radius_and_bearing(_CENTRE, x, y)
        flute = (np.square(np.sin(np.radians(angle - degrees) * _FLUTES / 2)) + 0.02) ** 0.8
        return r - radius * (1 - 0.135 * flute * np.clip(r / radius, 0, 1) ** 4)

    return Shape(Rect.around(_CENTRE, 2 * radius, 2 * radius), distance)


def _frame(size, radius, degrees):
    canvas = Canvas(Rect.around(_CENTRE, *size))
    unit = radius / 62
    canvas.add(circle(_CENTRE, radius), m.NICKEL._replace(roughness=0.3), 4, 2, 3.5, pillowed)
    canvas.mould(circle(_CENTRE, radius - 3), m.BAKELITE,
                 lambda p: 6 + 1.5 * rounded(np.clip(p.depth / 2, 0, 1)) + 0.30 * np.clip(p.depth, 0, 16 * unit))

    top = 40 * unit
    canvas.mould(_grip(0.83 * radius, degrees), m.BAKELITE,
                 lambda p: top - 8 * unit * (1 - pillowed(np.clip(p.depth / (11 * unit), 0, 1))) ** 1.3
                 - 0.0032 / unit * (p.x ** 2 + p.y ** 2))
    cap = circle(_CENTRE, 0.43 * radius)
    canvas.add(cap.grown(1.2), m.VOID, top - 3 * unit)
    canvas.add(cap, m.CHROME._replace(finish=None), top - 2.5 * unit, 1.5, 2.4, pillowed)
    canvas.print(cap.grown(-2.2), m.spun(m.SATIN_NICKEL, _CENTRE))

    pointer = line(polar(_CENTRE, 0.52 * radius, degrees), polar(_CENTRE, radius - 5.5, degrees), 3.4 + unit)
    canvas.print(pointer, m.IVORY)
    canvas.light_from_behind(pointer, lambda _: 0.62)
    return photograph(canvas, bloom=())


def frames(knob):
    return [_frame(knob.strip.size, radius_of(knob), bearing(position))
            for position in np.linspace(0, 1, knob.strip.frames)]
