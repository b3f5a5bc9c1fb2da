# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the windows taken on a virtual X server (Xvfb), left in the build
# folder for anyone to look at (make screenshots copies them into docs/).
# One Xvfb at a time: xvfb-run -a races for a display when several start together.
find_program(XVFB_RUN xvfb-run)

function(valdorne_capture nom programme filtre)
    if(XVFB_RUN AND TARGET ${programme})
        add_test(NAME ${nom}
            COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${programme}>
                --gtest_filter=${filtre})
        set_tests_properties(${nom} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;VALDORNE_CAPTURES=${CMAKE_BINARY_DIR}/captures"
            RESOURCE_LOCK xvfb
            TIMEOUT 120
            FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
    endif()
endfunction()

valdorne_capture(capture_fenetre_principale test_app_ui "Capture.*")
valdorne_capture(capture_commandes_peripherique test_app_ui "CaptureCommandes.*")
valdorne_capture(capture_fenetres_info test_app_ui "CaptureFenetresInfo.*")
valdorne_capture(capture_fenetre_test_port test_bus_ui "CaptureFenetreTestPort.*")
