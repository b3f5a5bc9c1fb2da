# SPDX-License-Identifier: GPL-3.0-or-later
# valdorne-cli run as a user runs it, on the simulated adapter.
file(GLOB sources_cli_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/cli/*.cpp)
if(sources_cli_tests AND TARGET valdorne-cli)
    add_executable(test_cli ${sources_cli_tests})
    target_link_libraries(test_cli PRIVATE valdorne_ligne valdorne_files valdorne_simulation valdorne_bus
        GTest::gtest_main)
    target_include_directories(test_cli PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(test_cli PRIVATE
        VALDORNE_CLI="$<TARGET_FILE:valdorne-cli>"
        VALDORNE_COMPLETION="${CMAKE_SOURCE_DIR}/packaging/valdorne-cli.bash"
        VALDORNE_DOSSIER_BUILD="${CMAKE_BINARY_DIR}"
        VALDORNE_SOURCES="${CMAKE_SOURCE_DIR}"
        VALDORNE_FENETRE="$<TARGET_FILE:valdorne>")
    add_dependencies(test_cli valdorne-cli valdorne)
    valdorne_tests_gtest(test_cli ${etiquette})
endif()

# The window program's own line: the version and the help need no display.
find_program(ENV_PROGRAMME env)
if(TARGET valdorne AND ENV_PROGRAMME)
    foreach(cas "Version;--version;^valdorne ${PROJECT_VERSION}\n$"
                "Aide;--help;^Usage: valdorne .*--data-folder.*FILE")
        list(GET cas 0 nom)
        list(GET cas 1 option)
        list(GET cas 2 attendu)
        add_test(NAME Valdorne.${nom}SansAffichage
            COMMAND ${ENV_PROGRAMME} -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
                $<TARGET_FILE:valdorne> ${option})
        set_tests_properties(Valdorne.${nom}SansAffichage PROPERTIES PASS_REGULAR_EXPRESSION "${attendu}")
    endforeach()
    # A bad line is bad usage (2) whether a display is there or not.
    add_test(NAME Valdorne.MauvaiseOptionSansAffichage
        COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" --bogus; test $? -eq 2"
            $<TARGET_FILE:valdorne>)
endif()

# The same program on a kernel played by the tests (essai/ports_factices.cpp),
# for the port problems a real machine gives; it never opens a real port.
if(TARGET valdorne_cli)
    add_executable(valdorne-cli-essai ${CMAKE_SOURCE_DIR}/src/app/cli/main.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/app/cli/essai/ports_factices.cpp)
    target_include_directories(valdorne-cli-essai PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(valdorne-cli-essai PRIVATE valdorne_cli)
    target_compile_definitions(valdorne-cli-essai PRIVATE VALDORNE_VERSION="${PROJECT_VERSION}")
    if(TARGET test_cli)
        target_compile_definitions(test_cli PRIVATE
            VALDORNE_CLI_ESSAI="$<TARGET_FILE:valdorne-cli-essai>")
        add_dependencies(test_cli valdorne-cli-essai)
    endif()
endif()
