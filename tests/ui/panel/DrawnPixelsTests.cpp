#include "processor/PluginProcessor.h"
#include "tests/support/Sandbox.h"
#include "ui/panel/gauges/ModulationMeter.h"
#include "ui/panel/gauges/VuBridge.h"
#include "ui/panel/PluginGUI.h"

#include <gtest/gtest.h>

// How the pictures are held may change, what they draw may not: these are the pixels that the panel, a knob in three
// places of its travel and two gauges showed when they were first right, at both of the usual widths. A single pixel
// off changes the fingerprint.
namespace
{
std::string fingerprintOf (juce::Component& component)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::uint64 hash = 0xcbf29ce484222325; // 64-bit FNV-1a

    for (int y = 0; y < pixels.height; ++y)
    {
        const auto* row = pixels.getLinePointer (y);

        for (int i = 0; i < pixels.width * pixels.pixelStride; ++i)
            hash = (hash ^ row[i]) * 0x100000001b3;
    }

    return juce::String::toHexString ((juce::int64) hash).toStdString();
}

struct Width
{
    int panel, fingerprintIndex;
};

constexpr std::array widths { Width { 910, 0 }, Width { 1820, 1 } };

using DrawnPixels = test::SandboxTest;
} // namespace

TEST_F (DrawnPixels, OfThePanelAndItsKnobsStayAsTheyWere)
{
    PluginProcessor processor;
    PluginGUI gui (processor);

    // Every knob at its start, somewhere between two frames, and at its end; in stereo, and in mono with no legend.
    const struct
    {
        float knobs;
        bool mono;
        std::array<const char*, widths.size()> onJuce7, onJuce8;
    } cases[] {
        { 0.0f, false, { "91d0ce4cf6e072f9", "624467bd32200c11" }, { "d4a4b532728b46eb", "4bf1d9c5457b9cfd" } },
        { 0.37f, false, { "848ef681bebbe4a7", "80f527054b6ede81" }, { "3846198a495371a1", "a700a1330577380d" } },
        { 1.0f, true, { "6453e77592ffe431", "b92cf3bb72e8b2dd" }, { "b908689e730f7823", "fb0b23ed08f9f7e9" } },
    };

    // JUCE 8 lays out the panel's texts a little differently.
    for (const auto& [knobs, mono, onJuce7, onJuce8] : cases)
    {
        const auto& fingerprints = JUCE_MAJOR_VERSION >= 8 ? onJuce8 : onJuce7;

        for (const auto* id : { ParamIDs::depth, ParamIDs::mismatch, ParamIDs::drive, ParamIDs::sag, ParamIDs::bias,
                                ParamIDs::mix, ParamIDs::inputTrim, ParamIDs::outputTrim })
            processor.apvts.getParameter (id)->setValueNotifyingHost (knobs);

        gui.setMono (mono);

        for (const auto& width : widths)
        {
            SCOPED_TRACE (testing::Message() << "knobs at " << knobs << ", " << width.panel << " wide");
            gui.setSize (width.panel, width.panel * PanelGeometry::designHeight / PanelGeometry::designWidth);
            EXPECT_EQ (fingerprintOf (gui), fingerprints[(size_t) width.fingerprintIndex]);
        }
    }
}

TEST_F (DrawnPixels, OfTheNeedlesAndColumnsStayAsTheyWere)
{
    auto level = 0.4f;
    VuBridge vu ({ .levelIn = [&] { return level; },
                   .levelOut = [&] { return level / 3.0f; },
                   .getCal = [] { return -18.0f; },
                   .peakIn = [&] { return level; },
                   .peakOut = [&] { return level / 3.0f; } });
    ModulationMeter modulation ([&] { return level * 2.2f; });
    vu.loadImages();
    modulation.loadImages();

    juce::uint32 now = 0;

    for (int tick = 0; tick < 12; ++tick)
    {
        vu.tick (now += 33);
        modulation.tick();
    }

    const struct
    {
        const char* name;
        juce::Component& gauge;
        int designWidth, designHeight;
        std::array<const char*, widths.size()> fingerprints;
    } cases[] {
        { "VU bridge", vu, 440, 290, { "4412dedad0376a3a", "de06f5e694f52e99" } },
        { "modulation meter", modulation, 332, 344, { "179b39542cb752ce", "e8ba28aad1e5f664" } },
    };

    for (const auto& [name, gauge, designWidth, designHeight, fingerprints] : cases)
    {
        for (const auto& width : widths)
        {
            SCOPED_TRACE (testing::Message() << name << ", " << width.panel << " wide");
            gauge.setSize (designWidth * width.panel / PanelGeometry::designWidth,
                           designHeight * width.panel / PanelGeometry::designWidth);
            EXPECT_EQ (fingerprintOf (gauge), fingerprints[(size_t) width.fingerprintIndex]);
        }
    }
}
