# Sets `result` to every source file under the folders, so that no list of files is kept by hand.
function(vq_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(vq_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC sanitizers)
endfunction()

# A library of everything in these folders of src/.
function(vq_layer name)
  list(TRANSFORM ARGN PREPEND src/)
  vq_sources(sources ${ARGN})
  vq_library(${name} ${sources})
endfunction()

# A program that reads the baked assets.
function(vq_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE sanitizers)
  add_dependencies(${name} assets)
endfunction()

# Makes it an error for the target to include a header from these folders of src/: each such header is
# shadowed by one that says so.
function(vq_forbid_includes target)
  set(shadows ${PROJECT_BINARY_DIR}/forbidden/${target})
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.h")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${ARGN})
  foreach(header ${headers})
    file(CONFIGURE OUTPUT ${shadows}/${header}
      CONTENT "#error \"Includes point one way: '${target}' may not include ${header}\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${shadows})
endfunction()
