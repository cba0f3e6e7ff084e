/*
 * Runs the menu for one clan member and the position dialog above it, both working from one
 * MenuState that outlives the pages. Tapping removal or confirming a position sends a request and
 * leaves the local member list as it is. The list changes later, through CloseUI_JiaZu_Menu with a
 * name, CloseUI_JiaZu_Power with applied set, or a successful impeachment reply, and is then
 * sorted and the member screen redrawn. The panel moves by a timer that eases it towards
 * state().target, so functions that shift it just set that target.
 */
#include "client/clan/JiaZuMenu.h"

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "about_logic_3.pb.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"

namespace client {
namespace {

// "帮派界面08".
constexpr int kBackdrop = 72801, kPanel = 72802, kView = 72803, kPosition = 72805, kPositionLabel = 72806,
              kFriend = 72807, kTalk = 72809, kRemove = 72811, kRemoveLabel = 72812;
// "帮派界面07".
constexpr int kPowerBackdrop = 72701, kOption = 72702, kMark = 72710, kConfirm = 72708, kCancel = 72709;
// Positions run from 0 to 4 and double as offsets into the dialog's controls: position 3 has its
// option at 72705 and its mark at 72713.
constexpr int kPositions = 5;
constexpr float kSlide = 316;
constexpr double kSlideRate = 0.2;

ScreenSlot& menuPage() {
    static ScreenSlot slot("帮派界面08", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& powerPage() {
    static ScreenSlot slot("帮派界面07", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Closing either page leaves this as it is, so a callback that arrives afterwards still finds the
// member's name and the choice.
struct MenuState {
    std::string member;
    // The record the menu was opened for, as it was then.
    JiaZu_Menber_Data record;
    // The panel's home x, taken at the first opening of the run.
    std::optional<float> home;
    float target = 0;
    // The position dialog's member and choice.
    std::string powerMember;
    int chosen = 0;
};
MenuState& state() {
    static MenuState s;
    return s;
}

// Gives -1 when the player's own record is not in the member list; that is below every real
// position, so setPosition refuses.
int ownPosition() {
    const JiaZu_Menber_Data* me = ownClanMember();
    return me ? me->btClanPower : -1;
}

void setPosition() {
    if (ownPosition() < kClanDeputy) {
        pushMsg(kClanNoRightToSetPosition);
        return;
    }
    // Moves the panel aside for the dialog; both ways out of CloseUI_JiaZu_Power call
    // BackUI_JiaZu_Menu to bring it home again.
    state().target = state().home.value_or(0) + kSlide;
    // The position may have changed since the menu opened, so the live list is asked first and the
    // stored record serves when the name is no longer found there.
    const JiaZu_Menber_Data* member = GetJiaZuMenberInfo(state().member);
    PushUI(UI_JiaZu_Power(member ? *member : state().record));
}

void removeMember() {
    netData::stCertClanDelMember del;
    del.set_szclanmmembername(Return_ASC(state().member));
    send_msg(make_cmd(6, 18), del);
}

void sendPosition(const std::string& name, int position) {
    netData::stCertClanChangePower change;
    change.set_szchangename(Return_ASC(name));
    change.set_btclanpower(position);
    send_msg(make_cmd(6, 16), change);
}

// Handing over the leadership is the one choice that asks first, because the leader loses the
// position by it. Every other choice is sent at once. The dialog stays open in both cases.
void confirmPosition() {
    const std::string name = state().powerMember;
    const Actor_Data* role = Player_GetPlayers();
    // With no player record at hand the member counts as somebody else, so the question is still
    // asked.
    const bool other = !role || role->Name != name;
    if (state().chosen == kClanLeader && ownPosition() == kClanLeader && other) {
        const std::string question = clanRun(g_rich_color.White, 20, "您确定将族长职位禅让给") +
                                     clanRun(g_rich_color.Green, 20, RichText_Escape(name)) +
                                     clanRun(g_rich_color.White, 20, "吗？");
        // The name is captured by value: the question may be answered after state().powerMember
        // has changed, and the request must go to the member named in its text.
        PushUI(UI_JiaZu_SURE(question, [name] { sendPosition(name, kClanLeader); }));
        return;
    }
    sendPosition(name, state().chosen);
}

}  // namespace

engine::Node* UI_JiaZu_Menu(const JiaZu_Menber_Data& record) {
    // The member is stored before the open test, and the tap handlers read state().member when
    // tapped. That is how an open menu can switch members without being bound again.
    state().member = record.szName;
    state().record = record;
    netData::stCretViewPlayer view;
    view.set_emtype(0);
    view.set_szname(Return_ASC(record.szName));
    view.set_dwonlyid(0);
    send_msg(make_cmd(2, 168), view);
    if (menuPage().isOpen()) return nullptr;
    engine::Node* root = menuPage().open("the clan member menu does not open");
    if (!root) return nullptr;
    menuPage().onTap(kView, [] { Check_Role_Detail(state().member); });
    menuPage().onTap(kPosition, setPosition);
    menuPage().onTap(kFriend, [] {
        Applay_Add_Relationship(state().member, get_dwid_by_name(state().member), 0);
    });
    menuPage().onTap(kTalk, [] { Friends_CmtWith_Someone(state().member); });
    menuPage().onTap(kRemove, removeMember);
    menuPage().onTap(kBackdrop, [] { CloseUI_JiaZu_Menu(); }, {.enableTouch = true});
    // Without an own record the two officer buttons keep the state the layout gives them.
    if (ownClanMember()) {
        const bool officer = clanMaySetPositions(ownPosition());
        clanSetUsable(menuPage().find(kPosition), officer, menuPage().find(kPositionLabel));
        clanSetUsable(menuPage().find(kRemove), officer, menuPage().find(kRemoveLabel));
    }
    InitUI_JiaZu_Menu();
    return root;
}

void InitUI_JiaZu_Menu() {
    engine::Node* panel = menuPage().need(kPanel);
    if (!panel) return;
    // Measured once, since at a later opening the target, and not the panel's current x, must
    // decide where home is.
    if (!state().home) state().home = panel->getPositionX();
    state().target = *state().home;
    menuPage().timer(
        [](double) {
            engine::Node* node = menuPage().find(kPanel);
            // The tick ends the slide when the page has closed or the panel can no longer be
            // found.
            if (!menuPage().isOpen() || !node) return false;
            const float x = node->getPositionX();
            // Each tick covers a fifth of the distance left: from 100 towards 416 the panel goes
            // to 163.2, then to 213.76, fast at first and slower near the target.
            node->setPositionX(x + static_cast<float>((state().target - x) * kSlideRate));
            return true;
        },
        "家族菜单滑动");
}

// Before the first opening there is no home yet, and the target then stays what it was.
void BackUI_JiaZu_Menu() { state().target = state().home.value_or(state().target); }

void CloseUI_JiaZu_Menu(const std::optional<std::string>& removedName) {
    if (removedName) {
        // The removal is done at once and even when the menu is not open; the costlier sort and
        // redraw wait, so several removals in one frame share them.
        Remove_Menber_JiaZu(*removedName);
        // The member order and the open member list follow once a frame, from the last removal.
        markScreenChanged("sort_JiaZu_Data_Menber", [] {
            sort_JiaZu_Data_Menber();
            UpdateUI_JiaZu_Menber(false);
        });
    }
    menuPage().close();
}

void UpdateUI_JiaZu_Menu() {}
void SetVisibleUI_JiaZu_Menu(bool shown) { menuPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Menu() { return menuPage().visible(); }
engine::Node* getJiaZuMenuNode() { return menuPage().root(); }
const std::string& jiaZuMenuMember() { return state().member; }

engine::Node* UI_JiaZu_Power(const JiaZu_Menber_Data& member) {
    // An open dialog keeps its member and choice; unlike the menu, it does not switch to the new
    // one.
    if (powerPage().isOpen()) return nullptr;
    engine::Node* root = powerPage().open("the clan position dialog does not open");
    if (!root) return nullptr;
    powerPage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "家族职位打开音效");
    // Fully transparent, but still bound to a tap, so touching beside the dialog closes it.
    if (engine::Node* backdrop = powerPage().need(kPowerBackdrop)) backdrop->setOpacity(0);
    powerPage().onTap(kPowerBackdrop, [] { CloseUI_JiaZu_Power(); });
    state().powerMember = member.szName;
    // The choice starts at the present position, so confirming without a tap on an option sends
    // that same position.
    state().chosen = member.btClanPower;
    for (int p = 0; p < kPositions; ++p) {
        powerPage().onTap(kOption + p, [p] {
            state().chosen = p;
            UpdateUI_JiaZu_Power();
        });
        if (engine::Node* option = powerPage().find(kOption + p)) {
            // The shader shows the position held when the dialog opened and is not touched again;
            // the tapped choice shows in the marks alone.
            if (p == member.btClanPower) {
                FUN_Shader_HD(option);
            } else {
                FUN_Shader_Close(option);
            }
        }
    }
    const SlotTap sound{.enableTouch = true, .sound = playButtonSound};
    powerPage().onTap(kConfirm, confirmPosition, sound);
    powerPage().onTap(kCancel, [] { CloseUI_JiaZu_Power(); }, sound);
    UpdateUI_JiaZu_Power();
    return root;
}

void UpdateUI_JiaZu_Power() {
    for (int p = 0; p < kPositions; ++p) {
        if (engine::Node* mark = powerPage().find(kMark + p)) mark->setVisible(p == state().chosen);
    }
}

void CloseUI_JiaZu_Power(bool applied) {
    if (!powerPage().isOpen()) return;
    if (applied) {
        std::vector<JiaZu_Menber_Data>& members = JiaZu_Data().Menber.edit();
        // The old leader steps down before the new one is entered. In the other order this loop
        // could meet the new leader first and turn them back into a member, leaving the old one in
        // place.
        if (state().chosen == kClanLeader) {
            for (JiaZu_Menber_Data& m : members) {
                if (m.btClanPower == kClanLeader) {
                    m.btClanPower = kClanMember;
                    break;
                }
            }
        }
        for (JiaZu_Menber_Data& m : members) {
            if (m.szName == state().powerMember) {
                m.btClanPower = state().chosen;
                break;
            }
        }
        sort_JiaZu_Data_Menber();
        UpdateUI_JiaZu_Menber(false);
        // The position is applied, so the menu goes too; after a cancel it stays open and merely
        // slides back.
        BackUI_JiaZu_Menu();
        CloseUI_JiaZu_Menu();
    } else {
        BackUI_JiaZu_Menu();
    }
    powerPage().close();
}

void SetVisibleUI_JiaZu_Power(bool shown) { powerPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Power() { return powerPage().visible(); }
engine::Node* getJiaZuPowerNode() { return powerPage().root(); }

// On success the leader's record is taken out of the list and the player becomes leader. If the
// list holds no leader, nothing in it changes. The message for the code is shown either way,
// success included.
void CallBack_6_25(const netData::stQueryAccuse_Ret& msg) {
    if (msg.code() == 0) {
        std::vector<JiaZu_Menber_Data>& members = JiaZu_Data().Menber.edit();
        for (auto it = members.begin(); it != members.end(); ++it) {
            if (it->btClanPower != kClanLeader) continue;
            members.erase(it);
            // Looked up after the erase, because erasing shifts the later records and an earlier
            // pointer could then point at the wrong one.
            if (JiaZu_Menber_Data* me = ownClanMemberMutable()) me->btClanPower = kClanLeader;
            sort_JiaZu_Data_Menber();
            UpdateUI_JiaZu_Menber(false);
            // The erase has invalidated the iterator, so the loop must end here.
            break;
        }
    }
    pushMsg(sysMsgIdOfCode(kClanImpeachBase, msg.code()));
}

// Also forgets the panel's home, which the next opening measures afresh.
void resetJiaZuMenu() { state() = {}; }

}  // namespace client
