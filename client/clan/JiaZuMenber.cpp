/*
 * Shows the clan's members and, to those who may handle applications, the applicants and the
 * officers' controls. Opening sends 6-26 and 6-7 and draws what JiaZu_Data() already holds; the
 * answers replace the members and applicants there even while the screen is closed, and an open
 * screen is redrawn once a frame. UpdateUI_JiaZu_Menber rebuilds the lists and chooses the buttons
 * by the player's own position, and ZuZhang_UI arranges the officers' view. Auto-accept and the
 * entry level change only when the server's answer arrives.
 */
#include "client/clan/JiaZuMenber.h"

#include <cstdlib>
#include <utility>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuApply.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenu.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// "帮派界面05".
constexpr int kClose = 72501, kInfoTab = 72502, kMemberTab = 72503, kLevelTab = 72504, kLogTab = 72505,
              kListButton = 72506, kShop = 72507, kQuit = 72508, kApply = 72509, kBack = 72510,
              kEnterLevel = 72511, kEnterLevelText = 72512, kAuto = 72513, kAutoMark = 72514,
              kDeputyImpeach = 72515, kImpeach = 72516, kMemberList = 72517, kApplyPanel = 72518,
              kApplyList = 72519, kBadge = 72520, kViewImage = 72521, kOfficerBar = 72522;
// "帮派界面06".
constexpr int kRowBack = 72601, kRowButton = 72602, kRowIcon = 72603, kRowName = 72604, kRowLevel = 72605,
              kRowFight = 72606, kRowPosition = 72607, kRowState = 72608;
constexpr const char* kImages = "res/UIEditor/zerarurezudare/faction/";
constexpr const char* kQuitQuestion = "确定要退出家族另寻他处吗？";
constexpr int kSize = 20;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面05", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

struct MenberState {
    // The server's last word on the setting, from 6-8 or 6-123; a tap on the button does not
    // change it.
    bool autoAccept = false;
    // The layout's place of the back button (read at each opening).
    engine::Vec2 backPlace;
};
MenberState& state() {
    static MenberState s;
    return s;
}

const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

std::string_view positionColour(int position) {
    switch (position) {
        case 2: return g_rich_color.Blue;
        case 3: return g_rich_color.Purple;
        case 4: return g_rich_color.ShiningGold;
        default: return g_rich_color.PaleGold;
    }
}

void centred(engine::Node* row, int tag, std::string_view colour, const std::string& text, float width) {
    clanRowText(row, tag, colour, text, kClanCentred, width);
}

void fillMemberRow(engine::Widget* row, int entry) {
    const std::vector<JiaZu_Menber_Data>& members = JiaZu_Data().Menber.rows();
    if (entry < 1 || entry > static_cast<int>(members.size())) return;
    // A copy, because the tap below keeps it: CallBack_6_27 may replace the member list before the
    // row is tapped, and the menu then gets the member as drawn.
    const JiaZu_Menber_Data member = members[static_cast<size_t>(entry - 1)];
    centred(row, kRowName, g_rich_color.Orange, RichText_Escape(clanShownName(member.szName)), 144);
    centred(row, kRowLevel, g_rich_color.PaleGold, std::to_string(member.dwLevel), 85);
    centred(row, kRowFight, g_rich_color.PaleGold, std::to_string(member.FightAbility), 129);
    centred(row, kRowPosition, positionColour(member.btClanPower), JiaZu_POWER(member.btClanPower), 100);
    if (member.boOnline) {
        centred(row, kRowState, g_rich_color.Green, "在线", 172);
    } else {
        // The absolute value keeps the time positive when the last login lies ahead of the clock.
        const int64_t away = std::llabs(engine::clock().epochSeconds() - member.lastLoginTime);
        centred(row, kRowState, g_rich_color.Gray, "离线" + Return_LeftTime(away), 172);
    }
    const Actor_Data* role = Player_GetPlayers();
    // The player's own row is known by the name as stored, not by the form clanShownName gives it.
    const bool own = role && role->Name == member.szName;
    engine::Node* back = FindWidByTagEx(row, kRowBack);
    engine::Node* button = FindWidByTagEx(row, kRowButton);
    for (engine::Node* node : {back, button}) {
        auto* widget = dynamic_cast<engine::Widget*>(node);
        if (!widget) continue;
        ScreenSlot::bindTap(widget, [member] { PushUI(UI_JiaZu_Menu(member)); },
                            {.enableTouch = true, .sound = playButtonSound});
        // Must follow bindTap, which is told to enable touch: set earlier, the player's own row
        // could open the menu too.
        widget->setTouchEnabled(!own);
    }
    clanSetGrey(back, own);
    clanSetGrey(FindWidByTagEx(row, kRowIcon), own);
}

ListItemModule& memberRows() {
    static ListItemModule module("帮派界面06", fillMemberRow);
    return module;
}

void rebuildMembers() {
    auto* list = page().find<engine::Widget>(kMemberList);
    if (!list) return;
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_JiaZu_Menber_Item, 1, ListData(JiaZu_Data().Menber.rows()), 1, 1);
}

// Looks at the panel and not at the applicant list, so once ZuZhang_UI has run it is true in both
// views, and the applicant list is refilled even while the members are shown.
bool applyPanelShown() {
    engine::Node* panel = page().find(kApplyPanel);
    return panel && panel->isVisible();
}

void rebuildApplications() {
    auto* list = page().find<engine::Widget>(kApplyList);
    if (!list) return;
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_JiaZu_Apply_Items, 1, ListData(JiaZu_Data().Apply.rows()), 1, 1);
}

void show(int tag, bool shown) {
    if (engine::Node* node = page().find(tag)) node->setVisible(shown);
}

// With no applicants the badge is hidden; otherwise it shows their number, centred over its own
// width.
void drawBadge() {
    engine::Node* badge = page().find(kBadge);
    if (!badge) return;
    const size_t count = JiaZu_Data().Apply.size();
    badge->setVisible(count != 0);
    if (count != 0) {
        clanRich(badge, clanRun(g_rich_color.Orange, kSize, std::to_string(count)), kClanCentred,
                 badge->getContentSize().width);
    }
}

void drawEnterLevel() {
    clanRich(page().find(kEnterLevelText),
             clanRun(g_rich_color.Orange, kSize, std::to_string(Player_JiaZu_Data().stClanDB.nEnterLevel) + "级"),
             kClanCentred, 120);
}

void setImage(int tag, const std::string& name) {
    if (auto* image = page().find<engine::ImageView>(tag)) image->loadTexture(kImages + name + ".png");
}

// 6-19 is sent only from the callback handed to the question, so the tap on the quit button alone
// does not leave the clan.
void quit() {
    PushUI(UI_JiaZu_SURE(kQuitQuestion, [] { send_msg(make_cmd(6, 19), netData::stCertQuitClan{}); }));
}

void impeach() { send_msg(make_cmd(6, 24), netData::stQueryAccuse{}); }

void pushAndClose(engine::Node* screen) {
    PushUI(screen);
    CloseUI_JiaZu_Menber();
}

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_Menber, kSound);
    page().onTap(kInfoTab,
                 [] {
                     send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
                     pushAndClose(UI_JiaZu_Info());
                 },
                 kSound);
    page().onTap(kMemberTab, [] {}, kSound);
    page().onTap(kLevelTab, [] { pushAndClose(UI_JiaZu_LevelUp()); }, kSound);
    page().onTap(kLogTab, [] { pushAndClose(UI_JiaZu_RiZhi()); }, kSound);
    page().onTap(kListButton, [] { PushUI(UI_JiaZu_Show(nullptr)); }, kSound);
    page().onTap(kShop, [] { pushAndClose(UI_JiaZu_Shop()); });
    page().onTap(kQuit, quit, kSound);
    page().onTap(kApply, [] { UpdateUI_JiaZu_Menber(true); }, kSound);
    page().onTap(kBack, [] { UpdateUI_JiaZu_Menber(false); });
    page().onTap(kEnterLevel, [] { PushUI(UI_JiaZu_Add_Limit()); });
    page().onTap(kAuto, JiaZu_ToggleAutoAccept);
    page().onTap(kDeputyImpeach, impeach);
    page().onTap(kImpeach, impeach, kSound);
}

}  // namespace

engine::Node* UI_JiaZu_Menber() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan member screen does not open");
    if (!root) return nullptr;
    bindControls();
    // Must be read before InitUI_JiaZu_Menber: ZuZhang_UI moves the back button, and a later
    // reading would take the moved place for the layout's.
    if (engine::Node* back = page().find(kBack)) state().backPlace = back->getPosition();
    InitUI_JiaZu_Menber();
    return root;
}

void InitUI_JiaZu_Menber() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "家族成员打开音效");
    send_msg(make_cmd(6, 26), netData::stCertGetMemberMsg{});
    send_msg(make_cmd(6, 7), netData::stCertGetApplyPlayer{});
    UpdateUI_JiaZu_Menber(false);
}

// Redraws the screen for the members view (false) or the applicants' view (true). The lists come
// first because they need no position; the buttons depend on the player's own entry, and without
// one they stay as they are.
void UpdateUI_JiaZu_Menber(bool applicationsView) {
    if (!page().isOpen()) return;
    sort_JiaZu_Data_Menber();
    rebuildMembers();
    if (applyPanelShown()) rebuildApplications();
    const JiaZu_Menber_Data* me = ownClanMember();
    if (!me) return;
    const int position = me->btClanPower;
    show(kQuit, position != kClanLeader);
    // A member who may not handle applications gets no apply button, and ZuZhang_UI, which shows
    // the officers' panel, is not reached.
    if (!clanMayHandleApplications(position)) {
        show(kApply, false);
        return;
    }
    show(kApply, true);
    ZuZhang_UI(applicationsView, position);
    drawBadge();
    show(kAutoMark, state().autoAccept);
    drawEnterLevel();
}

// Switches between the two views and between the leader's controls and those of the other
// officers. The leader has the entry level and auto-accept buttons; the others have quit and the
// deputy's impeachment.
void ZuZhang_UI(bool applicationsView, int position) {
    if (!page().isOpen()) return;
    const bool leader = position == kClanLeader;
    show(kApplyPanel, true);
    show(kImpeach, false);
    show(kMemberList, !applicationsView);
    show(kApplyList, applicationsView);
    setImage(kViewImage, applicationsView ? "bp_21_5" : "bp_21_4");
    show(kApply, !applicationsView);
    show(kBack, applicationsView);
    show(kQuit, !leader);
    setImage(kOfficerBar, leader ? "bp_21_2" : "bp_21");
    show(kDeputyImpeach, !leader);
    for (int tag : {kEnterLevel, kEnterLevelText, kAuto}) show(tag, leader);
    engine::Node* apply = page().find(kApply);
    engine::Node* back = page().find(kBack);
    engine::Node* enter = page().find(kEnterLevel);
    // Apply and back are never shown together, so both take the same place. Its x is the back
    // button's from the layout; its y is that of the entry level button for the leader, and the
    // back button's layout y for the others or when there is no such button.
    for (engine::Node* node : {apply, back}) {
        if (!node) continue;
        node->setPosition(state().backPlace.x, leader && enter ? enter->getPositionY() : state().backPlace.y);
    }
}

void CloseUI_JiaZu_Menber() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kMemberList)) Cls_MMR_ListView(list);
    if (auto* list = page().find<engine::Widget>(kApplyList)) Cls_MMR_ListView(list);
    page().close();
}

void SetVisibleUI_JiaZu_Menber(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Menber() { return page().visible(); }
engine::Node* getJiaZuMenberNode() { return page().root(); }

engine::Widget* UI_JiaZu_Menber_Item(int index, bool circular) { return memberRows().create(index, circular); }
void CloseUI_JiaZu_Menber_Item() { memberRows().close(); }
void SetDataUI_JiaZu_Menber_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    memberRows().setData(data, mode, perRow, spacing);
}
ListView_ItemFUNs ListView_JiaZu_Menber_Item() {
    return {UI_JiaZu_Menber_Item, CloseUI_JiaZu_Menber_Item, SetDataUI_JiaZu_Menber_Item, UpdateUI_JiaZu_Menber_Item};
}

// A refill asked for while the screen is closed gives false and does not reach the row module.
bool UpdateUI_JiaZu_Menber_Item(int index) {
    if (!page().isOpen()) return false;
    return memberRows().update(index);
}

// Names the largest whole unit only, with days capped at 7: 7200 gives 2时, 90000 gives 1天, and
// 864000, which is ten days, gives 7天. Both comparisons are strict, so exactly 86400 still reads
// 24时 and exactly 3600 counts as under an hour.
std::string Return_LeftTime(int64_t s) {
    int64_t days = 0, hours = 0;
    if (s > 86400) days = s / 86400;
    s -= 86400 * days;
    if (s > 3600) hours = s / 3600;
    if (days > 0) return std::to_string(std::min<int64_t>(days, 7)) + "天";
    if (hours > 0) return std::to_string(hours) + "时";
    return "小于1时";
}

bool jiaZuAutoAccept() { return state().autoAccept; }

// Asks for the opposite of the present setting: 0 when it is on, 1 when it is off. The state and
// the mark wait for 6-123, so a refusal leaves them as they were.
void JiaZu_ToggleAutoAccept() {
    netData::stCretClanSetAuto set;
    set.set__autotype(state().autoAccept ? 0 : 1);
    send_msg(make_cmd(6, 122), set);
}

// The new list is built aside and replaces the old one whole, so members who are no longer in the
// answer disappear.
void CallBack_6_27(const netData::stCertSendMemberMsgRet& msg) {
    std::vector<JiaZu_Menber_Data> members;
    members.reserve(static_cast<size_t>(msg.msg_size()));
    for (const netData::stClanMember& entry : msg.msg()) members.push_back(clanMemberOf(entry));
    JiaZu_Data().Menber = std::move(members);
    sort_JiaZu_Data_Menber();
    // The open list is built once a frame, from the last answer.
    if (page().isOpen())
        markScreenChanged("JiaZu_Menber_List", [] {
            if (page().isOpen()) rebuildMembers();
        });
}

void CallBack_6_8(const netData::stCertGetApplyPlayerRet& msg) {
    // Stored before the test for an open screen, so that jiaZuAutoAccept() and the next opening
    // have it too.
    state().autoAccept = msg.nautoagreetype() == 1;
    std::vector<JiaZu_Apply_Data> apply;
    apply.reserve(static_cast<size_t>(msg.msg_size()));
    for (const netData::stInviteMsg& a : msg.msg()) {
        apply.push_back({Return_UTF8_Name(a.szinvitename()), static_cast<int64_t>(a.dwlevel()), a.btjob(),
                         static_cast<int64_t>(a.dwhour()), a.isvip(), a.fightability(), a.racerank(), a.isonline(),
                         a.nrealmlvl()});
    }
    JiaZu_Data().Apply = std::move(apply);
    if (!page().isOpen()) return;
    markScreenChanged("JiaZu_Apply_List", [] {
        if (!page().isOpen()) return;
        if (applyPanelShown()) rebuildApplications();
        drawBadge();
        show(kAutoMark, state().autoAccept);
    });
}

void CallBack_6_38(const netData::stCertSendOneMemberMsgRet& msg) {
    // The change goes into the data first, so that the later sort and redraw see it.
    Update_Menber_JiaZu(msg);
    // The open screen sorts and draws the members once a frame, from the last change.
    if (page().isOpen()) markScreenChanged("UpdateUI_JiaZu_Menber", [] { UpdateUI_JiaZu_Menber(false); });
}

void CallBack_6_123(const netData::stCretClanSetAuto_Ret& msg) {
    if (msg.code() != 0) return;
    // A value other than 0 or 1 leaves the setting as it was.
    if (msg._autotype() == 0) state().autoAccept = false;
    if (msg._autotype() == 1) state().autoAccept = true;
    if (page().isOpen()) show(kAutoMark, state().autoAccept);
}

// Only a code of 0 changes the stored level. The limit screen is updated whether or not this
// screen is open.
void CallBack_6_14(const netData::stCretClanSetEnterLevel& msg) {
    if (msg.code() != 0) return;
    Player_JiaZu_Data().stClanDB.nEnterLevel = msg.nlevel();
    if (page().isOpen()) drawEnterLevel();
    UpdateUI_JiaZu_Add_Limit();
}

// Ties each answer to its handler by name. The handlers above test for themselves whether the
// screen is open, so they can stay registered while it is closed.
void loadJiaZuMenberModule() {
    registerHandler("CallBack_6_27", CallBack_6_27);
    registerHandler("CallBack_6_8", CallBack_6_8);
    registerHandler("CallBack_6_38", CallBack_6_38);
    registerHandler("CallBack_6_25", CallBack_6_25);
    registerHandler("CallBack_6_123", CallBack_6_123);
    registerHandler("CallBack_6_14", CallBack_6_14);
}

// Forgets the auto-accept setting and the back button's place, which the next opening reads again;
// the members and applicants in JiaZu_Data() are not touched.
void resetJiaZuMenber() { state() = {}; }

}  // namespace client
