/*
 * Performs mouse and modifier gestures on the knobs, the match button and the scope, and checks
 * the processor's state and what the host is told. The tests start with the trims at -3 and 1 and
 * an emptied host log, so that a reset or a linked move shows. Held modifiers last until a test
 * changes them, so their order relative to presses, moves and ticks matters.
 */
#include "tests/ui/editor/EditorTest.h"

namespace test
{
namespace
{
class Gestures : public EditorTest
{
protected:
    Gestures()
    {
        set (ParamIDs::inputTrim, -3.0f);
        set (ParamIDs::outputTrim, 1.0f);
        // Drops the entries of the two set() calls, so that a test reads just its own.
        host.take();
    }

    float trimSum() const { return get (ParamIDs::inputTrim) + get (ParamIDs::outputTrim); }

    HostLog host { processor };
};

TEST_F (Gestures, ShiftDraggingATrimTurnsTheOtherTheOppositeWay)
{
    for (auto* dragged : { ParamIDs::inputTrim, ParamIDs::outputTrim })
    {
        // Read again in each round, because the first drag leaves the sum raised.
        const auto sumAtStart = trimSum();
        window->press (child (dragged));
        window->moveBy (0, -6);
        window->moveBy (0, -4);
        const auto sum = trimSum();
        const auto value = get (dragged);
        EXPECT_GT (sum, sumAtStart + 1.0f);

        // Shift goes down in mid-drag, and the link starts from the values of that moment: if this
        // trim then gains 2, the other loses 2.
        window->holdModifiers (shift);
        window->moveBy (0, -5);
        window->moveBy (0, -5);
        EXPECT_GT (get (dragged), value + 1.0f);
        EXPECT_NEAR (trimSum(), sum, 0.011f);

        window->holdModifiers (0);
        window->release();
    }
}

TEST_F (Gestures, AutomationOfATrimNeverMovesTheOther)
{
    window->moveTo (child (ParamIDs::inputTrim));
    window->holdModifiers (shift);
    // No button is down, so this is a change from outside. A linked move would add Output Trim to
    // the log.
    set (ParamIDs::inputTrim, 5.0f);
    EXPECT_EQ (host.take(), "set Input Trim");
}

TEST_F (Gestures, ShiftDoubleClickResetsBothTrims)
{
    window->holdModifiers (shift);
    window->doubleClick (child (ParamIDs::outputTrim));

    EXPECT_NEAR (get (ParamIDs::inputTrim), 0.0f, 0.001f);
    EXPECT_NEAR (get (ParamIDs::outputTrim), 0.0f, 0.001f);
    EXPECT_THAT (host.take(), testing::HasSubstr ("begin Input Trim, set Input Trim, end Input Trim"));
}

TEST_F (Gestures, MatchAppliesTheProcessorsSuggestionAndRestartsItsMeasurement)
{
    processor.matchDb = 2.5f;
    window->click (child<LampButton>());
    // The fixture's 1.0 plus the suggested 2.5.
    EXPECT_NEAR (get (ParamIDs::outputTrim), 3.5f, 0.001f);
    EXPECT_TRUE (processor.matchResetRequested);
}

TEST_F (Gestures, CtrlAndAltIsolateTheKnobUnderThePointerUntilReleasedOrClosed)
{
    const auto maskOver = [this] (const char* name, int keys)
    {
        window->holdModifiers (keys);
        window->moveTo (child (name));
        tick();
        return processor.defeatMask.load();
    };

    constexpr int ctrl = juce::ModifierKeys::ctrlModifier, alt = juce::ModifierKeys::altModifier;
    int bit = 1;

    // The expected bit doubles with each knob: drive 1, sag 2, bias 4, up to depth 128.
    // std::exchange() returns the current bit and stores the next.
    for (auto* id : { ParamIDs::drive, ParamIDs::sag, ParamIDs::bias, ParamIDs::mismatch, ParamIDs::inputTrim,
                      ParamIDs::outputTrim, ParamIDs::mix, ParamIDs::depth })
        EXPECT_EQ (maskOver (id, ctrl | alt), std::exchange (bit, 2 * bit)) << id;

    EXPECT_EQ (maskOver (ParamIDs::sag, ctrl), 0);
    EXPECT_EQ (maskOver (ParamIDs::sag, alt), 0);
    EXPECT_EQ (maskOver (ParamIDs::bypass, ctrl | alt), 0);
    // Leaves a mask set, so that the 0 after close() shows that closing cleared it.
    EXPECT_EQ (maskOver (ParamIDs::sag, ctrl | alt), 2);

    close();
    EXPECT_EQ (processor.defeatMask, 0);
    EXPECT_EQ (host.take(), "");
}

TEST_F (Gestures, ClicksOnTheScopeStepItsViewAndOnlyTheXyViewsBecomeTheDefault)
{
    const struct
    {
        int button, view;
        const char* storedDefault;
    } clicks[] {
        { TestWindow::leftButton, ScopeView::transfer, "" },   { TestWindow::leftButton, ScopeView::dots, "0" },
        { TestWindow::rightButton, ScopeView::transfer, "0" }, { TestWindow::rightButton, ScopeView::line, "2" },
        { TestWindow::rightButton, ScopeView::dots, "0" },     { TestWindow::leftButton, ScopeView::line, "2" },
    };

    // Left clicks go from line to transfer to dots and round again, right clicks the other way.
    // The transfer view leaves the stored default alone: still empty after the first click, still
    // "0" after the third.
    for (const auto& click : clicks)
    {
        window->click (child<Goniometer>(), click.button);
        EXPECT_EQ (processor.scopeView, click.view);
        EXPECT_EQ (SettingsFile::getValue ("scope_style"), click.storedDefault);
    }

    window->click ({ child<Goniometer>(), 30, 30 });
    EXPECT_EQ (processor.scopeView, ScopeView::line) << "beside the round screen";

    prepare (processor, 1);
    tick();
    window->click (child<Goniometer>());
    EXPECT_EQ (processor.scopeView, ScopeView::line) << "in mono";
}
} // namespace
} // namespace test
