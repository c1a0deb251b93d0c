# Quorvane
#   make run    installs what is missing, builds, lays out the program folder and starts it
#   make test   installs what is missing, builds and runs every test: the unit and window
#               tests, the same tests under AddressSanitizer and UBSan, the fuzz targets and
#               the end-to-end run
#   make unit   only the unit and window tests (the quick loop while developing)
#   make e2e    drives the built program in a virtual X display as a new user would;
#               screenshots land in $(BUILD)/e2e-artifacts
#   make bench  builds the benchmarks and runs them on an archive of BENCH_N records in /tmp
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 60
BENCH_N ?= 100000
CTEST = ctest --output-on-failure -j $(JOBS)

.PHONY: setup build run unit sanitize fuzz e2e test bench bench-smoke clean

setup:
	@sh scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/Quorvane && ./Quorvane

unit: build
	cd $(BUILD) && $(CTEST)

# intercept_tls_get_addr=0: the leak checker otherwise trips over the dynamic TLS of the
# libraries Qt loads at run time and aborts before it reports anything.
sanitize: setup
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(CTEST)

fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	sh scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

e2e: build
	python3 tests/e2e/run_e2e.py $(BUILD)

test: unit sanitize fuzz e2e bench-smoke

# The benchmarks build in a folder of their own, without the tests. Their results are
# informational; bench-smoke runs them once on a small archive and fails only when one of
# them crashes or computes a wrong result.
$(BUILD)-bench/build.ninja:
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON -DQV_BUILD_TESTS=OFF

bench: setup $(BUILD)-bench/build.ninja
	cmake --build $(BUILD)-bench -j $(JOBS) --target quorvane_bench
	$(BUILD)-bench/bin/quorvane_bench --records $(BENCH_N)

bench-smoke: setup $(BUILD)-bench/build.ninja
	cmake --build $(BUILD)-bench -j $(JOBS) --target quorvane_bench
	$(BUILD)-bench/bin/quorvane_bench --records 500 --runs 1

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-bench
