#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/scripts/common.sh"

install_packages "${PAROLINO_PACKAGES[@]}" clang xvfb xauth sox libsox-fmt-mp3
BUILD="$ROOT/build/test"
configure_and_build "$BUILD" Debug

# Tests play real sounds: give them a private PulseAudio with a null sink
# when no sound server is running.
PULSE_PID=""
if ! pactl info >/dev/null 2>&1; then
    export XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --system=false \
        -L module-native-protocol-unix -L "module-null-sink sink_name=parolino_test_sink" </dev/null \
        >/dev/null 2>&1 || true
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    PULSE_PID="$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)"
fi
cleanup() { [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null || true; }
trap cleanup EXIT

# Fitted text area fuzzing.
# A short libFuzzer run over the fitted text area (clang build, about 30 s in all).
if command -v clang++ >/dev/null 2>&1; then
    FUZZ_BUILD="${FUZZ_BUILD:-$ROOT/build/fuzz}"
    use_ninja_folder "$FUZZ_BUILD"
    cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPAROLINO_FUZZ=ON >/dev/null
    cmake --build "$FUZZ_BUILD" --target fuzz_scaletextarea -j "$(nproc)" >/dev/null
    FUZZ_SCRATCH="$(mktemp -d)"
    mkdir -p "$FUZZ_BUILD/artifacts"
    if ! ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$FUZZ_BUILD/tests/widgets/fuzz/fuzz_scaletextarea" \
        -max_total_time=20 -timeout=10 -artifact_prefix="$FUZZ_BUILD/artifacts/" \
        -dict="$ROOT/tests/widgets/fuzz/scaletextarea.dict" "$FUZZ_SCRATCH" "$ROOT/tests/widgets/fuzz/seeds" \
        >"$FUZZ_BUILD/fuzz.log" 2>&1; then
        tail -40 "$FUZZ_BUILD/fuzz.log" >&2
        echo "fuzzing the fitted text area found a fault: see $FUZZ_BUILD/artifacts" >&2
        exit 1
    fi
    grep -E '^Done' "$FUZZ_BUILD/fuzz.log" | sed 's/^/fuzz: /' || true
    rm -rf "$FUZZ_SCRATCH"
else
    echo "clang++ not found: fitted text area fuzzing skipped"
fi

# Last, so that the run ends with CTest's summary.
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"

