// Another host's instance, on the same user's files, for the tests of what two processes do at once:
//
//     learn FIRST COUNT TIME   learns controllers FIRST to FIRST + COUNT - 1 one after another, from TIME (in
//                              milliseconds since 1970) on, and writes each learn to the current mapping file at once.
//                              Controller n drives the parameter "pn". Succeeds when every write succeeded.
//     star FIRST COUNT TIME    stars the presets "P<FIRST>" to "P<FIRST + COUNT - 1>" one after another from TIME on,
//                              and ends once every star is written. Succeeds when every star was taken.
//     take-notice              prints the sentence that an editor would show about a file that was set aside.

#include "processor/storage/FavouritesStore.h"
#include "processor/storage/MidiLearnMap.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Settings.h"

#include <iostream>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct ManyKnobs : juce::AudioProcessorGraph
{
    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;

        for (int cc = 0; cc < MidiLearnMap::numControllers; ++cc)
            layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID ("p" + juce::String (cc), 1),
                                                                     "p" + juce::String (cc), 0.0f, 1.0f, 0.0f));

        return layout;
    }

    juce::AudioProcessorValueTreeState tree { *this, nullptr, "Many", createLayout() };
};

// A write that meets another's lock is tried again, as the processor's timer would, for as long as a loaded machine
// could keep the other process's writes coming one after another.
constexpr juce::int64 giveUpAfterMs = 30'000;

/** Asleep until just before, and then to the millisecond. */
void waitUntil (juce::int64 beginAt)
{
    constexpr juce::int64 wakeEarlyMs = 20;
    juce::Thread::sleep (
        static_cast<int> (std::max<juce::int64> (0, beginAt - wakeEarlyMs - juce::Time::currentTimeMillis())));

    while (juce::Time::currentTimeMillis() < beginAt)
    {
    }
}

int learn (int first, int count, juce::int64 beginAt)
{
    ManyKnobs processor;
    MidiLearnMap map (processor.tree, {});
    map.rebuild();
    waitUntil (beginAt);

    for (int cc = first; cc < first + count; ++cc)
    {
        map.arm ("p" + juce::String (cc));
        map.handleController (cc, 0);

        const auto giveUpAt = juce::Time::currentTimeMillis() + giveUpAfterMs;

        while (! map.saveCurrentIfDirty())
        {
            if (juce::Time::currentTimeMillis() > giveUpAt)
                return 1;

            juce::Thread::sleep (1);
        }
    }

    return 0;
}
int star (int first, int count, juce::int64 beginAt)
{
    waitUntil (beginAt);

    for (int n = first; n < first + count; ++n)
    {
        juce::String message;

        if (! FavouritesStore::toggle (
                PresetFile::getPresetRoot().getChildFile ("P" + juce::String (n) + ".T519Preset"), message))
            return 1;
    }

    // As the processor's timer would.
    while (! SettingsFile::writeDue())
        juce::Thread::sleep (1);

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI initialiser;
    const juce::StringArray arguments (argv + 1, argc - 1);

    if (arguments.size() == 4 && arguments[0] == "learn")
        return learn (arguments[1].getIntValue(), arguments[2].getIntValue(), arguments[3].getLargeIntValue());

    if (arguments.size() == 4 && arguments[0] == "star")
        return star (arguments[1].getIntValue(), arguments[2].getIntValue(), arguments[3].getLargeIntValue());

    if (arguments.size() == 1 && arguments[0] == "take-notice")
    {
        std::cout << SettingsFile::takeSetAsideNotice() << std::flush;
        return 0;
    }

    return 2;
}
