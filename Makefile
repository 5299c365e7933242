# Quick start: `make run` builds and starts the game, `make test` builds and runs every test.
PRESET ?= dev
BUILD := build/$(PRESET)

.PHONY: run test build setup configure asan clean

setup:
	@tools/bootstrap

configure: setup
	@[ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

run: build
	$(BUILD)/app/quillion

asan:
	$(MAKE) test PRESET=asan

clean:
	rm -rf build
