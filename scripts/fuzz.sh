#!/usr/bin/env bash
# Fuzzes the settings, roster, turns, history and workbook readers: builds the libFuzzer targets of
# fuzz/ into build-fuzz/ and has ctest run them side by side for SECONDS each (default 300),
# starting from the committed seeds alone. Prints what each did; exits non-zero on a finding.
#   bash scripts/fuzz.sh [SECONDS]
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
seconds=${1:-300} build=$PWD/build-fuzz
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds-per-target]" >&2; exit 2; }

cmake --preset fuzz -DTOMBOLIX_FUZZ_SECONDS="$seconds" >/dev/null && cmake --build --preset fuzz \
    || exit 1
rm -rf "$build/fuzz/run"
ctest --preset fuzz
rc=$?

# Each target, and libFuzzer's last status line: "#RUNS DONE cov: C ft: F corp: K/SIZE ... exec/s: E".
grep -E '^([0-9]+/[0-9]+ Test: |#[0-9]+\s+DONE )' "$build/Testing/Temporary/LastTest.log"

((rc == 0)) || { echo "fuzz: a finding, kept in $build/fuzz/run/; reproduce it with" \
    "fuzz/fuzz_TARGET INPUT"; exit 1; }
echo "fuzz: no findings in ${seconds}s per target"
