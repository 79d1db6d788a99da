/*
 * Asks a question about a list of items in a box over its parent, and runs a stored action if the
 * answer is Delete. ask() keeps the texts and the action and opens the overlay; the buttons and
 * Escape all end in answer(), which closes it. The text is fitted when it is painted:
 * layOutQuestion() has listOf() word the list and wrap() break it, with fewer items named until
 * the lines fit. Painting and button layout share boxBounds() and buttonRowHeight(), which keeps
 * the text above the buttons.
 */
#include "ui/editor/MidiMapConfirmOverlay.h"

#include "ui/common/KeyFocus.h"

#include "platform/JuceCompat.h"
#include "ui/editor/MidiMapPanelLAF.h"

namespace t519p
{
namespace
{
constexpr int maxLines = 4;

constexpr juce::juce_wchar noBreakSpace = 0xa0;

/** Joins with commas, and "and" before the last, the first `named` items, and counts the rest. */
juce::String listOf (const juce::StringArray& items, int named, juce::juce_wchar space = ' ')
{
    juce::StringArray shown (items.begin(), std::clamp (named, 0, items.size()));
    const auto rest = items.size() - shown.size();

    if (shown.isEmpty())
        return {};

    // Two named out of five give "A, B and 3 more"; three named out of three give "A, B and C"
    // below.
    if (rest > 0)
        return shown.joinIntoString (", ") + " and " + juce::String (rest) + juce::String::charToString (space)
               + "more";

    const auto last = shown[shown.size() - 1];
    shown.remove (shown.size() - 1);
    return shown.isEmpty() ? last : shown.joinIntoString (", ") + " and " + last;
}

/** Breaks at spaces only, so that a word and what is tied to it with a no-break space stay on one line. */
juce::StringArray wrap (const juce::String& text, const juce::Font& font, float width)
{
    juce::StringArray lines;

    for (const auto& paragraph : juce::StringArray::fromLines (text))
    {
        juce::String line;

        for (const auto& word : juce::StringArray::fromTokens (paragraph, " ", ""))
        {
            // A run of spaces arrives as empty words, and the space added for each keeps the gap
            // as wide as it was.
            const auto longer = line + (line.isEmpty() ? "" : " ") + word;

            // The first word goes in whatever its width, so one that is too wide gets a line of
            // its own, with no blank line before it.
            if (line.trim().isEmpty() || compat::textWidth (font, longer.trimEnd()) <= width)
            {
                line = longer;
                continue;
            }

            lines.add (line.trimEnd());
            line = word;
        }

        // An empty paragraph adds an empty line, so the "\n\n" after a question uses up one of the
        // lines allowed.
        lines.add (line.trim());
    }

    return lines;
}
} // namespace

juce::StringArray layOutQuestion (const juce::String& question, const juce::StringArray& items, const juce::Font& font,
                                  float width, int maxLinesShown)
{
    juce::StringArray tiedItems;

    for (const auto& item : items)
        tiedItems.add (item.replaceCharacter (' ', noBreakSpace));

    auto named = items.size();
    auto lines = wrap (question + listOf (tiedItems, named, noBreakSpace), font, width);

    // The text is wrapped afresh for each item dropped, as the new ending can move the breaks. One
    // item stays named.
    while (lines.size() > maxLinesShown && named > 1)
        lines = wrap (question + listOf (tiedItems, --named, noBreakSpace), font, width);

    // Too narrow even for one item: the last line takes the rest, squeezed.
    while (lines.size() > std::max (1, maxLinesShown))
    {
        // Six lines with room for four are joined twice. The lower limit of 1 means that there are
        // at least two lines here, so both indices are valid.
        lines.set (lines.size() - 2, lines[lines.size() - 2] + " " + lines[lines.size() - 1]);
        lines.remove (lines.size() - 1);
    }

    for (auto& line : lines)
        line = line.replaceCharacter (noBreakSpace, ' ');

    return lines;
}

MidiMapManagePanel::ConfirmOverlay::ConfirmOverlay() : look (std::make_unique<PanelLAF>())
{
    setLookAndFeel (look.get());

    // So that Escape reaches it, wherever the keys were before it opened.
    setWantsKeyboardFocus (true);

    deleteButton.setColour (juce::TextButton::textColourOffId, uiPalette().dangerRed);
    openingClickGuard.guard (deleteButton, [this] { answer (true); });
    openingClickGuard.guard (cancelButton, [this] { answer (false); });

    for (auto* button : { &deleteButton, &cancelButton })
    {
        button->setWantsKeyboardFocus (false);
        addAndMakeVisible (button);
    }
}

MidiMapManagePanel::ConfirmOverlay::~ConfirmOverlay()
{
    // The look is a member and is destroyed before the Component base, which must have let go of
    // it by then.
    setLookAndFeel (nullptr);
}

void MidiMapManagePanel::ConfirmOverlay::ask (const juce::String& questionText, const juce::StringArray& itemTexts,
                                              std::function<void()> action)
{
    question = questionText;
    items = itemTexts;
    onConfirm = std::move (action);
    // The description names all the items, even when the box has room for fewer.
    setDescription (question + listOf (items, items.size()));
    openingClickGuard.panelOpened();
    setVisible (true);
    toFront (false);
    // JUCE gives the keyboard focus to a component that is showing, so this has to follow
    // setVisible().
    KeyFocus::give (*this);
    repaint();
}

void MidiMapManagePanel::ConfirmOverlay::answer (bool confirmed)
{
    // Hidden first, so that both callbacks find the question closed. The action stays stored until
    // the next ask() replaces it.
    setVisible (false);
    juce::NullCheckedInvocation::invoke (onAnswered);

    if (confirmed)
        juce::NullCheckedInvocation::invoke (onConfirm);
}

bool MidiMapManagePanel::ConfirmOverlay::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;

    answer (false);
    return true;
}

juce::Rectangle<int> MidiMapManagePanel::ConfirmOverlay::boxBounds() const
{
    // A parent of 600 by 400 gets a box of 372 by 180; one of 300 by 200 gets the minimum, 220 by
    // 120.
    const auto width = std::clamp (proportionOfWidth (0.62f), 220, 520);
    const auto height = std::clamp (proportionOfHeight (0.45f), 120, 320);
    return { getWidth() / 2 - width / 2, getHeight() / 2 - height / 2, width, height };
}

int MidiMapManagePanel::ConfirmOverlay::buttonRowHeight() const
{
    return shareOf (boxBounds().getHeight(), 0.3f);
}

void MidiMapManagePanel::ConfirmOverlay::paint (juce::Graphics& g)
{
    const auto& palette = uiPalette();
    const auto box = boxBounds();

    // The cast picks the overload that takes alpha as a byte: 0x8c is 140 of 255, so the parent
    // shows through.
    g.setColour (palette.overlayShade.withAlpha ((juce::uint8) 0x8c));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelLAF::cornerRadius);

    g.setColour (palette.panelFill);
    PanelLAF::drawBox (g, box);

    const auto textArea = box.reduced (shareOf (box.getWidth(), 0.06f), shareOf (box.getHeight(), 0.1f))
                              .withTrimmedBottom (buttonRowHeight());
    const auto font = compat::font (0.11f * (float) box.getHeight());
    const auto lineHeight = (int) std::ceil (font.getHeight());
    const auto lines = layOutQuestion (question, items, font, (float) textArea.getWidth(),
                                       std::clamp (textArea.getHeight() / std::max (1, lineHeight), 1, maxLines));

    g.setColour (palette.textPrimary);
    g.setFont (font);
    // Centres the block of lines as a whole, then cuts it down to the first line's strip.
    auto line = textArea.withSizeKeepingCentre (textArea.getWidth(), lines.size() * lineHeight).withHeight (lineHeight);

    for (const auto& text : lines)
    {
        g.drawFittedText (text, line, juce::Justification::centred, 1);
        line.translate (0, lineHeight);
    }
}

void MidiMapManagePanel::ConfirmOverlay::resized()
{
    auto box = boxBounds();
    auto row = box.removeFromBottom (buttonRowHeight()).reduced (shareOf (box.getWidth(), 0.06f), 0);
    const auto gap = shareOf (row.getWidth(), 0.04f);

    // Clear of the box's outline.
    row.removeFromBottom (gap);

    // In a row of 328 with a gap of 13, Cancel takes 158 on the right and Delete gets 157 of the
    // remaining 170.
    cancelButton.setBounds (row.removeFromRight (row.getWidth() / 2 - gap / 2));
    deleteButton.setBounds (row.withTrimmedRight (gap));
}

} // namespace t519p
