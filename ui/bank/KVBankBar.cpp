/*
 * Draws the preset bar, turns clicks on its three zones into callbacks, and polls once a second
 * whether the named preset's file still exists. resized() computes the zones that painting and hit
 * testing share. The poll sets the flags that choose the mark, the italic font and the paler
 * colour. Setters repaint only on a real change, so calling them often costs little.
 */
#include "ui/bank/KVBankBar.h"

#include "platform/JuceCompat.h"
#include "processor/PluginProcessor.h"
#include "ui/bank/Drawing.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int existenceCheckMs = 1000;

constexpr int barHeight = 21;
constexpr float arrowZoneWidth = 20, zoneGap = 2, cornerRadius = 3, lineThickness = 1;
constexpr float arrowHalfWidth = 3, arrowHalfHeight = 4.5f;
constexpr float dotSize = 6, dotInset = 6;

// Shares of the bar's height.
constexpr float nameFontHeight = 0.75f, nameMargin = 0.76f;

constexpr juce::uint8 goneAlpha = 0xc7;

const juce::String goneMark = " (deleted)";

/** The name followed by the mark, the name cut short with an ellipsis so that the mark always shows whole. */
juce::String fitBeforeMark (const juce::String& name, const juce::String& mark, const juce::Font& font, float width)
{
    const auto fits = [&] (const juce::String& text) { return compat::textWidth (font, text) <= width; };

    if (fits (name + mark))
        return name + mark;

    const auto cutTo = [&] (int length) { return name.substring (0, length).trimEnd() + "..." + mark; };
    // The longest cut that fits lies in [fitting, tooLong).
    int fitting = 0, tooLong = name.length();

    // Halves the range until one length is left. For ten characters of which six fit, it tries 5
    // (fits), 7 (too long) and 6 (fits). The full length needs no test, since the name failed even
    // without the ellipsis. Length 0 is not tested either, so a very narrow box gets just the
    // ellipsis and the mark, even if they overflow.
    while (tooLong - fitting > 1)
    {
        const auto middle = (fitting + tooLong) / 2;
        (fits (cutTo (middle)) ? fitting : tooLong) = middle;
    }

    return cutTo (fitting);
}

/** `direction` is -1 for left and +1 for right. */
void paintArrow (juce::Graphics& g, juce::Rectangle<int> zone, bank::Scale scale, float direction)
{
    if (zone.isEmpty())
        return;

    const auto& palette = uiPalette();
    const auto line = scale.exact (lineThickness);
    // Moved in by one line width, so that the outline stays inside the zone.
    bank::paintBox (g, zone.toFloat().reduced (line), palette.browserButtonFill, palette.controlOutline,
                    scale.exact (cornerRadius), line);

    const auto centre = zone.toFloat().getCentre();
    const auto dx = direction * scale.exact (arrowHalfWidth), dy = scale.exact (arrowHalfHeight);

    juce::Path arrow;
    // The base lies on one side of the centre and the tip on the other. With direction -1, dx is
    // negative, which swaps the sides and points the arrow left.
    arrow.addTriangle (centre.translated (-dx, -dy), centre.translated (-dx, dy), centre.translated (dx, 0));
    g.setColour (palette.buttonText);
    g.fillPath (arrow);
}
} // namespace

KVBankBar::KVBankBar (PluginProcessor& owner) : processor (owner)
{
    startTimer (existenceCheckMs);
}

void KVBankBar::setPresetName (const juce::String& name)
{
    // std::exchange stores the new name and returns the old one, so the comparison is between old
    // and new.
    if (std::exchange (presetName, name) != name)
        repaint();
}

juce::String KVBankBar::getShownText() const
{
    return presetName + (fileGone ? goneMark : juce::String());
}

juce::Font KVBankBar::nameFont() const
{
    const auto byHeight = bank::rowScale (getHeight());
    // A bar 20 pixels high gets a 15 pixel font. The italic style changes the text's width, so
    // fitting has to measure with this same font.
    return compat::font (byHeight.exact (nameFontHeight),
                         juce::Font::bold | (fileGone ? juce::Font::italic : juce::Font::plain));
}

juce::Rectangle<int> KVBankBar::nameTextArea() const
{
    // The margin comes off both sides: at a height of 21 it is 0.76 * 21, rounded to 16 pixels
    // each.
    return nameZone.reduced (bank::rowScale (getHeight()) (nameMargin), 0);
}

juce::String KVBankBar::getDrawnText() const
{
    // Without the mark, the ellipsis of drawText is enough.
    if (! fileGone)
        return presetName;

    return fitBeforeMark (presetName, goneMark, nameFont(), (float) nameTextArea().getWidth());
}

void KVBankBar::setModified (bool isNowModified)
{
    if (std::exchange (modified, isNowModified) != isNowModified)
        repaint();
}

void KVBankBar::setCompact (bool shouldBeCompact)
{
    compact = shouldBeCompact;
    resized();
    repaint();
}

void KVBankBar::resized()
{
    const bank::Scale scale (getHeight(), barHeight);
    // Widths follow the height of the bar, not its width: at 42 pixels high the scale is 2 and an
    // arrow zone is 40 wide. A compact bar has zones of width 0, which contain no point and are
    // not painted.
    const auto arrowWidth = compact ? 0 : scale (arrowZoneWidth);

    auto area = getLocalBounds();
    prevZone = area.removeFromLeft (arrowWidth);
    nextZone = area.removeFromRight (arrowWidth);
    nameZone = area.reduced (scale (zoneGap), 0);
}

void KVBankBar::mouseDown (const juce::MouseEvent& e)
{
    // Arrows answer any button, the name only presses without the right one. Clicks in the gaps
    // between zones do nothing.
    if (prevZone.contains (e.getPosition()))
        juce::NullCheckedInvocation::invoke (onStep, -1);
    else if (nextZone.contains (e.getPosition()))
        juce::NullCheckedInvocation::invoke (onStep, 1);
    else if (nameZone.contains (e.getPosition()) && ! e.mods.isRightButtonDown())
        juce::NullCheckedInvocation::invoke (onNameClicked);
}

void KVBankBar::paint (juce::Graphics& g)
{
    const auto& palette = uiPalette();
    const bank::Scale scale (getHeight(), barHeight);

    paintArrow (g, prevZone, scale, -1);
    paintArrow (g, nextZone, scale, 1);
    bank::paintBox (g, nameZone.toFloat(), palette.barFill, palette.outline, scale.exact (cornerRadius),
                    scale.exact (lineThickness));

    g.setColour (fileGone ? palette.accentGold.withAlpha (goneAlpha) : palette.accentGold);
    g.setFont (nameFont());
    g.drawText (getDrawnText(), nameTextArea(), juce::Justification::centred);

    if (modified)
    {
        const auto size = scale.exact (dotSize);
        g.setColour (palette.accentBrown);
        // The dot is centred vertically on the name box, near its left edge, and is drawn last so
        // that it lies over the box and the text.
        g.fillEllipse ((float) nameZone.getX() + scale.exact (dotInset), nameZone.toFloat().getCentreY() - size / 2,
                       size, size);
    }
}

void KVBankBar::checkFile()
{
    // An empty File means that no file is named, which must not count as a file that has gone.
    const auto isGone = [] (const juce::File& file) { return file != juce::File() && ! file.existsAsFile(); };

    processor.abSlots.checkFiles();
    const auto shown = processor.abSlots.getShown();
    loadedFileGone = isGone (shown.namedFile());
    // Either file being gone marks the name, but loadedFileGone stays separate because it covers
    // only the slot's own file.
    const auto gone = loadedFileGone || isGone (shown.missingFile);

    if (std::exchange (fileGone, gone) != gone)
        repaint();
}
