/*
 * Puts a plug-in's editor in a desktop window and saves pictures of that window as PNG files. The
 * constructor makes the editor and gives it to the window, which owns it from then on.
 * saveScreenshot runs the message loop between captures, because the editor can only paint while
 * messages are handled, so it belongs on the message thread.
 */
#include "tools/host/EditorWindow.h"

#include "platform/Files.h"
#include "tools/host/Failure.h"
#include "tools/host/System.h"

namespace host
{
namespace
{

constexpr int retryMs = 250;
constexpr int longestFirstPaintMs = 60000;

/** Judged by the middle of the middle row, which no frame reaches. */
bool isBlank (const juce::Image& picture)
{
    // The middle half of the row is compared with its first pixel: in a picture 800 wide, x runs
    // from 200 to 599.
    const int y = picture.getHeight() / 2, left = picture.getWidth() / 4;

    for (int x = left; x < 3 * left; ++x)
        if (picture.getPixelAt (x, y) != picture.getPixelAt (left, y))
            return false;

    return true;
}

} // namespace

EditorWindow::EditorWindow (juce::AudioProcessor& plugin, std::optional<int> width)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure ("The plug-in has no editor.");

    setUsingNativeTitleBar (true);
    setResizable (true, false);
    setContentOwned (editor, true);
    setVisible (true);

    // Keeps the editor's proportions: one of 800 by 400, asked for a width of 1000, becomes 1000
    // by 500.
    if (width.has_value())
        editor->setSize (*width, juce::roundToInt ((double) *width * editor->getHeight() / editor->getWidth()));

    centreWithSize (getWidth(), getHeight());
}

void EditorWindow::saveScreenshot (const juce::File& file)
{
    // The editor draws into a native window of its own, so the picture has to come from the screen.
    auto picture = captureWindow (*this);

    // At most 240 rounds of 250 ms. A picture still blank after that is saved as it is, while an
    // invalid one ends the wait at once.
    for (int waited = 0; picture.isValid() && isBlank (picture) && waited < longestFirstPaintMs; waited += retryMs)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (retryMs);
        picture = captureWindow (*this);
    }

    if (! picture.isValid())
        throw Failure ("The window is not wholly on the screen.");

    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (picture.convertedToFormat (juce::Image::RGB), png))
        throw Failure (file.getFullPathName().quoted() + " could not be written: the picture cannot be made a PNG.");

    if (const auto written = platform::writeFileSafely (file, png.getMemoryBlock()); ! written)
        throw Failure (written.getErrorMessage());
}

void EditorWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

} // namespace host
