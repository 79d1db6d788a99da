#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace test
{

/** Notes what a host hears from the processor: "begin Drive", "set Drive", "end Drive", "state". */
class HostLog final : private juce::AudioProcessorListener
{
public:
    explicit HostLog (juce::AudioProcessor& processor) : watched (processor) { watched.addListener (this); }
    ~HostLog() override { watched.removeListener (this); }

    /** Everything since the last call, with a run of equal entries as one. */
    std::string take() { return std::exchange (entries, {}).joinIntoString (", ").toStdString(); }

private:
    using Processor = juce::AudioProcessor;

    void note (const juce::String& entry)
    {
        if (entry != entries[entries.size() - 1])
            entries.add (entry);
    }

    juce::String nameOf (int index) const { return watched.getParameters()[index]->getName (64); }

    void audioProcessorParameterChanged (Processor*, int index, float) override { note ("set " + nameOf (index)); }
    void audioProcessorParameterChangeGestureBegin (Processor*, int index) override
    {
        note ("begin " + nameOf (index));
    }
    void audioProcessorParameterChangeGestureEnd (Processor*, int index) override { note ("end " + nameOf (index)); }

    void audioProcessorChanged (Processor*, const ChangeDetails& details) override
    {
        if (details.nonParameterStateChanged)
            note ("state");
    }

    Processor& watched;
    juce::StringArray entries;
};

} // namespace test
