#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Odova developers

# Runs every benchmark once, pinned to three cores, and writes the scaling and
# ratio tables it prints into the Performance section of README.md, between
# the lines "<!-- benchmark tables -->" and "<!-- end of benchmark tables -->".
#
# Usage: bench/perf-table.sh [BUILD_DIRECTORY]   (default: build)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
readme="$source_dir/README.md"

cmake --build "$build" --parallel 4 --target odova_bench >/dev/null
tables=$(mktemp)
trap 'rm -f "$tables" "$readme.new"' EXIT
taskset -c 0-2 "$build/bin/odova_bench" --ratio_tables="$tables" >/dev/null

awk -v tables="$tables" '
    $0 == "<!-- benchmark tables -->" {
        print
        while ((getline line < tables) > 0)
            print line
        skipping = 1
        next
    }
    $0 == "<!-- end of benchmark tables -->" { skipping = 0 }
    !skipping { print }
' "$readme" >"$readme.new"
mv "$readme.new" "$readme"
