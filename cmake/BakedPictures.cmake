# Every SVG under assets/ baked into <folder>/<path>.svg.qoi by bake_pictures,
# so the game loads decoded pixels instead of rasterising at start-up. One
# command per picture: a changed SVG bakes again on its own.
function(pounce_bake_pictures target folder)
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.svg)
  set(baked)
  foreach(picture ${pictures})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/assets ${picture})
    set(out ${folder}/${name}.qoi)
    add_custom_command(OUTPUT ${out}
      COMMAND bake_pictures ${out} ${picture}
      DEPENDS bake_pictures ${picture}
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND baked ${out})
  endforeach()
  add_custom_target(${target} DEPENDS ${baked})
endfunction()
