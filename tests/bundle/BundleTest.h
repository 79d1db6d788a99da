#pragma once

#include "tests/support/ProcessSandbox.h"
#include "tools/host/HostedPlugin.h"

#include <gtest/gtest.h>

namespace test
{

/** For tests that know the plug-in only as a host does. Each starts as a new user. */
class BundleTest : public ::testing::Test
{
protected:
    BundleTest() { ProcessSandbox::clear(); }

    static juce::File hostProgram()
    {
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (T519_HOST_FROM_TESTS);
    }

    static juce::File bundle() { return hostProgram().getSiblingFile (T519_BUNDLE_FROM_HOST); }
};

} // namespace test
