#!/usr/bin/env bash
# Speak the target text of every story line into OUTDIR/snd/<folder>/NNN.mp3.
set -euo pipefail

usage() {
    cat <<EOF
usage: $(basename "$0") OUTDIR [--story NAME]...

Speaks the target text of every line of the chosen stories with espeak-ng
and writes OUTDIR/snd/<folder>/NNN.mp3 (NNN = line number, 1-based, three
digits). Without --story it speaks the five French stories. Stories:

  NAME             folder            voice
  the_snipe        snipe             fr
  a_norman         a_norman          fr
  at_sea           at_sea            fr
  minuet           minute            fr
  walter_schnaffs  walter_schnaffs   fr
  empty_drum       empty_drum        ru

Joiners "_" are spoken as spaces, "[" and "]" are dropped.
A file already made from the same text is kept (each mp3 has a hidden .NNN.txt
beside it with the text it speaks), so a rerun only speaks new or changed
lines. Runs one job per core.

Environment: STORIES_DIR (default: content/stories of this repository),
JOBS (default: nproc).
EOF
}

# name, file under STORIES_DIR, folder under snd/, espeak-ng voice
catalogue="the_snipe fr/the_snipe.tsv snipe fr
a_norman fr/a_norman.tsv a_norman fr
at_sea fr/at_sea.tsv at_sea fr
minuet fr/minuet.tsv minute fr
walter_schnaffs fr/walter_schnaffs.tsv walter_schnaffs fr
empty_drum ru/empty_drum.tsv empty_drum ru"
default_stories="the_snipe a_norman at_sea minuet walter_schnaffs"

outdir= stories=
while (( $# )); do
    case $1 in
    -h | --help) usage; exit 0 ;;
    --story)
        [[ $# -ge 2 ]] && grep -q "^$2 " <<<"$catalogue" || { echo "error: unknown story '${2:-}'" >&2; usage >&2; exit 2; }
        stories+=" $2"; shift 2 ;;
    -*) usage >&2; exit 2 ;;
    *)
        [[ -z $outdir ]] || { usage >&2; exit 2; }
        outdir=$1; shift ;;
    esac
done
[[ -n $outdir ]] || { usage >&2; exit 2; }
stories=${stories:-$default_stories}

for tool in espeak-ng lame python3; do
    command -v "$tool" >/dev/null || { echo "error: $tool not found" >&2; exit 1; }
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
stories_dir=${STORIES_DIR:-$root/content/stories}
jobs=${JOBS:-$(nproc)}
snd="$outdir/snd"
mkdir -p "$snd"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Write one text file per missing mp3 and list the jobs as "voice folder/NNN".
for name in $stories; do grep "^$name " <<<"$catalogue"; done >"$work/chosen"
python3 - "$stories_dir" "$snd" "$work" >"$work/jobs" <<'PY'
import os, sys
stories_dir, snd, work = sys.argv[1:]
present = 0
with open(os.path.join(work, "chosen")) as f:
    chosen = [line.split() for line in f if line.strip()]
for _, file, folder, voice in chosen:
    path = os.path.join(stories_dir, file)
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
        print("%s %s/%s" % (voice, folder, name))
with open(os.path.join(work, "present"), "w") as f:
    f.write("%d\n" % present)
PY

speak_one() {
    local voice=${1%% *} job=${1#* }
    local folder=${job%/*} num=${job#*/}
    local wav="$WORK/$job.wav" part="$SND/$folder/.$num.mp3.part"
    if espeak-ng -v "$voice" -b 1 -f "$WORK/$job.txt" -w "$wav" &&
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
export WORK="$work" SND="$snd"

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
