# A sanitizer debug build of every suite is several gigabytes, and the build machine may have
# little disk to spare. Debug builds therefore compress their debug sections, link executables
# without position-independent relocations (the sanitizers' check data would otherwise need one
# relocation per pointer), and make thin archives that refer to the objects instead of copying them.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gz)
  add_link_options(-gz)

  include(CheckPIESupported)
  check_pie_supported(LANGUAGES C CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

  foreach(_lang C CXX)
    set(CMAKE_${_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()
