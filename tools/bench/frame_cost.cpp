// The engine's cost of one frame without drawing, for a scene of N objects that each move and turn every frame.
// Run: build/release/bin/bench_frame_cost
#include "engine/engine.h"
#include "engine/scene/frame_loop.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// Moves along a circle and spins, as a road's props and enemies do.
class Mover : public Component {
public:
    void OnUpdate() override {
        _phase += Time::Delta();
        Object().SetLocalPosition({std::cos(_phase) * 4, 0, _phase});
        Object().Rotate(AxisY, 90 * Time::Delta());
    }
    float _phase = 0;
};

void FrameWithMovingObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    GameObject& root = GameObject::Create("road");
    for (int i = 0; i < count; ++i) {
        GameObject& object = GameObject::Create("mover");
        object.SetParent(&root);
        object.Add<Mover>()._phase = static_cast<float>(i);
    }
    FrameLoop::RunFrame(1.0 / 60);
    // The benchmark library's loop: the unused value is how it counts iterations.
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60);  // NOLINT(clang-analyzer-deadcode.DeadStores)
    state.SetItemsProcessed(state.iterations() * count);
    root.Destroy();
    FrameLoop::RunFrame(1.0 / 60);
}

BENCHMARK(FrameWithMovingObjects)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
