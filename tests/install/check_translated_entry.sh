#!/usr/bin/env bash
# Every language the game speaks is spoken by its menu entry and its software-centre page too:
# for each translations/quillion_<lang>.ts, the desktop entry carries GenericName, Comment and
# Keywords in <lang>, the metainfo its summary, every description paragraph and keywords, and
# the manual page is written in it (data/man/quillion.<lang>.6) with every section of the
# English one.
#   check_translated_entry.sh <source folder> <desktop entry> <metainfo>
set -euo pipefail
source=$1 entry=$2 metainfo=$3

failed=0
missing() {
  echo "missing for $1: $2"
  failed=1
}
paragraphs=$(grep -c '^ *<p>' "$metainfo")
for ts in "$source"/translations/quillion_*.ts; do
  lang=$(basename "$ts" .ts)
  lang=${lang#quillion_}
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$entry" || missing "$lang" "$key in the desktop entry"
  done
  for tag in summary keyword; do
    grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" || missing "$lang" "<$tag> in the metainfo"
  done
  page=$source/data/man/quillion.$lang.6
  if [[ ! -f $page ]]; then
    missing "$lang" "the manual page data/man/quillion.$lang.6"
  elif [[ $(grep -c '^\.SH' "$page") != $(grep -c '^\.SH' "$source/data/quillion.6") ]]; then
    missing "$lang" "sections of the manual page"
  fi
  count=$(grep -c "^ *<p xml:lang=\"$lang\">" "$metainfo" || true)
  [[ $count == "$paragraphs" ]] ||
    missing "$lang" "$((paragraphs - count)) of $paragraphs description paragraphs in the metainfo"
done
exit $failed
