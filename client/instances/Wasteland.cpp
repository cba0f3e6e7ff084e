/*
 * Shows the wasteland panel, fills the boss rows of two lists and handles the enter and quit
 * exchanges. A 28-134 message is turned into the shared boss rows; the first one only fills them,
 * and later ones also open the panel for the zone of the player's realm. The panel draws rewards,
 * tokens and bosses from those rows and the data tables. Its enter button sends 28-137, whose
 * reply closes the panel or plays a refusal effect. Side-list rows get their data from outside and
 * can walk the player to a boss, while the exit question sends 28-136.
 */
#include "client/instances/Wasteland.h"

#include <algorithm>
#include <ctime>

#include "about_activities.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/hud/HudCalls.h"
#include "client/instances/BossText.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagView.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kCellLayout = "背包格子";
constexpr const char* kFaceFolder = "res/img/Face/";
constexpr const char* kRefusedEffect = "Effect_Action/44024_bomb";
constexpr int kZoneMsg = 380001;
constexpr float kRewardWiden = 7, kTokenWidth = 132, kFaceInset = 10;
constexpr double kOpenSoundDelay = 0.3;
// These arrays, the reward rows and the range texts share one order and are indexed with zone - 1,
// so zone 2 uses the second button, the second mark and row 101. A change to one needs the same
// change in the others.
constexpr int kZoneButtons[] = {kYZZone1, kYZZone2, kYZZone3};
constexpr int kZoneMarks[] = {kYZMark1, kYZMark2, kYZMark3};
constexpr int64_t kZoneRows[] = {1, 101, 201};
const char* const kZoneRanges[] = {"凝气期~元婴期", "斩灵期~问道期", "升仙期~道源期"};

// Both ends belong to the band.
struct Band {
    int64_t from, to;
    const char* name;
};
// The bands join without gap or overlap from 1 to 400, so at most one fits a level: 49 is still in
// the third, 50 already in the fourth.
constexpr Band kBands[] = {{1, 9, "凡人期"},     {10, 29, "凝气期"},   {30, 49, "筑基期"},
                           {50, 89, "结丹期"},   {90, 119, "元婴期"},  {120, 249, "斩灵期"},
                           {250, 349, "问道期"}, {350, 400, "升天期"}};

ScreenSlot& page() {
    static ScreenSlot slot(kYZLandLayout, {.logTag = kTag,
                                           .missing = SlotMissingLine::isMissing("wasteland widget"),
                                           .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& exitPage() {
    static ScreenSlot slot(kYZExitLayout, {.logTag = kTag,
                                           .missing = SlotMissingLine::isMissing("wasteland exit widget"),
                                           .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// rows outlive the panel and can be read while it is closed. zone has a value only from the
// drawing of the panel until its closing.
struct LandState {
    std::vector<YZ_BossEntry> rows;
    std::optional<int> zone;
};
LandState& state() {
    static LandState s;
    return s;
}

// Null both when the table is not there and when it has no such id, so callers need a single check
// and carry on with level 0, an empty name or picture 0.
const DataRow* monsterRow(int64_t id) {
    const DataTable* t = findDataTable(kMonsterTable);
    return t ? t->row(id) : nullptr;
}

// Cuts the name at the first underscore: "Wolf_12" becomes "Wolf". Without an underscore find
// gives npos and substr keeps the whole name.
std::string shortName(const DataRow* monster) {
    const std::string name = monster ? monster->text("MonsterName") : std::string();
    return name.substr(0, name.find('_'));
}

std::string facePath(const DataRow* monster) {
    return kFaceFolder + std::to_string(monster ? monster->integer("Thumbnaildisplay") : 0) + ".png";
}

// A widget that is absent or is not a text is passed over. Without a colour the label keeps the
// one it has, so rows that change colour by status must pass one in each case.
void setText(engine::Node* root, int tag, const char* layout, const std::string& text,
             std::optional<engine::Color3B> colour = {}) {
    auto* label = dynamic_cast<engine::Text*>(FindWidByTag(root, tag, layout));
    if (!label) return;
    label->setString(text);
    if (colour) label->setColor(*colour);
}

// Acts in both directions, so a picture greyed for a waiting boss is cleared again when the same
// row is drawn for a living one.
void shade(engine::Node* node, bool normal) {
    if (!node) return;
    if (normal) {
        FUN_Shader_Close(node);
    } else {
        FUN_Shader_HD(node);
    }
}

// The panel rows.

void fillLandRow(engine::Widget* row, int index);
// The module needs the fill function and the fill function reads its data back from the module,
// which is why fillLandRow is declared ahead of this.
ListItemModule& landRows() {
    static ListItemModule module(kYZRowLayout, fillLandRow);
    return module;
}

// index counts from 1, as list rows do here, and an index outside the data leaves the row without
// content.
void fillLandRow(engine::Widget* row, int index) {
    fitRowToBackground(row);
    const auto* data = landRows().data().get<YZ_BossEntry>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const YZ_BossEntry& e = (*data)[static_cast<size_t>(index - 1)];
    const DataRow* monster = monsterRow(e.bossID);
    const int64_t level = monster ? monster->integer("Level") : 0;
    const std::optional<std::string> band = yzLevelBand(level);
    // Level 60 reads "60-结丹期". A level outside the bands, such as the 0 of an unknown monster,
    // stands alone without the dash.
    setText(row, kYZRowLevel, kYZRowLayout, std::to_string(level) + (band ? "-" + *band : std::string()));
    setText(row, kYZRowName, kYZRowLayout, shortName(monster));
    setText(row, kYZRowKiller, kYZRowLayout, " " + e.killerName);
    if (engine::Node* state = FindWidByTag(row, kYZRowState, kYZRowLayout)) {
        const std::string_view colour = e.status == 1 ? g_rich_color.Green : g_rich_color.Red;
        MMR_EditRichText_Plus(state, bossRun(colour, e.b_Killer), "居中");
    }
    if (auto* face = dynamic_cast<engine::ImageView*>(FindWidByTag(row, kYZRowFace, kYZRowLayout))) {
        face->loadTexture(facePath(monster));
        shade(face, e.status == 1);
    }
}

// The side-list rows.

void fillSideRow(engine::Widget* row, int index);
ListItemModule& sideRows() {
    static ListItemModule module(kYZSideRowLayout, fillSideRow);
    return module;
}

// The target point comes from the monster table, so a boss without a row there cannot be walked
// to; this is logged and the player stays put.
void walkTo(int64_t bossId) {
    const DataRow* monster = monsterRow(bossId);
    if (!monster) {
        engine::logWarn(kTag, "wasteland: boss ", bossId, " has no monster row; no walk");
        return;
    }
    Player_RunTo(Player_GetMainRole(), monster->integer("PointX"), monster->integer("PointY"), false, true,
                 false, true);
    Player_Action_List(std::nullopt, kArrivalAction);
}

// Uses the time zone of the device. Only the minutes are padded: five past nine gives "9时05分".
// localtime_r writes into the local struct and not into a buffer shared with other callers.
std::string localHourMinute(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const std::string minute = (local.tm_min < 10 ? "0" : "") + std::to_string(local.tm_min);
    return std::to_string(local.tm_hour) + "时" + minute + "分";
}

void fillSideRow(engine::Widget* row, int index) {
    fitRowToBackground(row);
    const auto* data = sideRows().data().get<YZ_BossEntry>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const YZ_BossEntry& e = (*data)[static_cast<size_t>(index - 1)];
    const DataRow* monster = monsterRow(e.bossID);
    if (engine::Node* frame = FindWidByTag(row, kYZSideFrame, kYZSideRowLayout)) {
        // The portrait is created anew on each fill, so the former one is taken out by its tag
        // first; otherwise portraits would pile up in a row that is filled again.
        frame->removeChildByTag(kYZSideFaceTag);
        if (engine::Ref<engine::ImageView> face = engine::ImageView::create(facePath(monster))) {
            const engine::Size box = frame->getContentSize();
            const engine::Size own = face->getContentSize();
            // Width and height are scaled separately to fill the frame less 10, which leaves 5 on
            // each side once centred: a picture 180 wide in a frame of 100 gets (100 - 10) / 180 =
            // 0.5. A picture with an empty size keeps its scale, as the division would have no
            // valid result.
            if (own.width > 0 && own.height > 0) {
                face->setScaleX((box.width - kFaceInset) / own.width);
                face->setScaleY((box.height - kFaceInset) / own.height);
            }
            face->setAnchorPoint({0.5f, 0.5f});
            face->setPosition({box.width / 2, box.height / 2});
            face->setTag(kYZSideFaceTag);
            frame->addChild(face.get());
            shade(face.get(), e.status != 0);
        }
    }
    engine::Node* label = FindWidByTag(row, kYZSideLabel, kYZSideRowLayout);
    if (label) label->setVisible(e.status == 0);
    // A waiting boss shows its label, a grey name and the time of its return; a living one shows
    // the alive text in place of the time. Each branch sets all its colours, so nothing is left
    // over from an earlier fill.
    if (e.status == 0) {
        if (auto* t = dynamic_cast<engine::Text*>(label)) t->setColor(g_color.Green);
        setText(row, kYZSideName, kYZSideRowLayout, shortName(monster), g_color.Gray);
        setText(row, kYZSideTime, kYZSideRowLayout, localHourMinute(e.refreshTime.value_or(0)), g_color.LightRed);
    } else {
        setText(row, kYZSideName, kYZSideRowLayout, shortName(monster), g_color.PaleGold);
        setText(row, kYZSideTime, kYZSideRowLayout, kYZAliveText, g_color.Green);
    }
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTag(row, kYZSideButton, kYZSideRowLayout))) {
        // The id is copied for the tap, since the entry is a reference into the list data, which
        // may have been replaced by the time the player taps.
        const int64_t boss = e.bossID;
        ScreenSlot::bindTap(button, [boss] { walkTo(boss); }, {.enableTouch = true});
    }
}

// The panel.

void drawTokens() {
    // The count is set against 1 and turns red only at zero: no token gives a red 0 before "/1",
    // while 3 tokens give "3/1" in pale gold.
    engine::Node* tokens = page().find(kYZTokens);
    if (!tokens) return;
    const int64_t n = Item_GetItemNumByModelID(kYZToken);
    const std::string_view first = n == 0 ? g_rich_color.Red : g_rich_color.PaleGold;
    MMR_EditRichText_Plus(tokens, bossRun(first, std::to_string(n)) + bossRun(g_rich_color.PaleGold, "/1"),
                          "居中", std::nullopt, std::nullopt, kTokenWidth);
}

void showZoneMessage(int zone) {
    const SysMsgRow* row = findSysMsgRow(kZoneMsg);
    pushMsg(kZoneMsg, fillPlaceholders(row ? row->CONTENT : "", {yzZoneRange(zone)}));
}

// zone must be 1 to 3, since it indexes kZoneRows unchecked. Cells are appended to the list
// without emptying it, so a second run on the same open panel would add them all again.
void drawRewards(int zone) {
    auto* list = page().find<engine::ListView>(kYZRewards);
    if (!list) return;
    list->setDirection(engine::ScrollDirection::Horizontal);
    const DataTable* table = findDataTable(kYZTable);
    const DataRow* row = table ? table->row(kZoneRows[zone - 1]) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "wasteland: no reward row ", kZoneRows[zone - 1], " in ", kYZTable);
        return;
    }
    for (const std::string& piece : Split(row->text("rewardShow"), "|")) {
        const std::optional<int64_t> id = bossNumber(piece);
        // A piece that does not read as a number, such as an empty one between two bars, is
        // skipped and the others are still shown.
        if (!id) continue;
        engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
        if (!cell) return;
        // The icon goes into the cell's first child, or into the cell itself if it has none. Only
        // the outer cell is made 7 wider, which leaves a gap between neighbours: a frame of 80
        // sits in a cell of 87.
        engine::Node* frame = cell->getChildren().empty() ? cell.get() : cell->getChildren().front().get();
        engine::Size size = frame->getContentSize();
        size.width += kRewardWiden;
        cell->setContentSize(size);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(*id)) frame->addChild(icon.get());
        list->pushBackCustomItem(cell.get());
    }
    list->refreshView();
}

void playRefused() {
    engine::Node* area = page().find(kYZEffectArea);
    // The bag view stands in only while the panel is closed. If the panel is open but lacks its
    // effect area, nothing is played.
    if (!area) area = page().isOpen() ? nullptr : getBagViewNode();
    if (!area) return;
    engine::Ref<engine::Layout> play = loadAnimation_Plus(kRefusedEffect, 0.5, 0.5, 0, {}, AnimationOwner(1));
    if (!play) return;
    const engine::Size size = area->getContentSize();
    play->setPosition({size.width / 2, size.height / 2});
    area->addChild(play.get());
}

}  // namespace

// Levels up to 4 give zone 1, 5 and 6 give zone 2, and 7 or more zone 3. There is no lower limit,
// so the 0 used when no player data exists also gives zone 1.
int JingJie_QuYu(int64_t realmLevel) {
    if (realmLevel <= 4) return 1;
    if (realmLevel <= 6) return 2;
    return 3;
}

std::string yzZoneRange(int zone) {
    if (zone < 1 || zone > 3) return {};
    return kZoneRanges[zone - 1];
}

std::optional<std::string> yzLevelBand(int64_t level) {
    for (const Band& b : kBands) {
        if (level >= b.from && level <= b.to) return std::string(b.name);
    }
    return std::nullopt;
}

engine::Node* UI_YZ_Land(int zone) {
    if (page().isOpen()) return nullptr;
    // Put right before the panel is drawn, because the reward lookup further on uses the zone as
    // an array index.
    if (zone < 1 || zone > 3) {
        engine::logWarn(kTag, "wasteland: zone ", zone, " is none of 1 to 3; zone 1 shown");
        zone = 1;
    }
    engine::Node* root = page().open("no wasteland panel");
    if (!root) return nullptr;
    InitUI_YZ_Land(zone);
    return root;
}

// Expects the panel to be open already and a zone from 1 to 3; UI_YZ_Land sees to both before it
// calls this.
void InitUI_YZ_Land(int zone) {
    if (!page().isOpen()) return;
    state().zone = zone;
    page().onTap(kYZClose, CloseUI_YZ_Land, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kYZEnter, [] { send_msg(make_cmd(28, 137), netData::stDemonBurialWastelandEnterMap()); },
                 {.enableTouch = true, .sound = playButtonSound});
    for (int k = 0; k < 3; ++k) {
        const int z = k + 1;
        page().onTap(kZoneButtons[k], [z] { showZoneMessage(z); });
        page().onTap(kZoneMarks[k], [] {}, {.enableTouch = true, .sound = playButtonSound});
        // Just the mark of the player's own zone is visible. The other zones' buttons get the grey
        // look but keep their touch, so tapping them still brings up the message with their realm
        // range.
        if (engine::Node* mark = page().find(kZoneMarks[k])) mark->setVisible(z == zone);
        if (z != zone) {
            if (engine::Node* button = page().find(kZoneButtons[k])) FUN_Shader_HD(button);
        }
    }
    // Returning false ends the timer after its first run, so the sound plays once, 0.3 s after the
    // panel is drawn.
    page().timer([](double) { playEffect(kInterfaceSound); return false; }, kOpenSoundDelay, 0,
                 "妖冢荒原打开音效");
    if (auto* range = page().find<engine::Text>(kYZRange)) range->setString(yzZoneRange(zone));
    drawRewards(zone);
    drawTokens();
    if (auto* list = page().need<engine::Widget>(kYZBosses)) {
        MMR_ListView_Plus(list, ListView_YZ_LandItem, 1, ListData(state().rows), 0, 1, 0.0f,
                          page().find(kYZScrollBar));
    }
}

// Redraws the token count alone; zone, rewards and boss rows stay as they were drawn at opening.
void UpdateUI_YZ_Land() {
    if (!page().isOpen()) return;
    drawTokens();
}

void CloseUI_YZ_Land() {
    if (!page().isOpen()) return;
    state().zone.reset();
    // The list is taken down while the panel still exists, since it could no longer be found after
    // the close. The boss rows in the state are kept.
    if (auto* list = page().find<engine::Widget>(kYZBosses)) Cls_MMR_ListView(list);
    page().close();
}

void SetVisibleUI_YZ_Land(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_YZ_Land() { return page().visible(); }
engine::Node* getYZLandNode() { return page().root(); }
std::optional<int> yzLandZone() { return state().zone; }
const std::vector<YZ_BossEntry>& g_getYZBossList() { return state().rows; }

// Living bosses keep the order of the message and come first; waiting ones follow by rising level.
// For a living A and waiting bosses B (50), C (20) and D (50) the result is A, C, B, D.
void CallBack_28_134(const netData::stDemonBurialWastelandPanel_Ret& msg) {
    // While the panel is open the message is ignored as a whole, so the rows behind the visible
    // list do not change under it.
    if (page().isOpen()) return;
    std::vector<YZ_BossEntry>& rows = state().rows;
    rows.clear();
    std::vector<std::pair<int64_t, YZ_BossEntry>> waiting;
    for (const netData::stDBWBossPanleInfo& info : msg.bossinfos()) {
        // Only 0, waiting, and 1, alive, are known here; entries with another status get neither a
        // row nor a tip.
        if (info.status() != 0 && info.status() != 1) continue;
        const bool alive = info.status() == 1;
        // Tips are raised from the first message only, one for each boss it lists with a known
        // status.
        if (!g_YZLandInit) bossHudHooks().keyEventTips(kTipsBoss, info.bossid(), alive, kWastelandBoss);
        const std::string name = Return_UTF8_Name(info.killername());
        YZ_BossEntry e{info.status(), info.bossid(), alive ? kYZAliveText : kYZWaitingText,
                       name.empty() ? "暂无" : name, std::nullopt};
        if (alive) {
            rows.push_back(std::move(e));
        } else {
            const DataRow* monster = monsterRow(info.bossid());
            waiting.emplace_back(monster ? monster->integer("Level") : 0, std::move(e));
        }
    }
    // The sort is stable so that bosses of equal level stay in message order. A boss without a
    // monster row counts as level 0 and leads the waiting ones.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [level, e] : waiting) rows.push_back(std::move(e));
    // The first message prepares the rows without showing anything. The flag is set only after the
    // loop, because the tips inside it depend on its old value.
    if (!g_YZLandInit) {
        g_YZLandInit = true;
        return;
    }
    const Actor_Data* role = Player_GetPlayers();
    PushUI(UI_YZ_Land(JingJie_QuYu(role ? role->nRealmLvl : 0)));
}

// A reply with 1 closes the panel, and 0 leaves it open under the refusal effect. Other values
// change nothing.
void CallBack_28_137(const netData::stDemonBurialWastelandEnterMap& msg) {
    if (msg.succ() == 1) {
        CloseUI_YZ_Land();
    } else if (msg.succ() == 0) {
        playRefused();
    }
}

void CallBack_28_136(const netData::stDemonBurialWastelandQuit& msg) {
    engine::logDebug(kTag, "wasteland: left with err ", msg.err());
}

ListView_ItemFUNs ListView_YZ_LandItem() { return landRows().functions(); }
engine::Widget* UI_YZ_LandItem(int index, bool circular) { return landRows().create(index, circular); }
void SetDataUI_YZ_LandItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> gap) {
    landRows().setData(data, mode, perRow, gap);
}
// Reports whether the module has this row at hand and redraws nothing, whereas the side-list
// counterpart passes the index on to the module's update.
bool UpdateUI_YZ_LandItem(int index) { return landRows().cachedRow(index) != nullptr; }
void CloseUI_YZ_LandItem() { landRows().close(); }

ListView_ItemFUNs ListView_YZ_LandListItem() { return sideRows().functions(); }
engine::Widget* UI_YZ_LandListItem(int index, bool circular) { return sideRows().create(index, circular); }
void SetDataUI_YZ_LandListItem(const ListData& data, std::optional<int> mode,
                               std::optional<int> perRow, std::optional<float> gap) {
    sideRows().setData(data, mode, perRow, gap);
}
bool UpdateUI_YZ_LandListItem(int index) { return sideRows().update(index); }
void CloseUI_YZ_LandListItem() { sideRows().close(); }

engine::Node* UI_YZ_Exit() {
    if (exitPage().isOpen()) return nullptr;
    engine::Node* root = exitPage().open("no wasteland exit question");
    if (!root) return nullptr;
    exitPage().onTap(kYZExitNo, CloseUI_YZ_Exit);
    // The question closes as soon as the request is sent and does not wait for the reply, which is
    // only logged.
    exitPage().onTap(kYZExitYes, [] {
        send_msg(make_cmd(28, 136), netData::stDemonBurialWastelandQuit());
        CloseUI_YZ_Exit();
    });
    InitUI_YZ_Exit();
    return root;
}

void InitUI_YZ_Exit() {}
void UpdateUI_YZ_Exit() {}
void CloseUI_YZ_Exit() { exitPage().close(); }
void SetVisibleUI_YZ_Exit(bool visible) { exitPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_YZ_Exit() { return exitPage().visible(); }
engine::Node* getYZExitNode() { return exitPage().root(); }

// rewardShow is declared as text because it holds several item ids joined by bars, such as
// "101|102", which drawRewards splits.
void declareYZTable() {
    declareTableFields(kYZTable, {{"rewardShow", FieldType::Text},
                                  {"BOSSID", FieldType::Integer},
                                  {"bossLv", FieldType::Integer},
                                  {"EventIcon", FieldType::Integer},
                                  {"ReadMe", FieldType::Text}});
}

void loadWastelandModule() {
    registerHandler("CallBack_28_134", CallBack_28_134);
    registerHandler("CallBack_28_136", CallBack_28_136);
    registerHandler("CallBack_28_137", CallBack_28_137);
}

// Clears the boss rows and the zone. g_YZLandInit lies outside this state and keeps its value, and
// an open panel is not closed.
void resetWasteland() {
    state() = LandState();
}

}  // namespace client
