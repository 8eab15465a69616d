# The project's commands: make demo (the gallery), make test (the formatting check, the whole suite
# normal and under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded test under
# ThreadSanitizer, and the fuzz targets), make bench (the benchmarks against other charting tools,
# on a Release build).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build check-format demo install test test-normal test-sanitize test-tsan bench fuzz-build fuzz test-fuzz clean

all: build

deps:
	scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQJ_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The gallery needs only the libraries, its own program and qj_plot (which draws the gallery's CSV
# tables), not the test suite.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target qj_gallery qj_plot
	$(BUILD)/demo/qj_gallery out/gallery demo/data $(BUILD)/tools/qj_plot/qj_plot

# The libraries, their headers and CMake and pkg-config files, qj_plot and (with GTK 4) qj_view, into
# PREFIX; builds only what it installs, in the same build folder as make demo and make build.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target qj_installed
	cmake --install $(BUILD) --prefix $(PREFIX)

test-normal: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQJ_WERROR=ON -DQJ_SANITIZE=ON -DQJ_BUILD_DEMO=OFF $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The threaded test under ThreadSanitizer: a build of only that test and the libraries it uses.
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQJ_WERROR=ON -DQJ_TSAN=ON -DQJ_BUILD_DEMO=OFF $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target test_threads
	TSAN_OPTIONS="halt_on_error=1 report_mutex_bugs=0 suppressions=$(CURDIR)/tests/tsan.supp" $(TSAN_BUILD)/tests/test_threads

# Fails on any C++ source that drifts from .clang-format.
check-format:
	scripts/install-deps.sh clang-format
	scripts/check-format.sh

# CI: the formatting check, both builds of the suite, the threaded test under ThreadSanitizer,
# then every fuzz target for FUZZ_SECONDS, JOBS targets at a time.
test: check-format test-normal test-sanitize test-tsan fuzz

bench: deps
	scripts/install-deps.sh libplplot-dev plplot-driver-cairo libqcustomplot-dev libqcustomplot2.1-qt6
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DQJ_BUILD_BENCH=ON -DQJ_BUILD_TESTS=OFF \
		-DQJ_BUILD_DEMO=OFF -DQJ_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run.sh $(BENCH_BUILD)

# The libFuzzer targets, built with clang under ASan and UBSan. make fuzz runs each for FUZZ_SECONDS,
# JOBS of them at a time, and prints its number of executions; make test-fuzz only replays the seeds
# and regression inputs.
fuzz-build:
	scripts/install-deps.sh clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQJ_WERROR=ON \
		-DQJ_BUILD_FUZZ=ON -DQJ_BUILD_TESTS=OFF -DQJ_BUILD_DEMO=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target qj_fuzzers

fuzz: fuzz-build
	FUZZ_JOBS=$(JOBS) fuzz/run_fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-fuzz: fuzz-build
	fuzz/run_fuzzers.sh $(FUZZ_BUILD) 0

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) out
