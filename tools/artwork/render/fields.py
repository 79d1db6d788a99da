"""Small tools for arrays of pixels."""

import numpy as np
from scipy import ndimage


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(distance, width):
    return np.exp(-np.square(distance / width))


def blur(field, sigma):
    """Gaussian over the first two axes; wide ones are three box filters, which cost the same at any width."""
    if sigma < 3:
        return ndimage.gaussian_filter(field, (sigma, sigma, 0)[:field.ndim], mode="nearest")
    size = 2 * round(sigma) + 1
    for _ in range(3):
        field = ndimage.uniform_filter(field, (size, size, 1)[:field.ndim], mode="nearest")
    return field


def noise(x, y, size_x, size_y=None, seed=0):
    """Smooth noise of about unit spread with features of that size, the same wherever and whenever it is sampled."""
    lattice = np.random.RandomState(seed).standard_normal((509, 521)).astype(np.float32)
    u, v = x / size_x, y / (size_y or size_x)
    column, row = np.floor(u).astype(int), np.floor(v).astype(int)
    across, down = smoothstep(0, 1, u - np.floor(u)), smoothstep(0, 1, v - np.floor(v))

    def along(r):
        return lattice[r % 509, column % 521] * (1 - across) + lattice[r % 509, (column + 1) % 521] * across

    return 1.3 * (along(row) * (1 - down) + along(row + 1) * down)


def grain(x, y, size, seed=0):
    """Noise without a visible lattice: three layers, turned against each other."""
    turns = ((0.96, 0.28), (0.6, 0.8), (-0.38, 0.92))
    return sum(noise(c * x + s * y, c * y - s * x, size, seed=seed + 100 * i) for i, (c, s) in enumerate(turns)) / 1.7


def rgb(colour):
    """0xRRGGBB as linear light."""
    return (np.array([colour >> 16, colour >> 8 & 255, colour & 255], np.float32) / 255) ** 2.2


def tinted(amount, colour):
    return np.asarray(amount, np.float32)[..., None] * colour
