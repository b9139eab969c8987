# The two generators: content/ becomes C++ tables and named ids, art/ becomes the resource folder.
set(generated_dir ${PROJECT_BINARY_DIR}/generated)
set(python ${PYTHON} -B)

set(generated_sources ${generated_dir}/Content/Tables.cpp)
set(generated_headers
    ${generated_dir}/Content/DoorZones.h ${generated_dir}/Content/MoveLines.h ${generated_dir}/Content/MoveIds.h
    ${generated_dir}/Content/Ids.h ${generated_dir}/Content/DialogIds.h ${generated_dir}/Content/MapIds.h
    ${generated_dir}/Content/Keys.h ${generated_dir}/Content/TextSources.h)
file(GLOB_RECURSE content_inputs CONFIGURE_DEPENDS content/* tools/contentgen/*.py art/catalogue.tsv)
add_custom_command(OUTPUT ${generated_dir}/content.stamp
    BYPRODUCTS ${generated_sources} ${generated_headers}
    COMMAND ${python} ${PROJECT_SOURCE_DIR}/tools/make_content.py ${PROJECT_SOURCE_DIR}/content ${generated_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated_dir}/content.stamp
    DEPENDS tools/make_content.py ${content_inputs}
    COMMENT "Compiling the content tables")
# No two names of the hero's slots may hold one slot of a saved array.
add_custom_command(OUTPUT ${generated_dir}/slots.stamp
    COMMAND ${python} ${PROJECT_SOURCE_DIR}/tools/check_slots.py ${PROJECT_SOURCE_DIR}/src/Core/Player/HeroSlots.h
        ${generated_dir}/slots.stamp
    DEPENDS tools/check_slots.py tools/contentgen/slots.py tools/contentgen/command.py tools/contentgen/table.py
        src/Core/Player/HeroSlots.h
    COMMENT "Checking the hero's slots")
add_custom_target(content DEPENDS ${generated_dir}/content.stamp ${generated_dir}/slots.stamp)

file(GLOB_RECURSE art_inputs CONFIGURE_DEPENDS art/* content/maps/* tools/contentgen/maps.py)
list(FILTER art_inputs EXCLUDE REGEX "__pycache__")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/resources.stamp
    COMMAND ${python} ${PROJECT_SOURCE_DIR}/tools/make_resources.py ${PROJECT_SOURCE_DIR}/art ${PROJECT_BINARY_DIR}/res
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/resources.stamp
    DEPENDS tools/make_resources.py ${art_inputs}
    COMMENT "Drawing the pictures")
file(GLOB help_pages CONFIGURE_DEPENDS cloud/help/*.html)
add_custom_target(resources DEPENDS ${PROJECT_BINARY_DIR}/resources.stamp ${help_pages}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/cloud/help ${PROJECT_BINARY_DIR}/res/help)
