#!/usr/bin/env bash
# Screenshots of the home, the story chooser, the player-count screen and the
# Reference screen under Xvfb, for comparing the look before and after a change.
#   bench/screenshots.sh GAME OUTDIR [WxH ...]    (sizes: 1280x800 1920x1080 unless told)
set -euo pipefail
game="$1" out="$2"
shift 2
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1280x800 1920x1080)
mkdir -p "$out"

# shot SIZE NAME [X Y]: starts the game, taps the design point (X, Y) of the
# 960 x 640 layout when given, and grabs the screen once everything has settled.
shot() {
    local size="$1" name="$2" x="${3:-}" y="${4:-}"
    local w="${size%x*}" h="${size#*x}"
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
        "$0" >/dev/null 2>&1 & pid=$!
        sleep 4
        if [ -n "$3" ]; then
            xdotool mousemove "$(( $3 * $5 / 960 ))" "$(( $4 * $6 / 640 ))" click 1
            sleep 3
        fi
        import -window root "$1/$2.png"
        kill $pid' "$game" "$out" "$size-$name" "$x" "$y" "$w" "$h"
}

for size in "${sizes[@]}"; do
    shot "$size" home
    shot "$size" story-chooser 140 527
    shot "$size" player-count 142 313
    shot "$size" reference 389 313
done
ls "$out"
