// The market: its gates, the download in chunks and its sort, pages of five with their label
// and buttons, the category tab and cells, the search with its box, the purchase and its
// answers with the step-back rule, the rows' looks and what closing keeps.
#include <gtest/gtest.h>

#include "ConsignFixture.h"
#include "client/frame/Colors.h"
#include "client/equip/EquipTip.h"
#include "client/items/ItemTips.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignSell.h"
#include "client/kit/RichTextSafety.h"
#include "client/support/LaidText.h"
#include "engine/input/Input.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Category 3 lists the two materials and category 4 the special one, while kOther has
// classification 7 and shows only under all listings.
constexpr int64_t kMaterial = 973101, kMaterial2 = 973102, kSpecial = 973103, kTreasure = 973104,
                  kTalisman = 973106, kOther = 973107;

class ConsignBuyTest : public testsupport::ConsignFixture {
protected:
    // UI_ConsignBuy gives null when a gate refuses or a market is already open, so the tests wrap
    // this call in ASSERT_TRUE before they touch a widget.
    engine::Node* open() {
        engine::Node* root = UI_ConsignBuy();
        push(root);
        return root;
    }
    // One 11-38 of one seller.
    static netData::stQueryAllPlayerConsignmentInfoRet chunk(std::vector<netData::stConsignItem> items,
                                                             bool end, const std::string& seller = "卖家") {
        // All items of one chunk share the seller's name and the id 4242, and the handler has to
        // copy both onto each listing. The end flag is what closes a download.
        netData::stQueryAllPlayerConsignmentInfoRet m;
        auto* entry = m.add_consignmentinfo();
        entry->set_dwonlyid(4242);
        entry->set_szplayername(Return_ASC(seller));
        for (auto& i : items) *entry->add_item() = i;
        m.set_bend(end);
        return m;
    }
    // n listings of indices 1..n, all materials.
    static void download(int n) {
        std::vector<netData::stConsignItem> items;
        // Counting down sends the highest index first, so a page that reads 1, 2, 3 proves the
        // sort and not the order of arrival. The names share 灵木, so one search word can match them
        // all.
        for (int i = n; i >= 1; --i) items.push_back(listing(i, kMaterial, "灵木" + std::to_string(i)));
        CallBack_11_38(chunk(items, true));
    }
    // Reads the page from the market's own state and not from the row widgets, so it can be
    // compared without running a frame first.
    static std::vector<int64_t> pageIndices() {
        std::vector<int64_t> out;
        for (const ConsignListing& l : consignPageListings()) out.push_back(l->dwIndex);
        return out;
    }
    // A missing widget or one that is not a Text gives "?", which fails the comparison in the test
    // instead of crashing it.
    static std::string label(int tag) {
        auto* text = dynamic_cast<engine::Text*>(widget(tag));
        return text ? text->getString() : "?";
    }
    // The answer carries a code but no index, so the handler can tell which listing it is about
    // only from the purchase remembered by consignBuy.
    static netData::stConsignBuyItemRet reply(int code) {
        netData::stConsignBuyItemRet m;
        m.set_bterrorcode(code);
        return m;
    }
    // The listing rows on the scene by their listing's index.
    static std::map<int64_t, CConsignBuy02*> listingRows() {
        // Walks the whole scene tree and keeps the row widgets that hold a listing. Two rows with
        // one index would fall together in the map, so its size counts distinct listings.
        std::map<int64_t, CConsignBuy02*> rows;
        std::function<void(engine::Node*)> collect = [&](engine::Node* n) {
            if (auto* r = dynamic_cast<CConsignBuy02*>(n); r && r->listing())
                rows[r->listing()->dwIndex] = r;
            for (const auto& c : n->getChildren()) collect(c.get());
        };
        collect(native::GameDirector::getInstance().get_game_scene());
        return rows;
    }
    static engine::EditBox* box() { return dynamic_cast<engine::EditBox*>(widget(kConsignBuySearchBox)); }
    // Types into the search box as the keyboard does: the first edit, then the new text.
    static void type(const std::string& text) {
        // Opening the keyboard comes first because the first edit empties the hint. Setting the
        // text to nothing then drops the word of an earlier search, so that the injected text
        // stands alone in the box.
        box()->openKeyboard();
        box()->setText("");
        if (!text.empty()) engine::input().injectText(text);
    }
};

TEST_F(ConsignBuyTest, OpensOnlyThroughItsGatesAndAsksForTheDownload) {
    // A limit of 10 stops at the first gate with message 200005. Further down a limit of 1 passes
    // it, and the call reaches the locked-function hook.
    Php_Fun_Limit = 10;
    EXPECT_EQ(UI_ConsignBuy(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{200005});
    EXPECT_EQ(lastShownText(), "即将开放，敬请期待!");
    // The hook answers with the message to show, or nothing to let the function through. It
    // refuses 56 alone, so the test also fixes which function number the market asks about.
    chatHudHooks().lockedFunctionMsg = [](int function) -> std::optional<int> {
        return function == 56 ? std::optional<int>(380057) : std::nullopt;
    };
    Php_Fun_Limit = 1;
    EXPECT_EQ(UI_ConsignBuy(), nullptr);
    EXPECT_EQ(shown().back(), 380057);
    // Neither refusal may start a download, so no 11-37 has gone out up to here.
    EXPECT_EQ(sentCount(11, 37), 0u);

    chatHudHooks().lockedFunctionMsg = nullptr;
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_ConsignBuy(), nullptr) << "one market at a time";
    // The count is still one after the second UI_ConsignBuy, so a refused second opening sends no
    // request of its own.
    EXPECT_EQ(sentCount(11, 37), 1u);
    EXPECT_EQ(label(kConsignBuyPageLabel), "0/0");
    EXPECT_TRUE(disabled(widget(kConsignBuyPrev)));
    EXPECT_TRUE(disabled(widget(kConsignBuyNext)));
    EXPECT_FALSE(widget(kConsignBuyTabHidden)->isVisible());
    // The hint is the box's real text and not a separate label. That is why the first edit has to
    // remove it before a search can read the box.
    EXPECT_EQ(box()->getText(), "请输入关键字");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kConsignBuyTabAll))->getFile(), kConsignTabOn);
}

TEST_F(ConsignBuyTest, ADownloadShowsNothingUntilItsLastChunkThenPageOneSortedByIndex) {
    // The balance is set before the market opens because the label is checked straight after
    // opening, with no message in between.
    role()->yb = 777;
    ASSERT_TRUE(open());
    EXPECT_EQ(label(kConsignBuyYuanbao), "777");
    CallBack_11_38(chunk({listing(9, kMaterial, "甲"), listing(3, kSpecial, "乙")}, false));
    CallBack_11_38(chunk({listing(7, kTreasure, "丙"), listing(1, kOther, "丁")}, false, "另一家"));
    EXPECT_EQ(label(kConsignBuyPageLabel), "0/0") << "nothing redrawn before the end";
    // Eight items arrive over three chunks and index 3 comes twice, so seven are held: 1, 3, 5, 7,
    // 9, 11 and 13. That makes a full page of five and a second page of two.
    CallBack_11_38(chunk({listing(5, kTalisman, "戊"), listing(3, kMaterial2, "己"), listing(11, kOther, "庚"),
                          listing(13, kOther, "辛")},
                         true));
    EXPECT_EQ(pageIndices(), (std::vector<int64_t>{1, 3, 5, 7, 9}));
    EXPECT_EQ(consignPageListings()[1]->szName, "乙") << "an index already held is not listed again";
    // Listing 1 came in the second chunk, so its seller is that chunk's and not the one of the
    // first or last chunk.
    EXPECT_EQ(consignPageListings()[0]->szPlayerName, "另一家");
    EXPECT_EQ(consignPageListings()[0]->dwOnlyId, 4242);
    EXPECT_EQ(label(kConsignBuyPageLabel), "1/2");
    EXPECT_EQ(consignMarketList().size(), 7u);

    // The download is over: a repeated answer, or one more chunk, lists nothing twice.
    CallBack_11_38(chunk({listing(9, kMaterial, "甲"), listing(21, kSpecial, "壬")}, true));
    EXPECT_EQ(consignMarketList().size(), 7u);
}

TEST_F(ConsignBuyTest, PagesOfFiveWithTheirLabelAndButtons) {
    ASSERT_TRUE(open());
    download(12);
    struct Step {
        int turn;
        std::vector<int64_t> shown;
        const char* label;
        bool prevOff, nextOff;
    };
    // Twelve listings at five a page make three pages, the last with two. The first step reads the
    // starting page, and the steps past either end must leave page, label and buttons as they
    // were.
    const Step steps[] = {{0, {1, 2, 3, 4, 5}, "1/3", true, false},
                          {-1, {1, 2, 3, 4, 5}, "1/3", true, false},
                          {+1, {6, 7, 8, 9, 10}, "2/3", false, false},
                          {+1, {11, 12}, "3/3", false, true},
                          {+1, {11, 12}, "3/3", false, true}};
    for (const Step& s : steps) {
        // Turning by the function goes round the disabled buttons, so the limits at both ends are
        // shown to hold in consignTurnPage itself.
        if (s.turn) consignTurnPage(s.turn);
        EXPECT_EQ(pageIndices(), s.shown) << s.label;
        EXPECT_EQ(label(kConsignBuyPageLabel), s.label);
        EXPECT_EQ(disabled(widget(kConsignBuyPrev)), s.prevOff) << s.label;
        EXPECT_EQ(disabled(widget(kConsignBuyNext)), s.nextOff) << s.label;
    }
    tap(widget(kConsignBuyPrev));
    EXPECT_EQ(label(kConsignBuyPageLabel), "2/3") << "the button turns the page";
}

TEST_F(ConsignBuyTest, OnePageOnPageOneDisablesBoth) {
    ASSERT_TRUE(open());
    // Exactly five is the edge of the page count: it must give one full page, not a second empty
    // one.
    download(5);
    EXPECT_EQ(label(kConsignBuyPageLabel), "1/1");
    EXPECT_TRUE(disabled(widget(kConsignBuyPrev)));
    EXPECT_TRUE(disabled(widget(kConsignBuyNext)));
}

TEST_F(ConsignBuyTest, TheCategoryTabShowsMaterialsAndTheCellsSwitchCategory) {
    ASSERT_TRUE(open());
    CallBack_11_38(chunk({listing(1, kMaterial, "灵木"), listing(2, kSpecial, "传送符"),
                          listing(3, kOther, "灵兽蛋"), listing(4, kMaterial2, "玄铁矿"),
                          listing(5, 999999, "无名")},
                         true));
    // The tab lands on category 3 with no cell chosen. Of the five listings only the two
    // materials, 1 and 4, belong to it.
    tap(widget(kConsignBuyTabCategory));
    EXPECT_EQ(consignBrowse().category, 3);
    EXPECT_EQ(pageIndices(), (std::vector<int64_t>{1, 4}));
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kConsignBuyTabCategory))->getFile(),
              kConsignTabOn);
    consignSelectCategory(4);
    EXPECT_EQ(pageIndices(), std::vector<int64_t>{2});
    // A category without listings shows 0/0, the same label as a market that has not loaded.
    consignSelectCategory(6);
    EXPECT_EQ(label(kConsignBuyPageLabel), "0/0");
    // Returning to all listings must also set the category back to -1, or the old filter would
    // still hide rows.
    consignSelectTab(ConsignTab::All);
    EXPECT_EQ(consignBrowse().category, -1);
    EXPECT_EQ(pageIndices(), (std::vector<int64_t>{1, 2, 3, 4, 5}))
        << "classification 7 and a listing without a template only under all listings";
}

TEST_F(ConsignBuyTest, SearchFindsSubstringsInAnyCategoryAndRefusesEmptyOrFruitless) {
    ASSERT_TRUE(open());
    CallBack_11_38(chunk({listing(1, kMaterial, "上品灵木"), listing(2, kOther, "灵兽蛋"),
                          listing(3, kSpecial, "传送符")},
                         true));
    // The search starts from the category tab on purpose: it has to look through the whole market
    // and switch back to all listings by itself.
    consignSelectTab(ConsignTab::Category);
    box()->openKeyboard();
    EXPECT_EQ(box()->getText(), "") << "the first edit empties the hint";
    // The box is now empty, so the search refuses with 380154 and changes nothing that the next
    // steps rely on.
    consignSearch();
    EXPECT_EQ(shown().back(), 380154);

    // The word stands inside 上品灵木 and at the start of 灵兽蛋, so both a middle and a leading match
    // count, across two categories.
    type("灵");
    tap(widget(kConsignBuySearchButton));
    EXPECT_EQ(pageIndices(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(consignBrowse().tab, ConsignTab::All);
    EXPECT_EQ(consignBrowse().category, -1);
    // Comparing the pointers proves that the results share the market's records and are not copies
    // of them.
    EXPECT_EQ(consignBrowse().search.front().get(), consignMarketList().front().get())
        << "the results are the market's records";

    type("金丹");
    consignSearch();
    EXPECT_EQ(shown().back(), 380155);
    // A search without a match leaves an empty view and does not fall back to the whole market.
    EXPECT_TRUE(consignPageListings().empty());
    EXPECT_EQ(label(kConsignBuyPageLabel), "0/0");
    EXPECT_TRUE(disabled(widget(kConsignBuyPrev)));
    EXPECT_TRUE(disabled(widget(kConsignBuyNext)));

    // The limit counts characters and not bytes: six of these take 18 bytes in UTF-8.
    type("一二三四五六七");
    EXPECT_EQ(box()->getText(), "一二三四五六") << "seven characters cut to six";

    type("灵");
    consignSearch();
    // Choosing a category ends the search. Listing 2 matched the word but is not in category 3, so
    // only listing 1 remains.
    consignSelectCategory(3);
    EXPECT_TRUE(consignBrowse().search.empty());
    EXPECT_EQ(pageIndices(), std::vector<int64_t>{1});
}

TEST_F(ConsignBuyTest, BuyingSendsTheIndexAndTheAnswerDropsTheListingWithTheStepBack) {
    ASSERT_TRUE(open());
    // Eleven listings put a single one on page three, so buying it empties the page the player is
    // looking at.
    download(11);
    consignTurnPage(+1);
    consignTurnPage(+1);
    ASSERT_EQ(pageIndices(), std::vector<int64_t>{11});

    // With a bag of no slots the purchase is refused before anything is sent. The size is set back
    // to 40 below so that the later calls get past this check.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 0);
    consignBuy(11);
    EXPECT_EQ(shown().back(), 380057);
    EXPECT_EQ(sentCount(11, 6), 0u);
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);

    consignBuy(99);
    EXPECT_EQ(sentCount(11, 6), 0u) << "a listing not in the market";
    consignBuy(11);
    const auto sent = sentOf<netData::stConsignBuyItem>(11, 6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dwindex(), 11);
    EXPECT_EQ(sent[0].dwnums(), 1);
    // The index is kept because the 11-7 answer does not name the listing it is for.
    EXPECT_EQ(consignPendingPurchase(), 11);

    // The balance changes before the answer arrives, so the label can show 50 only if the answer
    // leads to a fresh reading of it.
    role()->yb = 50;
    CallBack_11_7(reply(0));
    // The record leaves the market at once, while the label and page are read after a frame.
    EXPECT_EQ(consignMarketList().size(), 10u);
    frames(1);
    // Ten listings fill two pages, so the view on page three steps back to page two instead of
    // showing an empty page.
    EXPECT_EQ(label(kConsignBuyPageLabel), "2/2");
    EXPECT_EQ(pageIndices(), (std::vector<int64_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(label(kConsignBuyYuanbao), "50");
}

TEST_F(ConsignBuyTest, AnswerCodesDecideRemovalAndMessage) {
    struct Case {
        int code;
        bool removed;
        std::optional<int> msg;
    };
    // Codes 0, 4 and 5 take the listing out and code 1 leaves it. A code other than 0 shows the
    // message 95000 plus the code, so 4 gives 95004.
    for (const Case c : {Case{0, true, std::nullopt}, Case{4, true, 95004}, Case{5, true, 95005},
                         Case{1, false, 95001}}) {
        // Closing empties the market, so each code starts from the same three listings and one
        // case cannot carry over into the next.
        CloseUI_ConsignBuy();
        ASSERT_TRUE(open());
        download(3);
        consignBuy(2);
        // The number of messages is taken after the purchase, so code 0 is shown to add none of
        // its own.
        const size_t before = shown().size();
        CallBack_11_7(reply(c.code));
        EXPECT_EQ(consignMarketList().size(), c.removed ? 2u : 3u) << c.code;
        if (c.msg) {
            ASSERT_EQ(shown().size(), before + 1) << c.code;
            EXPECT_EQ(shown().back(), *c.msg);
        } else {
            EXPECT_EQ(shown().size(), before);
        }
    }
}

TEST_F(ConsignBuyTest, ABuyInTheSearchViewLeavesTheResultsToo) {
    ASSERT_TRUE(open());
    download(7);
    type("灵木");
    consignSearch();
    // The word matches all seven, so the results have two pages, with 6 and 7 on the second.
    consignTurnPage(+1);
    ASSERT_EQ(pageIndices(), (std::vector<int64_t>{6, 7}));
    consignBuy(6);
    CallBack_11_7(reply(0));
    consignBuy(7);
    CallBack_11_7(reply(0));
    // The results are a list of their own beside the market, so an answer has to take the listing
    // out of both. Seven less two leaves five, one full page, and the view steps back from page
    // two.
    EXPECT_EQ(consignBrowse().search.size(), 5u);
    frames(1);
    EXPECT_EQ(label(kConsignBuyPageLabel), "1/1");
}

TEST_F(ConsignBuyTest, RowsDrawNamePriceCountAndBuyTheirListing) {
    ASSERT_TRUE(open());
    // The first name holds the start of a markup tag, which must reach the row escaped or the rich
    // text would read it as markup. The third item has no template, and its row must still be
    // made.
    CallBack_11_38(chunk({listing(1, kTalisman, "紫金</F葫芦", 321, 4), listing(2, 973109, "奇异石"),
                          listing(3, 999999, "无名")},
                         true));
    std::map<int64_t, CConsignBuy02*> rows = listingRows();
    ASSERT_EQ(rows.size(), 3u);
    CConsignBuy02* first = rows[1];
    engine::Node* name = FindWidByTag(first, kConsignRowName, kConsignBuyRowLayout);
    // The laid text still holds the escaped form, so it is unescaped before it is compared with
    // the name that was sent.
    EXPECT_EQ(RichText_Unescape(testsupport::laidWords(name)), "紫金</F葫芦")
        << "a name with markup characters shows as text";
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(first, kConsignRowPrice, kConsignBuyRowLayout)), "321");
    auto* count = dynamic_cast<engine::Text*>(FindWidByTag(first, kConsignRowCount, kConsignBuyRowLayout));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->getString(), "4");
    EXPECT_EQ(count->getTextHorizontalAlignment(), engine::TextHAlignment::Right);
    // The rows were all made, and the two odd cases are noted in the log instead of stopping the
    // drawing.
    EXPECT_GT(log.count("outside the colour table"), 0) << "quality 7 draws with the first colour";
    EXPECT_GT(log.count("without a row"), 0) << "a template without a row";
    frames(2);
    // The tap goes through the row's own button, so it checks that the button is tied to that
    // row's listing and not to a position on the page.
    tap(first->buyButton());
    ASSERT_EQ(sentOf<netData::stConsignBuyItem>(11, 6).size(), 1u);
    EXPECT_EQ(sentOf<netData::stConsignBuyItem>(11, 6)[0].dwindex(), 1);
}

TEST_F(ConsignBuyTest, AnIconOpensTheTipOfItsKindWithTheListedItem) {
    // The tips opened by the taps are built from these layouts, so both must load before the first
    // tap.
    for (const char* file : {"item_tip.json", "equip_tip.json"})
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
    ASSERT_TRUE(open());
    CallBack_11_38(chunk({listing(1, kMaterial, "灵木"), listing(2, 944010, "玄铁甲"),
                          listing(3, 973105, "乾坤镜")},
                         true));
    std::map<int64_t, CConsignBuy02*> rows = listingRows();
    ASSERT_EQ(rows.size(), 3u);
    // The holder must already have its icon as first child. Use only the indices 1 to 3, since the
    // map's [] would add a null row for any other.
    auto icon = [&](int64_t index) { return rows[index]->iconHolder()->getChildren().front().get(); };
    frames(2);
    tap(icon(1));
    EXPECT_TRUE(getItemInfoViewNode()) << "an item's tip";
    CloseUI_ItemInfoView();
    tap(icon(2));
    // The market list is sorted by index, so position 1 holds listing 2.
    EXPECT_TRUE(consignMarketList()[1]->_item.E_Attribute.has_value()) << "the equipment row";
    EXPECT_TRUE(equipTipLayer()) << "the equipment tip of the outside record";
    CloseUI_EquipmentInfoNewLayout();
    tap(icon(3));
    EXPECT_FALSE(consignMarketList()[2]->_item.E_Attribute.has_value()) << "a treasure keeps none";
}

TEST_F(ConsignBuyTest, HandlersWorkWhileClosedAndClosingEmptiesTheMarketButKeepsThePurchase) {
    ASSERT_TRUE(open());
    download(3);
    consignBuy(2);
    // The market closes with the purchase still unanswered. Its index must outlive the close, and
    // the opening further down, so that a late answer can still be matched.
    CloseUI_ConsignBuy();
    EXPECT_TRUE(consignMarketList().empty());
    EXPECT_EQ(consignPendingPurchase(), 2);
    CallBack_11_38(chunk({listing(8, kMaterial, "迟到")}, true));
    EXPECT_TRUE(consignMarketList().empty()) << "no download is open: the answer is dropped";
    ASSERT_TRUE(open());
    EXPECT_TRUE(consignMarketList().empty());
    EXPECT_EQ(consignPendingPurchase(), 2);
}

TEST_F(ConsignBuyTest, TheSellTabClosesTheMarketForTheStall) {
    ASSERT_TRUE(open());
    tap(widget(kConsignBuySellTab));
    // A closed window gives no value at all, which differs from a window that exists but is
    // hidden. The stall must therefore both exist and be visible.
    EXPECT_FALSE(GetVisibleUI_ConsignBuy().has_value());
    EXPECT_TRUE(GetVisibleUI_ConsignSell().value_or(false));
    // The stall asks for the player's own listings with 11-8 as it opens, so one tap covers the
    // change of window and the request.
    EXPECT_EQ(sentCount(11, 8), 1u);
}

}  // namespace
