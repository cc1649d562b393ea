# The manual pages as this build has them (man/*.1 made into
# ${PROJECT_BINARY_DIR}/man/*.1 at configure). A page tells of the line
# editor's keys in blocks that the build keeps or leaves out, as it has the
# editor (CIRC_HAVE_LINE_EDITOR) or not:
#   .\" [editor
#   lines for a build with the line editor
#   .\" ][no editor
#   .\"lines for a build without it, each made a comment by its first three
#   .\"characters, which the build takes off
#   .\" ]
# The page in the source tree reads as the editor's, the other lines being
# comments to roff.

# circ_manual_page(<page> <variable>): makes man/<page> for this build and
# sets <variable> to the page made.
function(circ_manual_page page variable)
    set(source ${PROJECT_SOURCE_DIR}/man/${page})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    set(open ".\\\" [editor\n")
    set(other ".\\\" ][no editor\n")
    set(close ".\\\" ]\n")
    set(made "")
    while(TRUE)
        string(FIND "${text}" "${open}" start)
        if(start EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${start} before)
        string(LENGTH "${open}" n)
        math(EXPR start "${start} + ${n}")
        string(SUBSTRING "${text}" ${start} -1 text)
        string(FIND "${text}" "${other}" middle)
        string(FIND "${text}" "${close}" end)
        if(middle EQUAL -1 OR end EQUAL -1 OR end LESS middle)
            message(FATAL_ERROR "${source}: a block of the line editor without its \"][no editor\" or \"]\"")
        endif()
        string(SUBSTRING "${text}" 0 ${middle} with_editor)
        string(LENGTH "${other}" n)
        math(EXPR from "${middle} + ${n}")
        math(EXPR length "${end} - ${from}")
        string(SUBSTRING "${text}" ${from} ${length} without_editor)
        string(LENGTH "${close}" n)
        math(EXPR end "${end} + ${n}")
        string(SUBSTRING "${text}" ${end} -1 text)
        if(CIRC_HAVE_LINE_EDITOR)
            string(APPEND made "${before}${with_editor}")
        else()
            string(REGEX REPLACE "(^|\n)\\.\\\\\"" "\\1" without_editor "${without_editor}")
            string(APPEND made "${before}${without_editor}")
        endif()
    endwhile()
    string(APPEND made "${text}")
    set(output ${PROJECT_BINARY_DIR}/man/${page})
    file(WRITE ${output}.new "${made}")
    configure_file(${output}.new ${output} COPYONLY)
    file(REMOVE ${output}.new)
    set(${variable} ${output} PARENT_SCOPE)
endfunction()
