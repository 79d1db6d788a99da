"""Text as a shape, so that it can be printed, engraved or cast like any other."""

from functools import lru_cache
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from .shapes import Rect, Shape, polar

_MASTER_SIZE = 220
_MASTER_MARGIN = 40


class Face(NamedTuple):
    """Tracking, the weight added to every stroke and the flag are shares of the capitals' height.

    The engraver's 1 is a bare stroke that reads as an I, so it is given a flag at its top.
    """

    file: str
    tracking: float
    weight: float
    flag: float = 0.0
    squeeze: float = 1.0


# Pillow finds these among the system's fonts by their file names.
LEGEND = Face("routed-gothic.ttf", 0.08, 0.04, flag=0.17)
FIGURES = Face("routed-gothic.ttf", 0.0, 0.04, flag=0.17)
NARROW = Face("routed-gothic-narrow.ttf", 0.05, 0.045, flag=0.17)
DISPLAY = Face("LeagueSpartan-SemiBold.otf", 0.20, 0.0)
DISPLAY_SPACED = Face("LeagueSpartan-SemiBold.otf", 0.55, 0.0)


def _draw_letter(image, letter, font, x, cap, flag):
    top, pen = 2 * _MASTER_MARGIN, ImageDraw.Draw(image)
    pen.text((x, top + cap), letter, 255, font, anchor="ls")
    if letter == "1" and flag:
        left, _, right, _ = font.getmask(letter).getbbox()
        stroke = right - left
        start = (x + font.getlength(letter) / 2, top + stroke / 2)
        end = (start[0] - 1.25 * flag, start[1] + flag)
        pen.line([start, end], 255, stroke)
        pen.ellipse(Rect.around(end, stroke, stroke).corners[::3], 255)


@lru_cache(maxsize=None)
def _master(string, face):
    """The string's distance field in pixels, its width of ink and the capitals' height."""
    font = ImageFont.truetype(face.file, _MASTER_SIZE, layout_engine=ImageFont.Layout.BASIC)
    cap = -font.getbbox("H", anchor="ls")[1]
    image = Image.new("L", (2 * _MASTER_SIZE * (len(string) + 1), cap + 4 * _MASTER_MARGIN))
    for i, letter in enumerate(string):
        x = 2 * _MASTER_MARGIN + font.getlength(string[:i + 1]) - font.getlength(letter) + i * face.tracking * cap
        _draw_letter(image, letter, font, x + string[:i + 1].count("1") * face.flag * cap, cap, face.flag * cap)

    left, _, right, _ = image.getbbox()
    ink = np.asarray(image)[:, left - _MASTER_MARGIN:right + _MASTER_MARGIN] > 127
    field = np.where(ink, 0.5 - ndimage.distance_transform_edt(ink), ndimage.distance_transform_edt(~ink) - 0.5)
    return ndimage.gaussian_filter(field, 1.2).astype(np.float32), right - left, cap


def text(string, at, height, face=LEGEND, align=0.0):
    """Capitals of that height, centred on `at`; align -1 starts the text there and +1 ends it there."""
    field, ink_width, cap = _master(string, face)
    scale = height / cap
    width = ink_width * scale * face.squeeze
    centre = (at[0] - align * width / 2, at[1])

    def distance(x, y):
        rows = (y - centre[1]) / scale + (field.shape[0] - 1) / 2
        columns = (x - centre[0]) / (scale * face.squeeze) + (field.shape[1] - 1) / 2
        return scale * ndimage.map_coordinates(field, np.broadcast_arrays(rows, columns), order=1, mode="nearest")

    return Shape(Rect.around(centre, width, 1.7 * height), distance).grown(face.weight * height / 2)


def text_beyond(string, centre, radius, degrees, height, face=FIGURES):
    """Upright text on a radius, as far out as it must be to stay clear of a circle."""
    half_width = text(string, centre, height, face).bounds.width / 2
    for reach in np.arange(radius, radius + half_width + height, 0.25):
        x, y = polar((0, 0), reach, degrees)
        if np.hypot(max(abs(x) - half_width, 0), max(abs(y) - height / 2, 0)) >= radius:
            break
    return text(string, polar(centre, float(reach), degrees), height, face)


def signed(value):
    return f"{value:+g}" if value else "0"
