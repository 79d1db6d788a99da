/*
 * Builds the front panel's knobs, switches and lamp, ties them to the plugin's parameters and
 * places them in one of two layouts. Whether the background picture loaded decides the layout, in
 * the constructor as well as in painting, placing and clicks. A constant table describes the
 * knobs, and each entry becomes a block that holds the slider with its look, attachment and
 * caption. Outside code reaches a knob by its parameter ID, and passes in the time, the defeat
 * mask and the match suggestion.
 */
#include "ui/panel/PluginGUI.h"

#include "processor/PluginProcessor.h"
#include "ui/panel/DesignUnits.h"
#include "ui/panel/SliderLAF.h"

namespace
{
using namespace PanelGeometry;

struct KnobDescription
{
    const char* parameterId;
    const char* caption;
    LAFs::SliderLAF::Style style;
    Rect pictureArea, vectorArea, captionArea;
    Strip strip;
    float dragWidthFactor;

    /** The DefeatBit that veils it, or 0. */
    int veilBit = 0;

    // Left empty by the knobs without a printed scale. Mix fills in only the end captions, and
    // Bias also the marks and bands.
    KnobScale vectorScale {};

    /** In the vector layout its read-out takes the captions' font, being too small for its own. */
    bool readOutLikeCaption = false;
};

// Used in the picture layout only.
constexpr float smallKnobDrag = 2.0f, bigKnobDrag = 1.0f;
constexpr float centreOfTravel = 0.5f;

// clang-format off
constexpr std::array<KnobDescription, 8> knobDescriptions { {
    { ParamIDs::depth, "Depth", { Picture::depthKnob },
      pictureControls.depth, vectorControls.depth, vectorCaptions.depth, knobStrips.depth,
      smallKnobDrag, 0, {}, true },
    { ParamIDs::mismatch, "Tube Mismatch", { Picture::mismatchKnob },
      pictureControls.mismatch, vectorControls.mismatch, vectorCaptions.mismatch, knobStrips.mismatch,
      smallKnobDrag, 0, {}, true },
    { ParamIDs::drive, "Drive", { Picture::driveKnob },
      pictureControls.drive, vectorControls.drive, vectorCaptions.drive, knobStrips.drive,
      smallKnobDrag, DefeatBit::drive },
    { ParamIDs::sag, "Sag", { Picture::sagKnob },
      pictureControls.sag, vectorControls.sag, vectorCaptions.sag, knobStrips.sag,
      smallKnobDrag, DefeatBit::sag },
    { ParamIDs::bias, "Bias", { Picture::biasKnob },
      pictureControls.bias, vectorControls.bias, vectorCaptions.bias, knobStrips.bias,
      bigKnobDrag, DefeatBit::bias, { biasEnds, biasMarks, biasBands } },
    { ParamIDs::mix, "Mix", { Picture::mixKnob },
      pictureControls.mix, vectorControls.mix, vectorCaptions.mix, knobStrips.mix,
      bigKnobDrag, DefeatBit::mix, { mixEnds } },
    { ParamIDs::inputTrim, "Input Trim", { Picture::inputTrimKnob, centreOfTravel },
      pictureControls.inputTrim, vectorControls.inputTrim, vectorCaptions.inputTrim, knobStrips.inputTrim,
      bigKnobDrag, DefeatBit::inputTrim },
    { ParamIDs::outputTrim, "Output Trim", { Picture::outputTrimKnob, centreOfTravel },
      pictureControls.outputTrim, vectorControls.outputTrim, vectorCaptions.outputTrim, knobStrips.outputTrim,
      bigKnobDrag, DefeatBit::outputTrim },
} };
// clang-format on

constexpr float knobHitRadius = 0.85f;
constexpr HitCircle lampHitCircle { 0.55f };

constexpr juce::uint32 panelColour = 0xff17150f;
constexpr juce::uint32 helpBandColour = 0xcc1c1c18;
constexpr float helpBandCorner = 3.0f;
} // namespace

// The order of the members matters. The look is built before the knob and the knob before the
// attachment, so on destruction the attachment lets go while its slider still exists, and the look
// goes after the slider that used it.
struct PluginGUI::KnobBlock
{
    // The attachment is made before the body runs, so by then the slider has the parameter's
    // range, and its default as the double-click value. The body reads that value back and sets it
    // again with other modifiers.
    KnobBlock (const KnobDescription& knobDescription, juce::AudioProcessorValueTreeState& parameters, bool pictured)
        : description (knobDescription),
          look (description.style),
          knob (description.parameterId),
          attachment (parameters, description.parameterId, knob)
    {
        knob.setLookAndFeel (&look);
        knob.gestureParameter = parameters.getParameter (description.parameterId);
        knob.onDragStart = [this] { beingDragged = true; };
        knob.onDragEnd = [this] { beingDragged = false; };

        // Without the empty modifiers an Alt+click, which begins a fine drag, would reset the knob.
        knob.setDoubleClickReturnValue (true, knob.getDoubleClickReturnValue(), {});

        if (pictured)
        {
            // Moves the hit circle up to the middle of the knob's picture, as the read-out takes
            // the rest of the height. For Bias, 193 / 237 is about 0.81: at design size the centre
            // lies about 96 units down instead of 118, and the radius is 0.85 * 101, or about 86.
            const auto pictureShare = (float) description.strip.frameHeight / (float) description.pictureArea.height;
            knob.hitCircle = HitCircle { knobHitRadius, pictureShare };
            knob.dragWidthFactor = description.dragWidthFactor;
            knob.labelFromParentHeight = true;
        }
        else
        {
            knob.scale = description.vectorScale;
        }

        caption.setText (description.caption, juce::dontSendNotification);
        caption.setJustificationType (juce::Justification::centred);
        // Clicks on a caption go to whatever lies beneath it.
        caption.setInterceptsMouseClicks (false, false);
        caption.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xb8));
        caption.setVisible (! pictured);
    }

    ~KnobBlock()
    {
        // The attachment would leave the gesture open, and the host would go on taking the knob for held.
        if (beingDragged)
            knob.gestureParameter->endChangeGesture();

        knob.setLookAndFeel (nullptr);
    }

    void placeOnPicture (juce::Rectangle<int> panel)
    {
        knob.setBounds (designToPixels (description.pictureArea, panel));

        // The read-out follows the panel's height, which may change while the knob's size does not.
        knob.resized();

        // The lower knobs reach into the help band, whose text would run through their read-outs.
        auto& readOut = knob.getValueLabel();
        // Measured from the knob's own top, as the read-out is its child. At design size it is 962
        // - 740 = 222 for the lower knobs, which are 237 high, and 433 for the upper ones, far
        // below their last row.
        const auto bandTop = designToPixels (helpBand, panel).getY() - knob.getY();

        if (readOut.getBottom() > bandTop)
        {
            // The read-out is squeezed between the picture and the band. For Bias in a panel 505
            // high, that is from 96 to 111.
            const auto pictureBottom = description.strip.frameHeight * panel.getHeight() / designHeight;
            readOut.setBounds (readOut.getBounds().withTop (pictureBottom).withBottom (bandTop));
        }
    }

    void placePlainly (juce::Rectangle<int> panel)
    {
        // At a height of 505 this gives about 11.1; the minimum of 6 takes over below about 273.
        const auto fontHeight = std::max (0.022f * (float) panel.getHeight(), 6.0f);

        knob.setBounds (designToPixels (description.vectorArea, panel));
        caption.setBounds (designToPixels (description.captionArea, panel));
        caption.setFont (compat::font (fontHeight));

        if (description.readOutLikeCaption)
            knob.getValueLabel().setFont (caption.getFont());
    }

    // A reference is enough, because the table is constant and lives as long as the program.
    const KnobDescription& description;
    bool beingDragged = false;
    LAFs::SliderLAF look;
    T519Slider knob;
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;
    juce::Label caption;
};

PluginGUI::PluginGUI (PluginProcessor& processor)
    : Component ("Product surface"),
      surface (loadFilmstrip (Picture::background)),
      surfaceWithOverlay (
          loadWithOverlay (Picture::background, Picture::stereoOverlay, { stereoOverlay.x, stereoOverlay.y })),
      bypassSwitch (ParamIDs::bypass),
      dumpInfoSwitch (ParamIDs::dumpInfo),
      bypassAttachment (processor.apvts, ParamIDs::bypass, bypassSwitch),
      dumpInfoAttachment (processor.apvts, ParamIDs::dumpInfo, dumpInfoSwitch)
{
    // An opaque component must cover all of its pixels, which the fill at the start of painting
    // does.
    setOpaque (true);

    for (const auto& description : knobDescriptions)
    {
        // Held by pointer, because the drag callbacks, the attachment and the learn targets keep
        // addresses inside the block, which must not move when the vector grows.
        knobs.push_back (std::make_unique<KnobBlock> (description, processor.apvts, hasBackground()));
        addAndMakeVisible (knobs.back()->knob);
        // Unlike the call above, this one leaves the visibility as the block has set it.
        addChildComponent (knobs.back()->caption);
    }

    matchLamp.onClick = [this] { applyMatch(); };
    addAndMakeVisible (matchLamp);

    bypassSwitch.setButtonText ("BYPASS");
    bypassSwitch.setLookAndFeel (&switchLook);
    addAndMakeVisible (bypassSwitch);
    // Added without being made visible; its attachment still links it to the parameter.
    addChildComponent (dumpInfoSwitch);

    if (hasBackground())
    {
        matchLamp.loadImages();
        matchLamp.hitCircle = lampHitCircle;
        bypassSwitch.hitCircle = lampHitCircle;
    }
}

PluginGUI::~PluginGUI()
{
    // The switch must not be left pointing to a look that may be destroyed before it.
    bypassSwitch.setLookAndFeel (nullptr);
}

void PluginGUI::setMono (bool shouldBeMono)
{
    // Stores the new state and compares the old one with it, so a repeated call costs no repaint.
    if (std::exchange (mono, shouldBeMono) != shouldBeMono)
        repaint();
}

void PluginGUI::setDefeatedKnobs (int defeatMask)
{
    // Depth and Mismatch have a bit of 0, so no mask veils them.
    for (const auto& block : knobs)
        block->knob.setDefeated ((defeatMask & block->description.veilBit) != 0);
}

void PluginGUI::updateValuePopups (juce::uint32 now)
{
    for (const auto& block : knobs)
        block->knob.updateValueLabel (now);
}

T519Slider& PluginGUI::getKnob (juce::StringRef parameterId)
{
    // Relies on each knob's name being its parameter ID. Callers must pass the ID of a knob in the
    // table; the assertion checks this in debug builds only.
    const auto found =
        std::ranges::find_if (knobs, [&] (const auto& block) { return block->knob.getName() == parameterId; });
    jassert (found != knobs.end());
    return (*found)->knob;
}

std::vector<LearnTarget> PluginGUI::getLearnTargets()
{
    // The targets point into this panel and must not be used after it is gone.
    std::vector<LearnTarget> targets;

    for (const auto& block : knobs)
        targets.push_back ({ &block->knob, block->knob.getName(), &block->knob });

    targets.push_back ({ &bypassSwitch, bypassSwitch.getName(), &bypassSwitch });
    return targets;
}

//==============================================================================
void PluginGUI::setMatchCallbacks (std::function<float()> suggestion, std::function<void()> applied)
{
    // Either may be empty. Without a suggestion the lamp is given 0 dB and a click on it does
    // nothing; without the second one a click still moves the trim.
    matchSuggestion = std::move (suggestion);
    onMatchApplied = std::move (applied);
}

void PluginGUI::updateMatchLamp (juce::uint32 now)
{
    matchLamp.update (matchSuggestion != nullptr ? matchSuggestion() : 0.0f, now);
}

void PluginGUI::applyMatch()
{
    if (matchSuggestion == nullptr)
        return;

    // The suggestion is asked for anew and added to the present trim, whether or not the lamp is
    // lit. The sum is held within the knob's range: were the maximum 12, a trim of 10 and a
    // suggestion of 5 would give 12.
    auto& trim = getKnob (ParamIDs::outputTrim);
    trim.setValueInGesture (trim.getRange().clipValue (trim.getValue() + matchSuggestion()));

    if (onMatchApplied != nullptr)
        onMatchApplied();

    // The lamp's updates need times from this same counter, because the age of the flash is the
    // difference between the two.
    matchLamp.startFlash (juce::Time::getMillisecondCounter());
}

void PluginGUI::wireTrimGestures (std::function<void (juce::Slider*)> onTrimChange,
                                  std::function<void()> onTrimShiftDoubleClick)
{
    for (auto* trim : { &getKnob (ParamIDs::inputTrim), &getKnob (ParamIDs::outputTrim) })
    {
        // The lambda keeps its own copy of the callback, which must not be empty, as it is called
        // without a check.
        trim->onValueChange = [onTrimChange, trim] { onTrimChange (trim); };
        trim->onShiftDoubleClick = onTrimShiftDoubleClick;
    }
}

//==============================================================================
void PluginGUI::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));

    // Without the picture the plain fill is the whole panel. With it, stereo shows the version
    // with the overlay, and falls back to the plain background if that version is empty.
    if (! hasBackground())
        return;

    (mono || surfaceWithOverlay.isEmpty() ? surface : surfaceWithOverlay).draw (g, 0, getLocalBounds().toFloat());

    // The width alone sets the scale, for heights too. At 910 it is 0.5, which puts the band at
    // 39.5, 481 with a corner of 1.5.
    const auto scale = (float) getWidth() / (float) designWidth;
    g.setColour (juce::Colour (helpBandColour));
    g.fillRoundedRectangle (toRectangle (helpBand) * scale, helpBandCorner * scale);
}

void PluginGUI::resized()
{
    const auto panel = getLocalBounds();
    // This must follow the same test as the constructor, which has already set up the hit areas
    // and captions for one layout.
    const auto& layout = hasBackground() ? pictureControls : vectorControls;

    bypassSwitch.setBounds (designToPixels (layout.bypass, panel));
    matchLamp.setBounds (designToPixels (layout.match, panel));

    for (const auto& block : knobs)
    {
        if (hasBackground())
            block->placeOnPicture (panel);
        else
            block->placePlainly (panel);
    }
}

//==============================================================================
std::optional<double> PluginGUI::findMixEndAt (juce::Point<int> point)
{
    // The vector layout has no such zones, so the cursor and clicks do nothing special there.
    if (! hasBackground())
        return {};

    // In a panel of 910 by 505 this zone starts at 599, 449 and measures 22 by 24. It overlaps the
    // knob's bounds, but presses outside the knob's hit circle fall through to the panel.
    if (designToPixels (mixEndZones.front(), getLocalBounds()).contains (point))
        return getKnob (ParamIDs::mix).getMinimum();

    if (designToPixels (mixEndZones.back(), getLocalBounds()).contains (point))
        return getKnob (ParamIDs::mix).getMaximum();

    return {};
}

void PluginGUI::mouseMove (const juce::MouseEvent& event)
{
    setMouseCursor (findMixEndAt (event.getPosition()).has_value() ? juce::MouseCursor::PointingHandCursor
                                                                   : juce::MouseCursor::NormalCursor);
}

void PluginGUI::mouseExit (const juce::MouseEvent&)
{
    // No more moves arrive once the pointer has left, so the hand is taken back here.
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void PluginGUI::mouseDown (const juce::MouseEvent& event)
{
    // The test asks whether a zone was hit, not what its value is, so an end of 0 still counts.
    if (const auto end = findMixEndAt (event.getPosition()))
        getKnob (ParamIDs::mix).setValueInGesture (*end);
}
