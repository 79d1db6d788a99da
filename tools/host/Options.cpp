/*
 * Turns the command line into Options. parseOptions goes through the words once, from left to
 * right: an option that needs a value takes the next word, and words without a leading -- are
 * collected as files. Small helpers convert the values and throw a Failure that repeats what was
 * typed. Rules that concern several arguments are tested after the loop, so the order of the
 * options does not matter to them.
 */
#include "tools/host/Options.h"

#include "tools/host/Failure.h"

#include <cmath>
#include <cstdlib>

namespace host
{
namespace
{

juce::File toFile (const juce::String& path)
{
    // getChildFile returns an absolute path as it is, so only relative ones are resolved against
    // the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

double toNumber (const juce::String& text)
{
    char* end = nullptr;
    const double number = std::strtod (text.toRawUTF8(), &end);

    // strtod stops at the first character it cannot use, so "12px" leaves end at the p and is
    // refused. An empty text would pass that test and has its own; isfinite refuses "inf" and
    // "nan".
    if (text.isEmpty() || *end != 0 || ! std::isfinite (number))
        throw Failure (text.quoted() + " is not a number.");

    return number;
}

int toInteger (const juce::String& text, int lowest, int highest)
{
    const double number = toNumber (text);

    if (number < lowest || number > highest)
        throw Failure (text + " is not between " + juce::String (lowest) + " and " + juce::String (highest) + ".");

    // The range test has already made sure that the number fits an int. A fraction is cut off:
    // 100.7 gives 100.
    return (int) number;
}

/** The value stays a text: the parameter reads it once the plug-in is loaded, as its read-out would. */
std::pair<juce::String, juce::String> toSetting (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw Failure ("--set takes NAME=VALUE, not " + text.quoted() + ".");

    // Only the first = divides the text, so "A=B=C" gives the name A and the value B=C.
    return { text.upToFirstOccurrenceOf ("=", false, false).trim(),
             text.fromFirstOccurrenceOf ("=", false, false).trim() };
}

} // namespace

Options parseOptions (const juce::StringArray& arguments)
{
    Options options;
    options.bundle =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (T519_BUNDLE_FROM_HOST);
    juce::Array<juce::File> files;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // Moving i on keeps the loop from reading the value as an argument of its own. The next
        // word is taken whatever it is, even one that starts with --.
        const auto value = [&]
        {
            if (++i == arguments.size())
                throw Failure (argument + " needs a value.");

            return arguments[i];
        };

        if (argument == "--help")
            options.help = true;
        else if (argument == "--set")
            options.settings.push_back (toSetting (value()));
        else if (argument == "--play")
            options.input = toFile (value());
        else if (argument == "--render-groove")
            options.output = toFile (value());
        else if (argument == "--screenshot")
            options.screenshot = toFile (value());
        else if (argument == "--plugin")
            options.bundle = toFile (value());
        else if (argument == "--width")
            options.width = toInteger (value(), 100, 10000);
        else if (argument == "--cc")
            options.sweptController = toInteger (value(), 0, 127);
        else if (argument.startsWith ("--"))
            throw Failure ("There is no option " + argument + "; see --help.");
        else
            files.add (toFile (argument));
    }

    // Two files replace whatever --play and --render-groove have set; one, or more than two, is an
    // error.
    if (files.size() == 2)
    {
        options.input = files[0];
        options.output = files[1];
    }
    else if (! files.isEmpty())
    {
        throw Failure ("Rendering takes two files, IN.wav and OUT.wav; see --help.");
    }

    if (options.output != juce::File() && options.screenshot != juce::File())
        throw Failure ("A render has no window to take a screenshot of.");

    return options;
}

} // namespace host
