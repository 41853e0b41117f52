#!/bin/sh
# Installs the build into an empty DESTDIR and runs what was installed, away from the build tree: the
# program `kalomithra` looks up a place in the installed atlas and computes with the Swiss Ephemeris files,
# the package `kalomithra` imported from the installed site packages does the same and draws a picture
# with the installed SVG module. Both must read their data from the installation's
# share/kalomithra-hora/ (no start-up notice), answer what the build's program answers, and write nothing
# into the installation, which the test leaves writable (as root every installation is).
# Usage: check_installation.sh <build folder> <install prefix> <site packages under the prefix> <python>
set -eu
build=$1
prefix=$2
site=$3
python=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR="$work/root" cmake --install "$build" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
installed="$work/root$prefix"
for file in share/kalomithra-hora/atlas/tvworld.adb share/kalomithra-hora/ephe/sepl_18.se1 \
    share/kalomithra-hora/help/kalomithra-hora.qhc share/kalomithra-hora/help/kalomithra-hora.qch \
    share/man/man1/kalomithra.1; do
    [ -e "$installed/$file" ] || { echo "the installation lacks $file"; exit 1; }
done
[ ! -e "$installed/tvcore" ] || { echo "the installation has a tvcore/ beside bin/"; exit 1; }

# Every file of the installation with its size, time and mode: compared after the runs.
listing() { find "$work/root" -printf '%p %s %T@ %m\n' | sort; }
listing >"$work/before"

# The same preferences for every run: the built-in ones, whatever the user's folder holds.
: >"$work/empty.ini"
birth="--place Chennai --date 1990-05-15 --time 10:15 --ini $work/empty.ini --format json"

# Run from a folder of its own, so that nothing is found beside the caller.
cd "$work"
# shellcheck disable=SC2086
"$installed/bin/kalomithra" chart $birth >installed.json 2>installed.err || { cat installed.err; exit 1; }
# shellcheck disable=SC2086
"$build/bin/kalomithra" chart $birth >built.json
if [ -s installed.err ]; then
    echo "the installed kalomithra said:"; cat installed.err; exit 1
fi
cmp installed.json built.json || { echo "the installed kalomithra answers otherwise than the build's"; exit 1; }

PYTHONPATH="$installed/$site" PYTHONDONTWRITEBYTECODE=1 "$python" - "$installed" "$work" >python.err 2>&1 <<'PYTHON' ||
import json, os, sys
import kalomithra

installed, work = sys.argv[1], sys.argv[2]
assert kalomithra.__file__.startswith(installed + os.sep), kalomithra.__file__
# The type stubs ship with it.
for stub in ("__init__.pyi", "dask.pyi", "py.typed"):
    assert os.path.exists(os.path.join(os.path.dirname(kalomithra.__file__), stub)), stub
chart = kalomithra.chart(place="Chennai", date="1990-05-15", time="10:15", ini=os.path.join(work, "empty.ini"))
with open(os.path.join(work, "built.json")) as built:
    assert chart == json.load(built), "the installed package answers otherwise than the build's program"
if os.path.exists(os.path.join(installed, "bin", "kalomithra-pictures")):
    svg = kalomithra.picture(place="Chennai", date="1990-05-15", time="10:15")
    assert svg.startswith(b"<?xml"), svg[:100]
PYTHON
    { cat python.err; exit 1; }
if [ -s python.err ]; then
    echo "the installed package said:"; cat python.err; exit 1
fi

listing >"$work/after"
diff "$work/before" "$work/after" >"$work/written" ||
    { echo "the runs wrote into the installation:"; cat "$work/written"; exit 1; }
