# Wendro: set up, build, test and run.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

PREFIX ?= /usr/local

.PHONY: setup configure build test run bench fuzz format-check clean install deb

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Installs the build under PREFIX (default /usr/local), below DESTDIR when it is given. It
# builds nothing, so that `sudo make install` after `make build` writes nothing in the build.
install:
	@test -f $(BUILD_DIR)/cmake_install.cmake || \
	  { echo "No build in $(BUILD_DIR): run make build first" >&2; exit 1; }
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package: $(BUILD_DIR)/wendro_VERSION_ARCH.deb.
deb: build
	@cmake --build $(BUILD_DIR) --target deb

run: build
	@bash scripts/run-first.sh $(BUILD_DIR)

bench: build
	@bash bench/run.sh $(BUILD_DIR)

# Fuzzes each target for FUZZ_SECONDS seconds (default 60) with clang-14.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/setup.sh fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) bash fuzz/run.sh build-fuzz

format-check: setup
	@bash scripts/check-format.sh

clean:
	@rm -rf $(BUILD_DIR)
