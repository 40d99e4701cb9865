# The two entry points of the README: `make run` and `make test`.
# Both install missing Debian packages first, then configure and build.
# `make test` then runs the page's tests (`make web-test`), the core and
# command-line tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, each fuzzer briefly, and checks the Debian
# package; `make fuzz FUZZ_SECONDS=600` fuzzes for longer.
#
# `make install PREFIX=/usr/local` installs what the build made (DESTDIR is
# honoured), `make uninstall` removes it again; `make package` builds the
# Debian package and `make package-test` checks it.
#
# `make web` builds the page into build/web/ (the core and the skin layer
# compiled to WebAssembly with Emscripten, in its own tree build/web-wasm,
# beside fflate from npm, pinned in src/web/package-lock.json), `make
# serve-web` serves it on localhost, `make web-test` checks the page's module
# and the page itself in headless Chromium against quorvel-cli, `make
# web-bench` times the page against quorvel-cli on 2048 x 2048 pictures.

BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_BUILD  ?= build-asan
FUZZ_BUILD  ?= build-fuzz
FUZZ_SECONDS ?= 300
TEST_FUZZ_SECONDS ?= 10
PREFIX ?= /usr/local
# No window in the instrumented trees: the core and the command line.
INSTRUMENTED_FLAGS = $(CMAKE_FLAGS) -DQUORVEL_BUILD_WINDOW=OFF -DQUORVEL_BUILD_BENCHMARKS=OFF

WEB_BUILD ?= $(BUILD)/web-wasm
WEB_FOLDER ?= $(BUILD)/web
WEB_PORT ?= 8000
# Debian's Emscripten runs its helpers with the first node on PATH, which
# finds Debian's JavaScript libraries only through NODE_PATH when it is not
# Debian's own.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: all deps configure build run test sanitize fuzz install uninstall package package-test
.PHONY: web-deps web serve-web web-test web-bench

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-sample.sh $(BUILD)

test: build
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory web-test
	@$(MAKE) --no-print-directory sanitize
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	@$(MAKE) --no-print-directory package-test

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# Removes the files the last install from this build tree wrote (listed in
# its install_manifest.txt), then the program's own folders if left empty.
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "Nothing was installed from $(BUILD)." >&2; exit 1; }
	@xargs -d '\n' rm -fv -- < $(BUILD)/install_manifest.txt
	@sed -n 's|/[^/]*$$||p' $(BUILD)/install_manifest.txt | grep '/quorvel$$' | sort -u \
	  | xargs -r -d '\n' rmdir --ignore-fail-on-non-empty --

package: build
	@cmake --build $(BUILD) --target package

package-test: package
	@bash scripts/package-test.sh $(BUILD)

sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) $(INSTRUMENTED_FLAGS) -DQUORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(INSTRUMENTED_FLAGS) -DQUORVEL_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --target quorvel_fuzzers -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

web-deps:
	@bash scripts/install-deps.sh --web

web: web-deps
	@cd src/web && npm ci --no-audit --no-fund --loglevel=error
	@$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_WEB=ON \
	  -DQUORVEL_WEB_FOLDER=$(abspath $(WEB_FOLDER)) -DQUORVEL_CLI=$(abspath $(BUILD))/src/cli/quorvel-cli >/dev/null
	@$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

serve-web: web
	@echo "Serving $(WEB_FOLDER) on http://localhost:$(WEB_PORT)/"
	@cd $(WEB_FOLDER) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

web-test: build web
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@ctest --test-dir $(WEB_BUILD) --output-on-failure

# A measurement, not part of `make test`: the bench's generated 2048 x 2048
# pictures traced in the page in headless Chromium and by quorvel-cli.
WEB_BENCH_INPUTS = $(BUILD)/web-bench-inputs
web-bench: configure web
	@cmake -S . -B $(BUILD) -DQUORVEL_BUILD_BENCHMARKS=ON >/dev/null
	@cmake --build $(BUILD) --target trace_job_bench quorvel-cli -j $(JOBS)
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	@mkdir -p $(WEB_BENCH_INPUTS) && $(BUILD)/bench/trace_job_bench --write-inputs $(WEB_BENCH_INPUTS) >/dev/null
	@node bench/web/page-vs-cli.cjs $(WEB_FOLDER) $(BUILD)/src/cli/quorvel-cli \
	  $(WEB_BENCH_INPUTS)/skin-275x116.bmp $(WEB_BENCH_INPUTS)/text-2048.bmp $(WEB_BENCH_INPUTS)/noise-2048.bmp

# Measurements, not part of `make test`: the whole trace job against one
# plain pass over the picture, on generated inputs, ending in tables of the
# fastest of five runs of each.
.PHONY: bench
bench: configure
	@cmake -S . -B $(BUILD) -DQUORVEL_BUILD_BENCHMARKS=ON >/dev/null
	@cmake --build $(BUILD) --target trace_job_bench -j $(JOBS)
	@$(BUILD)/bench/trace_job_bench --benchmark_color=false --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
