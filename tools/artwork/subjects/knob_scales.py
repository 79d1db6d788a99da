"""What is engraved on the two doors: the knobs' names and scales, POWER and MATCH."""

from typing import NamedTuple

import numpy as np

from ..geometry import KNOBS, PANEL
from ..render import materials as m
from ..render.lettering import FIGURES, LEGEND, NARROW, signed, text, text_beyond
from ..render.shapes import Rect, arc, spoke
from . import hardware, knobs, layout, square_meters

_FIGURE_HEIGHT = 13


class Scale(NamedTuple):
    """Figures map values to their texts. Values and zones are in the unit of `ends`."""

    knob: object
    name: str
    unit: str
    ends: tuple
    tick_step: float
    figures: dict
    zones: tuple = ()

    def bearing(self, value):
        return knobs.bearing(np.interp(value, self.ends, (0, 1)))


def _like_meter(knob, meter, unit):
    values = [value for value, _ in meter.dial.calibration]
    return Scale(knob, meter.name, unit, (values[0], values[-1]), meter.minor_step,
                 {value: meter.figure(value) for value in values}, meter.dial.zones)


def _trim(knob, name):
    return Scale(knob, name, "dB", (-12, 12), 1, {db: signed(db) for db in range(-12, 13, 3)})


# The mark between the first two bands is a class letter. It is engraved beside its voltage, as the ends' are.
_BIAS_FIGURES = {mark.position: mark.text if mark.text.endswith("V") else "0V" for mark in KNOBS.bias_marks}
_BIAS_CLASSES = {0: KNOBS.bias_ends[0], 1: KNOBS.bias_ends[1],
                 **{mark.position: mark.text for mark in KNOBS.bias_marks if not mark.text.endswith("V")}}
_BIAS = Scale(KNOBS.bias, "BIAS", "", (0, 1), 1 / 16, _BIAS_FIGURES, KNOBS.bias_bands)

_SCALES = (
    _like_meter(KNOBS.depth, square_meters.DEPTH, "m"),
    Scale(KNOBS.drive, "DRIVE", "dB", (-40, 24), 4, {db: signed(db) for db in range(-40, 25, 8)}),
    Scale(KNOBS.sag, "SAG", "%", (0, 100), 5, {share: str(share) for share in range(0, 101, 20)}),
    _like_meter(KNOBS.mismatch, square_meters.MISMATCH, "%"),
    _trim(KNOBS.input_trim, "INPUT TRIM"),
    _BIAS,
    Scale(KNOBS.mix, "MIX", "% DRY", (0, 100), 5, {0: "", 25: "25", 50: "50", 75: "75", 100: ""}),
    _trim(KNOBS.output_trim, "OUTPUT TRIM"),
)


def draw(canvas):
    for scale in _SCALES:
        _scale(canvas, scale)
    for position, letters in _BIAS_CLASSES.items():
        volts = _figure(_BIAS, position).bounds
        side = 1 if position > 0.5 else -1
        x = volts.centre[0] + side * (volts.width / 2 + 9)
        canvas.engrave(text(letters, (x, volts.centre[1]), 15, FIGURES, -side), m.GOLD)
    for zone, words in zip(KNOBS.mix_end_zones, KNOBS.mix_ends):
        x, y = zone.centre[0], zone.centre[1] - 8
        hardware.plate(canvas, Rect.around((x, y), zone.width + 1, 27), layout.BAY_LEVEL)
        canvas.print(text(words, (x, y), 13, NARROW), m.IVORY)
    for lamp, words in ((PANEL.power, "POWER"), (PANEL.match, "MATCH")):
        canvas.engrave(text(words, (lamp.centre[0], lamp.y + 3), 13, FIGURES), m.IVORY)


def _centre(scale):
    """The editor cuts a knob's bounds down to whole pixels, which at the default size moves it up and to the left.
    The scale goes halfway with it, so that it looks centred at every size."""
    exact = Rect(scale.knob.bounds.x, scale.knob.bounds.y, *scale.knob.strip.size)
    at_half_size = Rect(*(2 * (length // 2) for length in exact))
    return tuple((a + b) / 2 for a, b in zip(exact.centre, at_half_size.centre))


def _inner_radius(scale):
    return knobs.radius_of(scale.knob) + 5


def _figure(scale, value):
    return text_beyond(scale.figures[value], _centre(scale), _inner_radius(scale) + 13, scale.bearing(value),
                       _FIGURE_HEIGHT)


def _scale(canvas, scale):
    centre, inner = _centre(scale), _inner_radius(scale)
    lowest, highest = scale.ends
    for value in np.arange(lowest, highest, scale.tick_step):
        canvas.engrave(spoke(centre, scale.bearing(value), inner, inner + 6, 1.5), m.IVORY)
    for zone in scale.zones:
        canvas.print(arc(centre, inner - 1, inner + 3, scale.bearing(zone.start), scale.bearing(zone.end)),
                     m.BRIGHT_ZONES[zone.colour])
    if not scale.zones:
        canvas.engrave(arc(centre, inner - 0.5, inner + 0.8, scale.bearing(lowest), scale.bearing(highest)), m.IVORY)
    for value, figure in scale.figures.items():
        canvas.engrave(spoke(centre, scale.bearing(value), inner - 1, inner + 9.5, 2.4), m.IVORY)
        if figure:
            canvas.engrave(_figure(scale, value), m.IVORY)
    if scale.unit:
        canvas.engrave(text(scale.unit, (centre[0], centre[1] + inner + 13), 12, FIGURES), m.GOLD)
    canvas.engrave(text(scale.name, (centre[0], centre[1] - inner - 44), 14.5, LEGEND), m.IVORY)
