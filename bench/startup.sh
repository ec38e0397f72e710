#!/usr/bin/env bash
# Start-up to first paint of the program against a bare Qt window, and the peak memory of each.
set -euo pipefail
probe=$1
hyperfine --warmup 3 --runs 30 -N "$probe --bare" "$probe"
for what in --bare ""; do
    rss=$(/usr/bin/time -f %M "$probe" $what 2>&1 >/dev/null | tail -1)
    echo "peak RSS ${what:-program}: ${rss} KiB"
done
