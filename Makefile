# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands for those who have make: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install the Debian packages they need first; the
# scripts ./run and ./test do the work, so a machine without make can call them directly.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: run test build deps deps-test clean

deps:
	@scripts/deps.sh build

deps-test:
	@scripts/deps.sh test

build: deps
	@cmake --preset test -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@BUILD=$(BUILD) BUILD_TYPE=$(BUILD_TYPE) ./run

test:
	@./test

clean:
	rm -rf $(BUILD) build-sanitize build-release build-fuzz build-bench
