#!/bin/sh
# Runs a command with HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in a scratch folder of its
# own, removed after it: what the command and the programs it starts keep in the user's folders (the star
# catalogue's cache, a browser's profile) never reaches the real user's.
# Usage: run_in_scratch_home.sh <command> [argument...]. Exits with the command's status.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/kh-test-home-XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
trap 'exit 1' HUP INT TERM
export HOME="$home" XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
mkdir -p "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
"$@"
