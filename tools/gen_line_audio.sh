#!/usr/bin/env bash
# Speak the target text of every story line into OUTDIR/<audio base>NNN.mp3.
set -euo pipefail

usage() {
    cat <<EOF
usage: $(basename "$0") OUTDIR [--story NAME]...

Speaks the target text of every line of the chosen stories with espeak-ng
and writes OUTDIR/<prefix>NNN.mp3 (NNN = line number, 1-based, three digits),
the prefix being the story's audio base. Without --story it speaks the five
French stories. Stories:

  NAME             audio base               voice
  the_snipe        snd/snipe/               fr
  a_norman         snd/a_norman/            fr
  at_sea           snd/at_sea/              fr
  minuet           snd/minute/              fr
  walter_schnaffs  snd/walter_schnaffs/     fr
  amelie           snd/amelie2/amelie-      fr
  don_quixote      snd/dq/                  es
  percy_jackson    clips/percy.             es
  empty_drum       snd/empty_drum/          ru
  rashomon         snd/rashomon/            ja

A story whose voice cannot read its script is left silent and named: Debian's
espeak-ng Japanese voice spells every kanji out in English.

Joiners "_" are spoken as spaces, "[", "]" and "|" are dropped, line breaks
("||", "\n") are spoken as spaces; empty positions have no file.
The files are constant-bitrate MP3 without a Xing/LAME tag frame (decoders
warn about that frame, and a constant bitrate seeks exactly). A file already
made from the same text with the same encoding, whose frames all decode, is
kept (each mp3 has a hidden .<name>.txt beside it with the encoding and the
text it speaks), so a rerun only speaks new or changed lines and remakes
missing, empty, cut or broken files. Runs one job per core.

Environment: STORIES_DIR (default: content/stories of this repository),
JOBS (default: nproc).
EOF
}

# name, file under STORIES_DIR, audio base under OUTDIR, espeak-ng voice
catalogue="the_snipe fr/the_snipe.tsv snd/snipe/ fr
a_norman fr/a_norman.tsv snd/a_norman/ fr
at_sea fr/at_sea.tsv snd/at_sea/ fr
minuet fr/minuet.tsv snd/minute/ fr
walter_schnaffs fr/walter_schnaffs.tsv snd/walter_schnaffs/ fr
amelie fr/amelie.tsv snd/amelie2/amelie- fr
don_quixote es/don_quixote.tsv snd/dq/ es
percy_jackson es/percy_jackson.tsv clips/percy. es
empty_drum ru/empty_drum.tsv snd/empty_drum/ ru
rashomon ja/rashomon.tsv snd/rashomon/ ja"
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

# espeak-ng falls back to English for every kanji it has no reading for.
if [[ " $stories " == *" rashomon "* ]] && espeak-ng -v ja -q -x "門" 2>/dev/null | grep -q "(en)"; then
    echo "note: espeak-ng's Japanese voice cannot read kanji; Rashomon's lines stay silent"
    stories=$(sed 's/\brashomon\b//' <<<"$stories")
fi

for tool in espeak-ng lame python3; do
    command -v "$tool" >/dev/null || { echo "error: $tool not found" >&2; exit 1; }
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
stories_dir=${STORIES_DIR:-$root/content/stories}
jobs=${JOBS:-$(nproc)}
mkdir -p "$outdir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The encoding, recorded in every stamp: changing it remakes every file.
encoding="lame -t -b 64"
export ENCODING="$encoding"

# Write one text file per mp3 to make and list the jobs as "voice dir/name".
for name in $stories; do grep "^$name " <<<"$catalogue"; done >"$work/chosen"
python3 - "$stories_dir" "$outdir" "$work" >"$work/jobs" <<'PY'
import os, sys
stories_dir, outdir, work = sys.argv[1:]
encoding = os.environ["ENCODING"]

# MPEG audio layer III frames: kbit/s by bitrate index, Hz by rate index.
BITRATES = {1: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
            2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]}
RATES = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}

def decodes(path):
    """True when the file is a whole chain of MP3 frames (ID3 tags allowed)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return False
    pos, end, frames = 0, len(data), 0
    if data[:3] == b"ID3" and end >= 10:
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        pos = 10 + size + (10 if data[5] & 0x10 else 0)
    if end - pos >= 128 and data[end - 128:end - 125] == b"TAG":
        end -= 128
    while pos < end:
        if end - pos < 4:
            return False
        h = int.from_bytes(data[pos:pos + 4], "big")
        version, layer = (h >> 19) & 3, (h >> 17) & 3
        rate_index, bitrate_index = (h >> 10) & 3, (h >> 12) & 15
        if h >> 21 != 0x7FF or version == 1 or layer != 1 or rate_index == 3 \
                or bitrate_index in (0, 15):
            return False
        bitrate = BITRATES[1 if version == 3 else 2][bitrate_index] * 1000
        rate = RATES[version][rate_index]
        pos += (144 if version == 3 else 72) * bitrate // rate + ((h >> 9) & 1)
        frames += 1
    return frames > 0 and pos == end
present = 0
with open(os.path.join(work, "chosen")) as f:
    chosen = [line.split() for line in f if line.strip()]
for _, file, base, voice in chosen:
    # "snd/dq/" gives folder snd/dq and names NNN; "clips/percy." gives
    # folder clips and names percy.NNN.
    folder, stem = os.path.split(base)
    path = os.path.join(stories_dir, file)
    if not os.path.exists(path):
        print("warning: %s missing, skipped" % path, file=sys.stderr)
        continue
    os.makedirs(os.path.join(outdir, folder), exist_ok=True)
    os.makedirs(os.path.join(work, folder), exist_ok=True)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for num, line in enumerate(lines, 1):
        name = stem + "%03d" % num
        if line == "":
            continue  # an empty position has no line to speak
        fields = line.rstrip("\r").split("\t")
        if len(fields) < 2 or not fields[1].strip():
            print("warning: %s:%d has no target text, skipped" % (path, num),
                  file=sys.stderr)
            continue
        spoken = fields[1].replace("||", " ").replace("\\n", " ").replace("_", " ")
        for mark in "[]|":
            spoken = spoken.replace(mark, "")
        stamp = os.path.join(outdir, folder, "." + name + ".txt")
        mp3 = os.path.join(outdir, folder, name + ".mp3")
        if os.path.exists(stamp) and decodes(mp3):
            with open(stamp, encoding="utf-8") as t:
                if t.read() == encoding + "\n" + spoken + "\n":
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
    local folder=${job%/*} num=${job##*/}
    local wav="$WORK/$job.wav" part="$SND/$folder/.$num.mp3.part"
    # shellcheck disable=SC2086 # the encoding is a command line
    if espeak-ng -v "$voice" -b 1 -f "$WORK/$job.txt" -w "$wav" &&
        $ENCODING --quiet "$wav" "$part" &&
        mv -f "$part" "$SND/$folder/$num.mp3" &&
        { echo "$ENCODING"; cat "$WORK/$job.txt"; } >"$SND/$folder/.$num.txt"; then
        rm -f "$wav"
        echo "$job"
    else
        rm -f "$wav" "$part"
        echo "error: $job failed" >&2
        return 1
    fi
}
export -f speak_one
export WORK="$work" SND="$outdir"

todo=$(wc -l <"$work/jobs")
status=0
# shellcheck disable=SC2016 # $1 is expanded by the inner bash
xargs -r -d "\n" -n 1 -P "$jobs" bash -c 'speak_one "$1"' _ <"$work/jobs" >"$work/made" || status=$?
made=$(wc -l <"$work/made")

echo "made $made mp3 files in $outdir ($(cat "$work/present") already present)"
if (( made != todo || status != 0 )); then
    echo "error: $((todo - made)) of $todo files failed" >&2
    exit 1
fi
