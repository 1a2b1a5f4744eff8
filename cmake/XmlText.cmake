# sorvane_xml_text(OUT TEXT): TEXT written as XML character data (also fit for an attribute in
# either quote): "&", "<", ">", '"' and "'" as their entities.
function(sorvane_xml_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
