/*
 * Checks how textures, sprites, sprite atlases and fonts are found by path and decoded from a
 * resource folder. SetUp writes a few images into the test's own folder and opens a Resources on
 * it; the tests then add atlas or font files, load by name and compare the result. The journal's
 * error count is half of each check: it separates a name that is quietly absent from a file that
 * is there but faulty.
 */
#include "RenderTestSupport.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FontMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Font;
using engine::FontLibrary;
using engine::FontMap;
using engine::Rect;
using engine::Resources;
using engine::Sprite;
using engine::SpriteAtlas;
using engine::Texture;
using engine::Vector2;
using render_test::DataFile;
using render_test::ReadBytes;
using render_test::WriteBytes;
using render_test::WriteText;

// The font tests need both files installed at these paths; copy_file throws when the first is
// absent, which fails the test.
const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Each test gets its own folder and its own Resources, so nothing loaded in one test can be served
// to the next.
class ResourceKinds : public render_test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        WriteBytes(root_ / "Textures" / "Icon.png", ReadBytes(DataFile("gradient_rgb.png")));
        // The start of a PNG signature followed by junk: the file is found but cannot be decoded,
        // unlike a path with no file.
        WriteBytes(root_ / "Textures" / "Broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
        WriteBytes(root_ / "UI" / "Sheet.png", ReadBytes(DataFile("gradient_rgb.png")));
        WriteBytes(root_ / "UI" / "Star.png", ReadBytes(DataFile("grey.png")));
        // Built here and not in a constructor, because root_ is known only after the base SetUp.
        resources_ = std::make_unique<Resources>(root_);
    }

    std::unique_ptr<Resources> resources_;
};

TEST_F(ResourceKinds, TexturesAndSpritesLoadFromPngWithCaseIgnored) {
    const auto texture = resources_->Load<Texture>("textures/ICON");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Icon");
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->GetPixel32(31, 0), engine::Color32(248, 0, 124, 255));
    // The same object must come back for both spellings, so the path's case does not split the
    // cache.
    EXPECT_EQ(resources_->Load<Texture>("Textures/Icon"), texture);

    const auto sprite = resources_->Load<Sprite>("TEXTURES/icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "Icon");
    EXPECT_EQ(sprite->textureName(), "Icon");
    // A sprite loaded straight from an image covers the whole of it, with a centred pivot and 100
    // pixels per unit.
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->texture()->height(), 32);

    // The two counts build on each other: a missing path logs nothing, so the count is still 0
    // before the broken file raises it to 1.
    EXPECT_EQ(resources_->Load<Sprite>("Textures/Missing"), nullptr);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_EQ(resources_->Load<Sprite>("Textures/Broken"), nullptr);
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(ResourceKinds, AtlasSpritesAreFoundByNameAndShareTheirImage) {
    // A rect is x, y, width and height in pixels, and a file is looked up beside the atlas. Gem
    // leaves out the pivot and Star leaves out the rect too, which exercises the defaults checked
    // below.
    WriteText(root_ / "UI" / "MainAtlas.spriteatlas", R"({"sprites": [
        {"name": "Coin", "file": "Sheet.png", "rect": [8, 0, 16, 8], "pivot": [0.5, 0]},
        {"name": "Gem", "file": "Sheet.png", "rect": [0, 24, 8, 8]},
        {"name": "Star", "file": "Star.png"}]})");
    const auto atlas = resources_->Load<SpriteAtlas>("ui/mainatlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "MainAtlas");
    ASSERT_EQ(atlas->spriteCount(), 3u);
    EXPECT_EQ(atlas->sprites()[2]->name(), "Star");

    const auto coin = atlas->GetSprite("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->rect(), Rect(8, 0, 16, 8));
    EXPECT_EQ(coin->pivot(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(coin->textureName(), "Sheet");
    EXPECT_EQ(atlas->GetSprite("Gem")->pivot(), Vector2(0.5f, 0.5f));
    // Both are cut from Sheet.png, so they must share one texture instead of decoding the image
    // twice.
    EXPECT_EQ(atlas->GetSprite("Gem")->texture(), coin->texture());
    // Without a rect the sprite takes the full image, here the 4 x 3 grey.png.
    EXPECT_EQ(atlas->GetSprite("Star")->rect(), Rect(0, 0, 4, 3));
    // Names inside an atlas are matched by exact case, unlike resource paths, and a miss is not an
    // error.
    EXPECT_EQ(atlas->GetSprite("coin"), nullptr);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ResourceKinds, FaultyAtlasesDoNotLoadAndSayWhyOnce) {
    // Each row breaks one rule. In RectOutside, for example, x 2 plus width 4 reaches 6, past the
    // 4-pixel-wide Star.png; BadPivot gives one number where two are needed.
    const std::vector<std::pair<std::string, std::string>> faulty = {
        {"NotJson", "{\"sprites\": ["},
        {"NoList", "{\"images\": []}"},
        {"NoName", R"({"sprites": [{"file": "Star.png"}]})"},
        {"RectOutside", R"({"sprites": [{"name": "A", "file": "Star.png", "rect": [2, 0, 4, 3]}]})"},
        {"BadPivot", R"({"sprites": [{"name": "A", "file": "Star.png", "pivot": [1]}]})"},
        {"Twice", R"({"sprites": [{"name": "A", "file": "Star.png"}, {"name": "A", "file": "Sheet.png"}]})"},
        {"MissingImage", R"({"sprites": [{"name": "A", "file": "Nope.png"}]})"},
    };
    for (const auto& [name, text] : faulty) {
        WriteText(root_ / "UI" / (name + ".spriteatlas"), text);
        // Cleared for each row, so a count of 1 means this atlas logged exactly one line.
        engine::Debug::ClearJournal();
        EXPECT_EQ(resources_->Load<SpriteAtlas>("UI/" + name), nullptr) << name;
        EXPECT_EQ(Errors(), 1u) << name;
    }
}

TEST_F(ResourceKinds, FontsComeFromResourcesFirstThenFromTheFontMap) {
    fs::create_directories(root_ / "Font");
    // The capital extension checks that a font, too, is found whatever its case.
    fs::copy_file(kDejaVu, root_ / "Font" / "Title.TTF");
    const auto map = FontMap::Load(DataFile("fonts.json"));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->size(), 4u);
    FontLibrary fonts(*resources_, *map);

    const auto title = fonts.Load("font/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name(), "Title");
    // A font found in the resources is the very object that Resources keeps, not a second one made
    // by the library.
    EXPECT_EQ(title, resources_->Load<Font>("Font/Title"));
    EXPECT_NE(title->AtSize(24), nullptr);
    EXPECT_TRUE(title->HasGlyph(U'A'));
    EXPECT_FALSE(title->HasGlyph(U'中'));

    // The folder holds no such font, so this name is answered by the map.
    const auto arial = fonts.Load("Arial.ttf");
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(arial->file(), kDejaVu);
    EXPECT_EQ(fonts.Load("arial.TTF"), arial);
    EXPECT_EQ(fonts.Default(), arial);

    const auto matrix = fonts.Load("Matrix/Fonts/HYE0GJM");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->file(), kNotoCjk);
    // A .ttc file holds several faces, so the map's entry has to carry an index as well as a path.
    EXPECT_EQ(matrix->face(), 2);
    EXPECT_TRUE(matrix->HasGlyph(U'中'));
    EXPECT_EQ(fonts.Fallback(), matrix);

    // A name known to neither source gives null without logging.
    EXPECT_EQ(fonts.Load("Font/Nothing"), nullptr);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ResourceKinds, FontMapFilesMayBeRelativeAndFaultsAreReported) {
    fs::copy_file(kDejaVu, root_ / "Sans.ttf");
    // Both paths are relative, and they resolve against the folder of the JSON file. Gone.ttf does
    // not exist, which must not stop the map from loading.
    WriteText(root_ / "fonts.json", R"({"default": "Sans.ttf", "gone": "Gone.ttf"})");
    const auto map = FontMap::Load(root_ / "fonts.json");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Find("DEFAULT")->file, root_ / "Sans.ttf");
    FontLibrary fonts(*resources_, *map);
    EXPECT_NE(fonts.Default(), nullptr);
    // The map has no entry for a fallback, so there is none, and asking for it is not an error.
    EXPECT_EQ(fonts.Fallback(), nullptr);
    EXPECT_EQ(Errors(), 0u);
    // A mapped file that does not open is reported once, however often it is asked for.
    EXPECT_EQ(fonts.Load("gone"), nullptr);
    EXPECT_EQ(fonts.Load("gone"), nullptr);
    EXPECT_EQ(Errors(), 1u);

    // The faults in turn: a top level that is not an object, an entry that is a number, an entry
    // without a file, and a face given as text.
    for (const std::string text :
         {"[1, 2]", "{\"x\": 3}", "{\"x\": {\"face\": 1}}", "{\"x\": {\"file\": \"a\", \"face\": \"1\"}}"}) {
        engine::Debug::ClearJournal();
        WriteText(root_ / "bad.json", text);
        EXPECT_FALSE(FontMap::Load(root_ / "bad.json").has_value()) << text;
        EXPECT_EQ(Errors(), 1u) << text;
    }
    EXPECT_FALSE(FontMap::Load(root_ / "absent.json").has_value());
}

} // namespace
