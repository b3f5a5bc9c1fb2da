# Pictures of the device commands of the main window, taken from a virtual X
# server while they run, saved in the build folder as commande_*.png.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET test_app_ui)
    add_test(NAME capture_commandes_peripherique
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:test_app_ui> --gtest_filter=CaptureCommandes.*)
    set_tests_properties(capture_commandes_peripherique PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb"
        RESOURCE_LOCK xvfb
        TIMEOUT 60
        FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()
