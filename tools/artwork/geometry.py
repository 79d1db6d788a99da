"""The editor's geometry and scales, taken from its own headers by compiling and running PrintGeometry.cpp."""

import json
import os
import subprocess
import tempfile
from pathlib import Path
from types import SimpleNamespace

from .render.shapes import Rect

ROOT = Path(__file__).resolve().parents[2]


def _record(fields):
    return Rect(**fields) if tuple(fields) == Rect._fields else SimpleNamespace(**fields)


def _read():
    with tempfile.TemporaryDirectory() as folder:
        program = Path(folder) / "print_geometry"
        source = Path(__file__).with_name("PrintGeometry.cpp")
        subprocess.run([os.environ.get("CXX", "g++"), "-std=c++20", "-I", ROOT, source, "-o", program], check=True)
        return json.loads(subprocess.check_output([program]), object_hook=_record)


_geometry = _read()

PANEL = _geometry.panel
HEADER = _geometry.header
KNOBS = _geometry.knobs
SQUARE = _geometry.square
VU = _geometry.vu
LIMITS = _geometry.limits
SCOPE = _geometry.scope
