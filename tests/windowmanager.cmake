# SPDX-License-Identifier: GPL-3.0-or-later
# The main window under a real window manager (openbox on its own Xvfb): where
# it goes from one run to the next. Leaves a picture in the build folder.
find_program(OPENBOX openbox)
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
find_program(XWININFO xwininfo)
find_program(XPROP xprop)
find_program(IMPORT import)
if(OPENBOX AND XVFB AND XDOTOOL AND XWININFO AND XPROP AND IMPORT AND TARGET valdorne)
    add_test(NAME Fenetre.PositionSousOpenbox
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/app/position_sous_openbox.sh
            $<TARGET_FILE:valdorne> ${CMAKE_BINARY_DIR})
    set_tests_properties(Fenetre.PositionSousOpenbox PROPERTIES
        RESOURCE_LOCK xvfb
        TIMEOUT 120)
endif()
