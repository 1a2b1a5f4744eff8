# Run with cmake -DMODULES=<the project's cmake folder> -P XmlTextTest.cmake.
list(APPEND CMAKE_MODULE_PATH ${MODULES})
include(XmlText)
foreach(case
        "/usr/local|/usr/local"
        "/opt/R&D <new>|/opt/R&amp;D &lt;new&gt;"
        "/opt/\"quoted\" and 'single'|/opt/&quot;quoted&quot; and &apos;single&apos;"
        "/opt/&amp;|/opt/&amp;amp;")
    string(FIND "${case}" "|" _bar)
    string(SUBSTRING "${case}" 0 ${_bar} _text)
    math(EXPR _start "${_bar} + 1")
    string(SUBSTRING "${case}" ${_start} -1 _expected)
    sorvane_xml_text(_written "${_text}")
    if(NOT _written STREQUAL _expected)
        message(FATAL_ERROR "'${_text}' was written '${_written}', not '${_expected}'")
    endif()
endforeach()
