/*
 * Runs the tool on the fixture's resources and checks the overlay it leaves: which files exist,
 * their sizes and clear corners, the colours of the doll layers, and how real art, repeated runs,
 * dropped rows, a broken manifest and a missing input folder change the result. Drawn and Sounds
 * describe the complete expected output, and the counts in the summary lines follow from them.
 * Several tests run the tool, alter its inputs or outputs, and run it again, so what they check is
 * the difference between two runs on the same folders.
 */
#include "ArtFixture.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <set>

namespace {

using namespace arttest;
using engine::Color32;
using zereziv::tools::OverlayManifest;

// Ends in a slash so that it works both as a string prefix and as a path component.
constexpr const char* kOutfit = "SoureImage/store_zereziv_thumb/";

// The path is relative to the overlay and has no extension; the checks append ".png".
struct Expected {
    std::string path;
    int width;
    int height;
    // A transparent picture (doll layers, placed items, icons): its corner is clear.
    bool clear;
};

// The stand-in sounds, one recorded from the sound theme where it fits.
const std::set<std::string>& Sounds() {
    // The three .ogg files are the recorded ones and the thirteen .wav files the generated ones,
    // as the summary lines count them. A change here must be matched in those lines.
    static const std::set<std::string> sounds = {
        "Audio/CoinAward.wav", "Audio/PanelAward.ogg", "Audio/RedPoint.ogg", "Audio/ScreenShot.ogg",
        "Audio/TurnTable.wav", "Audio/Wish.wav",       "Music/click.wav",    "Music/bgm.wav",
        "Sound/bg.wav",        "Sound/compound.wav",   "Sound/DelectCoin.wav", "Sound/CoinRain.wav",
        "Sound/cat1.wav",      "Sound/cat2.wav",       "Sound/cat3.wav",       "Sound/cat4.wav"};
    return sounds;
}

// Every picture the fixture's tables, scenes and templates ask for, but the outfit thumbnail that
// the test gives real art.
const std::vector<Expected>& Drawn() {
    // The 50 pictures here and the 49 skins added below make the 99 drawn when one of the 100
    // paths has real art. The frame's size comes from scaling 600 x 400 by 384 / 600 = 0.64, which
    // gives 384 x 256.
    static const std::vector<Expected> drawn = {
        {std::string(kOutfit) + "101thumb", 200, 200, false},
        {std::string(kOutfit) + "101img", 600, 1200, true},
        {std::string(kOutfit) + "101line", 600, 1200, true},
        {std::string(kOutfit) + "101white", 600, 1200, true},
        {std::string(kOutfit) + "801img", 600, 1200, true},
        {std::string(kOutfit) + "801line", 600, 1200, true},
        {std::string(kOutfit) + "801white", 600, 1200, true},
        {"UI/Source/skin/3", 200, 200, true},  // the cat's grid picture lives apart: a ball on a clear ground
        {std::string(kOutfit) + "3img", 600, 1200, true},
        {std::string(kOutfit) + "3line", 600, 1200, true},
        {std::string(kOutfit) + "3white", 600, 1200, true},
        {"SoureImage/store_room_thumb/1101thumb", 200, 200, false},
        {"SoureImage/store_room_thumb/1101img", 400, 400, true},
        {"SoureImage/store_room_thumb/1201thumb", 200, 200, false},
        {"SoureImage/store_room_thumb/1201img", 400, 400, true},
        {"SoureImage/store_room_thumb/1301thumb", 200, 200, false},  // only in the first room save
        {"SoureImage/store_room_thumb/1301img", 400, 400, true},
        {"SoureImage/tao/6thumb", 200, 200, false},
        {"SoureImage/tao/6img", 600, 900, true},
        {"SoureImage/tao/13thumb", 200, 200, false},
        {"SoureImage/tao/13img", 600, 900, true},
        {"SoureImage/payIcon/removeAds", 160, 160, true},
        {"SoureImage/payIcon/diamond_1", 160, 160, true},
        {"SoureImage/likePanel/flag/us", 120, 80, true},
        {"SoureImage/likePanel/flag/fr", 120, 80, true},
        {"SoureImage/likePanel/flag/uk", 120, 80, true},
        {"SoureImage/head/head_01", 160, 160, true},
        {"StaticImage/Gold", 160, 160, true},
        {"UI/Static/2021", 160, 160, true},
        {"UI/Static/diamond", 160, 160, true},
        {"StaticImage/Diamondicon", 160, 160, true},
        {"StaticImage/Diamond", 160, 160, true},
        {"StaticImage/ticket", 160, 160, true},
        {"StaticImage/catCoin", 160, 160, true},
        {"StaticImage/star", 160, 160, true},
        // The template's 600 x 400 rectangle, at most 384 pixels a side.
        {"UI/panel/frame", 384, 256, true},
        {"UI/panel/star", 128, 128, true},
        {"UI/anim/f1", 128, 128, true},
        {"UI/anim/f2", 128, 128, true},
        {"UI/start/bg", 270, 480, false},  // a backdrop fills its picture
        {"UI/start/photo", 128, 128, true},
        {"UI/effect/ring", 128, 128, true},
        {"StaticImage/WishButton", 160, 160, true},
        {"StaticImage/TurnButton", 160, 160, true},
        {"StaticImage/email", 160, 160, true},
        {"StaticImage/signin", 160, 160, true},
        {"StaticImage/video", 160, 160, true},
        {"StaticImage/greenButton", 160, 160, true},
        {"StaticImage/yellowButton", 160, 160, true},
        {"StaticImage/pinkButton", 160, 160, true},
    };
    static const std::vector<Expected> withSkins = [] {
        std::vector<Expected> all = drawn;
        // One cat skin per ball level; level 3's comes from the outfit table.
        for (int level = 1; level <= 50; ++level) {
            // Level 3 is already in the list above, and a second entry would upset the count.
            if (level != 3) {
                all.push_back({"UI/Source/skin/" + std::to_string(level), 200, 200, true});
            }
        }
        return all;
    }();
    return withSkins;
}

std::shared_ptr<engine::Texture> Picture(const fs::path& file) {
    return engine::Texture::LoadFromFile(file, file.stem().string());
}

// A pixel's colour without its alpha, as one number.
std::uint32_t RgbKey(const Color32& pixel) {
    // Each channel is widened before the shift so that no bits are lost: (10, 200, 30) becomes
    // 0x0AC81E. Equal keys mean equal colours, whatever the alpha.
    return (std::uint32_t{pixel.r} << 16) | (std::uint32_t{pixel.g} << 8) | pixel.b;
}

// The most frequent colour among the opaque pixels, and its share of them.
std::pair<Color32, double> Dominant(const engine::Texture& picture) {
    // Pixels that are partly transparent, such as softened edges, are left out of both the counts
    // and the total. On a tie the colour with the lowest key wins, since the map is ordered and
    // max_element keeps the first maximum.
    std::map<std::uint32_t, std::size_t> counts;
    std::size_t opaque = 0;
    for (const auto& pixel : picture.pixels()) {
        if (pixel.a == 255) {
            ++opaque;
            ++counts[RgbKey(pixel)];
        }
    }
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    // With no opaque pixel the share is 0 instead of 0 / 0, so a caller that asks for a minimum
    // share fails plainly.
    if (top == counts.end()) {
        return {Color32(), 0.0};
    }
    // The casts keep the low eight bits: 0x0AC81E shifted right by 8 is 0x0AC8, of which C8, or
    // 200, is the green.
    const Color32 colour(static_cast<std::uint8_t>(top->first >> 16), static_cast<std::uint8_t>(top->first >> 8),
                         static_cast<std::uint8_t>(top->first), 255);
    return {colour, static_cast<double>(top->second) / static_cast<double>(opaque)};
}

// The share of pixels that are not clear.
double DrawnShare(const engine::Texture& picture) {
    // Unlike Dominant, this counts partly transparent pixels as well, and measures against the
    // whole picture.
    const auto drawn = std::count_if(picture.pixels().begin(), picture.pixels().end(),
                                     [](const Color32& pixel) { return pixel.a != 0; });
    return static_cast<double>(drawn) / static_cast<double>(picture.pixels().size());
}

TEST_F(ArtFixture, EveryNamedSpriteWithoutRealArtIsDrawnAsAPngOfItsUse) {
    // The file name has a capital T while the sprite path ends in "801thumb", so the tool has to
    // match real art without regard to case to report 1 real.
    WriteBytes(resources_ / kOutfit / "801Thumb.png", RealPicture(7, 5));
    const auto summary = Run();
    // The frame, the two animation frames, the photo and the ring have no entry in the glyph table.
    EXPECT_EQ(summary.Line(), "placeholder-art: 100 sprite paths: 1 real, 99 drawn, 0 unchanged, 0 removed, 0 failed; "
                              "94 from the glyph table, 5 fell back; sounds: 3 recorded, 13 generated, 16 written");

    std::set<std::string> expected = Sounds();
    for (const auto& picture : Drawn()) {
        expected.insert(picture.path + ".png");
    }
    std::set<std::string> made;
    for (const auto& [relative, time] : Made()) {
        made.insert(relative);
    }
    // Comparing whole sets catches a file too many as well as one missing.
    EXPECT_EQ(made, expected);
    for (const auto& want : Drawn()) {
        const auto picture = Picture(out_ / (want.path + ".png"));
        ASSERT_NE(picture, nullptr) << want.path;
        EXPECT_EQ(picture->width(), want.width) << want.path;
        EXPECT_EQ(picture->height(), want.height) << want.path;
        EXPECT_EQ(picture->GetPixel32(0, 0).a, want.clear ? 0 : 255) << want.path;
    }
    EXPECT_EQ(Errors(), 0u);
    // The malformed row, the row without an id, and the path that leaves the resource folder.
    const auto warnings = Warnings();
    // Must stop the test on a mismatch, because the lines below index the list. They also fix the
    // order: the table's two warnings come before the one about the path.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("table \"total_zereziv\" line 5"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("without an integer \"zerezivID\""), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("\"../outside\""), std::string::npos) << warnings[2];
}

TEST_F(ArtFixture, TheTintLayerIsLightGreyAndTheLineArtIsLines) {
    Run();
    // The tint layer: light grey wherever it is drawn, so that a tint shows as itself.
    const auto white = Picture(out_ / kOutfit / "801white.png");
    const auto [grey, share] = Dominant(*white);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r >= 200) << grey;
    EXPECT_GT(share, 0.8);
    // Dominant looks only at opaque pixels; this loop also holds the soft edges to a neutral grey.
    // It asserts so that the first bad pixel ends the test instead of up to 720000 of them being
    // reported.
    for (const auto& pixel : white->pixels()) {
        ASSERT_TRUE(pixel.a == 0 || (pixel.r == pixel.g && pixel.g == pixel.b)) << pixel;
    }
    // The line art is lines: little of it is drawn; the white layer covers the top's cloth, the worn
    // picture that and the skin of its neckline.
    EXPECT_LT(DrawnShare(*Picture(out_ / kOutfit / "801line.png")), 0.03);
    // Of 600 x 1200 = 720000 pixels, the line art above must stay under 21600, while the tint
    // layer must cover more than 36000.
    EXPECT_GT(DrawnShare(*white), 0.05);
    EXPECT_GE(DrawnShare(*Picture(out_ / kOutfit / "801img.png")), DrawnShare(*white));
}

// Rows the fixture's outfit table gains for one test.
void AddOutfitRows(const fs::path& resources, const std::string& rows) {
    // The old text is read in full before WriteText empties the file, as arguments are evaluated
    // before the call.
    WriteText(resources / "total_zereziv.txt", ReadText(resources / "total_zereziv.txt") + rows);
}

TEST_F(ArtFixture, TheNoCoatItemIsClearAndTheFringeLeavesTheEyesInView) {
    // The leading line feed ends whatever the table ended with, so the first new row starts on its
    // own line. Each row also ends in one, since a line table's rows lie before its last line
    // feed.
    AddOutfitRows(resources_, "\n{\"zerezivID\":991,\"BigEquipTypeID\":10,\"colorId\":18}\n"
                              "{\"zerezivID\":899,\"BigEquipTypeID\":2,\"colorId\":18}\n");
    Run();
    for (const char* layer : {"991img", "991line", "991white"}) {
        const auto picture = Picture(out_ / kOutfit / (std::string(layer) + ".png"));
        // The layers must exist even though nothing is drawn on them; a missing file is a failure,
        // not a clear picture.
        ASSERT_NE(picture, nullptr) << layer;
        // An exact comparison is sound here: a count of zero divided by the size is exactly 0.0.
        EXPECT_EQ(DrawnShare(*picture), 0.0) << layer;
    }
    // The eyes of the doll's face sit from y 170 down: the fringe ends above them.
    const auto fringe = Picture(out_ / kOutfit / "899img.png");
    ASSERT_NE(fringe, nullptr);
    EXPECT_GT(DrawnShare(*fringe), 0.01);
    // The rows are scanned from the top, so the last value stored is the greatest y with a drawn
    // pixel. It stays -1 for a clear picture, which fails the lower bound below.
    int lowest = -1;
    for (int y = 0; y < fringe->height(); ++y) {
        for (int x = 0; x < fringe->width(); ++x) {
            if (fringe->GetPixel32(x, y).a != 0) {
                lowest = y;
            }
        }
    }
    EXPECT_GT(lowest, 100);
    // At most 159, which leaves the ten rows from 160 to 169 clear above the eyes.
    EXPECT_LT(lowest, 160);
}

TEST_F(ArtFixture, TheLayersOfOneOutfitEachHaveTheirOwnColour) {
    Run();
    // Skin and a top: stacked on the doll, each layer stands out from the other.
    std::map<std::uint32_t, std::string> byColour;
    for (const char* item : {"101img", "801img"}) {
        const auto picture = Picture(out_ / kOutfit / (std::string(item) + ".png"));
        ASSERT_NE(picture, nullptr) << item;
        const auto [colour, share] = Dominant(*picture);
        // Over half of the opaque pixels must share the colour, or comparing the two dominant
        // colours would say little about the layers.
        EXPECT_GT(share, 0.5) << item;
        const std::uint32_t key = RgbKey(colour);
        // The insertion fails if an earlier item has the same colour, and the map then still holds
        // that item's name for the message.
        EXPECT_TRUE(byColour.emplace(key, item).second) << item << " has the colour of " << byColour[key];
    }
}

TEST_F(ArtFixture, RealArtWinsThroughTheOverlayAndIsNeverOverwritten) {
    const auto real = RealPicture(7, 5);
    const auto realFile = resources_ / kOutfit / "801Thumb.png";
    WriteBytes(realFile, real);
    Run();
    for (const auto& [relative, time] : Made()) {
        // A drawn thumbnail would be named in lower case, unlike the real file.
        EXPECT_NE(relative, std::string(kOutfit) + "801thumb.png");
    }
    EXPECT_EQ(ReadBytes(realFile), real);

    struct Case {
        std::string path;
        int width;
        bool generated;
    };
    // The width tells where a picture came from: 7 is the real one, 600 and 200 are drawn sizes.
    // The second path has its capitals changed and must still find the drawn file.
    const Case cases[] = {
        {std::string(kOutfit) + "801thumb", 7, false},
        {"soureimage/STORE_zereziv_thumb/801IMG", 600, true},
        {"ui/source/skin/3", 200, true},
    };
    engine::Resources resources(resources_);
    resources.AddRoot(out_);
    for (const auto& c : cases) {
        const auto sprite = resources.Load<engine::Sprite>(c.path);
        ASSERT_NE(sprite, nullptr) << c.path;
        EXPECT_EQ(sprite->texture()->width(), c.width) << c.path;
        const auto file = resources.Resolve(c.path, engine::Texture::Extensions());
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the resolved file lies under the overlay.
        EXPECT_EQ(file->string().rfind(out_.string(), 0) == 0, c.generated) << c.path;
    }

    // Real art for a picture drawn before: the stand-in goes.
    WriteBytes(resources_ / kOutfit / "101img.png", RealPicture(9, 9));
    const auto summary = Run();
    // Of the 99 pictures drawn before, one now has real art, which leaves 98 unchanged. The
    // removed one isn't added to the 100, because its path already counts as real.
    EXPECT_EQ(summary.Line(), "placeholder-art: 100 sprite paths: 2 real, 0 drawn, 98 unchanged, 1 removed, 0 failed; "
                              "0 from the glyph table, 0 fell back; sounds: 3 recorded, 13 generated, 0 written");
    EXPECT_FALSE(fs::exists(out_ / kOutfit / "101img.png"));
    // A new object, so the answer can't come from anything the first one loaded before the files
    // changed.
    engine::Resources fresh(std::vector<fs::path>{resources_, out_});
    EXPECT_EQ(fresh.Load<engine::Texture>(std::string(kOutfit) + "101img")->width(), 9);
    EXPECT_EQ(ReadBytes(realFile), real);
}

TEST_F(ArtFixture, ASecondRunWritesNothingAndAPictureChangedByHandIsDrawnAgain) {
    // Without the real thumbnail that other tests add, all 100 paths are drawn.
    EXPECT_EQ(Run().drawn, 100u);
    const auto first = Made();
    const auto manifest = out_ / OverlayManifest::kFileName;
    // Taken separately because Made leaves the manifest out.
    const auto manifestTime = fs::last_write_time(manifest);

    const auto again = Run();
    EXPECT_EQ(again.Line(), "placeholder-art: 100 sprite paths: 0 real, 0 drawn, 100 unchanged, 0 removed, 0 failed; "
                            "0 from the glyph table, 0 fell back; sounds: 3 recorded, 13 generated, 0 written");
    // The maps hold write times, so a file rewritten with the same bytes would also fail here.
    EXPECT_EQ(Made(), first);
    EXPECT_EQ(fs::last_write_time(manifest), manifestTime);

    // One picture is deleted and one replaced by text, while the manifest still lists both. The
    // tool must therefore look at the files themselves before it calls a picture unchanged.
    fs::remove(out_ / "UI/panel/frame.png");
    WriteText(out_ / "SoureImage/tao/6thumb.png", "not a picture");
    const auto mended = Run();
    EXPECT_EQ(mended.drawn, 2u);
    EXPECT_EQ(mended.unchanged, 98u);
    EXPECT_EQ(Picture(out_ / "SoureImage/tao/6thumb.png")->width(), 200);
    EXPECT_TRUE(fs::exists(out_ / "UI/panel/frame.png"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ArtFixture, PicturesNoLongerNamedAreRemovedButOtherFilesStay) {
    Run();
    // Placed in a folder that loses two pictures in the next run, so clearing the folder as a
    // whole would be noticed.
    WriteText(out_ / "SoureImage/store_room_thumb/mine.png", "kept");
    WriteText(out_ / "notes.txt", "kept");
    // Drop the "Window" row, the whole store table and the effect template.
    const auto rooms = ReadText(resources_ / "total_room.txt");
    const auto window = rooms.find("{\"zerezivId\":1201");
    ASSERT_NE(window, std::string::npos);
    // Cuts the table from the start of the 1201 row to its end; the 1101 row before it stays.
    WriteText(resources_ / "total_room.txt", rooms.substr(0, window));
    fs::remove(resources_ / "total_pay.txt");
    fs::remove(resources_ / "Effect" / "clickPtc.json");

    const auto summary = Run();
    // The 1201 row accounts for two pictures, the store table for two and the effect template for
    // one: 5 removed, and 95 of 100 left.
    EXPECT_EQ(summary.Line(), "placeholder-art: 95 sprite paths: 0 real, 0 drawn, 95 unchanged, 5 removed, 0 failed; "
                              "0 from the glyph table, 0 fell back; sounds: 3 recorded, 13 generated, 0 written");
    const char* gone[] = {"SoureImage/store_room_thumb/1201thumb.png", "SoureImage/store_room_thumb/1201img.png",
                          "SoureImage/payIcon/removeAds.png", "SoureImage/payIcon/diamond_1.png",
                          "UI/effect/ring.png"};
    // Read from disk after the run, to show that the entries went along with the files.
    const auto manifest = OverlayManifest::Load(out_ / OverlayManifest::kFileName);
    for (const char* relative : gone) {
        EXPECT_FALSE(fs::exists(out_ / relative)) << relative;
        EXPECT_EQ(manifest.files().count(relative), 0u) << relative;
    }
    // Emptied folders go with their pictures.
    EXPECT_FALSE(fs::exists(out_ / "SoureImage/payIcon"));
    EXPECT_FALSE(fs::exists(out_ / "UI/effect"));
    EXPECT_TRUE(fs::exists(out_ / "SoureImage/store_room_thumb/1101img.png"));
    EXPECT_EQ(ReadText(out_ / "SoureImage/store_room_thumb/mine.png"), "kept");
    EXPECT_EQ(ReadText(out_ / "notes.txt"), "kept");
    // 95 pictures and 16 sounds make 111 entries; the two files added by hand are not among them.
    EXPECT_EQ(manifest.files().size(), 95u + Sounds().size());
}

TEST_F(ArtFixture, AnUnreadableManifestDrawsEverythingAgainAndRemovesNothing) {
    Run();
    // Looks like one of the tool's pictures but isn't in its manifest. With the manifest
    // unreadable, nothing shows which files the tool made, so it must not delete on a guess.
    WriteText(out_ / "UI/old.png", "left from before");
    WriteText(out_ / OverlayManifest::kFileName, "{\"files\": [");
    // Drops the first run's warnings, so that the four counted below belong to the second run
    // alone.
    engine::Debug::ClearJournal();
    const auto summary = Run();
    EXPECT_EQ(summary.drawn, 100u);
    EXPECT_EQ(summary.soundsWritten, Sounds().size());
    EXPECT_EQ(summary.removed, 0u);
    EXPECT_TRUE(fs::exists(out_ / "UI/old.png"));
    // The manifest's, read first, and the fixture's three.
    ASSERT_EQ(Warnings().size(), 4u);
    EXPECT_NE(Warnings()[0].find("is malformed"), std::string::npos) << Warnings()[0];
    // The run has to leave a readable manifest again, with 100 + 16 = 116 entries and without the
    // old picture.
    EXPECT_EQ(OverlayManifest::Load(out_ / OverlayManifest::kFileName).files().size(), 100u + Sounds().size());
}

TEST_F(ArtFixture, AMissingResourceFolderFailsAndLeavesTheOutputAlone) {
    const auto summary = zereziv::tools::PlaceholderArt(temp_.path() / "absent", out_).Run();
    EXPECT_EQ(summary.failed, 1u);
    EXPECT_EQ(summary.paths, 0u);
    // Nothing has created the output folder yet, so its absence shows that the tool gave up before
    // it wrote anything.
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(Errors(), 1u);
}

} // namespace
