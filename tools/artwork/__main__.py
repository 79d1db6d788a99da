"""Draws the plug-in's pictures into resources/."""

import argparse
import multiprocessing
from pathlib import Path

from PIL import Image

from .geometry import KNOBS, LIMITS, PANEL, ROOT, VU
from .subjects import background, icons, knobs, lamps, limit_lamps, needles, scope, square_meters, vu_bridge

# Each picture's name, the function that gives its frames, and that function's arguments. The slowest come first.
PICTURES = {
    "_T519_background": (background.frames,),
    "T519_knob_big1": (knobs.frames, KNOBS.bias),
    "T519_knob_big2": (knobs.frames, KNOBS.mix),
    "T519_knob_big3": (knobs.frames, KNOBS.input_trim),
    "T519_knob_big4": (knobs.frames, KNOBS.output_trim),
    "T519_knob_sml1": (knobs.frames, KNOBS.drive),
    "T519_knob_sml2": (knobs.frames, KNOBS.sag),
    "T519_knob_sml3": (knobs.frames, KNOBS.depth),
    "T519_knob_sml4": (knobs.frames, KNOBS.mismatch),
    "T519_needle_VU_IN": (vu_bridge.needle_frames, needles.BLACK),
    "T519_needle_VU_OUT": (vu_bridge.needle_frames, needles.RED),
    "T519_needle_SQ1": (square_meters.needle_frames, "a"),
    "T519_needle_SQ2": (square_meters.needle_frames, "b"),
    "T519_meter_PK_IN": (vu_bridge.column_frames,),
    "T519_meter_PK_OUT": (vu_bridge.column_frames,),
    "T519_meter_PK_IN_hold": (vu_bridge.hold_frames,),
    "T519_meter_PK_OUT_hold": (vu_bridge.hold_frames,),
    "T519_meter_corellation": (scope.correlation_frames,),
    "T519_button_POWER": (lamps.frames, PANEL.power, 24, lamps.AMBER),
    "T519_button_MATCH": (lamps.frames, PANEL.match, 24, lamps.GREEN),
    "T519_led_RED": (lamps.frames, LIMITS.lamps[0], 15, lamps.RED),
    "T519_led_GRN": (lamps.frames, VU.cal_lamps[0], 15, lamps.GREEN),
    "T519_wheel": (limit_lamps.wheel_frames,),
    "L_R_overlay": (limit_lamps.stereo_overlay,),
    "T519_icon_bypass_2f": (icons.bypass,),
    "T519_icon_arrow_previous_2f": (icons.arrow, -1),
    "T519_icon_arrow_next_2f": (icons.arrow, 1),
    "T519_icon_tips_2f": (icons.tips,),
    "T519_icon_menu_2f": (icons.menu,),
    "T519_icon_state_switch_2f": (icons.ab_switch,),
    "T519_icon_state_copy_4f": (icons.ab_copy,),
}


def _draw(name, folder):
    function, *arguments = PICTURES[name]
    frames = function(*arguments)
    width, height = frames[0].size
    strip = Image.new(frames[0].mode, (width, height * len(frames)))
    for index, frame in enumerate(frames):
        strip.paste(frame, (0, index * height))
    if function is knobs.frames:
        # They are nearly all one hue, so a palette makes them a fraction of the size and looks the same.
        strip = strip.quantize(method=Image.Quantize.LIBIMAGEQUANT)
    strip.save(folder / f"{name}.png", optimize=True)
    print(f"{name}.png: {len(frames)} of {width} x {height}", flush=True)


def main():
    parser = argparse.ArgumentParser(prog="scripts/artwork", description=__doc__)
    parser.add_argument("only", nargs="*", help="draw only the pictures whose names contain one of these")
    parser.add_argument("--output", type=Path, default=ROOT / "resources", help="another folder to draw into")
    parser.add_argument("--jobs", type=int, default=3, help="how many pictures to draw at a time")
    options = parser.parse_args()

    names = [name for name in PICTURES if any(part in name for part in options.only or [""])]
    if not names:
        parser.error("no picture has such a name")
    options.output.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool(options.jobs) as pool:
        pool.starmap(_draw, [(name, options.output) for name in names], chunksize=1)


if __name__ == "__main__":
    main()
