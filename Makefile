# Everyday commands. Each one installs what is missing first (Debian packages).
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST = ctest --output-on-failure -j$(JOBS) --timeout 900

.PHONY: all build run test test-release test-sanitize bench fuzz format format-check package screenshots translations clean deps-run deps-test

all: build

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

build: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORSINTA_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build -j$(JOBS)

run: build
	./build/src/app/vorsinta

test: deps-test test-release test-sanitize

test-release:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build-test -j$(JOBS)
	cd build-test && $(CTEST)

test-sanitize:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVORSINTA_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j$(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp $(CTEST)

# The core's benchmarks, then those of the pages and of start-up on Qt's offscreen platform.
# Every program runs even when an earlier one fails; the target fails at the end, naming them.
bench: deps-test
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVORSINTA_TESTS=OFF -DVORSINTA_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-bench -j$(JOBS)
	@# Two cores, as a modest machine has: the bounds are what a user of one would feel.
	@failed=""; \
	for b in build-bench/bench/bench_* build-bench/bench/gui/bench_*; do \
		[ -f $$b ] && [ -x $$b ] || continue; \
		echo "== $$b"; QT_QPA_PLATFORM=offscreen taskset -c 0,1 $$b || failed="$$failed $$b"; \
	done; \
	if [ -n "$$failed" ]; then echo "Benchmarks over their bounds or failed:$$failed"; exit 1; fi

package: deps-test
	cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DVORSINTA_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build build-package -j$(JOBS)
	cd build-package && cpack -G DEB
	lintian --fail-on error build-package/vorsinta_*.deb
	@ls -l build-package/vorsinta_*.deb

# The pages drawn offscreen at their design size, for the README: in Russian into
# docs/screenshots, in English into docs/screenshots/en; with each the first page of the report
# of the README's matrix, made by the command line in that language.
screenshots: deps-test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build-test -j$(JOBS) --target make-screenshots vorsinta
	mkdir -p docs/screenshots/en
	QT_QPA_PLATFORM=offscreen build-test/tests/tools/make-screenshots docs/screenshots ru
	QT_QPA_PLATFORM=offscreen build-test/tests/tools/make-screenshots docs/screenshots/en en
	rm -rf build-test/report-shot && mkdir -p build-test/report-shot/DAT
	cp tests/data/report-worked.vrz build-test/report-shot/DAT/Квартира.vrz
	cp tests/data/report-worked-en.vrz "build-test/report-shot/DAT/Buying a home.vrz"
	cd build-test/report-shot && LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen \
		../src/app/vorsinta --export Квартира report.pdf
	cd build-test/report-shot && LANGUAGE= LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen \
		../src/app/vorsinta --export "Buying a home" report-en.pdf
	pdftoppm -r 70 -png -singlefile -f 1 -l 1 build-test/report-shot/report.pdf docs/screenshots/report
	pdftoppm -r 70 -png -singlefile -f 1 -l 1 build-test/report-shot/report-en.pdf \
		docs/screenshots/en/report

# The program's texts collected from src/ into translations/*.ts; the build compiles them.
translations: deps-run
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build-test --target update_translations

FUZZ_SECONDS ?= 60
fuzz: deps-test
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVORSINTA_TESTS=OFF -DVORSINTA_GUI=OFF -DVORSINTA_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
		name=$$(basename $$f); mkdir -p fuzz/corpus-work/$$name fuzz/seeds/$$name; \
		echo "== $$name for $(FUZZ_SECONDS) s"; \
		$$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 fuzz/corpus-work/$$name fuzz/seeds/$$name || exit 1; \
	done

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Fails when a source does not follow .clang-format (`make format` mends it) or when a statement
# of src/ goes without braces (`scripts/check-braces.sh --fix` mends it).
format-check: deps-test
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
	scripts/check-braces.sh -j$(JOBS)

clean:
	rm -rf build build-test build-asan build-bench build-fuzz build-package build-tidy
