# The README's commands. Each runs scripts/bootstrap first, so a fresh
# Debian 12 machine needs nothing installed by hand.
JOBS ?= $(shell nproc)

.PHONY: all demo test bench fuzz bootstrap format clean

all: test

bootstrap:
	scripts/bootstrap

# Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer, warnings
# as errors; every test runs through CTest.
test: bootstrap
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DKIT_SANITIZE=ON -DKIT_WERROR=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Release tree; runs the demo host app against its embedded fake server. It
# writes the scripted session's pictures and their index.html into
# build/release/pictures/ and its other files into build/release/demo/output/.
demo: bootstrap
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dudaruv-demo dudaruv-cli
	build/release/demo/dudaruv-demo --pictures-dir build/release/pictures

# Runs every benchmark; fails as soon as one fails.
bench: bootstrap
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIT_BENCH=ON
	cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/*_bench; do "$$b" || exit 1; done

# The libFuzzer harnesses of fuzz/, built with clang in their own tree, each
# run for FUZZ_SECONDS on a scratch corpus beside its seeds (scripts/fuzz;
# FUZZ_ARGS passes more options to it, e.g. --fresh or harness names).
FUZZ_SECONDS ?= 60
FUZZ_ARGS ?=
fuzz: bootstrap
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DKIT_FUZZ=ON -DKIT_TESTS=OFF -DKIT_DEMO=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	scripts/fuzz -t $(FUZZ_SECONDS) $(FUZZ_ARGS)

format:
	git ls-files '*.h' '*.cc' | xargs clang-format -i

clean:
	rm -rf build
