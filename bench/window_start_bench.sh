#!/bin/bash
# Benchmark of the window's start, not a timed test: the wall time from launching `kalomithra-hora` to
# its main window's first paint (the line the program writes with KH_LOG_FIRST_PAINT set) on a private
# X server with a window manager, and the processor time (user + system, in clock ticks of 10 ms) it
# had used then. With a second build folder the two builds take turns run by run, so
# that the machine's load falls on both alike. Prints the medians.
# Usage: bench/window_start_bench.sh [runs] [build folder] [other build folder]
# Needs Xvfb and openbox.
set -u
runs=${1:-11}
builds=("${2:-build}")
[ -n "${3:-}" ] && builds+=("$3")

scratch=$(mktemp -d)
display=:$((300 + RANDOM % 500))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids=("$!")
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT
for _ in $(seq 1 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=("$!")
sleep 0.5

# Each build runs from a copy of its install: the program keeps its preferences in its data folder when
# that is writable, and a run must neither read another's nor leave one in the build folder.
for i in "${!builds[@]}"; do
    build=$(cd "${builds[$i]}" && pwd)
    mkdir -p "$scratch/inst$i/bin" "$scratch/inst$i/tvcore/atlas"
    cp "$build/bin/kalomithra-hora" "$scratch/inst$i/bin/"
    cp "$build"/bin/*.so "$scratch/inst$i/bin/" 2>/dev/null # the modules it loads when first asked
    ln -s "$(readlink -f "$build/tvcore/ephe")" "$scratch/inst$i/tvcore/ephe"
    cp "$build/tvcore/atlas/tvworld.adb" "$scratch/inst$i/tvcore/atlas/" 2>/dev/null
    : >"$scratch/times$i"
done

ticks=$(getconf CLK_TCK)
mkfifo "$scratch/stderr"
run() { # build index: one start, appends "wall-ms processor-ms" to times<index>
    local i=$1 home="$scratch/home"
    rm -rf "$home" "$scratch/inst$i/tvcore/tavro.ini"
    mkdir -p "$home"
    local t0
    t0=$(date +%s.%N)
    (cd "$home" && exec env -i PATH="$PATH" LANG=C.UTF-8 DISPLAY="$display" HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
        TMPDIR="$home" QT_QPA_PLATFORM=xcb KH_LOG_FIRST_PAINT=1 "$scratch/inst$i/bin/kalomithra-hora" \
        >/dev/null 2>"$scratch/stderr") &
    local app=$! line
    # The program is stopped as soon as it tells its first paint, so that the work it leaves until after
    # the paint is not counted in its processor time.
    while IFS= read -r line; do
        case $line in
        "First paint at "*)
            kill -STOP "$app"
            awk -v t0="$t0" -v line="$line" -v t="$ticks" '{ sub(/.*\) /, "")
                split(line, word, " "); printf "%.1f %d\n", (word[4] - t0) * 1000, ($12 + $13) * 1000 / t }' \
                "/proc/$app/stat" >>"$scratch/times$i"
            kill "$app"
            kill -CONT "$app"
            ;;
        esac
    done <"$scratch/stderr"
    wait "$app" 2>/dev/null
}

for _ in $(seq 1 "$runs"); do
    for i in "${!builds[@]}"; do run "$i"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for i in "${!builds[@]}"; do
    n=$(wc -l <"$scratch/times$i")
    printf '== %s\nfirst paint %s ms wall, %s ms processor (medians of %d starts)\n' "${builds[$i]}" \
        "$(awk '{ print $1 }' "$scratch/times$i" | median)" "$(awk '{ print $2 }' "$scratch/times$i" | median)" "$n"
done
