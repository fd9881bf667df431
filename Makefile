# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan

.PHONY: all deps configure play test bench soak check clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@./tools/install-deps.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

play: all
	./$(BUILD)/quiver

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	./tools/run-benchmarks.sh $(BUILD)

test: configure
	@test -f $(ASAN)/CMakeCache.txt || cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DQUIVER_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS) -L unit
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# An hour of game time: the bot plays runs back to back in the sanitizer build.
soak: configure
	@test -f $(ASAN)/CMakeCache.txt || cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DQUIVER_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS) --target quiver
	SDL_AUDIODRIVER=dummy QUIVER_SKIP_MEMORY_CHECK=1 tests/e2e/whole_run.sh $(ASAN)/quiver button 3600 1
	SDL_AUDIODRIVER=dummy QUIVER_SKIP_MEMORY_CHECK=1 tests/e2e/whole_run.sh $(ASAN)/quiver joystick 3600 2

clean:
	rm -rf $(BUILD) $(ASAN)
