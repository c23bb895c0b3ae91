#!/bin/sh
# Builds Tellavine and runs its main job.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh
./build/bin/tellavine-cli --version
