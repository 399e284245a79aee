/*
 * Runs the placeholder tool on the packaged resources and compares its summary with the sprite
 * catalogue and with the files it left in a temporary folder. It passes only if no drawn picture
 * had to fall back from the glyph table.
 */
#include "engine/core/Debug.h"
#include "engine/testing/TempFolder.h"
#include "tools/placeholder_art/PlaceholderArt.h"
#include "tools/placeholder_art/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;

TEST(PackagedGlyphs, EverySpritePathThePackagedFilesNameIsDrawnFromTheGlyphTable) {
    const fs::path resources = ZZ_RESOURCES_DIR;
    engine::testing::TempFolder temp("zz-packaged-art");
    engine::Debug::SetEchoToStderr(false);
    const auto summary = zereziv::tools::PlaceholderArt(resources, temp.path() / "overlay").Run();
    engine::Debug::SetEchoToStderr(true);

    const auto requests = zereziv::tools::SpriteCatalog::Collect(resources);
    // Without this floor, an empty catalogue would satisfy the equalities below with zeros.
    ASSERT_GT(requests.size(), 700u);
    EXPECT_EQ(summary.paths, requests.size());
    EXPECT_EQ(summary.failed, 0u);
    // The overlay starts out empty, so no picture can count as unchanged and these two counts make
    // up the total.
    EXPECT_EQ(summary.real + summary.drawn, summary.paths);
    std::size_t present = 0;
    for (const auto& request : requests) {
        present += fs::exists(temp.path() / "overlay" / (request.path + ".png")) ? 1 : 0;
    }
    // A path with real art gets no file in the overlay, so only the drawn ones are found there.
    EXPECT_EQ(present, summary.drawn);

    const double share = 100.0 * static_cast<double>(summary.fromTable) / static_cast<double>(summary.drawn);
    std::cout << "glyph table: " << summary.paths << " sprite paths, " << summary.real << " real, " << summary.drawn
              << " drawn: " << summary.fromTable << " from the table (" << share << " %), " << summary.fellBack
              << " fell back\n";
    ::testing::Test::RecordProperty("drawn_from_table_percent", std::to_string(share));
    EXPECT_EQ(summary.fellBack, 0u);
}

} // namespace
