#pragma once

#include "RenderTestSupport.h"
#include "engine/render/Font.h"

#include <memory>

namespace render_test {

// The Latin and CJK system fonts the font map names, opened directly.
class FontTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        latin_ = engine::Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans", 0);
        cjk_ = engine::Font::Open("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "NotoSansCJK", 2);
        ASSERT_NE(latin_, nullptr);
        ASSERT_NE(cjk_, nullptr);
    }

    std::shared_ptr<engine::Font> latin_;
    std::shared_ptr<engine::Font> cjk_;
};

} // namespace render_test
