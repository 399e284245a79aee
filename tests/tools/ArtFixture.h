/*
 * Gives the art tests a private copy of the fixture resources and an output path next to it, runs
 * the tool on the pair, and reads back the files it made and the messages it logged. SetUp empties
 * the log journal before each test, so Warnings and Errors don't count what an earlier test
 * logged. A test edits its inputs or outputs through the byte and text helpers, calls Run, and
 * then inspects the output folder.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"
#include "engine/testing/TempFolder.h"
#include "tools/placeholder_art/ArtRunSummary.h"
#include "tools/placeholder_art/OverlayManifest.h"
#include "tools/placeholder_art/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace arttest {

namespace fs = std::filesystem;

// A file that can't be opened reads as empty, the same as a file of no bytes.
inline std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    // An output stream creates its file but not the folders above it.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadText(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// A real picture of width x height in one colour.
inline std::vector<std::uint8_t> RealPicture(int width, int height) {
    engine::Texture picture(width, height, engine::TextureFormat::RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel32(x, y, engine::Color32(10, 200, 30, 255));
        }
    }
    return picture.EncodeToPNG();
}

// The fixture resources copied into a temporary folder (so that a test may change them), and an
// empty output folder beside them.
class ArtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::ClearJournal();
        engine::Debug::SetEchoToStderr(false);
        fs::copy(fs::path(ZZ_TEST_DATA_DIR) / "resources", resources_, fs::copy_options::recursive);
    }
    // The echo switch belongs to Debug, not to the fixture, so it would stay off for later tests.
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // A second call works on the same two folders and so meets the first run's files.
    zereziv::tools::ArtRunSummary Run() { return zereziv::tools::PlaceholderArt(resources_, out_).Run(); }

    // Every file under the output folder but the manifest, by relative path.
    std::map<std::string, fs::file_time_type> Made() const {
        // Two equal maps mean the same files with the same write times. The iterator throws if the
        // output folder doesn't exist.
        std::map<std::string, fs::file_time_type> files;
        for (const auto& entry : fs::recursive_directory_iterator(out_)) {
            const auto relative = entry.path().lexically_relative(out_).generic_string();
            if (entry.is_regular_file() && relative != zereziv::tools::OverlayManifest::kFileName) {
                files[relative] = entry.last_write_time();
            }
        }
        return files;
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& entry : engine::Debug::Journal()) {
            if (entry.level == engine::LogLevel::Warning) {
                lines.push_back(entry.text);
            }
        }
        return lines;
    }
    std::size_t Errors() const { return engine::Debug::Count(engine::LogLevel::Error); }

    // Must stay the first member: the two paths below are built from it, and members are
    // initialised in the order of declaration.
    engine::testing::TempFolder temp_{"zz-art"};
    fs::path resources_ = temp_.path() / "resources";
    fs::path out_ = temp_.path() / "overlay";
};

} // namespace arttest
