#pragma once

#include "ui/common/Filmstrip.h"
#include "ui/panel/HitCircle.h"

#include <optional>

/** The MATCH lamp: lit while there is a level difference to correct, and flashing after it was corrected. */
class LampButton final : public juce::TextButton
{
public:
    LampButton();

    /** Without one, the whole bounds are hit. */
    std::optional<HitCircle> hitCircle;

    /** Until this is called, or when the picture is missing, the lamp is a plain text button. */
    void loadImages();

    void update (float suggestionDb, juce::uint32 now);
    void startFlash (juce::uint32 now);
    bool isLit() const noexcept { return matchAvailable || matchFlashOn; }

    bool hitTest (int x, int y) override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    void refreshColours();

    Filmstrip frames;
    std::optional<juce::uint32> matchFlashStartMs;
    bool matchAvailable = false;
    bool matchFlashOn = false;
};
