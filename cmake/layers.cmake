# tallyball_layer(<name> FOLDERS <folder>... [EXCLUDE <folder>] [USES <layer>...] [LIBRARIES <library>...])
#
# A static library of every source in the folders. It may include only its own headers and those of the layers that it
# uses, directly or not: anything else fails its build.
function(tallyball_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "EXCLUDE" "FOLDERS;USES;LIBRARIES")
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE source_patterns)
    list(TRANSFORM LAYER_FOLDERS APPEND /*.h OUTPUT_VARIABLE header_patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_patterns} ${header_patterns})
    if(LAYER_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "/src/${LAYER_EXCLUDE}/")
    endif()

    set(visible ${LAYER_FOLDERS})
    foreach(used IN LISTS LAYER_USES)
        get_target_property(folders ${used} VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.checked)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} VERBATIM COMMENT "Checking the includes of ${name}"
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DVISIBLE=${visible}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)

    add_library(${name} STATIC ${files} ${stamp} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# tallyball_program(<name> <source>... LINKS <library>...)
function(tallyball_program name)
    cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "LINKS")
    add_executable(${name} ${PROGRAM_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
