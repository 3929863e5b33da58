# Folder conventions: every .cc in a folder belongs to its library, except
# *_test.cc, which build into the folder's one test binary.

# kit_library(NAME [PUBLIC libs...] [PRIVATE libs...])
function(kit_library name)
  cmake_parse_arguments(L "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  list(FILTER sources EXCLUDE REGEX "_test\\.cc$")
  add_library(${name} ${sources})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
endfunction()

# kit_folder_tests(NAME [DIR dir] [SHARDS n] [LIBS libs...]): the folder's
# *_test.cc as one binary registered with CTest; DIR (relative) names a
# subfolder of the current one. SHARDS registers the binary as n CTest tests
# NAME_0 ... NAME_<n-1>, each running its share of the binary's tests
# (googletest's sharding), so a long binary spreads over the cores. Nothing
# is added while the folder has no tests, or when the tests are not built
# (KIT_TESTS off).
function(kit_folder_tests name)
  if(NOT KIT_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR;SHARDS" "LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(T_DIR)
    set(dir ${dir}/${T_DIR})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cc)
  if(tests)
    add_executable(${name} ${tests})
    target_link_libraries(${name} PRIVATE ${T_LIBS} kit_test_main GTest::gtest GTest::gmock)
    if(T_SHARDS)
      math(EXPR last "${T_SHARDS} - 1")
      foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name})
        set_tests_properties(${name}_${shard} PROPERTIES ENVIRONMENT
          "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
  endif()
endfunction()

# kit_public_headers(TARGET (HEADERS files... | ALL [EXCEPT files...])): the
# headers of TARGET that apps include, named relative to the current folder.
# They are installed under include/QuobaDudaruvKit/ at the same relative
# path as in the source tree; every other header of the library stays
# private. ALL takes every header of the current folder but the ones
# named after EXCEPT (for the platform stand-ins, whose headers are the
# platform's public interface). A public header may include only public headers
# (kit_public_header_violations() in KitChecks.cmake).
function(kit_public_headers target)
  cmake_parse_arguments(H "ALL" "" "HEADERS;EXCEPT" ${ARGN})
  set(headers)
  foreach(header IN LISTS H_HEADERS)
    list(APPEND headers ${CMAKE_CURRENT_SOURCE_DIR}/${header})
  endforeach()
  if(H_ALL)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS H_EXCEPT)
      list(REMOVE_ITEM headers ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endforeach()
  endif()
  set(relative)
  foreach(header ${headers})
    if(NOT EXISTS ${header})
      message(FATAL_ERROR "kit_public_headers(${target}): no such header ${header}")
    endif()
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${header})
    list(APPEND relative ${path})
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY KIT_PUBLIC_HEADERS ${relative})
endfunction()
