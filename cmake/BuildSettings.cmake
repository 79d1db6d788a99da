# What holds for every target, and the functions that declare ours.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Everything ends up in a module that shares its process with other plug-ins.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

find_program(T519_CCACHE ccache)

if(T519_CCACHE AND NOT MSVC)
    # With paths made relative, every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${T519_CCACHE}")
endif()

if(MSVC)
    add_compile_options(/utf-8)
endif()

set(T519_SANITIZERS "" CACHE STRING "The sanitizers to build with, as given to -fsanitize")

if(T519_SANITIZERS)
    add_compile_options(-fsanitize=${T519_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${T519_SANITIZERS})
endif()

# Marks a target as ours: includes are written from the repository's root, and warnings are errors.
function(t519_configure_target target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)

    if(MSVC)
        target_compile_options(${target} PRIVATE /W3)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow=local -Woverloaded-virtual -Wnon-virtual-dtor -Wsign-conversion)
    endif()
endfunction()

# t519_add_library(<name> SOURCES <file>... [LIBRARIES <target>...])
function(t519_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LIBRARIES})
    t519_configure_target(${target})
endfunction()
