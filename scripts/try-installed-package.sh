#!/usr/bin/env bash
# Installs the Debian packages of DEBS_DIR (scripts/package.sh makes them) with apt on the Debian machine
# it runs on, and tries them as a new user would: a chart at the command line, the Python package, the
# man page, the window from the desktop menu's entry and a chart file opened by its type (on Xvfb, with a
# screenshot each into SHOTS_DIR), an upgrade that keeps the user's files, then `apt purge` and a search
# for any file left. Run as root on a machine that may be changed: a fresh Debian root made by
# /work/shared/tools/fresh-check, the packages copied in with --shared, e.g.
#   fresh-check -k --shared build/package . bash scripts/try-installed-package.sh /root/shared /root/shots
# Usage: try-installed-package.sh DEBS_DIR [SHOTS_DIR]
set -euo pipefail
debs=$(realpath "${1:?usage: try-installed-package.sh DEBS_DIR [SHOTS_DIR]}")
shots=${2:-/root/shots}
mkdir -p "$shots"
export DEBIAN_FRONTEND=noninteractive
step() { printf '\n=== %s\n' "$*"; }
fail() { echo "FAILED: $*"; exit 1; }

step "what a plain root lacks to try the packages: man, an X server, a screenshot taker, a desktop's file types"
apt-get update -qq
apt-get install -y -qq man-db xvfb imagemagick libglib2.0-bin shared-mime-info desktop-file-utils >/dev/null
# Every file outside homes and the system's run-time folders, to compare after the purge.
listing() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /root -o -path /home -o -path /tmp \
        -o -path /run -o -path /var/cache/apt -o -path /var/lib/apt/lists -o -path /var/log \) -prune -o -print |
        sort
}
listing >/tmp/files-before

step "apt install of the three packages"
cd "$debs"
apt-get install -y ./kalomithra-hora_*.deb ./kalomithra_*.deb ./python3-kalomithra_*.deb
cd /
useradd --create-home astro
as_astro() { su - astro -c "$*"; }

step "kalomithra chart --place \"New Delhi\", as a new user"
as_astro 'kalomithra chart --date 1962-02-04 --time 05:00:07 --place "New Delhi" --save birth.tvd' >/tmp/chart.txt
head -n 24 /tmp/chart.txt

step "python3 -c \"import kalomithra\""
as_astro 'python3 -c "import kalomithra; c = kalomithra.chart(place=\"New Delhi\", date=\"1962-02-04\", time=\"05:00\"); print(kalomithra.__file__, c[\"birth\"][\"place\"])"'

step "man kalomithra"
as_astro 'MANWIDTH=100 man -P cat kalomithra' >/tmp/man.txt
head -n 12 /tmp/man.txt
[ "$(as_astro 'man -w kalomithra')" = /usr/share/man/man1/kalomithra.1.gz ] || fail "man kalomithra finds no page"

step "the window from the desktop menu's entry, on Xvfb"
Xvfb :7 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 2
grep '^Exec=' /usr/share/applications/kalomithra-hora.desktop
as_astro 'DISPLAY=:7 setsid -f gio launch /usr/share/applications/kalomithra-hora.desktop >/tmp/menu.log 2>&1'
sleep 12
DISPLAY=:7 import -window root "$shots/window-from-menu.png"
pgrep -a -u astro kalomithra-hora || fail "the window is not running"
pkill -u astro -x kalomithra-hora || true
sleep 2

step "a chart file opened by its MIME type"
as_astro 'gio info -a standard::content-type birth.tvd; gio mime application/x-kalomithra-hora-chart'
as_astro 'gio info -a standard::content-type birth.tvd' | grep -q 'standard::content-type: application/x-kalomithra-hora-chart' ||
    fail "birth.tvd is not known as a chart file"
as_astro 'DISPLAY=:7 setsid -f gio open birth.tvd >/tmp/open.log 2>&1'
sleep 12
DISPLAY=:7 import -window root "$shots/chart-file-opened.png"
pgrep -a -u astro kalomithra-hora | grep -F birth.tvd || fail "the chart file did not open in the window"
pkill -u astro -x kalomithra-hora || true
sleep 2
kill "$xvfb"

step "the user's files, and nothing written into the installation"
as_astro 'find ~/.config ~/.cache -type f' | sort
dpkg --verify kalomithra-hora kalomithra python3-kalomithra || fail "installed files changed"
for folder in /usr/share/kalomithra-hora /usr/lib/*/kalomithra-hora /usr/lib/python3/dist-packages/kalomithra; do
    find "$folder" | while read -r path; do
        dpkg -S "$path" >/dev/null 2>&1 || case $path in */__pycache__*) ;; *) fail "$path was written at run time" ;; esac
    done
done

step "an upgrade to a newer version keeps the user's files"
as_astro 'mkdir -p ~/.config/kalomithra-hora && echo TrueNodes=1 > ~/.config/kalomithra-hora/tavro.ini'
before=$(as_astro 'find ~/.config ~/.cache ~/birth.tvd -type f -exec sha256sum {} +' | sort)
mkdir /tmp/newer
for deb in "$debs"/*.deb; do
    dpkg-deb -R "$deb" /tmp/newer/tree
    sed -i -E 's/^(Version: .*)$/\1+1/; s/\(= ([^)]*)\)/(= \1+1)/g' /tmp/newer/tree/DEBIAN/control
    dpkg-deb -b /tmp/newer/tree /tmp/newer/ >/dev/null
    rm -rf /tmp/newer/tree
done
apt-get install -y /tmp/newer/*.deb
dpkg-query -W kalomithra-hora kalomithra python3-kalomithra
after=$(as_astro 'find ~/.config ~/.cache ~/birth.tvd -type f -exec sha256sum {} +' | sort)
[ "$before" = "$after" ] || fail "the upgrade changed the user's files"
as_astro 'kalomithra chart --file birth.tvd --sections bodies' >/tmp/chart.txt
head -n 4 /tmp/chart.txt

step "apt purge, then a search for any file left"
apt-get purge -y kalomithra-hora kalomithra python3-kalomithra
apt-get autoremove --purge -y >/dev/null
listing >/tmp/files-after
# Outside the homes, and this script's own folders (the packages tried, their newer copies).
left=$(find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /home -o -path /root -o -path /tmp \) -prune \
    -o -iname '*kalomithra*' -print)
echo "files named after the program, outside homes: ${left:-none}"
echo "files and folders outside homes that were not there before the installation:"
comm -13 /tmp/files-before /tmp/files-after | grep -v '^/var/lib/dpkg/' || echo none
[ -z "$left" ] || fail "files left after the purge"
step "done: screenshots in $shots"
