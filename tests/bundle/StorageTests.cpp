/*
 * Checks what the plug-in keeps outside its audio path: the state a project saves, and the preset
 * and mapping files in the user's folders. The fixture places files in the sandbox's folders and
 * converts between the host's state block and the plug-in's own XML inside it. Files are written,
 * or folders blocked, before an instance is made, because an instance takes up its defaults as it
 * starts.
 */
#include "tests/bundle/BundleTest.h"
#include "tests/support/HandWritten.h"
#include "tests/support/Signals.h"

using test::ProcessSandbox;

namespace
{

class BundleStorage : public test::BundleTest
{
protected:
    static void write (const juce::File& file, const juce::MemoryBlock& bytes)
    {
        // create() also makes the missing parent folders. A failed assertion is recorded but
        // leaves only this helper, so the test that called it runs on.
        ASSERT_TRUE (file.create() && file.replaceWithData (bytes.getData(), bytes.getSize()));
    }

    static void write (const juce::File& file, const juce::String& text)
    {
        write (file, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }

    static juce::MemoryBlock save (host::HostedPlugin& plugin)
    {
        juce::MemoryBlock block;
        plugin.getInstance().getStateInformation (block);
        return block;
    }

    static void restore (host::HostedPlugin& plugin, const juce::MemoryBlock& block)
    {
        plugin.getInstance().setStateInformation (block.getData(), (int) block.getSize());
    }

    /** The plug-in's own block, from inside the one that JUCE's hosting makes of it. */
    static std::unique_ptr<juce::XmlElement> stateOf (host::HostedPlugin& plugin)
    {
        const auto outer = save (plugin);
        const auto xml = juce::AudioProcessor::getXmlFromBinary (outer.getData(), (int) outer.getSize());

        juce::MemoryBlock inner;
        // The text is in MemoryBlock's own base64 form, which starts with the size, so it has to
        // be read by the counterpart of the toBase64Encoding call in asHostState.
        inner.fromBase64Encoding (xml->getChildElementAllSubText ("IComponent", {}));
        return juce::AudioProcessor::getXmlFromBinary (inner.getData(), (int) inner.getSize());
    }

    // The reverse of stateOf: the plug-in's XML is wrapped and encoded, then the XML around it is
    // wrapped too, matching the two getXmlFromBinary calls there.
    static juce::MemoryBlock asHostState (const juce::String& xml)
    {
        return test::wrapXml ("<VST3PluginState><IComponent>" + test::wrapXml (xml).toBase64Encoding()
                              + "</IComponent></VST3PluginState>");
    }

    // The id must be present in the state, since the child that is found is used without a check.
    static double valueIn (const juce::XmlElement& state, const char* id)
    {
        return state.getChildByAttribute ("id", id)->getDoubleAttribute ("value");
    }

    static void play (host::HostedPlugin& plugin, const juce::MidiMessage& message)
    {
        auto block = test::makeSine<float> (2, 64, -20.0);
        plugin.process (block, juce::MidiBuffer (message));
    }

    const juce::File bank = ProcessSandbox::documents().getChildFile ("Korvane/T519 Dunmere/Presets");
    const juce::File mappings = ProcessSandbox::applicationData().getChildFile ("Korvane MIDI/T519 Dunmere");
};

} // namespace

TEST_F (BundleStorage, AProjectSoundsTheSameInASecondInstance)
{
    write (bank.getChildFile ("Drums/Kick.T519Preset"), test::wrapXml ("<T519/>"));

    host::HostedPlugin first (bundle()), second (bundle());
    restore (first,
             asHostState (R"(<T519 kv_t519_wwidth="1400" negWarn="85.0" vuCal="-10.0" scopeView="1" )"
                          R"(t519_loadedname="Kick" t519_loadedpath="Drums/Kick.T519Preset" t519_loadedmtime="1234">)"
                          R"(<PARAM id="kv_t519_drive_s" value="9.5"/></T519>)"));
    // Set after restoring, so the saved state has to carry both a value that came from a project,
    // Drive at 9.5, and one changed since, Bias at 60.
    first.set ("Bias", 60.0);

    const host::Clip clip { test::makeNoise<float> (2, 4000) };
    const auto sound = first.render (clip);
    restore (second, save (first));

    EXPECT_EQ (test::largestDifference (second.render (clip).samples, sound.samples), 0.0);

    const auto state = stateOf (second);
    EXPECT_EQ (valueIn (*state, "kv_t519_drive_s"), 9.5);
    EXPECT_EQ (valueIn (*state, "kv_t519_bias_s"), 60.0);

    // These are compared as text, so "85.0" coming back as "85" would fail.
    for (const auto& [name, value] : { std::pair ("kv_t519_wwidth", "1400"),
                                       { "negWarn", "85.0" },
                                       { "vuCal", "-10.0" },
                                       { "scopeView", "1" },
                                       { "t519_loadedname", "Kick" },
                                       { "t519_loadedpath", "Drums/Kick.T519Preset" },
                                       { "t519_loadedmtime", "1234" } })
        EXPECT_EQ (state->getStringAttribute (name), value) << name;
}

TEST_F (BundleStorage, EveryInstanceStartsFromTheUsersDefaultPresetAndMapping)
{
    write (bank.getChildFile ("Default.T519Preset"),
           test::wrapXml (R"(<T519 fmt="1"><PARAM id="kv_t519_sag_s" value="35.0"/></T519>)"));
    write (mappings.getChildFile ("Default.t519midi"),
           juce::String (R"(<T519MIDIMAP><map cc="20" param="kv_t519_drive_s"/></T519MIDIMAP>)"));

    // One that would overflow the parser's stack must not keep the default one from loading.
    write (mappings.getChildFile ("Current.t519midi"), juce::String::repeatedString ("<_>", 200000));

    host::HostedPlugin first (bundle()), second (bundle());

    for (auto* plugin : { &first, &second })
    {
        EXPECT_EQ (plugin->getParameter ("Sag").getCurrentValueAsText(), "35.0");

        plugin->prepare (2, 48000.0);
        // The mapping ties controller 20 to Drive, and 127 takes it to the top of its range, 24.0.
        // Controller 21 is not mapped; if its 0 reached Drive as well, the value below would be
        // -40.0 instead.
        play (*plugin, juce::MidiMessage::controllerEvent (3, 20, 127));
        play (*plugin, juce::MidiMessage::controllerEvent (3, 21, 0));

        EXPECT_EQ (valueIn (*stateOf (*plugin), "kv_t519_drive_s"), 24.0);
    }
}

TEST_F (BundleStorage, StartsAndPlaysWhenNothingCanBeWritten)
{
    test::blockFolder (bank.getParentDirectory());
    test::blockFolder (mappings);

    host::HostedPlugin plugin (bundle());
    const auto sound = plugin.render ({ test::makeSine<float> (2, 4800, -12.0) });

    // The tolerance leaves room for the slight loss that the default settings cause, about 0.05 dB
    // in the sound tests' first case, but not for silence or a wrong level.
    EXPECT_NEAR (test::harmonicDb (sound.samples, 0, 1, 2400), -12.0, 0.1);
}
