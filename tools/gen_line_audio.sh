#!/usr/bin/env bash
# Speak the target text of every story line into OUTDIR/snd/<folder>/NNN.mp3.
set -euo pipefail

usage() {
    cat <<EOF
usage: $(basename "$0") OUTDIR [--story NAME]

Speaks the target text of every line of the French stories with espeak-ng's
French voice and writes OUTDIR/snd/<folder>/NNN.mp3 (NNN = line number,
1-based, three digits; folders snipe, a_norman, at_sea, minute,
walter_schnaffs). Joiners "_" are spoken as spaces, "[" and "]" are dropped.

--story rashomon speaks Rashomon instead, with the Japanese voice, into
OUTDIR/snd/rashomon/. When the voice cannot read kanji (it spells each one
out in English), the lines are left silent and nothing is written.
A file already made from the same text is kept (each mp3 has a hidden .NNN.txt
beside it with the text it speaks), so a rerun only speaks new or changed
lines. Runs one job per core.

Environment: STORIES_DIR (default: content/stories/<language> of this repository),
JOBS (default: nproc).
EOF
}

if [[ $# -eq 1 && ( $1 == -h || $1 == --help ) ]]; then
    usage
    exit 0
fi
if [[ !( $# -eq 1 || ( $# -eq 3 && $2 == --story ) ) ]]; then
    usage
    exit 2
fi

# Per story set: voice, language folder, and story:folder pairs.
case ${3-} in
    "") voice=fr lang=fr stories="the_snipe:snipe a_norman:a_norman at_sea:at_sea minuet:minute walter_schnaffs:walter_schnaffs" ;;
    rashomon) voice=ja lang=ja stories="rashomon:rashomon" ;;
    *) echo "error: unknown story $3" >&2; usage; exit 2 ;;
esac

for tool in espeak-ng lame python3; do
    command -v "$tool" >/dev/null || { echo "error: $tool not found" >&2; exit 1; }
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
stories_dir=${STORIES_DIR:-$root/content/stories/$lang}
jobs=${JOBS:-$(nproc)}
snd="$1/snd"
mkdir -p "$snd"

# espeak-ng falls back to English for every kanji it has no reading for.
if [[ $voice == ja ]] && espeak-ng -v ja -q -x "門" | grep -q "(en)"; then
    echo "note: espeak-ng's Japanese voice cannot read kanji; these lines stay silent"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Write one text file per missing mp3 and list the jobs as "folder/NNN".
python3 - "$stories_dir" "$snd" "$work" $stories >"$work/jobs" <<'PY'
import os, sys
stories_dir, snd, work = sys.argv[1:4]
folders = [pair.split(":") for pair in sys.argv[4:]]
present = 0
for story, folder in folders:
    path = os.path.join(stories_dir, story + ".tsv")
    if not os.path.exists(path):
        print("warning: %s missing, skipped" % path, file=sys.stderr)
        continue
    os.makedirs(os.path.join(snd, folder), exist_ok=True)
    os.makedirs(os.path.join(work, folder), exist_ok=True)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for num, line in enumerate(lines, 1):
        name = "%03d" % num
        fields = line.rstrip("\r").split("\t")
        if len(fields) < 2 or not fields[1].strip():
            print("warning: %s:%d has no target text, skipped" % (path, num),
                  file=sys.stderr)
            continue
        spoken = fields[1].replace("_", " ").replace("[", "").replace("]", "")
        stamp = os.path.join(snd, folder, "." + name + ".txt")
        if os.path.exists(os.path.join(snd, folder, name + ".mp3")) and os.path.exists(stamp):
            with open(stamp, encoding="utf-8") as t:
                if t.read() == spoken + "\n":
                    present += 1
                    continue
        with open(os.path.join(work, folder, name + ".txt"), "w", encoding="utf-8") as t:
            t.write(spoken + "\n")
        print("%s/%s" % (folder, name))
with open(os.path.join(work, "present"), "w") as f:
    f.write("%d\n" % present)
PY

speak_one() {
    local job=$1
    local folder=${job%/*} num=${job#*/}
    local wav="$WORK/$job.wav" part="$SND/$folder/.$num.mp3.part"
    if espeak-ng -v "$VOICE" -b 1 -f "$WORK/$job.txt" -w "$wav" &&
        lame --quiet -V 6 "$wav" "$part" &&
        mv -f "$part" "$SND/$folder/$num.mp3" &&
        cp "$WORK/$job.txt" "$SND/$folder/.$num.txt"; then
        rm -f "$wav"
        echo "$job"
    else
        rm -f "$wav" "$part"
        echo "error: $job failed" >&2
        return 1
    fi
}
export -f speak_one
export WORK="$work" SND="$snd" VOICE="$voice"

todo=$(wc -l <"$work/jobs")
status=0
# shellcheck disable=SC2016 # $1 is expanded by the inner bash
xargs -r -d "\n" -n 1 -P "$jobs" bash -c 'speak_one "$1"' _ <"$work/jobs" >"$work/made" || status=$?
made=$(wc -l <"$work/made")

echo "made $made mp3 files in $snd ($(cat "$work/present") already present)"
if (( made != todo || status != 0 )); then
    echo "error: $((todo - made)) of $todo files failed" >&2
    exit 1
fi
