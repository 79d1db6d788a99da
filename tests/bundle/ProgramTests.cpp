/*
 * Checks that the plug-in offers exactly one program and that it has a name, by asking the
 * component's VST3 unit interface directly and not through JUCE's own program calls.
 */
#include "tests/bundle/BundleTest.h"

#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <string>
#include <vector>

namespace
{

namespace Vst = Steinberg::Vst;

/** The names of the programs in every list that the component offers, asked for as a validator asks. */
std::vector<std::string> programNames (juce::AudioPluginInstance& instance)
{
    struct Visitor final : juce::ExtensionsVisitor
    {
        // Only a VST3 instance calls this, so component stays null for any other format and the
        // check further down catches it.
        void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }

        Vst::IComponent* component = nullptr;
    } visitor;

    instance.getExtensions (visitor);
    std::vector<std::string> names;
    Vst::IUnitInfo* units = nullptr;

    if (visitor.component == nullptr
        || visitor.component->queryInterface (Vst::IUnitInfo_iid, reinterpret_cast<void**> (&units))
               != Steinberg::kResultOk)
    {
        ADD_FAILURE() << "The component tells nothing of its units.";
        return names;
    }

    for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
    {
        // Zeroed, so that after a call that fails without filling it in, programCount is 0 and the
        // loop is skipped.
        Vst::ProgramListInfo info {};
        EXPECT_EQ (units->getProgramListInfo (list, info), Steinberg::kResultOk);

        for (Steinberg::int32 program = 0; program < info.programCount; ++program)
        {
            Vst::String128 name {};
            EXPECT_EQ (units->getProgramName (info.id, program, name), Steinberg::kResultOk);
            // String128 holds zero-terminated UTF-16 in the SDK's own character type, hence the
            // cast.
            const juce::CharPointer_UTF16 text (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name));
            names.push_back (juce::String (text).toStdString());
        }
    }

    // queryInterface added a reference for the caller, which is given back here.
    units->release();
    return names;
}

using BundlePrograms = test::BundleTest;

} // namespace

TEST_F (BundlePrograms, TheOneProgramHasAName)
{
    host::HostedPlugin plugin (bundle());
    EXPECT_EQ (programNames (plugin.getInstance()), std::vector<std::string> { "Default" });
}
