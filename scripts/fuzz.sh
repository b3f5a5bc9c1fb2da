#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (ASan + UBSan) in their own build
# folder and runs each for a bounded time. New inputs go to <build>/corpus,
# findings to <build>/trouvailles; the committed seeds in tests/fuzz/*/corpus
# are only read. Exits non-zero when a target finds something.
#   FUZZ_SECONDS  seconds per target (20)
#   FUZZ_BUILD    build folder (build-fuzz)
#   FUZZ_CXX      compiler (clang++-14)
#   FUZZ_ARGS     extra libFuzzer flags, e.g. "-jobs=4 -workers=4"
set -euo pipefail
cd "$(dirname "$0")/.."

secondes=${FUZZ_SECONDS:-20}
dossier=${FUZZ_BUILD:-build-fuzz}
compilateur=${FUZZ_CXX:-clang++-14}
jobs=${JOBS:-$(nproc)}

cmake -S . -B "$dossier" -G Ninja -DCMAKE_CXX_COMPILER="$compilateur" -DVALDORNE_FUZZ=ON -DVALDORNE_WERROR=ON \
    -DVALDORNE_TESTS=OFF -DVALDORNE_BENCH=OFF >/dev/null
cmake --build "$dossier" -j "$jobs" --target cibles_fuzz

declare -A options=(
    [lecture_hexa]="-dict=tests/fuzz/lecture_hexa/hexa.dict -max_len=4096"
    [lecture_srec]="-dict=tests/fuzz/lecture_srec/srec.dict -max_len=4096"
    [configuration]="-max_len=64"
    [image_binaire]="-max_len=70000"
)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echec=0
for cible in lecture_hexa lecture_srec configuration image_binaire; do
    mkdir -p "$dossier/corpus/$cible" "$dossier/trouvailles/$cible"
    journal="$dossier/fuzz_$cible.log"
    echo "== fuzz_$cible: ${secondes} s"
    # shellcheck disable=SC2086
    if "$dossier/tests/fuzz/fuzz_$cible" -max_total_time="$secondes" -print_final_stats=1 \
        -artifact_prefix="$dossier/trouvailles/$cible/" ${options[$cible]} ${FUZZ_ARGS:-} \
        "$dossier/corpus/$cible" "tests/fuzz/$cible/corpus" >"$journal" 2>&1; then
        grep -E "^stat::number_of_executed_units|^Done" "$journal" | tail -2
    else
        echo "fuzz_$cible found something: see $journal and $dossier/trouvailles/$cible/"
        grep -v -E "^ *#|^stat::" "$journal" | tail -20
        echec=1
    fi
done
exit $echec
