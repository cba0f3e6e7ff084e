// The resource kinds, the jump by range and the three source dialogs on their layouts: the
// panel and title chosen by kind, the defaults, the hidden tabs and the container's shift,
// onClose run once on a close that asks for it, the refreshers of each close, and the panel
// buttons' close rules and targets.
#include <gtest/gtest.h>

#include <set>

#include "BagDialogsFixture.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/support/TapWidget.h"
#include "engine/input/Input.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

// Records what the dialogs ask of the rest of the client instead of letting it happen: hook names
// land in refreshed, jump targets in opened. The route and the services are reached by reference
// through accessors and outlive a test, so both are saved in SetUp and put back in TearDown. The
// static helpers take the dialog number, 1 for currency, 2 for tickets, 3 for materials, and look
// the root up anew on each call.
class BagInfoJumperTest : public testsupport::BagDialogsFixture {
protected:
    void SetUp() override {
        BagDialogsFixture::SetUp();
        loadLayouts({{"bag_source_dialogs.json", 3}, {"bag_source_panels.json", 50}});
        // Each hook does nothing but append its own name, so refreshed holds the calls in order
        // and the tests compare the whole vector, order included.
        for (const char* hook : {"UpdateUI_Wing_YH_Fly",
                                 "UpdateUI_PetLingXiu01_itemNum", "g_update_deployMember",
                                 "UpdateUI_WingUpgradeNew", "UpdateUI_PetTrain"}) {
            // hook is captured by value because the loop variable is gone by the time the hook
            // runs; the string literal it points to is not.
            registerItemHook(hook, [this, hook](const ItemHookArgs&) { refreshed.push_back(hook); });
        }
        savedRoute_ = bagJumperTargetRoute();
        savedServices_ = bagJumperServices();
        // Nothing is opened here. The call is kept as target and argument joined by a colon, so a
        // target without an argument reads "act:" with the colon still there.
        bagJumperTargetRoute() = [this](std::string_view target, std::string_view arg) {
            opened.push_back(std::string(target) + ":" + std::string(arg));
        };
    }
    // The dialogs are reset first, while the recording route and the fixture are still in place;
    // the base TearDown comes last.
    void TearDown() override {
        resetBagInfoJumpers();
        bagJumperTargetRoute() = savedRoute_;
        bagJumperServices() = savedServices_;
        BagDialogsFixture::TearDown();
    }
    // The class of the one panel the dialog's list shows, by its layout; "" when empty.
    static std::string panelLayout(int dialog, int listTag) {
        // The cast gives null for a missing widget and for one of another class, so both end in
        // the same "" as a list without items.
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(bagInfoJumperRoot(dialog), listTag));
        if (!list || list->getItemCount() == 0) return "";
        // More than one panel fails the test here but does not stop it; the first item is still
        // named.
        EXPECT_EQ(list->getItemCount(), 1u);
        const UI_Root_Data* record = rootData(list->getItems().front());
        // A panel without a root record gets a text of its own, so that it cannot pass for an
        // empty list where a test expects "".
        return record ? record->Name : "(unknown)";
    }
    static std::string title(int dialog, int tag) {
        auto* image = dynamic_cast<engine::ImageView*>(FindWidByTag(bagInfoJumperRoot(dialog), tag));
        return image ? image->getFile() : "(none)";
    }
    // A tap on a button of the dialog's panel (a layout of its own inside the dialog).
    static void tapPanel(int dialog, int tag) {
        engine::Node* button = FindWidByTagEx(bagInfoJumperRoot(dialog), tag);
        // ASSERT leaves only this helper, not the test that called it, so after a missing button
        // the caller still runs its own checks. It also needs a void function, which is why
        // nothing is returned.
        ASSERT_TRUE(button) << tag;
        const engine::Rect box = button->worldBoundingBox();
        // The tap goes through the input system at the middle of the button's world box rather
        // than to a handler, so the button must really be reachable on screen at that point.
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    std::vector<std::string> refreshed;
    std::vector<std::string> opened;
    BagJumperTargetRoute savedRoute_;
    BagJumperServices savedServices_;
};

TEST_F(BagInfoJumperTest, TheKindsAreFiftyOneInThreeRanges) {
    std::set<int> values;
    int currencies = 0, tickets = 0, materials = 0;
    for (const BagInfoKind& k : kBagInfoKinds) {
        values.insert(k.value);
        // Each comparison adds 0 or 1, so the three counters count table rows by range while the
        // set above counts distinct values.
        currencies += k.value >= 1 && k.value <= 7;
        tickets += k.value >= 101 && k.value <= 107;
        materials += k.value >= 202 && k.value <= 248;
        ASSERT_TRUE(bagJumperKindRow(k.value)) << k.name;
    }
    // A repeated value would shrink the set but not the counters. Together they have to agree: 7 +
    // 7 + 37 = 51.
    EXPECT_EQ(values.size(), 51u);
    EXPECT_EQ(currencies, 7);
    EXPECT_EQ(tickets, 7);
    EXPECT_EQ(materials, 37);
    // The numbers 202 to 248 are 47 places for 37 kinds, so the range has gaps. 218, 237 and 245
    // are three of them, and 201 lies just below the range.
    for (int unassigned : {201, 218, 237, 245}) EXPECT_FALSE(values.contains(unassigned));
    EXPECT_EQ(bagInfoType("LingShi"), g_BagInfoType.LingShi);
    EXPECT_EQ(g_BagInfoType.ZhuanShengYin, 248);
    EXPECT_EQ(bagInfoType("ZhuanShengYin"), 248);
    EXPECT_FALSE(bagInfoType("Nothing"));
    // Every panel a kind names is in the panel table.
    for (const BagInfoKind& k : kBagInfoKinds) {
        const BagJumperKindRow* row = bagJumperKindRow(k.value);
        // A kind may have no panel, as 228 does, so an empty name is skipped and not looked up.
        if (!row->panel.empty()) {
            EXPECT_FALSE(bagJumperPanelLayout(row->panel).empty()) << k.name;
        }
    }
}

TEST_F(BagInfoJumperTest, TheJumpChoosesTheDialogByRange) {
    struct Case {
        int kind;
        int dialog;
        std::string panel;  // its layout
    };
    // The range alone picks the dialog. 150 and 218 are no kinds of the table, yet each opens the
    // dialog of its range, keeps its number as the kind and shows an empty list. 228 is a real
    // kind whose list is empty because it has no panel.
    for (const Case& c : {Case{7, 1, "背包新10"}, Case{101, 2, "副本门票出处02"},
                          Case{150, 2, ""}, Case{218, 3, ""}, Case{228, 3, ""},
                          Case{220, 3, "材料出处16-1"}, Case{208, 3, "材料出处07"}}) {
        SCOPED_TRACE(c.kind);
        g_resourceEnterJumper(c.kind, [] {});
        ASSERT_TRUE(bagInfoJumperRoot(c.dialog));
        EXPECT_EQ(bagInfoJumperKind(c.dialog), c.kind);
        const int list = c.dialog == 1 ? kBagInfoJumperTags.list
                                       : c.dialog == 2 ? kBagInfoJumper2Tags.list
                                                       : kBagInfoJumper3Tags.list;
        EXPECT_EQ(panelLayout(c.dialog, list), c.panel);
        // An open material dialog refuses a second kind, so without this reset the cases after 218
        // would still find 218 in dialog 3.
        resetBagInfoJumpers();
        // The remaining cases run with a route that records nothing; this test never reads opened,
        // and TearDown puts the saved route back.
        bagJumperTargetRoute() = [](std::string_view, std::string_view) {};
    }
}

TEST_F(BagInfoJumperTest, TitlesComeFromTheKindAndAKindWithoutOneKeepsTheLayouts) {
    PushUI(UI_BagInfoJumper3(220, {}));  // Pet_10104_1: no title image
    const std::string layoutTitle = title(3, kBagInfoJumper3Tags.title);
    // Equal positions mean that the first "bbn_07_" in the file name, if there is one, goes on as
    // "bbn_07_01".
    EXPECT_EQ(layoutTitle.find("bbn_07_"), layoutTitle.find("bbn_07_01"));
    // The dialog has to be closed before the next kind, because an open one would keep 220 and its
    // title.
    CloseUI_BagInfoJumper3();
    PushUI(UI_BagInfoJumper3(228, {}));  // Mounts_600: a title, no panel
    EXPECT_TRUE(title(3, kBagInfoJumper3Tags.title).ends_with("beibao/bbn_07_31.png"));
    CloseUI_BagInfoJumper3();
    PushUI(UI_BagInfoJumper(4, {}));  // Soul shows title 06
    EXPECT_TRUE(title(1, kBagInfoJumperTags.title).ends_with("bbn_07_06.png"));
}

// With nullopt the material dialog falls back to kBagInfoPetUpgrade and the ticket dialog to 101,
// each with that kind's panel. The currency dialog has no such default: its list stays empty and a
// line goes to the log. The three dialogs can be open together, so none is closed in between.
TEST_F(BagInfoJumperTest, DefaultsApplyOnlyWithoutAKind) {
    PushUI(UI_BagInfoJumper3(std::nullopt, {}));
    EXPECT_EQ(bagInfoJumperKind(3), kBagInfoPetUpgrade);
    EXPECT_EQ(panelLayout(3, kBagInfoJumper3Tags.list), "材料出处03");
    PushUI(UI_BagInfoJumper2(std::nullopt, {}));
    EXPECT_EQ(bagInfoJumperKind(2), 101);
    EXPECT_EQ(panelLayout(2, kBagInfoJumper2Tags.list), "副本门票出处02");
    PushUI(UI_BagInfoJumper(std::nullopt, {}));
    EXPECT_EQ(panelLayout(1, kBagInfoJumperTags.list), "");
    EXPECT_GT(log.count("no kind given"), 0);
}

TEST_F(BagInfoJumperTest, TabsAreHiddenAndTheContainerMovesLeftForCurrencyAndTicket) {
    const float layoutX[] = {170, 170, 170};  // the container's x in the three layouts
    // One kind from each range, so that all three dialogs are open at once when the loop below
    // reads them. The empty onClose is accepted as well.
    for (int kind : {1, 101, 203}) {
        g_resourceEnterJumper(kind, {});
    }
    struct D {
        int dialog;
        BagJumperDialogTags tags;
        std::vector<int> holders;
        // How far left of its layout position the container is expected. The currency and ticket
        // containers should stand at 170 - 70 = 100, the material one at 170 - 0 = 170.
        float shift;
    };
    const D dialogs[] = {
        {1, kBagInfoJumperTags, {kBagInfoJumperHolders.begin(), kBagInfoJumperHolders.end()}, 70},
        {2, kBagInfoJumper2Tags, {kBagInfoJumper2Holders.begin(), kBagInfoJumper2Holders.end()}, 70},
        {3, kBagInfoJumper3Tags, {kBagInfoJumper3Holders.begin(), kBagInfoJumper3Holders.end()}, 0},
    };
    for (const D& d : dialogs) {
        engine::Node* root = bagInfoJumperRoot(d.dialog);
        ASSERT_TRUE(root);
        for (int h : d.holders) EXPECT_FALSE(FindWidByTag(root, h)->isVisible()) << h;
        EXPECT_FLOAT_EQ(FindWidByTag(root, d.tags.container)->getPosition().x,
                        layoutX[d.dialog - 1] - d.shift);
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTag(root, d.tags.list));
        EXPECT_FALSE(list->isBounceEnabled());
    }
}

TEST_F(BagInfoJumperTest, OnCloseRunsOnceAndOnlyWhenAsked) {
    int calls = 0;
    PushUI(UI_BagInfoJumper3(203, [&calls] { ++calls; }));
    // The builder returns nothing for a second material dialog, and the first one stays as it was.
    // This differs from the ticket dialog, which a second jump replaces.
    EXPECT_FALSE(UI_BagInfoJumper3(204, {})) << "an open material dialog keeps its kind";
    EXPECT_EQ(bagInfoJumperKind(3), 203);
    CloseUI_BagInfoJumper3(true);
    // The second close finds no dialog, so neither onClose nor the refreshers run again: calls
    // stays at 1 and the two hook names below appear once each.
    CloseUI_BagInfoJumper3(true);
    EXPECT_EQ(calls, 1);
    // A close by function runs two refreshers. The close button, tested further down, runs the
    // same two first and then three more.
    EXPECT_EQ(refreshed, (std::vector<std::string>{"UpdateUI_Wing_YH_Fly",
                                                   "UpdateUI_PetLingXiu01_itemNum"}));
    // Cleared so that the next comparison covers one close alone.
    refreshed.clear();

    PushUI(UI_BagInfoJumper3(203, [&calls] { ++calls; }));
    testsupport::tapWidget(bagInfoJumperRoot(3), kBagInfoJumper3Tags.close);
    EXPECT_EQ(calls, 1) << "the close button does not run onClose";
    EXPECT_EQ(refreshed,
              (std::vector<std::string>{"UpdateUI_Wing_YH_Fly", "UpdateUI_PetLingXiu01_itemNum",
                                        "g_update_deployMember", "UpdateUI_WingUpgradeNew",
                                        "UpdateUI_PetTrain"}));
    refreshed.clear();

    PushUI(UI_BagInfoJumper(1, [&calls] { ++calls; }));
    testsupport::tapWidget(bagInfoJumperRoot(1), kBagInfoJumperTags.close);
    // Still 1 from the very first close: the button of the currency dialog leaves onClose alone,
    // as the material dialog's button does.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(refreshed.empty()) << "the currency dialog redraws the bag window itself";

    PushUI(UI_BagInfoJumper2(101, {}));
    CloseUI_BagInfoJumper2(true);  // without an onClose it just closes
    EXPECT_FALSE(bagInfoJumperRoot(2));
}

TEST_F(BagInfoJumperTest, ASecondTicketJumpReplacesTheDialogAndItsOnClose) {
    int first = 0, second = 0;
    // Tickets: the second jump takes the first dialog's place and brings its own onClose. The
    // first callback is dropped, so closing with true raises second to 1 and leaves first at 0.
    g_resourceEnterJumper(101, [&first] { ++first; });
    g_resourceEnterJumper(104, [&second] { ++second; });
    EXPECT_EQ(first, 0) << "the replaced dialog's onClose does not run";
    EXPECT_EQ(bagInfoJumperKind(2), 104);
    CloseUI_BagInfoJumper2(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Currencies work the other way round: kind 2 stays open and the callback given with kind 3 is
    // never stored. The close therefore raises first from 0 to 1, while second keeps the 1 it got
    // from the ticket dialog.
    g_resourceEnterJumper(2, [&first] { ++first; });
    g_resourceEnterJumper(3, [&second] { ++second; });
    EXPECT_EQ(bagInfoJumperKind(1), 2) << "a second currency jump is ignored";
    CloseUI_BagInfoJumper(true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(BagInfoJumperTest, PanelButtonsCloseByTheirRuleAndOpenTheirTarget) {
    // A currency panel closes its dialog and the bag window, without the dialog's onClose.
    int bagClosed = 0;
    PushUI(UI_BagInfoJumper(3, [&bagClosed] { ++bagClosed; }));
    tapPanel(1, 4000);
    EXPECT_FALSE(bagInfoJumperRoot(1));
    // The panel's button closed the dialog, yet the callback did not run. That is the difference
    // from kind 4 below, whose button brings the count to 1.
    EXPECT_EQ(bagClosed, 0);
    EXPECT_EQ(opened, std::vector<std::string>{"act:"});

    // Panel 04 runs it.
    PushUI(UI_BagInfoJumper(4, [&bagClosed] { ++bagClosed; }));
    tapPanel(1, 13624);
    EXPECT_EQ(bagClosed, 1);
    EXPECT_EQ(opened.back(), "entry:藏宝阁");

    // A purchase opens above the ticket dialog and closes nothing.
    int ticketClosed = 0;
    PushUI(UI_BagInfoJumper2(101, [&ticketClosed] { ++ticketClosed; }));
    tapPanel(2, 10411);
    // The dialog stays open under the purchase, which is why the same button can be tapped again
    // below.
    EXPECT_TRUE(bagInfoJumperRoot(2));
    EXPECT_EQ(opened.back(), "buy:20016");
    tapPanel(2, 10411);
    // Closing with false leaves ticketClosed at 0, so the 1 expected further down can come only
    // from button 42426 of kind 104.
    CloseUI_BagInfoJumper2(false);
    PushUI(UI_BagInfoJumper2(104, [&ticketClosed] { ++ticketClosed; }));
    tapPanel(2, 42426);
    EXPECT_FALSE(bagInfoJumperRoot(2));
    EXPECT_EQ(ticketClosed, 1);
    EXPECT_EQ(opened.back(), "act:副本");

    // The treasure draw is a request.
    PushUI(UI_BagInfoJumper3(227, {}));
    // Cleared after the dialog is up, so that only what the tap sends is counted.
    socket.clear();
    tapPanel(3, 49593);
    EXPECT_FALSE(bagInfoJumperRoot(3));
    EXPECT_EQ(socket.count(make_cmd(28, 183)), 1);
}

TEST_F(BagInfoJumperTest, TheTicketTabsObeyTheLock) {
    // The third argument locks the tabs. The tap below must then leave kind 101 in place even
    // though the tab has been made visible and can be hit.
    PushUI(UI_BagInfoJumper2(101, {}, true));
    FindWidByTag(bagInfoJumperRoot(2), kBagInfoJumper2Holders[2])->setVisible(true);
    testsupport::tapWidget(bagInfoJumperRoot(2), kBagInfoJumper2Selects[2]);
    EXPECT_EQ(bagInfoJumperKind(2), 101) << "locked: the tabs do nothing";
    // No close is needed first: a new ticket dialog replaces the open one, here an unlocked one in
    // place of the locked one.
    PushUI(UI_BagInfoJumper2(101, {}));
    ASSERT_TRUE(bagInfoJumperRoot(2));
    // The tabs are hidden; shown here so that a tap reaches one.
    FindWidByTag(bagInfoJumperRoot(2), kBagInfoJumper2Holders[2])->setVisible(true);
    testsupport::tapWidget(bagInfoJumperRoot(2), kBagInfoJumper2Selects[2]);
    // Index 2 is the third tab and the ticket kinds start at 101, so the tap gives 101 + 2 = 103,
    // and the list changes to that kind's panel.
    EXPECT_EQ(bagInfoJumperKind(2), 103);
    EXPECT_EQ(panelLayout(2, kBagInfoJumper2Tags.list), "副本门票出处04");
}

TEST_F(BagInfoJumperTest, TheClanSourceAsksTheServerOnlyForAClanMember) {
    // 0 means no clan. That turn expects the message and the clan list but no request; the turn
    // with 55 expects one request, no message and no target. The dialog closes in both.
    for (int64_t clan : {0, 55}) {
        SCOPED_TRACE(clan);
        // Captured by value, because the services keep the function after this turn of the loop
        // has ended.
        bagJumperServices().clanId = [clan] { return clan; };
        // All three records are compared as a whole below, so what the turn before left in them
        // must go.
        resetSysMsg();
        opened.clear();
        socket.clear();
        PushUI(UI_BagInfoJumper(6, {}));
        tapPanel(1, 13141);
        EXPECT_FALSE(bagInfoJumperRoot(1));
        EXPECT_EQ(socket.count(make_cmd(6, 28)), clan == 0 ? 0 : 1);
        EXPECT_EQ(shown(), clan == 0 ? std::vector<int>{kNoClanMsg} : std::vector<int>{});
        EXPECT_EQ(opened, clan == 0 ? std::vector<std::string>{"clanList:"}
                                    : std::vector<std::string>{});
    }
}

TEST_F(BagInfoJumperTest, LockedFunctionsKeepOrCloseTheBagWindowAsTheirButtonSays) {
    static constexpr int kLockMsg = 939001;
    // A message id means locked and nullopt means open. The argument is ignored, so whichever
    // function a button asks about is locked.
    bagJumperServices().lockedMessage = [](int) -> std::optional<int> { return kLockMsg; };
    PushUI(UI_BagInfoJumper(1, {}));
    tapPanel(1, 58262);  // bounty NPC
    // This button asks about the lock before it closes anything. The duel points button below
    // closes its dialog first and asks afterwards, so there the refusal appears with the dialog
    // already gone.
    EXPECT_TRUE(bagInfoJumperRoot(1)) << "locked: nothing closes";
    EXPECT_EQ(shown(), std::vector<int>{kLockMsg});
    EXPECT_TRUE(opened.empty());
    // The refused tap left the dialog open, and a second currency dialog is ignored while one is
    // open, so kind 5 could not open without this close.
    CloseUI_BagInfoJumper();
    resetSysMsg();

    PushUI(UI_BagInfoJumper(5, {}));
    socket.clear();
    tapPanel(1, 40287);  // duel points: closes first, then refuses
    EXPECT_FALSE(bagInfoJumperRoot(1));
    EXPECT_EQ(shown(), std::vector<int>{kLockMsg});
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 0);

    bagJumperServices().lockedMessage = [](int) -> std::optional<int> { return std::nullopt; };
    PushUI(UI_BagInfoJumper(5, {}));
    tapPanel(1, 40287);
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1);
    bool openDuringTeleport = false;
    // The route now also notes whether the dialog is still there at the moment of the call.
    // Looking after the tap would not show the order, since the dialog is closed by then.
    bagJumperTargetRoute() = [&](std::string_view target, std::string_view arg) {
        openDuringTeleport = bagInfoJumperRoot(1) != nullptr;
        opened.push_back(std::string(target) + ":" + std::string(arg));
    };
    // Kind 1 can open here because the duel points button has already closed the dialog of kind 5.
    PushUI(UI_BagInfoJumper(1, {}));
    tapPanel(1, 58262);
    EXPECT_FALSE(bagInfoJumperRoot(1));
    EXPECT_EQ(opened.back(), "bountyNpc:51076");
    EXPECT_TRUE(openDuringTeleport) << "the teleport goes out before the dialogs close";
}

TEST_F(BagInfoJumperTest, TheFormationTicketPanelClosesTheFormationAndPanel37HidesItsWidget) {
    registerItemHook("CloseUI_DeployMain", [this](const ItemHookArgs&) {
        // The entry differs by whether the ticket dialog is still open when the hook runs, which
        // turns the order of the two closes into something that can be compared.
        refreshed.push_back(bagInfoJumperRoot(2) ? "CloseUI_DeployMain (dialog open)"
                                                 : "CloseUI_DeployMain");
    });
    PushUI(UI_BagInfoJumper2(105, {}));
    tapPanel(2, 36132);
    // The whole vector is one entry, so the formation closes while the dialog is still up and none
    // of the hooks from SetUp has run.
    EXPECT_EQ(refreshed, std::vector<std::string>{"CloseUI_DeployMain (dialog open)"});
    EXPECT_FALSE(bagInfoJumperRoot(2));
    EXPECT_EQ(opened, std::vector<std::string>{"mall:"});

    PushUI(UI_BagInfoJumper3(231, {}));
    engine::Node* hidden = FindWidByTagEx(bagInfoJumperRoot(3), 52431);
    // Checked apart from visibility, so that a widget absent from the layout is not confused with
    // one that was hidden.
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(BagInfoJumperTest, ThePurchasePanelsKeepTheirGoods) {
    EXPECT_EQ(bagJumperPanelItemId("CBagJumperCell12"), 20008);
    EXPECT_EQ(bagJumperPanelItemId("CBagJumperCell14"), 20010);
    // A panel that sells nothing has no item id, and the lookup answers nullopt rather than 0.
    EXPECT_EQ(bagJumperPanelItemId("CBagJumperCell07"), std::nullopt);
    PushUI(UI_BagInfoJumper3(205, {}));
    tapPanel(3, 1466);
    // The id sent is the 20010 that the lookup above gives for CBagJumperCell14.
    EXPECT_EQ(opened, std::vector<std::string>{"buy:20010"});
    EXPECT_TRUE(bagInfoJumperRoot(3)) << "a purchase keeps the material dialog";
}

TEST_F(BagInfoJumperTest, ClosedEventsShowTheirMessagesAfterTheMaterialDialogCloses) {
    struct Case {
        int kind, button, msg;
    };
    // No event service is set yet, and in that state each of these buttons closes its dialog and
    // shows its own message.
    for (const Case c : {Case{226, 31456, kEventNotOpenMsg}, Case{235, 15617, kFestivalClosedMsg},
                         Case{246, 32960, kRankClosedMsg}}) {
        SCOPED_TRACE(c.kind);
        resetSysMsg();
        PushUI(UI_BagInfoJumper3(c.kind, {}));
        tapPanel(3, c.button);
        EXPECT_FALSE(bagInfoJumperRoot(3));
        EXPECT_EQ(shown(), std::vector<int>{c.msg});
    }
    // The same kind and button as the first case, now with the event open: the tap goes to a
    // target instead of a message.
    bagJumperServices().mergeEventsOpen = [] { return true; };
    PushUI(UI_BagInfoJumper3(226, {}));
    tapPanel(3, 31456);
    EXPECT_EQ(opened.back(), "mergeEvents:28");
    // Open festival events open themselves: no message.
    int festivals = 0;
    // The service opens the festival and reports whether it did. The increment makes it answer
    // true from the first call on and counts the calls at the same time.
    bagJumperServices().openFestival = [&festivals] { return ++festivals > 0; };
    resetSysMsg();
    PushUI(UI_BagInfoJumper3(235, {}));
    tapPanel(3, 15617);
    EXPECT_EQ(festivals, 1);
    EXPECT_TRUE(shown().empty());
}

}  // namespace

namespace {

// The material dialog's tab slide: the chosen holder goes 45 px out of the column, comes to the
// front and settles 19 px out; the one it replaces goes behind the panel and back. The ticket
// dialog opens with its kind's holder already out and in front, and hides its kind's select
// button while the material dialog shows all of them.
TEST_F(BagInfoJumperTest, TheTabsSlideToTheChosenKindAndTheSelectButtonsShowByDialog) {
    PushUI(UI_BagInfoJumper2(103, {}));
    engine::Node* ticket = bagInfoJumperRoot(2);
    ASSERT_TRUE(ticket);
    // Holder 0 is not the chosen one, so its x is the resting position of the column and the base
    // for the distances checked here.
    const float ticketColumn = FindWidByTag(ticket, kBagInfoJumper2Holders[0])->getPosition().x;
    engine::Node* opening = FindWidByTag(ticket, kBagInfoJumper2Holders[2]);
    // The container's order is the reference for depth: one more is in front of the panel, one
    // less behind it.
    const int ticketZ = FindWidByTag(ticket, kBagInfoJumper2Tags.container)->getLocalZOrder();
    EXPECT_FALSE(opening->isVisible());
    EXPECT_FLOAT_EQ(opening->getPosition().x, ticketColumn - 19);
    EXPECT_EQ(opening->getLocalZOrder(), ticketZ + 1);
    // Kind 103 belongs to index 2, so only that select button is hidden.
    for (size_t i = 0; i < kBagInfoJumper2Selects.size(); ++i) {
        EXPECT_EQ(FindWidByTag(ticket, kBagInfoJumper2Selects[i])->isVisible(), i != 2) << i;
    }

    PushUI(UI_BagInfoJumper3(203, {}));
    engine::Node* root = bagInfoJumperRoot(3);
    ASSERT_TRUE(root);
    for (int select : kBagInfoJumper3Selects) {
        EXPECT_TRUE(FindWidByTag(root, select)->isVisible()) << select;
    }
    // Kind 203 belongs to index 1 and the tap on index 3 chooses 205, so holder 1 is the tab that
    // goes back and holder 3 the one that comes out.
    engine::Node* old = FindWidByTag(root, kBagInfoJumper3Holders[1]);
    engine::Node* chosen = FindWidByTag(root, kBagInfoJumper3Holders[3]);
    const float column = FindWidByTag(root, kBagInfoJumper3Holders[0])->getPosition().x;
    const int z = FindWidByTag(root, kBagInfoJumper3Tags.container)->getLocalZOrder();
    const float chosenY = chosen->getPosition().y;
    const std::string before = panelLayout(3, kBagInfoJumper3Tags.list);
    // Set 19 px out by hand, so that the way back starts from a known place.
    old->setPosition({column - 19, old->getPosition().y});
    chosen->setVisible(true);  // the tabs are hidden; shown here so that a tap reaches one
    testsupport::tapWidget(root, kBagInfoJumper3Selects[3]);
    EXPECT_EQ(bagInfoJumperKind(3), 205);
    EXPECT_EQ(old->getLocalZOrder(), z - 1) << "the old tab goes behind the panel at once";

    frames(3);  // half of the first 0.1 s move: on its way to 45 px out
    // Three frames are 0.05 s of the 0.1 s move: 45 / 2 = 22.5 px out for the new tab, and 19 / 2
    // = 9.5 px left to go for the old one. The tolerance of 1 px allows for the frame steps.
    EXPECT_NEAR(chosen->getPosition().x, column - 22.5f, 1);
    EXPECT_FLOAT_EQ(chosen->getPosition().y, chosenY);
    EXPECT_NE(chosen->getLocalZOrder(), z + 1) << "in front only once it is out";
    EXPECT_NEAR(old->getPosition().x, column - 9.5f, 1) << "the old tab halfway back";
    frames(12);  // 0.25 s in all: out, to the front, and back in to 19 px
    EXPECT_FLOAT_EQ(chosen->getPosition().x, column - 19);
    EXPECT_EQ(chosen->getLocalZOrder(), z + 1);
    EXPECT_FLOAT_EQ(old->getPosition().x, column);
    EXPECT_NE(panelLayout(3, kBagInfoJumper3Tags.list), before) << "the chosen kind's panel";
    EXPECT_NE(panelLayout(3, kBagInfoJumper3Tags.list), "");
}

TEST_F(BagInfoJumperTest, TheCurrencyDialogSoundsAfterThreeTenthsOnlyWhileOpen) {
    PushUI(UI_BagInfoJumper(1, {}));
    // Twelve frames are 0.2 s, short of the 0.3 s delay; the next twelve bring it to 0.4 s and the
    // sound has played once.
    frames(12);
    EXPECT_EQ(log.count("interface.wav"), 0);
    frames(12);
    EXPECT_EQ(log.count("interface.wav"), 1);
    CloseUI_BagInfoJumper(false);
    PushUI(UI_BagInfoJumper(1, {}));
    // Closed before a single frame has run, so the waiting sound must go with the dialog. The 30
    // frames after it are 0.5 s, well past the delay, and the count stays at the 1 of the first
    // dialog.
    CloseUI_BagInfoJumper(false);
    frames(30);
    EXPECT_EQ(log.count("interface.wav"), 1) << "a dialog closed before the delay stays silent";
    PushUI(UI_BagInfoJumper2(101, {}));
    frames(30);
    EXPECT_EQ(log.count("interface.wav"), 1) << "the ticket dialog opens silently";
}

}  // namespace
