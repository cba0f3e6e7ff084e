/*
 * Keeps a record of one room and redraws the open screen from it: the opening call and later room
 * notices copy the members into three slots, and Update_Home and Add_RolePic turn those slots into
 * widgets. Taps mostly just send a command, and the handlers change the record when the answer
 * comes; a kick bridges the two by remembering its slot in between. The record outlives the
 * screen, so closing and leaving are separate steps. The call popup runs beside this with its own
 * screen slot, its own small state and a countdown that ends in the same teleport as its button.
 */
#include "client/copies/RoomScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "about_logic_1.pb.h"
#include "client/copies/NewCopies.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/duels/DuelCalls.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "多人副本08". Arrays by slot - 1.
constexpr int kNumber = 60801, kCondition = 60802;
// Slot 1 has no kick button, recruit button or empty mark, so its entries are 0 and code using
// those arrays must stay on slots 2 and 3. Slot 2 reads index 1, for example kick tag 60852.
constexpr std::array<int, 3> kFrames = {60811, 60812, 60813}, kMapTexts = {60821, 60822, 60823},
                             kNameTexts = {60831, 60832, 60833}, kFightTexts = {60841, 60842, 60843},
                             kKicks = {0, 60852, 60853}, kRecruits = {0, 60862, 60863},
                             kEmptyMarks = {0, 60872, 60873};
constexpr int kClose = 60881, kLeave = 60882, kStart = 60883, kAlter = 60884, kExtra = 60885;
// Added to the leave button's x for a viewer who is not the leader, whose start and condition
// buttons are hidden.
constexpr float kMemberLeaveShift = 340;
constexpr float kMapWidth = 165, kNameWidth = 202, kFightWidth = 170, kModelDrop = 40;
constexpr int kModelZ = 666;
constexpr int64_t kModelSex0 = 202002, kModelSex1 = 201002;
constexpr int kStandAction = 7, kModelDirection = 4;
constexpr const char* kFilledFrame = "res/UIEditor/zerarurezudare/leitai/LT_01.png";
constexpr const char* kEmptyFrame = "res/UIEditor/zerarurezudare/leitai/LT_02_2.png";
constexpr double kRecruitCooldown = 10;
constexpr int kWorldChat = 7;
// Reasons and start codes whose row names a player.
constexpr int kNamedStartCodes[] = {2, 3, 5, 6};

// "多人召唤".
constexpr int kCallBody = 60901, kCallCountdown = 60902, kCallTeleport = 60903, kCallCancel = 60904,
              kCallOk = 60905;
constexpr float kCallBodyWidth = 391;
// Both the first number drawn and the count of one-second firings before the teleport.
constexpr int kCallSeconds = 10;
// Values of a map row's nSpecialMark that choose the copy's name in the call popup: 33 takes the
// fixed name, 27 looks it up in the instance table.
constexpr int kSoulBannerMark = 33, kNewCopyMark = 27;
// The row whose AreaName the popup shows and also the target sent by teleport, so the text and the
// destination stay in step.
constexpr int kGatheringArea = 102;

// Put in front of a run of text; a sentence that highlights a word has to repeat this tag
// afterwards to return to the base colour.
const std::string kPaleGold = "</F1,20,246-208-162-255,noneF/>";
const std::string kBlue = "</F1,20,68-138-202-255,noneF/>";

// Built on first use and kept for the whole run; openings and closings reuse this one slot, and
// the helpers find their widgets through it.
ScreenSlot& page() {
    static ScreenSlot slot("多人副本08", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& callPage() {
    static ScreenSlot slot("多人召唤", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                     .tap = {.enableTouch = true}});
    return slot;
}

// Lives in a function-local static, not in the screen, so reopening without room data can still
// draw the last known room.
struct RoomScreenState {
    // Whether the viewer opened the screen as leader. It is fixed at opening and not worked out
    // again from the member list, and it decides which buttons Update_Home shows.
    bool muster = false;
    // Counted from 0: messages and the chat link carry it as it is, while the number label shows
    // it plus 1.
    int index = 0;
    int64_t condition = 0;
    // The length of the last member list received, which can be more than the three slots hold.
    int memberCount = 0;
    // Slot n sits at index n - 1. The first entry is taken as the leader when the recruit text is
    // written.
    std::array<std::optional<netData::PBKillFlagMemberInfo>, 3> slots;
    // The slot number, 2 or 3, of a kick that was confirmed and waits for its answer.
    std::optional<int> pendingKick;
    // Timer_ID: the blink timers by slot.
    std::map<int, int> blinkTimers;
};

RoomScreenState& state() {
    static RoomScreenState s;
    return s;
}

struct CallState {
    int flag = 0;
    // Also what the popup shows when the copy's mark is neither of the two known ones and no
    // earlier call has set a name.
    std::string copyName = "【招魂幡】";
};

CallState& call() {
    static CallState s;
    return s;
}

// Names are converted to UTF-8 on the way in; SendMsg_28_93 converts them back with Return_ASC
// before sending.
std::string memberName(const netData::PBKillFlagMemberInfo& m) { return Return_UTF8_Name(m.name()); }

void rich(engine::Node* widget, const std::string& text, float width) {
    if (widget) MMR_EditRichText_Plus(widget, text, "居中", std::nullopt, std::nullopt, width);
}

void setLabel(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}

// Rewrites all three slots on each call, so a member who is no longer listed disappears. A list of
// two fills slots 1 and 2, empties slot 3 and sets the count to 2; a list of four fills three
// slots, logs a warning and sets the count to 4.
void fillSlots(const netData::PBSingleKFRoomInfo& room) {
    for (size_t i = 0; i < state().slots.size(); ++i) {
        if (static_cast<int>(i) < room.members_size()) {
            state().slots[i] = room.members(static_cast<int>(i));
        } else {
            state().slots[i].reset();
        }
    }
    if (room.members_size() > kRoomSlots) {
        engine::logWarn(kTag, "room ", room.index(), " lists ", room.members_size(),
                        " members; those beyond three fill no slot");
    }
    state().memberCount = room.members_size();
}

// Only the members go; the room's index, condition, count and the leader flag keep their values.
void emptySlots() {
    for (auto& slot : state().slots) slot.reset();
}

// The close returns early when the screen is not open, but the slots and the in-room flag are
// still cleared, so this also works after the player has shut the screen.
void leaveRoom() {
    CloseUI_Multiplayer_FuBen_Home();
    emptySlots();
    setbHaveRoom(false);
}

void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

std::string leaderName() { return state().slots[0] ? memberName(*state().slots[0]) : std::string(); }

// The cooldown starts before the message goes out, on the button of the slot that was tapped. The
// text is the same for either slot, as it names only the room and its leader.
void recruit(int slot) {
    Click_CD_2(page().find<engine::Widget>(kRecruits[static_cast<size_t>(slot - 1)]), kRecruitCooldown);
    // Escaped so that characters in a player's name cannot be read as rich-text tags or break the
    // link built below. Without a member in slot 1 the name is empty.
    const std::string leader = RichText_Escape(leaderName());
    // The link's last part is the 0-based room index and the leader's name joined by a bar: room
    // index 4 gives "4|" and the name, although the screen shows that room as number 5.
    const std::string text = "</F1,20,68-138-202-255,noneF/>" + leader + "新开启了" +
                             "</F1,20,22-210-53-255,noneF/>【守护招魂幡】" + kBlue + "多人副本，无兄弟不守护" +
                             "</S招魂幡-立即加入-" + std::to_string(state().index) + "|" + leader + "S/>";
    SendMsg_2_57(kWorldChat, text);
}

// An empty slot asks nothing. The name is copied into the confirm's callback, so the request names
// the player shown in the question even if a room notice refills the slots while the dialog is
// open.
void askKick(int slot) {
    const auto& member = state().slots[static_cast<size_t>(slot - 1)];
    if (!member) return;
    const std::string name = memberName(*member);
    const std::string text = "</F0,20,246-208-162-255,noneF/>你确定将</F0,20,239-116-3-255,noneF/>" +
                             RichText_Escape(name) + "</F0,20,246-208-162-255,noneF/>踢出房间？";
    PushUI(UI_FuBen_Trips(
        text,
        [slot, name] {
            // Recorded only on confirm, and before sending, because the answer's handler reads
            // nothing but a code from the message and needs the slot from here.
            state().pendingKick = slot;
            SendMsg_28_93(state().index, name);
        },
        nullptr));
}

// With fewer than three members the start is sent only after a confirm; with three it goes out at
// once. The screen stays open in both cases until CallBack_28_97 reports code 0.
void startCopy() {
    if (state().memberCount < kRoomSlots) {
        PushUI(UI_FuBen_Trips(kPaleGold + "当前房间不足</F1,20,239-116-3-255,noneF/>3人" + kPaleGold + ",仍要开始战斗？",
                              [] { send_msg(make_cmd(28, 96)); }, nullptr));
        return;
    }
    send_msg(make_cmd(28, 96));
}

// Leaves locally right after sending, without waiting for an answer.
void leaveButton() {
    send_msg(make_cmd(28, 95));
    leaveRoom();
}

void bindControls() {
    page().onTap(kClose, CloseUI_Multiplayer_FuBen_Home);
    page().onTap(kLeave, leaveButton);
    page().onTap(kStart, startCopy);
    page().onTap(kAlter, [] {
        // The index and condition are read when the button is tapped, not when it is bound, so the
        // dialog gets the values of the latest room notice.
        PushUI(UI_Multiplayer_FuBen_AlterFighting(state().index, state().condition, 0));
    });
    page().onTap(kExtra, [] {});
    // The callbacks take the slot number by value, since the loop variable is gone by the time a
    // button is tapped.
    for (int slot : {2, 3}) {
        const size_t i = static_cast<size_t>(slot - 1);
        page().onTap(kKicks[i], [slot] { askKick(slot); });
        page().onTap(kRecruits[i], [slot] { recruit(slot); });
        page().onTap(kEmptyMarks[i], [] {});
    }
}

// Without the table or the row the result is empty and a warning is logged; the popup still opens,
// with its sentence lacking the place.
std::string gatheringPlace() {
    const DataTable* areas = findDataTable("mydb_map_area_tbl");
    const DataRow* row = areas ? areas->row(kGatheringArea) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "mydb_map_area_tbl has no row ", kGatheringArea, "; the call names no place");
        return {};
    }
    return row->text("AreaName");
}

void teleport() {
    // Closing first also ends the popup's countdown, so a tap on the button cannot be followed by
    // a second query when the time runs out.
    CloseUI_Multiplayer_FuBen_Call();
    setMapFly(1);
    netData::stQueryFlyMove msg;
    msg.set_parmvalue(kGatheringArea);
    msg.set_flytype(kFlyToArea);
    send_msg(make_cmd(2, 63), msg);
}

void drawCallCountdown(int seconds) {
    if (engine::Node* text = callPage().find(kCallCountdown)) {
        MMR_EditRichText_Plus(text, "</F1,20,255-0-0-255,noneF/>" + std::to_string(seconds) + "秒" + kPaleGold + "后自动传送",
                              "居中");
    }
}

}  // namespace

std::string namedRowText(int id, const std::string& name) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) return {};
    return fillPlaceholders(row->CONTENT, {RichText_Escape(name)});
}

// Returns null when the screen is already open or cannot be opened. Without room data the slots,
// index and condition recorded earlier are drawn as they stand.
engine::Node* UI_Multiplayer_FuBen_Home(bool isLeader, const netData::PBSingleKFRoomInfo* roomInfo) {
    if (page().isOpen()) return nullptr;
    // Set before the layout is opened, so it holds even when opening fails.
    setbHaveRoom(true);
    engine::Layout* root = page().open("the soul-banner room screen does not open");
    if (!root) return nullptr;
    bindControls();
    // Must be set before Update_Home below, which reads it to choose between the kick, recruit and
    // empty-slot widgets.
    state().muster = isLeader;
    engine::Node* leave = page().find(kLeave);
    const engine::Vec2 leaveAt = leave ? leave->getPosition() : engine::Vec2{};
    if (roomInfo) {
        fillSlots(*roomInfo);
        state().index = roomInfo->index();
        state().condition = roomInfo->requirescore();
    }
    // Index 0 is shown as 1; the sum is done in 64 bits so that the largest int does not overflow.
    setLabel(kNumber, std::to_string(int64_t{state().index} + 1));
    setLabel(kCondition, std::to_string(state().condition));
    // The leader's card is drawn only here, because Update_Home and later room notices redraw just
    // slots 2 and 3.
    Add_RolePic(1);
    for (int slot : {2, 3}) {
        if (state().slots[static_cast<size_t>(slot - 1)]) Add_RolePic(slot);
    }
    if (!isLeader) {
        for (int tag : {kAlter, kStart, kKicks[1], kKicks[2]}) show(tag, false);
        if (leave) leave->setPosition({leaveAt.x + kMemberLeaveShift, leaveAt.y});
    }
    Update_Home();
    InitUI_Multiplayer_FuBen_Home();
    return root;
}

void InitUI_Multiplayer_FuBen_Home() {}

void UpdateUI_Multiplayer_FuBen_Home(int64_t score) {
    if (!page().isOpen()) return;
    setLabel(kCondition, std::to_string(score));
}

void CloseUI_Multiplayer_FuBen_Home() {
    if (!page().isOpen()) return;
    // The ids are deleted and forgotten together, so the next opening does not meet an id that
    // belongs to a closed screen.
    for (const auto& [slot, id] : state().blinkTimers) page().deleteTimer(id);
    state().blinkTimers.clear();
    page().close();
}

void SetVisibleUI_Multiplayer_FuBen_Home(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Home() { return page().visible(); }

void CloseMultiplayer_HomeUI() {
    CloseUI_Multiplayer_FuBen_Home();
    emptySlots();
    setbHaveRoom(false);
}

engine::Node* getMultiplayerNode() { return page().root(); }
// Keeps the answer of the last opening, also after the screen has closed.
bool getbMuster() { return state().muster; }

// A notice that arrives while the screen is closed is dropped altogether: neither the slots nor
// the condition are recorded.
void UpdateUI_AddMember(const netData::PBSingleKFRoomInfo& room) {
    if (!page().isOpen()) return;
    setLabel(kNumber, std::to_string(int64_t{room.index()} + 1));
    fillSlots(room);
    state().condition = room.requirescore();
    for (int slot : {2, 3}) {
        const size_t i = static_cast<size_t>(slot - 1);
        if (!state().slots[i]) continue;
        show(kRecruits[i], false);
        Add_RolePic(slot);
    }
    Update_Home();
}

// Reads only the record, so it can be called after any change to the slots. A filled slot shows a
// kick button to the leader alone; an empty one shows the leader a blinking recruit button and
// other members the empty mark.
void Update_Home() {
    if (!page().isOpen()) return;
    for (int slot : {2, 3}) {
        const size_t i = static_cast<size_t>(slot - 1);
        auto* frame = page().find<engine::ImageView>(kFrames[i]);
        if (state().slots[i]) {
            show(kKicks[i], state().muster);
            if (frame) frame->loadTexture(kFilledFrame);
            show(kRecruits[i], false);
            show(kEmptyMarks[i], false);
            Add_RolePic(slot);
            continue;
        }
        show(kKicks[i], false);
        if (state().muster) {
            if (frame) frame->loadTexture(kEmptyFrame);
            show(kRecruits[i], true);
            // Each redraw restarts the blink under the slot's own key, which replaces the earlier
            // timer, so repeated redraws do not pile timers up.
            Blink_Effect(page().find(kRecruits[i]), 1, slot);
            show(kEmptyMarks[i], false);
        } else {
            show(kRecruits[i], false);
            show(kEmptyMarks[i], true);
        }
        // A single space replaces the old name, map and fight texts, which would otherwise stay on
        // the card after a member has gone.
        for (int tag : {kNameTexts[i], kMapTexts[i], kFightTexts[i]}) rich(page().find(tag), " ", 0);
        if (frame) {
            // The model hangs under the frame and not among the layout's own widgets, so it has to
            // be found by its tag and taken out separately.
            if (engine::Node* model = frame->getChildByTag(kRoomModelTag)) model->removeFromParent();
        }
    }
}

// Does nothing for a number outside 1 to 3, an empty slot or a closed screen, so callers need not
// check. Drawing the same slot again is fine: texts are overwritten and the model is replaced.
void Add_RolePic(int slot) {
    if (slot < 1 || slot > kRoomSlots || !page().isOpen()) return;
    const size_t i = static_cast<size_t>(slot - 1);
    const auto& member = state().slots[i];
    if (!member) return;
    auto* frame = page().find<engine::ImageView>(kFrames[i]);
    if (frame) {
        const int64_t model = member->sex() == 1 ? kModelSex1 : kModelSex0;
        const engine::Size size = frame->getContentSize();
        // Passing the tag makes Action_Player remove the model already in this frame. The figure
        // stands at the frame's middle, 40 lower: in a frame of 200 by 300 that is x 100, y 110.
        Action_Player(frame, model, kStandAction, kModelDirection, Player_GetMainRole(), size.width / 2,
                      size.height / 2 - kModelDrop, kModelZ, "武器", 0, kRoomModelTag);
        frame->loadTexture(kFilledFrame);
    }
    // Slot 1 is left out because its tag in this array is 0.
    if (slot > 1) show(kEmptyMarks[i], false);
    // An unknown map id leaves the map text without a name, and the rest of the card is still
    // drawn.
    const MapInfo_Data* map = findMapInfo(member->mapid());
    rich(page().find(kMapTexts[i]), "</F1,18,68-138-202-255,noneF/>" + (map ? map->MapName : std::string()), kMapWidth);
    rich(page().find(kNameTexts[i]), "</F1,20,239-116-3-255,noneF/>" + RichText_Escape(memberName(*member)), kNameWidth);
    rich(page().find(kFightTexts[i]),
         "</F1,20,246-208-162-255,noneF/>战力:</F1,20,239-116-3-255,noneF/>" + std::to_string(member->fightscorre()),
         kFightWidth);
}

void Blink_Effect(engine::Node* widget, double divisor, int slot) {
    blinkOnScreen(page(), state().blinkTimers, widget, divisor, slot, "招募闪烁");
}

void blinkOnScreen(ScreenSlot& slot, std::map<int, int>& timers, engine::Node* widget, double divisor, int key,
                   const std::string& comment) {
    // The old timer goes before the checks below, so a call with a null widget simply stops the
    // blink of that key.
    if (auto found = timers.find(key); found != timers.end()) {
        slot.deleteTimer(found->second);
        timers.erase(found);
    }
    if (!widget || !slot.isOpen()) return;
    // The timer can outlast the widget; the handle then gives null and the firing does nothing,
    // where a plain pointer would dangle.
    const engine::NodeHandle handle(widget);
    // Shared between firings, because the phase has to carry on from one to the next; each new
    // blink starts again at 0.
    auto phase = std::make_shared<double>(0);
    timers[key] = slot.timer(
        [handle, phase, divisor](double) {
            engine::Node* node = handle.get();
            if (!node) return;
            *phase += 0.05;
            // With divisor 1 the first firing gives 255 * sin(0.05), cut to 12; the value nears
            // 255 around the 31st firing and is back near 0 around the 63rd, so one pulse takes a
            // little over 3 s. Divisor 2 halves the peak to 127. The absolute value keeps the
            // opacity from going negative in the sine's second half. The divisor must not be 0.
            node->setOpacity(static_cast<int>(std::fabs(255 * std::sin(*phase) / divisor)));
        },
        0.05, std::nullopt, comment);
}

void Click_CD_2(engine::Widget* button, double seconds, engine::Node* label) {
    clickCooldown(button, seconds, label, {page().root(), getNewMultiplayerNode()});
}

int roomIndex() { return state().index; }
int64_t roomCondition() { return state().condition; }
int roomMemberCount() { return state().memberCount; }
// Numbers out of range are clamped: 0 gives slot 1 and 9 gives slot 3. The reference points into
// the live record, so its content changes with the next notice.
const std::optional<netData::PBKillFlagMemberInfo>& roomSlot(int slot) {
    return state().slots[static_cast<size_t>(std::clamp(slot, 1, kRoomSlots) - 1)];
}
std::optional<int> pendingKickSlot() { return state().pendingKick; }

void SendMsg_28_93(int index, const std::string& name) {
    netData::stRoomKickPlayerFromRoom msg;
    msg.set_index(index);
    msg.set_name(Return_ASC(name));
    send_msg(make_cmd(28, 93), msg);
}

// Only the channel and the text vary; the remaining fields go out with fixed values. The text is
// converted from UTF-8 here, so callers pass it unconverted.
void SendMsg_2_57(int chatType, const std::string& text) {
    netData::stCretChat msg;
    msg.set_btchattype(chatType);
    msg.set_btfamilyinfoid(1);
    msg.set_szname(Return_ASC(text));
    msg.set_szchatmsg(Return_ASC(text));
    msg.set_dwsrconlyid(1);
    msg.set_sztargetname("");
    msg.set_dwdestonlyid(1);
    msg.set_dwsendtime(0);
    msg.set_btviplv(0);
    msg.set_btline(0);
    msg.set_btguider(0);
    msg.set_btisfriend(0);
    send_msg(make_cmd(2, 57), msg);
}

// The message for the code is shown for success and failure alike; the record changes only on code
// 0.
void CallBack_28_94(const netData::stRoomKickPlayerFromRoom_Ret& msg) {
    pushMsg(sysMsgIdOfCode(kKickErrBase, msg.thecode()));
    if (msg.thecode() != 0) return;
    // The remaining slots are not moved up: after slot 2 is kicked, a member in slot 3 stays there
    // until the next room notice rewrites the list.
    if (state().pendingKick) state().slots[static_cast<size_t>(*state().pendingKick - 1)].reset();
    state().pendingKick.reset();
    Update_Home();
}

// Code 0 means the start went through, so the room is left behind and its screen closed. Other
// codes only show a message and keep the room.
void CallBack_28_97(const netData::stQueryKFEnterRoom_Ret& msg) {
    const int code = msg.thecode();
    if (code == 0) {
        pushMsg(kStartErrBase);
        leaveRoom();
        return;
    }
    const std::optional<int> id = sysMsgIdOfCode(kStartErrBase, code);
    // The rows of these codes have a placeholder for a player's name, so they need their text
    // built; for code 3 the row is filled with the name from the message. A code without a message
    // id takes the plain path below.
    if (id && std::find(std::begin(kNamedStartCodes), std::end(kNamedStartCodes), code) != std::end(kNamedStartCodes)) {
        pushMsg(id, namedRowText(*id, Return_UTF8_Name(msg.name())));
        return;
    }
    pushMsg(id);
}

void showLeaveReason(int reason, const std::string& name) {
    const std::optional<int> id = sysMsgIdOfCode(kLeaveReasonBase, reason);
    if (id && (reason == 0 || reason == 4)) {
        pushMsg(id, namedRowText(*id, name));
    } else {
        pushMsg(id);
    }
}

// The leader ignores this notice. Other members see the reason, and only the one whose own name it
// carries leaves the room; the comparison uses the converted UTF-8 name, and without a main role
// nobody leaves.
void CallBack_28_85(const netData::stLeaveRoomReason& msg) {
    if (state().muster) return;
    const std::string name = Return_UTF8_Name(msg.playername());
    showLeaveReason(msg.reason(), name);
    const std::optional<std::string> me = frameServices().mainRoleName();
    if (me && name == *me) leaveRoom();
}

void CallBack_28_99(const netData::stNoticeFlyKillFlag& msg) {
    // A further call while the popup is up is ignored, so it does not restart the countdown.
    if (callPage().isOpen()) return;
    const MapInfo_Data* here = findMapInfo(GameScene_GetNowMapID());
    // A current map without a row counts as flag 0, which gives the popup with the countdown.
    PushUI(UI_Multiplayer_FuBen_Call(here ? here->Activitymap : 0, msg.ncopyid()));
}

engine::Node* UI_Multiplayer_FuBen_Call(int activityMapFlag, int copyId) {
    if (callPage().isOpen()) return nullptr;
    engine::Layout* root = callPage().open("the call popup does not open");
    if (!root) return nullptr;
    call().flag = activityMapFlag;
    const MapInfo_Data* copy = findMapInfo(copyId);
    // An unknown copy has mark 0 and matches neither case below, so the name from the previous
    // call, or the initial one, remains.
    const int mark = copy ? copy->nSpecialMark : 0;
    if (mark == kSoulBannerMark) {
        call().copyName = "【招魂幡】";
    } else if (mark == kNewCopyMark) {
        const DataTable* instances = findDataTable("mydb_InstanceInfo_tbl");
        const DataRow* row = instances ? instances->row(copyId) : nullptr;
        call().copyName = "【" + (row ? row->text("InsName") : std::string()) + "】";
    }
    const std::string head = kPaleGold + "队长即将发起进军【" + call().copyName + "】,需要你即刻前往" + kBlue +
                             gatheringPlace();
    callPage().onTap(kCallTeleport, teleport);
    callPage().onTap(kCallCancel, CloseUI_Multiplayer_FuBen_Call);
    callPage().onTap(kCallOk, CloseUI_Multiplayer_FuBen_Call);
    engine::Node* body = callPage().find(kCallBody);
    // Only the value 1 counts. On such a map the countdown, teleport and cancel widgets are
    // hidden, the OK button alone is shown and no timer is started.
    const bool eventMap = activityMapFlag == 1;
    for (int tag : {kCallCountdown, kCallTeleport, kCallCancel}) {
        if (engine::Node* n = callPage().find(tag)) n->setVisible(!eventMap);
    }
    if (engine::Node* ok = callPage().find(kCallOk)) ok->setVisible(eventMap);
    if (eventMap) {
        rich(body, head + kPaleGold + ",你所在地图无法直接传送,请通过世界地图传送到主城", kCallBodyWidth);
    } else {
        rich(body, head + kPaleGold + ",是否传送？", kCallBodyWidth);
        drawCallCountdown(kCallSeconds);
        // Draws 10 at once, then 9 down to 1 on the following firings; the tenth firing teleports
        // without drawing 0.
        auto left = std::make_shared<int>(kCallSeconds);
        callPage().timer(
            [left](double) {
                *left -= 1;
                if (*left <= 0) {
                    // Closes the popup, so the callback must return right after it and not draw on
                    // the countdown text.
                    teleport();
                    return;
                }
                drawCallCountdown(*left);
            },
            1.0, std::nullopt, "召唤倒计时");
    }
    InitUI_Multiplayer_FuBen_Call();
    return root;
}

void InitUI_Multiplayer_FuBen_Call() {}
void UpdateUI_Multiplayer_FuBen_Call() {}

void CloseUI_Multiplayer_FuBen_Call() {
    if (!callPage().isOpen()) return;
    call().flag = 0;
    callPage().close();
}

void SetVisibleUI_Multiplayer_FuBen_Call(bool shown) { callPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Call() { return callPage().visible(); }
int callPopupFlag() { return call().flag; }
engine::Node* callPopupNode() { return callPage().root(); }

void registerRoomScreenHandlers() {
    // The handlers are looked up by these strings, so each must stay equal to the name the route
    // table uses.
    registerHandler("CallBack_28_94", CallBack_28_94);
    registerHandler("CallBack_28_97", CallBack_28_97);
    registerHandler("CallBack_28_85", CallBack_28_85);
    registerHandler("CallBack_28_99", CallBack_28_99);
}

// Replaces only the records. An open screen stays open, and the blink timer ids are forgotten,
// though closing the screen slot still ends those timers.
void resetRoomScreen() {
    state() = RoomScreenState();
    call() = CallState();
}

}  // namespace client
