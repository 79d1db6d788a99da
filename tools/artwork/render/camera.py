"""Lights a canvas and develops it into a picture."""

import numpy as np
from PIL import Image
from scipy import ndimage

from . import studio
from .canvas import OVERSAMPLING
from .fields import blur, smoothstep, tinted

_AMBIENT_LIGHT = 0.36
_LAMP_LIGHT = 0.92
_SHADOW_REACHES = (0.8, 1.6, 3, 5, 8, 12, 17, 24, 32)
_OCCLUSION_REACHES = (1.0, 3.0, 8.0)
_SHOULDER = 0.62


def _lamp_visibility(height):
    """Looks towards the lamp at ever wider and further samples of the height, so shadows soften as they lengthen."""
    flat = np.hypot(*studio.LAMP[:2])
    hidden = np.zeros_like(height)
    for reach in _SHADOW_REACHES:
        step = -studio.LAMP[1::-1] / flat * reach * OVERSAMPLING
        ahead = ndimage.shift(blur(height, 0.3 * reach * OVERSAMPLING), np.round(step), order=0, mode="nearest")
        hidden = np.maximum(hidden, (ahead - height) / reach)
    slope = float(studio.LAMP[2] / flat)
    return 1 - smoothstep(0.05 * slope, 1.15 * slope, hidden)


def _openness(height):
    """How much of the room each point sees."""
    crowding = sum(np.clip((blur(height, reach * OVERSAMPLING) - height) / reach, 0, 1.2)
                   for reach in _OCCLUSION_REACHES)
    return np.exp(-0.85 * crowding)


def _develop(light):
    """Linear light to screen values, with highlights rolled off as film does."""
    over = np.maximum(light - _SHOULDER, 0)
    light = np.minimum(light, _SHOULDER) + (1 - _SHOULDER) * (1 - np.exp(-over / (1 - _SHOULDER)))
    return np.maximum(light, 0) ** (1 / 2.2)


def _surface_light(canvas, lamp, openness, view):
    slope_y, slope_x = np.gradient(canvas.height + canvas.relief, 1 / OVERSAMPLING)
    nz = 1 / np.sqrt(1 + slope_x ** 2 + slope_y ** 2)
    nx, ny = -slope_x * nz, -slope_y * nz

    facing = np.maximum(nx * studio.LAMP[0] + ny * studio.LAMP[1] + nz * studio.LAMP[2], 0)
    diffuse = _LAMP_LIGHT * facing * lamp + _AMBIENT_LIGHT * (0.6 + 0.4 * nz) * openness
    # What is lit from behind is translucent, and lets most of the room's light through.
    diffuse *= 1 - 0.68 * smoothstep(0, 0.05, canvas.backlight[..., 0])
    fresnel = canvas.gloss * (1 + 6 * (1 - nz) ** 3)
    reflectance = tinted(canvas.metal, canvas.colour) + ((1 - canvas.metal) * fresnel)[..., None]
    # Where the surface turns quickly from one sample to the next, a sharp reflection would break up into beads.
    turning = np.hypot(np.gradient(nx, axis=1), np.gradient(ny, axis=0))
    roughness = np.maximum(canvas.roughness, np.minimum(2.2 * turning, 0.65))
    mirrored = studio.reflection(nx + view[0], ny + view[1], roughness) * reflectance
    return tinted(diffuse * (1 - canvas.metal), canvas.colour) + tinted((0.3 + 0.7 * lamp) * openness, mirrored)


def to_image(colour, alpha):
    """Oversampled screen values, already multiplied by their alpha, to a picture of the final size."""
    size = (alpha.shape[1] // OVERSAMPLING, alpha.shape[0] // OVERSAMPLING)
    planes = [np.asarray(Image.fromarray(np.ascontiguousarray(plane, np.float32)).resize(size, Image.HAMMING))
              for plane in (*np.moveaxis(colour, -1, 0), alpha)]
    pixels = np.stack([plane / np.maximum(planes[3], 1e-4) for plane in planes[:3]] + planes[3:], -1)
    pixels = np.round(255 * np.clip(pixels, 0, 1)).astype(np.uint8)
    pixels[pixels[..., 3] == 0] = 0
    return Image.fromarray(pixels)


def photograph(canvas, exposure=1.0, view=(0.0, 0.0), bloom=((2.5, 0.015), (12, 0.03))):
    """Exposure scales the room's light and view tilts its reflections; both may vary over the canvas.

    Bloom lists the (reach, strength) of the halos around whatever gives light itself. This uses the canvas up.
    """
    lamp, openness = _lamp_visibility(canvas.height), _openness(canvas.height)

    # Along an edge against open ground, the material has so far been thinned by its opacity.
    covered = np.maximum(canvas.opacity, 1e-4)
    for field in (canvas.roughness, canvas.metal, canvas.gloss):
        field /= covered
    canvas.colour /= covered[..., None]

    own_light = canvas.colour * canvas.backlight + canvas.emission
    halo = sum(strength * blur(own_light, reach * OVERSAMPLING) for reach, strength in bloom) if own_light.any() else 0
    colour = _develop(tinted(exposure, _surface_light(canvas, lamp, openness, view)) + own_light + halo)

    # Shadows and halos on open ground fade out before the edge, or the frame would show against the panel.
    bounds = canvas.bounds
    margin = np.minimum(np.minimum(canvas.x - bounds.x, bounds.right - canvas.x),
                        np.minimum(canvas.y - bounds.y, bounds.bottom - canvas.y))
    ground = (1 - canvas.opacity) * smoothstep(0.5, 9, margin)
    shade = 1 - ((0.22 + 0.78 * lamp) * openness) ** 0.7
    glow = 1 - np.exp(-2.2 * (halo + np.zeros_like(colour)))
    veil = 1 - (1 - shade) * (1 - glow.max(-1))
    return to_image(tinted(canvas.opacity, colour) + tinted(ground, glow), canvas.opacity + ground * veil)
