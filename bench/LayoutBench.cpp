/*
 * Times forced layout rebuilds of the engine's stock grid and of four custom layouts over
 * identical children, so that their costs can be compared at 100, 1000 and 10000 children. Each
 * benchmark hands a small lambda to one shared template, which registers the types, starts a
 * runtime, builds a canvas with a filled group and lets the lambda add and configure the layout
 * component. That setup runs before the measured loop, so the iterations time the rebuild alone.
 */
#include "framework/ui/layout/XDynamicGrid.h"
#include "framework/ui/layout/XFixedGrid.h"
#include "framework/ui/layout/XGridLayout.h"
#include "framework/ui/layout/XRelativeLayout.h"
#include "framework/ui/registration/ZemuUiTypes.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/registration/EngineTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

using namespace Engine;

/// A group of 1000 x 1000 canvas units on a canvas with count children of 10 x 10.
RectTransform* BuildGroup(int count)
{
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->ReplaceTransform<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* group = SceneObject::Create("Group", canvas)->ReplaceTransform<RectTransform>();
    group->SetSizeDelta({1000, 1000});
    for (int i = 0; i < count; ++i)
        SceneObject::Create("Child", group->GetSceneObject())
            ->ReplaceTransform<RectTransform>()
            ->SetSizeDelta({10, 10});
    return group;
}

/// The columns of a square grid of count cells.
int Columns(int count)
{
    // Rounding up makes the square large enough: 100 children give 10 columns, and 1000 give 32,
    // since the root is about 31.6 and 31 columns would make only 961 cells.
    return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
}

/// One full layout rebuild of count children per iteration under the group that make adds.
template <class Make>
void Rebuild(benchmark::State& state, Make make)
{
    RegisterEngineTypes();
    Zemu::RegisterZemuUiTypes();
    Runtime runtime;
    int count = static_cast<int>(state.range(0));
    RectTransform* group = BuildGroup(count);
    make(*group->GetSceneObject(), Columns(count));
    for (auto _ : state)
        LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // Counts children rather than rebuilds, so 50 iterations over 1000 children are reported as
    // 50000 items and the rates of different sizes compare directly.
    state.SetItemsProcessed(state.iterations() * count);
}

void StockGrid(benchmark::State& state)
{
    Rebuild(state,
            [](SceneObject& object, int columns)
            {
                auto* grid = object.AddComponent<GridLayoutGroup>();
                grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
                grid->SetConstraintCount(columns);
                grid->SetCellSize({10, 10});
            });
}

void FixedGrid(benchmark::State& state)
{
    Rebuild(state,
            [](SceneObject& object, int columns)
            {
                auto* grid = object.AddComponent<Zemu::UI::Layout::XFixedGrid>();
                // This grid is given both sides, so for 1000 children it is set to 32 x 32, which
                // is 1024 cells.
                grid->SetColumnAmount(columns);
                grid->SetRowAmount(columns);
            });
}

void GridLayout(benchmark::State& state)
{
    Rebuild(state, [](SceneObject& object, int columns)
            { object.AddComponent<Zemu::UI::Layout::XGridLayout>()->SetConstraintAmount(columns); });
}

void DynamicGrid(benchmark::State& state)
{
    Rebuild(state, [](SceneObject& object, int columns)
            { object.AddComponent<Zemu::UI::Layout::XDynamicGrid>()->SetConstraintAmount(columns); });
}

void RelativeLayout(benchmark::State& state)
{
    // No column count applies here, so the lambda leaves its second parameter unnamed.
    Rebuild(state, [](SceneObject& object, int)
            { object.AddComponent<Zemu::UI::Layout::XRelativeLayout>()->DistributeEvenly(); });
}

} // namespace

BENCHMARK(StockGrid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FixedGrid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GridLayout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DynamicGrid)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RelativeLayout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
