#!/bin/sh
# Benchmarks of the command-line program, not timed tests: one `kalomithra chart` process (text, the
# default sections) in wall and processor time (hyperfine) and peak memory (/usr/bin/time -v), and the
# births per second of `batch` for the body table, the 29 vargas and Vimsottari to three levels, in one
# process and in one per processor. Needs hyperfine and GNU time.
# Usage: bench/cli_bench.sh [build folder] [births]
set -eu
build=${1:-build}
births=${2:-4000}
program=$(cd "$build/bin" && pwd)/kalomithra
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/empty.ini" # the built-in preferences, whatever the user's file holds

chart="'$program' chart --date 1962-02-04 --time 05:00:07.123 --zone +5:30 --place 'New Delhi' --ini '$scratch/empty.ini'"
echo "== one chart process (text, default sections)"
hyperfine --warmup 5 --runs 50 --style basic --export-json "$scratch/chart.json" "$chart" >/dev/null
awk '/"median"/ { gsub(/[",]/, ""); printf "median wall %.1f ms\n", $2 * 1000 }
     /"user"/ { gsub(/[",]/, ""); u = $2 } /"system"/ { gsub(/[",]/, ""); printf "mean CPU %.1f ms (user %.1f, system %.1f)\n", (u + $2) * 1000, u * 1000, $2 * 1000 }' \
    "$scratch/chart.json"
sh -c "/usr/bin/time -v $chart" 2>&1 >/dev/null | awk -F: '/Maximum resident/ { printf "peak memory %.1f MiB\n", $2 / 1024 }'

echo "== batch: body table, 29 vargas, Vimsottari to three levels"
awk -v n="$births" 'BEGIN {
    print "name,date,time,zone,lon,lat"
    for (i = 0; i < n; ++i)
        printf "b%d,%04d-%02d-%02d,%02d:%02d:%02d,%+d,%.4f,%.4f\n", i, 1900 + i % 120, 1 + i % 12, 1 + i % 28,
            i % 24, (i * 7) % 60, (i * 13) % 60, i % 25 - 12, (i * 37) % 360 - 180 + 0.25, (i * 11) % 120 - 60 + 0.5
}' >"$scratch/births.csv"
for jobs in 1 $(nproc); do
    start=$(date +%s.%N)
    "$program" batch --input "$scratch/births.csv" --jobs "$jobs" --sections bodies,vargas,dasa --vargas all \
        --dasa vimsottari --levels 3 --ini "$scratch/empty.ini" >"$scratch/out.jsonl"
    end=$(date +%s.%N)
    lines=$(wc -l <"$scratch/out.jsonl")
    awk -v n="$lines" -v s="$start" -v e="$end" -v j="$jobs" \
        'BEGIN { printf "--jobs %d: %d births in %.2f s, %.0f births/s, %.2f ms a birth a process\n", j, n, e - s, n / (e - s), (e - s) * 1000 * j / n }'
done
