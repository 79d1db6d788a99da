"""Rows of small lit windows: dark on the background, lit by a frame laid over it."""

from ..render import materials as m
from ..render.decal import Decal
from ..render.fields import rgb
from ..render.shapes import box

# Dark, lit, and the hot centre.
_COLOURS = {
    "green": (0x1B3023, 0x46D072, 0xC4FFD2),
    "amber": (0x3A2C12, 0xF2A72E, 0xFFE9A8),
    "red": (0x401815, 0xF2402C, 0xFFB496),
}


def draw_dark(canvas, segments, level):
    for rect, colour in segments:
        canvas.add(box(rect, 1), m.Material(rgb(_COLOURS[colour][0]), 0.3), level, 0.6, 1.2)


def lit(bounds, segments):
    decal = Decal(bounds)
    for rect, colour in segments:
        decal.fill(box(rect, 1), _COLOURS[colour][1], 0.35, softness=3)
    for rect, colour in segments:
        _, body, centre = _COLOURS[colour]
        decal.fill(box(rect, 1), body)
        core = 0.32 * min(rect.width, rect.height)
        decal.fill(box(rect.grown(-core), 1), centre, 0.7, softness=core)
    return decal.image()
