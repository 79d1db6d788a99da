/*
 * Fills, lays out and paints one inline form that serves six jobs, from saving a preset to
 * renaming a folder. open picks a row of the forms table by the job, loads the three fields and
 * their counters, and shows the panel with the caller's action. After that, typing refreshes the
 * counters through the fields' change callbacks, and updateFieldHint turns the pointer's position
 * into the small note that paint draws. resized places the labels, fields and buttons; the areas
 * for the note and for the sentence above the buttons are worked out at paint time.
 */
#include "ui/bank/SavePanel.h"

#include "platform/JuceCompat.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/PresetRules.h"
#include "ui/bank/BrowserKeys.h"
#include "ui/common/HelpSwitch.h"
#include "ui/common/UiPalette.h"

namespace
{
constexpr int panelWidth = 480;
constexpr float sideMargin = 12, topMargin = 10, rowGap = 6;
constexpr float labelHeight = 14, fieldHeight = 22, descriptionHeight = 52;
constexpr float lockWidth = 26, counterWidth = 56;
constexpr float labelFontHeight = 10, fieldFontHeight = 14;

// The first value runs from the panel's bottom edge up to the top of the lowest hint line. With 52
// and 16 the text ends 36 units above the edge, however many lines it has.
constexpr float hintLineFromBottom = 52, hintLineHeight = 16, hintLineFontHeight = 12;
constexpr float noteGapAbove = 4, noteGapBelow = 2, noteFontHeight = 10, noteLineHeight = 12;

struct Form
{
    const char* title;
    // Makes the name read-only and dim, adds the padlock, and hands the description field to show
    // in place of the name. A row that sets this must also have description and tags, or show
    // would get a hidden field.
    bool nameIsFixed;
    bool hasDescriptionAndTags;
    const char* nameHint;
};

constexpr auto presetNameHint = "The name of the new preset. It is also its file name.";

// In the order of SavePanel::Job.
constexpr Form forms[] = {
    { "NAME (fixed - a different name is SAVE AS or RENAME)", true, true, presetNameHint },
    { "NAME", false, true, presetNameHint },
    { "NAME (fixed - this edits the description and tags only)", true, true,
      "Edit the description and tags here. Use Rename to change the name." },
    { "NAME", false, true, presetNameHint },
    { "FOLDER NAME", false, false, "The folder is created inside whichever folder is selected on the left." },
    { "RENAME FOLDER", false, false, "" },
};

juce::String descriptionHint()
{
    return "Read in the browser BEFORE loading, and the one field the Finder cannot edit. Up to "
           + juce::String (PresetFile::shownNoteLength)
           + " characters - the strip beneath the lists shows two lines, and the counter beside the label tracks "
             "what is left.";
}

juce::String tagsHint()
{
    return "Comma separated, up to " + juce::String (PresetRules::maxTags) + " of them and "
           + juce::String (PresetRules::maxTagLength)
           + " characters each. They travel INSIDE the preset file, so a Finder rename or a copied bank keeps them, "
             "and searching #warm finds every preset tagged warm. Case does not make two tags; the spelling you type "
             "first is the one stored.";
}

// Being over the limit changes only the colour; the text in the field stays as typed.
void showCount (juce::Label& counter, const juce::String& text, bool overLimit)
{
    counter.setText (text, juce::dontSendNotification);
    counter.setColour (juce::Label::textColourId, overLimit ? uiPalette().accentBrown : uiPalette().textSecondary);
}
} // namespace

KVBankBrowser::SavePanel::SavePanel() : InlinePanel ("savePanel", panelWidth)
{
    for (auto* label : { &nameLabel, &descriptionLabel, &tagsLabel })
        addAndMakeVisible (label);

    for (auto* counter : { &descriptionCounter, &tagsCounter })
    {
        counter->setJustificationType (juce::Justification::centredRight);
        counter->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (counter);
    }

    for (auto* field : { &nameField, &descriptionField, &tagsField })
    {
        field->setColour (juce::TextEditor::backgroundColourId, uiPalette().faintWhite);
        // Escape, and Return in the single-line fields, pass on to the parent components. The
        // description still uses Return for a new line.
        field->setEscapeAndReturnKeysConsumed (false);
        // Its menu would be a window of its own, outside the plug-in's.
        field->setPopupMenuEnabled (false);
        addAndMakeVisible (field);
    }

    nameField.setSelectAllWhenFocused (true);
    descriptionField.setMultiLine (true, true);
    descriptionField.setReturnKeyStartsNewLine (true);
    descriptionField.onTextChange = [this] { updateDescriptionCounter(); };
    tagsField.onTextChange = [this] { updateTagsCounter(); };
}

void KVBankBrowser::SavePanel::open (Job job, const PresetRecord& texts, std::function<void()> okAction,
                                     const juce::String& explanation)
{
    // Runs before any field is overwritten, so a handler can still read the previous texts. An
    // unset callback is skipped.
    juce::NullCheckedInvocation::invoke (onOpening);

    // The enum value is the row number: renamePreset is 3 and takes the fourth row. A new Job
    // needs its row at the same position.
    const auto& form = forms[(size_t) job];
    nameLabel.setText (form.title, juce::dontSendNotification);
    nameHint = form.nameHint;
    hintLine = explanation;
    fieldHint.clear();

    nameField.setReadOnly (form.nameIsFixed);
    nameField.setText (texts.name, false);
    // This also sets the colour for text typed later, so both cases must be set at each opening,
    // or a dim name would carry over to the next job.
    nameField.applyColourToAllText (form.nameIsFixed ? uiPalette().textBrightDim : uiPalette().textPrimary);
    descriptionField.setText (PresetFile::noteWithRole (texts.note), false);
    descriptionField.moveCaretToEnd();
    tagsField.setText (PresetRules::normaliseTagList (texts.tags), false);
    // The fields were filled without a change message, so onTextChange has not run and the
    // counters would still show the previous texts.
    updateDescriptionCounter();
    updateTagsCounter();

    // Hidden parts keep the bounds that resized gave them. The folder forms leave that space
    // empty, and noteArea can still measure from tagsField.
    for (auto* part : std::initializer_list<juce::Component*> {
             &descriptionLabel, &descriptionCounter, &descriptionField, &tagsLabel, &tagsCounter, &tagsField })
        part->setVisible (form.hasDescriptionAndTags);

    show (std::move (okAction), form.nameIsFixed ? descriptionField : nameField);
}

void KVBankBrowser::SavePanel::giveTagsTheKeys()
{
    // Unlike nameField, tagsField does not select everything on focus, so the caret stays at the
    // end and typing adds to the tags instead of replacing them.
    tagsField.moveCaretToEnd();
    bank::giveFocusTo (tagsField);
}

void KVBankBrowser::SavePanel::updateDescriptionCounter()
{
    // Spaces at either end are not counted, though getEnteredDescription returns them. With a
    // limit of 100, a text of 100 characters shows 0 in the normal colour, and one of 103 shows -3
    // in the accent colour.
    const auto left = PresetFile::shownNoteLength - getEnteredDescription().trim().length();
    showCount (descriptionCounter, juce::String (left), left < 0);
}

void KVBankBrowser::SavePanel::updateTagsCounter()
{
    const auto count = PresetRules::splitTags (getEnteredTags()).size();
    showCount (tagsCounter, juce::String (count) + " / " + juce::String (PresetRules::maxTags),
               count > PresetRules::maxTags);
}

void KVBankBrowser::SavePanel::updateFieldHint()
{
    juce::String hint;

    if (shouldShowHelpHints())
    {
        // The text inside a TextEditor lies in child components, so the test has to include
        // children.
        if (nameField.isMouseOver (true))
            hint = nameHint;
        else if (descriptionField.isMouseOver (true))
            hint = descriptionHint();
        else if (tagsField.isMouseOver (true))
            hint = tagsHint();
    }

    // The exchange stores the new hint and returns the old one, so calling this at every pointer
    // move repaints only when the note changes. With help switched off the hint is empty, which
    // clears a note still on show.
    if (std::exchange (fieldHint, hint) != hint)
        repaint();
}

void KVBankBrowser::SavePanel::resized()
{
    const auto scale = getScale();

    for (auto* label : { &nameLabel, &descriptionLabel, &tagsLabel, &descriptionCounter, &tagsCounter })
        label->setFont (compat::font (scale.exact (labelFontHeight)));

    for (auto* field : { &nameField, &descriptionField, &tagsField })
        bank::scaleTextField (*field, scale, fieldFontHeight);

    auto area = getLocalBounds().reduced (scale (sideMargin), scale (topMargin));

    // Each call takes its strips off the top of the shared area, so the order of the calls is the
    // order on screen. Unscaled, the description uses 6 + 14 + 52 = 72 units and the tags 6 + 14 +
    // 22 = 42.
    const auto addCountedField = [&] (juce::Label& label, juce::Label& counter, juce::TextEditor& field, float height)
    {
        area.removeFromTop (scale (rowGap));
        auto labelRow = area.removeFromTop (scale (labelHeight));
        counter.setBounds (labelRow.removeFromRight (scale (counterWidth)));
        label.setBounds (labelRow);
        field.setBounds (area.removeFromTop (scale (height)));
    };

    nameLabel.setBounds (area.removeFromTop (scale (labelHeight)));
    auto nameRow = area.removeFromTop (scale (fieldHeight));
    // Cut off for each job, so the name field is equally wide whether or not paint puts a padlock
    // here.
    lockArea = nameRow.removeFromRight (scale (lockWidth));
    nameField.setBounds (nameRow);

    addCountedField (descriptionLabel, descriptionCounter, descriptionField, descriptionHeight);
    addCountedField (tagsLabel, tagsCounter, tagsField, fieldHeight);
    layOutButtons (area);
}

juce::Rectangle<int> KVBankBrowser::SavePanel::hintLineArea() const
{
    // Just above the buttons, and as many lines high as the sentence needs.
    const auto scale = getScale();
    const auto width = std::max (0, getWidth() - 2 * scale (sideMargin));
    const auto lines = bank::countLines (hintLine, compat::font (scale.exact (hintLineFontHeight)), (float) width,
                                         scale.exact (hintLineHeight));
    const auto bottom = getHeight() - scale (hintLineFromBottom) + scale (hintLineHeight);

    // Starts with everything above the fixed bottom edge and keeps the lowest lines, so longer
    // text grows upwards, away from the buttons. Unscaled, two lines are 32 high and begin 68
    // above the panel's bottom. A count of zero still reserves one line.
    return juce::Rectangle<int> (scale (sideMargin), 0, width, bottom)
        .removeFromBottom (juce::roundToInt ((float) std::max (1, lines) * scale.exact (hintLineHeight)));
}

juce::Rectangle<int> KVBankBrowser::SavePanel::noteArea() const
{
    const auto scale = getScale();

    // The gap between the tags field and the hint line. A long explanation pushes the lower edge
    // up; when the edges meet or cross, the height becomes zero and paint leaves the note out.
    return getLocalBounds()
        .reduced (scale (sideMargin), 0)
        .withBottom (hintLineArea().getY() - scale (noteGapBelow))
        .withTop (tagsField.getBottom() + scale (noteGapAbove));
}

void KVBankBrowser::SavePanel::paint (juce::Graphics& g)
{
    InlinePanel::paint (g);

    const auto scale = getScale();
    const auto note = noteArea();

    g.setColour (uiPalette().textSecondary);
    const auto hintFont = compat::font (scale.exact (hintLineFontHeight));
    // Half the spare height of a line, to centre the text in it: a font 12 high in a line of 16
    // moves down by 2.
    const auto hintLineGap = (scale.exact (hintLineHeight) - hintFont.getHeight()) / 2;
    paintSentence (g, hintLine, hintFont, hintLineArea().withTrimmedTop (juce::roundToInt (hintLineGap)),
                   scale.exact (hintLineHeight), juce::Justification::left);

    if (note.getHeight() >= scale (noteFontHeight))
        paintSentence (g, fieldHint, compat::font (scale.exact (noteFontHeight)), note, scale.exact (noteLineHeight),
                       juce::Justification::left);

    // The form in use is not stored, so the read-only state tells whether the name is fixed.
    // lockArea is empty until the first layout.
    if (nameField.isReadOnly() && ! lockArea.isEmpty())
        paintPadlock (g);
}

void KVBankBrowser::SavePanel::paintPadlock (juce::Graphics& g) const
{
    constexpr float bodyWidth = 13, bodyHeight = 9, bodyDrop = 2, bodyCorner = 1.5f;
    constexpr float shackleRadius = 4, shackleThickness = 1.6f;
    constexpr juce::uint8 alpha = 0xe6;
    constexpr auto quarterTurn = juce::MathConstants<float>::halfPi;

    const auto scale = getScale();
    const auto radius = scale.exact (shackleRadius);
    const auto body = juce::Rectangle<float> (scale.exact (bodyWidth), scale.exact (bodyHeight))
                          .withCentre (lockArea.toFloat().getCentre().translated (0, scale.exact (bodyDrop)));

    juce::Path shackle;
    shackle.startNewSubPath (body.getCentreX() - radius, body.getY());
    // Angles run clockwise from the top, so this is the upper half circle from left to right. It
    // joins the path begun at the body's top edge, and its centre lies half a radius higher, which
    // gives the shackle straight sides of 2 units for a radius of 4.
    shackle.addCentredArc (body.getCentreX(), body.getY() - radius / 2, radius, radius, 0, -quarterTurn, quarterTurn);
    shackle.lineTo (body.getCentreX() + radius, body.getY());

    g.setColour (uiPalette().textSecondary.withAlpha (alpha));
    g.fillRoundedRectangle (body, scale.exact (bodyCorner));
    g.strokePath (shackle, juce::PathStrokeType (scale.exact (shackleThickness)));
}
