"""Small parts that are used all over the cabinet."""

import numpy as np

from ..render import materials as m
from ..render.canvas import chamfered, pillowed
from ..render.fields import bell, rgb, smoothstep, tinted
from ..render.shapes import box, circle, line, spoke

PLATE_THICKNESS = 2.0


def screw(canvas, centre, radius=5.5, material=m.NICKEL):
    level = canvas.height_at(centre)
    canvas.add(circle(centre, radius + 0.9), m.VOID, level - 0.5)
    head = circle(centre, radius)
    canvas.add(head, material, level, 0.5 * radius, radius, pillowed)
    turn = (centre[0] * 37 + centre[1] * 71) % 180
    canvas.add(spoke(centre, turn, -radius, radius, 0.3 * radius) & head, m.VOID, level + 0.15 * radius)


def bead(canvas, start, end, width, level, material=m.CHROME):
    """A length of half-round trim."""
    canvas.add(line(start, end, width), material, level, 0.42 * width, width / 2)


def plate(canvas, rect, level, corner=4.0):
    """An etched legend plate: a black field inside a bright edge."""
    shape = box(rect, corner)
    canvas.add(shape, m.NICKEL, level + 0.5, PLATE_THICKNESS - 0.5, 2.2, pillowed)
    canvas.print(shape.grown(-2.0), m.BLACK_SATIN)


def bezel(canvas, opening, level, width, material=m.CHROME):
    """A half-round ring that starts at the edge of an opening."""
    canvas.add(opening.grown(width / 2).outline(width), material, level, 0.45 * width, width / 2)


def slot(canvas, rect, level, corner=3.0):
    """A dark window with a thin bright rim."""
    opening = box(rect, corner)
    canvas.add(opening, m.VOID, level, -3, 2, chamfered)
    bezel(canvas, opening, level, 2.6)


def backlit_dial(canvas, opening, level, bulbs, reach):
    """A card well below the rim, lit from behind by bulbs at the given points."""
    canvas.add(opening.grown(1), m.DIAL_CARD, level)

    def light(patch):
        near = sum(bell(np.hypot(patch.x - x, patch.y - y), reach) for x, y in bulbs)
        edge = 0.12 + 0.88 * smoothstep(-10, 30, patch.depth)
        return tinted(edge, 0.40 * rgb(0xFFBC5C) + tinted(0.74 * near, rgb(0xFFDCB4)))

    canvas.light_from_behind(opening.grown(1), light)


def vent(canvas, start, end, width):
    """A slot punched through sheet steel."""
    opening = line(start, end, width)
    lip = canvas.patch(opening.grown(1.5))
    canvas.height[lip.area] -= 1.4 * np.square(np.clip(lip.depth / 1.5, 0, 1))
    canvas.print(opening.grown(1.5), m.BLACK_ENAMEL._replace(roughness=0.4, gloss=0.07))
    canvas.print(opening, m.VOID)


def glass(canvas, opening, strength=1.0):
    """The lamp's reflection in a slightly domed pane."""
    bounds = opening.bounds

    def light(patch):
        u, v = (patch.x - bounds.x) / bounds.width, (patch.y - bounds.y) / bounds.height
        sweep = v + 0.30 * u - 0.35 * (u - 0.6) ** 2
        sheet = smoothstep(0.47, 0.44, sweep) * (0.25 + 0.75 * smoothstep(0.5, 0.0, sweep))
        rim = bell(patch.depth - 2.2, 1.0) * smoothstep(0.55, 1.0, v)
        return tinted(strength * (0.03 * sheet * smoothstep(1, 5, patch.depth) + 0.08 * rim), rgb(0xF4F6F4))

    canvas.emit(opening, light)
