# The deliverable: t519_dunmere inside JUCE's format wrappers.

if(JUCE_VERSION VERSION_LESS 8)
    set(aax_harmonic ePlugInCategory_Harmonic)
else()
    set(aax_harmonic AAX_ePlugInCategory_Harmonic)
endif()

juce_add_plugin(T519Dunmere
    PRODUCT_NAME "T519 Dunmere"
    COMPANY_NAME "Korvane"
    BUNDLE_ID "com.Korvane.T519Dunmere"
    PLUGIN_MANUFACTURER_CODE Korv
    PLUGIN_CODE T519
    FORMATS ${T519_FORMATS}
    VST3_CATEGORIES Fx Distortion
    AAX_IDENTIFIER "com.Korvane.T519Dunmere"
    AAX_CATEGORY ${aax_harmonic}
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE)

target_link_libraries(T519Dunmere PRIVATE t519_dunmere juce::juce_audio_plugin_client)

# The mended copy of JUCE 7's VST3 client includes a mended header, found before JUCE's own.
if(T519_JUCE7_FIXED_DIR)
    target_include_directories(T519Dunmere_VST3 BEFORE PRIVATE "${T519_JUCE7_FIXED_DIR}")
endif()
