# The desktop's view of the game: icons (from our own pixel art, at the usual sizes), a
# .desktop entry for each program and the AppStream metainfo, and the install rules that put
# the programs in bin/, the data in share/marrowen/ and these where desktops look for them.
set(MW_DESKTOP_SRC ${CMAKE_CURRENT_LIST_DIR})
set(MW_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${MW_DESKTOP_BUILD})
set(MW_ICON_SIZES 16 32 48 64 128 256)
file(GLOB mw_icon_art ${MW_DESKTOP_SRC}/*.txt ${MW_DESKTOP_SRC}/*.sheet)

set(mw_icons "")
foreach(program marrowen maconfig)
  foreach(size ${MW_ICON_SIZES})
    math(EXPR zoom "${size} / 16")
    set(out ${MW_DESKTOP_BUILD}/icons/${size}/${program}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_DESKTOP_BUILD}/icons/${size}
      COMMAND mwpicture ${MW_DESKTOP_SRC}/${program}.sheet ${out} --zoom ${zoom} --icon
      DEPENDS mwpicture ${mw_icon_art} ${CMAKE_SOURCE_DIR}/content/pictures/mychar/body_left.txt
      COMMENT "Icon ${program} ${size}x${size}" VERBATIM)
    list(APPEND mw_icons ${out})
  endforeach()
endforeach()
add_custom_target(mw_icons ALL DEPENDS ${mw_icons})

configure_file(${MW_DESKTOP_SRC}/org.marrowen.Marrowen.metainfo.xml
  ${MW_DESKTOP_BUILD}/org.marrowen.Marrowen.metainfo.xml @ONLY)

# Programs and data.
install(TARGETS marrowen maconfig RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MW_DATA_DIR}/ DESTINATION ${MW_INSTALL_DATADIR}/data)

# The entries name the programs by their full installed path, known only when installing
# (cmake --install --prefix and CPack choose it then).
foreach(entry "marrowen org.marrowen.Marrowen" "maconfig org.marrowen.Maconfig")
  separate_arguments(parts UNIX_COMMAND "${entry}")
  list(GET parts 0 program)
  list(GET parts 1 id)
  install(CODE "
    set(MW_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    configure_file(\"${MW_DESKTOP_SRC}/${program}.desktop.in\" \"${MW_DESKTOP_BUILD}/${id}.desktop\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         TYPE FILE FILES \"${MW_DESKTOP_BUILD}/${id}.desktop\")")
  foreach(size ${MW_ICON_SIZES})
    install(FILES ${MW_DESKTOP_BUILD}/icons/${size}/${program}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
  endforeach()
endforeach()
install(FILES ${MW_DESKTOP_BUILD}/org.marrowen.Marrowen.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marrowen)

# The Debian package: make package, or cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowen)
set(CPACK_PACKAGE_VERSION ${MW_VERSION})
set(CPACK_PACKAGE_VENDOR "The Marrowen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action and exploration game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Marrowen is a two-dimensional side-scrolling action and exploration game: walk, jump, "
  "swim and fly through a world of caves, talk to its people, and fight with weapons that "
  "level up. It comes with maconfig, its settings dialog.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Marrowen developers <marrowen@localhost>")
# Libraries from the programs themselves; the fonts the text is drawn with are found through
# fontconfig at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_STRIP_FILES ON)
include(CPack)
