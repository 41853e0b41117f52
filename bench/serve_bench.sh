#!/bin/sh
# Benchmarks of the web service, not timed tests: `kalomithra serve` with 8 workers answering /v1/chart of
# the default sections under wrk (requests a second, 99th-percentile latency, and the processor time a
# request took across the service and its workers, with the requests a processor-second answers), the
# same with one request in a hundred a bad one (400), the same while 1,000 idle connections are held open
# (from four addresses of the loopback, each under the service's bound of connections from one address),
# and the memory of each worker (resident, and proportional: its share of the pages the workers share
# with the service). Each load is run three times; the medians are printed. Needs wrk.
# Usage: bench/serve_bench.sh [build folder] [seconds a run]
set -eu
build=${1:-build}
seconds=${2:-10}
program=$(cd "$build/bin" && pwd)/kalomithra
scratch=$(mktemp -d)
for folder in config cache data; do mkdir "$scratch/$folder"; done
# The built-in preferences and a star cache of its own, whatever the user's folders hold.
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"

"$program" serve --port 0 --workers 8 2>"$scratch/log" &
service=$!
trap 'kill $service 2>/dev/null; wait $service 2>/dev/null; rm -rf "$scratch"' EXIT
while ! grep -q serving "$scratch/log"; do sleep 0.1; done
base=$(sed -n 's/.*serving \(http:[^ ]*\)\/ .*/\1/p' "$scratch/log")
good="/v1/chart?date=1962-02-04&time=05:00:07.123&zone=%2B5:30&place=New%20Delhi"
bad="/v1/chart?date=1962-13-04&time=05:00:07.123&zone=%2B5:30&place=New%20Delhi"
cat >"$scratch/mixed.lua" <<LUA
local count = 0
request = function()
  count = count + 1
  if count % 100 == 0 then return wrk.format(nil, "$bad") end
  return wrk.format(nil, "$good")
end
LUA

# The processor time (clock ticks) the service and its workers have taken, those ended included.
ticks() {
    for pid in $service $(cat /proc/$service/task/*/children 2>/dev/null); do
        awk '{ sub(/^.*\) /, ""); print $12 + $13 + $14 + $15 }' /proc/$pid/stat
    done | awk '{ total += $1 } END { print total }'
}
hertz=$(getconf CLK_TCK)

# wrk's requests a second and 99th percentile (ms) of `$@`, with the processor time a request took and
# the requests a processor-second answered, three runs: the medians of each.
load() {
    for run in 1 2 3; do
        before=$(ticks)
        wrk --latency -t 4 -c 32 -d "${seconds}s" "$@" >"$scratch/wrk"
        after=$(ticks)
        awk -v ticks=$((after - before)) -v hertz="$hertz" '
            /Requests\/sec/ { rate = $2 }
            / requests in / { requests = $1 }
            /^ +99%/ { value = $2; unit = value; gsub(/[0-9.]/, "", unit); sub(/[a-z]+$/, "", value);
                       p99 = unit == "us" ? value / 1000 : unit == "s" ? value * 1000 : value }
            / Non-2xx/ { bad = $NF }
            END { seconds = ticks / hertz; printf "%s %s %s %s %s\n", rate, p99, bad + 0,
                  1000 * seconds / requests, requests / seconds }' "$scratch/wrk"
    done >"$scratch/runs"
    median() { cut -d' ' -f"$1" "$scratch/runs" | sort -g | sed -n 2p; }
    printf "%.0f requests a second, 99%% within %.2f ms (%d answers not 200); %.3f ms of processor a request " \
        "$(median 1)" "$(median 2)" "$(median 3)" "$(median 4)"
    printf "(service and workers), %.0f requests a processor-second\n" "$(median 5)"
}

curl -sf "$base$good" >/dev/null # each worker reads its files on its first request: warmed by the loads
echo "== /v1/chart, default sections, 8 workers, 32 connections"
load "$base$good"
echo "== the same with 1 request in 100 a bad date (400)"
load -s "$scratch/mixed.lua" "$base"
echo "== the same while 1,000 idle connections are held open"
/usr/bin/python3 - "$base" "$seconds" <<'PY' &
import socket, sys, time, urllib.parse
address = urllib.parse.urlsplit(sys.argv[1])
held = [socket.create_connection((address.hostname, address.port), source_address=(f"127.0.0.{2 + n % 4}", 0))
        for n in range(1000)]
time.sleep(3 * (int(sys.argv[2]) + 2))
PY
idle=$!
sleep 1
load "$base$good"
kill $idle 2>/dev/null || true

echo "== memory per worker (after the loads; medians of the 8)"
for pid in $(cat /proc/$service/task/$service/children); do
    awk '/^Rss:/ { rss = $2 } /^Pss:/ { pss = $2 } END { print rss, pss }' /proc/$pid/smaps_rollup
done >"$scratch/memory"
median() { sort -n | awk '{ value[NR] = $1 } END { printf "%.1f", value[int((NR + 1) / 2)] / 1024 }'; }
echo "resident $(cut -d' ' -f1 "$scratch/memory" | median) MiB, proportional $(cut -d' ' -f2 "$scratch/memory" | median) MiB"
awk '/^Rss:/ { printf "the service itself: resident %.1f MiB\n", $2 / 1024 }' /proc/$service/smaps_rollup
