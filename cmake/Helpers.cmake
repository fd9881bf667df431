# quiver_module(NAME DIR DEPS...): a static library of every .cpp under DIR.
function(quiver_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QUIVER_LIBRARIES ${name})
endfunction()

# Components register themselves from static initializers, which a plain static link drops
# when nothing names them: programs take every object file of every module.
# quiver_link_whole(TARGET LIBS...) does that for the given module libraries;
# quiver_link_all(TARGET) for every module.
function(quiver_link_all target)
  get_property(libs GLOBAL PROPERTY QUIVER_LIBRARIES)
  quiver_link_whole(${target} ${libs})
endfunction()

function(quiver_link_whole target)
  get_property(modules GLOBAL PROPERTY QUIVER_LIBRARIES)
  set(libs)
  set(files)
  foreach(lib ${ARGN})
    if(lib IN_LIST modules)
      list(APPEND libs ${lib})
      list(APPEND files $<TARGET_FILE:${lib}>)
    endif()
  endforeach()
  if(NOT libs)
    return()
  endif()
  # The libraries again after the whole-archive block bring their own dependencies
  # (Box2D, SDL_mixer...) onto the link line; nothing is linked twice.
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${files} -Wl,--no-whole-archive ${libs})
  add_dependencies(${target} ${libs})
endfunction()

# quiver_test(NAME DIR DEPS...): one GoogleTest program of every .cpp under DIR.
function(quiver_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  quiver_link_whole(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${ARGN} quiver_testkit GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUIVER_ASSETS="${PROJECT_SOURCE_DIR}/assets")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# quiver_bench(NAME SOURCE DEPS...): one Google Benchmark program.
function(quiver_bench name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src
                                           ${PROJECT_SOURCE_DIR}/bench)
  quiver_link_all(${name})
  target_link_libraries(${name} PRIVATE quiver_testkit benchmark::benchmark)
  add_dependencies(benchmarks ${name})
endfunction()
