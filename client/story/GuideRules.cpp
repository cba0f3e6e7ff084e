// The forced guide's per-target rules: what the runner does to the copies of controls that are
// list items, move at run time, sit in a sliding menu or have no handler of their own. The
// first rule that matches a step's layout, tag and (where stated) chapter applies, after the
// copy and its hand are built; the handlers a rule installs go into the button registry under
// the step's (layout, tag) and stay there for the rest of the run.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemScreens.h"
#include "client/kit/RichText.h"
#include "client/pets/MountsDataManage.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/story/GuideButtons.h"
#include "client/story/GuideRunner.h"
#include "client/story/Prologue.h"
#include "client/story/StoryHooks.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using StepPtr = std::shared_ptr<GuideShownStep>;
using WeakStep = std::weak_ptr<GuideShownStep>;

constexpr int kGuidePet = 10101;
constexpr int kGuideMount = 100;
// Also part of the local storage key that the instance card's handler writes, "SingleFB_1001".
constexpr int64_t kGuideInstance = 1001;
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kCardPanel = "res/UIEditor/zerarurezudare/duoren/ZH_05.png";
constexpr int64_t kCardItem = 10113;
constexpr int64_t kGoldIcon = -2;
constexpr int kCardActor = 41029;
constexpr const char* kCardFont = "Arial";
constexpr int kCardFontSize = 20;
constexpr engine::Color4B kCardColour{229, 112, 6, 255};
// Fixed text, drawn twice on the card; it does not follow the player's real count.
constexpr const char* kCardCount = "3/3";
const AnimationOwner kRuleOwner = AnimationOwner("guide");

// The ten buttons of the HUD function menu.
constexpr std::array<int, 10> kMenuButtons = {11387, 46950, 29076, 2791,  53107,
                                              55103, 20449, 58184, 27387, 18315};

float H() { return visibleSize.height; }
float W() { return visibleSize.width; }
// Keeps a height designed for a 640-high screen at the same distance from the middle. With a
// height of 720, y 164 becomes 164 + 40 = 204; at 640 it stays 164.
float centredY(float y) { return y + (H() - 640) / 2; }

void place(GuideShownStep& s, float x, float y) { s.copy->setPosition(x, y); }
// The shift is relative to where the copy stands, so a rule using it must run once per built copy;
// a second run would shift the copy again.
void moveBy(GuideShownStep& s, float dx, float dy) {
    s.copy->setPosition(s.copy->getPositionX() + dx, s.copy->getPositionY() + dy);
}

// The stored action outlives the step, so it must not hold on to the step or its copy. The actions
// passed in below capture nothing and work from constants and live state at the time of the press.
void install(const GuideShownStep& s, std::function<void()> action) {
    Res_Btns_CallFuns(s.data.PagesName, s.data.Tags,
                      [action = std::move(action)](engine::Widget*, int) { action(); });
}

// Runs fn once after the delay, while the step's overlay still shows.
void later(const StepPtr& step, double seconds, std::function<void(GuideShownStep&)> fn) {
    // A weak pointer, so the waiting call does not keep a finished step alive. When the delay
    // ends, the step may be gone, hidden or without a copy, and fn is then skipped; it can
    // therefore use the copy without a check.
    const WeakStep weak = step;
    delayRunFunc(seconds, [weak, fn = std::move(fn)] {
        const StepPtr s = weak.lock();
        if (s && s->shown() && s->copy) fn(*s);
    });
}

// Either hand may be missing from the copy; only those present are switched.
void setHands(GuideShownStep& s, bool shown) {
    for (int tag : {kGuideHandTag, kGuideHand2Tag}) {
        if (engine::Node* hand = s.copy->getChildByTag(tag)) hand->setVisible(shown);
    }
}

// The copy at a live widget's world position, minus the overlay's; left where the layout put
// it when the widget is missing.
void placeAtLive(GuideShownStep& s, engine::Node* live) {
    if (!live) return;
    const std::optional<engine::Vec2> at = ReturnWorldPosition(live);
    if (!at) return;
    // The copy's position counts from the overlay's root, so the root's offset is taken off. A
    // live widget at (500, 300) under a root at (160, 0) puts the copy at (340, 300).
    place(s, at->x - s.root()->getPositionX(), at->y - s.root()->getPositionY());
}

// Searches the live HUD, not the guide's copy; null while the HUD has no head node or the tag is
// not found.
engine::Node* liveHudButton(int tag) {
    engine::Node* head = storyHudHooks().headNode();
    return head ? FindWidByTag(head, tag, kHudLayout) : nullptr;
}

void alignToMenu(GuideShownStep& s, int tag) {
    engine::Node* live = liveHudButton(tag);
    if (!live) return;
    const std::optional<engine::Vec2> at = ReturnWorldPosition(live);
    // Only x follows the live button; y stays as the layout set it. Half the width beyond 960 is
    // taken off, then 8 added: at a width of 1136, a button at 600 gives 600 - 88 + 8 = 520.
    if (at) s.copy->setPositionX(at->x - (W() - 960) / 2 + 8);
}

// Makes sure the function menu is open before the copy shows. With the menu closed, the copy is
// hidden, the menu toggled, and the button's place read again 0.3 s later, just before the copy
// appears. With the menu already open, one alignment is enough and the copy is never hidden.
void hudMenuButton(const StepPtr& step) {
    GuideShownStep& s = *step;
    const int tag = s.data.Tags;
    if (!storyHudHooks().menuOpen()) {
        s.copy->setVisible(false);
        storyHudHooks().toggleMenu();
        later(step, 0.3, [tag](GuideShownStep& s2) {
            alignToMenu(s2, tag);
            s2.copy->setVisible(true);
        });
    }
    alignToMenu(s, tag);
}

// The reverse of hudMenuButton: here an open function menu is toggled shut, and the copy waits
// hidden for 0.3 s. The top row is slid out in both cases, and with the menu already closed the
// copy stays visible.
void topRowWelfare(const StepPtr& step) {
    storyHudHooks().slideTopRowOut();
    if (!storyHudHooks().menuOpen()) return;
    step->copy->setVisible(false);
    storyHudHooks().toggleMenu();
    later(step, 0.3, [](GuideShownStep& s) { s.copy->setVisible(true); });
}

// The anchor is the lower left corner, so x and y are offsets from the parent's corner. Touch is
// off so that the picture does not take the press meant for the copy beneath it.
engine::Ref<engine::ImageView> cardImage(const std::string& path, float x, float y) {
    engine::Ref<engine::ImageView> image = engine::ImageView::create(path);
    image->setTouchEnabled(false);
    image->setAnchorPoint({0, 0});
    image->setPosition(x, y);
    return image;
}

// Anchored at the upper left, unlike cardImage, so y is the top edge of the text.
engine::Ref<engine::Text> cardCount(float x, float y) {
    engine::Ref<engine::Text> label = engine::Text::create(kCardCount, kCardFont, kCardFontSize);
    label->setTextColor(kCardColour);
    label->setAnchorPoint({0, 1});
    label->setPosition(x, y);
    return label;
}

// Dresses the copy as the card of personal instance 1001.
void dressInstanceCard(engine::Node* copy) {
    copy->addChild(cardImage(std::string(kMission) + "1001.png", 63, 371).get());
    const std::string frame = std::string(kMission) + "FB_10.png";
    // Three frames are drawn but only two have a reward; the empty third entry leaves a bare
    // frame.
    const std::array<std::optional<int64_t>, 3> rewards = {kCardItem, kGoldIcon, std::nullopt};
    const std::array<float, 3> xs = {19, 87, 156};
    for (size_t i = 0; i < xs.size(); ++i) {
        engine::Ref<engine::ImageView> box = cardImage(frame, xs[i], 17);
        if (rewards[i]) {
            // An icon that can't be made leaves its frame empty, and the rest of the card is still
            // built.
            if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(*rewards[i], true)) {
                icon->setScale(0.75f);
                icon->setPosition(30, 30);
                box->addChild(icon.get());
            }
        }
        copy->addChild(box.get());
    }
    // The id appears twice in the path: "Role_Action/41029/41029_run/A4". When the animation does
    // not load, the card goes without the figure.
    const std::string actor = std::to_string(kCardActor);
    if (engine::Ref<engine::Layout> run = loadAnimation_Plus(
            "Role_Action/" + actor + "/" + actor + "_run/A4", 0, 0, -1, {}, kRuleOwner)) {
        run->setPosition(115, 201);
        run->setScale(1.5f);
        copy->addChild(run.get());
    }
    // Positions add up through the nesting. The inner picture sits at (6, 25) in a panel at (0,
    // 87), and its count at (149, 31), which makes (155, 143) on the card. The second count, at
    // (155, 87) in the panel, comes to (155, 174), so both share one left edge.
    engine::Ref<engine::ImageView> panel = cardImage(kCardPanel, 0, 87);
    engine::Ref<engine::ImageView> inner = cardImage(std::string(kMission) + "pm_17.png", 6, 25);
    inner->addChild(cardCount(149, 31).get());
    panel->addChild(inner.get());
    panel->addChild(cardCount(155, 87).get());
    copy->addChild(panel.get());
    // The hands were put on the copy before the card's pictures; without the higher order the
    // pictures added later would cover them.
    for (int tag : {kGuideHandTag, kGuideHand2Tag}) {
        if (engine::Node* hand = copy->getChildByTag(tag)) hand->setLocalZOrder(10);
    }
}

// Wraps rich text in a layout of its own, so that the caller can place it and give it a drawing
// order as one node. The returned reference keeps the layout alive until it is added to a parent.
engine::Ref<engine::Node> trackerWords(const std::string& text, float x, float y,
                                       const char* align, float wrap) {
    engine::Ref<engine::Layout> host = engine::Layout::create();
    host->setPosition(x, y);
    MMR_EditRichText_Plus(host.get(), text, align, std::nullopt, std::nullopt, wrap);
    return host;
}

struct Rule {
    const char* layout;
    std::vector<int> tags;
    std::function<bool(int64_t chapter)> chapter;  // empty: every chapter
    std::function<void(const StepPtr&)> apply;
};

// The table is built on the first call and searched from the top, so its order matters: a rule
// limited to a chapter must stand before the general rule for the same layout and tag, or it would
// never be reached.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {"新开启功能02", {39477}, nullptr,
         [](const StepPtr& step) {
             // When the new-function screen is not open 0.15 s after the rule is applied, the
             // guide moves on by itself. The weak pointer and the shown check keep a step that has
             // already ended from being advanced.
             const WeakStep weak = step;
             delayRunFunc(0.15, [weak] {
                 const StepPtr s = weak.lock();
                 if (!s || !s->shown() || storyHudHooks().newFunctionOpen()) return;
                 advanceGuideStep(*s);
             });
         }},
        {"装备强化03", {38399}, nullptr,
         [](const StepPtr& step) {
             // 25 of 255 leaves the dimming layer about a tenth opaque, so the screen behind stays
             // readable.
             if (engine::Node* dim = step->overlay.find(kGuideDimTag)) dim->setOpacity(25);
         }},
        {"装备强化04", {2636}, nullptr,
         [](const StepPtr& step) { placeAtLive(*step, GetXilianWid_Equip_XiLian1()); }},
        {"装备强化04", {9584}, nullptr,
         [](const StepPtr& step) {
             GuideShownStep& s = *step;
             // For the first 0.1 s the copy takes no press, shows no hand and wears a shader. The
             // delayed call undoes all three, so a change to one side needs its counterpart on the
             // other.
             s.copy->setTouchEnabled(false);
             setHands(s, false);
             FUN_Shader_HD(s.copy.get());
             placeAtLive(s, GetFUgaiWid_Equip_XiLian1());
             later(step, 0.1, [](GuideShownStep& s2) {
                 s2.copy->setTouchEnabled(true);
                 setHands(s2, true);
                 FUN_Shader_Close(s2.copy.get());
             });
         }},
        {"境界新01", {7916}, nullptr,
         [](const StepPtr& step) {
             step->copy->setLocalZOrder(1);
             step->copy->setTouchEnabled(true);
             place(*step, 175, centredY(164));
         }},
        {"宠物界面03", {43762}, nullptr,
         [](const StepPtr& step) {
             moveBy(*step, 25, 36);
             install(*step, [] { sendMsg_RecuritPet(g_PetType.PET_FIGHT, kGuidePet); });
         }},
        {"宠物界面03", {33811}, nullptr,
         [](const StepPtr& step) {
             moveBy(*step, 25, 36);
             install(*step, [] {
                 // Looked up at the time of the press, not when the rule is applied, so the detail
                 // screen gets the pet data of that moment. Without the manager the pointer passed
                 // on is null.
                 const Pet_Data* pet = PetDataManage ? PetDataManage->getPetById(kGuidePet) : nullptr;
                 PushUI(UI_PetDetail(pet));
             });
         }},
        {"战骑界面03", {16224}, nullptr,
         [](const StepPtr& step) {
             moveBy(*step, 38, 63);
             install(*step, [] { g_sendMsgGetMounts(kGuideMount); });
         }},
        {"战骑界面03", {38625}, nullptr,
         [](const StepPtr& step) {
             moveBy(*step, 38, 63);
             install(*step, [] {
                 PushUI(UI_Mounts_Detail(MountsDataManage().getOneMountsData(kGuideMount)));
                 CloseUI_Mounts_Main();
             });
         }},
        {"武魂新01", {36821, 5114}, nullptr, [](const StepPtr& step) { moveBy(*step, 20, 20); }},
        {"材料出处03", {31844}, nullptr,
         [](const StepPtr& step) {
             place(*step, 586, centredY(439));
             install(*step, [] {
                 CloseUI_BagInfoJumper3(true);
                 PushUI(UI_Main_FuBen_Enter("宠物副本", nullptr));
             });
         }},
        {"背包新07", {13624}, [](int64_t chapter) { return chapter == 5; },
         [](const StepPtr& step) {
             // Reached in chapter 5 only. In other chapters no rule matches this control, so its
             // copy keeps the layout's place and gets no handler from here.
             place(*step, 586, centredY(393));
             install(*step, [] {
                 PushUI(UI_Main_FuBen_Enter("藏宝阁", nullptr));
                 CloseUI_BagInfoJumper(true);
                 CloseUI_BagInfoJumper3(true);
                 CloseUI_BagWnd();
             });
         }},
        {kHudLayout, {kMenuButtons.begin(), kMenuButtons.end()}, nullptr, hudMenuButton},
        {kHudLayout, {hudtag::kWelfare}, nullptr, topRowWelfare},
        {"活跃度界面02", {28205}, [](int64_t chapter) { return chapter == 12; },
         [](const StepPtr& step) {
             // Stands before the general rule for the same control. Chapter 12 gets x 807 and the
             // experience instance; another chapter, such as 3, falls through to x 383 and the
             // instance list.
             place(*step, 807, centredY(310));
             install(*step, [] {
                 PushUI(UI_Main_FuBen_Enter("经验副本", nullptr));
                 CloseUI_AcitivityInfo();
             });
         }},
        {"活跃度界面02", {28205}, nullptr,
         [](const StepPtr& step) {
             place(*step, 383, centredY(480));
             // Registered under the same layout and tag as the chapter 12 handler, so whichever of
             // the two rules was applied last decides what a press does.
             install(*step, [] {
                 PushUI(UI_Main_FuBen(1, false, nullptr));
                 g_SetSingleFB_Clicked2();
             });
         }},
        {"装备强化02", {61144}, nullptr, [](const StepPtr& step) { place(*step, 656, centredY(45)); }},
        {"签到02", {568}, nullptr,
         [](const StepPtr& step) {
             step->copy->setVisible(false);
             later(step, 0.5, [](GuideShownStep& s) {
                 // The fallback when there is no current sign-in cell or its position can't be
                 // found. It goes through the same conversion as a real position.
                 engine::Vec2 at{600, 400};
                 if (engine::Node* cell = g_GetSignCurNode()) {
                     if (std::optional<engine::Vec2> p = ReturnWorldPosition(cell)) at = *p;
                 }
                 // Takes off the margin beyond a 960-wide design. At a width of 1136 that is 568 -
                 // 480 = 88, so a cell at x 688 gives 600 and the fallback gives 512.
                 place(s, at.x - (W() / 2 - 480), at.y);
                 s.copy->setVisible(true);
             });
             install(*step, [] { send_Sign(0); });
         }},
        {"副本界面02", {37353}, nullptr,
         [](const StepPtr& step) {
             dressInstanceCard(step->copy.get());
             place(*step, 31, centredY(95));
             step->copy->setVisible(false);
             later(step, 0.8, [](GuideShownStep& s) { s.copy->setVisible(true); });
             install(*step, [] {
                 // The saved value and the entry flag are both set before the entry screen is
                 // created, so the screen can find them in place when it opens.
                 Save_Local_Data(1, "SingleFB_" + std::to_string(kGuideInstance), "0");
                 setSingleFBCanEnter(kGuideInstance, 0);
                 PushUI(UI_Single_FuBen_Enter(kGuideInstance, false));
                 CloseUI_Main_FuBen();
                 CloseUI_AcitivityInfo();
             });
         }},
        {"任务04", {42561}, nullptr,
         [](const StepPtr& step) {
             step->copy->setVisible(false);
             later(step, 1.0, [](GuideShownStep& s) {
                 // The words are fetched when the delay ends, so they show the tracker as it is
                 // then, not as it was when the step began. The copy stays hidden until both lines
                 // are on it.
                 s.copy->addChild(
                     trackerWords(Mission_List_Clone_Words_1(), 24, 68, "左对齐", 230).get(), 2);
                 s.copy->addChild(
                     trackerWords(Mission_List_Clone_Words_2(), 24, 43, "居中", 210).get(), 2);
                 s.copy->setVisible(true);
                 for (int tag : {kGuideHandTag, kGuideHand2Tag}) {
                     engine::Node* hand = s.copy->getChildByTag(tag);
                     if (!hand) continue;
                     // Above the two text lines, which were added at order 2. The hand's child
                     // with tag 1 is then set to 204 of 255, or 80 percent opaque.
                     hand->setLocalZOrder(9);
                     if (engine::Node* frame = hand->getChildByTag(1)) frame->setOpacity(204);
                 }
                 FUN_Shader_Shine(s.copy.get());
             });
         }},
        {"活跃度界面03", {38024}, nullptr,
         [](const StepPtr& step) {
             install(*step, [] {
                 // The same action as the screen's own button: the list on its default tab.
                 PushUI(UI_AcitivityInfo(std::nullopt, std::nullopt, nullptr));
                 CloseUI_AcitivityInfo_All();
             });
         }},
    };
    return table;
}

}  // namespace

// Applies at most one rule. The check for a copy here is what lets the rules use it directly, so
// they should be reached through this function only.
void applyGuideRule(const StepPtr& step) {
    if (!step || !step->copy) return;
    for (const Rule& rule : rules()) {
        if (step->data.PagesName != rule.layout) continue;
        if (std::find(rule.tags.begin(), rule.tags.end(), step->data.Tags) == rule.tags.end()) {
            continue;
        }
        // A refused chapter does not end the search: a later rule for the same layout and tag may
        // still match. An empty chapter function accepts every chapter.
        if (rule.chapter && !rule.chapter(step->chapter)) continue;
        rule.apply(step);
        return;
    }
}

}  // namespace client
