#!/usr/bin/env bash
# The whole check, as CI runs it; the README's "Run all tests" says what it does. Exits non-zero
# if any step fails; the last line counts the tests of every suite.
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
jobs=$(nproc)
source scripts/checks.sh

summary=() ctest_lines=() failures=0 tests_passed=0 tests_failed=0
# Runs one named step, times it and records the outcome for the summary at the end.
step()
{
    local name=$1 start=$SECONDS rc=0 verdict=ok
    shift
    printf '\n=== %s\n' "$name"
    "$@" || { rc=$? verdict="FAILED (exit $rc)"; failures=$((failures + 1)); }
    summary+=("$(printf '%-26s %5ds  %s' "$name" $((SECONDS - start)) "$verdict")")
    return "$rc"
}

finish()
{
    printf '\n=== Summary\n'
    printf '%s\n' "${summary[@]}" "${ctest_lines[@]}"
    # Every suite added up, on the one line that CI reads.
    echo "tests: $tests_passed passed, $tests_failed failed"
    ((failures == 0 && tests_passed > 0))
    exit
}

# build PRESET: configures and builds the folder of that preset in CMakePresets.json.
build() { cmake --preset "$1" && cmake --build --preset "$1" --parallel "$jobs"; }
# suite DIR COMMAND...: runs the command, which leaves ctest's counts in DIR/junit.xml, and adds
# them to the totals.
suite()
{
    local dir=$1 rc=0 passed failed
    shift
    rm -f "$dir/junit.xml"
    "$@" || rc=$?
    if read -r passed failed < <(ctest_counts "$dir/junit.xml"); then
        ctest_lines+=("$dir: $passed passed, $failed failed")
        tests_passed=$((tests_passed + passed)) tests_failed=$((tests_failed + failed))
    else
        ctest_lines+=("$dir: no ctest results")
    fi
    return "$rc"
}

step "install dependencies" bash scripts/install-deps.sh || finish
step "build (warnings as errors)" build default || finish
step "tests" suite build ctest --preset default --parallel "$jobs"
step "package (.deb)" bash scripts/check-package.sh build

step "build (ASan + UBSan)" build asan || finish
step "tests (ASan + UBSan)" suite build-asan ctest --preset asan --parallel "$jobs"
step "fuzz (20 s per target)" bash scripts/fuzz.sh 20

# The Windows suite runs through ctest under Wine and counts with the rest.
wine_tests() { bash scripts/wine-test.sh 2>&1 | tee build-win/wine-test.log; }
if [[ ${TOMBOLIX_SKIP_WINDOWS:-0} != 1 ]]; then
    step "Windows build and packages" bash scripts/windows.sh \
        && step "Windows tests (Wine)" suite build-win wine_tests
fi

finish
