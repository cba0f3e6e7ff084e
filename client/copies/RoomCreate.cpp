/*
 * Runs two number dialogs: one creates a room with a required fight score, the other changes the
 * score of an existing room. In both, a timer polls the edit box, stores a valid number in the
 * dialog's state and shows it on a label, as the box itself is made transparent. Confirming sends
 * the request that fits the dialog's kind. The creation dialog closes at once, while the change
 * dialog stays until a successful answer or a dismissing tap closes it.
 */
#include "client/copies/RoomCreate.h"

#include <cmath>
#include <string>

#include "client/copies/NewCopies.h"
#include "client/copies/RoomList.h"
#include "client/copies/RoomScreen.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/kit/SysMsg.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "多人副本10" and "多人副本12" share their tags.
constexpr int kClose = 61001, kConfirm = 61002, kLabel = 61003, kBox = 61004, kBoxFrame = 61005;
constexpr int kDimLayer = 99999;
constexpr const char* kNotNumber = "请输入数字";
constexpr const char* kNegative = "请输入大于0的数字";
constexpr const char* kTooLong = "请输入小于八位的数字";

ScreenSlot& createPage() {
    static ScreenSlot slot("多人副本10", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& alterPage() {
    static ScreenSlot slot("多人副本12", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// What a check saw last: the box's text, or nothing once it stored a value of its own (a
// stored value counts as different from every text, so the next frame checks again).
struct DialogState {
    // Picks the request at confirming: 0 sends 28-89 or 28-91, any other value 28-191 or 28-198.
    int kind = 0;
    int copyId = 0;
    int roomIndex = 0;
    // The last accepted number. Bad input sets it to 0 in the creation dialog, while the change
    // dialog keeps it and puts it back in the box.
    int64_t value = 0;
    std::optional<std::string> seen;
    // The score of the last confirmed change, which a successful answer draws on the room screen.
    int64_t sent = 0;
    float labelCentre = 0;
};

DialogState& creating() {
    static DialogState s;
    return s;
}

DialogState& altering() {
    static DialogState s;
    return s;
}

// A whole number of the box, or why not.
enum class Reading { NotNumber, Negative, TooLarge, Whole };
// The sign is tested before rounding down, so -0.5 is Negative. 12.9 gives 12, and the limit
// applies to the rounded number. Only Whole writes out.
Reading readCondition(const std::string& text, int64_t& out) {
    const std::optional<double> n = tonumber(text);
    if (!n) return Reading::NotNumber;
    if (*n < 0) return Reading::Negative;
    const double whole = std::floor(*n);
    if (whole >= static_cast<double>(kConditionLimit)) return Reading::TooLarge;
    out = static_cast<int64_t>(whole);
    return Reading::Whole;
}

void tip(const char* text) { pushMsg(kInputTipMsg, std::string(text)); }

// Shows the number on the label, centred where the layout centred it.
void showOnLabel(ScreenSlot& page, const DialogState& s, int64_t number) {
    auto* label = page.find<engine::Text>(kLabel);
    if (!label) return;
    label->setString(std::to_string(number));
    // Here x is the label's left edge, as in noteLabelCentre: with the centre at 200, a text 60
    // wide goes to 170.
    label->setPositionX(s.labelCentre - label->getContentSize().width / 2);
}

// Only the opacity changes, so the box still holds the typed text for the checks while the player
// sees the label.
void makeTransparent(ScreenSlot& page) {
    for (int tag : {kBox, kBoxFrame}) {
        if (engine::Node* n = page.find(tag)) n->setOpacity(0);
    }
}

void noteLabelCentre(ScreenSlot& page, DialogState& s) {
    if (auto* label = page.find<engine::Text>(kLabel)) {
        // A label at 150 and 100 wide has its centre at 200. This must run before showOnLabel,
        // which changes both the position and the width.
        s.labelCentre = label->getPositionX() + label->getContentSize().width / 2;
    }
}

// The box, when its text differs from what the check saw last; the check then stores a value
// of its own.
engine::EditBox* boxToCheck(ScreenSlot& page, DialogState& s) {
    auto* box = page.find<engine::EditBox>(kBox);
    if (!box || (s.seen && *s.seen == box->getText())) return nullptr;
    s.seen.reset();
    return box;
}

void checkCreation() {
    DialogState& s = creating();
    engine::EditBox* box = boxToCheck(createPage(), s);
    if (!box) return;
    const std::string text = box->getText();
    int64_t number = 0;
    switch (readCondition(text, number)) {
        case Reading::NotNumber:
            s.value = 0;
            // The next tick reads this "0" as a whole number, and that brings the label to 0 as
            // well.
            box->setText("0");
            tip(kNotNumber);
            return;
        case Reading::Negative:
            s.value = 0;
            box->setText("0");
            tip(kNegative);
            return;
        case Reading::TooLarge:
            s.value = 0;
            box->setText("");
            tip(kTooLong);
            return;
        case Reading::Whole:
            s.value = number;
            showOnLabel(createPage(), s, number);
            return;
    }
}

void checkChange() {
    DialogState& s = altering();
    engine::EditBox* box = boxToCheck(alterPage(), s);
    if (!box) return;
    const std::string text = box->getText();
    int64_t number = 0;
    switch (readCondition(text, number)) {
        case Reading::NotNumber:
            // With 5000 accepted last, typing "abc" brings "5000" back with a tip; an emptied box
            // gets it back without one.
            box->setText(std::to_string(s.value));
            if (!text.empty()) tip(kNotNumber);
            return;
        case Reading::Negative:
            box->setText(std::to_string(s.value));
            tip(kNegative);
            return;
        case Reading::TooLarge:
            box->setText("");
            tip(kTooLong);
            // The empty box brings the last valid value back at the next frame, silently.
            return;
        case Reading::Whole:
            s.value = number;
            showOnLabel(alterPage(), s, number);
            return;
    }
}

void confirmCreation() {
    // Works on a copy taken before the dialog closes, with the number the last check stored. The
    // dialog closes on the wrong map too, so the next try starts from a new dialog at 0.
    const DialogState s = creating();
    CloseUI_Multiplayer_FuBen_CreateFighting();
    if (GameScene_GetNowMapID() != kCreateRoomMap) {
        const MapInfo_Data* map = findMapInfo(kCreateRoomMap);
        pushMsg(kInputTipMsg, "请到" + (map ? map->MapName : std::string()) + "地图创建副本房间");
        return;
    }
    if (s.kind == 0) {
        Send_Messge_28_89(s.value);
    } else {
        Send_Msg_28_191(s.value, s.copyId);
    }
}

void confirmChange() {
    DialogState& s = altering();
    auto* box = alterPage().find<engine::EditBox>(kBox);
    int64_t score = s.value;
    if (box && !box->getText().empty()) {
        int64_t number = 0;
        // The box can hold text newer than the last check, so it is read once more. Text that does
        // not read keeps the accepted score: "-3" after 5000 still sends 5000.
        if (readCondition(box->getText(), number) == Reading::Whole) score = number;
    }
    s.sent = score;
    if (s.kind == 0) {
        SendMsg_28_91(s.roomIndex, score);
    } else {
        SendMsg_28_198(s.roomIndex, score);
    }
}

}  // namespace

engine::Node* UI_Multiplayer_FuBen_CreateFighting(int kind, int copyId) {
    if (createPage().isOpen()) return nullptr;
    engine::Layout* root = createPage().open("the room creation dialog does not open");
    if (!root) return nullptr;
    createPage().onTap(kClose, CloseUI_Multiplayer_FuBen_CreateFighting);
    createPage().onTap(kConfirm, confirmCreation);
    // The reset must come before noteLabelCentre, as it would wipe the noted centre that
    // showOnLabel needs.
    creating() = DialogState();
    creating().kind = kind;
    creating().copyId = copyId;
    noteLabelCentre(createPage(), creating());
    showOnLabel(createPage(), creating(), 0);
    Input_FightNum(createPage().need<engine::EditBox>(kBox));
    InitUI_Multiplayer_FuBen_CreateFighting();
    return root;
}

void InitUI_Multiplayer_FuBen_CreateFighting() {}
void UpdateUI_Multiplayer_FuBen_CreateFighting() {}
void CloseUI_Multiplayer_FuBen_CreateFighting() { createPage().close(); }
void SetVisibleUI_Multiplayer_FuBen_CreateFighting(bool shown) { createPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_CreateFighting() { return createPage().visible(); }

void Input_FightNum(engine::EditBox* editBox) {
    if (!editBox || !createPage().isOpen()) return;
    editBox->setText("0");
    // Equal to the text just set, so the check stays idle until the player types something else.
    creating().seen = "0";
    makeTransparent(createPage());
    createPage().timer([](double) { checkCreation(); }, "战力输入检查", ScreenSlot::TimerEnd::NextTick);
}

engine::Node* UI_Multiplayer_FuBen_AlterFighting(int roomIndex, int64_t currentScore, int kind) {
    if (alterPage().isOpen()) return nullptr;
    engine::Layout* root = alterPage().open("the condition change dialog does not open");
    if (!root) return nullptr;
    alterPage().onTap(kConfirm, confirmChange);
    // Left to us: a tap on the dim background dismisses the dialog without a change.
    alterPage().onTap(kDimLayer, CloseUI_Multiplayer_FuBen_AlterFighting,
                      {.enableTouch = true});
    altering() = DialogState();
    altering().roomIndex = roomIndex;
    altering().kind = kind;
    // The room's present score is what an empty or unreadable box falls back to until a valid
    // number is typed.
    altering().value = currentScore;
    makeTransparent(alterPage());
    noteLabelCentre(alterPage(), altering());
    showOnLabel(alterPage(), altering(), currentScore);
    if (auto* box = alterPage().need<engine::EditBox>(kBox)) box->setText("");
    // The empty box counts as seen, so the present score stays on the label until something is
    // typed; confirming untouched sends that score again.
    altering().seen = "";
    alterPage().timer([](double) { checkChange(); }, "战力修改检查", ScreenSlot::TimerEnd::NextTick);
    InitUI_Multiplayer_FuBen_AlterFighting();
    return root;
}

void InitUI_Multiplayer_FuBen_AlterFighting() {}
void UpdateUI_Multiplayer_FuBen_AlterFighting() {}
void CloseUI_Multiplayer_FuBen_AlterFighting() { alterPage().close(); }
void SetVisibleUI_Multiplayer_FuBen_AlterFighting(bool shown) { alterPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_AlterFighting() { return alterPage().visible(); }

void Send_Messge_28_89(int64_t score) {
    netData::stCreateKillFlagRoom msg;
    msg.set_fightscore(static_cast<int32_t>(score));
    send_msg(make_cmd(28, 89), msg);
}

void SendMsg_28_91(int roomIndex, int64_t score) {
    netData::stRoomSetContdition msg;
    msg.set_roomindex(roomIndex);
    msg.set_fightscore(static_cast<int32_t>(score));
    send_msg(make_cmd(28, 91), msg);
}

void SendMsg_28_198(int roomIndex, int64_t score) {
    netData::stSetMulRoomFightScore msg;
    msg.set_index(roomIndex);
    msg.set_fightscore(static_cast<int32_t>(score));
    send_msg(make_cmd(28, 198), msg);
}

void CallBack_28_90(const netData::stPlayerCreateRoom_Ret& msg) {
    if (msg.thecode() == 0) {
        CloseUI_Multiplayer_FuBen_Enter();
        return;
    }
    pushMsg(sysMsgIdOfCode(kCreateRoomErrBase, msg.thecode()));
}

void CallBack_28_92(const netData::stRoomSetCondition_Ret& msg) {
    // Every code, 0 included, goes to the message lookup, while CallBack_28_198 looks up failures
    // only. A failure leaves the dialog open for another try.
    pushMsg(sysMsgIdOfCode(kSetConditionBase, msg.thecode()));
    if (msg.thecode() != 0) return;
    UpdateUI_Multiplayer_FuBen_Home(altering().sent);
    CloseUI_Multiplayer_FuBen_AlterFighting();
}

void CallBack_28_198(const netData::stSetMulRoomFightScore& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kSetNewConditionErrBase, msg.thecode()));
        return;
    }
    // Draws the score noted at confirming, not one read from the answer.
    UpdateUI_NewMultiplayer_FuBen_Home(altering().sent);
    CloseUI_Multiplayer_FuBen_AlterFighting();
}

void registerRoomCreateHandlers() {
    registerHandler("CallBack_28_90", CallBack_28_90);
    registerHandler("CallBack_28_92", CallBack_28_92);
    registerHandler("CallBack_28_198", CallBack_28_198);
}

void resetRoomCreate() {
    creating() = DialogState();
    altering() = DialogState();
}

}  // namespace client
