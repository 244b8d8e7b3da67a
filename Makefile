# The two commands of the README: `make run` and `make test`. Both install what is
# missing first (Debian packages, see scripts/dependances.sh), then configure and build.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: run test build configure deps clean

run: build
	@if [ -x $(BUILD_DIR)/app/octets ]; then exec $(BUILD_DIR)/app/octets; \
	else echo "La fenêtre n'est pas encore construite (the window is not built yet)."; fi

test: build
	ctest --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

configure: deps
	cmake --preset $(PRESET)

deps:
	@bash scripts/dependances.sh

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
