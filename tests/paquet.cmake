# The desktop files are valid (the validators run where they are installed).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME Paquet.DesktopFileValide
        COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/valdorne.desktop)
endif()
if(APPSTREAMCLI)
    add_test(NAME Paquet.MetainfoValide
        COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
            ${CMAKE_SOURCE_DIR}/packaging/org.valdorne.Valdorne.metainfo.xml)
endif()
