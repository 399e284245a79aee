// The item list of the selected suit, over the shop.
#include "tests/features/shop/ShopSession.h"

#include "engine/ui/Text.h"
#include "features/shop/DetailPanel.h"

#include <vector>

namespace {

using shoptest::ShopSession;
using zereziv::DataManager;
using zereziv::PanelType;

// Both suit kinds are opened in one test, because the second opening is what shows that rows are
// used again.
class DetailPanelTest : public ShopSession {
public:
    static zereziv::DetailPanel& Detail() { return *Registered<zereziv::DetailPanel>(PanelType::Detail); }
    // Counts active children of the grid, so a row given back to the pool drops out even if it
    // still hangs there.
    static std::vector<engine::GameObject*> Rows() {
        std::vector<engine::GameObject*> rows;
        for (engine::Transform* row : Detail().Grid->children()) {
            if (row->gameObject().activeSelf()) {
                rows.push_back(&row->gameObject());
            }
        }
        return rows;
    }
    // In a row, child 0 carries the picture and child 1 the tag.
    static engine::Transform& Tag(engine::GameObject& row) { return row.transform().GetChild(1); }
};

TEST_F(DetailPanelTest, ListsTheItemsOfTheSelectedSuitInPooledRows) {
    // No gold or diamonds are needed, since the list opens for a suit that is not owned.
    InShop(0, 0);
    TapAndSettle(CellPath(7));
    TapAndSettle(std::string(Shop) + "Suit/BG/DetailButton");
    ASSERT_EQ(Top(), PanelType::Detail);
    EXPECT_EQ(Detail().transform().localScale().x, 1.0f);
    EXPECT_EQ(Text(engine::Ref<engine::Text>(Detail().transform().Find("Text")->gameObject().GetComponent<engine::Text>())),
              LanguageText(10010));
    const auto& outfit = *DataManager::Instance()->TaoJson().at(7);
    auto rows = Rows();
    // The loop below uses one index for rows and item ids, so unequal counts must stop the test
    // first.
    ASSERT_EQ(rows.size(), outfit.group.itemId.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& item = *DataManager::Instance()->BodyJson().at(outfit.group.itemId[i]);
        // The picture is named by the item's number, so an item 12 would need "12thumb".
        EXPECT_EQ(SpriteName(rows[i]->transform().GetChild(0).gameObject().GetComponent<engine::Image>()->sprite),
                  std::to_string(item.zerezivID) + "thumb");
        EXPECT_TRUE(Tag(*rows[i]).gameObject().activeSelf());
        EXPECT_EQ(Tag(*rows[i]).gameObject().GetComponentInChildren<engine::Text>()->text, LanguageText(item.tag));
    }
    // Kept as a copy because rows is filled anew for the room suit; the pointers are compared to
    // prove that the objects are the same.
    const std::vector<engine::GameObject*> first = rows;

    TapAndSettle("DetailPanel/Back");
    EXPECT_EQ(Top(), PanelType::Shop);
    EXPECT_TRUE(Rows().empty()) << "the rows went back to the pool";

    // A room suit's rows come from the pool again, without tags.
    TapAndSettle(std::string(Shop) + "RoomButton");
    test().Step();
    TapAndSettle(CellPath(20, true));
    TapAndSettle(std::string(Shop) + "Suit/BG/DetailButton");
    rows = Rows();
    ASSERT_EQ(rows.size(), DataManager::Instance()->TaoJson().at(20)->group.itemId.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Indexes the first list by the second, so suit 20 must not have more items than suit 7.
        EXPECT_EQ(rows[i], first[i]) << "row " << i << " is the pooled one";
        EXPECT_FALSE(Tag(*rows[i]).gameObject().activeSelf());
    }
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
