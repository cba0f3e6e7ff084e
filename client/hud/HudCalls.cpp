/*
 * Merges the strip layout's widgets into the HUD root, binds their taps and gives other features
 * small calls that find a HUD widget by tag and change it. attachHudStrip comes first: it moves
 * the widgets and only then binds them, because the binding looks them up through
 * getPlayerHeadNode, which must already return the same root. Guide presses registered here go on
 * to runHudButton. The menu's open state is asked through a replaceable function, which
 * resetHudStrip sets back along with the state of the strip's other parts.
 */
#include "client/hud/HudCalls.h"

#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/duels/TournamentCalls.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ChatStrip.h"
#include "client/hud/EventButtons.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/NextFunction.h"
#include "client/hud/RedDots.h"
#include "client/hud/ReminderSlots.h"
#include "client/hud/Tournament.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestCalls.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
constexpr int kDigBusyMsg = 380130;

// Strip widgets that sit on a HUD button rather than on the root: the lucky-star captions.
struct Host {
    int tag;
    int host;
};
// 64698 goes under 61359 and 7095 under 64464; a strip widget that is not listed, or whose host is
// missing, goes on the root.
constexpr Host kHosted[] = {{64698, 61359}, {7095, 64464}};

// The buttons the guide presses, with the handlers their widgets carry.
constexpr int kGuideButtons[] = {55103, 11387, 9427, 20449, 18315, 52087, 53107};

// Returned by reference so that the menu can install its own answer. g_getEquipPos calls it
// unchecked, so it must never be set to an empty function.
std::function<bool()>& menuOpen() {
    static std::function<bool()> f = [] { return false; };
    return f;
}

// Lets positions be summed as pairs: {0, 0} + (10, 20) + (5, 5) gives {15, 25}.
std::pair<float, float> operator+(std::pair<float, float> a, engine::Vec2 b) {
    return {a.first + b.x, a.second + b.y};
}

void moveInto(engine::Node* widget, engine::Node* parent) {
    // The extra reference keeps the widget alive between leaving the old parent and joining the
    // new one.
    engine::Ref<engine::Node> keep(widget);
    widget->removeFromParent(false);
    parent->addChild(widget, widget->getLocalZOrder(), widget->getTag());
}

}  // namespace

engine::Node* hudWidget(int tag) {
    engine::Node* root = getPlayerHeadNode();
    return root ? FindWidByTagEx(root, tag) : nullptr;
}

// The action is stored in the widget's listener, so whatever it captures must live as long as that
// listener.
bool bindHudTap(int tag, std::function<void()> action) {
    auto* button = hudWidget<engine::Widget>(tag);
    if (!button) return false;
    button->setTouchEnabled(true);
    button->addTouchEventListener([action = std::move(action)](engine::Widget*, int phase) {
        if (phase != 2) return;
        playButtonSound();
        action();
    });
    return true;
}

void hudRichText(engine::Node* label, const std::string& markup, float wrap) {
    if (!label) return;
    MMR_EditRichText_Plus(label, markup, "居中", 0, label->getContentSize().height, wrap);
}

void attachHudStrip(engine::Node* root) {
    if (!root) return;
    engine::Ref<engine::Layout> strip = LoadUI(kHudStripLayout);
    if (!strip) {
        engine::logError(kTag, "layout ", kHudStripLayout, " is missing: the HUD strip is not built");
        return;
    }
    // A copy of the list, since moveInto takes children out of the strip while the loop runs.
    const std::vector<engine::Ref<engine::Node>> widgets = strip->getChildren();
    for (const engine::Ref<engine::Node>& widget : widgets) {
        // A widget the HUD already has wins, so attaching twice adds no duplicate.
        if (FindWidByTagEx(root, widget->getTag())) continue;
        engine::Node* parent = root;
        for (const Host& h : kHosted) {
            if (h.tag != widget->getTag()) continue;
            if (engine::Node* host = FindWidByTagEx(root, h.host)) parent = host;
        }
        moveInto(widget.get(), parent);
    }
    bindHudTap(hudtag::kTreasureDig, PlayerHead_WaBaoTap);
    bindReminderSlots();
    bindTournamentButtons();
    PlayerHead_TournamentsIconDisplay();
    bindHudTap(kNextFunctionButton, tapNextFunction);
    startNextFunctionPreview();
    makeHudChatClip(root);
    startHudChatStrip();
}

std::function<bool()>& hudMenuOpen() { return menuOpen(); }

void PlayerHead_UpdateWaBaoSpri(bool show) {
    engine::Node* button = hudWidget(hudtag::kTreasureDig);
    if (!button) return;
    // With a map in the bag, level 79 leaves the button hidden and level 80 shows it.
    button->setVisible(show && mainRoleLevel() >= kTreasureDigLevel);
}

void PlayerHead_UpdateDeleteWaBaoNum() {
    bool holds = false;
    for (int64_t item : kTreasureMapItems) holds = holds || Item_GetItemNumByModelID(item) > 0;
    PlayerHead_UpdateWaBaoSpri(holds);
}

void PlayerHead_WaBaoTap() {
    if (treasureMapBusy()) {
        pushMsg(kDigBusyMsg);
        return;
    }
    if (engine::Node* screen = UI_FindTreasure()) PushUI(screen);
}

void PushUI_BindMap(engine::Node* screen) { PushUI(screen); }

void Set_FUNCTIONBTN_VISIBLE(bool visible) {
    // Tested on the root, not on the menu button, so a HUD without that button still switches the
    // quest tracker.
    if (!getPlayerHeadNode()) return;
    if (engine::Node* menu = hudWidget(hudtag::kFunctionMenu)) menu->setVisible(visible);
    SetVisibleUI_UI_Mission_List(visible);
}

void tintChatButtonUnread() {
    if (engine::Node* chat = hudWidget(hudtag::kChat)) chat->setColor(engine::Color3B{255, 128, 128});
}

void hideHudPrologueExit() {
    if (engine::Node* exit = hudWidget(hudtag::kPrologueExit)) exit->setVisible(false);
}

// The count is written before the button shows; without the label the button still appears.
void Set_ApplyFriendsAsk(int count) {
    engine::Node* button = hudWidget(hudtag::kFriendApply);
    if (!button) return;
    if (count > 0) {
        if (auto* label = hudWidget<engine::Text>(hudtag::kFriendApplyCount)) {
            label->setString(std::to_string(count));
        }
        button->setVisible(true);
    } else {
        button->setVisible(false);
    }
}

void PlayerHead_SetBuffNum(int n) {
    if (auto* label = hudWidget<engine::Text>(hudtag::kBuffCount)) {
        label->setString("数量：" + std::to_string(n));
    }
}

void PlayerHead_SetBuffBtnPosNormal() {}
void PlayerHead_SetBuffBtnPosBattle() {}

// Positions are relative to the parent, so the nested ones are added up. Menu at (100, 50) and
// panel at (20, 10) give (120, 60); with the menu open and equipment at (5, 30) the result is
// (125, 90).
std::pair<float, float> g_getEquipPos() {
    engine::Node* menu = hudWidget(hudtag::kFunctionMenu);
    engine::Node* panel = hudWidget(hudtag::kFunctionMenuPanel);
    if (!menu || !panel) return {0, 0};
    std::pair<float, float> at = std::pair<float, float>{0, 0} + menu->getPosition() +
                                 panel->getPosition();
    if (menuOpen()()) {
        if (engine::Node* equip = hudWidget(hudtag::kEquipment)) at = at + equip->getPosition();
    }
    return at;
}

std::pair<float, float> g_getActivityPos() {
    engine::Node* button = hudWidget(hudtag::kDaily);
    engine::Node* panel = hudWidget(kHudActivitiesPanel);
    if (!button || !panel) return {0, 0};
    return std::pair<float, float>{0, 0} + button->getPosition() + panel->getPosition();
}

// Nothing is looked up at registration, so a tag without an action shows up as a warning when the
// guide presses it.
void registerHudGuideButtons() {
    for (int tag : kGuideButtons) {
        // A guide press runs the button's own action: a tap on the live button would land on
        // the guide's dim background, which takes every touch outside the copy.
        Res_Btns_CallFuns(kHudLayout, tag, [tag](engine::Widget*, int) {
            if (!runHudButton(tag)) {
                engine::logWarn(kTag, "the guide pressed HUD button ", tag, ", which has no action");
            }
        });
    }
}

void resetHudStrip() {
    // Back to closed; until the menu installs its answer again, g_getEquipPos leaves the equipment
    // button's own offset out.
    menuOpen() = [] { return false; };
    resetRedDots();
    resetChatStrip();
    resetTrackerAnims();
    resetReminderSlots();
    resetFieldBoss();
    resetNextFunction();
    resetEventButtons();
    resetTournament();
    resetTournamentCalls();
}

}  // namespace client
