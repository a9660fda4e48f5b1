# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it makes a package. A Debian package that does not name the libraries its
# program links installs without a word and then fails to start, so its makers must be there.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(KV_SHLIBDEPS dpkg-shlibdeps)
  find_program(KV_FILE file)
  if(NOT KV_SHLIBDEPS OR NOT KV_FILE)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps (package dpkg-dev) and file to find the "
                        "libraries it depends on: run tools/install-deps.sh package, then cpack again.")
  endif()
endif()
