# Writes the AppStream metadata from its template at build time:
#   cmake -D TEMPLATE=<metainfo template> -D OUTPUT=<file> -D TS_DIR=<translations folder>
#         -D HOMEPAGE_URL=<url> -D BUGTRACKER_URL=<url> -D SCREENSHOT_URL=<url> -P Metainfo.cmake
# A URL left empty leaves its element out (no screenshots without SCREENSHOT_URL), so the
# metadata names no address that does not exist. <languages> gives each translation's share of
# translated texts, counted in its .ts file, so a new language is counted as soon as it is there.
file(READ ${TEMPLATE} metainfo)

file(GLOB ts_files ${TS_DIR}/quillion_*.ts)
list(SORT ts_files)
set(languages "  <languages>\n")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^quillion_" "" language ${name})
  file(READ ${ts} texts)
  string(REGEX MATCHALL "<translation[ >]" all "${texts}")
  string(REGEX MATCHALL "<translation[^>]*type=\"(unfinished|vanished|obsolete)\"" open "${texts}")
  list(LENGTH all total)
  list(LENGTH open untranslated)
  if(total EQUAL 0)
    continue()
  endif()
  math(EXPR percentage "100 * (${total} - ${untranslated}) / ${total}")
  string(APPEND languages "    <lang percentage=\"${percentage}\">${language}</lang>\n")
endforeach()
string(APPEND languages "  </languages>")

if(SCREENSHOT_URL STREQUAL "")
  string(REGEX REPLACE "\n *<!-- screenshots -->.*<!-- end of screenshots -->" "" metainfo
                       "${metainfo}")
else()
  string(REGEX REPLACE "\n *<!-- (end of )?screenshots -->" "" metainfo "${metainfo}")
endif()
set(QUILLION_HOMEPAGE_URL ${HOMEPAGE_URL})
set(QUILLION_BUGTRACKER_URL ${BUGTRACKER_URL})
set(QUILLION_SCREENSHOT_URL ${SCREENSHOT_URL})
set(QUILLION_METAINFO_LANGUAGES "${languages}")
string(CONFIGURE "${metainfo}" metainfo @ONLY)
string(REGEX REPLACE "\n *<url type=\"[a-z-]+\"></url>" "" metainfo "${metainfo}")
string(REGEX REPLACE "\n\n\n+" "\n\n" metainfo "${metainfo}") # where elements were left out
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${metainfo}" @ONLY)
