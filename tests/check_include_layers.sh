#!/bin/sh
# Fails when a source file includes a header from a folder above its own. The folders, low to high;
# a file may include from its own folder and every folder below it, never from one above:
#   core platform analysis chart document settings shell display views picture app
# The command line (cli), the web service (serve) and the Python package (python) stand on top beside
# the window and take only the layers without Qt: core platform analysis chart document settings (serve
# and python also cli, which includes neither of them), never the window's shell/ and no Qt header; of picture/, which draws with the window's code, only its headers,
# which include neither Qt nor the window's layers. The layers they stand on (core, analysis, chart,
# document, settings) include no Qt header either.
# Usage: check_include_layers.sh <source root>. Prints each offending file, line and include.
set -eu
cd "${1:-.}"
layers="core platform analysis chart document settings shell display views picture app"
window_only="shell display views app"

existing=""
for layer in $layers; do [ -d "$layer" ] && existing="$existing $layer"; done

# The command line, the web service and the Python package: neither the window's layers nor Qt.
for top in cli serve python; do
    [ -d "$top" ] || continue
    top_bad=0
    for layer in $window_only; do
        if grep -rHnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]$layer/" "$top" --include='*.h' --include='*.cpp'; then
            top_bad=1
        fi
    done
    if grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$top" --include='*.h' --include='*.cpp'; then
        top_bad=1
    fi
    if [ $top_bad -ne 0 ]; then
        echo "$top/ includes only the layers without Qt: core platform analysis chart document settings; serve/ and python/ also cli/." >&2
        exit 1
    fi
done

# The command line stands under the web service and the Python package, which call it.
if [ -d cli ] && grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(serve|python)/' cli --include='*.h' --include='*.cpp'; then
    echo "cli/ includes neither serve/ nor python/: they stand on it." >&2
    exit 1
fi

# The layers below the window's, which the command line and the Python package stand on: no Qt header.
qt_bad=0
for layer in core analysis chart document settings; do
    [ -d "$layer" ] || continue
    if grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$layer" --include='*.h' --include='*.cpp'; then
        qt_bad=1
    fi
done
if [ $qt_bad -ne 0 ]; then
    echo "core/, analysis/, chart/, document/ and settings/ include no Qt header: the command line stands on them." >&2
    exit 1
fi

# The pictures' headers, which the command line includes: plain C++.
if [ -d picture ]; then
    picture_bad=0
    for layer in $window_only; do
        if grep -rHnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$layer/" picture --include='*.h'; then
            picture_bad=1
        fi
    done
    if grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' picture --include='*.h'; then
        picture_bad=1
    fi
    if [ $picture_bad -ne 0 ]; then
        echo "picture/'s headers include neither Qt nor shell, display, views or app: the command line includes them." >&2
        exit 1
    fi
fi

# grep prints file:line:text of every quoted include of a project header; awk ranks both ends.
find $existing -type f \( -name '*.h' -o -name '*.cpp' \) -exec \
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' {} + |
awk -v layers="$layers" '
BEGIN { n = split(layers, order, " "); for (i = 1; i <= n; ++i) rank[order[i]] = i }
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
    header = $0; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    own = file; sub(/\/.*/, "", own)
    top = header; sub(/\/.*/, "", top)
    if ((top in rank) && rank[top] > rank[own]) {
        printf "%s:%s: includes \"%s\" from a folder above %s/\n", file, line, header, own
        bad = 1
    }
}
END {
    if (bad) {
        print "Folders, low to high: " layers ". Include only from your own folder and those below it." > "/dev/stderr"
        exit 1
    }
}'
