# The README's commands. Each runs scripts/bootstrap first, so a fresh
# Debian 12 machine needs nothing installed by hand.
JOBS ?= $(shell nproc)

.PHONY: all demo test tsan bench fuzz bootstrap format clean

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

# Debug tree with ThreadSanitizer, warnings as errors: the foundation, UI and
# screen tests, where the main queue meets the workers. The suppressions
# cover only the font library's internals (scripts/tsan.supp).
TSAN_TESTS := foundation_test uikit_test friend_ui_test friend_screens_friend_test \
  friend_screens_chat_test friend_screens_tab_test
# The build runs instrumented tools too (the fixture pictures are drawn then).
TSAN_RUN := TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(CURDIR)/scripts/tsan.supp
tsan: bootstrap
	cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DKIT_TSAN=ON -DKIT_WERROR=ON -DKIT_DEMO=OFF
	$(TSAN_RUN) cmake --build build/tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd build/tsan && $(TSAN_RUN) \
	  ctest --output-on-failure -j $(JOBS) -R '^($(subst $(eval) ,|,$(strip $(TSAN_TESTS))))$$'

# Release tree; runs the demo host app against its embedded fake server. It
# writes the scripted session's pictures and their index.html into
# build/release/pictures/ and its other files into build/release/demo/output/.
# It also builds the CLI and the fake server program, which the README's
# examples run against.
demo: bootstrap
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target dudaruv-demo dudaruv-cli dudaruv-fake-server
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
