/*
 * Runs the room screen of the new copies from one record of three slots that outlives the screen.
 * The room message 28-195 opens the screen when it lists the main role, or refreshes it while
 * open: filled slots are drawn as cards first, then one pass settles the buttons and marks of
 * slots 2 and 3. Kick, start and leave only send requests, and the answers change the record.
 * Closing the screen keeps the membership, while leaving or a successful start also empties the
 * slots and clears the room flag. The record must be updated before drawing, which reads it.
 */
#include "client/copies/NewRoomScreen.h"

#include <map>

#include "client/copies/NewCopies.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomScreen.h"
#include "client/duels/DuelCalls.h"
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
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "新多人副本01".
constexpr int kTitle = 60101, kScore = 60102, kChangeScore = 60103, kStart = 60104, kLeave = 60105,
              kLeave2 = 60106, kClose = 60107;
// First tags of the controls that exist per slot: the slot number is added, so the kick button of
// slot 2 is 60120 + 2 = 60122.
constexpr int kHolders = 60110, kKicks = 60120, kRecruits = 60130, kEmptyMarks = 60140, kMapTexts = 60150,
              kNameTexts = 60160, kFightTexts = 60170;
constexpr float kTitleWidth = 508, kScoreCentre = 158, kLeaveShift = 340;
constexpr float kMapWidth = 165, kNameWidth = 202, kFightWidth = 170, kFigureDrop = 40;
constexpr int kFigureZ = 666, kFigureTag = 111, kStandAction = 7, kFigureDirection = 4, kAlterKind = 1;
constexpr int64_t kFigureSex0 = 202002, kFigureSex1 = 201002;
constexpr const char* kFilledHolder = "res/UIEditor/zerarurezudare/leitai/LT_01.png";
constexpr const char* kEmptyHolder = "res/UIEditor/zerarurezudare/leitai/LT_02_2.png";
constexpr double kRecruitCooldown = 10;
constexpr int kWorldChat = 7;
constexpr const char* kAwayText = "成员%s不在主城，无法进入";

ScreenSlot& page() {
    static ScreenSlot slot("新多人副本01", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// Lives on when the screen closes, so the leader flag, the name and the room can still be read;
// resetNewRoomScreen brings back the start values.
struct RoomRun {
    NewRoomState room;
    bool leader = false;
    std::string leaderName = "房主";
    std::optional<float> leaveX;
    // Timer_NewID: the blink timer of each key.
    std::map<int, int> blinkTimers;
};

RoomRun& run() {
    static RoomRun r;
    return r;
}

int tagOf(int base, int slot) { return base + slot; }

std::string nameOf(const netData::stPlayerInfo& m) { return Return_UTF8_Name(m.szname()); }

// A missing widget is passed over, so a layout without one of the texts does not stop the rest of
// the drawing.
void rich(engine::Node* widget, const std::string& text, float width) {
    if (widget) MMR_EditRichText_Plus(widget, text, "居中", std::nullopt, std::nullopt, width);
}

void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}

// Fills the slots in the message's order and empties the rest: with two members, slot 3 is
// cleared. The index and copy id are not taken here; the opening sets them.
void takeRecord(const netData::stMulRoomInfo& room) {
    NewRoomState& s = run().room;
    for (int i = 0; i < 3; ++i) {
        if (i < room.members_size()) {
            s.slots[static_cast<size_t>(i)] = room.members(i);
        } else {
            s.slots[static_cast<size_t>(i)].reset();
        }
    }
    if (room.members_size() > 3) {
        engine::logWarn(kTag, "room ", room.index(), " lists ", room.members_size(),
                        " members; those beyond three fill no slot");
    }
    // Counts every listed member, also those without a slot, so four members give 4.
    s.memberCount = room.members_size();
    s.fightScore = room.fightscore();
}

// Empty when the table or the copy's row is missing; the title and the chat link then carry no
// copy name.
std::string insName(int copyId) {
    const DataTable* table = findDataTable(kNewCopyTable);
    const DataRow* row = table ? table->row(copyId) : nullptr;
    return row ? row->text("InsName") : std::string();
}

// The slot must be 1 to 3, as it is not checked here; an empty slot gives an empty name.
std::string slotName(int slot) {
    const auto& m = run().room.slots[static_cast<size_t>(slot - 1)];
    return m ? nameOf(*m) : std::string();
}

// Filled slots show their kick to the leader; empty ones the leader's blinking recruit or the
// others' empty mark, with their texts blank and no figure.
void emptySlotPass() {
    if (!page().isOpen()) return;
    // Slot 1 is left out, as this screen handles no kick, recruit or empty mark for it.
    for (int slot : {2, 3}) {
        auto* holder = page().find<engine::ImageView>(tagOf(kHolders, slot));
        if (run().room.slots[static_cast<size_t>(slot - 1)]) {
            show(tagOf(kKicks, slot), run().leader);
            if (holder) holder->loadTexture(kFilledHolder);
            continue;
        }
        show(tagOf(kKicks, slot), false);
        if (run().leader) {
            if (holder) holder->loadTexture(kEmptyHolder);
            show(tagOf(kRecruits, slot), true);
            // The slot is the timer's key, so a repeated pass replaces the slot's blink and does
            // not add a second one.
            Blink_NewEffect(page().find(tagOf(kRecruits, slot)), 1, slot);
            show(tagOf(kEmptyMarks, slot), false);
        } else {
            show(tagOf(kRecruits, slot), false);
            show(tagOf(kEmptyMarks, slot), true);
        }
        for (int base : {kNameTexts, kMapTexts, kFightTexts}) rich(page().find(tagOf(base, slot)), " ", 0);
        if (holder) {
            // The figure is a child of the holder, so changing the texture alone would leave the
            // former member standing there.
            if (engine::Node* figure = holder->getChildByTag(kFigureTag)) figure->removeFromParent();
        }
    }
}

void drawScore(int64_t score) {
    if (auto* label = page().find<engine::Text>(kScore)) {
        label->setString(std::to_string(score));
        // The label's box is wider than its text: the text centred in it sits on the centre.
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        // With the anchor halfway across, x is the label's middle: 60 wide at 158, it spans 128 to
        // 188. The vertical anchor is kept.
        ChangeAnchor(label, 0.5f, label->getAnchorPoint().y);
        label->setPositionX(kScoreCentre);
    }
}

void askKick(int slot) {
    const auto& member = run().room.slots[static_cast<size_t>(slot - 1)];
    if (!member) return;
    // The name is copied when the question is asked, so the request names the member the player
    // saw even if the slot has changed by the time of the confirmation.
    const std::string name = nameOf(*member);
    const std::string pale = "</F0,20," + std::string(g_rich_color.PaleGold) + ",noneF/>";
    PushUI(UI_FuBen_Trips(
        pale + "你确定将</F0,20," + std::string(g_rich_color.Orange) + ",noneF/>" + RichText_Escape(name) + pale +
            "踢出房间？",
        [slot, name] {
            // Noted before sending, because the answer's handler clears the slot found here.
            run().room.kickSlot = slot;
            Send_Msg_28_193(run().room.index, name);
        },
        nullptr));
}

void askStart() {
    // A full room starts at once; with fewer than three members the request goes out only after
    // the player confirms.
    if (run().room.memberCount >= 3) {
        SendMsg_28_199();
        return;
    }
    const std::string pale = "</F0,20," + std::string(g_rich_color.PaleGold) + ",noneF/>";
    PushUI(UI_FuBen_Trips(pale + "当前房间不足</F0,20," + std::string(g_rich_color.Orange) + ",noneF/>3人" + pale +
                              ",仍要开始战斗？",
                          SendMsg_28_199, nullptr));
}

void recruit(int slot) {
    Click_CD_2(page().find<engine::Widget>(tagOf(kRecruits, slot)), kRecruitCooldown);
    const NewRoomState& s = run().room;
    // The link's arguments are the room index and copy id joined by "|", the form copyRoomLink
    // splits: room 12 of copy 3 gives "12|3". The player's name is escaped so that its characters
    // are not read as markup.
    const std::string text = "</F1,20," + std::string(g_rich_color.Blue) + ",noneF/>" + RichText_Escape(slotName(1)) +
                             "新开启了多人副本</F1,20," + std::string(g_rich_color.Green) + ",noneF/>[" +
                             insName(s.copyId) + "]</S多人副本-立即加入-" + std::to_string(s.index) + "|" +
                             std::to_string(s.copyId) + "S/>";
    SendMsg_2_57(kWorldChat, text);
}

void leave() { Send_Msg_28_192(); }

void bindControls() {
    page().onTap(kClose, CloseUI_UI_NewMultiFuBen_Home);
    page().onTap(kLeave, leave);
    page().onTap(kLeave2, leave);
    page().onTap(kStart, askStart);
    page().onTap(kChangeScore, [] {
        PushUI(UI_Multiplayer_FuBen_AlterFighting(run().room.index, run().room.fightScore, kAlterKind));
    });
    for (int slot : {2, 3}) {
        page().onTap(tagOf(kKicks, slot), [slot] { askKick(slot); });
        page().onTap(tagOf(kRecruits, slot), [slot] { recruit(slot); });
        page().onTap(tagOf(kEmptyMarks, slot), [] {});
    }
}

void deleteBlinks() {
    // The timers belong to the page, so they are deleted before it closes; the ids are then
    // forgotten, so that no later blink refers to them.
    for (auto& [key, id] : run().blinkTimers) page().deleteTimer(id);
    run().blinkTimers.clear();
}

}  // namespace

engine::Node* UI_UI_NewMultiFuBen_Home(bool isLeader, const netData::stMulRoomInfo* room,
                                       const std::string& leaderName) {
    if (page().isOpen()) return nullptr;
    // Set before the layout opens, so the membership is noted even when the layout does not open.
    setbNewHaveRoom(true);
    engine::Layout* root = page().open("the new copy room screen does not open");
    if (!root) return nullptr;
    bindControls();
    RoomRun& r = run();
    r.leader = isLeader;
    r.leaderName = leaderName;
    if (engine::Node* button = page().find(kLeave)) {
        if (!r.leaveX) r.leaveX = button->getPositionX();
    }
    // The record is taken before the title and InitUI are drawn, as they read the copy id, slots
    // and score from it. Without a room the last record is drawn.
    if (room) {
        takeRecord(*room);
        r.room.index = room->index();
        r.room.copyId = room->copyid();
    }
    rich(page().find(kTitle),
         "</F1,23," + std::string(g_rich_color.ShiningGold) + ",noneF/>" + insName(r.room.copyId) + "    " +
             RichText_Escape(leaderName) + "的房间",
         kTitleWidth);
    InitUI_UI_NewMultiFuBen_Home();
    return root;
}

void InitUI_UI_NewMultiFuBen_Home() {
    if (!page().isOpen()) return;
    RoomRun& r = run();
    drawScore(r.room.fightScore);
    Add_NRolePic(1);
    for (int slot : {2, 3}) {
        if (r.room.slots[static_cast<size_t>(slot - 1)]) Add_NRolePic(slot);
    }
    if (!r.leader) {
        for (int tag : {kChangeScore, kStart, tagOf(kKicks, 2), tagOf(kKicks, 3)}) show(tag, false);
        if (engine::Node* button = page().find(kLeave); button && r.leaveX) {
            // Counted from the x noted at the first opening, not from the current one, so a second
            // call does not move the button further: a noted 100 gives 440 each time.
            button->setPositionX(*r.leaveX + kLeaveShift);
        }
    }
    emptySlotPass();
}

void UpdateUI_NewMultiplayer_FuBen_Home(int64_t score) {
    if (!page().isOpen()) return;
    drawScore(score);
}

void UpdateUI_UI_NewMultiFuBen_Home() {}

void CloseUI_UI_NewMultiFuBen_Home() {
    if (!page().isOpen()) return;
    deleteBlinks();
    page().close();
}

// Ends the membership, also when the screen is already closed: the slots and the room flag are
// cleared either way. The index, copy id, score and leader flag stay as last recorded.
void CloseNewMultiplayer_HomeUI() {
    CloseUI_UI_NewMultiFuBen_Home();
    for (auto& slot : run().room.slots) slot.reset();
    setbNewHaveRoom(false);
}

void SetVisibleUI_UI_NewMultiFuBen_Home(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_UI_NewMultiFuBen_Home() { return page().visible(); }
engine::Node* getNewMultiplayerNode() { return page().root(); }
bool getbNewMultiMuster() { return run().leader; }
const std::string& getMusterName() { return run().leaderName; }
const NewRoomState& newRoomState() { return run().room; }

void Add_NRolePic(int slot) {
    // A slot out of range, a closed screen and an empty slot are passed over, so callers may ask
    // for a card without testing first.
    if (slot < 1 || slot > 3 || !page().isOpen()) return;
    const auto& member = run().room.slots[static_cast<size_t>(slot - 1)];
    if (!member) return;
    if (auto* holder = page().find<engine::ImageView>(tagOf(kHolders, slot))) {
        const engine::Size size = holder->getContentSize();
        // Sex 1 takes kFigureSex1 and any other value kFigureSex0. The figure is placed at half
        // the holder's width and 40 below its middle: at (100, 110) in a holder of 200 by 300. Its
        // tag lets emptySlotPass find and remove it.
        Action_Player(holder, member->sex() == 1 ? kFigureSex1 : kFigureSex0, kStandAction, kFigureDirection,
                      Player_GetMainRole(), size.width / 2, size.height / 2 - kFigureDrop, kFigureZ, "武器", 0,
                      kFigureTag);
        holder->loadTexture(kFilledHolder);
    }
    if (slot > 1) show(tagOf(kEmptyMarks, slot), false);
    // A map id that is not found leaves the card's map text without a name.
    const MapInfo_Data* map = findMapInfo(member->mapid());
    rich(page().find(tagOf(kMapTexts, slot)), "</F1,18,68-138-202-255,noneF/>" + (map ? map->MapName : std::string()),
         kMapWidth);
    rich(page().find(tagOf(kNameTexts, slot)), "</F1,20,239-116-3-255,noneF/>" + RichText_Escape(nameOf(*member)),
         kNameWidth);
    rich(page().find(tagOf(kFightTexts, slot)),
         "</F1,20,246-208-162-255,noneF/>战力:</F1,20,239-116-3-255,noneF/>" + std::to_string(member->fightscore()),
         kFightWidth);
}

void Blink_NewEffect(engine::Node* widget, double period, int key) {
    blinkOnScreen(page(), run().blinkTimers, widget, period, key, "新多人副本招募闪烁");
}

void Send_Msg_28_193(int roomIndex, const std::string& name) {
    netData::stQueryKickPlayer msg;
    msg.set_index(roomIndex);
    // Names leave in the server's code page; Return_UTF8_Name turns the incoming ones back, so
    // comparisons in this code are between UTF-8 names.
    msg.set_szname(Return_ASC(name));
    send_msg(make_cmd(28, 193), msg);
}

void SendMsg_28_199() { send_msg(make_cmd(28, 199), netData::stQueryEnterMulCopy()); }

void Send_Msg_28_192() { send_msg(make_cmd(28, 192), netData::stQueryLeaveMulRoom()); }

void CallBack_28_193(const netData::stQueryKickPlayer& msg) {
    pushMsg(sysMsgIdOfCode(kNewKickMsgBase, msg.thecode()));
    if (msg.thecode() != 0) return;
    // Only slots 2 and 3 can be cleared by a kick, and the test keeps the index inside the array:
    // slot 3 clears slots[2]. A refused kick has returned above and leaves every slot filled.
    if (std::optional<int> slot = run().room.kickSlot; slot && *slot >= 2 && *slot <= 3) {
        run().room.slots[static_cast<size_t>(*slot - 1)].reset();
    }
    run().room.kickSlot.reset();
    // Draws the cleared slot as empty, with the leader's recruit button; on a closed screen only
    // the record has changed.
    emptySlotPass();
}

void CallBack_28_194(const netData::stLeaveMulRoom& msg) {
    const std::string name = Return_UTF8_Name(msg.playername());
    // Members other than the leader are told why someone left; this handler tells the leader
    // nothing.
    if (!run().leader) showLeaveReason(msg.reason(), name);
    const std::optional<std::string> me = frameServices().mainRoleName();
    // The notice comes for any member, and only the player's own name ends the membership. Without
    // a main role nothing more happens.
    if (!me || name != *me) return;
    CloseNewMultiplayer_HomeUI();
    Player_bHaveNewMultiply_Room();
}

void CallBack_28_195(const netData::stUpdataoneMulRoom& msg) {
    const netData::stMulRoomInfo& info = msg.info();
    // With the screen closed, even by the player's own tap, the next record that lists the main
    // role opens it again.
    if (!page().isOpen()) {
        std::string leader;
        for (const netData::stPlayerInfo& m : info.members()) {
            // If no member carries the flag, the leader's name stays empty; if several do, the
            // last one counts.
            if (m.isroommaster()) leader = nameOf(m);
        }
        const std::optional<std::string> me = frameServices().mainRoleName();
        for (const netData::stPlayerInfo& m : info.members()) {
            if (!me || nameOf(m) != *me) continue;
            PushUI(UI_UI_NewMultiFuBen_Home(m.isroommaster(), &info, leader));
            return;
        }
        engine::logInfo(kTag, "room ", info.index(), " does not list the main role; nothing opens");
        return;
    }
    takeRecord(info);
    for (int slot : {2, 3}) {
        if (!run().room.slots[static_cast<size_t>(slot - 1)]) continue;
        // Hidden here because emptySlotPass does not touch the recruit button of a filled slot.
        show(tagOf(kRecruits, slot), false);
        Add_NRolePic(slot);
    }
    emptySlotPass();
}

void CallBack_28_199(const netData::stQueryEnterMulCopy& msg) {
    // A successful start ends the stay in the room just as leaving does.
    if (msg.thecode() == 0) {
        CloseNewMultiplayer_HomeUI();
        return;
    }
    const std::optional<int> id = sysMsgIdOfCode(kNewStartMsgBase, msg.thecode());
    const std::string name = Return_UTF8_Name(msg.name());
    // For the away code the message names the member who holds the start up, unless it is the one
    // in slot 1; that case and all other codes show the looked-up message as it stands.
    if (msg.thecode() == kNewStartAwayCode && name != slotName(1)) {
        pushMsg(id, fillPlaceholders(kAwayText, {RichText_Escape(name)}));
        return;
    }
    pushMsg(id);
}

void registerNewRoomScreenHandlers() {
    registerHandler("CallBack_28_193", CallBack_28_193);
    registerHandler("CallBack_28_194", CallBack_28_194);
    registerHandler("CallBack_28_195", CallBack_28_195);
    registerHandler("CallBack_28_199", CallBack_28_199);
}

void resetNewRoomScreen() { run() = RoomRun(); }

}  // namespace client
