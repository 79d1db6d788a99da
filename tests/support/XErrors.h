#pragma once

#include <vector>

/** Xlib's error handling, as a host on Linux sets it up for its whole process.

    Xlib's own types stay in XErrors.cpp, because its headers define names such as None, Bool and Picture.
*/
namespace test::xerrors
{
/** An Xlib connection, a Display. */
using Connection = void*;

/** An Xlib error handler. */
using Handler = void*;

/** XSetErrorHandler: puts the handler in place, and returns the one that was. */
Handler setHandler (Handler);

constexpr int hostsExitCode = 3;

/** As a host's toolkit does with an error that it did not expect: exits with hostsExitCode. */
Handler endTheProcess();

/** Adds the connection that each error came in on to the list. */
Handler noteTheConnection (std::vector<Connection>& list);

Connection jucesConnection();
Connection openConnection();
void closeConnection (Connection);

/** Asks the server for the parent of a window that the connection made and destroyed, and waits for the answer. */
void askAboutAGoneWindow (Connection);

/** The same through JUCE's own code, as it does when a focus message names a window that has gone. */
void letJuceAskAboutAGoneWindow();

/** Destroys a window of JUCE's from a connection of its own, as a host does when it destroys the window that holds
    it: JUCE's later calls on the window then fail. */
void destroyBehindJucesBack (void* windowHandle);
} // namespace test::xerrors
