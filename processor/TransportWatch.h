#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

/** Notices when an offline render starts or jumps, so that it never carries the tail of another passage. */
class TransportWatch
{
public:
    using Position = juce::AudioPlayHead::PositionInfo;

    /** Once per host block. True when the audio must start afresh with this block; never so in real time. */
    bool checkTransportJump (bool nonRealtime, const Position& position, int numSamples, double sampleRate) noexcept;

private:
    bool wasNonRealtime = false;

    // Where the next block should start. At most one is set: samples when the host gives them.
    std::optional<double> expectedSamplePosition;
    std::optional<double> expectedPpqPosition;

    // Where the block before started. A host that pre-rolls reports the same place for several blocks.
    std::optional<double> previousSamplePosition;
    std::optional<double> previousPpqPosition;
};
