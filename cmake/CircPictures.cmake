# The pictures of docs/drawing.md, made again from the build's own programs:
# `cmake --build BUILD --target pictures` writes docs/circle.png and
# docs/flat-arc.png (rsvg-convert, librsvg2-bin). Run by the build, never by
# hand-drawn steps; not part of `all`, since it writes into the sources.
if(NOT DEFINED CIRC_PICTURE_STEP)
    find_program(CIRC_RSVG_CONVERT rsvg-convert)
    if(CIRC_RSVG_CONVERT AND NOT CMAKE_CROSSCOMPILING)
        add_custom_target(pictures
            COMMAND ${CMAKE_COMMAND} -DCIRC_PICTURE_STEP=1 -DCIRCXY=$<TARGET_FILE:circxy>
                    -DRSVG=${CIRC_RSVG_CONVERT} -DDOCS=${PROJECT_SOURCE_DIR}/docs -DWORK=${CMAKE_BINARY_DIR}/pictures
                    -P ${CMAKE_CURRENT_LIST_FILE}
            DEPENDS circxy
            COMMENT "The drawing's pictures in docs/")
    endif()
    return()
endif()

# The step itself (cmake -P): each picture from typed lines.
file(MAKE_DIRECTORY ${WORK})
foreach(picture "circle|\n\n\n\n\n\n" "flat-arc|-100\n0\n0\n3\n100\n0\n")
    string(REPLACE "|" ";" parts "${picture}")
    list(GET parts 0 name)
    list(GET parts 1 typed)
    file(WRITE ${WORK}/${name}.typed "${typed}")
    execute_process(COMMAND ${CIRCXY} --drawing ${WORK}/${name}.svg INPUT_FILE ${WORK}/${name}.typed
                    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "circxy drew no ${name}: status ${status}")
    endif()
    execute_process(COMMAND ${RSVG} -d 60 -p 60 -b white ${WORK}/${name}.svg -o ${DOCS}/${name}.png
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "rsvg-convert did not render ${name}: status ${status}")
    endif()
endforeach()
