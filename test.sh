#!/bin/sh
# Sets up, builds and runs every test.
set -e
cd "$(dirname "$0")"
./prepara.sh
cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
