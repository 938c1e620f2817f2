#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh          the dev build (build/)
#   ./test.sh --asan   the address + undefined-behaviour sanitizer build (build-asan/)
set -euo pipefail
cd "$(dirname "$0")"

preset=dev
[ "${1:-}" = "--asan" ] && preset=asan

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
