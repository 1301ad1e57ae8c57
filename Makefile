# Entry points of the project. Every target installs what is missing first.
#   make play   build in Release and start the game
#   make test   build, run every test (plain, sanitizer, fuzz smoke, Xvfb end-to-end)
#   make bench  build and run the benchmarks, then print the figures
#   make fuzz   build the fuzz targets and run each for FUZZ_SECONDS
#   make install [PREFIX=/usr/local] [DESTDIR=...]   install the two programs and their data
#   make package                                     the Debian package, in $(BUILD)/

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 15
PREFIX     ?= /usr/local

.PHONY: all deps configure build play test test-plain test-asan test-fuzz bench fuzz install package clean

all: build

deps:
	@sh tools/install_deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/game/marrowen

test: build
	@$(MAKE) --no-print-directory test-plain test-asan test-fuzz

test-plain:
	cd $(BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS)

test-asan:
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS) -LE e2e

test-fuzz:
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMW_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash fuzz/run_all.sh $(FUZZ_BUILD) $(FUZZ_SMOKE_SECONDS)

bench: build
	@sh bench/run_all.sh $(BUILD)

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMW_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash fuzz/run_all.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/marrowen_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
