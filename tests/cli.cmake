# valdorne-cli run as a user runs it, on the simulated adapter.
file(GLOB sources_cli_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/cli/*.cpp)
if(sources_cli_tests AND TARGET valdorne-cli)
    add_executable(test_cli ${sources_cli_tests})
    target_link_libraries(test_cli PRIVATE valdorne_files valdorne_bus GTest::gtest_main)
    target_compile_definitions(test_cli PRIVATE
        VALDORNE_CLI="$<TARGET_FILE:valdorne-cli>"
        VALDORNE_DOSSIER_BUILD="${CMAKE_BINARY_DIR}")
    add_dependencies(test_cli valdorne-cli)
    gtest_discover_tests(test_cli DISCOVERY_TIMEOUT 30)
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
