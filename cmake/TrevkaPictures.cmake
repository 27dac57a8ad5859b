# The program's pictures: SVG drawings under resources/, rendered to PNG at build time and
# compiled into the library that shows them.
#
#   trevka_add_pictures(TARGET lib QRC resources/name.qrc)
#
# Each <file> of the qrc names a picture "images/....png"; its drawing is the same path
# with ".svg" under resources/ (or among the drawings resources/CMakeLists.txt makes).
# A "..._pressed.png" without a drawing of its own is the drawing of "....svg" or
# "..._normal.svg" in the highlight colour (resources/PictureRender.cpp). The library must call
# Q_INIT_RESOURCE(name) from code it always links, so the static linker keeps the pictures.
set(TREVKA_PICTURE_SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources)
set(TREVKA_PICTURE_GENERATED_DIR ${CMAKE_BINARY_DIR}/resources/drawings)

function(_trevka_picture_drawing picture out_drawing out_mode)
  string(REGEX REPLACE "\\.png$" ".svg" drawing "${picture}")
  foreach(dir ${TREVKA_PICTURE_SOURCE_DIR} ${TREVKA_PICTURE_GENERATED_DIR})
    if(EXISTS ${dir}/${drawing})
      set(${out_drawing} ${dir}/${drawing} PARENT_SCOPE)
      set(${out_mode} plain PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(picture MATCHES "_pressed\\.png$")
    foreach(suffix ".svg" "_normal.svg")
      string(REGEX REPLACE "_pressed\\.png$" "${suffix}" plain "${picture}")
      if(EXISTS ${TREVKA_PICTURE_SOURCE_DIR}/${plain})
        set(${out_drawing} ${TREVKA_PICTURE_SOURCE_DIR}/${plain} PARENT_SCOPE)
        set(${out_mode} pressed PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  message(FATAL_ERROR "picture ${picture}: no drawing ${drawing} under resources/")
endfunction()

function(trevka_add_pictures)
  cmake_parse_arguments(P "" "TARGET;QRC" "" ${ARGN})
  get_filename_component(name ${P_QRC} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/resources/${name})
  file(READ ${P_QRC} qrc_text)
  # The qrc beside the rendered pictures, so its relative paths name them; each picture
  # is followed by its double-size rendering "...@2x.png" (resources/PictureRender.cpp),
  # under the alias's name too, where Qt looks for it on a scaled screen. Written only
  # when it changes, so an unchanged qrc compiles nothing again.
  string(REGEX REPLACE "<file alias=\"([^\"]+)\\.png\">([^<]+)\\.png</file>"
         "<file alias=\"\\1.png\">\\2.png</file><file alias=\"\\1@2x.png\">\\2@2x.png</file>" qrc_out "${qrc_text}")
  string(REGEX REPLACE "<file>([^<]+)\\.png</file>" "<file>\\1.png</file><file>\\1@2x.png</file>" qrc_out "${qrc_out}")
  set(qrc_old "")
  if(EXISTS ${out}/${name}.qrc)
    file(READ ${out}/${name}.qrc qrc_old)
  endif()
  if(NOT qrc_old STREQUAL qrc_out)
    file(WRITE ${out}/${name}.qrc "${qrc_out}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${P_QRC})
  string(REGEX MATCHALL "<file[^>]*>[^<]+</file>" entries "${qrc_text}")
  set(manifest "")
  set(pictures "")
  set(drawings "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^<file[^>]*>([^<]+)</file>$" "\\1" picture "${entry}")
    if(picture IN_LIST pictures)
      continue()
    endif()
    _trevka_picture_drawing(${picture} drawing mode)
    list(APPEND pictures ${picture})
    list(APPEND drawings ${drawing})
    string(APPEND manifest "${drawing}|${out}/${picture}|${mode}\n")
  endforeach()
  list(TRANSFORM pictures PREPEND ${out}/ OUTPUT_VARIABLE rendered)
  list(TRANSFORM rendered REPLACE "\\.png$" "@2x.png" OUTPUT_VARIABLE rendered_double)
  list(APPEND rendered ${rendered_double})
  # Written only when it changes, so an unchanged qrc renders nothing again.
  file(CONFIGURE OUTPUT ${out}/${name}.manifest CONTENT "${manifest}" @ONLY)
  add_custom_command(
    OUTPUT ${rendered}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:trevka_picture_render> ${out}/${name}.manifest
    DEPENDS trevka_picture_render ${drawings} ${out}/${name}.manifest
    COMMENT "Rendering the pictures of ${name}.qrc"
    VERBATIM)
  add_custom_command(
    OUTPUT ${out}/qrc_${name}.cpp
    COMMAND Qt5::rcc --name ${name} --output ${out}/qrc_${name}.cpp ${out}/${name}.qrc
    DEPENDS ${rendered} ${out}/${name}.qrc
    WORKING_DIRECTORY ${out}
    VERBATIM)
  set_source_files_properties(${out}/qrc_${name}.cpp PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
  target_sources(${P_TARGET} PRIVATE ${out}/qrc_${name}.cpp)
endfunction()
