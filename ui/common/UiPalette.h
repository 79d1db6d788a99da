/*
 * Holds the colours as constants in JUCE's ARGB order, with the alpha in the top byte. The
 * interface colours are members of one shared, read-only object reached through a function, while
 * the gauge colours are plain namespace constants. Several entries are one base colour at
 * different alphas, so a change to the base has to be repeated in each.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of every text, list, menu, panel and overlay outside the pictured front panel. */
struct UiPalette
{
    juce::Colour panelGradientTop { 0xff2b3334 };
    juce::Colour panelGradientBottom { 0xff151a1c };
    juce::Colour panelFill { 0xff1f2628 };
    juce::Colour windowFill { 0xff1a2021 };
    juce::Colour fieldFill { 0xff2f383a };
    juce::Colour menuFill { 0xff1f2628 };
    juce::Colour buttonFill { 0xff3a4446 };
    juce::Colour barFill { 0xff151a1b };
    juce::Colour faintWhite { 0x0fffffff };
    juce::Colour browserButtonFill { 0xff3b4648 };
    juce::Colour browserButtonOnFill { 0xff485557 };
    juce::Colour overlayShade { 0xff151b1d };

    juce::Colour textPrimary { 0xffe6e1d3 };
    juce::Colour textSecondary { 0xff9aa6a7 };
    // The secondary text colour at about 55 % opacity; the placeholder below uses it at 80 %.
    juce::Colour textDisabled { 0x8c9aa6a7 };
    juce::Colour textPlaceholder { 0xcc9aa6a7 };
    juce::Colour accentGold { 0xffddb45e };
    juce::Colour buttonText { 0xffe6e1d3 };
    juce::Colour textBright { 0xffffffff };
    juce::Colour textBrightDim { 0x8cffffff };

    juce::Colour accentBrown { 0xff7a5a20 };
    juce::Colour accentAmber { 0xffc79a3b };
    juce::Colour linkText { 0xffc79a3b };
    // This and the next three are accentBrown at 22, 30, 22 and 40 % opacity, so what lies beneath
    // shows through.
    juce::Colour selectionFill { 0x387a5a20 };
    juce::Colour selectionFillStrong { 0x4c7a5a20 };
    juce::Colour menuHighlight { 0x387a5a20 };
    juce::Colour textHighlight { 0x667a5a20 };
    juce::Colour dangerRed { 0xffe0584a };

    juce::Colour outline { 0xff5d6b6e };
    // The outline colour at 45 % opacity.
    juce::Colour separator { 0x735d6b6e };
    juce::Colour scrollThumb { 0xff727e80 };
    juce::Colour scrollTrack { 0xff252c2e };
    juce::Colour controlOutline { 0xff56666a };
};

/** Built on first use, so a static initialiser may call it. */
inline const UiPalette& uiPalette()
{
    // The language builds a local static once, even when threads race to the first call.
    static const UiPalette palette;
    return palette;
}

/** The colours of the vector gauge faces and of the tolerance zones. */
namespace GaugeColours
{
// Being inline, each of these is one object shared by all files that include the header.
inline const juce::Colour face { 0xff23201c };
inline const juce::Colour hotRed { 0xffe0584a };
inline const juce::Colour amber { 0xffc79a3b };
inline const juce::Colour green { 0xff3f8f4e };
inline const juce::Colour red { 0xffc0463a };
inline const juce::Colour redOrange { 0xffd8483a };
inline const juce::Colour ink { 0xffffffff };
} // namespace GaugeColours
