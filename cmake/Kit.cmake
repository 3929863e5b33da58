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

# kit_folder_tests(NAME [DIR dir] [LIBS libs...]): the folder's *_test.cc as
# one binary registered with CTest; DIR (relative) names a subfolder of the
# current one. Nothing is added while the folder has no tests.
function(kit_folder_tests name)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(T_DIR)
    set(dir ${dir}/${T_DIR})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cc)
  if(tests)
    add_executable(${name} ${tests})
    target_link_libraries(${name} PRIVATE ${T_LIBS} kit_test_main GTest::gtest GTest::gmock)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
