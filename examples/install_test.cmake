# The kit as a partner app meets it: installs the kit from its build tree
# into a fresh prefix, checks what the prefix holds, builds the apps in
# examples/ against that prefix with find_package() (never the build tree)
# and -Wall -Wextra -Werror, compiles the README's snippets the same way,
# and runs the apps against the fake platform server, once more without
# the picker's resource bundle. Registered with CTest as
# examples_install_test; a step that fails stops the script with its output.
#
#   cmake -DKIT_BUILD_DIR=DIR -DEXAMPLES_DIR=DIR -DREADME=FILE -DWORK_DIR=DIR
#         -DGENERATOR=G -DCXX_COMPILER=PATH -DBUILD_TYPE=T -DCXX_FLAGS=FLAGS
#         -DFAKE_SERVER=PATH -P install_test.cmake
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
# headers under one folder of the project's name with the version header,
# no private header, the licence.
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
file(STRINGS ${KIT_BUILD_DIR}/CMakeCache.txt kit_version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" kit_version "${kit_version}")
file(STRINGS ${headers}/quoba_dudaruv_kit_version.h version_line
     REGEX "#define QUOBA_DUDARUV_KIT_VERSION \"")
expect("the version header says ${version_line}, not ${kit_version}"
       version_line STREQUAL "#define QUOBA_DUDARUV_KIT_VERSION \"${kit_version}\"")
expect("the licence is not in ${prefix}/share/doc/QuobaDudaruvKit"
       EXISTS ${prefix}/share/doc/QuobaDudaruvKit/LICENSE)
foreach(private pelto/user_request.h friend/data/data_provider.h friend/api/sdk_resource.h
                platform/uikit/pinned_fonts.h testing)
  expect("the private ${private} was installed" NOT EXISTS ${headers}/${private})
endforeach()

# The apps, built only from the prefix, warnings as errors.
list(JOIN CXX_FLAGS " " flags)
set(configure_against_prefix
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
run("configuring the examples" ${CMAKE_COMMAND} -S ${EXAMPLES_DIR} -B ${build}
    ${configure_against_prefix} "-DCMAKE_CXX_FLAGS=${flags} -Wall -Wextra -Werror"
    "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
file(STRINGS ${build}/CMakeCache.txt package_dir REGEX "^QuobaDudaruvKit_DIR:")
string(REGEX REPLACE "^[^=]*=" "" package_dir "${package_dir}")
string(FIND "${package_dir}" "${prefix}/" at)
expect("find_package took the kit from ${package_dir}, not from ${prefix}" at EQUAL 0)
run("building the examples" ${CMAKE_COMMAND} --build ${build})

# A component the package does not have stops find_package() with its name.
set(unknown_component ${WORK_DIR}/unknown_component)
file(WRITE ${unknown_component}/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(UnknownComponent LANGUAGES CXX)\n"
     "find_package(QuobaDudaruvKit 0.1 REQUIRED COMPONENTS QuobaDudaruvSDKPelto NoSuchLibrary)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${unknown_component} -B ${unknown_component}/build
                        ${configure_against_prefix}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(FIND "${out}" "QuobaDudaruvKit has no component NoSuchLibrary (its components:" at)
expect("an unknown component was not refused by name (${result}):\n${out}"
       NOT result EQUAL 0 AND NOT at EQUAL -1)

# The README's snippets, read as one program: the ```cpp blocks in their
# order form the body of one function (a using-directive in one holds for
# the next, as for a reader), their #include lines moved to the top, after
# an #include of every header the README names in backquotes.
file(READ ${README} readme)
# CMake lists split at ";", which C++ is full of.
string(REPLACE ";" "@semicolon@" readme "${readme}")
string(REGEX MATCHALL "`[a-z_]+(/[a-z_]+)*\\.h`" named_headers "${readme}")
list(REMOVE_DUPLICATES named_headers)
set(snippets "#include \"snippet_context.h\"\n")
foreach(header IN LISTS named_headers)
  string(REPLACE "`" "\"" header "${header}")
  string(APPEND snippets "#include ${header}\n")
endforeach()
string(REGEX MATCHALL "```cpp\n[^`]*```" blocks "${readme}")
list(LENGTH blocks count)
expect("no C++ snippets found in ${README}" count GREATER 0)
set(function_body)
foreach(block IN LISTS blocks)
  string(REGEX REPLACE "^```cpp\n(.*)```$" "\\1" body "${block}")
  string(REGEX MATCHALL "#include [^\n]*\n" includes "${body}")
  string(REGEX REPLACE "#include [^\n]*\n" "" body "${body}")
  string(APPEND snippets ${includes})
  string(APPEND function_body "${body}")
endforeach()
string(APPEND snippets "void readmeSnippets() {\n${function_body}}\n")
string(REPLACE "@semicolon@" ";" snippets "${snippets}")
file(WRITE ${WORK_DIR}/readme_snippets.cc "${snippets}")
run("configuring the README's snippets" ${CMAKE_COMMAND} -S ${EXAMPLES_DIR}/readme_snippets
    -B ${WORK_DIR}/readme_snippets ${configure_against_prefix} "-DCMAKE_CXX_FLAGS=${flags}"
    -DSNIPPETS=${WORK_DIR}/readme_snippets.cc)
run("compiling the README's snippets with -Wall -Wextra -Werror" ${CMAKE_COMMAND} --build
    ${WORK_DIR}/readme_snippets)

# Started without a program, the fake server names what an app needs to
# reach it, then serves until its input closes.
execute_process(COMMAND ${FAKE_SERVER} INPUT_FILE /dev/null RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
expect("the fake server alone failed (${result}):\n${out}" result EQUAL 0)
expect("the fake server alone printed:\n${out}" out MATCHES
       "^QUOBA_HOST=127\\.0\\.0\\.1:[0-9]+\nQUOBA_APP_KEY=[^\n]+\nQUOBA_ACCESS_TOKEN=[^\n]+\n$")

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

# Without its resource bundle the picker cannot load its texts: the app
# fails, but the kit has said once where it looked.
set(bundle ${libdir}/QuobaDudaruvSDKFriendResources.bundle)
file(RENAME ${bundle} ${bundle}.away)
execute_process(COMMAND ${run_app} ${build}/friend_picker OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(RENAME ${bundle}.away ${bundle})
string(REGEX MATCHALL "no resource bundle at [^\n]*/QuobaDudaruvSDKFriendResources\\.bundle:"
       said "${out}")
list(LENGTH said count)
expect("friend_picker without the bundle did not log its path once:\n${out}" count EQUAL 1)
