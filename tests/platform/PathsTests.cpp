/*
 * Checks path comparison and child lookup against the disk that the tests run on, not against a
 * fixed rule for letter case. The first test writes a file under one spelling and asks whether the
 * other spelling exists; that answer is then the expected result for sameness, comparable text and
 * containment alike. The second test sorts names into those that must give a direct child and
 * those that must give an empty file.
 */
#include "platform/Paths.h"
#include "tests/support/FileHelpers.h"
#include "tests/support/Sandbox.h"

namespace
{
using Paths = test::SandboxTest;
using test::utf8;

TEST_F (Paths, AreTheSameExactlyWhenTheDiskTakesThemForOneFile)
{
    const std::pair<const char*, const char*> names[] = { { "Kick", "kick" }, { "Été", "éTÉ" },  { "Бас", "бас" },
                                                          { "Hat", "Hat" },   { "Pad", "Pad2" }, { "Cafe", "Café" } };

    for (const auto& [first, second] : names)
    {
        const auto a = test::putFile (scratch().getChildFile (utf8 (first)));
        const auto b = scratch().getChildFile (utf8 (second));

        EXPECT_EQ (platform::samePath (a, b), b.exists()) << second;
        EXPECT_EQ (platform::comparablePath (utf8 (first)) == platform::comparablePath (utf8 (second)), b.exists());
        EXPECT_EQ (platform::isInside (b.getChildFile ("Sub/x"), a), b.exists()) << second;
    }

    EXPECT_FALSE (platform::isInside (scratch(), scratch()));
    EXPECT_FALSE (platform::isInside (scratch(), {}));
}

TEST_F (Paths, AChildIsDirectlyInItsFolderOrNoFileAtAll)
{
    for (const auto* name : { "~", "~root", "Wait... what", "..more", " spaced" })
    {
        const auto child = platform::childOf (scratch(), name);
        EXPECT_EQ (child.getParentDirectory(), scratch()) << name;
        EXPECT_EQ (child.getFileName(), name);
    }

    for (const auto* name : { "", ".", "..", ".. ", "...", " ", "a/b", "/etc", "../x" })
        EXPECT_EQ (platform::childOf (scratch(), name), juce::File()) << name;

    // A backslash or a colon can be part of a plain name on some systems, so two results pass: no
    // file, or exactly that name where case counts.
    for (const auto* name : { "..\\x", "C:x" })
    {
        const auto child = platform::childOf (scratch(), name);
        EXPECT_TRUE (child == juce::File() || (child.getFileName() == name && ! platform::namesIgnoreCase())) << name;
    }

    EXPECT_EQ (platform::childOf ({}, "name"), juce::File());
}
} // namespace
