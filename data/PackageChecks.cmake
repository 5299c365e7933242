# Read by cpack before it builds a package: a .deb names its maintainer, and there is no
# default one to fall back on.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGE_CONTACT)
  message(FATAL_ERROR "The package needs a maintainer: configure with "
                      "-DQUILLION_PACKAGER=\"Name <address>\" (or make package "
                      "PACKAGER=\"Name <address>\").")
endif()
