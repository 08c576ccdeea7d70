#!/usr/bin/env bash
# The window of ventora, as a task bar on X11 reads it with xprop: its class (WM_CLASS) is
# the StartupWMClass of the launcher entry, so the window is tied to its launcher, and it
# carries its icon (_NET_WM_ICON) at the sizes a task bar and a switcher draw, each with
# pixels of its own. Run on an X display (xvfb-run).
#
#   window_identity.sh VENTORA DESKTOP_FILE
set -uo pipefail
program=$1
desktop_file=$2

home=$(mktemp -d)
XDG_CONFIG_HOME=$home "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT

window=""
for _ in $(seq 1 120); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "ventora ended before it showed a window"; exit 1; }
  sleep 0.5
done
[ -n "$window" ] || { echo "no window of ventora on $DISPLAY"; exit 1; }

failed=0
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
wm_class=$(xprop -id "$window" WM_CLASS)
# WM_CLASS(STRING) = "instance", "class"
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
if [ -z "$startup_class" ] || [ "$class" != "$startup_class" ]; then
  echo "the window's class is \"$class\" ($wm_class), the launcher's StartupWMClass \"$startup_class\""
  failed=1
fi

# xprop draws each icon of the property under a line "Icon (W x H):".
icons=$(xprop -len 16777216 -id "$window" _NET_WM_ICON)
for size in 16 24 32 48 64 128 256; do
  drawing=$(awk -v head="Icon ($size x $size):" '
    index($0, head) { inside = 1; next }
    inside && /Icon \(/ { exit }
    inside { print }
  ' <<<"$icons")
  if [ -z "$drawing" ]; then
    echo "_NET_WM_ICON has no ${size}x${size} icon: $(head -c 200 <<<"$icons")"
    failed=1
  elif ! grep -q '[^[:space:]]' <<<"$drawing"; then
    echo "_NET_WM_ICON's ${size}x${size} icon is blank"
    failed=1
  fi
done
exit "$failed"
