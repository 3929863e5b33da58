# The installable package QuobaDudaruvKit: the kit libraries, the platform
# stand-ins they stand on, their public headers and an exported CMake
# package, so that a partner app writes
#
#   find_package(QuobaDudaruvKit 0.1 REQUIRED)
#   target_link_libraries(app PRIVATE QuobaDudaruvKit::QuobaDudaruvSDKPelto)
#
# and a host project that adds the kit with add_subdirectory() links the
# same QuobaDudaruvKit::<library> names. The picker library's resource
# bundle is installed beside it by friend/resources/. The package takes
# each kit library as a component:
#
#   find_package(QuobaDudaruvKit 0.1 REQUIRED COMPONENTS QuobaDudaruvSDKPelto)
#
# and every target brings the version header quoba_dudaruv_kit_version.h.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Installed headers keep their source-tree paths under one folder of the
# project's name, so the kit's own includes ("pelto/chats.h",
# "platform/sdk/common/sdk_error.h") work unchanged in apps.
set(KIT_INCLUDE_DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/QuobaDudaruvKit)
set(KIT_PACKAGE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/QuobaDudaruvKit)

# kit_package(KIT libs... PLATFORM libs...): makes the libraries the
# package's targets. Every library gets a versioned soname and finds its
# siblings through its own folder once installed; the platform stand-ins'
# files carry the project's name (libQuobaDudaruvKit_foundation.so) so they
# cannot be mistaken for the platform's own.
function(kit_package)
  cmake_parse_arguments(P "" "" "KIT;PLATFORM" ${ARGN})
  # The generated version header sits at the top of the include folder, in
  # the build tree as once installed.
  set(generated_include ${PROJECT_BINARY_DIR}/include)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/quoba_dudaruv_kit_version.h.in
                 ${generated_include}/quoba_dudaruv_kit_version.h @ONLY)
  install(FILES ${generated_include}/quoba_dudaruv_kit_version.h
          DESTINATION ${KIT_INCLUDE_DESTINATION})
  foreach(target IN LISTS P_KIT P_PLATFORM)
    add_library(QuobaDudaruvKit::${target} ALIAS ${target})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                                $<BUILD_INTERFACE:${generated_include}>
                                                $<INSTALL_INTERFACE:${KIT_INCLUDE_DESTINATION}>)
    set_target_properties(
      ${target}
      PROPERTIES VERSION ${PROJECT_VERSION}
                 SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
                 INSTALL_RPATH "$ORIGIN")
    get_target_property(headers ${target} KIT_PUBLIC_HEADERS)
    foreach(header IN LISTS headers)
      get_filename_component(folder ${header} DIRECTORY)
      install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${KIT_INCLUDE_DESTINATION}/${folder})
    endforeach()
  endforeach()
  foreach(target IN LISTS P_PLATFORM)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME QuobaDudaruvKit_${target})
  endforeach()

  install(TARGETS ${P_KIT} ${P_PLATFORM} EXPORT QuobaDudaruvKitTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(EXPORT QuobaDudaruvKitTargets NAMESPACE QuobaDudaruvKit::
          DESTINATION ${KIT_PACKAGE_DESTINATION})
  # The components find_package() takes: the kit libraries.
  set(KIT_COMPONENTS ${P_KIT})
  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/QuobaDudaruvKitConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QuobaDudaruvKitConfig.cmake INSTALL_DESTINATION ${KIT_PACKAGE_DESTINATION})
  # Before 1.0 a minor release may change the interface: only the same
  # minor version is taken as compatible, as the soname says.
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuobaDudaruvKitConfigVersion.cmake
                                   COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/QuobaDudaruvKitConfig.cmake
                ${PROJECT_BINARY_DIR}/QuobaDudaruvKitConfigVersion.cmake
          DESTINATION ${KIT_PACKAGE_DESTINATION})
  # The licence the kit is shipped under travels with every install, under
  # the kit's own name also when a host project takes the kit in.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/QuobaDudaruvKit)
endfunction()
