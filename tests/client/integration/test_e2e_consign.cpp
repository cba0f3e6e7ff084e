// The consignment market end to end against the scripted peer: the HUD's market button opens
// it (and a closed server switch refuses), the download shows page 1 sorted, paging,
// categories and search, purchases with the list and the yuanbao label following, a refused
// purchase; the stall with its tax line, a take-back, the add flow through the picker, the
// refused and the granted reservation, the price dialog and the listing, a withdrawal, and the
// earnings shown and collected.
#include <string>

#include "about_consignment.pb.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/kit/SysMsg.h"
#include "client/login/ServerSelect.h"
#include "client/social/ChatHooks.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "client/social/ConsignTax.h"
#include "client/support/LaidText.h"
#include "client/world/Actors.h"
#include "client/world/PlayerMsg.h"
#include "e2e_fixture.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

// Both tests load the same scripted scenario but enter the world afresh, so each one begins with
// the full market and stall. The two helpers read what the player would see, which lets a check
// compare the screen and not only the stored lists.
class ConsignE2eTest : public e2e::ClientPeerTest {
protected:
    // A missing node and a node that is not a Text both give "?", because dynamic_cast passes null
    // through. A closed screen therefore fails the comparison instead of crashing the test.
    static std::string label(int tag) {
        auto* text = dynamic_cast<engine::Text*>(onScene(tag));
        return text ? text->getString() : "?";
    }
    // Keeps the order of the page, so one comparison checks the filter, the sorting and the page
    // cut together.
    static std::vector<int64_t> page() {
        std::vector<int64_t> out;
        for (const ConsignListing& l : consignPageListings()) out.push_back(l->dwIndex);
        return out;
    }
};

TEST_F(ConsignE2eTest, BrowsingAndBuying) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("consign.json"));
    ASSERT_NO_FATAL_FAILURE(keepShown({200005, 95004, 95003}));
    // The same button is tapped under two limits: at 10 it only brings up message 200005, at 11 it
    // opens the market. The value must be raised before the second tap.
    Php_Fun_Limit = 10;
    tap(onScene(hudtag::kConsign));
    EXPECT_TRUE(shownOrQueued(200005));
    EXPECT_FALSE(GetVisibleUI_ConsignBuy().has_value());
    Php_Fun_Limit = 11;

    setMainRoleYuanbao(2000);
    ASSERT_TRUE(until([] { return functionLearned(56); }, 10));
    ASSERT_TRUE(chatHudHooks().lockedFunctionMsg) << "the HUD's function lock is wired";
    EXPECT_EQ(chatHudHooks().lockedFunctionMsg(56), std::nullopt);
    EXPECT_EQ(chatHudHooks().lockedFunctionMsg(57), Lock_Function(57)->msg) << "a locked one";
    tap(onScene(hudtag::kConsign));
    ASSERT_TRUE(GetVisibleUI_ConsignBuy().value_or(false));
    ASSERT_TRUE(peerGot(cmd(11, 37)));
    // Waits for the page as well as the list, since the checks below read both. Twelve listings at
    // five a page give 5 + 5 + 2, hence "1/3" and a last page holding only 11 and 12.
    ASSERT_TRUE(until([] { return consignMarketList().size() == 12 && !consignPageListings().empty(); }, 10));
    EXPECT_EQ(page(), (std::vector<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(label(kConsignBuyPageLabel), "1/3");
    EXPECT_EQ(label(kConsignBuyYuanbao), "2000");

    tap(onScene(kConsignBuyNext));
    tap(onScene(kConsignBuyNext));
    EXPECT_EQ(page(), (std::vector<int64_t>{11, 12}));
    EXPECT_EQ(label(kConsignBuyPageLabel), "3/3");
    // Tapped while page 3 is showing. The five matches fill just one page, so seeing all of them
    // also proves that the tab went back to the first page.
    tap(onScene(kConsignBuyTabCategory));
    EXPECT_EQ(page(), (std::vector<int64_t>{3, 5, 6, 10, 12})) << "the materials";
    auto* box = dynamic_cast<engine::EditBox*>(onScene(kConsignBuySearchBox));
    type(box, "玄铁");
    run(0.1);
    // The search starts from the category tab, yet the browse state ends on All.
    tap(onScene(kConsignBuySearchButton));
    EXPECT_EQ(page(), (std::vector<int64_t>{3, 10}));
    EXPECT_EQ(consignBrowse().tab, ConsignTab::All);

    // Calls the purchase directly with the listing's index, not through a row tap. The search
    // stays in force afterwards, so the page shrinks from {3, 10} to {10} while the market goes
    // from 12 to 11.
    consignBuy(3);
    ASSERT_TRUE(peerGot(cmd(11, 6)));
    EXPECT_EQ(lastBody<netData::stConsignBuyItem>(cmd(11, 6)).dwindex(), 3);
    // The test sets the new balance itself; what is checked is that the label follows the role's
    // value.
    setMainRoleYuanbao(1920);
    ASSERT_TRUE(until([] { return consignMarketList().size() == 11; }, 10));
    EXPECT_EQ(page(), std::vector<int64_t>{10});
    // The purse label follows the role's value on the frame after it.
    EXPECT_TRUE(until([] { return label(kConsignBuyYuanbao) == "1920"; }, 5)) << label(kConsignBuyYuanbao);

    // Listing 10 was the last match, so the page label falls to "0/0" although ten listings remain
    // in the market.
    consignBuy(10);
    ASSERT_TRUE(until([] { return consignMarketList().size() == 10; }, 10)) << "code 4 drops it too";
    EXPECT_TRUE(until([] { return shownOrQueued(95004); }, 5));
    EXPECT_EQ(label(kConsignBuyPageLabel), "0/0");

    // Leaves the emptied search result by way of the other tab before buying listing 1, which the
    // search had not matched.
    consignSelectTab(ConsignTab::Category);
    consignSelectTab(ConsignTab::All);
    consignBuy(1);
    ASSERT_TRUE(until([] { return shownOrQueued(95003); }, 10)) << "a refused purchase";
    // Unlike the code 4 answer above, this refusal must leave the listing in place.
    EXPECT_EQ(consignMarketList().size(), 10u);
    tap(onScene(kConsignBuyClose));
    EXPECT_FALSE(GetVisibleUI_ConsignBuy().has_value());
}

TEST_F(ConsignE2eTest, TheStallTakeBackListingAndEarnings) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("consign.json"));
    ASSERT_NO_FATAL_FAILURE(keepShown({95002}));
    ASSERT_TRUE(until([] { return functionLearned(56) && Item_GetItem(7310000000001LL, true, true); }, 10));
    tap(onScene(hudtag::kConsign));
    ASSERT_TRUE(GetVisibleUI_ConsignBuy().value_or(false));
    tap(onScene(kConsignBuySellTab));
    ASSERT_TRUE(GetVisibleUI_ConsignSell().value_or(false));
    ASSERT_TRUE(until([] { return getJiShou_TotalItem().size() == 3; }, 10));
    EXPECT_EQ(getSlectedItem().ItemIndex, 20) << "the lowest index first";
    // The expected percentage is built from the current duty, so the check holds whatever the rate
    // is.
    EXPECT_NE(testsupport::laidWords(onScene(kConsignSellTaxLine))
                  .find(":" + std::to_string(consignStampDuty()) + "%"),
              std::string::npos);

    // Moves the selection from listing 20 to 21; the index in the request proves that the
    // take-back acts on the selected entry.
    consignSelectHalf(1, 2);
    tap(onScene(kConsignSellTakeBack));
    ASSERT_TRUE(peerGot(cmd(11, 10)));
    EXPECT_EQ(lastBody<netData::stConsignTakeMyItem>(cmd(11, 10)).dwindex(), 21);
    ASSERT_TRUE(until([] { return getJiShou_TotalItem().size() == 2; }, 10));

    ASSERT_TRUE(until([] { return consignPendingEarnings() == 350; }, 10));
    ASSERT_TRUE(onScene(kConsignSellEarnings)->isVisible());
    tap(onScene(kConsignSellCollect));
    ASSERT_TRUE(until([] { return consignPendingEarnings() == 0; }, 10));
    EXPECT_FALSE(onScene(kConsignSellEarnings)->isVisible());

    tap(onScene(kConsignSellAdd));
    ASSERT_TRUE(GetVisibleUI_JiShou_Kjbg().value_or(false));
    CBagPackage* grid = consignPickerGrid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rows()[0][0], 7310000000002LL);
    EXPECT_EQ(grid->rows()[0][1], 7310000000001LL);
    EXPECT_EQ(grid->rows()[0][2], kGridEmpty) << "bound and untradeable items are not offered";
    run(0.1);
    // Slots count from 1 while the row arrays count from 0: slotOf(2) is rows()[0][1], the item
    // ending in 01.
    tap(grid->slotOf(2));
    ASSERT_TRUE(peerGot(cmd(11, 12)));
    EXPECT_EQ(lastBody<netData::stConsignAddItem>(cmd(11, 12)).i64id(), 7310000000001LL);
    ASSERT_TRUE(until([] { return shownOrQueued(95002); }, 10)) << "the first pick is refused";
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    // A pick only asks for the reservation, and the price dialog waits for the answer. The picker
    // stays open after the refusal, so the same slot can be tapped again.
    tap(grid->slotOf(2));
    ASSERT_TRUE(until([] { return GetVisibleUI_JiShou_SJia().value_or(false); }, 10));

    type(onScene(kSJiaInput), "abc");
    run(0.1);
    tap(onScene(kSJiaCancel));
    ASSERT_TRUE(peerGot(cmd(11, 14)));
    EXPECT_FALSE(GetVisibleUI_JiShou_SJia().has_value());
    EXPECT_TRUE(GetVisibleUI_JiShou_Kjbg().value_or(false));

    // Cancelling sent 11-14 and went back to the picker, so the item has to be picked once more
    // before it can be priced.
    tap(grid->slotOf(2));
    ASSERT_TRUE(until([] { return GetVisibleUI_JiShou_SJia().value_or(false); }, 10));
    type(onScene(kSJiaInput), "88");
    run(0.1);
    EXPECT_EQ(label(kSJiaPrice), "88");
    EXPECT_NE(testsupport::laidWords(onScene(kSJiaTaxLine))
                  .find("【" + std::to_string(Calculate_TradeTax(88, consignStampDuty())) + "】"),
              std::string::npos);
    tap(onScene(kSJiaList));
    ASSERT_TRUE(peerGot(cmd(11, 4)));
    const auto sell = lastBody<netData::stConsignSellItem>(cmd(11, 4));
    EXPECT_EQ(sell.i64id(), 7310000000001LL);
    EXPECT_EQ(sell.dwprice(), 88);
    // No count was entered, only the price; the request carries 25 by itself.
    EXPECT_EQ(sell.dwcount(), 25);
    ASSERT_TRUE(until([] { return !GetVisibleUI_JiShou_SJia().has_value(); }, 10));
    // The take-back had left two listings, so three means the new one has arrived.
    ASSERT_TRUE(until([] { return getJiShou_TotalItem().size() == 3; }, 10)) << "the new listing";
    // The single 11-14 is the one from the earlier cancel. Closing the dialog through a successful
    // listing must not send another.
    EXPECT_EQ(peer_->messages(cmd(11, 14)).size(), 1u);
}

}  // namespace
