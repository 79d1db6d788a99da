#include "processor/PluginProcessor.h"
#include "processor/StateKeys.h"
#include "processor/storage/PresetFile.h"
#include "processor/storage/Text.h"
#include "processor/storage/XmlGuard.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// Far beyond what any version writes, to leave room for what a later one or a host adds; and yet read in well under a
// second. What the guard and the reader let through grows linearly in time and memory.
constexpr size_t maxStateMiB = 16;
constexpr size_t maxStateBytes = maxStateMiB << 20;
constexpr int stateFormat = 1;

// On the 0..1 scale: within a float's error, as a host may have written the numbers in its own way.
constexpr float defaultValueTolerance = 1.0e-6f;

/** In one pass: JUCE's own calls walk the children from the first, for each one that they find or remove. */
void removeChildrenNamed (juce::XmlElement& parent, std::initializer_list<const char*> tags)
{
    std::vector<std::unique_ptr<juce::XmlElement>> kept;

    while (auto* child = parent.getFirstChildElement())
    {
        parent.removeChildElement (child, false);
        std::unique_ptr<juce::XmlElement> owned (child);

        if (std::none_of (tags.begin(), tags.end(), [&] (const char* tag) { return PresetFile::hasTag (*owned, tag); }))
            kept.push_back (std::move (owned));
    }

    for (auto child = kept.rbegin(); child != kept.rend(); ++child)
        parent.prependChildElement (child->release());
}

/** For an attribute marked as base64, a juce::ValueTree allocates whatever size the value claims. */
void dropBinaryAttributes (juce::XmlElement& element)
{
    for (int i = element.getNumAttributes(); --i >= 0;)
        if (const auto name = element.getAttributeName (i); name.startsWith ("base64:"))
            element.removeAttribute (name);

    for (auto* child : element.getChildIterator())
        dropBinaryAttributes (*child);
}

/** Reads an attribute that lives outside the tree while the instance runs. */
std::optional<juce::String> takeAttribute (juce::XmlElement& element, const char* name)
{
    if (! element.hasAttribute (name))
        return {};

    const auto text = element.getStringAttribute (name);
    element.removeAttribute (name);
    return text;
}

float validNegWarn (double percent)
{
    return std::isfinite (percent) ? (float) std::clamp<double> (percent, kLowestNegWarnPercent, kHighestNegWarnPercent)
                                   : kHighestNegWarnPercent;
}

float validVuCal (double level)
{
    const auto found = std::find (kVuCalLevels.begin(), kVuCalLevels.end(), level);
    return found != kVuCalLevels.end() ? *found : kVuCalLevels.front();
}

int validScopeView (int view)
{
    return view == ScopeView::transfer || view == ScopeView::line ? view : ScopeView::dots;
}

} // namespace

void PluginProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const auto write = [&] (juce::XmlElement& xml)
    {
        addParametersTo (xml);
        addSettingsTo (xml);
        copyXmlToBinary (xml, destination);
    };

    // The tree also holds what a restored state brought along without our knowing it. That is handed on, unless it
    // makes the block larger than we would read back.
    if (const auto xml = apvts.copyState().createXml())
        write (*xml);

    if (destination.getSize() > maxStateBytes)
    {
        juce::XmlElement onlyOurs (StateKeys::root);
        write (onlyOurs);
    }
}

// After a damaged block, the tree may hold a second value for a parameter, which JUCE never brings up to date.
void PluginProcessor::addParametersTo (juce::XmlElement& xml) const
{
    for (const auto& [id, value] : getParameterValues())
    {
        if (xml.getChildByAttribute (StateKeys::parameterId, id) == nullptr)
            xml.createNewChildElement (StateKeys::parameter)->setAttribute (StateKeys::parameterId, id);

        for (auto* child : xml.getChildIterator())
            if (child->compareAttribute (StateKeys::parameterId, id))
                child->setAttribute (StateKeys::parameterValue, (double) value);
    }
}

void PluginProcessor::addSettingsTo (juce::XmlElement& xml) const
{
    const juce::ScopedLock lock (stateLock);

    // The width joins the state only here, so that the editor never touches a tree that the host may be replacing.
    if (stateHoldsWidth)
        xml.setAttribute (StateKeys::windowWidth, windowWidth.load());

    xml.setAttribute (StateKeys::version, kPluginVersion);
    xml.setAttribute (StateKeys::negWarn, (double) negWarnPercent);
    xml.setAttribute (StateKeys::vuCal, (double) vuCalDb);
    xml.setAttribute (StateKeys::scopeView, scopeView.load());
    // Of the slot on show, which names what the bar does.
    const auto shown = abSlots.getShown();
    xml.setAttribute (StateKeys::loadedName, shown.name);
    xml.setAttribute (StateKeys::loadedPath, PresetFile::keyForFile (shown.file));
    xml.setAttribute (StateKeys::loadedMtime, juce::String (shown.mtime));
    xml.setAttribute (StateKeys::format, stateFormat);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    if ((size_t) sizeInBytes > maxStateBytes)
    {
        const juce::ScopedLock lock (stateLock);
        startupMessage = "STATE - the host handed this instance more than " + juce::String (maxStateMiB)
                         + " MB of settings, which no state of T519 comes near, so none of them were used: the "
                           "controls are as they were.";
        return;
    }

    const auto block = PresetFile::parseWrappedXml (data, (size_t) sizeInBytes);

    if (block.refused)
    {
        const juce::ScopedLock lock (stateLock);
        startupMessage = "STATE - the host handed this instance settings built in a way that no state of T519 is "
                         "(too deeply nested, too many parts, or with a DOCTYPE), so none of them were used: the "
                         "controls are as they were.";
        return;
    }

    const bool accepted = block.element != nullptr && PresetFile::hasTag (*block.element, StateKeys::root);

    if (accepted)
    {
        restoreSettings (*block.element);
        restoreTree (*block.element);
    }

    restoreLoadedPreset (apvts.copyState());

    if (accepted)
        noteWhetherUsed();

    seedSlots();
    ++stateLoadCounter;
}

void PluginProcessor::restoreSettings (juce::XmlElement& xml)
{
    if (const auto text = takeAttribute (xml, StateKeys::negWarn))
        negWarnPercent = validNegWarn (text->getDoubleValue());

    if (const auto text = takeAttribute (xml, StateKeys::vuCal))
        vuCalDb = validVuCal (text->getDoubleValue());

    if (const auto text = takeAttribute (xml, StateKeys::scopeView))
        scopeView = validScopeView (text->getIntValue());

    const auto* widthKey =
        xml.hasAttribute (StateKeys::windowWidth) ? StateKeys::windowWidth : StateKeys::legacyWindowWidth;

    const juce::ScopedLock lock (stateLock);
    stateHoldsWidth = xml.hasAttribute (widthKey);

    if (stateHoldsWidth)
        windowWidth = std::clamp (xml.getIntAttribute (widthKey), kMinWindowWidth, kMaxWindowWidth);
}

void PluginProcessor::restoreTree (juce::XmlElement& xml)
{
    xml.setTagName (StateKeys::root);
    dropBinaryAttributes (xml);
    removeChildrenNamed (xml, { StateKeys::midiMap, StateKeys::abSlots });

    // JUCE takes any child with a parameter's identifier for that parameter, and one without a value for its default.
    for (auto* child : xml.getChildIterator())
        if (! std::isfinite (child->getDoubleAttribute (StateKeys::parameterValue)))
            child->removeAttribute (StateKeys::parameterValue);

    apvts.replaceState (juce::ValueTree::fromXml (xml));
}

void PluginProcessor::restoreLoadedPreset (const juce::ValueTree& tree)
{
    ABSlotManager::Preset preset;
    preset.name = sanitiseSingleLine (tree[StateKeys::loadedName].toString());
    const auto file = PresetFile::fileForKey (tree[StateKeys::loadedPath].toString());

    if (file.existsAsFile())
    {
        preset.file = file;
        preset.mtime = tree[StateKeys::loadedMtime].toString().getLargeIntValue();
    }
    else
    {
        preset.missingFile = file;
    }

    // At once, so that a save of the state straight after names the restored preset.
    abSlots.setBoth (preset);
}

void PluginProcessor::seedSlots()
{
    slotSeeder.triggerAsyncUpdate();

    if (juce::MessageManager::existsAndIsCurrentThread())
        slotSeeder.handleUpdateNowIfNeeded();
}

void PluginProcessor::SlotSeeder::handleAsyncUpdate()
{
    // The preset restored last: its file, if it is still there, says what counts as a change.
    constexpr bool compareWithFile = true;
    owner.abSlots.seedBoth (owner.abSlots.getShown(), compareWithFile);
}

// Some hosts hand a new instance its own state before its first editor opens, which must not cost it the Default.
void PluginProcessor::noteWhetherUsed()
{
    const auto& parameters = getParameters();
    const bool defaultValues = std::all_of (
        parameters.begin(), parameters.end(),
        [] (const auto* parameter)
        { return std::abs (parameter->getValue() - parameter->getDefaultValue()) <= defaultValueTolerance; });
    const bool defaultSettings = compat::exactlyEqual (negWarnPercent.load(), kHighestNegWarnPercent)
                                 && compat::exactlyEqual (vuCalDb.load(), kVuCalLevels.front())
                                 && scopeView == startingScopeView;

    const auto shown = abSlots.getShown();
    const juce::ScopedLock lock (stateLock);
    const bool asNew = defaultValues && defaultSettings && ! stateHoldsWidth && shown.name.isEmpty()
                       && shown.file == juce::File() && shown.missingFile == juce::File();
    usedStateRestored = usedStateRestored || ! asNew;
}

bool PluginProcessor::isFreshInstance() const
{
    // Only an editor stores a width, so a project saved before any editor was opened restores none.
    const juce::ScopedLock lock (stateLock);
    return ! (stateHoldsWidth || usedStateRestored);
}

bool PluginProcessor::holdsWindowWidth() const
{
    const juce::ScopedLock lock (stateLock);
    return stateHoldsWidth;
}

void PluginProcessor::storeWindowWidth (int width)
{
    const juce::ScopedLock lock (stateLock);
    windowWidth = width;
    stateHoldsWidth = true;
}
