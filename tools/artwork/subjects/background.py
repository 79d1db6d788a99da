"""The whole front of the transmitter, without anything that moves."""

import numpy as np

from ..geometry import PANEL
from ..render.camera import photograph
from ..render.canvas import Canvas
from . import cabinet, knob_scales, limit_lamps, scope, square_meters, valves, vu_bridge
from .square_meters import shelf_below


def frames():
    canvas = Canvas(PANEL.bounds)
    cabinet.draw(canvas)
    square_meters.draw(canvas)
    valves.draw(canvas, shelf_below(square_meters.DEPTH))
    limit_lamps.draw(canvas, shelf_below(square_meters.MODULATION))
    cabinet.rating_plate(canvas, shelf_below(square_meters.PLATE))
    valves.draw(canvas, shelf_below(square_meters.MISMATCH))
    vu_bridge.draw(canvas)
    scope.draw(canvas)
    knob_scales.draw(canvas)

    # The lamp hangs near enough for its light to fall off, and its reflections to shift, across the cabinet.
    across, down = 2 * canvas.x / PANEL.bounds.width - 1, 2 * canvas.y / PANEL.bounds.height - 1
    exposure = 0.74 + 0.56 * np.exp(-np.square(across / 0.85) - np.square((down + 0.35) / 1.15))
    return [photograph(canvas, exposure, view=(0.05 * across, 0.05 * down)).convert("RGB")]
