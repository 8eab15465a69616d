#!/usr/bin/env bash
# Takes the README's pictures of qj_view and of the two figure widgets: runs qj_view and the GTK
# example on a private Xvfb server, zooms and moves the view as a user would (xdotool) and takes
# screenshots of the windows (import); the Qt example's view window is rendered on Qt's offscreen
# platform.
# Usage: viewer_pictures.sh BUILD_DIR [OUT_DIR (default: this folder)]
set -euo pipefail

build=$(cd "$1" && pwd)
out=$(cd "${2:-$(dirname "$0")}" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp > /dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" GDK_BACKEND=x11 GSK_RENDERER=cairo GDK_DEBUG=gl-disable

# Two years of hourly temperatures inside and outside, and a million points of two signals.
python3 - "$work" <<'PY'
import datetime, math, random, sys
random.seed(7)
with open(sys.argv[1] + "/temperatures.csv", "w") as out:
    out.write("time,inside,outside\n")
    start = datetime.datetime(2023, 1, 1)
    for hour in range(24 * 365 * 2):
        season = math.cos((hour / 24 - 200) / 365 * 2 * math.pi)
        day = math.cos((hour % 24 - 15) / 24 * 2 * math.pi)
        inside = 21 + 1.5 * season + 0.8 * day + random.gauss(0, 0.3)
        outside = 10 + 10 * season + 4 * day + random.gauss(0, 1.2)
        stamp = (start + datetime.timedelta(hours=hour)).strftime("%Y-%m-%dT%H:%M")
        out.write(f"{stamp},{inside:.2f},{outside:.2f}\n")
with open(sys.argv[1] + "/million.csv", "w") as out:
    out.write("sample,wave,walk\n")
    walk = 0
    for i in range(1000000):
        walk += random.gauss(0, 0.01)
        out.write(f"{i},{math.sin(i * 2e-5) + 0.3 * (random.random() - 0.5):.5f},{walk:.4f}\n")
PY

# window NAME: the id of the window titled NAME, once it is there.
window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
settle() { sleep 0.7; }

"$build/gtk/qj_view" --size 900x560 --title "Temperatures" --ylabel "°C" "$work/temperatures.csv" &
w=$(window temperatures.csv)
settle
import -window "$w" "$out/qj_view-dates.png"
# Zoom into one week of January 2024 with the right button, pointer left on the data.
xdotool mousemove --window "$w" 452 90 mousedown 3 mousemove --window "$w" 458 200 \
    mousemove --window "$w" 462 452 mouseup 3
xdotool mousemove --window "$w" 520 260
settle
import -window "$w" "$out/qj_view-dates-zoomed.png"
xdotool key q
wait "$!" || true

"$build/gtk/qj_view" --size 900x560 "$work/million.csv" &
w=$(window million.csv)
settle
import -window "$w" "$out/qj_view-million.png"
# Three wheel steps in, about the pointer.
xdotool mousemove --window "$w" 600 330 click --repeat 3 --delay 100 4
settle
import -window "$w" "$out/qj_view-million-zoomed.png"
xdotool key q
wait "$!" || true
# The GTK widget in the embedding example: two steps in with +, one to the right with the arrow,
# the pointer on the data.
"$build/gtk/qj_example_figure_window" &
w=$(window "Figure view")
settle
xdotool mousemove --window "$w" 300 320 key plus key plus key Right
settle
import -window "$w" "$out/gtk-figure-view.png"
kill "$!"
wait "$!" || true

# The Qt widget in the Qt example's view window.
QT_QPA_PLATFORM=offscreen "$build/qt/qj_example_qt_chart" --view --screenshot "$out/qt-figure-widget.png" 800 520
echo "pictures in $out"
