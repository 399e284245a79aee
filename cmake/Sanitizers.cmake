if(ZZ_SANITIZE)
  set(_zz_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_zz_san})
  add_link_options(${_zz_san})
endif()

# Leak-check options for every test process. GCC 12's runtime takes a dynamic TLS block that happens to start
# 16 bytes into a page for an old glibc header and reads a size from before it; its stop-the-world tracer then
# crashes at exit (seen with Mesa loaded under Xvfb). Without the interception the blocks are still heap chunks,
# found through the thread's own pointers.
set(ZZ_LSAN_OPTIONS "intercept_tls_get_addr=0")
