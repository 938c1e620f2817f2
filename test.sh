#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          the dev build (build/)
#   ./test.sh --asan   the address + undefined-behaviour sanitizer build (build-asan/)
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: ./test.sh [--asan]" >&2
    exit 2
}

preset=dev
case "$#:${1:-}" in
    0:) ;;
    1:--asan) preset=asan ;;
    1:-h | 1:--help)
        echo "usage: ./test.sh [--asan]"
        exit 0
        ;;
    *) usage ;;
esac

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
