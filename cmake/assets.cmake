# Programs look for their assets in ../share/tallyball beside themselves, in the build folder as after installing.
set(asset_folder ${PROJECT_BINARY_DIR}/share/tallyball)
file(MAKE_DIRECTORY ${asset_folder}/fonts)

file(GLOB asset_entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS asset_entries)
    file(RELATIVE_PATH target ${asset_folder} ${PROJECT_SOURCE_DIR}/assets/${entry})
    file(CREATE_LINK ${target} ${asset_folder}/${entry} SYMBOLIC)
endforeach()

foreach(weight IN ITEMS ExtraBold Medium)
    find_file(FONT_${weight} LeagueSpartan-${weight}.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
    configure_file(${FONT_${weight}} ${asset_folder}/fonts/LeagueSpartan-${weight}.otf COPYONLY)
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ ${asset_folder}/fonts DESTINATION share/tallyball)
