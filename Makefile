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

clean:
	rm -rf build
