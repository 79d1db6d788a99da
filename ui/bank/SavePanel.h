#pragma once

#include "processor/storage/PresetRecord.h"
#include "ui/bank/InlinePanel.h"

/** The form for a preset's name, description and tags, or for a folder's name. */
class KVBankBrowser::SavePanel final : public InlinePanel
{
public:
    enum class Job
    {
        save,
        saveAs,
        editMetadata,
        renamePreset,
        newFolder,
        renameFolder
    };

    SavePanel();

    /** Called before the panel shows. */
    std::function<void()> onOpening;

    /** Fills the fields from the record's name, note and tags. `explanation` is one line above the buttons. */
    void open (Job, const PresetRecord& texts, std::function<void()> okAction, const juce::String& explanation = {});

    juce::String getEnteredName() const { return nameField.getText().trim(); }
    juce::String getEnteredDescription() const { return descriptionField.getText(); }
    juce::String getEnteredTags() const { return tagsField.getText(); }

    /** The caret goes to the end of the tags. */
    void giveTagsTheKeys();

    /** Explains the field that the pointer is over. */
    void updateFieldHint();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void updateDescriptionCounter();
    void updateTagsCounter();
    juce::Rectangle<int> noteArea() const;
    juce::Rectangle<int> hintLineArea() const;
    void paintPadlock (juce::Graphics&) const;

    juce::Label nameLabel, descriptionLabel { {}, "DESCRIPTION" }, tagsLabel { {}, "TAGS (comma separated)" };
    juce::Label descriptionCounter { "descriptionCounter" }, tagsCounter { "tagsCounter" };
    juce::TextEditor nameField { "name" }, descriptionField { "description" }, tagsField { "tags" };
    juce::String hintLine, nameHint, fieldHint;
    juce::Rectangle<int> lockArea;
};
