#pragma once

#include <juce_graphics/juce_graphics.h>

/** The rules of the window's size, in pixels. A user area is the part of a display that windows may cover. */
namespace EditorSize
{
extern const double aspectRatio;

int heightFor (int width);

int maxEditorWidth (juce::Rectangle<int> userArea);

/** The base width, unless even that is too much for the display. */
int minEditorWidth (juce::Rectangle<int> userArea);

/** The instance's own width, else the default one, else the base width; 0 or less stands for none. */
int initialWidth (int storedWidth, int defaultWidth, juce::Rectangle<int> userArea);

juce::Rectangle<int> midiPanelBounds (int editorWidth, int editorHeight);
} // namespace EditorSize
