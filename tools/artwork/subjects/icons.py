"""The header's keys, in the colours and proportions of the MIDI LEARN button that the editor draws among them."""

from ..geometry import HEADER
from ..render.decal import Decal
from ..render.fields import smoothstep
from ..render.lettering import DISPLAY, text
from ..render.shapes import Rect, arc, box, line, polygon, union

_EDGE, _IDLE, _LIT, _BYPASSED, _GLYPH = 0x3B3B3B, 0x7E8C8E, 0xEBE6D7, 0xE0584A, 0x000000


def _key(bounds, glyph, face, lit_part=None):
    """The glyph and the lit part are given about the key's centre."""
    rect = Rect.around((0, 0), bounds.width, bounds.height)
    top = box(rect.grown(-0.053 * rect.height), 0.09 * rect.height)
    decal = Decal(rect)
    decal.fill(box(rect, 0.13 * rect.height), _EDGE)
    decal.fill(top, face)
    if lit_part:
        decal.fill(top & lit_part, _LIT)
    decal.fill(top - top.moved(0, 1.5), 0xFFFFFF, 0.28)
    decal.fill(top, 0x000000, 0.16 * smoothstep(-4, rect.bottom, decal.y))
    decal.fill(glyph, _GLYPH)
    return decal.image()


def _idle_and_lit(bounds, glyph, lit=_LIT):
    return [_key(bounds, glyph, face) for face in (_IDLE, lit)]


def _letter(letter, x):
    return text(letter, (x, 0), 18, DISPLAY)


def bypass():
    return _idle_and_lit(HEADER.bypass, arc((0, 1), 7.6, 11, 38, 322) | line((0, -10.5), (0, 0), 3.4), _BYPASSED)


def arrow(direction):
    glyph = polygon([(-5 * direction, -8), (7 * direction, 0), (-5 * direction, 8)]).grown(1)
    return _idle_and_lit(HEADER.next if direction > 0 else HEADER.previous, glyph)


def tips():
    return _idle_and_lit(HEADER.help, text("?", (0, 0), 21, DISPLAY).grown(0.2))


def menu():
    return _idle_and_lit(HEADER.menu, union(line((-12, y), (12, y), 3.6) for y in (-8, 0, 8)))


def ab_switch():
    half, height = HEADER.ab.width / 2, HEADER.ab.height
    glyph = _letter("A", -half / 2 + 1) | _letter("B", half / 2 - 1) | box(Rect.around((0, 0), 2, height - 4))
    return [_key(HEADER.ab, glyph, _IDLE, box(Rect.around((side * half / 2, 0), half, height))) for side in (-1, 1)]


def ab_copy():
    """A to B, idle and lit; then B to A."""
    def glyph(direction):
        pointer = polygon([(-4 * direction, -5.5), (5 * direction, 0), (-4 * direction, 5.5)])
        return text("A", (-16.5, 0), 15, DISPLAY) | pointer | text("B", (17, 0), 15, DISPLAY)

    return _idle_and_lit(HEADER.copy, glyph(1)) + _idle_and_lit(HEADER.copy, glyph(-1))
