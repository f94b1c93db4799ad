# Installs the game into a fresh prefix and checks the tree: exactly the
# files a desktop game needs, the data byte for byte as built, the desktop
# entry and AppStream metadata accepted by their validators.
#   cmake -DBUILD=... -DPREFIX=... -DAPP_ID=... -DDATA_FROM_PROGRAM=...
#         -DCONTENT=ON|OFF -DFONT_LICENSE=ON|OFF -P install_tree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected bin/tovanic share/tovanic/tovanic-font.ttf
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml)
if(FONT_LICENSE)
  list(APPEND expected share/doc/tovanic/font-license)
endif()
if(CONTENT)
  foreach(f gsx.akn bsx.akn csx.akn se.akn bgm.akn bin.akn icon.png)
    list(APPEND expected share/tovanic/${f})
  endforeach()
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " a "${installed}")
  string(REPLACE ";" "\n  " b "${expected}")
  message(FATAL_ERROR "installed:\n  ${a}\nexpected:\n  ${b}")
endif()

# The program finds its data at this path relative to itself.
if(NOT EXISTS ${PREFIX}/bin/${DATA_FROM_PROGRAM}/tovanic-font.ttf)
  message(FATAL_ERROR "bin/${DATA_FROM_PROGRAM} holds no font")
endif()
foreach(f ${installed})
  get_filename_component(name ${f} NAME)
  if(f MATCHES "^share/tovanic/" AND NOT name STREQUAL "tovanic-font.ttf")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIX}/${f} ${BUILD}/${name}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${f} differs from the built ${name}")
    endif()
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/bin OR NOT EXISTS ${PREFIX}/bin/tovanic)
  message(FATAL_ERROR "no program")
endif()
execute_process(COMMAND test -x ${PREFIX}/bin/tovanic RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "bin/tovanic is not executable")
endif()

# Each icon is a PNG of its folder's size.
if(CONTENT)
  foreach(size 16 24 32 48 64 128 256)
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 magic)
    string(SUBSTRING "${head}" 32 16 dims)
    math(EXPR w "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" w "${w}")
    string(LENGTH "${w}" n)
    while(n LESS 8)
      set(w "0${w}")
      string(LENGTH "${w}" n)
    endwhile()
    if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "${w}${w}")
      message(FATAL_ERROR "the ${size}x${size} icon is not a ${size}x${size} PNG (${head})")
    endif()
  endforeach()
endif()

# The validators of the desktop entry and the metadata, where installed (CI
# installs both).
find_program(DESKTOP_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_VALIDATE)
  execute_process(COMMAND ${DESKTOP_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed: desktop entry not validated")
endif()
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                          ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWIP]:")
    message(FATAL_ERROR "appstreamcli validate: ${out}")
  endif()
else()
  message(STATUS "appstreamcli not installed: metadata not validated")
endif()
file(REMOVE_RECURSE ${PREFIX})
