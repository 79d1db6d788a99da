"""Jewel lamps: cut glass in a chrome collar."""

import numpy as np

from ..render import materials as m
from ..render.camera import photograph
from ..render.canvas import Canvas
from ..render.fields import bell, rgb, tinted
from ..render.shapes import Rect, circle

# The glass, and the filament seen through it.
RED = (0xFF2412, 0xFFB070)
AMBER = (0xFF8C14, 0xFFE2A0)
GREEN = (0x22E060, 0xD0FFC0)

_HALO = ((2.5, 0.20), (6, 0.35), (11, 0.50))


def _facets(x, y, radius, count):
    """A rose cut: the height of the stone, and the number of the facet that each point lies on."""
    planes = [0.50 * radius + 0 * (x + y)]
    for slope, lift, turn in ((0.36, 0.59, 0.0), (0.72, 0.79, 0.5), (1.25, 1.20, 0.0)):
        for angle in 2 * np.pi * (np.arange(count) + turn) / count:
            planes.append(lift * radius - slope * (x * np.sin(angle) - y * np.cos(angle)))
    return np.min(planes, 0), np.argmin(planes, 0)


def _frame(size, radius, colours, lit):
    canvas = Canvas(Rect.around((0, 0), *size))
    stone = 0.72 * radius
    body, filament = map(rgb, colours)
    canvas.add(circle((0, 0), radius + 0.8), m.VOID, 0)
    canvas.add(circle((0, 0), (radius + stone) / 2).outline(radius - stone), m.CHROME._replace(finish=None), 2.5,
               0.45 * (radius - stone), (radius - stone) / 2)
    canvas.add(circle((0, 0), stone + 0.4), m.VOID, 2.5)

    jewel = circle((0, 0), stone - 0.4)
    count = 8 if radius < 20 else 10
    canvas.mould(jewel, m.Material(0.03 * body, 0.12, gloss=0.05), lambda p: 3 + _facets(p.x, p.y, stone, count)[0])

    def light(p):
        sparkle = np.random.RandomState(5).uniform(0.45, 1.35, 64)[_facets(p.x, p.y, stone, count)[1]]
        if not lit:
            # The room's light gathers on the side away from the lamp.
            gathered = bell(np.hypot(p.x / stone - 0.15, p.y / stone - 0.5), 0.6)
            return tinted(0.07 * sparkle ** 2 * gathered, body)
        distance = np.hypot(p.x, p.y) / stone
        return (tinted(sparkle * (0.30 + 2.0 * bell(distance, 0.68)), body)
                + tinted(sparkle * 1.7 * bell(distance, 0.36), filament))

    canvas.emit(jewel, light)
    return photograph(canvas, bloom=_HALO)


def frames(bounds, radius, colours):
    """Dark, then lit."""
    return [_frame((bounds.width, bounds.height), radius, colours, lit) for lit in (False, True)]
