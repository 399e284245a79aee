/*
 * Gives the render tests their shared groundwork. Helpers move bytes and text to and from files,
 * and PixelAt with Near turns a rendered pixel into a tolerant check. TempFolderTest makes a
 * folder and empties the journal before each test, so Errors() starts from zero, and it deletes
 * the folder afterwards. A derived fixture that overrides SetUp has to call the base one first,
 * because root_ is empty until then.
 */
#pragma once

#include "engine/core/Debug.h"
#include "engine/math/Color32.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace render_test {

namespace fs = std::filesystem;

inline fs::path DataFile(const std::string& name) {
    return fs::path(ZZ_TEST_DATA_DIR) / name;
}

inline std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    // A file that does not open gives an empty list, not an exception.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline engine::Color32 PixelAt(const engine::Renderer& renderer, int x, int y) {
    // An area outside the frame reads as an empty list, on which front() is undefined, so a
    // default colour stands in.
    const auto pixels = renderer.ReadPixels(x, y, 1, 1);
    return pixels.empty() ? engine::Color32{} : pixels.front();
}

// Channels may differ by the tolerance (blending rounds).
inline ::testing::AssertionResult Near(const engine::Color32& actual, const engine::Color32& expected,
                                       int tolerance = 2) {
    const auto off = [&](std::uint8_t a, std::uint8_t b) {
        // The tolerance itself still passes: with 2, 126 matches 128 and 125 does not.
        return std::abs(static_cast<int>(a) - static_cast<int>(b)) > tolerance;
    };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure() << "pixel " << actual << ", expected " << expected;
    }
    return ::testing::AssertionSuccess();
}

// A fresh temporary folder per test, removed afterwards; the log journal starts empty and quiet.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zz-render-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable string, which then holds the
        // real folder name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::Debug::ClearJournal();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Debug::SetEchoToStderr(true);
        fs::remove_all(root_);
    }
    std::size_t Errors() const { return engine::Debug::Count(engine::LogLevel::Error); }

    fs::path root_;
};

// Names a parameterised case after its table row.
struct CaseName {
    // Works for names held as a C string or a std::string; GoogleTest wants them unique within a
    // suite.
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace render_test
