#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2027 The Odova developers

# Peak resident memory of the main program showing a full vehicle (2000 rows
# in each of its nine categories, started straight into its Fuel table)
# against a bare Qt Widgets program showing one table view: of the same Fuel
# rows, and, for reference, of no rows at all. Each runs offscreen and is
# stopped a few seconds after it started, when it has long painted its
# window; its peak (VmHWM) is read first. The median of three runs of each is
# printed, with what each adds above the bare program without rows, and the
# ratio of the main program's addition to the bare view's.
#
# Usage: bench/memory.sh [BUILD_DIRECTORY]   (default: build)
# ODOVA_MEMORY_WAIT sets the seconds each program runs (default 3).
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
wait_seconds=${ODOVA_MEMORY_WAIT:-3}

cmake --build "$build" --parallel 4 --target odova60 odova_bare_table_view odova_memory_data >/dev/null

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/bin/odova_memory_data" "$data"

export QT_QPA_PLATFORM=offscreen LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8

# The peak resident memory in kB of one run of the command.
peak_of_run() {
    "$@" >/dev/null 2>&1 &
    pid=$!
    sleep "$wait_seconds"
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -z "$peak" ]; then
        echo "$1 ended before it was measured" >&2
        exit 1
    fi
    echo "$peak"
}

median_peak() {
    runs=""
    for run in 1 2 3; do
        runs="$runs $(peak_of_run "$@")"
    done
    echo $runs | tr ' ' '\n' | sort -n | sed -n 2p
}

main=$(median_peak "$build/bin/odova60" --data-dir "$data")
bare=$(median_peak "$build/bin/odova_bare_table_view" "$data/CAR.V-1")
empty=$(median_peak "$build/bin/odova_bare_table_view")
awk -v main="$main" -v bare="$bare" -v empty="$empty" 'BEGIN {
    printf "| %-44s | %9s | %15s |\n", "Peak resident memory (VmHWM)", "MiB", "Above no rows"
    printf "|----------------------------------------------|-----------|-----------------|\n"
    printf "| %-44s | %9.1f | %15.1f |\n", "Main program, full vehicle, Fuel table", main / 1024, (main - empty) / 1024
    printf "| %-44s | %9.1f | %15.1f |\n", "Bare QTableView program, same Fuel rows", bare / 1024, (bare - empty) / 1024
    printf "| %-44s | %9.1f | %15s |\n", "Bare QTableView program, no rows", empty / 1024, ""
    added = (main - empty) / (bare - empty)
    printf "\nThe main program adds %.2f times what the bare view adds; goal <= 2: %s\n", added,
        added <= 2 ? "met" : "not met"
}'
