# The two commands of the README: `make run` and `make test`. Both install what is
# missing first (Debian packages, see scripts/dependances.sh), then configure and build:
# `make run` the program alone, `make test` everything.
# `make fuzz` is the long run of the fuzz targets, apart from the test suite.

# CI builds with the project's warnings as errors (the ci preset), so that none gets in; a
# user's build only shows them, since another compiler version may warn where ours does not.
ifeq ($(CI),true)
PRESET ?= ci
else
PRESET ?= default
endif
BUILD_DIR := build/$(PRESET)

# The tests run in the chosen build, then again under AddressSanitizer and
# UndefinedBehaviorSanitizer, where the fuzz targets also replay their seeds and run briefly.
# That build is the project's own, never a user's: its warnings are always errors.
SANITISE := asan
TEST_PRESETS := $(PRESET) $(filter-out $(PRESET),$(SANITISE))

# The program, its installed files and its package need no test, so a build folder that
# `make run`, `make build` or `make package` starts is configured without the tests and
# benchmarks, whose packages they do not install. A folder configured already is built as it
# stands (CMake configures it again by itself when a CMakeLists.txt changes): `make run` after
# `make test` builds the program among the tests, and `make test` turns the tests on for good,
# so no command turns them off and on again.
CONFIGURE_SI_NOUVEAU := [ -f $(BUILD_DIR)/build.ninja ] || cmake --preset $(PRESET) -DBUILD_TESTING=OFF

# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 300
FUZZ_CIBLES := $(basename $(notdir $(wildcard fuzz/fuzz_*.cpp)))
FUZZ_DIR := build/$(SANITISE)/fuzz

.PHONY: run test build configure clean fuzz

run:
	@bash scripts/dependances.sh
	@$(CONFIGURE_SI_NOUVEAU)
	cmake --build --preset $(PRESET) --target octets
	@exec $(BUILD_DIR)/app/octets

test:
	@bash scripts/dependances.sh installation tests
	@set -e; for preset in $(TEST_PRESETS); do \
	  cmake --preset $$preset; cmake --build --preset $$preset; ctest --preset $$preset; \
	done

# The program and what `cmake --install` puts beside it: icons, manual pages, metadata.
build:
	@bash scripts/dependances.sh installation
	@$(CONFIGURE_SI_NOUVEAU)
	cmake --build --preset $(PRESET) --target octets octets_icones

# The whole build, tests included.
configure:
	@bash scripts/dependances.sh installation tests
	cmake --preset $(PRESET)

# One target at a time at the lowest priority; what each finds stays in its corpus under
# the build folder for the next run, and a crash input is written beside it.
fuzz:
	@bash scripts/dependances.sh installation tests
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
	@bash scripts/dependances.sh installation paquet
	@bash scripts/test-paquet.sh $(BUILD_DIR)

ifeq ($(CI)-$(shell id -u),true-0)
test: test-package
endif

clean:
	rm -rf build
