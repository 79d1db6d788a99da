"""Flat shapes as signed distance functions: negative inside, in design units, y downwards.

Angles are degrees clockwise from twelve o'clock.
"""

import math
from functools import reduce
from typing import NamedTuple

import numpy as np


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(centre, width, height):
        return Rect(centre[0] - width / 2, centre[1] - height / 2, width, height)

    @staticmethod
    def between(left, top, right, bottom):
        return Rect(left, top, right - left, bottom - top)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def corners(self):
        return [(x, y) for y in (self.y, self.bottom) for x in (self.x, self.right)]

    def grown(self, by):
        return Rect(self.x - by, self.y - by, self.width + 2 * by, self.height + 2 * by)

    def moved(self, dx, dy):
        return self._replace(x=self.x + dx, y=self.y + dy)

    def within(self, parent):
        """This rectangle, given relative to parent, in the coordinates that parent is given in."""
        return self.moved(parent.x, parent.y)


class Shape:
    """Combines with | (either), & (both) and - (without)."""

    def __init__(self, bounds, distance):
        self.bounds = bounds
        self.distance = distance

    def grown(self, by):
        return Shape(self.bounds.grown(max(by, 0)), lambda x, y: self.distance(x, y) - by)

    def moved(self, dx, dy):
        return Shape(self.bounds.moved(dx, dy), lambda x, y: self.distance(x - dx, y - dy))

    def outline(self, width):
        return Shape(self.bounds.grown(width / 2), lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def __or__(self, other):
        return Shape(_enclosing(self.bounds.corners + other.bounds.corners),
                     lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(self.bounds, lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(self.bounds, lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))


def _enclosing(points):
    xs, ys = zip(*points)
    return Rect.between(min(xs), min(ys), max(xs), max(ys))


def polar(centre, radius, degrees):
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def radius_and_bearing(centre, x, y):
    """The inverse of polar, for arrays."""
    dx, dy = x - centre[0], y - centre[1]
    return np.hypot(dx, dy), np.degrees(np.arctan2(dx, -dy))


def union(shapes):
    return reduce(Shape.__or__, shapes)


def circle(centre, radius):
    return Shape(Rect.around(centre, 2 * radius, 2 * radius),
                 lambda x, y: np.hypot(x - centre[0], y - centre[1]) - radius)


def box(rect, corner=0.0):
    def distance(x, y):
        dx = np.abs(x - rect.centre[0]) - rect.width / 2 + corner
        dy = np.abs(y - rect.centre[1]) - rect.height / 2 + corner
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner

    return Shape(rect, distance)


def line(start, end, width):
    """With round ends."""
    ex, ey = end[0] - start[0], end[1] - start[1]

    def distance(x, y):
        dx, dy = x - start[0], y - start[1]
        along = np.clip((dx * ex + dy * ey) / (ex * ex + ey * ey), 0, 1)
        return np.hypot(dx - along * ex, dy - along * ey) - width / 2

    return Shape(_enclosing([start, end]).grown(width / 2), distance)


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        nearest = reduce(np.minimum, (line(a, b, 0).distance(x, y) for a, b in edges))
        inside = np.zeros(nearest.shape, bool)
        for (ax, ay), (bx, by) in edges:
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return np.where(inside, -nearest, nearest)

    return Shape(_enclosing(points), distance)


def spoke(centre, degrees, inner, outer, width, outer_width=None):
    """A square-ended stroke along a radius: a tick or, tapering, a pointer."""
    start, end = polar(centre, inner, degrees), polar(centre, outer, degrees)
    tip = width if outer_width is None else outer_width
    return polygon([polar(start, width / 2, degrees - 90), polar(end, tip / 2, degrees - 90),
                    polar(end, tip / 2, degrees + 90), polar(start, width / 2, degrees + 90)])


def arc(centre, inner, outer, start, end):
    """The part of a ring between two angles, given in either order."""
    def distance(x, y):
        radius, bearing = radius_and_bearing(centre, x, y)
        beyond = np.abs((bearing - (start + end) / 2 + 180) % 360 - 180) - abs(end - start) / 2
        return np.maximum(np.abs(radius - (inner + outer) / 2) - (outer - inner) / 2, np.radians(beyond) * radius)

    return Shape(Rect.around(centre, 2 * outer, 2 * outer), distance)
