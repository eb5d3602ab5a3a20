#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Odova developers

# Runs every benchmark once, pinned to three cores, and bench/memory.sh once,
# and writes the tables they print into the Performance section of
# README.md: between the lines "<!-- benchmark tables -->" and
# "<!-- end of benchmark tables -->", and between "<!-- memory table -->"
# and "<!-- end of memory table -->".
#
# Usage: bench/perf-table.sh [BUILD_DIRECTORY]   (default: build)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
readme="$source_dir/README.md"

cmake --build "$build" --parallel 4 --target odova_bench >/dev/null
tables=$(mktemp)
memory=$(mktemp)
trap 'rm -f "$tables" "$memory" "$readme.new"' EXIT
taskset -c 0-2 "$build/bin/odova_bench" --ratio_tables="$tables" >/dev/null 2>&1
"$source_dir/bench/memory.sh" "$build" >"$memory"

# The lines between a start and an end marker replaced by a file's lines.
replace_between() {
    awk -v start="$1" -v end="$2" -v with="$3" '
        $0 == start {
            print
            while ((getline line < with) > 0)
                print line
            skipping = 1
            next
        }
        $0 == end { skipping = 0 }
        !skipping { print }
    ' "$readme" >"$readme.new"
    mv "$readme.new" "$readme"
}

replace_between "<!-- benchmark tables -->" "<!-- end of benchmark tables -->" "$tables"
replace_between "<!-- memory table -->" "<!-- end of memory table -->" "$memory"
