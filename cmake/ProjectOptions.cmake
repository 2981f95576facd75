# Compiler settings shared by every target of the project.

add_library(pounce_options INTERFACE)
target_compile_options(pounce_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wconversion
  -Wformat=2 -Wimplicit-fallthrough)
if(POUNCE_WARNINGS_AS_ERRORS)
  target_compile_options(pounce_options INTERFACE -Werror)
endif()
target_include_directories(pounce_options INTERFACE ${PROJECT_SOURCE_DIR})

# Adds a static library for one source folder: every .cpp in it and below,
# but those named after EXCLUDE (another platform's implementations).
function(pounce_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC pounce_options ${ARG_DEPENDS})
endfunction()
