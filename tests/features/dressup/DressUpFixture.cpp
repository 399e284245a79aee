/*
 * Turns an outfit category into the scene paths and objects that the dress-up tests tap and read.
 * One fixed table gives a category its page number and its tab name. The page path is built from
 * the number alone, while the tab path needs the live tab object, because the name of the holder
 * around it is read from the scene. None stands for the saved outfits and is kept out of the
 * table, so the tab and page helpers branch on it before a number is looked up.
 */
#include "DressUpFixture.h"

#include "engine/math/Vector2.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dressuptest {
namespace {

// The strip's tabs by place, and each category's page number: its place in category order.
constexpr std::array<std::pair<BigEquipTypeID, const char*>, 18> Categories = {{
    {BigEquipTypeID::ShenTi, "shenti"},
    {BigEquipTypeID::WuGuan, "wuguan"},
    {BigEquipTypeID::LiuHai, "liuhai"},
    {BigEquipTypeID::BeiJing, "beijing"},
    {BigEquipTypeID::BanShenQun, "banshenqun"},
    {BigEquipTypeID::HouTouFa, "houtoufa"},
    {BigEquipTypeID::LianShangZhuangShi, "lianshangzhuangshi"},
    {BigEquipTypeID::ShangYi, "shangyi"},
    {BigEquipTypeID::KuZi, "kuzi"},
    {BigEquipTypeID::WaiTao, "waitao"},
    {BigEquipTypeID::WaZi, "wazi"},
    {BigEquipTypeID::XieZi, "xiezi"},
    {BigEquipTypeID::BaoBao, "baobao"},
    {BigEquipTypeID::ZhuangBan, "zhuangban"},
    {BigEquipTypeID::Lian1, "lian1"},
    {BigEquipTypeID::Lian2, "lian2"},
    {BigEquipTypeID::Lian3, "lian3"},
    {BigEquipTypeID::Cat, "cat"},
}};

std::size_t PageNumber(BigEquipTypeID category) {
    // The index is the page number, so moving a row renumbers pages: ShangYi sits at index 7 and
    // its page is "itemPanel (7)".
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        if (Categories[i].first == category) {
            return i;
        }
    }
    // ADD_FAILURE marks the test failed but does not leave the function. The 0 keeps the callers'
    // table index in range, though it names the ShenTi page.
    ADD_FAILURE() << "no page for category " << static_cast<int>(category);
    return 0;
}

std::string TabName(BigEquipTypeID category) {
    // None is tested first because the table has no row for it; a lookup would record a failure
    // and answer "shenti".
    return category == BigEquipTypeID::None ? "SelectSave" : Categories[PageNumber(category)].second;
}

// The tab object, found by name among the strip's tab holders.
engine::Transform* TabNode(BigEquipTypeID category) {
    const std::string name = "SelectButton_" + TabName(category);
    // The saved-outfits tab lies under the strip's Image, outside the scrolled content, so its
    // full path is known without a search.
    if (category == BigEquipTypeID::None) {
        engine::GameObject* tab = engine::GameObject::Find(std::string(DressUpFixture::Strip) + "/Image/" + name);
        return tab != nullptr ? &tab->transform() : nullptr;
    }
    engine::Transform& content = DressUpFixture::Node(std::string(DressUpFixture::Strip) + "/Scroll View/Viewport/Content");
    // Each tab sits inside a holder, so the holders are asked in turn. A null result is left for
    // the callers to report.
    for (engine::Transform* holder : content.children()) {
        if (engine::Transform* tab = holder->Find(name)) {
            return tab;
        }
    }
    return nullptr;
}

} // namespace

std::string DressUpFixture::PagePath(BigEquipTypeID category) {
    if (category == BigEquipTypeID::None) {
        return std::string(Pages) + "/SaveScroll";
    }
    return std::string(Pages) + "/itemPanel (" + std::to_string(PageNumber(category)) + ")";
}

std::string DressUpFixture::TabPath(BigEquipTypeID category) {
    engine::Transform* tab = TabNode(category);
    EXPECT_NE(tab, nullptr) << TabName(category);
    // EXPECT_NE lets the function run on, so this return keeps a missing tab from being
    // dereferenced below; the caller gets an empty path.
    if (tab == nullptr) {
        return {};
    }
    if (category == BigEquipTypeID::None) {
        return std::string(Strip) + "/Image/" + tab->gameObject().name();
    }
    // The holder's name comes from the scene; for ShangYi the path ends in
    // "Content/Image/SelectButton_shangyi".
    return std::string(Strip) + "/Scroll View/Viewport/Content/" + tab->parent()->gameObject().name() + "/" +
           tab->gameObject().name();
}

void DressUpFixture::ScrollToTab(BigEquipTypeID category) {
    if (category == BigEquipTypeID::None) {
        return;
    }
    engine::Transform* tab = TabNode(category);
    // A failed ASSERT leaves only this function; ChooseTab still goes on to its tap.
    ASSERT_NE(tab, nullptr);
    auto* content = dynamic_cast<engine::RectTransform*>(tab->parent()->parent());
    auto* holder = dynamic_cast<engine::RectTransform*>(tab->parent());
    ASSERT_NE(content, nullptr);
    ASSERT_NE(holder, nullptr);
    auto* viewport = dynamic_cast<engine::RectTransform*>(content->parent());
    ASSERT_NE(viewport, nullptr);
    // The holders sit side by side from the content's left edge; bring this one to the viewport's start, as far
    // as the strip scrolls.
    const float place = static_cast<float>(holder->GetSiblingIndex());
    // The step between holders is taken as one width plus 10, the same for each. With a width of
    // 150, place 3 gives 480.
    const float width = holder->sizeDelta().x + 10.0f;
    // With a content of 2700 and a viewport of 1000 the limit is 1700: place 3 moves the content
    // to x = -480, while place 17 would need 2720 and stops at -1700.
    const float farthest = content->sizeDelta().x - viewport->rect().width;
    content->SetAnchoredPosition(engine::Vector2(-std::min(place * width, farthest), content->anchoredPosition().y));
}

std::vector<BodySmallItem*> DressUpFixture::Cells(BigEquipTypeID category, bool freeList) {
    std::vector<BodySmallItem*> cells;
    engine::Transform& list =
        Node(PagePath(category) + (freeList ? "/Scroll View/Viewport/Content" : "/Scroll View2/Viewport/Content"));
    for (engine::Transform* child : list.children()) {
        // Children without the component are skipped; the rest keep their sibling order, so
        // front() is the page's first cell.
        if (auto* cell = child->gameObject().GetComponent<BodySmallItem>()) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::string DressUpFixture::CellPath(const BodySmallItem& cell) {
    std::string path = cell.gameObject().name();
    for (const engine::Transform* node = cell.transform().parent(); node != nullptr; node = node->parent()) {
        path = node->name() + "/" + path;
    }
    return path;
}

std::vector<int> DressUpFixture::LayerIds() {
    std::vector<int> ids;
    for (engine::Transform* child : DollRoot().children()) {
        // An object waiting to be destroyed can still be among the children, and counting it would
        // list a layer that is on its way out.
        if (child->gameObject().destroyPending()) {
            continue;
        }
        if (auto* layer = child->gameObject().GetComponent<zereziv::BodyItem>(); layer && layer->myJsonObject) {
            ids.push_back(layer->myJsonObject->zerezivID);
        }
    }
    return ids;
}

} // namespace dressuptest
