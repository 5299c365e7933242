#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and starts the installed program on the X server
# of DISPLAY (run under xvfb-run): the board must come up, and its window class must be the one
# the desktop entry names in StartupWMClass, by which a launcher ties the window to its entry.
#   check_installed_window.sh <build folder> <application id>
set -euo pipefail
build=$1 id=$2
work=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"

"$work/stage/usr/bin/quillion" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillion$' | head -1) \
  || { echo "FAIL: no board window within 30 s"; exit 1; }
class=$(xprop -id "$window" WM_CLASS)
expected=$(sed -n 's/^StartupWMClass=//p' "$work/stage/usr/share/applications/$id.desktop")
case $class in
  *", \"$expected\"") echo "board window up, class ${class#*= }" ;;
  *) echo "FAIL: window class $class, the desktop entry names '$expected'"; exit 1 ;;
esac
