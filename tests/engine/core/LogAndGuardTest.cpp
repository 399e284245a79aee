/*
 * Pins down the journal that Debug keeps, the way Guarded turns an escaping exception into an
 * error entry, and the dotted spelling of type names. The journal is shared by the whole process,
 * so the fixture empties it before each of its tests and silences the stderr echo meanwhile.
 */
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guard.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace Dress_Matrix {
struct MatrixManager {};
} // namespace Dress_Matrix

namespace {

using engine::Debug;
using engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override { Debug::SetEchoToStderr(true); }
};

TEST_F(LogTest, JournalKeepsExactTextsAndCountsByLevel) {
    Debug::Log("VQClear");
    Debug::LogWarning("数据为空");
    Debug::LogError("Repeat Register : 3");
    Debug::LogError("second");
    ASSERT_EQ(Debug::Journal().size(), 4u);
    EXPECT_EQ(Debug::Journal()[1].text, "数据为空");
    EXPECT_EQ(Debug::Count(LogLevel::Info), 1u);
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 1u);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 2u);
}

TEST_F(LogTest, GuardLogsTheEscapedExceptionWithItsTypeAndGoesOn) {
    // The exception must stop inside Guarded, which returns false and joins the label, type name
    // and message with colons.
    bool ran = engine::Guarded("Update", [] { throw engine::KeyNotFoundException("key 7"); });
    EXPECT_FALSE(ran);
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1u);
    EXPECT_EQ(Debug::Journal().back().text, "Update: engine.KeyNotFoundException: key 7");
    // A body that does not throw returns true and leaves the error count at 1.
    EXPECT_TRUE(engine::Guarded("Update", [] {}));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}

TEST(TypeNameTest, NamespacesAreJoinedByDots) {
    EXPECT_EQ(engine::TypeName<Dress_Matrix::MatrixManager>(), "Dress_Matrix.MatrixManager");
    EXPECT_EQ(engine::TypeName<int>(), "int");
}

} // namespace
