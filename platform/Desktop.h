#pragma once

#include <juce_core/juce_core.h>

/** Requests to the user's desktop. None waits for the application it starts, and none goes through a shell. */
namespace platform
{
/** Opens a document in its default application, or a folder in the file manager. */
void openFile (const juce::File& item);

/** Opens a page in the default web browser. */
void openUrl (const juce::URL& url);

/** Shows a file or folder in the file manager. */
void revealFile (const juce::File& item);
} // namespace platform
