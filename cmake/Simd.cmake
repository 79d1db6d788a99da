# t519_xsimd, and in T519_AVX2_OPTIONS what a source file needs to be compiled for AVX2 with FMA.

find_path(T519_XSIMD_INCLUDE_DIR xsimd/xsimd.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "The folder that holds the xsimd folder")

# A copy, because the headers that lie beside it must not be seen by a cross compiler.
file(COPY "${T519_XSIMD_INCLUDE_DIR}/xsimd" DESTINATION "${PROJECT_BINARY_DIR}/xsimd")

add_library(t519_xsimd INTERFACE)
target_include_directories(t519_xsimd SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/xsimd")

if(MSVC)
    set(T519_AVX2_OPTIONS /arch:AVX2)
else()
    set(T519_AVX2_OPTIONS -mavx2 -mfma)
endif()
