/*
 * Damages valid host states, preset files and mapping files at random, and checks that whatever
 * the processor makes of them, it goes on playing. Each round starts from a fresh copy of the
 * valid original, but the processor keeps what earlier rounds loaded into it, so damage can add up
 * there. The state test passes its blocks straight to the processor. The two file tests share one
 * loop, which puts each mutation in the file's place and counts how many are accepted.
 */
#include "tests/abuse/Abuse.h"

#include <string>

namespace
{

using namespace std::string_view_literals;

// Four bytes of "VC2!" and the four of the length that mutated() writes after them.
constexpr size_t containerHeaderBytes = 8;

// clang-format off
constexpr std::string_view fragments[] {
    "<", ">", "/>", "</", "\"", "'", "=", "&", ";", " ", "\n", "\0"sv, "\xff", "\xc0\x80", "\xf0\x9f", "\xef\xbb\xbf",
    "<_>", "< a>", "<a>", "</a>", "<a b='/>'>", "<!--", "-->", "<![CDATA[", "]]>", "<?", "?>",
    "<!DOCTYPE a [<!ENTITY e \"&e;\">]>", "&e;", "&amp;", "&#0;", "&#xd800;", "&#x110000;", "&#10;",
    "nan", "inf", "-", "1e999", "1e39", "99999999999999999999", "../", "/", "\\", "~", ":",
    " base64:a=\"-1.A\"", " uiWidth=\"-7\"", " value=\"nan\"", " cc=\"127\"",
    "<PARAM id=\"kv_t519_bypass_b\" value=\"7\"/>", "<ABSlots/>", "<EXTRA id=\"kv_t519_wwidth\" value=\"1e300\"/>",
    "<map cc=\"-1\" param=\"kv_t519_drive_s\"/>",
};
// clang-format on

class MutatedInput : public test::AbuseTest
{
protected:
    MutatedInput()
    {
        set (ParamIDs::drive, 6.0f);
        test::prepare (processor, 2, 192000.0);
    }

    // `at` may be one past the last byte, which std::string allows: there erase removes nothing,
    // and replace and insert append. An empty string therefore works too, as `at` is then 0.
    void mutate (std::string& bytes)
    {
        const auto at = (size_t) below (bytes.size() + 1);
        const auto length = (size_t) below (oneIn (4) ? 200 : 8);

        switch (below (6))
        {
            case 0: bytes.erase (at, length); break;
            case 1: bytes.replace (at, 1, 1, (char) below (256)); break;
            case 2: bytes.insert ((size_t) below (bytes.size() + 1), bytes.substr (at, length)); break;
            case 3: bytes.insert (at, pick (fragments)); break;

            // At the start of a value or between two tags, a change has a good chance of getting past the parser.
            case 4: bytes.insert (bytes.find (oneIn (2) ? '"' : '>', at) + 1, pick (fragments)); break;

            default:
            {
                const auto fragment = pick (fragments);
                std::string flood;

                // The count is drawn once, before the loop. Even the usual flood, up to 79 copies,
                // can nest "<a>" deeper than the 64 levels of maxXmlDepth; one in eight may reach
                // 11999 copies.
                for (int count = below (oneIn (8) ? 12000 : 80); count > 0; --count)
                    flood += fragment;

                // With no '>' from `at` on, find gives npos, and adding 1 wraps it to 0, so the
                // flood goes to the front. The search in case 4 relies on the same.
                bytes.insert (bytes.find ('>', at) + 1, flood);
            }
        }
    }

    juce::MemoryBlock mutated (const juce::MemoryBlock& original, bool inContainer)
    {
        std::string bytes (original.begin(), original.end());

        // One to three mutations, each applied to the result of the one before.
        for (int count = 1 + below (3); count > 0; --count)
            mutate (bytes);

        juce::MemoryBlock block (bytes.data(), bytes.size());

        // Mostly the container is left true to its contents, so that those get looked at.
        if (inContainer && bytes.size() > containerHeaderBytes && ! oneIn (10))
        {
            juce::MemoryOutputStream header;
            header << "VC2!";
            // The length leaves out the header and the zero byte that ends the text: 508 bytes
            // give 499. The size check above keeps this from wrapping below zero, since the
            // smallest block let through has 9 bytes and gives 0.
            header.writeInt ((int) (bytes.size() - containerHeaderBytes - 1));
            block.copyFrom (header.getData(), 0, containerHeaderBytes);
        }

        return block;
    }

    /** Puts one mutation of the file after another in its place. `tryFile` says whether the file was accepted. */
    void feedMutationsOf (const juce::File& file, bool inContainer, const std::function<bool()>& tryFile)
    {
        // Read once, before the first mutation replaces the file, so that nothing `tryFile` writes
        // to it carries over into a later round.
        juce::MemoryBlock original;
        ASSERT_TRUE (file.loadFileAsData (original));
        int accepted = 0;

        for (int round = 0; round < scaled (1000) && ! HasFailure(); ++round)
        {
            SCOPED_TRACE (testing::Message() << "round " << round);
            const auto bytes = mutated (original, inContainer);

            // appendData adds to what is there, so the file has to be empty first.
            ASSERT_TRUE (file.deleteFile() && file.create());
            file.appendData (bytes.getData(), bytes.getSize());
            accepted += tryFile() ? 1 : 0;
        }

        // Both limits grow with the number of rounds. Nearly all refused would mean that the code
        // behind the parser was hardly reached, and nearly all accepted that the mutations did too
        // little.
        EXPECT_GT (accepted, scaled (50));
        EXPECT_LT (accepted, scaled (950));
    }

    void expectSoundToBeFinite()
    {
        const auto input = test::makeNoise (2, 16);
        // The bound is far too wide to judge the sound itself; it is there to catch output that
        // runs away.
        EXPECT_LT (test::largestDifference (test::process (processor, input), input), 1.0e6);
    }
};

} // namespace

TEST_F (MutatedInput, StateBlocksLeaveAnInstanceThatPlaysAndCanBeSavedAgain)
{
    processor.storeWindowWidth (1200);
    processor.setLoadedPreset (PresetFile::getDefaultPresetFile(), "Default");

    juce::MemoryBlock original;
    processor.getStateInformation (original);
    PluginProcessor second;

    for (int round = 0; round < scaled (2000) && ! HasFailure(); ++round)
    {
        SCOPED_TRACE (testing::Message() << "round " << round);
        auto block = mutated (original, true);
        processor.setStateInformation (block.getData(), (int) block.getSize());
        expectSoundToBeFinite();

        // A change made after the damaged state went in, so that the comparison below also covers
        // a value set on top of it.
        set (ParamIDs::sag, (float) below (100));
        // Reuses the block: from here on it holds what the processor saved, no longer the
        // mutation. A second instance must read exactly the same values from it.
        processor.getStateInformation (block);
        second.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_EQ (second.getParameterValues(), processor.getParameterValues());
    }
}

TEST_F (MutatedInput, PresetFilesAreRefusedOrLoadAndStayReadableWhenEdited)
{
    const auto file = PresetFile::getDefaultPresetFile();
    // Quotes and angle brackets in the note have to be escaped in the file, which gives the
    // mutations escaped text to break.
    ASSERT_TRUE (PresetFile::updateNoteAndTags (file, "A \"note\" <with> marks", { "warm", "drums" }));
    ASSERT_TRUE (PresetFile::writeDefaultWidth (1200));

    feedMutationsOf (file, true,
                     [&]
                     {
                         PresetRecord record, edited;
                         EXPECT_LE (PresetFile::readDefaultWidth(), kMaxWindowWidth);

                         // A refused file ends the round here, and counts as not accepted.
                         if (! PresetFile::read (file, record))
                             return false;

                         processor.applyPreset (record, record.name);
                         expectSoundToBeFinite();

                         // Writes back the note and tags just read, so the edit should change
                         // nothing: the values read afterwards must equal those from before it.
                         EXPECT_TRUE (PresetFile::updateNoteAndTags (file, record.note, record.tags));
                         EXPECT_TRUE (PresetFile::read (file, edited));
                         EXPECT_EQ (edited.values, record.values);
                         return true;
                     });
}

TEST_F (MutatedInput, MappingFilesAreLoadedOrLeaveTheMapAsItWas)
{
    auto& map = processor.midiLearnMap;
    int controller = 0;

    for (const auto* id : { ParamIDs::drive, ParamIDs::mix, ParamIDs::bypass })
    {
        map.arm (id);
        // Arming comes first, so that the controller that follows has a parameter to go to. The
        // three get controllers 7, 14 and 21.
        map.handleController (controller += 7, 0);
    }

    const auto file = scratch().getChildFile ("Mutated.t519midi");
    ASSERT_TRUE (map.saveToFile (file));

    feedMutationsOf (file, false,
                     [&]
                     {
                         // Taken anew each round, because a mutation that loads changes the map
                         // for the rounds after it.
                         const auto before = map.getMappings();
                         const bool loaded = map.loadFromFile (file);
                         EXPECT_TRUE (loaded || map.getMappings() == before);

                         // Moves every mapped controller to a value from 0 to 127, so that
                         // mappings from a damaged file are put to use before the sound is
                         // checked.
                         for (const auto& [cc, id] : map.getMappings())
                             map.handleController (cc, below (128));

                         expectSoundToBeFinite();
                         return loaded;
                     });
}
