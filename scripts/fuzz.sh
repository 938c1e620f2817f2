#!/usr/bin/env bash
# Builds the fuzz targets (clang, address and undefined-behaviour sanitizers) and runs each for a bounded
# time from a copy of its committed seed corpus in tests/fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
case "$seconds" in
    '' | *[!0-9]*)
        echo "usage: scripts/fuzz.sh [SECONDS_PER_TARGET]" >&2
        exit 2
        ;;
esac

cmake --preset fuzz >/dev/null
targets=()
for source in tests/fuzz/*Fuzz.cpp; do
    name="$(basename "$source" Fuzz.cpp)"
    targets+=("$name")
done
# Every library as well, not only what the targets link: this is also the build that shows the layers
# compile with clang.
cmake --build --preset fuzz -j "$(nproc)" --target engine zemu_core zemu_services zemu_ui brindlet_game \
    "${targets[@]/#/fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for name in "${targets[@]}"; do
    cp -r "tests/fuzz/corpus/$name" "$work/$name"
    echo "fuzzing $name for $seconds s"
    BRINDLET_HEADLESS=1 "build-fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$work/$name-" \
        "$work/$name" 2>"$work/$name.log" || {
        tail -60 "$work/$name.log" >&2
        mkdir -p build-fuzz/findings
        cp "$work/$name"-* build-fuzz/findings/ 2>/dev/null || true
        echo "fuzz_$name found a fault; its input is in build-fuzz/findings/" >&2
        exit 1
    }
    grep -E "stat::number_of_executed_units|Done" "$work/$name.log" | tr '\n' ' '
    echo
done
