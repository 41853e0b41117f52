#!/bin/sh
# Benchmarks of the command-line program, not timed tests: one `kalomithra chart` process (text, the
# default sections) in wall and processor time (hyperfine) and peak memory (/usr/bin/time -v), and the
# births per second of `batch` for the body table, with the 29 vargas, and with Vimsottari to three levels
# too, in one process and in one per processor, beside the in-process chart from nothing and listing of
# that dasa; and the wall time and peak memory of the deepest dasa listing. Needs hyperfine and GNU time.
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

echo "== dasa --levels 6 of Vimsottari (597,870 periods), written as they are found: wall time, peak memory"
for years in true-sidereal savana; do
    /usr/bin/time -f "%e %M" -o "$scratch/time" "$program" dasa --date 1962-02-04 --time 05:00:07.123 --zone +5:30 \
        --place 'New Delhi' --ini "$scratch/empty.ini" --levels 6 --year "$years" --format json >/dev/null
    awk -v years="$years" '{ printf "%-13s years: %6.1f s, peak memory %.1f MiB\n", years, $1, $2 / 1024 }' "$scratch/time"
done

echo "== batch: births a second, and processor time a birth in one process"
awk -v n="$births" 'BEGIN {
    print "name,date,time,zone,lon,lat"
    for (i = 0; i < n; ++i)
        printf "b%d,%04d-%02d-%02d,%02d:%02d:%02d,%+d,%.4f,%.4f\n", i, 1900 + i % 120, 1 + i % 12, 1 + i % 28,
            i % 24, (i * 7) % 60, (i * 13) % 60, i % 25 - 12, (i * 37) % 360 - 180 + 0.25, (i * 11) % 120 - 60 + 0.5
}' >"$scratch/births.csv"
# Vimsottari to three levels: some 820 periods a birth, each bound a return of the Sun under the default
# dasa year; a tenth of the births do.
head -n $((births / 10 + 1)) "$scratch/births.csv" >"$scratch/tenth.csv"
batch() { # label, input, births, options...
    label=$1 input=$2 count=$3
    shift 3
    for jobs in 1 $(nproc); do
        /usr/bin/time -f "%e %U %S" -o "$scratch/time" "$program" batch --input "$input" --jobs "$jobs" \
            --ini "$scratch/empty.ini" "$@" >"$scratch/out.jsonl"
        lines=$(wc -l <"$scratch/out.jsonl")
        [ "$lines" -eq "$count" ] || { echo "$label: $lines lines for $count births" >&2; exit 1; }
        awk -v label="$label" -v n="$count" -v j="$jobs" '{
            printf "%-34s --jobs %-2d %8.0f births/s  %7.3f ms processor a birth\n", label, j, n / $1, ($2 + $3) * 1000 / n }' \
            "$scratch/time"
    done
}
batch "body table" "$scratch/births.csv" "$births" --sections bodies
batch "body table, 29 vargas" "$scratch/births.csv" "$births" --sections bodies,vargas --vargas all
batch "+ Vimsottari to three levels" "$scratch/tenth.csv" $((births / 10)) --sections bodies,vargas,dasa --vargas all \
    --dasa vimsottari --levels 3

echo "== in process, for comparison (core_bench): a chart from nothing; Vimsottari to three levels listed"
"$build/bin/core_bench" --benchmark_filter='ChartComputeAllFromScratch|VimsottariThreeLevelsListed/3' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | awk '/_median/ { print $1, $2, $3 }'
