# The browser build's page: the game compiled to WebAssembly with the assets
# preloaded into its file system, and the page around it.

set(POUNCE_WEB_PAGE ${CMAKE_CURRENT_LIST_DIR}/page)
set(POUNCE_WEB_TOOLS ${CMAKE_CURRENT_LIST_DIR}/tools)

# The assets as the page's file system holds them (/assets): the game's
# assets but the window icon (a page has none), the fonts cut down to the
# game's characters with their table, and libthai's word dictionary (Debian
# libthai-data); packed in `folder`-packed into the two shares the page
# downloads (pack_assets.py).
function(pounce_web_assets target folder)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  set(stamp ${folder}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${folder}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}/README.md ${folder}/icon
    COMMAND python3 ${POUNCE_WEB_TOOLS}/subset_fonts.py ${PROJECT_SOURCE_DIR}/assets ${folder}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/libthai/thbrk.tri ${folder}/thai/thbrk.tri
    COMMAND python3 ${POUNCE_WEB_TOOLS}/pack_assets.py ${folder} ${folder}-packed
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${assets} ${POUNCE_WEB_TOOLS}/subset_fonts.py ${POUNCE_WEB_TOOLS}/pack_assets.py
    COMMENT "Assets for the page (fonts cut down to the game's characters)"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
  set_property(TARGET ${target} PROPERTY POUNCE_STAMP ${stamp})
endfunction()

# SDL's sound resumes itself through $autoResumeAudioContext and calls back
# through $dynCall; emcc takes the list from a file (a "$" on the command
# line would go to the shell).
set(POUNCE_WEB_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/web-library-funcs.json)
file(WRITE ${POUNCE_WEB_LIBRARY_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# Makes `executable` a page in `site`: pounce.js and pounce.wasm, the asset
# shares of `assets_target` (staged in `folder`, which page.js writes into
# the file system), then the page's own files, its icons and its service
# worker.
function(pounce_web_page executable site assets_target folder)
  get_property(stamp TARGET ${assets_target} PROPERTY POUNCE_STAMP)
  add_dependencies(${executable} ${assets_target})
  set_target_properties(${executable} PROPERTIES
    OUTPUT_NAME pounce
    SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${site})
  # Linked again when the page's JavaScript changes.
  file(GLOB page_calls CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/js/*.js)
  set_property(TARGET ${executable} APPEND PROPERTY LINK_DEPENDS ${page_calls})
  target_link_options(${executable} PRIVATE
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${POUNCE_WEB_LIBRARY_FUNCS})
  file(GLOB page_files CONFIGURE_DEPENDS ${POUNCE_WEB_PAGE}/*)
  add_custom_command(
    OUTPUT ${site}/sw.js
    COMMAND python3 ${POUNCE_WEB_TOOLS}/finish_site.py ${site} ${POUNCE_WEB_PAGE}
            ${PROJECT_SOURCE_DIR}/assets/icon/icon.svg ${folder}-packed ${PROJECT_SOURCE_DIR}/docs/screenshots
    DEPENDS ${executable} ${stamp} ${page_files} ${POUNCE_WEB_TOOLS}/finish_site.py
            ${PROJECT_SOURCE_DIR}/assets/icon/icon.svg
    COMMENT "The page around ${executable}: icons, manifest, service worker"
    VERBATIM)
  add_custom_target(${executable}_page ALL DEPENDS ${site}/sw.js)
endfunction()
