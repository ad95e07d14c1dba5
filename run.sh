#!/bin/sh
# Sets up, builds and starts the program from its build folder.
set -e
cd "$(dirname "$0")"
./prepara.sh
cd build && exec ./descrizioni
