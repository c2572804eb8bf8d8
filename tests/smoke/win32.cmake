# The Windows build's real-window and release tests: the real-window scripts of the Linux desktop
# run against zentrix.exe under Wine in their own Xvfb (tests/smoke/wine.sh), the command line,
# the portable zip and the installer. Each runs alone: they time what they see, and a Wine server
# serves one display at a time.
set(ZENTRIX_SHOTS ${CMAKE_BINARY_DIR}/smoke-shots)
set(wine_runner ${CMAKE_BINARY_DIR}/wine-run.sh)
set(on_wine bash ${CMAKE_CURRENT_SOURCE_DIR}/smoke/wine.sh ${wine_runner})
# write_test_save.exe runs under Wine too, given the save folder as Wine names it.
set(TEST_SAVE ${CMAKE_BINARY_DIR}/tests/write_test_save.sh)
file(GENERATE OUTPUT ${TEST_SAVE}
     CONTENT "#!/usr/bin/env bash\n# write_test_save.exe under Wine: <save folder> quiet|busy\nexec '${wine_runner}' '$<TARGET_FILE:write_test_save>' \"Z:$1\" \"$2\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
add_test(NAME smoke_real_window
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/smoke.sh ${ZENTRIX_OUTPUT_DIR} ${ZENTRIX_SHOTS})
add_test(NAME scaled_to_1920x1080
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/scaled.sh ${ZENTRIX_OUTPUT_DIR} 1920x1080
                 ${TEST_SAVE} ${ZENTRIX_SHOTS})
add_test(NAME window_resize_and_f11
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/window.sh ${ZENTRIX_OUTPUT_DIR} ${TEST_SAVE}
                 ${ZENTRIX_SHOTS})
add_test(NAME save_round_trip
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/roundtrip.sh ${ZENTRIX_OUTPUT_DIR}
                 ${CMAKE_CURRENT_SOURCE_DIR}/smoke/fixtures ${ZENTRIX_SHOTS})
add_test(NAME command_line
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/cli.sh ${ZENTRIX_OUTPUT_DIR} ${PROJECT_VERSION})
# What a player downloads: the zip unpacked and played, and the installer run silently into a
# Windows of its own, played and uninstalled.
add_test(NAME portable_zip
         COMMAND ${on_wine} ${CMAKE_CURRENT_SOURCE_DIR}/smoke/zip.sh ${ZENTRIX_ZIP} ${PROJECT_VERSION}
                 ${ZENTRIX_SHOTS})
add_test(NAME installer_silent
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/smoke/installer.sh ${wine_runner} ${ZENTRIX_INSTALLER}
                 ${ZENTRIX_SHOTS})
set_tests_properties(smoke_real_window scaled_to_1920x1080 window_resize_and_f11 save_round_trip
                     command_line portable_zip installer_silent
                     PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
