"""The scope's tube and graticule, and the correlation meter under it."""

import numpy as np

from ..geometry import SCOPE
from ..render import materials as m
from ..render.canvas import chamfered
from ..render.fields import bell, grain, rgb, smoothstep, tinted
from ..render.lettering import FIGURES, LEGEND, NARROW, text
from ..render.shapes import Rect, box, circle, polar, radius_and_bearing, spoke
from . import hardware, layout, segments
from .layout import TOWER_LEVEL

_CENTRE = (SCOPE.bounds.x + SCOPE.centre[0], SCOPE.bounds.y + SCOPE.centre[1])
_TRACE_RADIUS = SCOPE.radius * SCOPE.trace_share
_CORRELATION = SCOPE.correlation.within(SCOPE.bounds)
_STEPS = SCOPE.correlation_frames // 2 - 1
_ROW = Rect.around((_CORRELATION.centre[0], _CORRELATION.y + 25), _CORRELATION.width - 14, 14)
_PHOSPHOR = rgb(0x6FE89A)


def draw(canvas):
    tower = layout.TOWER
    panel = Rect.between(tower.x + 18, layout.WAIST - 7, tower.right - 18, layout.PLINTH_TOP - 3)
    canvas.add(box(panel, 8), m.BLACK_SATIN._replace(colour=rgb(0x181C1D)),
               TOWER_LEVEL + 0.5, 1, 2)
    for corner in panel.grown(-16).corners:
        hardware.screw(canvas, corner)
    canvas.print(text("STATION MONITOR", (_CENTRE[0], panel.y + 29), 15, LEGEND), m.IVORY)
    _vents(canvas, panel)
    _tube(canvas)
    _correlation_scale(canvas)


def _vents(canvas, panel):
    """In the four corners that the tube leaves, each slot stopping at the same distance from it."""
    clearance = SCOPE.radius + 36
    for dy in (sign * reach for sign in (-1, 1) for reach in range(112, 173, 15)):
        for side in (-1, 1):
            inner, outer = np.sqrt(clearance ** 2 - dy ** 2), panel.width / 2 - 16
            hardware.vent(canvas, *((_CENTRE[0] + side * dx, _CENTRE[1] + dy) for dx in (inner, outer)), 6)


def _tube(canvas):
    screen = circle(_CENTRE, SCOPE.radius - 3)
    hardware.bezel(canvas, screen.grown(10), TOWER_LEVEL + 5, 14)
    hood = m.BLACK_ENAMEL._replace(roughness=0.4, gloss=0.02)
    canvas.add(screen.grown(10.5), hood, TOWER_LEVEL + 8, -5, 11, chamfered)
    canvas.add(screen, m.paint(0x08120E), TOWER_LEVEL - 2)

    def afterglow(p):
        near = bell(np.hypot(p.x - _CENTRE[0], p.y - _CENTRE[1]), 0.8 * SCOPE.radius)
        return tinted((0.001 + 0.017 * near) * (1 + 0.05 * grain(p.x, p.y, 1.1)), _PHOSPHOR)

    canvas.emit(screen, afterglow)
    for shape, brightness in _graticule():
        canvas.emit(shape, lambda _: brightness * _PHOSPHOR)
    canvas.emit(screen, _reflection)


def _reflection(p):
    """The lamp, bent by the tube's domed face."""
    radius, bearing = radius_and_bearing(_CENTRE, p.x, p.y)
    share = radius / SCOPE.radius
    lamp = smoothstep(0.90, 0.875, share) * smoothstep(0.45, 0.95, share) ** 2 * bell(bearing + 22, 38)
    bounce = bell(share - 0.93, 0.035) * bell(bearing % 360 - 160, 30)
    return tinted(0.055 * lamp + 0.012 * bounce, rgb(0xEAF6F4))


def _graticule():
    radius = _TRACE_RADIUS
    yield circle(_CENTRE, radius).outline(1.5), 0.15
    for share in (0.25, 0.5, 0.75):
        yield circle(_CENTRE, share * radius).outline(1.1), 0.05
    for degrees in (0, 45, 90, 135):
        yield spoke(_CENTRE, degrees, -radius, radius, 1.2), 0.05 if degrees % 90 else 0.11
    for degrees in range(0, 360, 5):
        yield spoke(_CENTRE, degrees, radius - (4 if degrees % 15 else 8), radius - 0.7, 1.2), 0.13
    for degrees in range(0, 360, 90):
        for step in range(1, 19):
            yield spoke(polar(_CENTRE, radius * step / 20, degrees), degrees + 90, -2.5, 2.5, 1.1), 0.08


def _segment(step):
    pitch = _ROW.width / (2 * _STEPS + 1)
    rect = Rect.around((_ROW.centre[0] + step * pitch, _ROW.centre[1]), pitch - 3, _ROW.height)
    return rect, "green" if step > 0 else "red" if step < 0 else "amber"


def _correlation_scale(canvas):
    hardware.slot(canvas, _ROW.grown(3), TOWER_LEVEL + 1.5)
    segments.draw_dark(canvas, map(_segment, range(-_STEPS, _STEPS + 1)), TOWER_LEVEL)
    y = _ROW.bottom + 19
    for step, figure in ((-_STEPS, "-1"), (0, "0"), (_STEPS, "+1")):
        canvas.print(text(figure, (_segment(step)[0].centre[0], y), 13, FIGURES), m.IVORY)
    for side, words in ((-1, "OUT OF PHASE"), (1, "IN PHASE")):
        canvas.print(text(words, (_segment(side * _STEPS / 2)[0].centre[0], y), 12, NARROW), m.GOLD)


def correlation_frames():
    return [segments.lit(_CORRELATION, [_segment(side * step) for step in range(reach + 1)])
            for side in (1, -1) for reach in range(_STEPS + 1)]
