#include "framework/services/collections/OrderedList.h"
#include "framework/services/collections/ShuffleList.h"

#include "engine/math/Random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using Zemu::Collections::OrderedList;
using Zemu::Collections::ShuffleList;

namespace
{

constexpr int ITEMS = 10000;

/// The same ITEMS numbers in random order for every run.
const std::vector<int>& Numbers()
{
    static const std::vector<int> numbers = []
    {
        std::vector<int> made(ITEMS);
        std::mt19937 generator(7);
        for (int& number : made)
            number = std::uniform_int_distribution<int>(0, 1000000)(generator);
        return made;
    }();
    return numbers;
}

/// Adds the numbers one by one to an ordered list, then walks it in order.
void BM_OrderedListAdd(benchmark::State& state)
{
    for (auto _ : state)
    {
        OrderedList<int> list([](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
        for (int number : Numbers())
            list.Add(number);
        for (int number : list)
            benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

/// The reference: inserts the numbers one by one into a multiset, then walks it in order.
void BM_MultisetInsert(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::multiset<int> set;
        for (int number : Numbers())
            set.insert(number);
        for (int number : set)
            benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

/// Hands out one whole pass of a shuffle list.
void BM_ShuffleListPass(benchmark::State& state)
{
    Engine::Random::InitState(7);
    ShuffleList<int> shuffle(&Numbers());
    for (auto _ : state)
        for (int i = 0; i < ITEMS; ++i)
            benchmark::DoNotOptimize(shuffle.GetNext());
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

/// The reference: copies the numbers, shuffles them and walks them.
void BM_StdShuffle(benchmark::State& state)
{
    std::mt19937 generator(7);
    for (auto _ : state)
    {
        std::vector<int> pass = Numbers();
        std::shuffle(pass.begin(), pass.end(), generator);
        for (int number : pass)
            benchmark::DoNotOptimize(number);
    }
    state.SetItemsProcessed(state.iterations() * ITEMS);
}

} // namespace

BENCHMARK(BM_OrderedListAdd);
BENCHMARK(BM_MultisetInsert);
BENCHMARK(BM_ShuffleListPass);
BENCHMARK(BM_StdShuffle);
