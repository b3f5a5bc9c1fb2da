# Screenshots of the schematic, about and help windows on a real X server
# (Xvfb), left in <build>/captures for anyone to look at.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET test_app_ui)
    # -n: start the display search away from xvfb-run's default, so that
    # other Xvfb tests running at the same time do not race for it.
    add_test(NAME infos_capture
        COMMAND ${XVFB_RUN} -a -n 140 -s "-screen 0 1024x768x24"
            env QT_QPA_PLATFORM=xcb VALDORNE_CAPTURES=${CMAKE_BINARY_DIR}/captures
            $<TARGET_FILE:test_app_ui> --gtest_filter=CaptureFenetresInfo.*)
    set_tests_properties(infos_capture PROPERTIES TIMEOUT 120 RESOURCE_LOCK xvfb)
endif()
