/*
 * Turns the search box text into a list of matches and takes in the results of background scans.
 * Running a search only switches the view; the refresh that follows reaches listMatches through
 * listView, which queries the current index. A scan result replaces that index and, if the list on
 * show is out of date, leads to a new query or a full rebuild.
 */
#include "processor/storage/PresetRules.h"
#include "ui/bank/FingerprintThread.h"
#include "ui/bank/KVBankBrowser.h"
#include "ui/bank/SavePanel.h"

void KVBankBrowser::runSearch()
{
    if (PresetRules::searchTokens (searchBox.getText()).isEmpty())
        clearSearch();
    else
        showView (ViewMode::search);
}

void KVBankBrowser::clearSearch()
{
    searchBox.setText ({}, false);
    matchCount = 0;
    countLabel.setText ({}, juce::dontSendNotification);

    // selectFolder calls this after it has switched to folder view, so the test keeps the view
    // from being switched twice.
    if (viewMode == ViewMode::search)
        showView (ViewMode::folder);
}

juce::Array<juce::File> KVBankBrowser::listMatches()
{
    bank::SearchResult result;

    if (index != nullptr)
        result =
            bank::search (*index, searchBox.getText(), stalePaths, starToggle.getToggleState() ? &favourites : nullptr);

    searchIsOutdated = false;
    matchCount = result.matchCount;
    countLabel.setText (juce::String (result.rows.size()) + " / " + juce::String (matchCount),
                        juce::dontSendNotification);
    return result.rows;
}

void KVBankBrowser::startScan()
{
    pollThread->startPass (index, generation);
}

bool KVBankBrowser::isScanning() const
{
    return pollThread->isThreadRunning();
}

void KVBankBrowser::applyScanResult (const ScanResult& result)
{
    const auto isCurrent = result.generation == generation;

    if (result.index != nullptr)
    {
        // The exchange yields the old index, so the flag is raised only when the scan brought a
        // different one. It stays raised while the browser is hidden, until listMatches lowers it.
        searchIsOutdated |= std::exchange (index, result.index) != result.index;

        // rebuildView raises the generation, so a pass started under 4 that arrives under 5 leaves
        // the stale paths in place.
        if (isCurrent && ! stalePaths.isEmpty())
        {
            stalePaths.clear();
            searchIsOutdated = true;
        }
    }

    if (! isVisible() || savePanel->isVisible())
        return;

    // An older pass differs from the lists by the browser's own changes, which are no news.
    if (isCurrent && result.fingerprint != lastFingerprint)
    {
        rebuildView();
        showStatus ("The bank changed on disk; the list has been re-read.");
    }
    else if (viewMode == ViewMode::search && searchIsOutdated)
    {
        refreshView();
    }
}
