#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the results files, the journal and the championship descriptions with libFuzzer, built
# with clang under AddressSanitizer and UBSan:
#   fuzz.sh smoke      every target for 20 s, all at once, from the seed corpus in
#                      tests/fuzz/corpus (the test suite runs this); new inputs go to a
#                      temporary folder
#   fuzz.sh [RUNS]     the long campaign, RUNS runs in all (default 10 000 000), an equal share
#                      for each target, all at once (VEXO_FUZZ_WORKERS=N cores, default 4: N/3
#                      each, at least 1); its corpus grows in
#                      build/fuzz/corpus, findings go to build/fuzz/findings, and the figures
#                      are printed at the end
#   fuzz.sh model [N]  the model check (tests/model) under the same sanitizers: N random step
#                      sequences (default 100 000) on the core and on the model, compared after
#                      every step; a difference is printed as a shrunk test case
# Any finding (crash, hang, leak, sanitizer report, a field that disagrees with the oracle)
# ends the run with a non-zero status and leaves its input in the findings folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/fuzz
targets=(fuzz_results_file fuzz_score_lines fuzz_journal fuzz_description)
workers=${VEXO_FUZZ_WORKERS:-4}  # cores the long campaign takes
# Raw files may be long enough to reach the cut of a box; score lines come from at most 33 bytes.
# A description is some kilobytes: room for the whole of a 48-team one, its table of 495 rows
# taking two thirds of it.
declare -A max_len=([fuzz_results_file]=4096 [fuzz_score_lines]=33 [fuzz_journal]=4096 [fuzz_description]=36864)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVEXO_BUILD_GUI=OFF -DVEXO_BUILD_FUZZ=ON -DVEXO_WARNINGS_AS_ERRORS=ON >/dev/null
if [[ "${1:-}" == model ]]; then
    cmake --build "$build" -j"$workers" --target vexo_model_check >/dev/null
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 exec "$build/tests/model/vexo_model_check" \
        --sequences "${2:-100000}"
fi
cmake --build "$build" -j"$workers" --target "${targets[@]}" >/dev/null

# A smaller quarantine and shorter allocation stacks than ASan's defaults: runs allocate and free
# boxes of 32 KB by the thousand, and page faults on fresh memory would take half the time.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16:malloc_context_size=5 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings=$build/findings
mkdir -p "$findings"
common=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1)

if [[ "${1:-}" == smoke ]]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    echo "== fuzz smoke: ${targets[*]}, 20 s each, side by side"
    declare -A pids
    for t in "${targets[@]}"; do
        mkdir "$scratch/$t"
        "$build/tests/fuzz/$t" "${common[@]}" -max_len="${max_len[$t]}" -max_total_time=20 \
            "$scratch/$t" "tests/fuzz/corpus/${t#fuzz_}" >"$scratch/$t.log" 2>&1 &
        pids[$t]=$!
    done
    status=0
    for t in "${targets[@]}"; do
        if wait "${pids[$t]}"; then
            echo "$t: $(grep -E '^Done [0-9]+ runs' "$scratch/$t.log")"
        else
            echo "$t failed:"
            tail -50 "$scratch/$t.log"
            status=1
        fi
    done
    exit $status
fi

total=${1:-10000000}
per_target_workers=$((workers / ${#targets[@]} > 0 ? workers / ${#targets[@]} : 1))
jobs_in_all=$((${#targets[@]} * per_target_workers))
per_job=$(((total + jobs_in_all - 1) / jobs_in_all))  # rounded up: at least RUNS in all
logs=$build/logs/$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"
start=$(date +%s)
pids=()
for t in "${targets[@]}"; do
    corpus=$build/corpus/$t
    mkdir -p "$corpus" "$logs/$t"
    echo "== $t: $per_target_workers jobs of $per_job runs (logs in $logs/$t)"
    (cd "$logs/$t" && exec "$build/tests/fuzz/$t" "${common[@]}" -max_len="${max_len[$t]}" \
        -runs="$per_job" -jobs="$per_target_workers" -workers="$per_target_workers" \
        "$corpus" "$root/tests/fuzz/corpus/${t#fuzz_}" >"$logs/$t/driver.log" 2>&1) &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
elapsed=$(($(date +%s) - start))

runs=0
for t in "${targets[@]}"; do
    done_runs=$(cat "$logs/$t"/fuzz-*.log | sed -n 's/^Done \([0-9]*\) runs.*/\1/p' |
        awk '{s += $1} END {print s + 0}')
    runs=$((runs + done_runs))
    echo "$t: $done_runs runs, corpus $(ls "$build/corpus/$t" | wc -l) inputs"
done
found=$(find "$findings" -type f | wc -l)
echo "in all: $runs runs in $elapsed s on $workers cores, $found findings (in $findings)"
[[ $found -eq 0 && $status -eq 0 ]]
