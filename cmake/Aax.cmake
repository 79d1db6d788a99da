# The AAX deliverable, which needs what cannot be passed around: Avid's SDK and the compiler it is made for.
# Sets T519_FORMATS.

option(T519_AAX "Build the AAX plug-in as well as the VST3 (needs Visual Studio and the AAX SDK)" OFF)
set(T519_AAX_SDK "" CACHE PATH "The AAX SDK, for a JUCE that does not bring its own")

set(T519_FORMATS VST3)

if(NOT T519_AAX)
    return()
endif()

set(aax_sdk "${T519_AAX_SDK}")

if(NOT aax_sdk)
    set(aax_sdk "${JUCE_MODULES_DIR}/juce_audio_plugin_client/AAX/SDK")
endif()

set(aax_lacks "")

if(NOT MSVC)
    string(APPEND aax_lacks "\n - Visual Studio's compiler (this is ${CMAKE_CXX_COMPILER_ID} for ${CMAKE_SYSTEM_NAME})")
endif()

if(NOT EXISTS "${aax_sdk}/Interfaces/ACF")
    string(APPEND aax_lacks "\n - the AAX SDK (none in ${aax_sdk}): use a JUCE 8 that includes it, or set T519_AAX_SDK")
endif()

if(aax_lacks)
    message(FATAL_ERROR "The AAX plug-in cannot be built without:${aax_lacks}\n"
                        "Configure with -DT519_AAX=OFF to build the VST3 alone.")
endif()

# JUCE finds its own copy by itself.
if(T519_AAX_SDK)
    juce_set_aax_sdk_path("${T519_AAX_SDK}")
endif()

list(APPEND T519_FORMATS AAX)
