# JUCE 7's VST3 client, compiled from copies of its files that vst3-client.patch mends. The installed files stay as they
# are. Sets T519_JUCE7_FIXED_DIR, which the plug-in's VST3 target puts before JUCE's own folder.

find_program(T519_PATCH patch REQUIRED)

block(PROPAGATE T519_JUCE7_FIXED_DIR)
    set(patch_file "${CMAKE_CURRENT_LIST_DIR}/vst3-client.patch")
    set(fixed "${PROJECT_BINARY_DIR}/juce7-fixed")
    set(scratch "${PROJECT_BINARY_DIR}/juce7-fixed.partial")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}")

    # The wrapper's main file comes along, so that it includes the mended wrapper.
    set(files
        juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp
        juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp
        juce_audio_processors/format_types/juce_VST3Common.h)

    # JUCE's files end their lines with CR LF, which the repository does not keep.
    file(REMOVE_RECURSE "${scratch}")

    foreach(file IN LISTS files)
        file(READ "${JUCE_MODULES_DIR}/${file}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        file(WRITE "${scratch}/${file}" "${text}")
    endforeach()

    execute_process(
        COMMAND "${T519_PATCH}" --strip=1 --forward --batch --fuzz=0 --no-backup-if-mismatch --reject-file=-
            --input "${patch_file}"
        WORKING_DIRECTORY "${scratch}"
        RESULT_VARIABLE failed
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)

    if(failed)
        message(FATAL_ERROR "${patch_file} does not apply to the JUCE ${JUCE_VERSION} in ${JUCE_MODULES_DIR}:\n"
            "${output}")
    endif()

    # Copied only when changed, so that configuring again compiles nothing again.
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        file(MAKE_DIRECTORY "${fixed}/${folder}")
        file(COPY_FILE "${scratch}/${file}" "${fixed}/${file}" ONLY_IF_DIFFERENT)
    endforeach()

    file(REMOVE_RECURSE "${scratch}")

    set(main "${fixed}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp")
    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_audio_plugin_client_VST3\\.cpp$" "${main}" OUTPUT_VARIABLE swapped)

    if(NOT "${main}" IN_LIST swapped)
        message(FATAL_ERROR "JUCE's VST3 client is not among the sources of juce_audio_plugin_client_VST3: ${sources}")
    endif()

    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${swapped}")

    # The wrapper includes the headers beside it as "../utility/...": from here they are JUCE's own, not copies that
    # would be included a second time.
    set_source_files_properties("${main}" PROPERTIES
        INCLUDE_DIRECTORIES "${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3")
    set(T519_JUCE7_FIXED_DIR "${fixed}")
endblock()
