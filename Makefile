# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper around CMake. `make run` and `make test` install what is missing first.
# These are the developers' builds: a compiler warning stops them (VALDORNE_WERROR);
# a plain `cmake` build, as a distribution makes, only shows it.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps deps-window configure build run test test-asan fuzz bench clean install package screenshots translations

all: build

# What the window needs (make run), and that with what the tests and benchmarks run;
# apt's own output goes to $(BUILD)/apt.log.
deps-window:
	@VALDORNE_APT_LOG=$(BUILD)/apt.log bash scripts/install-deps.sh window

deps:
	@VALDORNE_APT_LOG=$(BUILD)/apt.log bash scripts/install-deps.sh test

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DVALDORNE_WERROR=ON -DVALDORNE_TESTS=ON -DVALDORNE_BENCH=ON \
	    $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the window on the simulated adapter (a 24C16 whose content lives in the
# user's data folder). Without a display it says how to run it instead.
# Builds the window program only, not the tests.
# Installs only what the window needs; a build folder configured by `make test` before
# keeps its tests.
run: deps-window
	@cmake -S . -B $(BUILD) -G Ninja -DVALDORNE_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target valdorne
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found: the Valdorne window needs a graphical session."; \
	    echo "Run it under a virtual display with:  xvfb-run -a $(BUILD)/valdorne --simulation"; \
	    exit 1; \
	fi
	@$(BUILD)/valdorne --simulation

# Every kind of test; `ctest -L LABEL` in $(BUILD) runs one kind: unit, window,
# capture, windowmanager, signaux, cli or packaging.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UBSan: any finding
# stops the test that made it, with its stack. Leaks of third-party libraries
# that the program cannot free are listed in tests/lsan.supp.
# -O1 and line tables only: stacks still name file and line, and the build
# takes about 40 % less time than with full debug information.
ASAN_BUILD ?= build-asan
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DVALDORNE_SANITIZE=ON -DVALDORNE_TESTS=ON -DVALDORNE_BENCH=OFF -DVALDORNE_WERROR=ON \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS (20) seconds, built with clang in
# build-fuzz (scripts/fuzz.sh).
FUZZ_SECONDS ?= 20
fuzz:
	@VALDORNE_APT_LOG=$(BUILD)/apt.log bash scripts/install-deps.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash scripts/fuzz.sh

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; "$$b" || exit 1; done

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz

install: build
	@cmake --install $(BUILD)

package: build
	@cd $(BUILD) && cpack -G DEB

# Refreshes translations/*.ts from the sources (new texts come in unfinished, texts no
# longer used go); then translate them with Qt Linguist: see docs/translations.md.
translations: configure
	@cmake --build $(BUILD) --target traductions

# Pictures of the windows for docs/, taken by the capture tests under Xvfb.
SCREENSHOTS = fenetre_principale.png fenetre_principale_oem.png edition_hexa.png \
    commande_programmation_milieu.png commande_comparaison_boite.png fichiers_rapport.png \
    capture_fenetre_test_port.png captures/fenetre_schema.png captures/fenetre_apropos.png \
    captures/fenetre_aide.png captures/schema_cablage.png
screenshots: build
	@cd $(BUILD) && ctest -L capture --output-on-failure
	@mkdir -p docs/images
	@for f in $(SCREENSHOTS); do cp $(BUILD)/$$f docs/images/; done
	@echo "docs/images updated"
