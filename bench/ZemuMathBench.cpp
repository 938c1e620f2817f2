/*
 * Times ZemuMath::Lerp once per listed curve. Each entry of CURVES is registered as an integer
 * argument, which the benchmark casts back to its InterpolationType and uses as the run's label.
 */
#include "framework/core/math/ZemuMath.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using Zemu::InterpolationType;
using Zemu::Helpers::ZemuMath;

constexpr InterpolationType CURVES[] = {
    InterpolationType::Linear,       InterpolationType::Smooth,         InterpolationType::Smoother,
    InterpolationType::Squared,      InterpolationType::InverseSquared, InterpolationType::Cubic,
    InterpolationType::InverseCubic, InterpolationType::Quartic,        InterpolationType::InverseQuartic,
    InterpolationType::Sin,          InterpolationType::InverseSin,     InterpolationType::EaseInBack,
    InterpolationType::EaseOutBack,  InterpolationType::EaseInOutBack,  InterpolationType::InElastic,
    InterpolationType::OutElastic,   InterpolationType::InBounce,       InterpolationType::OutBounce,
};

/// One eased float Lerp per iteration, t sweeping 0..1 in 256 steps; one run per curve.
void BM_ZemuMathLerp(benchmark::State& state)
{
    auto type = static_cast<InterpolationType>(state.range(0));
    state.SetLabel(Engine::EnumInfo::ToString(type));
    int step = 0;
    for (auto _ : state)
    {
        // The mask wraps step at 256, and dividing by 255 lets t reach both ends: step 0 gives 0,
        // 255 gives 1, 256 gives 0 again.
        float t = static_cast<float>(step & 255) / 255.0f;
        // Keeps the compiler from dropping the call, whose result is otherwise unused.
        benchmark::DoNotOptimize(ZemuMath::Lerp(-3.0f, 7.0f, t, type));
        ++step;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ZemuMathLerp)
    ->Apply(
        [](benchmark::internal::Benchmark* benchmark)
        {
            for (InterpolationType type : CURVES)
            {
                benchmark->Arg(static_cast<int>(type));
            }
        });

} // namespace
