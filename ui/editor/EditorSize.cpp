/*
 * Works out window widths from the panel's proportions and the display's free area. The upper
 * limit comes first, the lower one yields to it, and the starting width is clamped between the
 * two.
 */
#include "ui/editor/EditorSize.h"

#include "processor/storage/Identity.h"
#include "ui/panel/PanelGeometry.h"

#include <algorithm>

namespace EditorSize
{
using PanelGeometry::baseHeight;
using PanelGeometry::baseWidth;

const double aspectRatio = (double) baseWidth / baseHeight;

int heightFor (int width)
{
    return juce::roundToInt ((double) width * baseHeight / baseWidth);
}

int maxEditorWidth (juce::Rectangle<int> userArea)
{
    constexpr double shareOfDisplay = 0.9;

    // With no known display area, only the fixed maximum applies.
    if (userArea.isEmpty())
        return kMaxWindowWidth;

    return std::min ({ juce::roundToInt (shareOfDisplay * userArea.getHeight() * baseWidth / baseHeight),
                       juce::roundToInt (shareOfDisplay * userArea.getWidth()), kMaxWindowWidth });
}

int minEditorWidth (juce::Rectangle<int> userArea)
{
    // Keeps the minimum from exceeding the maximum, which std::clamp in initialWidth() requires.
    return std::min (kMinWindowWidth, maxEditorWidth (userArea));
}

int initialWidth (int storedWidth, int defaultWidth, juce::Rectangle<int> userArea)
{
    return std::clamp (storedWidth > 0 ? storedWidth : defaultWidth, minEditorWidth (userArea),
                       maxEditorWidth (userArea));
}

juce::Rectangle<int> midiPanelBounds (int editorWidth, int editorHeight)
{
    // An editor 1000 wide gives a panel of 550; one 500 wide would give 275 and is raised to 360.
    const auto width = std::clamp (juce::roundToInt (0.55f * (float) editorWidth), 360, 900);
    const auto height = std::clamp (juce::roundToInt (0.6f * (float) editorHeight), 260, 620);
    return { editorWidth / 2 - width / 2, editorHeight / 2 - height / 2, width, height };
}
} // namespace EditorSize
