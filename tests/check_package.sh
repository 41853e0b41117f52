#!/bin/sh
# Makes the Debian packages from the build (scripts/package.sh) and checks them as Debian's tools do:
# each package's files lie where the Filesystem Hierarchy and the desktops keep them and only there
# (dpkg-deb -c), the programs' Depends come from their libraries, the Swiss Ephemeris files are not
# shipped again, lintian finds no error and no warning the README does not explain, and the AppStream
# description, the desktop entry and the systemd unit pass their validators.
# Usage: check_package.sh <source folder> <build folder>
set -eu
source=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

BUILD_DIR=$build "$source/scripts/package.sh" "$work/debs" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; exit 1; }
version=$("$build/bin/kalomithra" --version | awk '{ print $NF }')
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# package | a path every package of that name must hold | ...
cat >"$work/required" <<LIST
kalomithra-hora ./usr/bin/kalomithra-hora
kalomithra-hora ./usr/share/applications/kalomithra-hora.desktop
kalomithra-hora ./usr/share/mime/packages/kalomithra-hora.xml
kalomithra-hora ./usr/share/metainfo/kalomithra-hora.metainfo.xml
kalomithra-hora ./usr/share/kalomithra-hora/help/kalomithra-hora.qhc
kalomithra-hora ./usr/share/kalomithra-hora/help/kalomithra-hora.qch
kalomithra-hora ./usr/share/doc/kalomithra-hora/copyright
kalomithra ./usr/bin/kalomithra
kalomithra ./usr/bin/kalomithra-pictures
kalomithra ./usr/bin/kalomithra-serve
kalomithra ./usr/lib/$multiarch/kalomithra-hora/kalomithra-svg.so
kalomithra ./usr/lib/systemd/system/kalomithra.service
kalomithra ./usr/share/kalomithra-hora/atlas/tvworld.adb
kalomithra ./usr/share/kalomithra-hora/ephe -> ../libswe/ephe
kalomithra ./usr/share/man/man1/kalomithra.1.gz
kalomithra ./usr/share/doc/kalomithra/copyright
python3-kalomithra ./usr/lib/python3/dist-packages/kalomithra/__init__.py
python3-kalomithra ./usr/lib/python3/dist-packages/kalomithra/py.typed
python3-kalomithra ./usr/share/doc/python3-kalomithra/copyright
LIST
for size in 16 22 24 32 48 64 128 256 512; do
    echo "kalomithra-hora ./usr/share/icons/hicolor/${size}x$size/apps/kalomithra-hora.png" >>"$work/required"
done
# The folders each package's files may lie in, as extended regular expressions.
allowed() {
    case $1 in
    kalomithra-hora) echo '^\./usr/(bin/kalomithra-hora$|share/(applications|mime/packages|metainfo|icons/hicolor|kalomithra-hora/help|doc/kalomithra-hora)(/| |$))' ;;
    kalomithra) echo "^\./usr/(bin/kalomithra(-pictures|-serve)?\$|lib/($multiarch/kalomithra-hora|systemd/system)(/|\$)|share/(kalomithra-hora/(atlas|ephe)|man/man1|doc/kalomithra)(/| |\$))" ;;
    python3-kalomithra) echo '^\./usr/(lib/python3/dist-packages/kalomithra(/|$)|share/doc/python3-kalomithra(/| |$))' ;;
    esac
}

for package in kalomithra-hora kalomithra python3-kalomithra; do
    deb="$work/debs/${package}_${version}_$arch.deb"
    [ -f "$deb" ] || fail "no $deb; scripts/package.sh made: $(ls "$work/debs")"
    # The paths alone, a link with its target; folders that only hold the package's own are left out.
    dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | grep -v '/$' \
        >"$work/$package.files"
    awk -v p="$package" '$1 == p { $1 = ""; sub(/^ /, ""); print }' "$work/required" | while read -r path; do
        grep -qxF "$path" "$work/$package.files" || fail "$package lacks $path"
    done
    misplaced=$(grep -Ev "$(allowed "$package")" "$work/$package.files" || true)
    [ -z "$misplaced" ] || fail "$package has files outside its folders: $misplaced"
    ! grep -q '\.se1$' "$work/$package.files" || fail "$package ships Swiss Ephemeris files again"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "$depends" | grep -q 'libc6 (>=' || fail "$package's Depends are not made from its libraries: $depends"
done
dpkg-deb -f "$work/debs/kalomithra_${version}_$arch.deb" Depends | grep -q swe-basic-data ||
    fail "kalomithra does not depend on swe-basic-data"

# lintian: no error, and every warning explained in the README's section on the package.
lintian --fail-on error --no-tag-display-limit "$work"/debs/*.deb >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors"; }
for tag in $(awk '$1 == "W:" { print $3 }' "$work/lintian.log" | sort -u); do
    grep -qF "\`$tag\`" "$source/README.md" || { cat "$work/lintian.log"; fail "lintian warns $tag, which the README does not explain"; }
done

# The files desktops, software centres and systemd read, as installed.
mkdir "$work/root"
for deb in "$work"/debs/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
appstream-util validate-relax --nonet "$work/root/usr/share/metainfo/kalomithra-hora.metainfo.xml" ||
    fail "the AppStream description does not validate"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/kalomithra-hora.metainfo.xml" ||
    fail "the AppStream description does not name the release $version"
desktop-file-validate "$work/root/usr/share/applications/kalomithra-hora.desktop" ||
    fail "the desktop entry does not validate"
# The unit as the installed system reads it, beside the system's own units it stands on (its targets); its
# man page is in the package (above), not in this machine's manual.
cp -an /usr/lib/systemd/system/. "$work/root/usr/lib/systemd/system/"
systemd-analyze verify --root="$work/root" --man=no --recursive-errors=no /usr/lib/systemd/system/kalomithra.service \
    >"$work/unit.log" 2>&1 ||
    { cat "$work/unit.log"; fail "systemd-analyze verify finds fault with the unit"; }
