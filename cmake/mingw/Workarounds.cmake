# Everything it takes to build for Windows with MinGW and Debian's JUCE. No other build reads this folder.

# The compiler's own libraries are not part of Windows.
add_link_options(-static $<$<CONFIG:Release>:-s>)

# This GCC aligns the stack to 16 bytes, yet spills AVX registers with instructions that need 32.
add_compile_options(-Wa,-muse-unaligned-vector-move)

# Debian's JUCE comes without zlib, libpng and libjpeg, and for MinGW Debian has only the first. So juce_graphics is
# compiled from a copy of its main file that takes its image formats from StbImageFormats.cpp.
block()
    set(module "${JUCE_MODULES_DIR}/juce_graphics")
    set(folder "${PROJECT_BINARY_DIR}/juce_graphics")

    file(READ "${module}/juce_graphics.cpp" text)
    string(REPLACE "#include \"image_formats/juce_JPEGLoader.cpp\"" "" text "${text}")
    string(REPLACE "image_formats/juce_PNGLoader.cpp" "cmake/mingw/StbImageFormats.cpp" text "${text}")
    file(CONFIGURE OUTPUT "${folder}/juce_graphics.cpp" CONTENT "${text}" @ONLY)

    # Copies, because the headers that lie beside them must not be seen by a cross compiler.
    find_path(T519_STB_DIR stb_image.h PATHS /usr/include/stb REQUIRED)
    file(COPY "${T519_STB_DIR}/stb_image.h" "${T519_STB_DIR}/stb_image_write.h" DESTINATION "${folder}/stb")

    get_target_property(sources juce_graphics INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE ".*/juce_graphics\\.cpp$" "${folder}/juce_graphics.cpp")
    set_target_properties(juce_graphics PROPERTIES INTERFACE_SOURCES "${sources}")
    set_source_files_properties("${folder}/juce_graphics.cpp" PROPERTIES
        INCLUDE_DIRECTORIES "${module};${folder}/stb;${PROJECT_SOURCE_DIR}")
endblock()

target_link_libraries(juce_core INTERFACE z)
target_compile_definitions(juce_graphics INTERFACE JUCE_USE_DIRECTWRITE=0)

# Debian has GoogleTest for MinGW only as source. From here on find_package finds this build of it.
if(T519_BUILD_TESTS)
    include(FetchContent)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest SYSTEM OVERRIDE_FIND_PACKAGE)
endif()
