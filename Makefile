# The README's commands. Each runs scripts/bootstrap first, so a fresh
# Debian 12 machine needs nothing installed by hand.
JOBS ?= $(shell nproc)

.PHONY: all demo test bench bootstrap format clean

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
# writes its files into build/release/demo/output/.
demo: bootstrap
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dudaruv-demo dudaruv-cli
	build/release/demo/dudaruv-demo

# Runs every benchmark; fails as soon as one fails.
bench: bootstrap
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIT_BENCH=ON
	cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/*_bench; do "$$b" || exit 1; done

format:
	git ls-files '*.h' '*.cc' | xargs clang-format -i

clean:
	rm -rf build
