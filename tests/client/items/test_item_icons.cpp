/*
 * Builds item icons from a template id, from a stored item's id, in the small form, and by
 * dressing an existing widget, then checks the count label, visibility, touch and cooldown each
 * one ends up with. Icons of stored items read the item store, so those tests feed an update
 * message before asking for the icon. Messages written to the log are counted per test, which also
 * pins how often the logging functions are called.
 */
#include <gtest/gtest.h>

#include "client/effects/CooldownWipe.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "engine/ui/Text.h"
#include "client/items/ItemsFixture.h"

namespace client {
namespace {

using namespace testsupport;

class ItemIconsTest : public ItemsFixture {
protected:
    // Gives nullptr both when the image has no child of that name and when the child is not a
    // text, so a test of a plain image checks it before reading the label.
    static engine::Text* numLabel(engine::Node* image) {
        return dynamic_cast<engine::Text*>(image->getChildByName("lbl_num"));
    }
};

TEST_F(ItemIconsTest, PseudoItemsCarryTheirCountLabel) {
    engine::Ref<engine::ImageView> gold = Item_GetSender_ModelID(kGoldPseudoItem, false, 1);
    ASSERT_TRUE(gold);
    EXPECT_EQ(dynamic_cast<CBagCell*>(gold.get()), nullptr) << "a plain image";
    EXPECT_FALSE(gold->isTouchEnabled());
    ASSERT_NE(numLabel(gold.get()), nullptr);
    // A count of 1 keeps the label in the tree but hides it, so code that finds the label must not
    // take it as shown.
    EXPECT_FALSE(numLabel(gold.get())->isVisible());
    engine::Ref<engine::ImageView> more = Item_GetSender_ModelID(kGoldPseudoItem, false, 25000);
    EXPECT_TRUE(numLabel(more.get())->isVisible());
    // Counts in units of 10000 drop the remainder: 25000 / 10000 is 2.5 and shows as 2.
    EXPECT_EQ(numLabel(more.get())->getString(), "2万");
    engine::Ref<engine::ImageView> exp = Item_GetSender_ModelID(kExpPseudoItem, false, 40);
    EXPECT_EQ(numLabel(exp.get())->getString(), "40");
    // An id that is neither a known pseudo item nor a template gives an empty reference; the call
    // still logs its line, which makes the four counted below.
    EXPECT_FALSE(Item_GetSender_ModelID(-4));
    EXPECT_EQ(log.count("函数Item_GetSender_ModelID已弃用"), 4);
}

TEST_F(ItemIconsTest, TemplateCellsHideBelowOneAndTapOnlyWhenAsked) {
    // Template 0, unlike -4, gives a real cell that is merely hidden, so callers cannot detect it
    // by testing for null.
    engine::Ref<engine::ImageView> none = Item_GetSender_ModelID(0);
    ASSERT_NE(dynamic_cast<CBagCell*>(none.get()), nullptr);
    EXPECT_FALSE(none->isVisible());
    engine::Ref<engine::ImageView> quiet = Item_GetSender_ModelID(kScroll, true, 120000);
    EXPECT_TRUE(quiet->isVisible());
    EXPECT_FALSE(quiet->isTouchEnabled());
    EXPECT_EQ(quiet->getPosition(), engine::Vec2(41, 41));
    EXPECT_EQ(static_cast<CBagCell*>(quiet.get())->num()->getString(), "12万");
    engine::Ref<engine::ImageView> live = Item_GetSender_ModelID(kScroll);
    EXPECT_TRUE(live->isTouchEnabled());
}

TEST_F(ItemIconsTest, StoredItemCellsShowTheirCountUnlessTold) {
    update(wire(1, kSmallPotion, LOC.BAG, 7));
    engine::Ref<engine::ImageView> cell = Item_GetSender(1);
    auto* bag = dynamic_cast<CBagCell*>(cell.get());
    ASSERT_NE(bag, nullptr);
    EXPECT_FALSE(bag->isModel());
    EXPECT_EQ(bag->num()->getString(), "7");
    // By default a stored item's cell shows its count and takes no touch; the flags of the next
    // call reverse both, and the hidden label still exists.
    EXPECT_FALSE(bag->isTouchEnabled());
    engine::Ref<engine::ImageView> bare = Item_GetSender(1, true, false, true);
    EXPECT_FALSE(static_cast<CBagCell*>(bare.get())->num()->isVisible());
    EXPECT_TRUE(bare->isTouchEnabled());
    EXPECT_EQ(log.count("函数Item_GetSender已弃用"), 2);
}

TEST_F(ItemIconsTest, SmallFormNamesItselfAndRefusesUnknownTemplates) {
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID_XIAOXIAO(kScroll, false, 3);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getName(), "sender");
    EXPECT_TRUE(icon->isTouchEnabled());
    EXPECT_EQ(numLabel(icon.get())->getString(), "3");
    // A template without a row in the base table gives an empty reference and logs the id, here
    // 908999.
    EXPECT_FALSE(Item_GetSender_ModelID_XIAOXIAO(kNoRow));
    EXPECT_EQ(log.count("error:道具908999在表mydb_item_base_tbl中不存在"), 1);
    // The small form lets a template's icon take touches, but a pseudo item's icon does not.
    EXPECT_FALSE(Item_GetSender_ModelID_XIAOXIAO(kGoldPseudoItem)->isTouchEnabled());
}

TEST_F(ItemIconsTest, SetSenderMarksBoundUsableAndCount) {
    netData::stItem w = wire(1, kSmallPotion, LOC.BAG, 5);
    // The binding flag has to be set before the message is fed, because the icon is built from the
    // stored record.
    w.set_btbinding(1);
    update(w);
    engine::Ref<engine::ImageView> widget = engine::ImageView::create();
    widget->setContentSize({82, 82});
    Item_SetSender(widget.get(), 1);
    // The widget's own tag becomes the template id, not the item id 1 it was called with.
    EXPECT_EQ(widget->getTag(), kSmallPotion);
    ASSERT_NE(widget->getChildByTag(99999), nullptr);
    EXPECT_TRUE(widget->getChildByTag(99995)->isVisible());
    EXPECT_TRUE(widget->getChildByTag(99993)->isVisible());
    auto* num = dynamic_cast<engine::Text*>(widget->getChildByTag(99998));
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->getString(), "5");
    EXPECT_FALSE(Shader_CD_Running(widget->getChildByTag(99999)));
    // Cooldowns are keyed by template and hold an end time in server seconds. With the end 4
    // seconds ahead, the second call on the same widget starts the wipe that the first call,
    // finding no entry, left still.
    g_item_cd[kSmallPotion] = static_cast<double>(TimeManager.GetServerTimeSeconds()) + 4;
    Item_SetSender(widget.get(), 1);
    EXPECT_TRUE(Shader_CD_Running(widget->getChildByTag(99999)));
}

}  // namespace
}  // namespace client
