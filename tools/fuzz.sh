#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer, with address and undefined-behaviour checks) and runs
# each over its seed corpus in fuzz/corpus/.
#   tools/fuzz.sh --smoke    the corpus and a fixed number of further runs each (what ./test does)
#   tools/fuzz.sh SECONDS    each target for SECONDS; findings go to build/fuzz/findings/
# New inputs the fuzzer keeps go to build/fuzz/corpus/, never into the committed seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages "${KENMORA_BUILD_PACKAGES[@]}" "${KENMORA_FUZZ_PACKAGES[@]}"

mode="${1:---smoke}"
if [ "$mode" != "--smoke" ] && ! [[ "$mode" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh --smoke | SECONDS" >&2
    exit 2
fi

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKENMORA_FUZZ=ON \
    -DKENMORA_TESTS=OFF -DKENMORA_BENCH=OFF >/dev/null
targets=(records master csv atlas input)
if ! cmake --build build/fuzz --target "${targets[@]/%/_fuzz}" >build/fuzz/build.log 2>&1; then
    grep -E "error|FAILED" build/fuzz/build.log | head -n 20 >&2
    echo "fuzz: the fuzz targets do not build; see build/fuzz/build.log" >&2
    exit 1
fi

mkdir -p build/fuzz/findings
status=0
for target in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    if [ "$mode" = "--smoke" ]; then
        limit=(-runs=3000 -seed=1)  # the same inputs every time, so ./test does not vary
    else
        limit=(-max_total_time="$mode")
    fi
    log="build/fuzz/$target.log"
    if build/fuzz/"${target}_fuzz" "${limit[@]}" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build/fuzz/findings/$target-" "build/fuzz/corpus/$target" "fuzz/corpus/$target" \
        >"$log" 2>&1; then
        echo "fuzz $target: $(grep -E '^(#[0-9]+|Done)' "$log" | tail -1)"
    else
        echo "fuzz $target: FAILED, see $log and build/fuzz/findings/" >&2
        tail -n 30 "$log" >&2
        status=1
    fi
done
exit $status
