set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
# GCC cannot follow the reference count of ACE's handles, and warns of a use after free that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-use-after-free>)

# Results are fixed to the last printed digit, so a product and a sum are never fused.
add_compile_options(-ffp-contract=off)

if(VKVR_SANITIZERS)
    add_compile_options(-fsanitize=${VKVR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VKVR_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The instrumentation misleads this analysis; the release build still has it.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
# Coverage for the fuzzers' guidance; only their own programs link libFuzzer's main.
if(VKVR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
