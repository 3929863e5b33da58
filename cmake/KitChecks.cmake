# Checks of the kit's structure, run at configure time on the targets as
# declared, so a breach stops the build before anything compiles. Each
# function appends one line per breach to a list variable of the caller;
# the caller decides how to fail. cmake/checks_test/ shows what they catch.

# _kit_direct_links(TARGET OUT): what TARGET links directly, private links
# included (a shared library loads those too), as target names where the
# item is a target (aliases resolved) and as written otherwise. Generator
# expressions that only wrap an item ($<LINK_ONLY:x>, $<BUILD_INTERFACE:x>)
# are unwrapped; the markers CMake adds for links made from another folder
# are dropped.
function(_kit_direct_links target out)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(imported OR type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(items ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(items ${target} LINK_LIBRARIES)
  endif()
  set(links)
  foreach(item IN LISTS items)
    if(item MATCHES "^::@" OR item MATCHES "-NOTFOUND$")
      continue()
    endif()
    while(item MATCHES "^\\$<[A-Z_]+:(.*)>$")
      set(item ${CMAKE_MATCH_1})
    endwhile()
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
    endif()
    list(APPEND links ${item})
  endforeach()
  list(REMOVE_DUPLICATES links)
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# kit_link_violations(OUT TARGET target [ALLOWED libs...] [NEVER_REACHES libs...])
#   ALLOWED: when given, TARGET may link these and nothing else directly.
#   NEVER_REACHES: none of these may be linked by TARGET or by anything it
#   links, however deep.
function(kit_link_violations out)
  cmake_parse_arguments(C "" "TARGET" "ALLOWED;NEVER_REACHES" ${ARGN})
  set(found ${${out}})
  _kit_direct_links(${C_TARGET} direct)
  if(DEFINED C_ALLOWED)
    foreach(item IN LISTS direct)
      if(NOT item IN_LIST C_ALLOWED)
        list(JOIN C_ALLOWED ", " allowed)
        list(APPEND found "${C_TARGET} links ${item}, which it may not (allowed: ${allowed})")
      endif()
    endforeach()
  endif()

  # Breadth first through the link graph, remembering how each library was
  # reached so a breach names its path.
  # Link items may hold characters that a variable reference cannot, so
  # the paths are kept under C identifiers made from them.
  set(queue ${C_TARGET})
  set(seen ${C_TARGET})
  string(MAKE_C_IDENTIFIER "${C_TARGET}" key)
  set(path_${key} ${C_TARGET})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${current}" current_key)
    _kit_direct_links(${current} links)
    foreach(item IN LISTS links)
      if(item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      list(APPEND queue ${item})
      string(MAKE_C_IDENTIFIER "${item}" key)
      set(path_${key} "${path_${current_key}} -> ${item}")
      if(item IN_LIST C_NEVER_REACHES)
        list(APPEND found "${C_TARGET} must not reach ${item}: ${path_${key}}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# kit_public_header_violations(OUT TARGETS targets...): every header that
# a public header of TARGETS includes with quotes must itself be public
# (kit_public_headers()), so the installed headers never name one that is
# not installed.
function(kit_public_header_violations out)
  cmake_parse_arguments(C "" "" "TARGETS" ${ARGN})
  set(found ${${out}})
  set(public)
  foreach(target IN LISTS C_TARGETS)
    get_target_property(headers ${target} KIT_PUBLIC_HEADERS)
    if(headers)
      list(APPEND public ${headers})
    endif()
  endforeach()
  foreach(header IN LISTS public)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      if(NOT included IN_LIST public)
        list(APPEND found "public header ${header} includes ${included}, which is not public")
      endif()
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
