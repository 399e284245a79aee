#pragma once

#include "engine/math/Color.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/TestWorld.h"

namespace zereziv::bench {

// The phone screen that the game's benchmarks draw.
constexpr int Width = 1080;
constexpr int Height = 1920;

// One frame: the update, then the software render of the whole screen.
inline void UpdateAndRender(engine::testing::TestWorld& test, engine::SoftwareRenderer& renderer) {
    test.Step();
    renderer.BeginFrame(Width, Height, engine::Color::black());
    test.runtime().Render(renderer);
    renderer.EndFrame();
}

} // namespace zereziv::bench
