# valdorne-cli run as a user runs it, on the simulated adapter.
file(GLOB sources_cli_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/cli/*.cpp)
if(sources_cli_tests AND TARGET valdorne-cli)
    add_executable(test_cli ${sources_cli_tests})
    target_link_libraries(test_cli PRIVATE valdorne_files valdorne_bus GTest::gtest_main)
    target_compile_definitions(test_cli PRIVATE
        VALDORNE_CLI="$<TARGET_FILE:valdorne-cli>"
        VALDORNE_DOSSIER_BUILD="${CMAKE_BINARY_DIR}")
    add_dependencies(test_cli valdorne-cli)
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
endif()
