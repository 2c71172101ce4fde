# Fails unless every word table in DATAS has the number of rows that its header gives.
#   cmake -DDATAS=<folder> -P TablesInStep.cmake
file(STRINGS "${DATAS}/qtzubworddata.h" declaration REGEX "nbOfElements=[0-9]+;")
string(REGEX MATCH "[0-9]+" expected "${declaration}")
if(expected STREQUAL "")
    message(FATAL_ERROR "${DATAS}/qtzubworddata.h declares no nbOfElements.")
endif()

file(GLOB tables "${DATAS}/qtzubworddata_*.cpp")
set(faults "")
foreach(table IN LISTS tables)
    file(READ "${table}" source)
    # One line a row, the last without its number.
    string(REGEX MATCHALL "\n(/\\*[0-9]+\\*/ )?QString::fromWCharArray\\(" rows "${source}")
    list(LENGTH rows found)
    if(NOT found EQUAL expected)
        get_filename_component(name "${table}" NAME)
        string(APPEND faults "\n  ${name} has ${found} rows")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "The word tables are out of step: qtzubworddata.h gives nbOfElements="
        "${expected}, but${faults}\nWrite the full set, every table and the header, from one "
        "run of the generator (generateFiles, or the window's Yes after rows were added or "
        "removed), and copy all of its files into ${DATAS}.")
endif()
