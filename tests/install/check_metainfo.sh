#!/usr/bin/env bash
# The AppStream metadata as the build writes it, in both its shapes: with no URL given (no
# <url>, no <screenshots>) and with all three. Each validates with appstreamcli --pedantic and
# without a word; appstream-util, where installed, accepts both (its strict check wants a home
# page, so the shape without one gets its relaxed check). <languages> counts the share of
# translated texts of every .ts file, a made-up one with an unfinished text included.
#   check_metainfo.sh <source folder> <application id>
set -euo pipefail
source=$1 id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=()
fail() { failures+=("$*"); }

mkdir -p "$work/ts"
cp "$source"/translations/quillion_*.ts "$work/ts/"
cat >"$work/ts/quillion_eo.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="eo">
<context><name>X</name>
<message><source>a</source><translation>a</translation></message>
<message><source>b</source><translation>b</translation></message>
<message><source>c</source><translation>c</translation></message>
<message><source>d</source><translation type="unfinished"></translation></message>
</context>
</TS>
TS

write() { # <folder> <home page> <bug tracker> <screenshots>
  mkdir -p "$1"
  cmake -D TEMPLATE="$source/data/$id.metainfo.xml" -D OUTPUT="$1/$id.metainfo.xml" \
        -D TS_DIR="$work/ts" -D HOMEPAGE_URL="$2" -D BUGTRACKER_URL="$3" -D SCREENSHOT_URL="$4" \
        -P "$source/data/Metainfo.cmake"
}
write "$work/bare" "" "" ""
write "$work/full" https://example.org/quillion https://example.org/quillion/issues \
  https://example.org/quillion/docs

for shape in bare full; do
  file=$work/$shape/$id.metainfo.xml
  said=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) || fail "$shape: appstreamcli failed"
  grep -qE '^[EWIP]: ' <<<"$said" && fail "$shape: appstreamcli says: $said"
  for ts in "$work"/ts/quillion_*.ts; do
    language=${ts##*/quillion_}
    language=${language%.ts}
    expected=100
    [ "$language" = eo ] && expected=75
    grep -q "<lang percentage=\"$expected\">$language</lang>" "$file" \
      || fail "$shape: no <lang percentage=\"$expected\">$language</lang>"
  done
  grep -q '@' "$file" && fail "$shape: a placeholder is left: $(grep '@' "$file")"
done
bare=$work/bare/$id.metainfo.xml full=$work/full/$id.metainfo.xml
grep -qE '<url|<screenshot|example.org' "$bare" && fail "bare: names a URL or a screenshot"
[ "$(grep -c '<image type="source"' "$full")" = 2 ] || fail "full: not two screenshots"
grep -q '<url type="homepage">https://example.org/quillion</url>' "$full" || fail "full: no home page"
if command -v appstream-util >/dev/null; then
  appstream-util validate-relax --nonet "$bare" >"$work/said" 2>&1 || fail "bare: $(cat "$work/said")"
  appstream-util validate --nonet "$full" >"$work/said" 2>&1 || fail "full: $(cat "$work/said")"
fi

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${failures[@]}"
  exit 1
fi
