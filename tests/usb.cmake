# SPDX-License-Identifier: GPL-3.0-or-later
# valdorne-cli on a CH341A through the real libusb, the device played under
# umockdev (tests/usb/): no root, no hardware.
pkg_check_modules(UMOCKDEV IMPORTED_TARGET umockdev-1.0)
if(UMOCKDEV_FOUND AND TARGET valdorne-cli)
    add_executable(test_usb ${CMAKE_CURRENT_SOURCE_DIR}/usb/ch341a_usb_test.cpp)
    target_link_libraries(test_usb PRIVATE valdorne_simulation valdorne_bus PkgConfig::UMOCKDEV
        GTest::gtest)
    target_compile_definitions(test_usb PRIVATE VALDORNE_CLI="$<TARGET_FILE:valdorne-cli>")
    add_dependencies(test_usb valdorne-cli)
    valdorne_tests_gtest(test_usb ${etiquette})
endif()
