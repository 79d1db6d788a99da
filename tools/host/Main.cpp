/*
 * Runs the program from the command line to its exit code. The options decide between rendering to
 * a file and showing the editor while audio loops; both ways share the loading of the clip, the
 * plug-in and its settings. A Failure thrown on the way ends up in main, which prints its sentence
 * and returns 1.
 */
#include "tools/host/EditorWindow.h"
#include "tools/host/Failure.h"
#include "tools/host/Options.h"
#include "tools/host/Player.h"
#include "tools/host/System.h"

#include <iostream>

namespace host
{
namespace
{

// Long enough for the needles to swing in and the scope to fill.
constexpr int screenshotDelayMs = 2500;

void show (HostedPlugin& plugin, Clip clip, const Options& options)
{
    if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        throw Failure ("There is no display to show the editor on.");

    keepWindowsPaintingUnderWine();

    // The player and the editor both refer to the plug-in, which run owns and destroys after show
    // has returned. The window is declared last and so closes first, while the player is still
    // alive.
    const Player player (plugin, std::move (clip), options.sweptController);
    EditorWindow window (plugin.getInstance(), options.width);
    auto& messages = *juce::MessageManager::getInstance();

    if (options.screenshot == juce::File())
    {
        messages.runDispatchLoop();
    }
    else
    {
        messages.runDispatchLoopUntil (screenshotDelayMs);
        window.saveScreenshot (options.screenshot);
    }
}

void run (const Options& options)
{
    if (options.help)
    {
        std::cout << usage;
        return;
    }

    auto clip = options.input == juce::File() ? makeGroove() : readWav (options.input);
    HostedPlugin plugin (options.bundle);

    // Settings go in before render or Player, because both call prepare, which puts them in force
    // before the first sample.
    for (const auto& [name, value] : options.settings)
        plugin.setAsTyped (name, value);

    if (options.output != juce::File())
        writeWav (plugin.render (std::move (clip)), options.output);
    else
        show (plugin, std::move (clip), options);
}

} // namespace
} // namespace host

int main (int argc, char** argv)
{
    // JUCE takes charge of the process (X11 errors, Ctrl+C, DPI awareness) only when it knows it is in an application.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    // Has to outlive all that run creates, since windows and the message loop depend on it.
    const juce::ScopedJuceInitialiser_GUI initialiser;

    try
    {
        host::run (host::parseOptions (host::readArguments (argc, argv)));
        return 0;
    }
    catch (const host::Failure& failure)
    {
        std::cerr << failure.what() << std::endl;
        return 1;
    }
}
