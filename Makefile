# The two commands of the README: `make run` and `make test`. Both install what is
# missing first (Debian packages, see scripts/dependances.sh), then configure and build.
# `make fuzz` is the long run of the fuzz targets, apart from the test suite.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

# The tests run in the chosen build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, where the fuzz targets also replay their seeds and run briefly.
SANITISE := asan
TEST_PRESETS := $(PRESET) $(filter-out $(PRESET),$(SANITISE))

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 300
FUZZ_CIBLES := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
FUZZ_DIR := build/$(SANITISE)/fuzz

.PHONY: run test build configure deps clean fuzz

run: build
	@if [ -x $(BUILD_DIR)/app/octets ]; then exec $(BUILD_DIR)/app/octets; \
	else echo "La fenêtre n'est pas encore construite (the window is not built yet)."; fi

test: deps
	@set -e; for preset in $(TEST_PRESETS); do \
	  cmake --preset $$preset; cmake --build --preset $$preset; ctest --preset $$preset; \
	done

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	cmake --preset $(PRESET)

deps:
	@bash scripts/dependances.sh

# One target at a time at the lowest priority; what each finds stays in its corpus under
# the build folder for the next run, and a crash input is written beside it.
fuzz: deps
	cmake --preset $(SANITISE)
	cmake --build --preset $(SANITISE) --target $(FUZZ_CIBLES)
	@set -e; for cible in $(FUZZ_CIBLES); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$cible; \
	  nice -n 19 $(FUZZ_DIR)/$$cible -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/$$cible- $(FUZZ_DIR)/corpus/$$cible fuzz/corpus/$$cible; \
	done

# A long storm of user actions on the window, in an X server of its own, at the lowest
# priority: `make storm SEED=7 ACTIONS=100000`. A failure prints how to replay it.
SEED ?= 1
ACTIONS ?= 20000
.PHONY: storm
storm: configure
	cmake --build --preset $(PRESET) --target tempete -j 2
	nice -n 19 tests/xvfb-test.sh $(BUILD_DIR)/tests/Un_Main/tempete $(SEED) $(ACTIONS)

# `make package` builds the Debian package into the build folder; `make test-package`
# installs it into this system, opens its window and removes it again (with sudo when not
# root). CI, as root with CI=true, runs it with the tests; a user's `make test` never does.
.PHONY: package test-package
package: build
	cmake --build --preset $(PRESET) --target package

test-package: package
	@bash scripts/test-paquet.sh $(BUILD_DIR)

ifeq ($(CI)-$(shell id -u),true-0)
test: test-package
endif

clean:
	rm -rf build
