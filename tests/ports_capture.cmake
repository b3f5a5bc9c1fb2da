# The port test window photographed on a real X server (Xvfb), saved as
# capture_fenetre_test_port.png in the build folder.
find_program(XVFB_RUN xvfb-run)
if(TARGET test_bus_ui AND XVFB_RUN)
    add_test(NAME capture_fenetre_test_port
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            $<TARGET_FILE:test_bus_ui> --gtest_filter=CaptureFenetreTestPort.*)
    set_tests_properties(capture_fenetre_test_port PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb"
        RESOURCE_LOCK xvfb
        TIMEOUT 60
        FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()
