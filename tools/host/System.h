#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the host does differently on Windows. */
namespace host
{

/** The arguments after the program's name. On Windows those of main() have lost what the code page cannot spell. */
juce::StringArray readArguments (int argc, char** argv);

/** JUCE repaints when the display signals a new frame, which Wine 8 never does: a window would paint once and stand
    still. This supplies the signal to every JUCE in the process. It does nothing on Windows itself, or on Linux.
*/
void keepWindowsPaintingUnderWine();

/** What the screen shows of a window that lies wholly on it, other modules' child windows included. */
juce::Image captureWindow (const juce::Component& window);

} // namespace host
