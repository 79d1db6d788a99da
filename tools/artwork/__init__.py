"""Draws every picture in resources/. Run it with scripts/artwork.

geometry.py   the places and scales, read from the editor's own headers
render/       how to draw: shapes and lettering, materials, the height-field canvas, the light and the camera
subjects/     what to draw: one module for each part of the transmitter, with its background and its moving frames

One design unit is one pixel of a picture. Nothing is random without a fixed seed, so a run changes only the pictures
whose drawing has changed.
"""
