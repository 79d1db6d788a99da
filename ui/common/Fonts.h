#pragma once

/** Makes the embedded font, with its bold and bold italic, the default sans-serif typeface of every look-and-feel.

    Call it on the message thread before any text is measured or drawn: a juce::Font keeps the typeface that it first
    found. Later calls do nothing, and the font is released when JUCE shuts down.
*/
void installEmbeddedFont();
