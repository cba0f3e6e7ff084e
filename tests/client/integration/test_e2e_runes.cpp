// The rune words end to end against their scenario: the page opened from the test (nothing in
// the client opens it), the rune state announced with the first compose's answer, a hole tap
// and the one-key inlay with their animations and the activation's shake, compose all, and the
// rune shop's purchase with each of its endings: success refilling the shop, a refusal
// unlocking the dialog with its count, no answer unlocking it after the time-out.
#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/items/ItemStore.h"
#include "client/skills/SkillUpgradeDialog.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/action/Action.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kRune1 = 2180001, kRune3 = 2180003;

class RunesEndToEndTest : public e2e::ClientPeerTest {
protected:
    static RuneWordsManager& runes() { return RuneWordsManager::get_instance(); }
    static engine::Node* page() { return runes().rune_words_layer ? runes().rune_words_layer->root() : nullptr; }
    static engine::Node* holes() { return FindWidByTagEx(page(), kRunePageHolesTag); }
    static std::string label(engine::Node* root, int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTagEx(root, tag));
        return t ? t->getString() : "(none)";
    }
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("runes.json"));
        ASSERT_TRUE(until([] { return Player_Data.soulblood == 2000 && Item_GetItemNumByModelID(kRune1) == 7; }));
    }
};

TEST_F(RunesEndToEndTest, ThePageFollowsTheStateInlaysComposesAndBuys) {
    ASSERT_NO_FATAL_FAILURE(enter());
    runes().on_sel_rune_words(1);
    ASSERT_TRUE(page());
    EXPECT_EQ(mainRoleRuneWords(), nullptr) << "no state before the first 2-35";

    // The first compose's answer brings the state: rune word 2 current, hole 1 filled.
    runes().on_click_compound_rune(kRune1);
    ASSERT_TRUE(runes().rune_words_layer->rune_compound_layer);
    runes().on_click_compound_once(kRune1);
    ASSERT_TRUE(until([] { return mainRoleRuneWords() && Item_GetItemNumByModelID(kRune1) == 4; }));
    EXPECT_EQ(mainRoleRuneWords()->cur_pos, 2);
    EXPECT_TRUE(runes().rune_words_layer->rune_compound_layer) << "compose once keeps the panel";
    runes().on_click_close_compound_layer();

    // Viewing rune word 2: hole 2 inlays 2180003.
    tap(FindWidByTagEx(page(), kRunePageNextTag));
    ASSERT_EQ(runes().cur_sel_index, 2);
    ASSERT_TRUE(runes().cur_sel_rune_holes_info[1].can_equip);
    runes().on_click_rune_hole(2);
    ASSERT_TRUE(peerGot(cmd(2, 36)));
    EXPECT_EQ(lastBody<netData::stAddInRunned>(cmd(2, 36)).itemid(), kRune3);
    ASSERT_TRUE(until([] { return mainRoleRuneWords()->cur_holes_info[1] == kRune3; }));
    EXPECT_TRUE(holes()->getChildByTag(kRuneActivateAnimTag + 2)) << "hole 2's inlay animation";
    EXPECT_FALSE(holes()->getChildByTag(kRuneActivateAnimTag + 1));

    // The one-key inlay: the server activates rune word 2.
    tap(FindWidByTagEx(page(), kRunePageOneKeyTag));
    ASSERT_TRUE(peerGot(cmd(2, 36), 2));
    EXPECT_EQ(lastBody<netData::stAddInRunned>(cmd(2, 36)).itemid(), -1);
    ASSERT_TRUE(until([] { return mainRoleRuneWords()->cur_pos == 3; }));
    EXPECT_TRUE(holes()->getChildByTag(kRuneActivateAnimTag)) << "the activation animation";
    EXPECT_GT(engine::numberOfRunningActions(FindWidByTagEx(page(), kRunePageNextTag)), 0u) << "the shake";

    // Compose all: four sources, three per result.
    runes().on_click_compound_all(kRune1);
    ASSERT_TRUE(peerGot(cmd(4, 106), 2));
    EXPECT_EQ(lastBody<netData::stBatchExchangeItem>(cmd(4, 106)).m_undestitemnum(), 1);
    ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(kRune1) == 1; }));
}

TEST_F(RunesEndToEndTest, ThePurchaseLockEndsWithEveryReplyAndTheCurrencyShowsOnRefill) {
    ASSERT_NO_FATAL_FAILURE(enter());
    runes().on_click_rune_shop();
    RuneShopLayer& shop = *runes().runes_shop_layer;
    EXPECT_EQ(label(shop.root(), kRuneShopCurrencyTag), "2000");
    tap(FindWidgetByName(shop.root(), "NewBtn30"));
    ASSERT_TRUE(shop.buy_dlg);
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyPlusTag));
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyPlusTag));
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyConfirmTag));
    ASSERT_TRUE(peerGot(cmd(4, 65)));
    const auto sent = lastBody<netData::stBuyItemInNpc>(cmd(4, 65));
    EXPECT_EQ(sent.dwgoodsid(), 10006);
    EXPECT_EQ(sent.count(), 3);
    ASSERT_TRUE(until([&] { return !shop.buy_dlg && Player_Data.soulblood == 1100; }));
    ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(2180006) == 3; }));
    EXPECT_EQ(label(shop.root(), kRuneShopCurrencyTag), "2000") << "the refill came before the new value";
    runes().on_click_rune_shop();
    EXPECT_EQ(label(shop.root(), kRuneShopCurrencyTag), "1100");

    // A refusal unlocks the dialog, which keeps its count.
    tap(FindWidgetByName(shop.root(), "NewBtn25"));
    ASSERT_TRUE(shop.buy_dlg);
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyConfirmTag));
    ASSERT_TRUE(shop.buy_dlg->locked());
    ASSERT_TRUE(peerGot(cmd(4, 65), 2));
    ASSERT_TRUE(until([&] { return !shop.buy_dlg->locked(); }));
    ASSERT_TRUE(shop.buy_dlg);
    EXPECT_EQ(shop.buy_dlg->cur_count, 1);

    // No answer: the dialog unlocks after the time-out and stays open.
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyPlusTag));
    tap(FindWidByTagEx(shop.buy_dlg->root(), kRuneBuyConfirmTag));
    ASSERT_TRUE(peerGot(cmd(4, 65), 3));
    EXPECT_TRUE(shop.buy_dlg->locked());
    ASSERT_TRUE(until([&] { return !shop.buy_dlg->locked(); }, 60));
    ASSERT_TRUE(shop.buy_dlg);
    EXPECT_EQ(shop.buy_dlg->cur_count, 2);
}

}  // namespace
