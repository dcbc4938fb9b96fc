# The two commands of the README, for whoever has make:
#   make run   install what is missing, build the program, start it
#   make test  install what is missing, build with sanitizers, run every test
# The README's scripts/run and scripts/test install what is missing, make included, and
# then call these two, so that a machine with nothing but bash and apt needs no other
# command first.

JOBS ?= $(shell nproc)

.PHONY: run test deps deps-test build-run build-test clean

deps:
	@scripts/install-deps.sh

deps-test:
	@scripts/install-deps.sh test

# The program alone: the executable and its window module (the Qt frontend, loaded
# when a window opens), not the test programs.
build-run: deps
	@[ -f build/run/build.ninja ] || echo "Configuring the build in build/run (cmake)"
	@cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/run -j $(JOBS) --target zoq

run: build-run
	./build/run/zoq

build-test: deps-test
	@[ -f build/test/build.ninja ] || echo "Configuring the build in build/test (cmake)"
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOQ_SANITIZE=ON -DZOQ_WERROR=ON -DZOQ_TESTS=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
