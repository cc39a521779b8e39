# The two commands of a fresh machine: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: all setup build build-asan run test deb

all: build

setup:
	@sh scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD)

build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DORVANE_TRANSLATOR_ONLY=ON -DORVANE_SANITIZE=ON
	cmake --build $(ASAN_BUILD)

deb: build
	cd $(BUILD) && cpack -G DEB

run: build
	@sh scripts/run.sh $(BUILD)

test: build build-asan
	cd $(BUILD) && ctest --output-on-failure
