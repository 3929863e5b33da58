# The kit as a partner app meets it: installs the kit from its build tree
# into a fresh prefix, checks what the prefix holds, builds the apps in
# examples/ against that prefix with find_package() (never the build tree),
# and runs them against the fake platform server. Registered with CTest as
# examples_install_test; a step that fails stops the script with its output.
#
#   cmake -DKIT_BUILD_DIR=DIR -DEXAMPLES_DIR=DIR -DWORK_DIR=DIR -DGENERATOR=G
#         -DCXX_COMPILER=PATH -DBUILD_TYPE=T -DCXX_FLAGS=FLAGS -DFAKE_SERVER=PATH
#         -P install_test.cmake
#
# CXX_FLAGS are the sanitizer flags the kit was built with, if any: an app
# that loads sanitized libraries must be built with the same runtime.
cmake_minimum_required(VERSION 3.25)

# run(WHAT command...): runs the command; its output in `output`.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

# expect(MESSAGE condition...): stops with MESSAGE unless the condition holds.
function(expect message)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

set(config)
if(BUILD_TYPE)
  set(config --config ${BUILD_TYPE})
endif()
run("installing the kit" ${CMAKE_COMMAND} --install ${KIT_BUILD_DIR} --prefix ${prefix} ${config})

# The prefix: versioned libraries, the picker's bundle beside its library,
# headers under one folder of the project's name, no private header.
file(GLOB_RECURSE friend_library ${prefix}/libQuobaDudaruvSDKFriend.so.0.1)
list(LENGTH friend_library count)
expect("no versioned libQuobaDudaruvSDKFriend.so.0.1 under ${prefix}" count EQUAL 1)
get_filename_component(libdir ${friend_library} DIRECTORY)
foreach(library QuobaDudaruvSDKCommon QuobaDudaruvSDKUser QuobaDudaruvSDKPelto QuobaDudaruvSDKSharo
                QuobaDudaruvKit_foundation QuobaDudaruvKit_QuobaSDKCommon)
  expect("lib${library}.so.0.1 is not in ${libdir}" EXISTS ${libdir}/lib${library}.so.0.1)
endforeach()
expect("the picker's resource bundle is not beside its library in ${libdir}"
       EXISTS ${libdir}/QuobaDudaruvSDKFriendResources.bundle/colors.json)
file(GLOB include_root RELATIVE ${prefix}/include ${prefix}/include/*)
list(JOIN include_root ", " include_root)
expect("${prefix}/include holds ${include_root}, not just QuobaDudaruvKit"
       include_root STREQUAL "QuobaDudaruvKit")
set(headers ${prefix}/include/QuobaDudaruvKit)
expect("pelto/pelto_chats_api.h is not installed" EXISTS ${headers}/pelto/pelto_chats_api.h)
foreach(private pelto/user_request.h friend/data/data_provider.h friend/api/sdk_resource.h
                platform/uikit/pinned_fonts.h testing)
  expect("the private ${private} was installed" NOT EXISTS ${headers}/${private})
endforeach()

# The apps, built only from the prefix.
list(JOIN CXX_FLAGS " " flags)
run("configuring the examples" ${CMAKE_COMMAND} -S ${EXAMPLES_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_EXE_LINKER_FLAGS=${flags}"
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
file(STRINGS ${build}/CMakeCache.txt package_dir REGEX "^QuobaDudaruvKit_DIR:")
string(REGEX REPLACE "^[^=]*=" "" package_dir "${package_dir}")
string(FIND "${package_dir}" "${prefix}/" at)
expect("find_package took the kit from ${package_dir}, not from ${prefix}" at EQUAL 0)
run("building the examples" ${CMAKE_COMMAND} --build ${build})

# Fontconfig keeps its process-wide configuration until exit, which the leak
# checker of a sanitized build would report once the apps have laid out text.
set(run_app ${FAKE_SERVER} --)
if(CXX_FLAGS)
  file(WRITE ${WORK_DIR}/lsan.supp "leak:libfontconfig.so\n")
  set(run_app ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${WORK_DIR}/lsan.supp" ${run_app})
endif()

run("pelto_chat_list against the fake server" ${run_app} ${build}/pelto_chat_list)
foreach(line "4 chats" "501  가족  [MultiChat, 3 members]" "502  Alice  [DirectChat, 2 members]")
  string(FIND "${output}" "${line}" at)
  expect("pelto_chat_list did not print \"${line}\":\n${output}" NOT at EQUAL -1)
endforeach()

run("friend_picker against the fake server" ${run_app} ${build}/friend_picker)
foreach(line "2 friends picked" "1002  pk-02  Alice  no picture" "1001  pk-01  김민지  picture shared")
  string(FIND "${output}" "${line}" at)
  expect("friend_picker did not print \"${line}\":\n${output}" NOT at EQUAL -1)
endforeach()
