# Quorvane
#   make run     installs what is missing, builds, lays out the program folder with CMake's
#                install step and starts the program there; the folder is ~/Quorvane, or
#                another one with PROGRAM_DIR=/path
#   make test    installs what is missing, checks the formatting, builds and runs every test:
#                the unit and window tests, the same tests under AddressSanitizer and UBSan, the
#                fuzz targets, the end-to-end run and a short run of the benchmarks
#   make unit    only the unit and window tests (the quick loop while developing)
#   make e2e     drives the built program in a virtual X display as a new user would;
#                screenshots land in $(BUILD)/e2e-artifacts
#   make bench   builds the benchmarks and runs them on an archive of BENCH_N records in /tmp
#   make format  formats every tracked C++ file; make format-check only checks
#   make clean   removes the build folders, nothing else: never the program folder
BUILD ?= build
PROGRAM_DIR ?= $(HOME)/Quorvane
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 60
BENCH_N ?= 100000
CTEST = ctest --output-on-failure -j $(JOBS)

# Warnings are errors in the builds the tests and benchmarks use; the program's own build
# (make build, make run) only shows them.
WERROR ?= OFF
unit sanitize fuzz e2e test bench bench-smoke: WERROR = ON

.PHONY: setup build run unit sanitize fuzz e2e test bench-build bench bench-smoke format \
        format-check clean

setup:
	@sh scripts/setup.sh

# $(call configure,FOLDER,CMAKE OPTIONS[,ENVIRONMENT]): configures a build folder when it is
# new or was configured with the other -Werror setting.
define configure
@test -f $(1)/build.ninja && grep -qx 'QV_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt || \
  $(3) cmake -S . -B $(1) -G Ninja $(2) -DQV_WERROR:BOOL=$(WERROR)
endef

build: setup
	$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	cmake --build $(BUILD) -j $(JOBS)

# The program folder used to be $(BUILD)/Quorvane: an archive still there is pointed out, and
# a clean leaves it alone.
OLD_FILES = $(wildcard $(foreach b,$(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-bench,\
  $(addprefix $(b)/Quorvane/,Database.pro Archivio.ini Logo.bmp Database.xls)))

run: build
	sh scripts/layout.sh $(BUILD) "$(PROGRAM_DIR)"
	@[ -z "$(OLD_FILES)" ] || echo "Note: $(OLD_FILES) belong to an archive kept in the build \
	folder by an earlier version; move them to $(PROGRAM_DIR) to go on with it."
	cd "$(PROGRAM_DIR)" && ./Quorvane

unit: build
	cd $(BUILD) && $(CTEST)

# intercept_tls_get_addr=0: the leak checker otherwise trips over the dynamic TLS of the
# libraries Qt loads at run time and aborts before it reports anything.
sanitize: setup
	$(call configure,$(BUILD)-asan,-DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(CTEST)

fuzz: setup
	$(call configure,$(BUILD)-fuzz,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON,CC=clang CXX=clang++)
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	sh scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The end-to-end run lays the program out in a temporary folder of its own.
e2e: build
	python3 tests/e2e/run_e2e.py $(BUILD)

format: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

format-check: setup
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

test: format-check unit sanitize fuzz e2e bench-smoke

# The benchmarks build in a folder of their own, without the tests. Their results are
# informational; bench-smoke runs them once on a small archive and fails only when one of
# them crashes or computes a wrong result.
bench-build: setup
	$(call configure,$(BUILD)-bench,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_BENCH=ON -DQV_BUILD_TESTS=OFF)
	cmake --build $(BUILD)-bench -j $(JOBS) --target quorvane_bench

bench: bench-build
	$(BUILD)-bench/bin/quorvane_bench --records $(BENCH_N)

bench-smoke: bench-build
	$(BUILD)-bench/bin/quorvane_bench --records 500 --runs 1

clean:
	@[ -z "$(OLD_FILES)" ] || { echo "Not cleaning: $(OLD_FILES) belong to an archive kept in \
	the build folder by an earlier version; move them to $(PROGRAM_DIR) first." >&2; exit 1; }
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-bench
