// A frame of 500 images and 100 texts, update plus software render at 1080 x 1920, against the floor:
// SDL's software renderer blitting the same images with nothing else.
#include "engine/io/resources/Resources.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SdlRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr int Images = 500;
constexpr int Texts = 100;

engine::Vector2 SlotOf(int i) { return {static_cast<float>((i * 97) % 980 - 490), static_cast<float>((i * 53) % 1820 - 910)}; }

engine::GameObject& UiObject(const std::string& name, engine::Transform& parent) {
    auto& obj = engine::World::Current().CreateObject(name, std::make_unique<engine::RectTransform>());
    obj.transform().SetParent(&parent, false);
    return obj;
}

void FrameOf500ImagesAnd100Texts(benchmark::State& state) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_BENCH_DATA_DIR;
    engine::testing::TestWorld test(options);
    auto& canvas = engine::World::Current().CreateObject("Canvas", std::make_unique<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto sprite = test.world().resources().Load<engine::Sprite>("Sprites/checker");
    for (int i = 0; i < Images; ++i) {
        auto& obj = UiObject("Image " + std::to_string(i), canvas.transform());
        auto& rect = dynamic_cast<engine::RectTransform&>(obj.transform());
        rect.SetSizeDelta(engine::Vector2{100, 100});
        rect.SetAnchoredPosition(SlotOf(i));
        obj.AddComponent<engine::Image>().sprite = sprite;
    }
    for (int i = 0; i < Texts; ++i) {
        auto& obj = UiObject("Text " + std::to_string(i), canvas.transform());
        auto& rect = dynamic_cast<engine::RectTransform&>(obj.transform());
        rect.SetSizeDelta(engine::Vector2{300, 60});
        rect.SetAnchoredPosition(SlotOf(i * 7 + 3));
        auto& text = obj.AddComponent<engine::Text>();
        text.text = "Label " + std::to_string(i) + " 标签";
        text.fontSize = 36;
    }
    engine::SoftwareRenderer renderer(Width, Height);
    test.Step(2);
    for (auto _ : state) {
        test.Step();
        renderer.BeginFrame(Width, Height, engine::Color::black());
        test.runtime().Render(renderer);
        renderer.EndFrame();
    }
}
BENCHMARK(FrameOf500ImagesAnd100Texts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FloorBareSdlBlitOf500Images(benchmark::State& state) {
    engine::SdlRuntime::EnsureVideo(true);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 230, 90, 140, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, image);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < Images; ++i) {
            const auto slot = SlotOf(i);
            const SDL_FRect where{slot.x + Width / 2.0f - 50.0f, Height / 2.0f - slot.y - 50.0f, 100.0f, 100.0f};
            SDL_RenderCopyF(sdl, texture, nullptr, &where);
        }
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(image);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
BENCHMARK(FloorBareSdlBlitOf500Images)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
