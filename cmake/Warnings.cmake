# Warnings are errors across the whole tree.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor
                    -Wold-style-cast -Wcast-align -Woverloaded-virtual
                    -Wimplicit-fallthrough -Wformat=2)
# Single-precision arithmetic stays in 32-bit floats on SSE; never fast-math.
add_compile_options(-fno-fast-math -ffp-contract=off)
# GCC 12's optimiser reports false positives inside libstdc++'s string code at -O2 and above
# (GCC bugs 105329 and 105651); the debug build keeps both warnings on.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-restrict> $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
endif()
