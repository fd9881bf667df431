# The browser build: every library comes from tools/web/build-deps.sh, built from Debian's
# sources into QUIVER_WEB_PREFIX. The targets carry the desktop build's names so that the
# module lists in src/ stay the same. SDL2_image is left out: it only writes PNG screenshots,
# which a browser takes by itself.
if(NOT QUIVER_WEB_PREFIX)
  message(FATAL_ERROR "QUIVER_WEB_PREFIX is not set: configure through `make web`")
endif()

function(quiver_web_library target)
  set(files)
  foreach(name ${ARGN})
    find_library(QUIVER_WEB_${name} ${name} PATHS ${QUIVER_WEB_PREFIX}/lib NO_DEFAULT_PATH
      NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND files ${QUIVER_WEB_${name}})
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

quiver_web_library(SDL2::SDL2 SDL2)
set_target_properties(SDL2::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUIVER_WEB_PREFIX}/include/SDL2)
quiver_web_library(PkgConfig::SDL2_EXTRA SDL2_ttf SDL2_mixer freetype)
set_target_properties(PkgConfig::SDL2_EXTRA PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUIVER_WEB_PREFIX}/include/SDL2)
quiver_web_library(box2d::box2d box2d)
set_target_properties(box2d::box2d PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUIVER_WEB_PREFIX}/include)
quiver_web_library(PkgConfig::CLIPPER polyclipping)
set_target_properties(PkgConfig::CLIPPER PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUIVER_WEB_PREFIX}/include/polyclipping)
quiver_web_library(recast DetourCrowd Detour Recast)
set_target_properties(recast PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${QUIVER_WEB_PREFIX}/include/recastnavigation)

# nlohmann/json is header-only: the desktop's copy, seen through a folder of its own so that
# no other host header leaks into the browser build.
set(json_dir ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${json_dir})
file(CREATE_LINK /usr/include/nlohmann ${json_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${json_dir})
