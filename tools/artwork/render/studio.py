"""The room that the panel is photographed in: a soft lamp above and a little to the left, and what bounces back.

The camera looks straight on, so what a surface mirrors depends only on the way it faces. The room is therefore kept
as tables over the normal's x and y, one for each degree of roughness.
"""

from functools import lru_cache

import numpy as np
from scipy import ndimage

from .fields import bell, blur, rgb, smoothstep, tinted

# Towards the lamp: x to the right, y downwards, z towards the camera.
LAMP = np.array([-0.22, -0.68, 0.70], np.float32)

_TABLE_SIZE = 257
_ROUGHNESS_BLURS = (0.006, 0.018, 0.04, 0.075, 0.12, 0.18, 0.26)


def _room(x, y, z):
    """The light that comes from each direction."""
    up, side = np.degrees(np.arctan2(-y, z)), np.degrees(np.arcsin(np.clip(x, -1, 1)))

    def panel(centre_up, centre_side, half_height, half_width, soft):
        return (smoothstep(soft, -soft, np.abs(up - centre_up) - half_height)
                * smoothstep(soft, -soft, np.abs(side - centre_side) - half_width))

    walls = 0.025 + 0.26 * smoothstep(-16, 30, up) * smoothstep(150, 80, up) * smoothstep(80, 30, np.abs(side))
    lamp = 7.0 * panel(48, -12, 17, 30, 4) * (0.45 + 0.55 * smoothstep(28, 62, up))
    windows = 3.0 * panel(12, -50, 48, 13, 4) + 1.1 * panel(6, 58, 46, 11, 6)
    floor = 0.75 * bell(up + 62, 22) * bell(side, 48)
    return (tinted(walls, rgb(0xF4F8FA)) + tinted(lamp, rgb(0xFFF9EE)) + tinted(windows, rgb(0xEEF5FF))
            + tinted(floor, rgb(0xFFE4C8)))


@lru_cache(maxsize=None)
def _reflection_tables():
    y, x = np.meshgrid(*[np.linspace(-1, 1, _TABLE_SIZE, dtype=np.float32)] * 2, indexing="ij")
    z = np.sqrt(np.maximum(1 - x * x - y * y, 0))
    mirror = _room(2 * z * x, 2 * z * y, 2 * z * z - 1)
    return np.stack([blur(mirror, sigma * _TABLE_SIZE / 2) for sigma in _ROUGHNESS_BLURS])


def reflection(normal_x, normal_y, roughness):
    tables, half = _reflection_tables(), (_TABLE_SIZE - 1) / 2
    where = np.stack([roughness * (len(tables) - 1), (normal_y + 1) * half, (normal_x + 1) * half])
    return np.stack([ndimage.map_coordinates(tables[..., c], where, order=1, mode="nearest") for c in range(3)], -1)
