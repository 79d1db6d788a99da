#pragma once

#include "tests/support/ProcessSandbox.h"

#include <gtest/gtest.h>

namespace test
{
/** Starts each case as a new user: an empty bank, no settings, mappings or Trash, and the process-wide settings at
    their defaults. That is done in the constructor, so a derived fixture may hold a processor as a member.
*/
class SandboxTest : public ::testing::Test
{
protected:
    SandboxTest();

    /** The preset root, which exists and is empty at the start. */
    static juce::File bank();

    static juce::File scratch() { return ProcessSandbox::scratch(); }
    static juce::Array<juce::File> trashContents() { return ProcessSandbox::trashContents(); }
    static juce::StringArray opened() { return ProcessSandbox::opened(); }
    static juce::StringArray revealed() { return ProcessSandbox::revealed(); }

    /** Makes every later move to the Trash fail. */
    static void breakTrash() { blockFolder (ProcessSandbox::trash()); }

    /** Makes every later write of the settings, and so of the stars, fail. What is stored can still be read. */
    static void lockSettings();
};
} // namespace test
