/*
 * Runs the entry dialogs of a boss room and the info panel shown for its boss. CallBack_2_118
 * compares the items held with the items needed and opens either the missing-item dialog or the
 * confirm dialog. Each dialog stores an Answer on opening, which decides on closing whether the
 * server's question is answered, a field-boss entry is requested or nothing is sent. The info
 * panel is separate: it fills itself from the boss and monster tables, and its slide and skill box
 * live in the same shared state, which must be cleared when the panel closes.
 */
#include "client/instances/BossRoom.h"

#include <vector>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/BossText.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Dialogs.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestHud.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kFaceFolder = "res/img/Face/";
constexpr const char* kSlotImage = "res/UIEditor/zerarurezudare/beibao/gezi_3.png";
constexpr const char* kSkillsFrame = "res/UIEditor/zerarurezudare/mission/FB_tips_bg.png";
constexpr const char* kLeaveQuestion = "是否退出BOSS房间?";
constexpr float kNeedWidth = 30, kQuestionWidth = 300, kNameWidth = 119;
constexpr float kTicketScale = 0.7f, kDropScale = 0.7f;
constexpr float kSkillWidth = 304, kSkillBoxWidth = 347, kSkillPad = 30, kSkillLeft = 21;
constexpr float kSkillBottom = 15, kSkillRaise = 58;
constexpr double kSlideSpeed = 2000;
constexpr int kTicketTag = 1;
const char* const kSkillFields[] = {"BossSkills", "BossSkillsTwo", "BossSkillsThree", "BossSkillsFour",
                                    "BossSkillsFive"};

// Null when either the table or the row is missing; callers then fall back to zeros or an empty
// name, or stop.
const DataRow* rowOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

ScreenSlot& missing() {
    static ScreenSlot slot(kBossMissingLayout, {.logTag = kTag,
                                                .missing = SlotMissingLine::isMissing("entry dialog widget"),
                                                .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& confirm() {
    static ScreenSlot slot(kBossConfirmLayout, {.logTag = kTag,
                                                .missing = SlotMissingLine::isMissing("entry dialog widget"),
                                                .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& room() {
    static ScreenSlot slot(kBossRoomLayout, {.logTag = kTag,
                                             .missing = SlotMissingLine::isMissing("boss-room widget"),
                                             .tap = {.enableTouch = true}});
    return slot;
}

// How a dialog answers: the 2-118 question about a map, or the field-boss list.
struct Answer {
    // When set, the reply goes out as 2-118 with mapId; otherwise bossId serves for the field-boss
    // request.
    bool fromQuestion = false;
    int64_t mapId = 0;
    int64_t bossId = 0;
};

struct RoomState {
    Answer missingAnswer, confirmAnswer;
    int64_t bossId = 0;
    // The state the panel is heading for, set as a slide begins, so a tap in mid-slide turns it
    // round.
    bool slidIn = true;
    engine::NodeHandle skillsBox;
    // Where panel and toggle stand when in, and the running slide.
    engine::Vec2 panelHome, toggleHome;
    // Timer id of the running slide, 0 when none runs.
    int slide = 0;
};
RoomState& state() {
    static RoomState s;
    return s;
}
// The drop strip, released with the panel.
AutoListViewHandler<int64_t>& drops() {
    static AutoListViewHandler<int64_t> handler;
    static ReleaseHook release([] { handler.release(); });
    return handler;
}

void answerQuestion(int64_t mapId, bool yes) {
    netData::stSendExpendBoaaShowBox answer;
    answer.set_mapid(static_cast<int32_t>(mapId));
    answer.set_isconfirm(yes ? 1 : 0);
    send_msg(make_cmd(2, 118), answer);
}

void drawNeed(ScreenSlot& slot, int tag, int64_t need) {
    if (engine::Node* n = slot.find(tag))
        MMR_EditRichText_Plus(n, bossRun(g_rich_color.Red, std::to_string(need)), "居中", std::nullopt,
                              std::nullopt, kNeedWidth);
}

// Shared by both dialogs. The icon is placed at half the cell's size, so it sits in the middle
// whatever cell the layout has; a missing cell or icon leaves the dialog without one.
void drawTicket(ScreenSlot& slot, int tag) {
    engine::Node* cell = slot.find(tag);
    if (!cell) return;
    if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(kBossTicket)) {
        icon->setTag(kTicketTag);
        icon->setScale(kTicketScale);
        const engine::Size size = cell->getContentSize();
        icon->setPosition({size.width / 2, size.height / 2});
        cell->addChild(icon.get());
    }
}

void cancelMissing() {
    // Copied before the dialog closes, so the reply does not depend on the stored state any more.
    // Opened from the field-boss list, the dialog just closes; only a server question gets its no.
    const Answer answer = state().missingAnswer;
    CloseUI_ChallengeBoss_choose1();
    if (answer.fromQuestion) answerQuestion(answer.mapId, false);
}

// A server question is answered for yes and no alike. From the field-boss list only yes sends
// something, 22-11 with the boss id, and no simply closes.
void pressConfirm(bool yes) {
    const Answer answer = state().confirmAnswer;
    CloseUI_ChallengeBoss_choose2();
    if (answer.fromQuestion) {
        answerQuestion(answer.mapId, yes);
    } else if (yes) {
        netData::stBossBorithNoticeGo go;
        go.set_monsterid(static_cast<int32_t>(answer.bossId));
        send_msg(make_cmd(22, 11), go);
    }
}

void setText(int tag, const std::string& text) {
    if (auto* t = room().find<engine::Text>(tag)) t->setString(text);
}

// Makes the empty slot and ignores the id, which fillDropSlot sets later through the cell's tag.
engine::Ref<engine::Widget> makeDropSlot(const int64_t&) {
    engine::Ref<engine::ImageView> slot = engine::ImageView::create(kSlotImage);
    if (!slot) return nullptr;
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setTag(kTicketTag);
    cell->setScale(kDropScale);
    const engine::Size size = slot->getContentSize();
    // Leaves half of the free 30 percent on each side: in a slot 80 px wide the cell starts at 12,
    // and a cell of the same size drawn at 56 px ends at 68, again 12 from the edge.
    cell->setPosition({size.width * (1 - kDropScale) / 2, size.height * (1 - kDropScale) / 2});
    slot->addChild(cell.get());
    return slot;
}

// Expects a row from makeDropSlot, whose cell it finds by tag; a row without such a cell is
// returned unchanged.
engine::Widget* fillDropSlot(engine::Widget* row, const int64_t& id) {
    if (auto* cell = dynamic_cast<CBagCell*>(row->getChildByTag(kTicketTag))) {
        cell->setCDVisible(false);
        cell->setItem(id);
        cell->setTouchEvent();
    }
    return row;
}

void buildDrops(const DataRow& row) {
    auto* placeholder = room().find<engine::Widget>(kRoomDrops);
    if (!placeholder) return;
    std::vector<int64_t> ids;
    // The drops are one text of ids joined by dashes. "101--205" gives 101 and 205, since an empty
    // piece is skipped; a piece that is no number is logged and the rest still show.
    for (const std::string& piece : Split(row.text("SpecialDrop"), "-")) {
        if (piece.empty()) continue;
        if (const std::optional<int64_t> id = bossNumber(piece)) {
            ids.push_back(*id);
        } else {
            engine::logWarn(kTag, "boss room: drop \"", piece, "\" is no item id");
        }
    }
    drops().init(placeholder, engine::ScrollDirection::Horizontal, fillDropSlot, makeDropSlot,
                       std::move(ids));
}

// The skill texts stacked in a stretchable frame hanging from the skills anchor; hidden.
void buildSkills(const DataRow& row) {
    engine::Node* anchor = room().find(kRoomSkillsAnchor);
    if (!anchor || !anchor->getParent()) return;
    engine::Ref<engine::ImageView> box = engine::ImageView::create(kSkillsFrame);
    if (!box) return;
    box->setScale9Enabled(true);
    // Anchored at its top left corner, the box hangs down from its position, so more text makes it
    // grow downward and leaves the top edge in place.
    box->setAnchorPoint({0, 1});
    std::vector<std::pair<engine::Ref<engine::Node>, float>> texts;
    float height = 0;
    for (const char* field : kSkillFields) {
        const std::string text = row.text(field);
        // A field holding "0" counts as no skill, just like an empty one.
        if (text.empty() || text == "0") continue;
        engine::Ref<engine::Node> holder = engine::Node::create();
        const std::optional<RichTextLayout> laid =
            MMR_EditRichText_Plus(holder.get(), text, "", 0, 0, kSkillWidth);
        // A text that could not be laid out counts as 0 high and so takes no room.
        const float h = laid ? laid->height : 0;
        texts.emplace_back(holder, h);
        height += h;
    }
    const float boxHeight = height + kSkillPad;
    box->setContentSize({kSkillBoxWidth, boxHeight});
    // 15 px below the last text, the rest of the padding above the first.
    float top = boxHeight - (kSkillPad - kSkillBottom);
    // Texts 40 and 60 high make a box of 130. The first is placed at 115 and the second at 75,
    // which ends at 15, the bottom margin.
    for (auto& [holder, h] : texts) {
        holder->setPosition({kSkillLeft, top});
        box->addChild(holder.get());
        top -= h;
    }
    const engine::Vec2 at = anchor->getPosition();
    box->setPosition({at.x, at.y + kSkillRaise});
    box->setVisible(false);
    // Added to the anchor's own parent, because the position above was taken from the anchor and
    // is valid only in that parent's coordinates.
    anchor->getParent()->addChild(box.get());
    state().skillsBox = engine::NodeHandle(box.get());
}

// Box and light change together. Either may be missing, for example the box when the boss has no
// table row.
void showSkills(bool shown) {
    if (engine::Node* box = state().skillsBox.get()) box->setVisible(shown);
    if (engine::Node* light = room().find(kRoomSkillsLight)) light->setVisible(shown);
}

// Slides panel and toggle from where they stand toward the rest of the new state: their
// laid-out place when in, one panel width to the right when out. A new slide replaces a
// running one.
void slideTo(bool in) {
    engine::Node* panel = room().find(kRoomPanel);
    engine::Node* toggle = room().find(kRoomToggle);
    if (!panel) return;
    // Set before the panel moves, so the next tap on the toggle reverses the direction even if
    // this slide has not ended.
    state().slidIn = in;
    // Two slides running at once would pull the panel toward different goals.
    room().deleteTimer(state().slide);
    const float width = panel->getContentSize().width;
    // The timer holds handles instead of pointers, so it can notice that the panel is gone and
    // stop.
    const engine::NodeHandle panelHandle(panel), toggleHandle(toggle);
    state().slide = room().timer(
        [panelHandle, toggleHandle, in, width](double elapsed) {
            engine::Node* p = panelHandle.get();
            if (!p) return false;
            // The goal is worked out from the recorded home, not from where the panel stands, so
            // slides broken off halfway do not add up to a drift.
            const float goal = state().panelHome.x + (in ? 0 : width);
            // At 2000 px per second a tick of 0.016 s moves the panel 32 px.
            const float step = static_cast<float>(elapsed * kSlideSpeed);
            const float x = p->getPositionX();
            // The step is cut off at the goal: from 280 toward 300 a step of 32 gives 300, and
            // moved is 20. Landing exactly on the goal is also what lets the equality test below
            // end the slide.
            const float next = x < goal ? std::min(goal, x + step) : std::max(goal, x - step);
            const float moved = next - x;
            p->setPositionX(next);
            // Moved by the distance the panel really went, after the cut-off, so the toggle keeps
            // its place beside the panel.
            if (engine::Node* t = toggleHandle.get()) t->setPositionX(t->getPositionX() + moved);
            if (next == goal) {
                state().slide = 0;
                return false;
            }
            return true;
        },
        "BOSS信息滑动");
}

// The request to leave, 28-136, is sent from the dialog's callback, so opening the question alone
// sends nothing.
void askLeave() {
    engine::Ref<engine::Node> ask = UI_TipsOnceAsk(
        kLeaveQuestion,
        [] { send_msg(make_cmd(28, 136), netData::stDemonBurialWastelandQuit()); }, {.align = "居中"});
    if (ask) PushUI(ask.get());
}

}  // namespace

// A map without a positive boss id is logged and gets neither a dialog nor an answer. With a need
// of 3, holding 2 opens the missing-item dialog and holding 3 the confirm dialog. When the boss
// has no row both numbers are 0, which leads to the confirm dialog.
void CallBack_2_118(const netData::stSendExpendBoaaShowBox& msg) {
    const int64_t mapId = msg.mapid();
    const DataRow* map = rowOf("mydb_mapinfo_tbl", mapId);
    if (!map || map->integer("dwBossRoomMonsterID") <= 0) {
        engine::logWarn(kTag, "boss room: 2-118 for map ", mapId, ", which is no boss room; not answered");
        return;
    }
    const int64_t boss = map->integer("dwBossRoomMonsterID");
    const DataRow* row = rowOf(kBossTable, boss);
    const int64_t need = row ? row->integer("chNeddItemNum") : 0;
    const int64_t have = row ? Item_GetItemNumByModelID(row->integer("chNeedItem")) : 0;
    setChallengeBossSelected(boss);
    if (have < need) {
        PushUI(UI_ChallengeBoss_choose1(need, true, mapId));
    } else {
        PushUI(UI_ChallengeBoss_choose2(need, boss, true, mapId));
    }
}

// Returns null if the dialog is already open, so a second question does not overwrite the answer
// the first one still owes. The answer is stored only once the dialog has really opened.
engine::Node* UI_ChallengeBoss_choose1(int64_t need, bool fromQuestion, int64_t mapId) {
    if (missing().isOpen()) return nullptr;
    engine::Node* root = missing().open("no missing-item dialog");
    if (!root) return nullptr;
    state().missingAnswer = {fromQuestion, mapId, 0};
    InitUI_ChallengeBoss_choose1(need);
    return root;
}

void InitUI_ChallengeBoss_choose1(int64_t need) {
    if (!missing().isOpen()) return;
    drawNeed(missing(), kMissingNeed, need);
    drawTicket(missing(), kMissingCell);
    missing().onTap(kMissingGetItem,
                    [] { g_resourceEnterJumper(g_BagInfoType.BattleField, CloseUI_ChallengeBoss_choose1); });
    missing().onTap(kMissingCancel, cancelMissing);
}

void UpdateUI_ChallengeBoss_choose1() {}
void CloseUI_ChallengeBoss_choose1() { missing().close(); }
void SetVisibleUI_ChallengeBoss_choose1(bool visible) { missing().setVisible(visible); }
std::optional<bool> GetVisibleUI_ChallengeBoss_choose1() { return missing().visible(); }
engine::Node* getChallengeBossChoose1Node() { return missing().root(); }

// Keeps both the map and the boss, because pressConfirm needs the map for a server question and
// the boss for an entry from the list.
engine::Node* UI_ChallengeBoss_choose2(int64_t need, int64_t bossId, bool fromQuestion, int64_t mapId) {
    if (confirm().isOpen()) return nullptr;
    engine::Node* root = confirm().open("no entry confirm dialog");
    if (!root) return nullptr;
    state().confirmAnswer = {fromQuestion, mapId, bossId};
    InitUI_ChallengeBoss_choose2(need, bossId);
    return root;
}

void InitUI_ChallengeBoss_choose2(int64_t need, int64_t bossId) {
    if (!confirm().isOpen()) return;
    drawNeed(confirm(), kConfirmNeed, need);
    const DataRow* row = rowOf(kBossTable, bossId);
    // The map named in the question is looked up through the boss's own row, not through the mapId
    // kept for the answer. If either row is missing, the name stays empty between the brackets.
    const DataRow* map = row ? rowOf("mydb_mapinfo_tbl", row->integer("boss_map_id")) : nullptr;
    if (engine::Node* question = confirm().find(kConfirmQuestion)) {
        MMR_EditRichText_Plus(question, "进入【" + (map ? map->text("MapName") : std::string()) + "】地图？", "",
                              std::nullopt, std::nullopt, kQuestionWidth);
    }
    drawTicket(confirm(), kConfirmCell);
    confirm().onTap(kConfirmYes, [] { pressConfirm(true); });
    confirm().onTap(kConfirmNo, [] { pressConfirm(false); });
}

void UpdateUI_ChallengeBoss_choose2() {}
void CloseUI_ChallengeBoss_choose2() { confirm().close(); }
void SetVisibleUI_ChallengeBoss_choose2(bool visible) { confirm().setVisible(visible); }
std::optional<bool> GetVisibleUI_ChallengeBoss_choose2() { return confirm().visible(); }
engine::Node* getChallengeBossChoose2Node() { return confirm().root(); }

// Unlike the two dialogs, an open panel is replaced and not kept: the old one is closed first,
// which releases its drop strip and forgets its skill box before new ones are built.
engine::Node* UI_ChallengeBoss_Info(int monsterId) {
    CloseUI_ChallengeBoss_Info();
    engine::Node* root = room().open("no boss-room panel");
    if (!root) return nullptr;
    InitUI_ChallengeBoss_Info(monsterId);
    SetVisibleUI_UI_Mission_List(false);
    return root;
}

void InitUI_ChallengeBoss_Info(int64_t bossId) {
    if (!room().isOpen()) return;
    state().bossId = bossId;
    state().slidIn = true;
    // The buttons are hooked before the boss row is looked up, so leaving and sliding still work
    // when the boss has no row.
    room().onTap(kRoomLeave, askLeave);
    room().onTap(kRoomToggle, [] { slideTo(!state().slidIn); });
    if (auto* skills = room().need<engine::Widget>(kRoomSkills)) {
        skills->setTouchEnabled(true);
        skills->addTouchEventListener([](engine::Widget*, int phase) {
            // The skill box shows only while the finger is down or moving; the other touch phases
            // hide it.
            showSkills(phase == engine::kTouchBegan || phase == engine::kTouchMoved);
        });
    }
    // Must be read while the panel still stands where the layout put it, since slideTo measures
    // both of its goals from here.
    if (engine::Node* panel = room().find(kRoomPanel)) state().panelHome = panel->getPosition();
    if (engine::Node* toggle = room().find(kRoomToggle)) state().toggleHome = toggle->getPosition();
    if (engine::Node* light = room().find(kRoomSkillsLight)) light->setVisible(false);
    const DataRow* row = rowOf(kBossTable, bossId);
    // Without a row the panel stays open but gets no drops, faces, name, figures or skills.
    if (!row) {
        engine::logWarn(kTag, "boss room: boss ", bossId, " has no row in ", kBossTable);
        return;
    }
    buildDrops(*row);
    const std::string face = kFaceFolder + std::to_string(row->integer("BossBigPicture")) + ".png";
    for (int tag : {kRoomFace1, kRoomFace2}) {
        if (auto* frame = room().find<engine::ImageView>(tag)) {
            frame->loadTexture(face);
            frame->setOpacity(0);
        }
    }
    const std::string name = bossRun(g_rich_color.PaleGold, row->text("BossName"));
    if (engine::Node* n = room().find(kRoomName1)) MMR_EditRichText_Plus(n, name);
    if (engine::Node* n = room().find(kRoomName2))
        MMR_EditRichText_Plus(n, name, "居中", std::nullopt, std::nullopt, kNameWidth);
    // The line starts out saying that the boss is there; a later call with false replaces it with
    // the time of the next one.
    setRefreshCurBoss(true);
    // Health, attack and damage reduction come from the monster table, under the same id as the
    // boss; each shows 0 when that row is missing.
    const DataRow* monster = rowOf("wx2_mydb_monster_tbl", bossId);
    setText(kRoomHp, std::to_string(monster ? monster->integer("dwMaxHP") : 0));
    setText(kRoomAttack, std::to_string(monster ? monster->integer("nDC") : 0));
    setText(kRoomReduce, std::to_string(monster ? monster->integer("DamageReducePercent") : 0));
    buildSkills(*row);
}

void UpdateUI_ChallengeBoss_Info() {}

// The strip is released while its panel still exists, and only then is the slot closed. Box handle
// and slide id are cleared so that the next panel does not start with those of this one. Does
// nothing when no panel is open, so UI_ChallengeBoss_Info can call it every time.
void CloseUI_ChallengeBoss_Info() {
    if (!room().isOpen()) return;
    drops().release();
    state().skillsBox = engine::NodeHandle();
    state().slide = 0;
    room().close();
}

void SetVisibleUI_ChallengeBoss_Info(bool visible) { room().setVisible(visible); }
std::optional<bool> GetVisibleUI_ChallengeBoss_Info() { return room().visible(); }
engine::Node* getChallengeBossInfoNode() { return room().root(); }

// Empty when no panel is open. During a slide it already gives the state being slid to.
std::optional<bool> challengeBossInfoSlidIn() {
    if (!room().isOpen()) return std::nullopt;
    return state().slidIn;
}

// An empty alive leaves the line as it stands. The text is used only with false, as the time shown
// after the label; with true it is ignored.
void setRefreshCurBoss(std::optional<bool> alive, const std::string& text) {
    if (!alive) return;
    engine::Node* line = room().find(kRoomRefresh);
    if (!line) return;
    if (*alive) {
        MMR_EditRichText_Plus(line, bossRun(g_rich_color.Green, "Boss已刷新"));
    } else {
        MMR_EditRichText_Plus(line, bossRun(g_rich_color.Yellow, "下次刷新时间:") + bossRun(g_rich_color.Orange, text));
    }
}

// Slides the panel out only if it is in or on its way in, so repeated calls do not restart the
// slide. The toggle is set either way: a call with false also brings back a toggle hidden earlier.
void UIBossInfo_MoveRight(bool hideToggle) {
    if (!room().isOpen()) return;
    if (state().slidIn) slideTo(false);
    if (engine::Node* toggle = room().find(kRoomToggle)) toggle->setVisible(!hideToggle);
}

void loadBossRoomModule() { registerHandler("CallBack_2_118", CallBack_2_118); }

// The strip and the state are function statics that outlive a panel, so both are put back here,
// including the answers still stored for the dialogs.
void resetBossRoom() {
    drops().release();
    state() = RoomState();
}

}  // namespace client
