#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR, as a packager does, and checks that the tree holds
# exactly the files a desktop needs, each where it belongs and each what it should be.
#   check_installed_tree.sh <build folder> <application id> <version> plain|debian <source folder>
# plain: what `cmake --install` puts in place; debian: the components the .deb is made of.
set -euo pipefail
build=$1 id=$2 version=$3 setup=$4 source=$5
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

share=usr/share
sides=(16 22 24 32 48 64 128 256)
expected=(
  "$share/applications/$id.desktop"
  "$share/metainfo/$id.metainfo.xml"
  "$share/icons/hicolor/scalable/apps/$id.svg"
)
for side in "${sides[@]}"; do
  expected+=("$share/icons/hicolor/${side}x${side}/apps/$id.png")
done
# The manual page in each language it is written in (data/man/quillion.<language>.6).
languages=()
for page in "$source"/data/man/quillion.*.6; do
  page=${page##*/quillion.}
  languages+=("${page%.6}")
done
case $setup in
  plain)
    DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
    program=usr/bin/quillion
    expected+=("$program" "$share/man/man6/quillion.6" "$share/doc/quillion/LICENSE")
    for language in "${languages[@]}"; do expected+=("$share/man/$language/man6/quillion.6"); done
    ;;
  debian)
    for component in game debian; do
      DESTDIR=$stage cmake --install "$build" --prefix /usr --component "$component" >/dev/null
    done
    program=usr/games/quillion
    expected+=("$program" "$share/man/man6/quillion.6.gz" "$share/doc/quillion/copyright"
               "$share/doc/quillion/changelog.gz")
    for language in "${languages[@]}"; do expected+=("$share/man/$language/man6/quillion.6.gz"); done
    ;;
  *) echo "unknown setup $setup" >&2; exit 2 ;;
esac

failures=()
fail() { failures+=("$*"); }

# Exactly the expected files: nothing missing, nothing stray (a library, a test program).
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$stage" && find . -type f -printf '%P\n' | sort) \
  || fail "the installed files differ from the expected ones (< expected, > installed)"

[ -x "$stage/$program" ] || fail "$program is not executable"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/$program" --version || true)
[ "$answer" = "quillion $version" ] || fail "$program --version said '$answer'"

entry=$stage/$share/applications/$id.desktop
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the desktop entry's Icon is not $id"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "${program##*/}" ] || fail "the desktop entry's Exec is not ${program##*/}"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$stage/$share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo launches no $id.desktop"

for side in "${sides[@]}"; do
  png=$stage/$share/icons/hicolor/${side}x${side}/apps/$id.png
  [ -f "$png" ] || continue
  size=$(identify -format '%m %wx%h' "$png" 2>&1) || true
  [ "$size" = "PNG ${side}x${side}" ] || fail "${side}x${side} icon is '$size'"
done
grep -q '<svg' "$stage/$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

if [ "$setup" = plain ]; then
  grep -q '^\.SH FILES' "$stage/$share/man/man6/quillion.6" || fail "the manual page has no FILES"
  for language in "${languages[@]}"; do
    cmp -s "$source/data/man/quillion.$language.6" "$stage/$share/man/$language/man6/quillion.6" \
      || fail "the $language manual page is not data/man/quillion.$language.6"
  done
  grep -q 'Version 3, 29 June 2007' "$stage/$share/doc/quillion/LICENSE" || fail "LICENSE is not the GPL 3"
else
  gzip -t "$stage/$share/man/man6/quillion.6.gz" "$stage/$share/doc/quillion/changelog.gz" \
    || fail "a compressed file is no gzip"
  for language in "${languages[@]}"; do
    gzip -dc "$stage/$share/man/$language/man6/quillion.6.gz" | cmp -s "$source/data/man/quillion.$language.6" - \
      || fail "the $language manual page is not data/man/quillion.$language.6, compressed"
  done
  grep -q '^License: GPL-3+' "$stage/$share/doc/quillion/copyright" || fail "the copyright file names no GPL-3+"
  grep -q '@' "$stage/$share/doc/quillion/copyright" && fail "the copyright file keeps a placeholder"
  if command -v readelf >/dev/null; then
    readelf -S "$stage/$program" | grep -q ' \.comment ' && fail "$program keeps the compiler's .comment"
  fi
fi

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${failures[@]}"
  exit 1
fi
echo "installed tree ($setup) complete: ${#expected[@]} files"
