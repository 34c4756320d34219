# The two set-up commands: `make run` and `make test`; `make test-sanitize`
# runs every test again under ASan and UBSan, `make fuzz` fuzzes the file
# readers for FUZZ_TIME seconds each.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
FUZZ_TIME ?= 60

.PHONY: run test test-sanitize fuzz deps build clean install package test-package

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/mokuren

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs under PREFIX (DESTDIR for a staged install). For a system folder
# build first and then `sudo make install`: an existing build is only
# brought up to date, not configured again, so the build folder stays the
# user's own.
PREFIX ?= /usr/local
install:
	@[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) build
	cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, left in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

# Builds the package, installs it on this machine, starts the program from
# its menu entry under Xvfb and removes the package again; not part of
# `make test`, since it changes the system. SHOT=file.png keeps a screenshot.
test-package: deps
	tests/package/test-package $(BUILD) $(SHOT)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKUREN_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: deps
	FUZZ_TIME=$(FUZZ_TIME) scripts/run-fuzz

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-fuzz
