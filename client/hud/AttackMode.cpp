/*
 * Builds the PK mode chooser, animates it and turns a row tap into a request, while the HUD
 * button's picture is drawn separately from the mode stored on the main role. UI_Attack_Mode puts
 * the new chooser in chooserSlot before InitUI_Attack_Mode, which finds it there, places the rows
 * and starts the auto-close. A tap, a second opening or the timer ends in slideOut, which moves
 * the rows away and empties the slot later. Delayed callbacks carry node handles, because the
 * chooser may be gone by the time they run. A tap changes no mode locally.
 */
#include "client/hud/AttackMode.h"

#include <array>
#include <cstdint>
#include <vector>

#include "about_quest.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/PlayerRelation.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "AttackMode";

constexpr int kMsgLowLevel = 200046;
constexpr int kMsgMapForbids = 380149;
constexpr int kMsgNoClan = 380006;
constexpr int kMsgTeamMissing = 320002;

const engine::Size kChooserSize{441, 280};
constexpr float kChooserBelowTop = 121;
constexpr float kRowSpacing = 61;
constexpr float kRowRestFromCentre = 70;
constexpr float kSlideSeconds = 0.2f;
constexpr float kRowDelay = 0.1f;
constexpr float kTapSlideDelay = 0.2f;
constexpr float kRemoveAfter = 1.0f;
const engine::Vec2 kIconPos{30, 28};
const engine::Vec2 kTextPos{42, 15};
const engine::Size kTextArea{400, 56};
constexpr int kTextSize = 22;
constexpr int kMarkTag = 100;

const std::string kRowImage = std::string(kPKImageFolder) + "PKmoshi.png";
const std::string kMarkImage = std::string(kPKImageFolder) + "PKmoshi_02.png";

struct Row {
    const char* icon;
    const char* text;
};
// Indexed by row tag minus one. The order is also the protocol's, since onRowTapped sends that
// same index as the mode; moving an entry here would make its text promise another mode than the
// one requested.
const std::array<Row, kPKRows> kRows = {{
    {"mu_01_02.png", "【和平模式】只攻击怪物，不攻击玩家 "},
    {"mu_01_01.png", "【善恶模式】可攻击红名，灰名和攻击你的玩家 "},
    {"mu_01_04.png", "【队伍模式】可攻击同小队以外的所有玩家"},
    {"mu_01_03.png", "【家族模式】可攻击同家族以外的所有玩家"},
    {"mu_01_05.png", "【全体模式】可攻击所有玩家"},
}};

// Indexed by the mode value itself, so mode 2 gives "0002_cz_4.png"; the numbers in the file names
// do not follow the modes.
const std::array<const char*, 5> kModeImages = {"0002_cz.png", "0002_cz_5.png", "0002_cz_4.png",
                                                "0002_cz_3.png", "0002_cz_2.png"};

// Maps on which the PK mode cannot be changed (nSpecialMark of mydb_mapinfo_tbl).
constexpr std::array<int, 4> kFixedModeMaps = {31, 39, 33, 21};

// Everything resetAttackMode has to undo besides the chooser. An id stays in pending after its
// callback has run, until the reset; autoClose is 0 when no auto-close is scheduled.
struct State {
    engine::ScheduleId autoClose = 0;
    std::vector<engine::ScheduleId> pending;
    int pkUpdates = 0;
};

State& state() {
    static State s;
    return s;
}

// Holds the open chooser; it closes with the frame's reset and the program's end.
ScreenSlot& chooserSlot() {
    static ScreenSlot slot;
    return slot;
}

engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

// Does nothing when no timer is set, so it may be called repeatedly. It is also how
// InitUI_Attack_Mode avoids two timers running for one chooser.
void stopAutoClose() {
    State& s = state();
    if (s.autoClose != 0) scheduler().unschedule(s.autoClose);
    s.autoClose = 0;
}

// The position of a row in the column: the team row shares the clan row's place.
int visibleSlot(int row) { return row <= kPKTeamRow ? row : row - 1; }

// Runs fn once after the delay and remembers the id, so that resetAttackMode can cancel callbacks
// that have not run yet.
void later(float seconds, std::function<void()> fn) {
    state().pending.push_back(scheduler().scheduleOnce(std::move(fn), seconds));
}

// Slides the rows of this chooser out, the bottom row first, and removes it 1 s later.
void slideOut(engine::Node* chooser) {
    if (!chooser) return;
    // Tag 5 leaves at once, tag 4 after 0.1 s and tag 1 after 0.4 s. With the 0.2 s move the last
    // row is out at 0.6 s, well before the removal at 1 s.
    for (int i = 1; i <= kPKRows; ++i) {
        engine::Node* row = chooser->getChildByTag(kPKRows + 1 - i);
        if (!row) continue;
        // A row may still be sliding in; without this the old move and the new one would both set
        // its position.
        engine::stopAllActions(row);
        engine::runAction(
            row, engine::Sequence(
                     {engine::DelayTime(static_cast<float>(i - 1) * kRowDelay),
                      engine::MoveTo(kSlideSeconds, {kPKRowHidden, row->getPosition().y})}));
    }
    const engine::NodeHandle mine(chooser);
    later(kRemoveAfter, [mine] {
        engine::Node* gone = mine.get();
        // By now the chooser may be closed, or a newer one may be in the slot. Returning before
        // stopAutoClose leaves the newer chooser's timer running.
        if (!gone || chooserSlot().root() != gone) return;
        chooserSlot().close();
        stopAutoClose();
    });
}

// A map without a table entry counts as one that allows the change, so the request still goes out.
bool fixedModeMap() {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    if (!map) return false;
    for (int mark : kFixedModeMaps) {
        if (map->nSpecialMark == mark) return true;
    }
    return false;
}

void onRowTapped(engine::Node* chooser, engine::Widget* background, int row) {
    engine::Ref<engine::ImageView> mark = engine::ImageView::create(kMarkImage);
    mark->setTag(kMarkTag);
    mark->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = background->getContentSize();
    mark->setPosition({size.width / 2, size.height / 2});
    background->addChild(mark.get(), 1);
    const engine::NodeHandle mine(chooser);
    // Scheduled ahead of the checks below, so the chooser also slides away when the tap is refused
    // with a message. The 0.2 s leave the mark and the gold text visible for a moment.
    later(kTapSlideDelay, [mine] { slideOut(mine.get()); });
    if (engine::Node* rowNode = chooser->getChildByTag(row)) {
        if (auto* label = dynamic_cast<engine::Text*>(rowNode->getChildByName("label"))) {
            label->setTextColor(opaque(g_color.ShiningGold));
        }
    }
    if (fixedModeMap()) {
        pushMsg(kMsgMapForbids);
        return;
    }
    if (row == kPKTeamRow) {
        pushMsg(kMsgTeamMissing,
                "</F01,22," + std::string(g_rich_color.White) + ",noneF/>依赖功能缺失，暂未制作");
        return;
    }
    const Actor_Data* role = Player_GetPlayers();
    // A missing role, a clan id that is unset or 0, or an empty clan name all count as having no
    // clan. The test is made here, so no request is sent in that case.
    if (row == kPKClanRow && (!role || role->ClanID.value_or(0) == 0 || role->ClanName.empty())) {
        pushMsg(kMsgNoClan);
        return;
    }
    // Row tags start at 1 and modes at 0: the clan row, tag 4, asks for mode 3.
    netData::stQueryChangePKMode ask;
    ask.set_pkmode(row - 1);
    send_msg(make_cmd(9, 33), ask);
}

engine::Ref<engine::Layout> buildRow(engine::Node* chooser, int n) {
    const Row& r = kRows[static_cast<size_t>(n - 1)];
    engine::Ref<engine::ImageView> background = engine::ImageView::create(kRowImage);
    const engine::Size size = background->getContentSize();
    engine::Ref<engine::Layout> row = engine::Layout::create(size);
    row->setAnchorPoint({0.5f, 0.5f});
    // The chooser finds its rows by this tag in InitUI_Attack_Mode, slideOut and onRowTapped. The
    // picture and the label carry the same number but are children of the row, where they are
    // found by name.
    row->setTag(n);
    background->setName("img_bg");
    background->setAnchorPoint({0.5f, 0.5f});
    background->setTag(n);
    background->setPosition({size.width / 2, size.height / 2});
    row->addChild(background.get(), 0);
    engine::Ref<engine::ImageView> icon =
        engine::ImageView::create(std::string(kPKImageFolder) + r.icon);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(kIconPos);
    row->addChild(icon.get(), 1);
    engine::Ref<engine::Text> label = engine::Text::create(r.text, "Arial", kTextSize);
    label->setTextColor(opaque(g_color.PaleGold));
    label->setTextHorizontalAlignment(engine::TextHAlignment::Left);
    // The text stands on the box's lower edge, beside the icon; a second line goes above it.
    label->setTextVerticalAlignment(engine::TextVAlignment::Bottom);
    label->setTextAreaSize(kTextArea);
    label->setAnchorPoint({0, 0});
    label->setPosition(kTextPos);
    label->setName("label");
    label->setTag(n);
    row->addChild(label.get(), 1);
    const engine::NodeHandle mine(chooser);
    // The listener keeps a handle instead of a pointer and ignores the touch once the chooser is
    // gone. Touch itself is switched on in InitUI_Attack_Mode.
    background->addTouchEventListener([mine, n](engine::Widget* sender, int phase) {
        if (phase != 2 || !mine.get()) return;
        onRowTapped(mine.get(), sender, n);
    });
    return row;
}

}  // namespace

std::string pkModeImage(int64_t mode) {
    if (mode < 0 || mode >= static_cast<int64_t>(kModeImages.size())) return {};
    return std::string(kPKImageFolder) + kModeImages[static_cast<size_t>(mode)];
}

void Update_PKModel() {
    // Counted before the checks, so a call that finds no HUD or no role is included.
    ++state().pkUpdates;
    engine::Node* root = getPlayerHeadNode();
    const Actor_Data* role = Player_GetPlayers();
    if (!root || !role) return;
    auto* button = dynamic_cast<engine::Button*>(FindWidByTag(root, hudtag::kPkMode));
    if (!button) return;
    const std::string image = pkModeImage(role->btPKModel);
    if (image.empty()) {
        engine::logWarn(kTag, "PK mode ", role->btPKModel, " has no picture: the button stays");
        return;
    }
    button->loadTextureNormal(image);
}

int pkModelUpdates() { return state().pkUpdates; }

engine::Node* UI_Attack_Mode() {
    if (mainRoleLevel() < kPKChooserLevel) {
        pushMsg(kMsgLowLevel);
        return nullptr;
    }
    // The root stays in the slot during the 1 s slide-out, so another tap in that time restarts
    // the slide and still returns null; a new chooser can open only after the removal.
    if (engine::Node* open = chooserSlot().root()) {
        slideOut(open);
        return nullptr;
    }
    engine::Ref<engine::Layout> chooser = engine::Layout::create(kChooserSize);
    for (int n = 1; n <= kPKRows; ++n) chooser->addChild(buildRow(chooser.get(), n).get());
    // Must come before InitUI_Attack_Mode, which takes its chooser from the slot. The slot also
    // keeps the node alive once the local reference ends with this function.
    chooserSlot().hold(chooser.get());
    InitUI_Attack_Mode();
    return chooser.get();
}

void InitUI_Attack_Mode() {
    engine::Node* chooser = chooserSlot().root();
    if (!chooser) return;
    chooser->setAnchorPoint({0, 1});
    chooser->setPosition({0, engine::visibleSize().height - kChooserBelowTop});
    for (int n = 1; n <= kPKRows; ++n) {
        auto* row = dynamic_cast<engine::Widget*>(chooser->getChildByTag(n));
        if (!row) continue;
        // Rows 3 and 4 share slot 3, which leaves no gap for the hidden team row. Row 1 rests at y
        // 244, row 4 at (5 - 3) * 61 = 122 and row 5 at 61; row 5 starts after 0.3 s, the top row
        // at once.
        const int v = visibleSlot(n);
        const float y = static_cast<float>(kPKRows - v) * kRowSpacing;
        row->setPosition({kPKRowHidden, y});
        if (auto* background = dynamic_cast<engine::Widget*>(row->getChildByName("img_bg"))) {
            background->setTouchEnabled(true);
        }
        const float restX = row->getContentSize().width / 2 + kRowRestFromCentre;
        engine::runAction(
            row, engine::Sequence({engine::DelayTime(static_cast<float>(v - 1) * kRowDelay),
                                   engine::MoveTo(kSlideSeconds, {restX, y})}));
        if (n == kPKTeamRow) row->setVisible(false);
    }
    stopAutoClose();
    const engine::NodeHandle mine(chooser);
    state().autoClose = scheduler().schedule([mine](float) { slideOut(mine.get()); }, kPKAutoClose);
}

engine::Node* attackModeChooser() { return chooserSlot().root(); }

void resetAttackMode() {
    State& s = state();
    stopAutoClose();
    // Cancelled before the state is replaced, because the ids are lost with it. The new State also
    // sets the update count back to 0.
    for (engine::ScheduleId id : s.pending) scheduler().unschedule(id);
    chooserSlot().close();
    s = State{};
}

}  // namespace client
