// Succeeds when two renders of one file agree, and are neither silence nor that file.

#include "tests/support/Signals.h"
#include "tools/host/Clip.h"
#include "tools/host/Failure.h"

#include <iostream>

namespace
{

// A difference of one millionth of full scale; the -40 dB below is one hundredth.
constexpr double agreementDb = -120.0;
constexpr double audibleDb = -40.0;

host::Clip read (const char* path)
{
    return host::readWav (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path)));
}

// Identical samples give a largest difference of 0, whose logarithm is minus infinity; that is
// below any limit, so they count as agreeing. Files of unequal shape cannot be compared and throw.
double differenceDb (const host::Clip& a, const host::Clip& b)
{
    if (a.samples.getNumChannels() != b.samples.getNumChannels()
        || a.samples.getNumSamples() != b.samples.getNumSamples())
        throw host::Failure ("The files differ in length or in their channels.");

    return 20.0 * std::log10 (test::largestDifference (a.samples, b.samples));
}

// Silence comes out as JUCE's floor of -100 dB and not as minus infinity, which is still below
// audibleDb.
double peakDb (const host::Clip& clip)
{
    return juce::Decibels::gainToDecibels (clip.samples.getMagnitude (0, clip.samples.getNumSamples()));
}

} // namespace

int main (int argc, char** argv)
{
    try
    {
        if (argc != 4)
            throw host::Failure ("Usage: t519_compare_renders INPUT.wav RENDER.wav OTHER_RENDER.wav");

        const auto input = read (argv[1]), render = read (argv[2]), otherRender = read (argv[3]);

        // Two equal renders prove nothing if both are silent or just copies of the input, so that
        // is ruled out first.
        if (peakDb (render) < audibleDb || differenceDb (render, input) < audibleDb)
            throw host::Failure ("The render is silent or unprocessed.");

        const auto difference = differenceDb (render, otherRender);
        std::cout << "The renders differ by " << difference << " dBFS at most; the limit is " << agreementDb << ".\n";
        return difference <= agreementDb ? 0 : 1;
    }
    catch (const host::Failure& failure)
    {
        std::cerr << failure.what() << std::endl;
        return 1;
    }
}
