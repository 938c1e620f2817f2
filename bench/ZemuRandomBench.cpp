#include "framework/core/math/ZemuRandom.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

using Zemu::Helpers::ZemuRandom;

namespace
{

/// One weighted pick over a table of range(0) entries with weights 1..n.
void BM_PickWeighted(benchmark::State& state)
{
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < state.range(0); ++i)
    {
        entries.emplace_back(i, i + 1);
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ZemuRandom::PickWeighted(entries));
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_PickWeighted)->Arg(8)->Arg(64)->Arg(1024);
