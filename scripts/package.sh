#!/usr/bin/env bash
# Makes the Debian packages from the build folder that scripts/setup.sh made (nothing is compiled again):
# kalomithra-hora (the window), kalomithra (the command line, its pictures and web service) and
# python3-kalomithra, written as <name>_<version>_<arch>.deb into OUT_DIR (default <build>/package).
# Usage: scripts/package.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath "${BUILD_DIR:-build}")
[ -x "$build_dir/bin/kalomithra" ] || { echo "package.sh: no build in $build_dir; run scripts/setup.sh first" >&2; exit 2; }
out=$(realpath -m "${1:-$build_dir/package}")

# dpkg-buildpackage works in a source folder and writes the packages beside it: a folder holding only
# debian/ in OUT_DIR, so that neither the checkout nor its parent is written to.
stage="$out/kalomithra-hora"
rm -rf "$stage"
mkdir -p "$stage"
cp -r debian "$stage/"
if ! (cd "$stage" && KH_BUILD="$build_dir" dpkg-buildpackage --build=binary --no-sign --no-pre-clean) \
    >"$out/dpkg-buildpackage.log" 2>&1; then
  cat "$out/dpkg-buildpackage.log" >&2
  exit 1
fi
rm -rf "$stage"
ls "$out"/*.deb
