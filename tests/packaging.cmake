# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop files are valid, and the Debian package is clean (the checkers run
# where they are installed; scripts/install-deps.sh installs them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(LINTIAN lintian)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME Paquet.DesktopFileValide
        COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/org.valdorne.Valdorne.desktop)
endif()
if(APPSTREAMCLI)
    add_test(NAME Paquet.MetainfoValide
        COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
            ${CMAKE_SOURCE_DIR}/packaging/org.valdorne.Valdorne.metainfo.xml)
endif()
if(LINTIAN)
    add_test(NAME Paquet.LintianSansErreurNiAvertissement
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/verifier-paquet.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(Paquet.LintianSansErreurNiAvertissement PROPERTIES TIMEOUT 300)
endif()
find_program(APT_CACHE apt-cache)
if(APT_CACHE)
    add_test(NAME Paquet.DependancesConnuesDApt
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/paquets_connus.sh)
    set_tests_properties(Paquet.DependancesConnuesDApt PROPERTIES SKIP_RETURN_CODE 77)
endif()
# The README's build for a distribution, in a folder of its own (a minute or two);
# once per suite: the sanitizer build's run would build the same thing again.
if(NOT VALDORNE_SANITIZE)
    add_test(NAME Paquet.ConstructionDistributionSansAvertissement
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/construction_distribution.sh)
    set_tests_properties(Paquet.ConstructionDistributionSansAvertissement PROPERTIES TIMEOUT 900)
endif()
