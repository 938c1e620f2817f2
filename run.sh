#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game. Arguments go to the game
# (for example --headless --frames 120 --screenshot shot.png).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target brindlet
exec build-release/app/brindlet "$@"
