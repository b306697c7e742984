# The Debian package: `cpack -G DEB` in the build folder (scripts/package does it).
# It holds what `cmake --install` installs, under /usr.
set(GRACEFUL_MAINTAINER "Graceful trees maintainers <maintainers@users.noreply.c-seed-8d641997.example>"
    CACHE STRING "The Debian package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graceful)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT ${GRACEFUL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GRACEFUL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graceful labelings of trees: workbench, finder and counter")
set(CPACK_PACKAGE_DESCRIPTION "A workbench to label a tree by hand and check that the labeling is graceful,
a finder that lists every graceful labeling of a graph, and a counter that
lists one tree of every isomorphism class on n vertices, each window in an
English and a Slovak edition, started by graceful-try, graceful-find and
graceful-count; and the command line graceful for scripts and pipelines.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Runtime dependencies come from the programs' shared libraries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
