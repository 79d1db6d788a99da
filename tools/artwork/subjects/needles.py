"""A meter's needle, drawn to lie over the dial that the background carries."""

from ..render.decal import Decal
from ..render.shapes import spoke

BLACK, RED = 0x14100C, 0xC4281A
_SHADOW_OFFSET = (3.0, 5.0)


def needle(bounds, opening, pivot, degrees, length, colour, widths=(4.6, 2.3)):
    """Widths are those at the pivot and at the tip; only what lies within the opening shows."""
    blade = spoke(pivot, degrees, 0, length, *widths)
    decal = Decal(bounds)
    decal.fill(blade.moved(*_SHADOW_OFFSET), 0x3A1C04, 0.34, softness=3.0)
    decal.fill(blade, colour)
    return decal.image(opening)
