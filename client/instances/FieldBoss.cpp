/*
 * Keeps the state of the field bosses and runs the page that lists them. g_OpenBossPanel sends
 * query 2-24, and its answer in CallBack_2_25 fills the status map and pushes the page, except for
 * the first list, which only fills the map and informs the HUD. On the page a portrait tap leads
 * through tapPortrait to showBoss, which fills in the details, while enter either sends 22-11 or
 * pushes one of the two entry-cost dialogs. CallBack_2_27 updates a single boss at other times.
 * The static BossState outlives the page, so closing it must drop the node handles but keeps the
 * statuses and the selection.
 */
#include "client/instances/FieldBoss.h"

#include <algorithm>
#include <set>

#include "about_logic_2.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/hud/HudCalls.h"
#include "client/instances/BossRoom.h"
#include "client/instances/BossText.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kCellLayout = "背包格子";
constexpr const char* kFaceFolder = "res/img/Face/";
constexpr int64_t kFallbackFace = 50505;
constexpr const char* kHighlight = "res/UIEditor/zerarurezudare/beibao/gezi_xuanzhong.png";
constexpr const char* kBadge = "res/UIEditor/zerarurezudare/beibao/jiaobiao.png";
constexpr float kStripGap = 7;
constexpr float kEntryCellScale = 0.9f;
constexpr int kEntryIconTag = 1;
constexpr int kGoMessageBase = 39000;
constexpr int64_t kLastGoCode = 4;
constexpr double kOpenSoundDelay = 0.3;
// The owner tag of the list's model plays.
constexpr int kModelOwner = 1;

// How far each model's animations are lowered in the model area.
const std::map<int64_t, float> kModelDrop = {
    {41502, 82}, {41504, 50}, {41505, 90}, {41506, 74}, {41511, 47},
    {41512, 70}, {41513, 74}, {41514, 61}, {41515, 71}, {41517, 113},
    {41518, 60}, {41519, 47}, {41520, 105}, {41522, 65}, {41523, 60},
};

ScreenSlot& page() {
    static ScreenSlot slot(kBossListLayout, {.logTag = kTag,
                                             .missing = SlotMissingLine::isMissing("boss list widget"),
                                             .tap = {.enableTouch = true}});
    return slot;
}

// Shared by the message handlers and the page. The statuses and the selection stay valid while the
// page is closed; the handles mean something only while it is open.
struct BossState {
    std::map<int64_t, ChallengeBoss_Status> status;
    // Zero means that no boss is selected, and drawLines then draws nothing.
    int64_t selected = 0;
    // The boss asked for through g_OpenBossPanel, held until the answer opens the page and cleared
    // when the page closes.
    std::optional<int64_t> pending;
    // The bag count of the selected boss's entry item, as of the last UpdateUI_ChallengeBoss that
    // showed the entry line. The enter step compares it with the need.
    int64_t have = 0;
    // The portrait that wears the highlight frame, and the model play on show.
    engine::NodeHandle highlighted;
    engine::NodeHandle model;
    // Reported ids without a table row, logged once each.
    std::set<int64_t> rowless;
};
BossState& state() {
    static BossState s;
    return s;
}

// Null both when the table is not loaded and when it has no such row. The rest of the code uses
// this as the test of whether a boss id is known.
const DataRow* bossRow(int64_t id) {
    const DataTable* table = findDataTable(kBossTable);
    return table ? table->row(id) : nullptr;
}
const DataRow* rowOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

void setText(int tag, const std::string& text) {
    if (auto* t = page().find<engine::Text>(tag)) t->setString(text);
}

void shade(engine::Node* portrait, bool alive) {
    // A status record has no portrait until buildPortraits has made one, so null is an ordinary
    // case here.
    if (!portrait) return;
    if (alive) {
        FUN_Shader_Close(portrait);
    } else {
        FUN_Shader_HD(portrait);
    }
}

// The status record of the entry, created or updated in place; an existing portrait is
// shaded by the new state.
ChallengeBoss_Status& record(const netData::stBossManage& entry) {
    // A reference into a std::map stays valid while other bosses are inserted, which CallBack_2_25
    // relies on when it keeps a pointer to one record across its loop.
    ChallengeBoss_Status& s = state().status[entry.dwmonid()];
    s.dwCurHP = entry.dwcurhp();
    s.boIsLive = entry.boislive();
    // A missing hour or minute is stored as 0 and not left at the value of an earlier message.
    s.btFreshHour = entry.has_btfreshhour() ? entry.btfreshhour() : 0;
    s.btFreshMin = entry.has_btfreshmin() ? entry.btfreshmin() : 0;
    shade(s.bossBlock.get(), s.boIsLive == 1);
    return s;
}

// The numbers are not padded: hour 9 and minute 5 give "9时5分".
std::string hourMinute(int64_t hour, int64_t minute) {
    return std::to_string(hour) + "时" + std::to_string(minute) + "分";
}

// The boss-room panel's refresh line follows the selected boss.
void reportToRoomPanel(int64_t id, const ChallengeBoss_Status& s) {
    // News about another boss must not overwrite the line of the one selected.
    if (id != state().selected) return;
    if (s.boIsLive == 1) {
        setRefreshCurBoss(true);
    } else {
        setRefreshCurBoss(false, hourMinute(s.btFreshHour, s.btFreshMin));
    }
}

void reportToHud(const netData::stBossManage& entry) {
    bossHudHooks().keyEventTips(kTipsBoss, entry.dwmonid(), entry.boislive() == 1, kFieldBoss);
}

// Adds up the stacks, so an item held as 3 and 5 in two places counts as 8.
int64_t bagCount(int64_t templateId) {
    int64_t have = 0;
    for (const Item_Data* item : Item_GetItemByModelID(templateId)) have += item->dwCount;
    return have;
}

// The status line and the entry line of the selected boss.
void drawLines() {
    // Needed although markLinesChanged checks the page too: the draw comes later in the frame, and
    // the page may have closed by then.
    if (!page().isOpen() || state().selected == 0) return;
    const int64_t id = state().selected;
    if (engine::Node* status = page().find(kBossStatus)) {
        std::string line;
        auto it = state().status.find(id);
        // A boss without a status record leaves the line empty, and writing the empty line wipes
        // the text of the boss shown before.
        if (it != state().status.end()) {
            const ChallengeBoss_Status& s = it->second;
            if (s.boIsLive == 1) {
                line = bossRun(g_rich_color.Green, "可击杀");
            } else {
                line = bossRun(g_rich_color.Red, "已击杀") + bossRun(g_rich_color.Yellow, "-下次刷新:") +
                       bossRun(g_rich_color.Orange, hourMinute(s.btFreshHour, s.btFreshMin));
            }
        }
        MMR_EditRichText_Plus(status, line);
    }
    // The entry line depends on the bag as well as on the boss, so it is recounted with each draw.
    UpdateUI_ChallengeBoss();
}

// A burst of boss states draws the selected boss's lines once a frame, from the last state.
void markLinesChanged() {
    if (page().isOpen()) markScreenChanged("ChallengeBoss_drawLines", drawLines);
}

// Removes the running model from the page. It has to run before a new boss's model is played,
// since playModel only overwrites the handle and would leave the old node in the area.
void clearModel() {
    if (engine::Node* old = state().model.get()) old->removeFromParent();
    state().model = engine::NodeHandle();
}

// Plays the boss's fight animation first and then, from its end handler, calls itself with stand
// set to go over to the standing one. The standing play gets no end handler, so the chain stops
// there.
void playModel(int64_t model, bool stand) {
    engine::Node* area = page().find(kBossModelArea);
    if (!area) return;
    const std::string name = "Role_Action/" + std::to_string(model) + "/" + std::to_string(model) +
                             (stand ? "_stand/A4" : "_fight_qingkan/A4");
    AnimationEnd onEnd;
    if (!stand) {
        onEnd = [model](const AnimationOwner&, int, int, const std::any&) {
            // The end of the animation can arrive after the page was closed, when there is no area
            // left to play in.
            if (page().isOpen()) playModel(model, true);
        };
    }
    engine::Ref<engine::Layout> play =
        loadAnimation_Plus(name, 0.5, 0.5, stand ? std::optional<double>(-1) : std::nullopt, {},
                           AnimationOwner(kModelOwner), std::move(onEnd));
    if (!play) return;
    // A model without an entry in kModelDrop stays centred. For model 41502 in an area 300 high, y
    // is 300 / 2 - 82 = 68.
    auto drop = kModelDrop.find(model);
    const engine::Size size = area->getContentSize();
    play->setPosition({size.width / 2, size.height / 2 - (drop == kModelDrop.end() ? 0 : drop->second)});
    area->addChild(play.get());
    state().model = engine::NodeHandle(play.get());
}

// An item cell in a "背包格子" frame, with the corner badge when asked.
void addDropCell(engine::ListView* list, int64_t id, bool badge) {
    engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
    if (!cell) return;
    engine::Node* frame = cell->getChildren().empty() ? cell.get() : cell->getChildren().front().get();
    // The list spaces its items by their own size, so the cell is cut down to its frame.
    cell->setContentSize(frame->getContentSize());
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id)) frame->addChild(icon.get());
    if (badge) {
        if (engine::Ref<engine::ImageView> mark = engine::ImageView::create(kBadge)) {
            mark->setTag(kBossBadgeTag);
            // With the anchor at the top right corner, the position below puts the badge flush
            // into the frame's top right corner.
            mark->setAnchorPoint({1, 1});
            const engine::Size size = frame->getContentSize();
            mark->setPosition({size.width, size.height});
            frame->addChild(mark.get());
        }
    }
    list->pushBackCustomItem(cell.get());
}

// Turns a separated table field into cells. With "|" as separator, "12|0|x" gives one cell for
// item 12, skips the 0 silently and logs the x; an empty piece is skipped without a log line.
void addDrops(engine::ListView* list, const std::string& field, const std::string& separator,
              bool badge) {
    if (field.empty()) return;
    for (const std::string& piece : Split(field, separator)) {
        const std::optional<int64_t> id = bossNumber(piece);
        if (!id) {
            if (!piece.empty()) engine::logWarn(kTag, "field bosses: drop \"", piece, "\" is no item id");
            continue;
        }
        if (*id != 0) addDropCell(list, *id, badge);
    }
}

// The boss's drops, stats, texts, lines and model.
void showBoss(int64_t id) {
    const DataRow* row = bossRow(id);
    // An unknown id leaves the page and the selection as they were.
    if (!row) return;
    // Set before the drawing below, because drawLines and UpdateUI_ChallengeBoss take the boss
    // from the state and not from a parameter.
    state().selected = id;
    if (auto* drops = page().find<engine::ListView>(kBossDrops)) {
        // The list is reused from boss to boss, so the previous drops have to go first.
        drops->removeAllItems();
        addDrops(drops, row->text("PropsFall"), "|", true);
        addDrops(drops, row->text("SpecialDrop"), "-", false);
        drops->refreshView();
    }
    if (engine::Node* name = page().find(kBossName)) MMR_EditRichText_Plus(name, row->text("BossName"), "居中");
    // A boss may lack a monster row; its three stats then read 0, and a missing map row likewise
    // gives an empty map name.
    const DataRow* monster = rowOf("wx2_mydb_monster_tbl", id);
    setText(kBossHp, std::to_string(monster ? monster->integer("dwMaxHP") : 0));
    setText(kBossAttack, std::to_string(monster ? monster->integer("nDC") : 0));
    setText(kBossReduce, std::to_string(monster ? monster->integer("DamageReducePercent") : 0));
    const DataRow* map = rowOf("mydb_mapinfo_tbl", row->integer("boss_map_id"));
    setText(kBossMap, map ? map->text("MapName") : std::string());
    setText(kBossLevel, row->text("BossLevel"));
    setText(kBossRefreshRule, row->text("chRefreshTime"));
    drawLines();
    clearModel();
    playModel(row->integer("BossModel"), false);
}

// Moves the highlight frame to the tapped portrait and shows its boss. It serves real taps as well
// as the preselection at the end of buildPortraits.
void tapPortrait(engine::Node* portrait, int64_t id) {
    engine::Node* previous = state().highlighted.get();
    // Tapping the highlighted portrait again does nothing, so the drops are not rebuilt and the
    // model's fight animation does not start over.
    if (previous == portrait) return;
    if (previous) {
        // The frame is found by its tag among the portrait's children, which is why the new one is
        // tagged below.
        if (engine::Node* frame = previous->getChildByTag(kBossHighlightTag)) frame->removeFromParent();
    }
    if (engine::Ref<engine::ImageView> frame = engine::ImageView::create(kHighlight)) {
        frame->setTag(kBossHighlightTag);
        const engine::Size size = portrait->getContentSize();
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition({size.width / 2, size.height / 2});
        portrait->addChild(frame.get());
    }
    state().highlighted = engine::NodeHandle(portrait);
    showBoss(id);
}

// The file is checked for first, so a boss whose picture is absent still gets the fallback face.
std::string facePath(const DataRow& row) {
    const std::string path = kFaceFolder + std::to_string(row.integer("BossPicture")) + ".png";
    if (engine::files().exists(path)) return path;
    return kFaceFolder + std::to_string(kFallbackFace) + ".png";
}

// Makes one portrait for each recorded boss that has a table row, in ascending id order because
// the status map is sorted. Bosses the server has not reported yet do not appear.
void buildPortraits() {
    auto* strip = page().find<engine::ListView>(kBossPortraits);
    if (!strip) return;
    strip->setDirection(engine::ScrollDirection::Horizontal);
    strip->setItemsMargin(kStripGap);
    engine::Widget* selectedPortrait = nullptr;
    for (auto& [id, s] : state().status) {
        const DataRow* row = bossRow(id);
        if (!row) {
            // The insert reports true only the first time an id is added, so reopening the page
            // does not log it again.
            if (state().rowless.insert(id).second)
                engine::logWarn(kTag, "field bosses: boss ", id, " has no row in ", kBossTable, "; no portrait");
            continue;
        }
        engine::Ref<engine::Layout> cell = LoadUI(kCellLayout);
        if (!cell) return;
        auto* frame = dynamic_cast<engine::Widget*>(
            cell->getChildren().empty() ? cell.get() : cell->getChildren().front().get());
        if (!frame) continue;
        cell->setContentSize(frame->getContentSize());
        cell->setName(std::to_string(id));
        if (engine::Ref<engine::ImageView> face = engine::ImageView::create(facePath(*row))) {
            const engine::Size size = frame->getContentSize();
            face->setAnchorPoint({0.5f, 0.5f});
            face->setPosition({size.width / 2, size.height / 2});
            frame->addChild(face.get());
        }
        shade(frame, s.boIsLive == 1);
        // Kept in the record so that a later 2-25 or 2-27 can shade this portrait in place without
        // rebuilding the strip.
        s.bossBlock = engine::NodeHandle(frame);
        const int64_t boss = id;
        ScreenSlot::bindTap(frame, [frame, boss] { tapPortrait(frame, boss); }, {.enableTouch = true});
        strip->pushBackCustomItem(cell.get());
        if (id == state().selected) selectedPortrait = frame;
    }
    strip->refreshView();
    // Goes through the tap path so that highlight, details and model are set together, and only
    // after the whole strip has been filled.
    if (selectedPortrait) tapPortrait(selectedPortrait, state().selected);
}

// Chooses the way in by the entry cost. A need of 0 sends 22-11 at once; with a need of 5, holding
// 3 opens the missing-item dialog and holding 5 opens the confirm dialog.
void enter() {
    const int64_t id = state().selected;
    const DataRow* row = bossRow(id);
    if (!row) return;
    const int64_t need = row->integer("chNeddItemNum");
    if (need <= 0) {
        netData::stBossBorithNoticeGo go;
        go.set_monsterid(static_cast<int32_t>(id));
        send_msg(make_cmd(22, 11), go);
        // The jumper windows are closed only on this direct path; the dialog paths leave them
        // alone.
        CloseUI_BagInfoJumper(true);
        CloseUI_BagInfoJumper2(true);
        CloseUI_BagInfoJumper3(true);
        return;
    }
    // Recounts the bag just before the comparison, since items may have come or gone after the
    // last draw.
    UpdateUI_ChallengeBoss();
    if (state().have < need) {
        PushUI(UI_ChallengeBoss_choose1(need));
    } else {
        PushUI(UI_ChallengeBoss_choose2(need, id));
    }
}

}  // namespace

BossHudHooks& bossHudHooks() {
    static BossHudHooks hooks;
    return hooks;
}

const std::map<int64_t, ChallengeBoss_Status>& challengeBossStatus() { return state().status; }
int64_t challengeBossSelected() { return state().selected; }
// Only stores the id: nothing is checked or redrawn, so an open page keeps showing the former boss
// until its next draw.
void setChallengeBossSelected(int64_t bossId) { state().selected = bossId; }
std::optional<int64_t> challengeBossPending() { return state().pending; }
int64_t challengeBossHave() { return state().have; }
engine::Node* getChallengeBossNode() { return page().root(); }

// Returns null when the page is already open or its layout cannot be opened. Putting the returned
// root on the screen stack is the caller's part, as CallBack_2_25 does with PushUI.
engine::Node* UI_ChallengeBoss(std::optional<int64_t> bossId) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no field-boss list");
    if (!root) return nullptr;
    InitUI_ChallengeBoss(bossId);
    return root;
}

void InitUI_ChallengeBoss(std::optional<int64_t> bossId) {
    if (!page().isOpen()) return;
    page().onTap(kBossClose, CloseUI_ChallengeBoss, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kBossEnter, enter, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kBossGetItem, [] { g_resourceEnterJumper(g_BagInfoType.BattleField, CloseUI_ChallengeBoss); });
    // Returning false makes this a single delayed sound. The timer is made through the page and
    // not as a free one.
    page().timer([](double) { playEffect(kInterfaceSound); return false; }, kOpenSoundDelay, 0,
                 "挑战BOSS打开音效");
    if (auto* drops = page().find<engine::ListView>(kBossDrops)) {
        drops->setDirection(engine::ScrollDirection::Horizontal);
        drops->setItemsMargin(kStripGap);
    }
    // The selection is settled before the portraits are built, as buildPortraits highlights it. An
    // explicit bossId wins over the pending one, which wins over the selection kept from last
    // time; ids without a table row are passed over.
    if (state().pending && bossRow(*state().pending)) state().selected = *state().pending;
    if (bossId && bossRow(*bossId)) state().selected = *bossId;
    buildPortraits();
    // The selected boss may have no portrait, for instance when no status for it has arrived. Its
    // details are then shown without a highlight.
    if (state().selected != 0 && !state().highlighted.alive()) showBoss(state().selected);
    drawLines();
}

// Redraws the entry-cost line from the current bag and stores the count in the state. It can be
// called at any time: a closed page or an unknown boss makes it return early.
void UpdateUI_ChallengeBoss() {
    if (!page().isOpen()) return;
    const DataRow* row = bossRow(state().selected);
    if (!row) return;
    const int64_t item = row->integer("chNeedItem");
    const int64_t need = row->integer("chNeddItemNum");
    engine::Node* entry = page().find(kBossEntry);
    // Both an item and an amount are required; if either is 0, the whole entry line is hidden and
    // the stored count stays unchanged.
    const bool shown = item != 0 && need != 0;
    if (entry) entry->setVisible(shown);
    if (!shown) return;
    state().have = bagCount(item);
    if (auto* cell = page().find(kBossEntryCell)) {
        // The icon of the previous draw is taken out by its tag, otherwise each redraw would stack
        // another one on top.
        cell->removeChildByTag(kEntryIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item)) {
            icon->setTag(kEntryIconTag);
            icon->setScale(kEntryCellScale);
            const engine::Size size = cell->getContentSize();
            icon->setPosition({size.width / 2, size.height / 2});
            cell->addChild(icon.get());
        }
    }
    if (engine::Node* count = page().find(kBossEntryCount)) {
        // Only the held amount changes colour: holding 2 of 3 gives a red "2" followed by "/3" in
        // pale gold, and from 3 on both parts are pale gold.
        const std::string_view haveColour = state().have >= need ? g_rich_color.PaleGold : g_rich_color.Red;
        MMR_EditRichText_Plus(count, bossRun(haveColour, std::to_string(state().have)) +
                                         bossRun(g_rich_color.PaleGold, "/" + std::to_string(need)));
    }
}

void CloseUI_ChallengeBoss() {
    if (!page().isOpen()) return;
    clearModel();
    page().close();
    // The records themselves stay, so that the next opening has the last known states; only their
    // links to the closed page's portraits are cut.
    for (auto& [id, s] : state().status) s.bossBlock = engine::NodeHandle();
    state().pending.reset();
    // InitUI_ChallengeBoss reads this handle to tell whether a portrait was highlighted in the
    // current opening, so it must not carry over from the last one.
    state().highlighted = engine::NodeHandle();
}

void SetVisibleUI_ChallengeBoss(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ChallengeBoss() { return page().visible(); }

// Only asks the server; the page opens when the answer arrives. An id without a row clears an
// earlier request, so an old wish cannot decide the selection, and the query is still sent.
void g_OpenBossPanel(int64_t bossId) {
    if (bossRow(bossId)) {
        state().pending = bossId;
    } else {
        state().pending.reset();
    }
    send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo());
}

void CallBack_2_25(const netData::stQueryGetBossInfoRet& msg) {
    // Leaves before g_ChallengeBossInit is touched, so an empty answer does not use up the
    // first-list step below.
    if (msg.bossinfos_size() == 0) return;
    // The boss-room line shows the selected boss's last state: it is written once, after the
    // list, however often the list names that boss.
    const int64_t selected = state().selected;
    const ChallengeBoss_Status* selectedStatus = nullptr;
    // A boss the boss table lacks has no portrait and can never be selected: it is not kept,
    // so that the status map stays as long as the table however many ids the server names.
    int rowless = 0;
    int64_t firstRowless = 0;
    for (const netData::stBossManage& entry : msg.bossinfos()) {
        // The HUD takes boss states from the first list only; after that they reach it through
        // CallBack_2_27. The call stands before the row check, so bosses without a row are
        // reported too.
        if (!g_ChallengeBossInit) reportToHud(entry);
        if (!bossRow(entry.dwmonid())) {
            if (rowless++ == 0) firstRowless = entry.dwmonid();
            continue;
        }
        const ChallengeBoss_Status& s = record(entry);
        if (entry.dwmonid() == selected) selectedStatus = &s;
    }
    if (rowless > 0) {
        engine::logWarn(kTag, "2-25: ", rowless, " bosses have no row in ", kBossTable, ", the first ", firstRowless,
                        "; not kept");
    }
    if (selectedStatus) reportToRoomPanel(selected, *selectedStatus);
    // The first list that names bosses ends here: the states are stored but no page opens. Later
    // lists go on to open it.
    if (!g_ChallengeBossInit) {
        g_ChallengeBossInit = true;
        return;
    }
    if (state().selected == 0) state().selected = msg.bossinfos(0).dwmonid();
    // A page that is already open is not rebuilt. The loop above has shaded its existing
    // portraits, and only the lines still need drawing.
    if (!page().isOpen()) PushUI(UI_ChallengeBoss());
    markLinesChanged();
}

void CallBack_2_27(const netData::stSendCurBoosRoomInfo& msg) {
    const netData::stBossManage& entry = msg.bossdata();
    // The HUD hears of the boss even when the table has no row for it; the status map and the room
    // panel do not.
    reportToHud(entry);
    if (bossRow(entry.dwmonid())) {
        reportToRoomPanel(entry.dwmonid(), record(entry));
    } else {
        engine::logWarn(kTag, "2-27: boss ", entry.dwmonid(), " has no row in ", kBossTable, "; not kept");
    }
    markLinesChanged();
}

void CallBack_22_12(const netData::stBossBorithNoticeGoCheck& msg) {
    // Only codes 0 to 4 have a message; any other answer is dropped silently.
    if (msg.retcode() < 0 || msg.retcode() > kLastGoCode) return;
    pushMsg(sysMsgIdOfCode(kGoMessageBase, msg.retcode()));
}

// The types have to match how the columns are read: PropsFall and SpecialDrop are text because
// showBoss splits them into ids, and BossLevel and chRefreshTime are printed as they stand.
// BossModel and BossPicture are integers from which resource paths are built.
void declareBossTable() {
    using F = FieldType;
    declareTableFields(kBossTable, {{"BossName", F::Text},
                                    {"BossLevel", F::Text},
                                    {"BossModel", F::Integer},
                                    {"BossPicture", F::Integer},
                                    {"BossBigPicture", F::Integer},
                                    {"PropsFall", F::Text},
                                    {"SpecialDrop", F::Text},
                                    {"chNeedItem", F::Integer},
                                    {"chNeddItemNum", F::Integer},
                                    {"chRefreshTime", F::Text},
                                    {"boss_map_id", F::Integer},
                                    {"BossSkills", F::Text},
                                    {"BossSkillsTwo", F::Text},
                                    {"BossSkillsThree", F::Text},
                                    {"BossSkillsFour", F::Text},
                                    {"BossSkillsFive", F::Text},
                                    {"nLimitLV", F::Integer},
                                    {"EventIcon", F::Integer},
                                    {"ReadMe", F::Text}});
}

void loadFieldBossModule() {
    registerHandler("CallBack_2_25", CallBack_2_25);
    registerHandler("CallBack_2_27", CallBack_2_27);
    registerHandler("CallBack_22_12", CallBack_22_12);
}

void resetFieldBoss() {
    // Must come before the state is replaced, because the handle in it is what clearModel uses to
    // find the node to remove.
    clearModel();
    state() = BossState();
}

}  // namespace client
