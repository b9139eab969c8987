# The game looks for its resources beside itself, and then in ../share/gooseridge.
install(TARGETS gooseridge gooseridge-cloud DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/res DESTINATION share/gooseridge)
install(FILES tools/gooseridge.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/res/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME gooseridge.png)
