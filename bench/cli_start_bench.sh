#!/bin/sh
# Benchmarks of the command line's start, not timed tests: the instructions (valgrind's cachegrind, the
# same count for the same binary and input whatever else the machine does) and the page faults (GNU time,
# the median of several runs) of `kalomithra --version` and of one `kalomithra chart --place`, the star
# cache warm. With a second build folder, the same for it, run in turn with the first.
# Usage: bench/cli_start_bench.sh [build folder] [other build folder]
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/empty.ini" # the built-in preferences, whatever the user's file holds
export XDG_CACHE_HOME="$scratch/cache"

instructions() { # program, arguments...
    valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file="$scratch/cg.out" "$@" >/dev/null 2>"$scratch/cg.log"
    awk '/I[ ]* refs:/ { gsub(/,/, "", $4); printf "%.2f M instructions", $4 / 1e6 }' "$scratch/cg.log"
}

page_faults() { # program, arguments...: the median of eleven runs' minor and major faults
    for run in 1 2 3 4 5 6 7 8 9 10 11; do
        /usr/bin/time -f "%R %F" -o "$scratch/time" "$@" >/dev/null 2>&1
        awk '{ print $1 + $2 }' "$scratch/time"
    done | sort -n | sed -n 6p | awk '{ printf "%d page faults", $1 }'
}

for build in "${1:-build}" ${2:+"$2"}; do
    program=$(cd "$build/bin" && pwd)/kalomithra
    "$program" chart --date 1962-02-04 --time 05:00:07.123 --place 'New Delhi' --ini "$scratch/empty.ini" >/dev/null
    echo "== $build"
    printf '%-14s %s, %s\n' "--version" "$(instructions "$program" --version)" "$(page_faults "$program" --version)"
    set -- chart --date 1962-02-04 --time 05:00:07.123 --place 'New Delhi' --ini "$scratch/empty.ini"
    printf '%-14s %s, %s\n' "chart --place" "$(instructions "$program" "$@")" "$(page_faults "$program" "$@")"
done
