#!/usr/bin/env bash
# Optional check (not run by CI): builds the program and every test with AddressSanitizer,
# UndefinedBehaviorSanitizer and float-cast-overflow into build-sanitize/, then runs the whole test
# suite there. Any report of a sanitizer stops its test and fails the run. A first run builds everything
# instrumented (about 16 minutes at four jobs on a busy 8-core machine), the tests then take one to
# two minutes, the two fuzz programs the longest.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build-sanitize}
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
# Packages, the build and the atlas, as for every build folder; the flags above stay in its cache.
BUILD_DIR="$build_dir" scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
checks=abort_on_error=1:strict_string_checks=1
python_tests='^(python_|installation$|manual_names$)'
# Instrumented, a test that reads a hundred damaged preference files (each applied, the star catalogue
# checked again) takes some twenty minutes on a busy machine: past ctest's usual 25-minute bound.
# The dasa listings' and the service's limits bound the program's memory; the sanitizer keeps freed blocks
# aside (up to 256 MB) to catch their later use, which those bounds would count: they run apart, without it.
memory_bound_tests='^(CliDasaTest[.](TheListingIsWrittenAsItGoesInEveryFormat|SixSearchedLevelsSplitEveryPeriodInOrderInBoundedMemory)|serve_limits)$'
# The service gives each request ten seconds of a worker, which an instrumented worker can overrun while
# every core runs another test: its tests run apart, one at a time.
service_tests='^serve_'
ASAN_OPTIONS=detect_leaks=1:$checks ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" --timeout 5400 \
  -E "$python_tests|$memory_bound_tests|$service_tests"
ASAN_OPTIONS=detect_leaks=1:$checks:quarantine_size_mb=0:thread_local_quarantine_size_kb=0 \
  ctest --test-dir "$build_dir" --output-on-failure -R "$memory_bound_tests"
ASAN_OPTIONS=detect_leaks=1:$checks ctest --test-dir "$build_dir" --output-on-failure -R "$service_tests" \
  -E "$memory_bound_tests"
# The Python package's tests (and the manual's, which lists its functions) load the instrumented module
# into Debian's Python, which is not: the sanitizer's runtime must come first in the process, and the C++
# library with it so that it can follow the module's exceptions. Python leaves its own objects to the end of the process by design: no leak
# check there.
LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)" ASAN_OPTIONS=detect_leaks=0:$checks \
  ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" -R "$python_tests"
