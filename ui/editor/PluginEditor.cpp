/*
 * Builds the plug-in's window, takes it down again, and passes its timers, keys and mouse presses
 * on to the members that deal with them. The constructor gives the gauges feeds that read the
 * processor, adds the children from back to front and starts the timers last. After that, control
 * comes in through timerCallback, mouseDown and keyPressed. The destructor undoes what the window
 * may have left set in the processor, which lives on without it.
 */
#include "ui/editor/PluginEditor.h"

#include "ui/common/ClickGesture.h"
#include "ui/common/Fonts.h"
#include "ui/editor/MidiMapConfirmOverlay.h"

namespace
{
constexpr int tickIntervalMs = 33;
constexpr int displayCheckIntervalMs = 500;
} // namespace

PluginEditor::PluginEditor (PluginProcessor& owner)
    : AudioProcessorEditor (owner),
      processor (owner),
      gui (owner),
      depthFace (ToleranceFace::Kind::depth, makeParameterFeed (ParamIDs::depth)),
      mismatchFace (ToleranceFace::Kind::mismatch, makeParameterFeed (ParamIDs::mismatch)),
      sagMeter ([&owner] { return owner.stage.sagMeter.load(); }),
      modulationMeter ([&owner] { return owner.stage.modulationPeak.load(); }),
      limitLamps (makeLampSources()),
      vuBridge (makeVuFeeds()),
      goniometer ([this] (float* destination) { return scopeFeed (destination); }),
      lastStateLoadCounter (owner.stateLoadCounter),
      bankBrowser (owner),
      bankBar (owner)
{
    installEmbeddedFont();
    ClickGesture::adoptSystemDoubleClickTime();
    setName ("Main editor");
    // JUCE then paints nothing behind the editor, so paint has to cover the whole area.
    setOpaque (true);

    // Ahead of the first resize, whose stored width makes the instance look used.
    if (processor.wrapperType == juce::AudioProcessor::wrapperType_AAX && processor.isFreshInstance())
        processor.loadStartupDefaultOnce();

    // From back to front.
    addPanelAndGauges();

    // Without the background picture the icon pointers stay null, so code that follows them has to
    // ask hasBackground first.
    if (gui.hasBackground())
        addHeaderIcons();

    addHelpStrip();
    menuButton.onClick = [this] { showMenu(); };
    addAndMakeVisible (menuButton);
    addBank();
    // Added hidden, and above everything added so far.
    addChildComponent (aboutBox);
    addChildComponent (menu);

    wirePanelGestures();
    buildMidiLearnRegistry();
    // Has to come after the children are added: it walks those that exist now and does not reach a
    // button added later.
    disableButtonFocus (*this);
    applyInitialSize();

    // Needs the help strip to exist. The hold keeps updateHelpStrip from replacing the message.
    if (const auto message = processor.takeStartupMessage(); message.isNotEmpty())
        showHelpMessage (message, HoldMs::startup);

    startTimer (tickTimerId, tickIntervalMs);
    startTimer (displayTimerId, displayCheckIntervalMs);
}

PluginEditor::~PluginEditor()
{
    stopTimer (tickTimerId);
    gui.removeMouseListener (this);

    // Or the next controller would bind to a control that nobody sees armed.
    processor.midiLearnMap.disarm();

    // Or a knob that is isolated at this moment would stay silent.
    processor.defeatMask = 0;
}

void PluginEditor::addPanelAndGauges()
{
    for (auto* child : std::initializer_list<juce::Component*> {
             &gui, &depthFace, &mismatchFace, &sagMeter, &modulationMeter, &limitLamps, &vuBridge, &goniometer })
        addAndMakeVisible (child);

    gui.addMouseListener (this, false);
    limitLamps.onLampLit = [this] (int lamp) { modulationMeter.showCaption (lamp); };
    goniometer.freshFrames = [this] (int& fresh) { return scopeCounters (fresh); };

    // The gauges' pictures are only needles and lamps: their dials are printed on the background.
    if (gui.hasBackground())
    {
        depthFace.loadImages();
        mismatchFace.loadImages();
        sagMeter.loadImages();
        modulationMeter.loadImages();
        limitLamps.loadImages();
        vuBridge.loadImages();
        goniometer.loadImages();
    }

    followScopeView();
    followChannelCount();
}

// A focused button would take Return away from the host.
void PluginEditor::disableButtonFocus (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (dynamic_cast<juce::Button*> (child) != nullptr)
            child->setWantsKeyboardFocus (false);

        // Goes into every child, button or not, so that buttons nested at any depth are reached.
        disableButtonFocus (*child);
    }
}

int PluginEditor::getControlParameterIndex (juce::Component& control)
{
    // Works by name: a control that bears a parameter's ID belongs to that parameter. Anything
    // else gives -1, which tells the host that there is none.
    const auto* parameter = processor.apvts.getParameter (control.getName());
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void PluginEditor::timerCallback (int timerId)
{
    if (timerId == tickTimerId)
        refreshTick (juce::Time::getMillisecondCounter());
    else if (timerId == displayTimerId)
        checkDisplay();
}

bool PluginEditor::keyPressed (const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey || ! aboutBox.isVisible())
        return false;

    aboutBox.shown = false;
    syncAboutOverlay();
    return true;
}

void PluginEditor::mouseDown (const juce::MouseEvent& event)
{
    // While About is shown it gets the press, and nothing beneath it reacts.
    if (aboutBox.shown)
        return aboutBox.pressed (event.mouseDownTime);

    if (isOverlayOpen())
        return;

    const auto isRightClick = event.mods.isRightButtonDown();

    // The event may come from the panel or from the editor itself, so its position is converted
    // for each area before the test. With monoMirror set, a press on the goniometer steps nothing.
    // A right click steps backwards, but does nothing on the help strip.
    if (! monoMirror && goniometer.isOnScreen (event.getEventRelativeTo (&goniometer).position))
        stepScopeView (isRightClick);
    else if (! isRightClick && helpLabel.getBounds().contains (event.getEventRelativeTo (this).getPosition()))
        clickHelpStrip (event.eventTime);
}
