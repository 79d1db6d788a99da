#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace host
{

/** The plug-in's editor in a resizable window. Closing it ends the message loop. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    EditorWindow (juce::AudioProcessor&, std::optional<int> width);

    /** Waits for an editor that has not painted yet. */
    void saveScreenshot (const juce::File&);

private:
    void closeButtonPressed() override;
};

} // namespace host
