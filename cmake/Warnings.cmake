# Warnings are errors across the whole tree.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor
                    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
                    -Wimplicit-fallthrough -Wformat=2)
# Single-precision arithmetic stays in 32-bit floats on SSE; never fast-math.
add_compile_options(-fno-fast-math -ffp-contract=off)
