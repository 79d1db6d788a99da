/*
 * Gives JUCE's plugin wrapper a new processor and a new editor, both owned by the caller.
 */
#include "ui/editor/PluginEditor.h"

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginProcessor();
}
