#!/usr/bin/env bash
# Installs what is missing on a Debian machine, then configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang libclang-rt-dev # fuzz tests; clang only recommends its libFuzzer and sanitizer runtimes
  qt6-base-dev qt6-svg-dev # the window; the command line's SVG pictures
  # The manual: Qt's help viewer classes, its help generator, and the SQLite driver its files are read with.
  qt6-tools-dev qt6-documentation-tools libqt6help6 libqt6sql6-sqlite
  libswe-dev swe-basic-data swe-standard-data swetest
  libgtest-dev libgmock-dev libbenchmark-dev
  hyperfine time # bench/cli_bench.sh: a command-line process's wall and processor time, its peak memory; the tests: a run's peak memory
  poppler-utils # the picture tests read a PDF's texts with pdftotext
  libcli11-dev nlohmann-json3-dev # the command line: its arguments and its JSON
  libxxhash-dev # the checksums of the cached star catalogue copy (its header alone, inlined)
  libabsl-dev tzdata # places' civil time from the system's zone database
  libcpp-httplib-dev # kalomithra serve: the web service
  chromium chromium-driver python3-selenium # the web service's page tried in a headless browser
  python3-jsonschema # the web service's answers checked against the schemas its OpenAPI states
  libjson-validator-perl # the web service's OpenAPI checked as OpenAPI 3.0
  wrk # bench/serve_bench.sh: the web service's requests a second
  libutf8proc-dev # typed place names folded as the atlas keys them
  python3-dev pybind11-dev python3-pandas python3-dask python3-distributed python3-pytest # the Python package
  fonts-noto-core fonts-noto-extra fonts-liberation fonts-liberation2 fonts-dejavu-core
  # scripts/package.sh and its test: the Debian packages made and checked
  debhelper dh-python dpkg-dev lintian appstream-util desktop-file-utils systemd
)
# The atlas generator runs on Node.js. Debian's npm conflicts with a Node.js that came from elsewhere,
# so both come from apt only when there is no npm at all.
command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir"

# The atlas of places, generated from the GeoNames city list; made again only when it is missing or
# when the generator, its locked packages or the region table changed (any Node.js makes the same
# atlas). Its packages are also what the generator's test runs on.
atlas_tool=tools/atlas
atlas_file="$build_dir/tvcore/atlas/tvworld.adb"
atlas_stamp="$build_dir/tvworld.adb.inputs"
atlas_inputs=$(cat "$atlas_tool"/*.js "$atlas_tool"/package-lock.json core/region_table_data.cpp core/place_folding.cpp | sha256sum | cut -d' ' -f1)
if [ ! -f "$atlas_file" ] || [ ! -d "$atlas_tool/node_modules" ] ||
  [ "$(cat "$atlas_stamp" 2>/dev/null)" != "$atlas_inputs" ]; then
  (cd "$atlas_tool" && npm ci --no-audit --no-fund --loglevel=error)
  node "$atlas_tool/generate.js" "$atlas_file"
  echo "$atlas_inputs" >"$atlas_stamp"
fi
