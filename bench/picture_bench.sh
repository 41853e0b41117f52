#!/bin/sh
# Benchmark of `kalomithra picture`, not a timed test: the processor time (user + system) of one process
# drawing each chart and chakra as SVG at 600 and at 1200 pixels, the median of some runs, beside the
# South Indian chart of the same size. With a second build folder the two builds take turns run by run,
# so that the machine's load falls on both alike. Needs GNU time.
# Usage: bench/picture_bench.sh [runs] [build folder] [other build folder]
set -eu
runs=${1:-5}
builds="${2:-build}"
[ -n "${3:-}" ] && builds="$builds $3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/empty.ini" # the built-in preferences, whatever the user's file holds
forms="south north east sarvatobhadra kalachakra kota sudarsana tripataki shoola chandra-kalanala surya-kalanala"

for size in 600 1200; do
    for form in $forms; do
        for _ in $(seq 1 "$runs"); do
            i=0
            for build in $builds; do
                /usr/bin/time -f "%U %S" -o "$scratch/time" "$build/bin/kalomithra" picture --date 1962-02-04 \
                    --time 05:00:07.123 --zone +5:30 --place 'New Delhi' --ini "$scratch/empty.ini" \
                    --chart "$form" --size "$size" --output "$scratch/picture.svg" 2>/dev/null
                awk '{ printf "%.0f\n", ($1 + $2) * 1000 }' "$scratch/time" >>"$scratch/$i-$form-$size"
                i=$((i + 1))
            done
        done
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
i=0
for build in $builds; do
    echo "== $build: processor ms, median of $runs (the chart's multiple beside the South Indian chart)"
    for size in 600 1200; do
        south=$(median <"$scratch/$i-south-$size")
        for form in $forms; do
            ms=$(median <"$scratch/$i-$form-$size")
            printf '%-17s %4d px %6s ms  %.2f x\n' "$form" "$size" "$ms" "$(echo "$ms $south" | awk '{ print $1 / $2 }')"
        done
    done
    i=$((i + 1))
done
