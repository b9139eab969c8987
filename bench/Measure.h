/*
 * Registers a function under its own name as a benchmark of one iteration, shown in seconds.
 */
#pragma once

#include <benchmark/benchmark.h>

/// Runs a measurement once.
template <void (*Measure)(benchmark::State&)>
void once(benchmark::State& state) {
    while (state.KeepRunning()) Measure(state);
}

#define MEASURE(name) BENCHMARK(once<name>)->Name(#name)->Iterations(1)->Unit(benchmark::kSecond)
