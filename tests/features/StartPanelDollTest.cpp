#include "HubFixture.h"

#include "engine/ui/SpriteRenderer.h"
#include "zereziv/BodyItem.h"
#include "zereziv/ClearZereziv.h"

#include <map>
#include <vector>

namespace hubtest {
namespace {

using zereziv::BodyJsonObject;
using zereziv::DataManager;

class HubDollTest : public HubFixture {
protected:
    // A saved outfit of those catalogue items, as records of its own.
    static std::vector<std::shared_ptr<BodyJsonObject>> Outfit(const std::vector<int>& ids) {
        std::vector<std::shared_ptr<BodyJsonObject>> outfit;
        for (const int id : ids) {
            const auto& catalogue = DataManager::Instance()->BodyJson();
            const auto row = catalogue.find(id);
            if (row == catalogue.end()) {
                ADD_FAILURE() << "no item " << id;
                continue;
            }
            outfit.push_back(std::make_shared<BodyJsonObject>(*row->second));
        }
        return outfit;
    }
    // The drawing order of every layer and overlay of the copy, by path under it.
    std::map<std::string, int> Orders() {
        std::map<std::string, int> orders;
        engine::Transform& copy = Node("PlayerClone").transform();
        for (engine::Transform* layer : copy.children()) {
            if (layer->gameObject().destroyPending()) {
                continue;
            }
            orders[layer->name()] =
                layer->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder();
            for (engine::Transform* overlay : layer->children()) {
                orders[layer->name() + "/" + overlay->name()] =
                    overlay->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder();
            }
        }
        return orders;
    }
};

TEST_F(HubDollTest, TheSavedOutfitShowsOnTheCopyAndPermanentLayersSinkOnce) {
    StartPanel& panel = Boot();
    EXPECT_TRUE(Node("Bodymask/ren").activeSelf());
    EXPECT_FALSE(Node("PlayerClone").activeSelf());
    engine::Transform& copy = Node("PlayerClone").transform();
    const int drop = StartPanel::CloneOrderDrop;

    // Each outfit as the save slots show it (the copy cleared, then built), and the layers' orders after it.
    const struct {
        const char* name;
        std::vector<int> items;
        std::map<std::string, int> orders;
    } outfits[] = {
        // A tinted fringe in place of the default one, a top added, a background left out.
        {"first",
         {302, 801, 1701},
         {{"backHair", 10 - drop},
          {"backHair/white", 11 - drop},
          {"backHair/line", 12 - drop},
          {"clothes", 45 - drop},
          {"clothes/white", 46 - drop},
          {"clothes/line", 47 - drop},
          {"face", 80 - drop},
          {"FrontHair", 90 - drop},
          {"FrontHair/white", 91 - drop},
          {"FrontHair/line", 92 - drop},
          {"BodyItem(Clone)", 40 - drop}}},
        // A tinted coat over the clothes; the fringe of the last outfit stays where it was.
        {"second",
         {1002},
         {{"backHair", 10 - drop},
          {"backHair/white", 11 - drop},
          {"backHair/line", 12 - drop},
          {"clothes", 50 - drop},
          {"clothes/white", 51 - drop},
          {"clothes/line", 52 - drop},
          {"face", 80 - drop},
          {"FrontHair", 90 - drop},
          {"FrontHair/white", 91 - drop},
          {"FrontHair/line", 92 - drop}}},
        // Nothing new: nothing sinks further.
        {"empty",
         {},
         {{"backHair", 10 - drop},
          {"backHair/white", 11 - drop},
          {"backHair/line", 12 - drop},
          {"clothes", 50 - drop},
          {"clothes/white", 51 - drop},
          {"clothes/line", 52 - drop},
          {"face", 80 - drop},
          {"FrontHair", 90 - drop},
          {"FrontHair/white", 91 - drop},
          {"FrontHair/line", 92 - drop}}},
    };
    for (const auto& outfit : outfits) {
        zereziv::ClearZereziv::CloneClear(copy);
        panel.ChangeStartPlayer(Outfit(outfit.items));
        test().Step();
        EXPECT_FALSE(Node("Bodymask/ren").activeSelf()) << outfit.name;
        EXPECT_TRUE(Node("PlayerClone").activeSelf()) << outfit.name;
        EXPECT_EQ(Orders(), outfit.orders) << outfit.name;
    }
    EXPECT_EQ(NodeOf<zereziv::BodyItem>("PlayerClone/FrontHair").myJsonObject->zerezivID, 302);
    EXPECT_EQ(NodeOf<zereziv::BodyItem>("PlayerClone/clothes").myJsonObject->zerezivID, 1002);
    // The copy's colours never reach the main doll.
    const auto* doll = test().Find("ZezevodOvivObject/DefaultCanvas/MainDressPanel/Player/FrontHair");
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->GetComponent<zereziv::BodyItem>()->myJsonObject->zerezivID, 899);
}

} // namespace
} // namespace hubtest
