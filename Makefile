# The front door. Each command installs the Debian packages it lacks, then calls CMake.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

PACKAGES := g++ cmake ninja-build ccache mold libboost-dev libxml2-dev libssl-dev libsqlite3-dev libcurl4-openssl-dev libcli11-dev
RELEASE_PACKAGES := $(PACKAGES) libbenchmark-dev
SOURCES = $(shell find include src platform standin runner tests bench fuzz -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,PACKAGES,TARGET)
define build
@scripts/install-packages $(2)
@test -f build/$(1)/build.ninja || cmake --preset $(1)
cmake --build build/$(1) -j $(JOBS) --target $(3)
endef

.PHONY: run test bench fuzz format check clean

run: ## Build the release library and play SCENARIOS (default: all) against it
	$(call build,release,$(RELEASE_PACKAGES),all)
	build/release/tessara-host $(SCENARIOS)

test: ## Build with the sanitizers and run the tests whose names match ONLY (default: all); AREA=name builds only its tests
	$(call build,test,$(PACKAGES) libgtest-dev libgmock-dev,$(if $(AREA),$(AREA)_tests,all))
	ctest --test-dir build/test -j $(JOBS) --output-on-failure --no-tests=error \
		$(if $(AREA)$(ONLY),-R '$(if $(AREA),^$(AREA)\..*)$(ONLY)')

bench: ## Measure the speed figures, each family in processes of its own, in rounds, and write them to build/release/bench.json; ONLY= keeps the matching benchmarks
	$(call build,release,$(RELEASE_PACKAGES) libmbedtls-dev libbearssl-dev,tessara-bench)
	scripts/run-bench build/release/tessara-bench build/release/bench.json \
		--benchmark_repetitions=3 --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true \
		$(if $(ONLY),--benchmark_filter='$(ONLY)')

fuzz: ## Run the fuzz TARGETS (default: all) for FUZZ_SECONDS each
	$(call build,fuzz,$(PACKAGES) clang libclang-rt-14-dev,fuzzers)
	scripts/run-fuzzers $(FUZZ_SECONDS) $(TARGETS)

format: ## Format the sources in place
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

check: ## Check formatting and the include rules
	@scripts/install-packages clang-format python3
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 32 clang-format --dry-run --Werror
	scripts/check-includes

clean:
	rm -rf build
