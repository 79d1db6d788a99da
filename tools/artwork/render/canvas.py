"""A piece of the panel as a height field with a material at every point."""

from typing import NamedTuple

import numpy as np

OVERSAMPLING = 3


def sample_grid(bounds):
    """The samples' x as a row and their y as a column."""
    def axis(start, length):
        return start + (np.arange(round(length * OVERSAMPLING), dtype=np.float32) + 0.5) / OVERSAMPLING

    return axis(bounds.x, bounds.width)[None, :], axis(bounds.y, bounds.height)[:, None]


def rounded(t):
    """An edge's profile, from 0 at the rim to 1 where the bevel ends. This one is a quarter circle."""
    return np.sqrt(1 - np.square(1 - t))


def pillowed(t):
    return 1 - np.square(1 - t)


def chamfered(t):
    return t


class Patch(NamedTuple):
    """The samples around one shape."""

    area: tuple
    x: np.ndarray
    y: np.ndarray
    depth: np.ndarray
    cover: np.ndarray

    def blend(self, field, value):
        cover = self.cover if field.ndim == 2 else self.cover[..., None]
        field[self.area] += cover * (value - field[self.area])


class Canvas:
    """Starts as transparent ground at height 0, which shows only the shadows and the glow that fall on it."""

    def __init__(self, bounds):
        self.bounds = bounds
        self.x, self.y = sample_grid(bounds)
        rows, columns = self.y.size, self.x.size
        self.height, self.relief, self.opacity, self.roughness, self.metal, self.gloss = (
            np.zeros((rows, columns), np.float32) for _ in range(6))
        self.colour, self.backlight, self.emission = (np.zeros((rows, columns, 3), np.float32) for _ in range(3))

    def patch(self, shape):
        near = shape.bounds.grown(1)
        columns = slice(*np.searchsorted(self.x[0], (near.x, near.right)))
        rows = slice(*np.searchsorted(self.y[:, 0], (near.y, near.bottom)))
        x, y = self.x[:, columns], self.y[rows]
        depth = -shape.distance(x, y)
        return Patch((rows, columns), x, y, depth, np.clip(depth * OVERSAMPLING + 0.5, 0, 1))

    def height_at(self, point):
        return float(self.height[np.searchsorted(self.y[:, 0], point[1]), np.searchsorted(self.x[0], point[0])])

    def print(self, shape, material, strength=1.0):
        """Changes the material and leaves the form alone."""
        patch = self.patch(shape)
        self._coat(patch._replace(cover=patch.cover * strength), material)

    def mould(self, shape, material, height):
        """Puts a new part over whatever was there; height is a function of the Patch."""
        patch = self.patch(shape)
        self._coat(patch, material)
        patch.blend(self.height, height(patch))
        patch.blend(self.backlight, 0)
        patch.blend(self.emission, 0)

    def add(self, shape, material, base, rise=0.0, bevel=1.0, profile=rounded):
        """A part whose rim is at `base` and which climbs by `rise` (or sinks) over the width of its bevel."""
        self.mould(shape, material, lambda patch: base + rise * profile(np.clip(patch.depth / bevel, 0, 1)))

    def engrave(self, shape, filling):
        """Cuts a shallow groove and fills it."""
        cut = self.patch(shape.grown(0.55))
        self.height[cut.area] -= 0.45 * np.clip(cut.depth / 0.7, 0, 1)
        self.print(shape, filling)

    def light_from_behind(self, shape, light):
        """Light that shows through the surface in its colour; light is a function of the Patch."""
        patch = self.patch(shape)
        patch.blend(self.backlight, light(patch))

    def emit(self, shape, light):
        """Light that is seen as it is: a lamp, or a reflection in glass. Light is a function of the Patch."""
        patch = self.patch(shape)
        self.emission[patch.area] += patch.cover[..., None] * light(patch)

    def _coat(self, patch, material):
        relief, shade = material.finish(patch.x, patch.y) if material.finish else (0.0, 1.0)
        patch.blend(self.colour, np.asarray(shade, np.float32)[..., None] * material.colour)
        patch.blend(self.relief, relief)
        patch.blend(self.roughness, material.roughness)
        patch.blend(self.metal, material.metal)
        patch.blend(self.gloss, material.gloss)
        patch.blend(self.opacity, 1.0)
