# Installs もくれん帳 where a Linux desktop looks for a program, and packs the
# same tree as a Debian package (`cpack -G DEB` in the build folder):
#
#   bin/mokuren                          the program; works in the current folder
#   bin/mokuren-launch                   the menu's way in: runs it in ~/もくれん帳
#   lib/mokuren/libmokuren_charts.so     the chart window, loaded by the program
#                                        on first use from <folder of the program>/../lib/mokuren
#   share/mokuren/help.txt               found by the help menu as
#                                        <folder of the program>/../share/mokuren/help.txt
#   share/applications/io.github.mokuren.Mokuren.desktop
#                                        the menu entry
#   share/metainfo/io.github.mokuren.Mokuren.metainfo.xml
#                                        what a software centre lists
#   share/icons/hicolor/<size>/apps/     the icon, as PNGs and as the SVG
include(GNUInstallDirs)

set(mokuren_resources "${PROJECT_SOURCE_DIR}/resources")

install(TARGETS mokuren RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS "${mokuren_resources}/mokuren-launch" DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS mokuren_charts LIBRARY DESTINATION ${mokuren_charts_install_dir})
install(FILES "${mokuren_resources}/help.txt" DESTINATION ${CMAKE_INSTALL_DATADIR}/mokuren)
install(FILES "${mokuren_resources}/io.github.mokuren.Mokuren.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 24 32 48 64 128 256)
    install(FILES "${mokuren_resources}/icons/${size}x${size}/mokuren.png"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${mokuren_resources}/mokuren.svg"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The program run from the build folder finds the help text beside itself.
configure_file("${mokuren_resources}/help.txt" "${CMAKE_BINARY_DIR}/help.txt" COPYONLY)

# The menu entry names the launcher by its full path: the desktop's own
# PATH often lacks the chosen prefix (~/.local/bin, /opt/...). The prefix
# is only known when installing (`cmake --install --prefix`, or /usr when
# packing), so the entry is written then.
install(CODE "set(mokuren_entry_source \"${mokuren_resources}/io.github.mokuren.Mokuren.desktop\")
set(mokuren_entry_stage \"${CMAKE_BINARY_DIR}/install-stage\")
set(mokuren_bindir \"${CMAKE_INSTALL_BINDIR}\")
set(mokuren_datadir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
    if(IS_ABSOLUTE "${mokuren_bindir}")
        set(launcher "${mokuren_bindir}/mokuren-launch")
    else()
        set(launcher "${CMAKE_INSTALL_PREFIX}/${mokuren_bindir}/mokuren-launch")
    endif()
    # Exec= quoting of the desktop entry format: a plain path as it is;
    # otherwise in double quotes, with " ` $ \ escaped, and the backslashes
    # of that doubled once more as any string value's are.
    string(REPLACE "%" "%%" exec "${launcher}")
    if(NOT exec MATCHES "^[-A-Za-z0-9/._+]+$")
        string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
        string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
    endif()
    string(REPLACE "\\" "\\\\" try_exec "${launcher}")

    file(READ "${mokuren_entry_source}" entry)
    foreach(key Exec TryExec)
        if(NOT entry MATCHES "\n${key}=mokuren-launch\n")
            message(FATAL_ERROR "the menu entry has no line ${key}=mokuren-launch to fill in")
        endif()
    endforeach()
    string(REPLACE "\nExec=mokuren-launch\n" "\nExec=${exec}\n" entry "${entry}")
    string(REPLACE "\nTryExec=mokuren-launch\n" "\nTryExec=${try_exec}\n" entry "${entry}")
    file(WRITE "${mokuren_entry_stage}/io.github.mokuren.Mokuren.desktop" "${entry}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${mokuren_datadir}/applications"
        TYPE FILE FILES "${mokuren_entry_stage}/io.github.mokuren.Mokuren.desktop")
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mokuren)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "もくれん帳 開発チーム")
set(CPACK_PACKAGE_CONTACT "もくれん帳 開発チーム")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household account book with a Japanese user interface")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
もくれん帳 records a household's daily spending, one ledger a calendar year:
up to ten items a day, a memo for each day, totals per item for a month, a
year, a closing-day period or any run of days, and a spending goal. Ledgers
are small Shift_JIS text files in the folder the program runs in; started
from the desktop menu, that folder is ~/もくれん帳.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The Qt libraries come from dpkg-shlibdeps; the designed fonts' metric
# twins and Qt's own Japanese texts (its dialogs and context menus) are not
# a library, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)

# The installed tree as the desktop sees it; needs no root and no display.
add_test(NAME install_tree COMMAND "${PROJECT_SOURCE_DIR}/tests/package/check-install" "${CMAKE_BINARY_DIR}")
