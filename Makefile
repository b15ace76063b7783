# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=

.PHONY: play test setup build-release build-test bench clean

setup:
	@scripts/setup

build-release: setup
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

play: build-release
	@scripts/play $(ARGS)

build-test: setup
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMR_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)

test: build-test
	@cd build-test && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMR_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bin/bench_*; do $$b; done

clean:
	rm -rf build build-test build-bench
