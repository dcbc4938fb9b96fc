# The two commands of the README.
#   make run   install what is missing, build, start the desktop program
#   make test  install what is missing, build with sanitizers, run every test

JOBS ?= $(shell nproc)

.PHONY: run test deps build-run build-test clean

deps:
	@scripts/install-deps.sh

build-run: deps
	@cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/run -j $(JOBS)

run: build-run
	./build/run/zoq

build-test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOQ_SANITIZE=ON -DZOQ_WERROR=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
