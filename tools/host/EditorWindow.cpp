#include "tools/host/EditorWindow.h"

#include "tools/host/Failure.h"
#include "tools/host/System.h"

namespace host
{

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

    if (width.has_value())
        editor->setSize (*width, juce::roundToInt ((double) *width * editor->getHeight() / editor->getWidth()));

    centreWithSize (getWidth(), getHeight());
}

void EditorWindow::saveScreenshot (const juce::File& file)
{
    // The editor draws into a native window of its own, so the picture has to come from the screen.
    const auto picture = captureWindow (*this);

    if (! picture.isValid())
        throw Failure ("The window is not wholly on the screen.");

    juce::MemoryOutputStream png;

    if (! juce::PNGImageFormat().writeImageToStream (picture.convertedToFormat (juce::Image::RGB), png)
        || file.isDirectory() || ! file.replaceWithData (png.getData(), png.getDataSize()))
        throw Failure (file.getFullPathName().quoted() + " could not be written.");
}

void EditorWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

} // namespace host
