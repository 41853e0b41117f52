#!/bin/sh
# Fails when a file of the given ones is reached again through the files it includes, among a folder's
# files: the values at the bottom of a layer, which every file above them includes, must include one way.
# A file and its header count as one (a .cpp and the .h of the same name): a.cpp including b.h, whose
# b.cpp includes a.h, is a loop, though no header includes itself.
# Usage: check_include_loops.sh <source root> <folder> [<file without extension>...]; without files,
# every file of the folder.
# Prints each loop, its files in include order.
set -eu
root=$1
folder=$2
shift 2
cd "$root"

# grep prints file:text of every quoted include of a project header; awk walks the includes among the
# folder's files depth first from each given file and prints every way back to it.
find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -exec \
    grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' {} + |
awk -v folder="$folder" -v starts="$*" '
function own(path) { sub(/\.(h|cpp)$/, "", path); return path }
function walk(file,    i, next_file, at, loop) {
    visited[file] = 1
    path[++depth] = file
    for (i = 1; i <= count[file]; ++i) {
        next_file = includes[file, i]
        if (next_file == start) {
            loop = start
            for (at = 2; at <= depth; ++at) loop = loop " -> " path[at]
            print loop " -> " start
            bad = 1
        } else if (!(next_file in visited)) {
            walk(next_file)
        }
    }
    --depth
}
{
    file = $0; sub(/:.*/, "", file)
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    from = own(file); to = own(header)
    if (index(to, folder "/") != 1 || from == to || ((from, to) in seen)) next
    seen[from, to] = 1
    includes[from, ++count[from]] = to
}
END {
    if (starts == "") for (file in count) starts = starts " " file
    n = split(starts, list, " ")
    for (s = 1; s <= n; ++s) {
        start = list[s]
        split("", visited)
        depth = 0
        walk(start)
    }
    if (bad) {
        print "These files include one way: move what closes the loop to the file that owns it." > "/dev/stderr"
        exit 1
    }
}'
