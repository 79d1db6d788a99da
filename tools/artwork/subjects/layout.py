"""The cabinet's own divisions, laid out around the controls and gauges that the editor places."""

from ..geometry import PANEL, VU
from ..render.shapes import Rect

AXIS = VU.needle.within(VU.bounds).centre[0]


def mirrored(rect):
    return rect._replace(x=2 * AXIS - rect.right)


HEADER_BOTTOM = 50
WAIST = 456
PLINTH_TOP = PANEL.help_band.y - 6

TOWER = Rect.between(AXIS - 243, HEADER_BOTTOM, AXIS + 243, PLINTH_TOP)
_LEFT_BAY = Rect.between(48, HEADER_BOTTOM + 5, TOWER.x - 18, WAIST - 9)
_LEFT_DOOR = Rect.between(_LEFT_BAY.x, WAIST + 9, _LEFT_BAY.right, PLINTH_TOP - 2)
BAYS = (_LEFT_BAY, mirrored(_LEFT_BAY))
DOORS = (_LEFT_DOOR, mirrored(_LEFT_DOOR))

# The row of plates and grilles under the meters.
SHELF_TOP, SHELF_BOTTOM = 351, 435

# Heights of the surfaces that parts are mounted on.
BAY_LEVEL = 3.0
TOWER_LEVEL = 9.0
