/*
 * Runs the quest dialogs that NPCs open: main line, bounty, memoir and clan dialogs share one
 * layout and sit on one stack, of which only the topmost counts down. An opening function closes
 * the map, stops the player, refuses a repeat of the topmost dialog, then has open() build the
 * page and fill it through the InitUI function of its kind. The fill reads the quest's table row,
 * lays out rewards and text and starts a one-second timer. A button tap or the end of the
 * countdown leads to complete, go or accept, which send the kind's message or start the walk and
 * then close the dialog. The stack, the map flag and the reward cell offset live in one shared
 * State.
 */
#include "client/quests/NpcQuestDialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "about_quest.pb.h"
#include "about_quest_1.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/PackageInfo.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/QuestTables.h"
#include "client/story/StoryCalls.h"
#include "client/world/Actors.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "client/world/NpcClick.h"

namespace client {
namespace {

constexpr const char* kTag = "questdialog";
constexpr double kStopLockSeconds = 0.1;
// Item rewards take at most this many slots. Experience and gold use the slots right after them,
// so up to six can be filled.
constexpr int kItemSlots = 4;
// A widget tag, not a count: the fill hides the unused slots up to and including this tag.
constexpr int kMissionLastSlot = 16;
constexpr int64_t kExpIcon = 12021;
constexpr int64_t kGoldIcon = 19103;
constexpr const char* kExpImage = "res/UIEditor/varkanshouyou/renwujiequ/img_exp.png";
constexpr const char* kGoldImage = "res/UIEditor/varkanshouyou/renwujiequ/img_jingbi.png";
constexpr const char* kCompleteSuffix = "后自动完成任务";
constexpr const char* kCloseSuffix = "关闭页面";
constexpr const char* kTextIndent = "     ";
constexpr float kNameCentreX = 115;
constexpr int kCompleteEffectTag = 8;
constexpr int kEffectZ = 99999;
// Add_Ani's animation stands this far above the centre of the visible screen.
constexpr float kAddAniRaise = 120;
constexpr float kNameWrap = 120;
constexpr int64_t kTalkTarget = 2;
constexpr int64_t kSpecialMapTarget = 8;

enum class Kind { Main, Bounty, Memoir, Clan };

// One open dialog: what it was opened with, its rewards and its countdown.
struct Dialog {
    // Selects the table, parser, NPC and guide handling, and is what refillTop and repeatsTop
    // compare. It is set once, in newDialog.
    Kind kind = Kind::Main;
    // Selects the visible button, the countdown's suffix and its final action.
    int mode = 0;
    int marker = -1;  // -1 for a main-line dialog, else the mode
    QuestDialogMsg msg;
    int64_t key = 0;
    Mission_Track_Data entry;
    int64_t npcId = 0;
    NpcVisitInfo npc;
    RewardCells rewards;
    // Kept in slot order: the shown items first, then experience, then gold. flyRewards pairs
    // entry i - 1 with slot i, so a change in this order would send icons off from the wrong
    // slots.
    std::vector<int64_t> icons;
    size_t itemRewards = 0;  // every parsed item reward, also past the fourth
    int count = kMissionCountdownSeconds;
    // 0 means that no timer is running.
    int timer = 0;
    ScreenSlot slot{kNewMissionLayout, {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("widget"),
                                        .tap = {.enableTouch = true}}};
};

struct State {
    // Dialogs are held by pointer so that their addresses stay the same when the vector grows; the
    // tap handlers and the timer keep raw Dialog pointers.
    std::vector<std::unique_ptr<Dialog>> stack;  // the topmost last
    // Handed out by getReWardIconID when no dialog is open, so that it can always return a
    // reference.
    std::vector<int64_t> noIcons;
    // Set when an opening dialog closed the map; complete() reads it to bring the map back.
    bool mapFlag = false;
    // Half the width of a reward slot, used as both x and y of a centred icon: a slot 80 wide
    // gives 40 and an icon at (40, 40). open() sets it before the first fill.
    float rewardItemSize = 0;
    int opened = 0;
    // Asked on every tick of the topmost dialog unless that is a memoir one. An empty function
    // counts as no guide.
    std::function<bool()> guideStep = [] { return Is_NoobsHelp(); };
};

State& state() {
    static State s;
    return s;
}

Dialog* topDialog() { return state().stack.empty() ? nullptr : state().stack.back().get(); }

// Compares addresses only and never reads through d.
bool isTop(const Dialog* d) { return d && topDialog() == d; }

// Lays the text out from the widget's top edge down.
void layRichText(engine::Node* widget, const std::string& text, const std::string& align) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, text, align, 0, widget->getContentSize().height);
}

// Builds the prefix that sets size and colour for the text after it; size 18 gives "</F1,18,", the
// colour and then ",noneF/>".
std::string fontRun(int size, std::string_view colour) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>";
}

// Only the three finishing modes announce an automatic completion. The go and accept modes share
// the other wording.
const char* suffixOf(int mode) {
    switch (mode) {
    case MissionComplete:
    case MemoirComplete:
    case ClanCompleted: return kCompleteSuffix;
    default: return kCloseSuffix;
    }
}

// Two runs in one string: with count 5, "5秒" in red and then the mode's suffix in pale gold.
void writeCountdown(Dialog& d) {
    const std::string text = fontRun(22, g_rich_color.Red) + std::to_string(d.count) + "秒" +
                             fontRun(22, g_rich_color.PaleGold) + suffixOf(d.mode);
    layRichText(d.slot.need(kMissionCountdown), text, "右对齐");
}

// Takes the dialog off the stack and removes its root; the others stay as they are.
void closeDialog(Dialog* d) {
    auto& stack = state().stack;
    const auto it = std::find_if(stack.begin(), stack.end(),
                                 [d](const std::unique_ptr<Dialog>& p) { return p.get() == d; });
    // Reached for null and for a dialog that has already gone, so closing with an empty stack does
    // nothing.
    if (it == stack.end()) return;
    // Ownership moves to a local, so the dialog has left the stack before its page closes and is
    // destroyed when this function returns. Callers must not use d afterwards.
    const std::unique_ptr<Dialog> gone = std::move(*it);
    stack.erase(it);
    gone->slot.close();
}

void endCountdown(Dialog& d) {
    if (d.timer != 0) d.slot.deleteTimer(d.timer);
    d.timer = 0;
}

int64_t freeBagCells() {
    return static_cast<int64_t>(PackageInfo.getPackageTotalNum(g_PackageType.Bag)) -
           PackageInfo.roleBagGridNum();
}

// Needs the page still open, since it reads the positions of the panel and the slots. It runs from
// the last slot to the first and takes four icons at most: with three items, experience and gold
// there are five icons, and gold stays behind.
void flyRewards(Dialog& d) {
    engine::Node* panel = d.slot.find(kMissionPanel);
    const engine::Vec2 origin = panel ? panel->getPosition() : engine::Vec2{};
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    for (int i = std::min<int>(kItemSlots, static_cast<int>(d.icons.size())); i >= 1; --i) {
        engine::Node* slotNode = d.slot.find(kMissionFirstSlot - 1 + i);
        if (!slotNode) continue;
        const engine::Vec2 at = slotNode->getPosition();
        icons.push_back(static_cast<int>(d.icons[static_cast<size_t>(i - 1)]));
        // Adds the panel's and the slot's positions and shifts them by half of what the visible
        // screen has beyond 960 by 640. At 1136 by 640 that is 88 to the right, less 5, and
        // nothing upwards; y also gains half the slot's height.
        points.push_back({origin.x + at.x + (visibleSize.width - 960) / 2 - 5,
                          origin.y + at.y + (visibleSize.height - 640) / 2 +
                              slotNode->getContentSize().height / 2});
    }
    if (!icons.empty()) DropsManager::get_instance().RewardMoveToBag(icons, points);
}

void sendMemoir(int cmd, const Dialog& d) {
    // Generic because the accept and finish messages are separate types that carry the same four
    // fields.
    auto fill = [&d](auto& m) {
        m.set_nquestid(static_cast<int32_t>(d.entry.nQuestId));
        m.set_dwtmpid(static_cast<uint32_t>(d.npc.dwtmpid));
        m.set_xdes(static_cast<int32_t>(d.npc.xDes));
        m.set_ydes(static_cast<int32_t>(d.npc.yDes));
    };
    if (cmd == make_cmd(9, 21)) {
        netData::stRecMemoirQuest m;
        fill(m);
        send_msg(cmd, m);
    } else {
        netData::stFinMemoirQuest m;
        fill(m);
        send_msg(cmd, m);
    }
}

// Runs on a tap and, through act, when the countdown ends, so the sound plays in both cases. d is
// destroyed on either way out.
void complete(Dialog* d) {
    playButtonSound();
    State& s = state();
    // Comes before the bag check, so the map returns even when the completion is then refused. The
    // flag is cleared so that it is pushed once.
    if (s.mapFlag) {
        s.mapFlag = false;
        PushUI(UI_Map_Current());
    }
    // Compares with every parsed item reward, not only the four shown: six rewards and five free
    // cells are refused. The dialog then closes without sending a completion.
    if (freeBagCells() < static_cast<int64_t>(d->itemRewards)) {
        pushMsg(kMissionBagFullMsg);
        endCountdown(*d);
        closeDialog(d);
        return;
    }
    // Uses marker and not mode: a main-line dialog in MissionComplete has marker -1 and so reaches
    // the default case, which sends the function name from its message, instead of the bounty's
    // finish message.
    switch (d->marker) {
    case MissionComplete: send_msg(make_cmd(9, 59), netData::stNewLoopFinish()); break;
    case MemoirComplete: sendMemoir(make_cmd(9, 22), *d); break;
    case ClanCompleted: {
        netData::stGetCQuestReward m;
        m.set_questlevel(static_cast<int32_t>(getJiaZuMisInfo().QuestLevel));
        send_msg(make_cmd(9, 81), m);
        break;
    }
    default: {
        netData::stQuestCallFunc m;
        m.set_funcname(d->msg.Fun);
        send_msg(make_cmd(9, 15), m);
    }
    }
    endCountdown(*d);
    // Must come before closeDialog, which takes away the slots and the icon list this reads.
    flyRewards(*d);
    closeDialog(d);
}

// Walks towards the first main-line quest's target.
void walkToMainTarget() {
    // Does nothing when no main-line quest is tracked.
    const std::optional<size_t> at = Find_ZhuXianMission();
    if (!at) return;
    const Mission_Track_Data& e = getMissionTotal()[*at];
    const DataRow* quest = questRow("mydb_questinfo_tbl", e.dwID);
    const ActorKey role = Player_GetMainRole();
    // Shared by talk targets and by quests whose kill count is reached. The quest row may be null
    // here; that ends in the same logged return as a missing NPC row.
    auto toEndNpc = [&] {
        const DataRow* npc =
            quest ? questRow("mydb_npcgen_tbl", questNumber(*quest, "szEndNpcList")) : nullptr;
        if (!npc) {
            engine::logError(kTag, "main-line quest ", e.dwID, " has no hand-in NPC row");
            return;
        }
        Player_RunTo(role, npc->integer("PointX"), npc->integer("PointY"), false, true, true,
                     true);
        Player_Action_List(std::nullopt, kArrivalAction);
    };
    if (e.MissionTargetType == kTalkTarget) {
        toEndNpc();
    } else if (e.MissionTargetType == kSpecialMapTarget) {
        // Any other status falls through without a move, because the target type has already
        // chosen this branch.
        if (e.byQuestStatus == 0 || e.byQuestStatus == 1) Find_MapCategory(e.MapID);
    } else if (e.NowMonsterNum >= e.ShouldMonsterNum) {
        // The count decides between handing in and fighting: 10 of 10 walks to the hand-in NPC,
        // while 9 of 10 goes to the monster.
        toEndNpc();
    } else {
        // Only the first monster of the list is used as the destination, and the walk is followed
        // by the auto-fight action instead of the arrival action.
        const std::optional<int64_t> monster =
            quest ? firstQuestMonster(quest->text("szNeedMonsterList")) : std::nullopt;
        const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
        const DataRow* row = monster && monsters ? monsters->row(*monster) : nullptr;
        if (!row) {
            engine::logError(kTag, "main-line quest ", e.dwID, " names no monster with a row");
            return;
        }
        Player_RunTo(role, row->integer("PointX"), row->integer("PointY"), false, true, false,
                     false);
        Player_Action_List(std::nullopt, kAutoFightAction, MainLine);
    }
}

// The walk takes its target from the tracked missions and not from d, which only supplies the
// countdown and the page to end.
void go(Dialog* d) {
    walkToMainTarget();
    endCountdown(*d);
    closeDialog(d);
}

// Bounty, memoir and clan dialogs send their own request. A main-line dialog has marker -1, so it
// sends nothing and just closes.
void accept(Dialog* d) {
    switch (d->marker) {
    case BountyAccept: {
        netData::stNewLoopStateLink m;
        m.set_clinktype(1);
        send_msg(make_cmd(9, 58), m);
        break;
    }
    case MemoirAccept: sendMemoir(make_cmd(9, 21), *d); break;
    case ClanAchieve: send_msg(make_cmd(9, 84), netData::stAcceptClanQuest()); break;
    default: break;
    }
    endCountdown(*d);
    closeDialog(d);
}

// What the mode's button does, for the countdown's end.
void act(Dialog* d) {
    switch (d->mode) {
    case MissionComplete:
    case MemoirComplete:
    case ClanCompleted: complete(d); break;
    case MissionGo:
    case ClanContinue: go(d); break;
    default: accept(d);
    }
}

bool tick(Dialog* d) {
    State& s = state();
    // This check and the next touch only the stack and d's address; the dialog itself is read
    // after it is known to be the topmost one.
    if (s.stack.empty()) return false;
    // A covered dialog waits for the ones above it to go.
    if (!isTop(d)) return true;
    // While the guide is showing, the dialog is hidden and its count stands still; it reappears on
    // the first tick after the guide ends. Memoir dialogs skip this and keep counting.
    if (d->kind != Kind::Memoir) {
        const bool guide = s.guideStep && s.guideStep();
        d->slot.setVisible(!guide);
        if (guide) return true;
    }
    --d->count;
    writeCountdown(*d);
    if (d->count > 0) return true;
    // Cleared before act so that endCountdown does not delete the timer whose callback is running;
    // the false below ends it. By then act has destroyed the dialog, so d must not be read after
    // the call.
    d->timer = 0;
    act(d);
    return false;
}

// A main-line dialog shows the quest's hand-in NPC, looked up through its message, and gives 0
// when the quest has no row. A bounty dialog shows one fixed NPC whatever npcId holds.
int64_t npcOf(const Dialog& d) {
    switch (d.kind) {
    case Kind::Bounty: return kBountyNpc;
    case Kind::Memoir: return d.npcId;
    case Kind::Clan: return d.npcId;
    case Kind::Main: break;
    }
    const DataRow* quest = questRow("mydb_questinfo_tbl", d.msg.questId);
    return quest ? questNumber(*quest, "szEndNpcList") : 0;
}

void showNpc(Dialog& d) {
    showNpcPortrait(d.slot.need(kMissionPortrait), d.slot.need(kMissionNpcName), npcOf(d));
}

// The reward text, the parser and the collector of the dialog's kind; the text of its mode;
// experience and gold (main line and bounty only).
struct KindFill {
    // Stays empty when the table row is missing, which is logged. The dialog then still opens,
    // with no rewards and no quest text.
    std::string rewardText;
    void (*parse)(RewardCells&, const std::string&) = nullptr;
    void (*collect)(const std::string&, std::vector<int64_t>*) = nullptr;
    std::string text;
    int64_t exp = 0;
    int64_t gold = 0;
};

// Reads mode as well as kind, so both must be up to date before a fill: the accepting and
// finishing texts come from different columns of the same row.
KindFill kindFill(const Dialog& d) {
    KindFill f;
    switch (d.kind) {
    case Kind::Main: {
        f.parse = Mission_RewardId;
        f.collect = RewardIconID_Display;
        f.text = d.msg.Content;
        if (const DataRow* q = questRow("mydb_questinfo_tbl", d.msg.questId)) {
            f.rewardText = rewardText(*q, "szRewardsItemList");
            f.exp = q->integer("nexpnum");
            f.gold = q->integer("ngoldnum");
        } else {
            engine::logError(kTag, "main-line quest ", d.msg.questId, " has no row");
        }
        // Returns before the indent is added below: the main-line text comes complete from its
        // message, while the other kinds start with five spaces.
        return f;
    }
    case Kind::Bounty: {
        f.parse = RiChang_Mission_RewardId;
        f.collect = Richang_RewardIconID_Display;
        if (const DataRow* r = questRow("mydb_Sse_tbl", d.key)) {
            f.rewardText = rewardText(*r, "chAwardItem");
            f.text = questString(
                r->integer(d.mode == BountyAccept ? "dwQuestDesc" : "dwQuestComplete"));
            f.exp = r->integer("dwRewardExp");
            f.gold = r->integer("dwRewardGold");
        } else {
            engine::logError(kTag, "bounty ring ", d.key, " has no row");
        }
        break;
    }
    case Kind::Memoir: {
        f.parse = Memoir_Mission_RewardId;
        f.collect = Momeir_RewardIconID_Display;
        if (const DataRow* r = questRow("mydb_MemoirQuest_tbl", d.entry.nQuestId)) {
            f.rewardText = rewardText(*r, "chItem");
            f.text = questString(
                r->integer(d.mode == MemoirAccept ? "dwQuestaccept" : "dwQuestComplete"));
        } else {
            engine::logError(kTag, "memoir quest ", d.entry.nQuestId, " has no row");
        }
        break;
    }
    case Kind::Clan: {
        f.parse = JiaZu_Mission_RewardId;
        f.collect = JiaZu_RewardIconID_Display;
        if (const DataRow* r = questRow("mydb_questclaninfo_tbl", d.key)) {
            f.rewardText = rewardText(*r, "strReward");
            f.text = questString(
                r->integer(d.mode == ClanCompleted ? "dwQuestComplete" : "dwQuestDesc"));
        } else {
            engine::logError(kTag, "clan quest row ", d.key, " has no row");
        }
        break;
    }
    }
    f.text = kTextIndent + f.text;
    return f;
}

// Fills one slot with the experience or gold picture, its amount and its name, and appends the
// icon id so that it can fly to the bag. Without the slot nothing is appended, which keeps the ids
// in step with the slots.
void showAmount(Dialog& d, int slotTag, const char* image, int64_t amount, const char* name,
                int64_t icon) {
    engine::Node* slotNode = d.slot.find(slotTag);
    if (!slotNode) {
        engine::logError(kTag, "layout \"", kNewMissionLayout, "\" has no reward slot ", slotTag);
        return;
    }
    slotNode->setVisible(true);
    engine::Ref<engine::ImageView> img = engine::ImageView::create(image);
    img->setAnchorPoint({0.5f, 0.5f});
    Change_Layout(d.slot.root(), slotTag, img.get(), amount, name);
    img->setPosition(state().rewardItemSize, state().rewardItemSize);
    d.icons.push_back(icon);
}

void fill(Dialog& d) {
    // A dialog filled again starts from nothing: no rewards, no icons, one countdown.
    endCountdown(d);
    d.rewards = {};
    d.icons.clear();
    const KindFill f = kindFill(d);
    // The parser makes the cells to show and the collector lists icon ids from the same text.
    // Their lengths can differ: a bounty text with three items gives one cell and three ids, and
    // the list is cut to one below.
    if (f.parse) f.parse(d.rewards, f.rewardText);
    if (f.collect) f.collect(f.rewardText, &d.icons);
    // Taken before the limit of four is applied, because complete() needs room for all of them.
    d.itemRewards = d.rewards.cells.size();
    const size_t n = std::min<size_t>(kItemSlots, d.itemRewards);
    // Slots count from 1 and rewards from 0. With two rewards, slots 1 and 2 are filled and slots
    // 3 and 4 hidden for now; experience and gold may show them again below.
    for (int i = 1; i <= kItemSlots; ++i) {
        const int tag = kMissionFirstSlot - 1 + i;
        engine::Node* slotNode = d.slot.find(tag);
        if (!slotNode) continue;
        const size_t at = static_cast<size_t>(i - 1);
        slotNode->setVisible(at < n);
        if (at >= n) continue;
        engine::Node* cell = d.rewards.cells[at].get();
        // No count label is added here because the cell was already created with its count.
        Change_Layout(d.slot.root(), tag, cell, 0, d.rewards.names[at], true);
        cell->setPosition(state().rewardItemSize, state().rewardItemSize);
    }
    // Icon ids of rewards past the fourth do not fly; experience and gold follow the shown ones.
    if (d.icons.size() > n) d.icons.resize(n);
    // The first slot after the shown items. With two items, experience takes the third slot and
    // gold the fourth; without experience, gold moves up to the third. With five items n is 4, so
    // experience takes the fifth.
    int next = kMissionFirstSlot + static_cast<int>(n);
    if (f.exp != 0) showAmount(d, next++, kExpImage, f.exp, "经验", kExpIcon);
    if (f.gold != 0) showAmount(d, next++, kGoldImage, f.gold, "金币", kGoldIcon);
    for (int tag = next; tag <= kMissionLastSlot; ++tag) {
        if (engine::Node* slotNode = d.slot.find(tag)) slotNode->setVisible(false);
    }
    layRichText(d.slot.need(kMissionText), fontRun(18, g_rich_color.PaleGold) + f.text, "左对齐");
    // A refilled dialog gets the full time again, and the text is written at once instead of
    // waiting a second for the first tick.
    d.count = kMissionCountdownSeconds;
    writeCountdown(d);
    Dialog* self = &d;
    d.timer = d.slot.timer([self] { return tick(self); }, 1.0, std::nullopt, "任务倒计时");
}

// Whether the new dialog repeats the topmost one's data.
bool repeatsTop(Kind kind, int64_t key, int64_t questId) {
    const Dialog* top = topDialog();
    if (!top || top->kind != kind) return false;
    switch (kind) {
    case Kind::Main: return true;
    case Kind::Memoir: return top->entry.nQuestId == questId;
    default: return top->key == key;
    }
}

// Runs before the repeat check in each opening function, so a refused opening has also closed the
// map and stopped the player.
void beforeOpening() {
    if (getMapCurrentMainNode()) {
        state().mapFlag = true;
        CloseUI_Map_Current();
    }
    Player_StopMove(std::nullopt, kStopLockSeconds);
}

engine::Node* open(std::unique_ptr<Dialog> made) {
    // Still valid after the move below, which hands over the pointer and leaves the Dialog where
    // it is.
    Dialog& d = *made;
    noteMissionDialogOpened();
    engine::Layout* root = d.slot.open("no NPC quest dialog");
    // Nothing is on the stack yet, so a layout that fails to open simply drops the new dialog.
    if (!root) return nullptr;
    // Must come before the InitUI call below, which fills whatever dialog is topmost.
    state().stack.push_back(std::move(made));
    Dialog* self = &d;
    d.slot.onTap(kMissionCompleteButton, [self] { complete(self); });
    d.slot.onTap(kMissionGoButton, [self] { go(self); });
    d.slot.onTap(kMissionAcceptButton, [self] { accept(self); });
    if (engine::Node* shown = d.slot.need(kMissionShown)) shown->setVisible(true);
    if (engine::Node* panel = d.slot.need(kMissionPanel)) panel->setPositionY(10);
    // The two flags exclude each other, so exactly one of the three buttons is shown; accept is
    // the one for all remaining modes.
    const bool completeOnly = d.mode == MissionComplete || d.mode == MemoirComplete ||
                              d.mode == ClanCompleted;
    const bool goOnly = d.mode == MissionGo || d.mode == ClanContinue;
    if (engine::Node* b = d.slot.need(kMissionCompleteButton)) b->setVisible(completeOnly);
    if (engine::Node* b = d.slot.need(kMissionGoButton)) b->setVisible(goOnly);
    if (engine::Node* b = d.slot.need(kMissionAcceptButton)) b->setVisible(!completeOnly && !goOnly);
    if (engine::Node* first = d.slot.need(kMissionFirstSlot)) {
        state().rewardItemSize = first->getContentSize().width / 2;
    }
    showNpc(d);
    // The caller has already stored the data in the dialog. It is passed back in so that the first
    // fill and later refills take the same path.
    switch (d.kind) {
    case Kind::Main: InitUI_New_Mission_Reward(d.msg, d.mode); break;
    case Kind::Bounty: InitUI_RiChang_Mission_Reward(d.key, d.mode); break;
    case Kind::Memoir: InitUI_ZhuanJi_Mission_Reward(d.entry, d.mode); break;
    case Kind::Clan: InitUI_JiaZu_Mission_Reward(d.key, d.mode); break;
    }
    Add_Ani_CompleteButton(d.slot.find(kMissionCompleteButton));
    return root;
}

// Fills the topmost dialog again with the data set gives it and the mode, when it is of the
// kind; else nothing (logged).
template <class Set>
void refillTop(Kind kind, const char* filler, int mode, const Set& set) {
    // The stack is the only way to the dialog, so a refill cannot reach one that is covered by
    // another.
    Dialog* d = topDialog();
    if (!d || d->kind != kind) {
        engine::logError(kTag, filler, ": the topmost quest dialog is not of its kind");
        return;
    }
    set(*d);
    // Data and mode are both in place before fill, which picks its row and text from them.
    d->mode = mode;
    fill(*d);
}

std::unique_ptr<Dialog> newDialog(Kind kind, int mode) {
    auto d = std::make_unique<Dialog>();
    d->kind = kind;
    d->mode = mode;
    // Keeps a main-line mode from being taken for a bounty, memoir or clan mode when messages are
    // chosen.
    d->marker = kind == Kind::Main ? -1 : mode;
    return d;
}

// The reward items of a text: ids with an item row, in order.
std::vector<RewardItem> knownItems(const std::string& text, RewardForm form) {
    std::vector<RewardItem> items = parseRewardText(text, form);
    std::erase_if(items, [](const RewardItem& r) {
        if (findItemBase(r.itemId)) return false;
        engine::logError(kTag, "reward item ", r.itemId, " has no row; skipped");
        return true;
    });
    return items;
}

void parseInto(RewardCells& out, const std::string& text, RewardForm form, bool onlyFirst = false) {
    std::vector<RewardItem> items = knownItems(text, form);
    // Cut after the filter, so the one kept is the first item that has a row: an unknown id
    // followed by A and B leaves A.
    if (onlyFirst && items.size() > 1) items.resize(1);
    for (const RewardItem& r : items) {
        std::optional<RewardSprite> sprite = RewardSprite_Display(r.itemId, r.count);
        // Skipped before any of the three lists grows, so cells, counts and names keep matching
        // indexes.
        if (!sprite) continue;
        out.cells.push_back(sprite->cell);
        out.counts.push_back(std::to_string(r.count));
        out.names.push_back(sprite->name);
    }
}

void collectInto(const std::string& text, RewardForm form, std::vector<int64_t>* icons) {
    // Null means the list of the topmost dialog, or the shared spare list when none is open.
    std::vector<int64_t>& list = icons ? *icons : getReWardIconID();
    // The lookup needs no null check because knownItems has dropped the ids without an item row.
    for (const RewardItem& r : knownItems(text, form)) list.push_back(findItemBase(r.itemId)->IconID);
}

}  // namespace

engine::Node* UI_New_Mission_Reward(const QuestDialogMsg& msg, int mode) {
    beforeOpening();
    if (repeatsTop(Kind::Main, 0, 0)) return nullptr;
    std::unique_ptr<Dialog> d = newDialog(Kind::Main, mode);
    d->msg = msg;
    return open(std::move(d));
}

engine::Node* UI_New_Mission_Reward(int64_t key, int mode, int64_t npcKind) {
    beforeOpening();
    Kind kind;
    if (npcKind == kBountyNpc) {
        kind = Kind::Bounty;
    } else if (npcKind == kClanNpcId || (npcKind != 0 && npcKind == getJiaNpc_Id())) {
        kind = Kind::Clan;
    } else {
        engine::logError(kTag, "no quest dialog for NPC kind ", npcKind);
        return nullptr;
    }
    if (repeatsTop(kind, key, 0)) return nullptr;
    std::unique_ptr<Dialog> d = newDialog(kind, mode);
    d->key = key;
    d->npcId = npcKind;
    return open(std::move(d));
}

engine::Node* memoirQuestDialog(const Mission_Track_Data& entry, int mode, int64_t npcId,
                                const NpcVisitInfo& npc) {
    beforeOpening();
    if (repeatsTop(Kind::Memoir, 0, entry.nQuestId)) return nullptr;
    std::unique_ptr<Dialog> d = newDialog(Kind::Memoir, mode);
    d->entry = entry;
    d->npcId = npcId;
    d->npc = npc;
    return open(std::move(d));
}

// The quest messages and the world's NPC click open their dialogs through this form, which
// pushes the dialog itself: by kind, a memoir dialog for the entry, a bounty or clan dialog for
// the entry's key, else the main-line dialog of the last 9-17 reply.
void UI_New_Mission_Reward(const Mission_Track_Data& entry, int mode, int64_t kind, int64_t npcId,
                           const NpcVisitInfo& npc) {
    engine::logDebug(kTag, "UI_New_Mission_Reward quest ", entry.nQuestId, " mode ", mode, " kind ",
                     kind, " npc ", npcId, " tmp ", npc.dwtmpid);
    if (kind == MemoirLine) {
        PushUI(memoirQuestDialog(entry, mode, npcId, npc));
    } else if (kind == kBountyNpc || kind == kClanNpcId) {
        // The entry's quest id serves as the table key here, and kind doubles as the NPC, so npcId
        // and npc play no part for bounty and clan dialogs.
        PushUI(UI_New_Mission_Reward(entry.nQuestId, mode, kind));
    } else {
        PushUI(UI_New_Mission_Reward(Mission_Msg, mode));
    }
}

void InitUI_New_Mission_Reward(const QuestDialogMsg& data, int mode) {
    refillTop(Kind::Main, "InitUI_New_Mission_Reward", mode, [&](Dialog& d) { d.msg = data; });
}

void InitUI_RiChang_Mission_Reward(int64_t key, int mode) {
    refillTop(Kind::Bounty, "InitUI_RiChang_Mission_Reward", mode, [&](Dialog& d) { d.key = key; });
}

void InitUI_ZhuanJi_Mission_Reward(const Mission_Track_Data& entry, int mode) {
    refillTop(Kind::Memoir, "InitUI_ZhuanJi_Mission_Reward", mode,
              [&](Dialog& d) { d.entry = entry; });
}

void InitUI_JiaZu_Mission_Reward(int64_t index, int mode) {
    refillTop(Kind::Clan, "InitUI_JiaZu_Mission_Reward", mode, [&](Dialog& d) { d.key = index; });
}

void CloseUI_New_Mission_Reward() { closeDialog(topDialog()); }
void UpdateUI_New_Mission_Reward() {}

// Despite the name this returns how many dialogs are open; 0 means none.
int getNewMissionNode() { return static_cast<int>(state().stack.size()); }

// The reference belongs to the topmost dialog, so it must not be kept once that dialog closes.
std::vector<int64_t>& getReWardIconID() {
    Dialog* top = topDialog();
    return top ? top->icons : state().noIcons;
}

engine::Node* topNewMissionDialog() {
    const Dialog* top = topDialog();
    return top ? top->slot.root() : nullptr;
}

// Level 0 is the dialog opened first, not the topmost. A level at or past the stack's size gives
// nothing.
std::optional<int> newMissionCountdown(size_t level) {
    const auto& stack = state().stack;
    if (level >= stack.size()) return std::nullopt;
    return stack[level]->count;
}

// Returned by reference so that the check can be replaced; resetNpcQuestDialog puts the default
// back.
std::function<bool()>& missionGuideStepShowing() { return state().guideStep; }

void Change_Layout(engine::Node* parent, int slotTag, engine::Node* icon, int64_t count,
                   const std::optional<std::string>& name, bool hideCount) {
    engine::Node* slotNode = parent ? FindWidByTag(parent, slotTag) : nullptr;
    if (!slotNode || !icon) {
        engine::logError(kTag, "no reward slot ", slotTag, " to fill");
        return;
    }
    // Emptied first, so filling a slot again replaces its icon and labels instead of piling them
    // up.
    slotNode->removeAllChildren();
    slotNode->addChild(icon);
    // Counts of 0 and 1 get no number, nor does a slot whose caller hides it.
    if (!hideCount && count != 0 && count != 1) {
        engine::Ref<engine::Text> label = engine::Text::create(Change_Num(count), "Arial", 18);
        label->setAnchorPoint({0, 0});
        label->setPosition(10, 10);
        label->setTextAreaSize({60, 0});
        label->setTextHorizontalAlignment(engine::TextHAlignment::Right);
        slotNode->addChild(label.get());
    }
    if (name) {
        engine::Ref<engine::Text> label = engine::Text::create(*name, "Arial", 18);
        // Measured before the text area is set, while the name is still one line. A name 150 wide
        // will wrap at 120 and is placed at -38 instead of -20; one of exactly 120 stays at -20.
        const bool wide = label->getAutoRenderSize().width > kNameWrap;
        label->setAnchorPoint({0, 0});
        label->setTextAreaSize({kNameWrap, 0});
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setPosition(-18, wide ? -38 : -20);
        slotNode->addChild(label.get());
    }
}

// Returns false only when the NPC has no row. A null widget or one of another type is passed over,
// and the result is still true.
bool showNpcPortrait(engine::Node* portrait, engine::Node* name, int64_t npcId) {
    const DataRow* npc = questRow("mydb_npcgen_tbl", npcId);
    if (!npc) {
        engine::logError(kTag, "no NPC row for the dialog's NPC ", npcId);
        return false;
    }
    if (auto* face = dynamic_cast<engine::ImageView*>(portrait)) {
        face->loadTexture("res/img/Face/" + std::to_string(npc->integer("Body")) + ".png");
    }
    if (auto* label = dynamic_cast<engine::Text*>(name)) {
        label->setString(npc->text("NpcName"));
        label->setFontSize(22);
        label->setColor(g_color.PaleGold);
        // Measured after the text and font size are set, as both change the width. A name 60 wide
        // goes to x = 115 - 30 = 85, so names of any length share one centre.
        label->setPositionX(kNameCentreX - label->getAutoRenderSize().width / 2);
    }
    return true;
}

// Whole-number division drops the rest: 15000 becomes "1万", 99999999 becomes "9999万" and 9999
// stays as it is.
std::string Change_Num(int64_t n) {
    if (n >= 100000000) return std::to_string(n / 100000000) + "亿";
    if (n >= 10000) return std::to_string(n / 10000) + "万";
    return std::to_string(n);
}

void Add_Ani_CompleteButton(engine::Node* button) {
    if (!button) return;
    engine::Ref<engine::Node> ani =
        loadAnimation_Plus_s("Effect_Action/44072", 0.5, 0.5, -1, {}, AnimationOwner(1));
    if (!ani) return;
    const engine::Size size = button->getContentSize();
    ani->setPosition(size.width / 2, size.height / 2);
    button->addChild(ani.get(), kEffectZ, kCompleteEffectTag);
}

// The two unnamed numbers are ignored; 0.5 is passed for both. The place comes from the visible
// screen and not from the parent's size: 960 by 640 gives (480, 440).
void Add_Ani(engine::Node* parent, const std::string& name, std::optional<double>, std::optional<double>,
             double loops, int tag) {
    if (!parent) return;
    engine::Ref<engine::Node> ani = loadAnimation_Plus_s(name, 0.5, 0.5, loops, {}, AnimationOwner(1));
    if (!ani) return;
    ani->setPosition(visibleSize.width / 2, visibleSize.height / 2 + kAddAniRaise);
    parent->addChild(ani.get(), kEffectZ, tag);
}

// Gives nothing both for an item without a row and for one whose icon cannot be made; parseInto
// skips the reward in either case.
std::optional<RewardSprite> RewardSprite_Display(int64_t itemId, int64_t count) {
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item) return std::nullopt;
    engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(itemId, false, count);
    if (!cell) return std::nullopt;
    return RewardSprite{cell, item->szName};
}

void Mission_RewardId(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::MainLine);
}
// Shows one reward only, while its collector below lists the icons of all; the fill trims the
// difference.
void RiChang_Mission_RewardId(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::Bounty, true);
}
void JiaZu_Mission_RewardId(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::Clan);
}
void Memoir_Mission_RewardId(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::Memoir);
}
// Keeps every branch reward, where the next function keeps only the first one with an item row.
void YinChang_Mission_RewardId_Two(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::Branch);
}
void YinChang_Mission_RewardId(RewardCells& out, const std::string& text) {
    parseInto(out, text, RewardForm::Branch, true);
}

void RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons) {
    collectInto(text, RewardForm::MainLine, icons);
}
void Richang_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons) {
    collectInto(text, RewardForm::Bounty, icons);
}
void JiaZu_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons) {
    collectInto(text, RewardForm::Clan, icons);
}
void Momeir_RewardIconID_Display(const std::string& text, std::vector<int64_t>* icons) {
    collectInto(text, RewardForm::Memoir, icons);
}

// Shared with the default NPC dialog, so the total covers both sorts of dialog, including attempts
// whose layout did not open.
void noteMissionDialogOpened() { ++state().opened; }
int missionDialogsOpened() { return state().opened; }

// The stored message that the next main-line dialog is opened from. An open dialog works on its
// own copy, so a change here does not alter it.
QuestDialogMsg& questDialogMsg() { return Mission_Msg; }

void resetNpcQuestDialog() {
    State& s = state();
    while (!s.stack.empty()) closeDialog(s.stack.back().get());
    // The dialogs above were closed without completing, so no message is sent for them and a
    // remembered map is forgotten instead of reopened.
    s.mapFlag = false;
    s.rewardItemSize = 0;
    s.opened = 0;
    s.guideStep = [] { return Is_NoobsHelp(); };
    s.noIcons.clear();
}

}  // namespace client
