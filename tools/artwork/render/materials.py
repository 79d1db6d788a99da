"""What things are made of."""

from typing import Callable, NamedTuple, Optional

import numpy as np

from .fields import grain, noise, rgb
from .shapes import radius_and_bearing


class Material(NamedTuple):
    """Roughness runs from 0 (a mirror) to 1; gloss is a non-metal's reflectance, seen straight on.

    A finish maps (x, y) to the surface's fine relief and to a factor on its colour.
    """

    colour: np.ndarray
    roughness: float
    metal: float = 0.0
    gloss: float = 0.04
    finish: Optional[Callable] = None


def _wrinkled(x, y):
    dx, dy = (0.45 * grain(x, y, 3.1, seed) for seed in (1, 14))
    ridges = np.sqrt(np.square(grain(x + dx, y + dy, 2.1, seed=2)) + 0.1)
    return -0.22 * ridges, 1.08 - 0.11 * ridges + 0.03 * grain(x, y, 70, seed=3)


def _stoved(x, y):
    return 0.045 * grain(x, y, 1.3, seed=4) + 0.03 * grain(x, y, 9, seed=5), 1 + 0.03 * grain(x, y, 80, seed=6)


def _brushed(x, y):
    return 0.0, 1 + 0.06 * noise(x, y, 70, 0.55, seed=7) + 0.04 * noise(x, y, 160, 2.5, seed=8)


def _aged(x, y):
    return 0.0, 1 + 0.012 * grain(x, y, 1.2, seed=9) + 0.014 * grain(x, y, 26, seed=10)


def _plated(x, y):
    return 0.05 * grain(x, y, 34, seed=11), 1 + 0.035 * grain(x, y, 14, seed=12)


def spun(material, centre):
    """Turned on a lathe: fine rings, and two fans of light that point at the lamp however the piece is turned."""
    def finish(x, y):
        radius, bearing = radius_and_bearing(centre, x, y)
        fan = np.abs(np.cos(np.radians(bearing + 24)))
        return 0.0, (0.30 + 0.9 * fan ** 3 + 1.5 * fan ** 22) * (1 + 0.07 * noise(radius, 0 * radius, 0.6, seed=13))

    return material._replace(finish=finish)


CABINET = Material(rgb(0x1B2021), 0.50, gloss=0.035, finish=_wrinkled)
BAY = Material(rgb(0x344A4C), 0.52, gloss=0.03, finish=_wrinkled)
DOOR = Material(rgb(0x314547), 0.62, gloss=0.03, finish=_stoved)
BLACK_SATIN = Material(rgb(0x121415), 0.55, gloss=0.018, finish=_stoved)
BLACK_ENAMEL = Material(rgb(0x0A0A0B), 0.12)
BAKELITE = Material(rgb(0x140D0A), 0.12, gloss=0.055)
VOID = Material(rgb(0x030303), 1.0, gloss=0.0)

CHROME = Material(rgb(0xE4E2DC), 0.10, metal=1.0, finish=_plated)
NICKEL = Material(rgb(0xC9C4B6), 0.42, metal=1.0)
SATIN_NICKEL = Material(rgb(0xD2CDBE), 0.85, metal=1.0, finish=_brushed)
BRASS = Material(rgb(0xF2C87E), 0.30, metal=1.0, finish=_plated)
SATIN_BRASS = Material(rgb(0xE8BE7A), 0.90, metal=1.0, finish=_brushed)

DIAL_CARD = Material(rgb(0xF0E6CC), 1.0, gloss=0.0, finish=_aged)


def paint(colour):
    return Material(rgb(colour), 1.0, gloss=0.0)


IVORY = paint(0xF6F0DE)
GOLD = paint(0xE6BF6A)
INK = paint(0x0E0B08)
RED_INK = paint(0xA82014)
ZONES = {"green": paint(0x3F8F58), "amber": paint(0xD29C2C), "red": paint(0xB83628)}

# The same for a dark ground that is lit only by the room.
BRIGHT_ZONES = {"green": paint(0x55B070), "amber": paint(0xE0A83E), "red": paint(0xDC5242)}
