#!/bin/sh
# Fails when a test program leaves something in its temporary folder: the tests that write there, and the
# start and end of the Qt test programs and a picture of the drawing program (Qt makes a folder there when
# XDG_RUNTIME_DIR is unset), each run with an empty TMPDIR and XDG_RUNTIME_DIR unset; and a Qt test program
# ended by SIGTERM while it starts.
# Usage: check_temporary_folder_left_empty.sh <folder of the test programs>. Prints what each run left.
set -u
bin=$1
temporary=$(mktemp -d)
# The command line's star cache, kept out of the user's own; a batch's births and pictures.
cache=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$temporary" "$cache" "$work"' EXIT
status=0

run() {
    env -u XDG_RUNTIME_DIR TMPDIR="$temporary" XDG_CACHE_HOME="$cache" QT_QPA_PLATFORM=offscreen "$bin/$@" >/dev/null 2>&1 ||
        { echo "$*: failed"; status=1; }
    left=$(ls -A "$temporary")
    if [ -n "$left" ]; then
        echo "$* left in the temporary folder:" $left
        status=1
        find "$temporary" -mindepth 1 -delete
    fi
}

# As run, but the program is ended by SIGTERM (a test's time run out, Ctrl+C) once it has made its folder
# for Qt (kh-runtime-*): what it made there goes with it.
run_ended() {
    env -u XDG_RUNTIME_DIR TMPDIR="$temporary" XDG_CACHE_HOME="$cache" QT_QPA_PLATFORM=offscreen "$bin/$@" >/dev/null 2>&1 &
    pid=$!
    # Looked for as fast as the shell can: the program makes the folder and starts in a fraction of a second.
    while ! ls "$temporary" | grep -q '^kh-runtime-' && kill -0 $pid 2>/dev/null; do :; done
    kill -TERM $pid 2>/dev/null
    wait $pid
    left=$(ls -A "$temporary")
    if [ -n "$left" ]; then
        echo "$* ended by SIGTERM left in the temporary folder:" $left
        status=1
        find "$temporary" -mindepth 1 -delete
    fi
}

run core_tests --gtest_filter='Atlas*:DataFolder.*:EphemerisPath.*:PrivateFolder.*:StarCatalogue*'
[ -x "$bin/gui_tests" ] && run gui_tests --gtest_filter=-*
[ -x "$bin/views_tests" ] && run views_tests --gtest_filter='ApplicationStartTest.*'
[ -x "$bin/gui_tests" ] && run_ended gui_tests --gtest_filter=-*
# The drawing program, a picture of a birth by its coordinates to the null device.
[ -x "$bin/kalomithra-pictures" ] &&
    run kalomithra-pictures picture --date 1962-02-04 --time 05:00 --zone +5:30 --lon 77.2 --lat 28.6 \
        --output /dev/null --format svg
# Its batch of pictures drawn by two processes, each of which draws as the program does.
if [ -x "$bin/kalomithra-pictures" ]; then
    printf 'name,date,time,zone,lon,lat\nA,1962-02-04,05:00,+5:30,77.2,28.6\nB,1990-05-15,10:15,+5:30,80.27,13.08\n' \
        >"$work/births.csv"
    mkdir "$work/pictures"
    run kalomithra batch --input "$work/births.csv" --pictures "$work/pictures" --jobs 2 --output /dev/null
fi
exit $status
