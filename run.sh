#!/usr/bin/env bash
# Installs what is missing, builds and starts the client.
source "$(dirname "$0")/tools/common.sh"

corvane_install_packages
corvane_build "$CORVANE_ROOT/build" -DCMAKE_BUILD_TYPE=Release
exec "$CORVANE_ROOT/build/corvane" "$@"
