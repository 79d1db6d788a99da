"""Flat colour without lighting, for what lies behind glass or is part of the window's own interface."""

import numpy as np

from .camera import to_image
from .canvas import OVERSAMPLING, sample_grid
from .fields import smoothstep, tinted


class Decal:
    def __init__(self, bounds):
        self.x, self.y = sample_grid(bounds)
        self._alpha = np.zeros((self.y.size, self.x.size), np.float32)
        self._colour = np.zeros((*self._alpha.shape, 3), np.float32)

    def fill(self, shape, colour, opacity=1.0, softness=0.0):
        """Colour is 0xRRGGBB; opacity may vary over the decal; softness spreads the edge to both sides."""
        spread = softness + 0.75 / OVERSAMPLING
        cover = opacity * smoothstep(spread, -spread, shape.distance(self.x, self.y))
        screen_colour = np.array([colour >> 16, colour >> 8 & 255, colour & 255], np.float32) / 255
        self._colour += tinted(cover, screen_colour - self._colour)
        self._alpha += cover * (1 - self._alpha)

    def image(self, opening=None):
        """What shows through the opening, if one is given."""
        seen = 1.0 if opening is None else smoothstep(0.5, -1.0, opening.distance(self.x, self.y))
        return to_image(tinted(seen, self._colour), seen * self._alpha)
