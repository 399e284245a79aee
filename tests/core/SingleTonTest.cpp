/*
 * Checks a shared instance that is made on first use and can be replaced or dropped through
 * SetInstance, with shared ownership keeping a dropped object alive for its holders.
 */
#include "core/SingleTon.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Store : zereziv::SingleTon<Store> {
    int coin = 100;
};

using StoreSingleTon = zereziv::SingleTon<Store>;

TEST(SingleTonTest, InstanceIsMadeOnFirstUseAndRemadeAfterItIsDropped) {
    const auto made = StoreSingleTon::Instance();
    EXPECT_EQ(StoreSingleTon::Instance(), made);
    made->coin = 5;
    EXPECT_EQ(StoreSingleTon::Instance()->coin, 5);

    StoreSingleTon::SetInstance(nullptr);
    const auto fresh = StoreSingleTon::Instance();
    EXPECT_NE(fresh, made);
    EXPECT_EQ(fresh->coin, 100);
    EXPECT_EQ(made->coin, 5) << "a holder of the dropped instance keeps it";

    const auto stored = std::make_shared<Store>();
    stored->coin = 9;
    StoreSingleTon::SetInstance(stored);
    EXPECT_EQ(StoreSingleTon::Instance(), stored);
    // Drops the stored object so that its coin of 9 does not outlast the test.
    StoreSingleTon::SetInstance(nullptr);
}

} // namespace
