# The main window's picture, taken from a virtual X server, saved in the build
# folder as fenetre_principale.png (and fenetre_principale_oem.png).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET test_app_ui)
    add_test(NAME capture_fenetre_principale
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            env QT_QPA_PLATFORM=xcb $<TARGET_FILE:test_app_ui> --gtest_filter=Capture.*)
    set_tests_properties(capture_fenetre_principale PROPERTIES TIMEOUT 60)
endif()
