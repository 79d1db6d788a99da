#include "ui/common/Pictures.h"

#include "ui/common/PictureMemory.h"
#include "ui/common/PngStream.h"

#include <BinaryData.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <optional>
#include <string_view>

namespace
{
// The largest come first, so that no thread starts on a long one when the others are nearly done.
constexpr std::array pictureFiles = std::to_array<PictureFile> ({
    { Picture::vuInputNeedle, "T519_needle_VU_IN_png", 141 },
    { Picture::vuOutputNeedle, "T519_needle_VU_OUT_png", 141 },
    { Picture::biasKnob, "T519_knob_big1_png", 141 },
    { Picture::mixKnob, "T519_knob_big2_png", 141 },
    { Picture::inputTrimKnob, "T519_knob_big3_png", 141 },
    { Picture::outputTrimKnob, "T519_knob_big4_png", 141 },
    { Picture::driveKnob, "T519_knob_sml1_png", 141 },
    { Picture::sagKnob, "T519_knob_sml2_png", 141 },
    { Picture::depthKnob, "T519_knob_sml3_png", 141 },
    { Picture::mismatchKnob, "T519_knob_sml4_png", 141 },
    { Picture::background, "_T519_background_png", 1 },
    { Picture::needleA, "T519_needle_SQ1_png", 141 },
    { Picture::needleB, "T519_needle_SQ2_png", 141 },
    { Picture::stereoOverlay, "L_R_overlay_png", 1 },
    { Picture::correlationMeter, "T519_meter_corellation_png", 20 },
    { Picture::powerButton, "T519_button_POWER_png", 2 },
    { Picture::matchButton, "T519_button_MATCH_png", 2 },
    { Picture::redLamp, "T519_led_RED_png", 2 },
    { Picture::greenLamp, "T519_led_GRN_png", 2 },
    { Picture::thresholdWheel, "T519_wheel_png", 16 },
    { Picture::inputPeakColumn, "T519_meter_PK_IN_png", 20 },
    { Picture::outputPeakColumn, "T519_meter_PK_OUT_png", 20 },
    { Picture::inputPeakHold, "T519_meter_PK_IN_hold_png", 20 },
    { Picture::outputPeakHold, "T519_meter_PK_OUT_hold_png", 20 },
    { Picture::bypassIcon, "T519_icon_bypass_2f_png", 2 },
    { Picture::previousIcon, "T519_icon_arrow_previous_2f_png", 2 },
    { Picture::nextIcon, "T519_icon_arrow_next_2f_png", 2 },
    { Picture::helpIcon, "T519_icon_tips_2f_png", 2 },
    { Picture::abIcon, "T519_icon_state_switch_2f_png", 2 },
    { Picture::copyIcon, "T519_icon_state_copy_4f_png", 4 },
    { Picture::menuIcon, "T519_icon_menu_2f_png", 2 },
});

size_t indexOf (Picture picture)
{
    return (size_t) (std::ranges::find (pictureFiles, picture, &PictureFile::picture) - pictureFiles.begin());
}

/** Empty when the picture is missing. */
std::string_view bytesOf (const PictureFile& file)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (file.resourceName, size);
    return { data, (size_t) size };
}

/** Knobs that look alike have equal files, and share the pixels of the first. */
size_t findFirstEqual (size_t index)
{
    return (size_t) (std::ranges::find (pictureFiles, bytesOf (pictureFiles[index]), bytesOf) - pictureFiles.begin());
}

constexpr juce::uint64 bitOf (Picture picture)
{
    return juce::uint64 { 1 } << (int) picture;
}

juce::uint64 withheld = 0;

/** Crops each frame into memory as soon as its rows are decoded, so that the whole strip is never held. The rows are
    decoded into one scratch frame, which goes back to the system once the strip is done. Empty when the picture is
    missing or cannot be read.
*/
FilmstripFrames decodeFrames (const PictureFile& file, const PictureMemory& memory)
{
    FilmstripFrames cut;
    const auto read = decodePngInBands (
        bytesOf (file), file.frameCount,
        [&] (const juce::Image& frame)
        {
            cut.frameSize = frame.getBounds();
            cut.frames.push_back (cropInto (frame, memory));
        },
        PagesOfItsOwn());

    return read ? cut : FilmstripFrames {};
}

/** Every picture, decoded and cut into its frames. */
struct DecodedPictures
{
    DecodedPictures()
    {
        std::atomic<size_t> next { 0 };

        const auto decodeUntilDone = [this, &next]
        {
            for (auto i = next++; i < strips.size(); i = next++)
                if (findFirstEqual (i) == i)
                    strips[i] = decodeFrames (pictureFiles[i], memory);
        };

        // Each future waits for its thread as it goes out of scope, so none runs on into the module's unloading.
        std::vector<std::future<void>> workers;

        for (int i = 1; i < std::min (juce::SystemStats::getNumCpus(), maxThreads); ++i)
            workers.push_back (std::async (decodeUntilDone));

        decodeUntilDone();
    }

    const FilmstripFrames& operator[] (Picture picture) const { return strips[findFirstEqual (indexOf (picture))]; }

    static constexpr int maxThreads = 12;

    /** Holds all the pixels below, and gives them back to the system as they go. */
    const PictureMemory memory;

    std::array<FilmstripFrames, pictureFiles.size()> strips;
    std::optional<FilmstripFrames> surfaceWithOverlay;
};

/** Holds the decoded pictures while anything else does, and for a few seconds after, so that an editor opened
    meanwhile finds them; then lets them go.
*/
class PictureKeeper final : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    ~PictureKeeper() override
    {
        // JUCE deletes this as it shuts down, on whichever thread unloads the plug-in.
        stopTimer();
        clearSingletonInstance();
    }

    /** Decodes them if nothing holds them. The pointer counts as a holder. */
    std::shared_ptr<DecodedPictures> get()
    {
        if (decoded == nullptr)
        {
            decoded = std::make_shared<DecodedPictures>();
            startTimer (1000);
        }

        lastHeld = juce::Time::getMillisecondCounter();
        return decoded;
    }

    void releaseUnused (juce::uint32 now)
    {
        if (decoded == nullptr)
            return;

        if (decoded.use_count() > 1)
            lastHeld = now;
        else if ((juce::int64) now - (juce::int64) lastHeld >= (juce::int64) unusedPicturesLingerMs)
        {
            decoded.reset();
            stopTimer();
        }
    }

    bool isHolding() const noexcept { return decoded != nullptr; }

    JUCE_DECLARE_SINGLETON (PictureKeeper, false)

private:
    void timerCallback() override { releaseUnused (juce::Time::getMillisecondCounter()); }

    std::shared_ptr<DecodedPictures> decoded;
    juce::uint32 lastHeld = 0;
};

JUCE_IMPLEMENT_SINGLETON (PictureKeeper)

/** Shares the ownership of all the pictures. */
Filmstrip share (const std::shared_ptr<DecodedPictures>& pictures, const FilmstripFrames& frames)
{
    return Filmstrip (std::shared_ptr<const FilmstripFrames> (pictures, &frames));
}
} // namespace

juce::Image PictureFile::decode() const
{
    return decodePng (bytesOf (*this));
}

std::span<const PictureFile> getPictureFiles()
{
    return pictureFiles;
}

Filmstrip loadFilmstrip (Picture picture)
{
    if ((withheld & bitOf (picture)) != 0)
        return {};

    const auto pictures = PictureKeeper::getInstance()->get();
    return share (pictures, (*pictures)[picture]);
}

Filmstrip loadWithOverlay (Picture base, Picture overlay, juce::Point<int> position)
{
    if ((withheld & (bitOf (base) | bitOf (overlay))) != 0)
        return {};

    const auto pictures = PictureKeeper::getInstance()->get();
    auto& combined = pictures->surfaceWithOverlay;

    if (! combined.has_value())
    {
        const auto& under = (*pictures)[base];
        const auto& over = (*pictures)[overlay];

        if (under.frames.size() != 1 || over.frames.size() != 1 || under.frames[0].visible.isNull())
            return {};

        // The base's pixels are shared; only the part that the overlay covers is held apart, with the overlay on it.
        auto withOverlay = under.frames[0];
        const auto& overlaid = over.frames[0];
        const auto covered = (overlaid.bounds + position - withOverlay.bounds.getPosition())
                                 .getIntersection (withOverlay.visible.getBounds());

        if (overlaid.visible.isValid() && ! covered.isEmpty())
        {
            withOverlay.patch = copyOf (withOverlay.visible.getClippedImage (covered), pictures->memory);
            withOverlay.patchPosition = covered.getPosition();
            juce::Graphics (withOverlay.patch)
                .drawImageAt (overlaid.visible,
                              position.x + overlaid.bounds.getX() - withOverlay.bounds.getX() - covered.getX(),
                              position.y + overlaid.bounds.getY() - withOverlay.bounds.getY() - covered.getY());
        }

        combined = FilmstripFrames { under.frameSize, { withOverlay } };
    }

    return share (pictures, *combined);
}

void releaseUnusedPictures (juce::uint32 now)
{
    if (auto* keeper = PictureKeeper::getInstanceWithoutCreating())
        keeper->releaseUnused (now);
}

bool arePicturesDecoded()
{
    auto* keeper = PictureKeeper::getInstanceWithoutCreating();
    return keeper != nullptr && keeper->isHolding();
}

WithheldPictures::WithheldPictures() : withheldBefore (withheld)
{
    withheld = ~juce::uint64 { 0 };
}

WithheldPictures::WithheldPictures (std::initializer_list<Picture> pictures) : withheldBefore (withheld)
{
    for (const auto picture : pictures)
        withheld |= bitOf (picture);
}

WithheldPictures::~WithheldPictures()
{
    withheld = withheldBefore;
}
