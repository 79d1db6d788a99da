# JUCE, compiled once per configuration:
#
#   t519_juce_base      everything below the plug-in classes
#   t519_juce           the base and juce_audio_processors, as the plug-in uses it
#   t519_juce_hosting   the base and juce_audio_processors with VST3 hosting, sound cards and WAV files
#
# A program links one of the last two, never both.

find_package(JUCE CONFIG REQUIRED)

if(MINGW)
    include(mingw/Workarounds)
endif()

# JUCE 7's VST3 client with two faults mended as JUCE 8 mends them.
if(JUCE_VERSION VERSION_LESS 8)
    include(juce7/Fixes)
endif()

# A JUCE module hands its sources to every target that links it. This takes them away, into `out`.
function(t519_take_juce_sources out)
    set(sources "")

    foreach(module IN LISTS ARGN)
        get_target_property(module_sources ${module} INTERFACE_SOURCES)
        list(APPEND sources ${module_sources})
        set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
    endforeach()

    set(${out} "${sources}" PARENT_SCOPE)
endfunction()

t519_take_juce_sources(base_sources
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra juce_audio_basics)
t519_take_juce_sources(processor_sources juce_audio_processors)
t519_take_juce_sources(hosting_sources juce_audio_devices juce_audio_formats)

add_library(t519_juce_base STATIC ${base_sources})
target_link_libraries(t519_juce_base PUBLIC juce::juce_gui_extra juce::juce_audio_basics)
target_include_directories(t519_juce_base SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
target_compile_definitions(t519_juce_base PUBLIC
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    # The tests run the message loop themselves.
    JUCE_MODAL_LOOPS_PERMITTED=1
    # Windows' peers take modifier keys from the AAX wrapper only when they know they are in a plug-in.
    JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1>)

# JUCE's number parser overflows an int on an absurd exponent. Wrapping round, that is caught by its range check.
if(NOT MSVC)
    target_compile_options(t519_juce_base PRIVATE -fwrapv)
endif()

if(JUCE_VERSION VERSION_LESS 8)
    target_compile_definitions(t519_juce_base PUBLIC JUCE_DISPLAY_SPLASH_SCREEN=0)
endif()

# Debian's JUCE uses the system's libpng and libjpeg.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(t519_juce_base PRIVATE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

add_library(t519_juce STATIC ${processor_sources})
target_link_libraries(t519_juce PUBLIC t519_juce_base juce::juce_audio_processors)

add_library(t519_juce_hosting STATIC EXCLUDE_FROM_ALL ${processor_sources} ${hosting_sources})
target_link_libraries(t519_juce_hosting PUBLIC
    t519_juce_base juce::juce_audio_processors juce::juce_audio_devices juce::juce_audio_formats)
target_compile_definitions(t519_juce_hosting PUBLIC JUCE_PLUGINHOST_VST3=1 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)

# On Linux a JUCE 7 plug-in without an editor runs a message thread of its own, and its wrapper announces a new latency
# from there. JUCE's hosting copes but asserts, so this half of the host, alone, is built without assertions.
if(T519_SANITIZERS)
    target_compile_options(t519_juce_hosting PRIVATE -DJUCE_DISABLE_ASSERTIONS=1 -UJUCE_LOG_ASSERTIONS)
endif()
