# SPDX-License-Identifier: GPL-3.0-or-later
# The window program stopped by signals, as a user's session or a service
# manager would stop it: run on a virtual X server (one at a time, as the
# captures), with xdotool to start a command.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
file(GLOB sources_signaux CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/signaux/*.cpp)
if(sources_signaux AND TARGET valdorne AND XVFB_RUN AND XDOTOOL)
    add_executable(test_signaux_fenetre ${sources_signaux})
    target_link_libraries(test_signaux_fenetre PRIVATE GTest::gtest_main)
    target_compile_definitions(test_signaux_fenetre PRIVATE
        VALDORNE_FENETRE="$<TARGET_FILE:valdorne>")
    add_dependencies(test_signaux_fenetre valdorne)
    add_test(NAME signaux_fenetre
        COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:test_signaux_fenetre>)
    set_tests_properties(signaux_fenetre PROPERTIES
        RESOURCE_LOCK xvfb
        TIMEOUT 120
        FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()
