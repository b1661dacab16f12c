# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

# A program looks for its assets here, relative to itself, whether it is installed or not.
set(VQ_BAKED ${PROJECT_BINARY_DIR}/share/vornal-quibri)

# Rows of content leave out the fields that they do not need. Fused arithmetic would make the same
# inputs give other frames on another processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # It sees overlapping copies in ordinary std::string code, and unset values in std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(sanitizers INTERFACE)
if(VQ_SANITIZE)
  set(flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(sanitizers INTERFACE ${flags} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(sanitizers INTERFACE ${flags})
elseif(VQ_SANITIZE_THREADS)
  target_compile_options(sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(sanitizers INTERFACE -fsanitize=thread)
endif()
