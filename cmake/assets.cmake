# `assets` bakes the sources; `names` checks the code's asset literals against them.

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/*)
file(GLOB_RECURSE code CONFIGURE_DEPENDS src/*.cpp src/*.h src/*.inc tools/*.cpp tools/*.h)

# Changes when a source is removed, which no time stamp would show.
set(asset_list ${PROJECT_BINARY_DIR}/asset-sources.txt)
file(CONFIGURE OUTPUT ${asset_list} CONTENT "${asset_sources}")

add_custom_command(OUTPUT assets.stamp
  COMMAND bake all assets ${VQ_BAKED} build/bake-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS bake ${asset_sources} ${asset_list}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking pictures, fonts and sounds"
  USES_TERMINAL)
add_custom_target(assets ALL DEPENDS assets.stamp)

add_custom_command(OUTPUT names.stamp
  COMMAND bake names assets src tools
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/names.stamp
  DEPENDS bake ${asset_sources} ${asset_list} ${code}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Checking the names of assets")
add_custom_target(names ALL DEPENDS names.stamp)
