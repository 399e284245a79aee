# One static library per folder: every .cpp directly in the calling folder.
#   zz_library(NAME engine_core DEPS fmt::fmt)
function(zz_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    message(STATUS "${ARG_NAME}: no sources yet")
    return()
  endif()
  add_library(${ARG_NAME} STATIC ${_sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
endfunction()

# One GoogleTest executable per test folder, registered with ctest; each test may take TIMEOUT seconds (120).
# SHUFFLED also runs the whole program once as one process in a shuffled order, which finds state that one
# test leaves behind for another.
#   zz_tests(NAME engine_core_tests DEPS engine_core)
function(zz_tests)
  cmake_parse_arguments(ARG "SHUFFLED" "NAME;TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _sources)
    message(STATUS "${ARG_NAME}: no tests yet")
    return()
  endif()
  add_executable(${ARG_NAME} ${_sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${ARG_NAME} PRIVATE ZZ_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "LSAN_OPTIONS=${ZZ_LSAN_OPTIONS}")
  if(ARG_SHUFFLED)
    add_test(NAME ${ARG_NAME}_in_one_shuffled_process
             COMMAND ${ARG_NAME} --gtest_shuffle --gtest_random_seed=9 --gtest_brief=1)
    set_tests_properties(${ARG_NAME}_in_one_shuffled_process PROPERTIES TIMEOUT 900
                         ENVIRONMENT "LSAN_OPTIONS=${ZZ_LSAN_OPTIONS}")
  endif()
endfunction()

# The game's folders make one library, since the game's classes call each other across subsystems; each
# folder stays a unit of the map. Every .cpp directly in each listed folder (its sub-folders are listed apart).
#   zz_game_library(NAME zereziv_game FOLDERS core net DEPS device)
function(zz_game_library)
  cmake_parse_arguments(ARG "" "NAME" "FOLDERS;DEPS" ${ARGN})
  set(_sources "")
  foreach(_folder ${ARG_FOLDERS})
    file(GLOB _folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_folder}/*.cpp)
    list(APPEND _sources ${_folder_sources})
  endforeach()
  add_library(${ARG_NAME} STATIC ${_sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
endfunction()

# Adds each listed sub-folder that has been laid down already.
function(zz_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()

# A target that loads the game's resources: the resource folder, and the stand-in art drawn at build time.
#   zz_uses_game_resources(zereziv_core_tests)
function(zz_uses_game_resources _target)
  if(NOT TARGET ${_target})
    return()
  endif()
  target_compile_definitions(${_target} PRIVATE ZZ_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
  if(DEFINED ZZ_ART_OVERLAY_DIR)
    target_compile_definitions(${_target} PRIVATE ZZ_ART_OVERLAY_DIR="${ZZ_ART_OVERLAY_DIR}")
    add_dependencies(${_target} placeholder_art_overlay)
  endif()
endfunction()
