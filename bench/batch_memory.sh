#!/bin/sh
# Peak memory of a batch of many births, not a timed test: `kalomithra batch` reads its CSV and writes its
# lines as it goes, so its memory should not grow with the number of rows. Measures the peak resident
# memory (GNU time) of one process reading standard input to standard output, and with --output, and of the
# parent of two workers (each worker is a process of the size of the first), beside a batch a hundredth the
# size. Needs GNU time.
# Usage: bench/batch_memory.sh [build folder] [births]
set -eu
build=${1:-build}
births=${2:-1000000}
program=$(cd "$build/bin" && pwd)/kalomithra
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/empty.ini" # the built-in preferences, whatever the user's file holds

make_births() { # count
    awk -v n="$1" 'BEGIN {
        print "name,date,time,zone,lon,lat"
        for (i = 0; i < n; ++i)
            printf "b%d,%04d-%02d-%02d,%02d:%02d:%02d,%+d,%.4f,%.4f\n", i, 1900 + i % 120, 1 + i % 12, 1 + i % 28,
                i % 24, (i * 7) % 60, (i * 13) % 60, i % 25 - 12, (i * 37) % 360 - 180 + 0.25, (i * 11) % 120 - 60 + 0.5
    }'
}
peak() { # label, births, options...
    label=$1 count=$2
    shift 2
    make_births "$count" >"$scratch/births.csv"
    /usr/bin/time -f "%M %e" -o "$scratch/time" "$program" batch --ini "$scratch/empty.ini" --sections bodies "$@" \
        <"$scratch/births.csv" >"$scratch/stdout.jsonl"
    lines=$(cat "$scratch/stdout.jsonl" "$scratch/out.jsonl" 2>/dev/null | wc -l)
    [ "$lines" -eq "$count" ] || { echo "$label: $lines lines for $count births" >&2; exit 1; }
    rm -f "$scratch/stdout.jsonl" "$scratch/out.jsonl"
    awk -v label="$label" -v n="$count" '{ printf "%-40s %8d births  peak %6.1f MiB  %7.1f s\n", label, n, $1 / 1024, $2 }' \
        "$scratch/time"
}
for count in $((births / 100)) "$births"; do
    peak "standard input to standard output" "$count" --jobs 1
    peak "standard input to --output" "$count" --jobs 1 --output "$scratch/out.jsonl"
    peak "parent of two workers, --output" "$count" --jobs 2 --output "$scratch/out.jsonl"
done
