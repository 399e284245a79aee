// A frame of 500 images and 100 texts, update plus software render at 1080 x 1920, drawn whole and
// redrawing only what changed, against the memory-bound floor: the same pixels (the images at their drawn
// size, the texts' lines), unscaled, in the frame's format, blended once each, after a full-frame copy.
#include "engine/io/resources/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Draws one set of images and texts in two ways: as UI objects through the engine's renderer, and
// as ready SDL surfaces blitted straight to a target. Both sides take positions from SlotOf,
// labels from LabelOf and sizes from the constants here, so changing one of these keeps them
// comparable. RunFrames makes the world first, has BuildScene fill it, then times update plus
// render. DrawnImage and DrawnLines do their scaling and text drawing before the floor's loop
// starts, which leaves copying and blending as the timed work.
constexpr int Width = 1080;
constexpr int Height = 1920;
constexpr int Images = 500;
constexpr int Texts = 100;
constexpr int ImageSide = 100;
constexpr int TextWidth = 300;
constexpr int TextHeight = 60;
constexpr int FontSize = 36;

// Scatters the indices over the canvas by remainders, the same way on every run. x stays within
// -490 to 489 and y within -910 to 909, so an image of side 100 centred there fits the 1080 x 1920
// frame; a text 300 wide can cross the left or right edge. Slot 11 gives x = 1067 % 980 - 490 =
// -403 and y = 583 - 910 = -327.
engine::Vector2 SlotOf(int i) { return {static_cast<float>((i * 97) % 980 - 490), static_cast<float>((i * 53) % 1820 - 910)}; }

std::string LabelOf(int i) { return "Label " + std::to_string(i) + " 标签"; }

// The frame pixels of a canvas rectangle of that size centred on the slot (the canvas is the frame,
// y up from its centre).
SDL_Rect FramePlace(const engine::Vector2& slot, int width, int height) {
    // Moves the origin from the centre to the top left corner, flips y, and steps back half the
    // size. Slot (-490, -910) at 100 x 100 gives x = -490 + 540 - 50 = 0 and y = 960 + 910 - 50 =
    // 1820, the bottom left corner.
    return {static_cast<int>(slot.x + Width / 2.0f - width / 2.0f), static_cast<int>(Height / 2.0f - slot.y - height / 2.0f),
            width, height};
}

engine::GameObject& UiObject(const std::string& name, engine::Transform& parent) {
    // The RectTransform has to be given here, because BuildScene casts the transform to that type
    // by reference and the cast throws on any other.
    auto& obj = engine::World::Current().CreateObject(name, std::make_unique<engine::RectTransform>());
    obj.transform().SetParent(&parent, false);
    return obj;
}

engine::testing::TestWorldOptions Options() {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_BENCH_DATA_DIR;
    return options;
}

// The test world must exist before this call, since objects are created in World::Current() rather
// than in the argument.
void BuildScene(engine::testing::TestWorld& test) {
    auto& canvas = engine::World::Current().CreateObject("Canvas", std::make_unique<engine::RectTransform>());
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    auto sprite = test.world().resources().Load<engine::Sprite>("Sprites/checker");
    for (int i = 0; i < Images; ++i) {
        auto& obj = UiObject("Image " + std::to_string(i), canvas.transform());
        auto& rect = dynamic_cast<engine::RectTransform&>(obj.transform());
        rect.SetSizeDelta(engine::Vector2{ImageSide, ImageSide});
        rect.SetAnchoredPosition(SlotOf(i));
        obj.AddComponent<engine::Image>().sprite = sprite;
    }
    // Texts follow the images under the same parent, and the floor benchmark blits in that order
    // too.
    for (int i = 0; i < Texts; ++i) {
        auto& obj = UiObject("Text " + std::to_string(i), canvas.transform());
        auto& rect = dynamic_cast<engine::RectTransform&>(obj.transform());
        rect.SetSizeDelta(engine::Vector2{TextWidth, TextHeight});
        // DrawnLines uses the same index formula, i * 7 + 3; change both together or the floor's
        // texts land elsewhere.
        rect.SetAnchoredPosition(SlotOf(i * 7 + 3));
        auto& text = obj.AddComponent<engine::Text>();
        text.text = LabelOf(i);
        text.fontSize = FontSize;
    }
}

void RunFrames(benchmark::State& state, bool frameCache) {
    engine::testing::TestWorld test(Options());
    BuildScene(test);
    engine::SoftwareRenderer renderer(Width, Height);
    renderer.SetFrameCache(frameCache);
    test.Step(2);
    // The first frame decodes, uploads and scales the pictures; the frames measured are the ones after it.
    renderer.BeginFrame(Width, Height, engine::Color::black());
    test.runtime().Render(renderer);
    renderer.EndFrame();
    for (auto _ : state) {
        test.Step();
        renderer.BeginFrame(Width, Height, engine::Color::black());
        test.runtime().Render(renderer);
        renderer.EndFrame();
    }
    // The last frame's figure, not an average. BuildScene's objects are not changed between steps,
    // so one frame stands for the rest.
    state.counters["redrawnPixels"] = static_cast<double>(renderer.lastFrameStats().pixelsRedrawn);
}

void FrameOf500ImagesAnd100TextsWhole(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(FrameOf500ImagesAnd100TextsWhole)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameOf500ImagesAnd100TextsCached(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(FrameOf500ImagesAnd100TextsCached)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The checker at the frame's image size, stretched as the renderer keeps it, in the frame's format.
SDL_Surface* DrawnImage(engine::testing::TestWorld& test) {
    const auto sprite = test.world().resources().Load<engine::Sprite>("Sprites/checker");
    const engine::Texture& texture = *sprite->texture();
    // This surface borrows the texture's pixels without copying them, so the sprite must outlive
    // it. The cast is there because SDL takes a non-const pointer, and the pitch is 4 bytes per
    // pixel.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Color32*>(texture.pixels().data()),
                                                           texture.width(), texture.height(), 32, texture.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    // The linear stretch needs source and destination in the same 32-bit format, so the conversion
    // comes first. It also yields a surface with pixels of its own.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, ImageSide, ImageSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SoftStretchLinear(argb, nullptr, drawn, nullptr);
    SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(rgba);
    // The caller owns the result and frees it.
    return drawn;
}

// Each text's lines as the frame lays them out, in the frame's format, where the frame puts them.
struct Line {
    // Owned by whoever holds the list: Line has no destructor, and copies share the pointer, so it
    // must be freed once per entry.
    SDL_Surface* surface;
    SDL_Rect place;
};

std::vector<Line> DrawnLines(engine::testing::TestWorld& test) {
    const auto font = test.runtime().fonts().Default();
    const auto fallback = test.runtime().fonts().Fallback();
    std::vector<Line> lines;
    for (int i = 0; i < Texts; ++i) {
        engine::TextDraw draw;
        draw.text = LabelOf(i);
        draw.font = font.get();
        draw.fallback = fallback.get();
        draw.size = FontSize;
        // Only the size matters to the layout here; the position in the frame comes from the box
        // below.
        draw.rect = engine::Rect(0, 0, TextWidth, TextHeight);
        const engine::TextBlock block = engine::TextLayout::Lay(draw);
        const SDL_Rect box = FramePlace(SlotOf(i * 7 + 3), TextWidth, TextHeight);
        int top = box.y;
        for (const auto& laid : block.lines) {
            SDL_Surface* made =
                TTF_RenderUTF8_Blended(block.font->AtSize(block.size), laid.text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* surface = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(made);
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
            // Lines start at the box's left edge and go down from its top. Text 0 uses slot 3,
            // (-199, -751), so its box starts at x = -199 + 540 - 150 = 191 and y = 960 + 751 - 30
            // = 1681; a second line would start one lineAdvance lower.
            lines.push_back({surface, {box.x, top, surface->w, surface->h}});
            top += block.lineAdvance;
        }
    }
    return lines;
}

void FloorMemoryBoundOf500ImagesAnd100Texts(benchmark::State& state) {
    // Needed for loading the sprite and the fonts; no scene is built in it and it is never
    // stepped.
    engine::testing::TestWorld test(Options());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* background = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(background, nullptr, SDL_MapRGBA(background->format, 0, 0, 0, 255));
    // Without blending, the blit is a plain copy that overwrites the previous iteration's picture.
    SDL_SetSurfaceBlendMode(background, SDL_BLENDMODE_NONE);
    SDL_Surface* image = DrawnImage(test);
    const std::vector<Line> lines = DrawnLines(test);
    for (auto _ : state) {
        SDL_BlitSurface(background, nullptr, target, nullptr);
        for (int i = 0; i < Images; ++i) {
            // Computed afresh for each blit because SDL writes the clipped rectangle back into the
            // destination argument.
            SDL_Rect place = FramePlace(SlotOf(i), ImageSide, ImageSide);
            SDL_BlitSurface(image, nullptr, target, &place);
        }
        for (const Line& line : lines) {
            // A copy for the same reason: the stored place must stay intact for the next
            // iteration.
            SDL_Rect place = line.place;
            SDL_BlitSurface(line.surface, nullptr, target, &place);
        }
        benchmark::DoNotOptimize(target->pixels);
    }
    for (const Line& line : lines) {
        SDL_FreeSurface(line.surface);
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(background);
    SDL_FreeSurface(target);
}
BENCHMARK(FloorMemoryBoundOf500ImagesAnd100Texts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
