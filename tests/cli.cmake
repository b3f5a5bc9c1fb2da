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
