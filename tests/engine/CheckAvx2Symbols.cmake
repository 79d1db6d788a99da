# Fails if OBJECT defines a function that a file compiled without AVX2 might define too. See engine/kernels/Lanes.h.

execute_process(COMMAND "${NM}" --defined-only --extern-only --portability "${OBJECT}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)

string(REGEX MATCHALL "_Z[^ \n]* [TW] " functions "${listing}")

if(NOT functions MATCHES "convolve")
    message(FATAL_ERROR "The kernels are not among the symbols of ${OBJECT}.")
endif()

# The mangled names of xsimd::avx and xsimd::avx2, which no other file uses.
list(FILTER functions EXCLUDE REGEX "3avxE|4avx2E")

if(functions)
    list(JOIN functions "\n" functions)
    message(FATAL_ERROR "These could carry AVX2 into the rest of the program:\n${functions}")
endif()
