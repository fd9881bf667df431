# The two commands of the README: `make play` and `make test`; `make web`, `make web-serve`
# and `make test-web` for the browser build, `make package` for a .deb.
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
WEB := build-web
# The browser build's libraries, built once and kept between builds and checkouts.
WEB_CACHE ?= $(HOME)/.cache/quiver-web
# Debian's emscripten runs its JavaScript tools with node modules from Debian's folder.
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: all deps configure play test bench soak check clean package web web-serve test-web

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

package: all
	cd $(BUILD) && cpack

web:
	@./tools/web/build-deps.sh $(WEB_CACHE) > /dev/null
	@test -f $(WEB)/CMakeCache.txt || $(WEB_ENV) emcmake cmake -S . -B $(WEB) \
	  -DCMAKE_BUILD_TYPE=Release -DQUIVER_WEB_PREFIX=$(WEB_CACHE)/prefix
	$(WEB_ENV) cmake --build $(WEB) -j $(JOBS) --target quiver

web-serve: web
	@echo "Quiver at http://localhost:8080/"
	python3 -m http.server 8080 --bind 127.0.0.1 --directory $(WEB)

test-web: web
	QUIVER_WEB_CACHE=$(WEB_CACHE) ./tools/web/test-web.sh $(WEB)

clean:
	rm -rf $(BUILD) $(ASAN) $(WEB)
