/*
 * Fills the rows of two lists, the clans to apply to and the applications to answer, and runs the
 * dialog that sets a clan's entry level. Each list has one ListItemModule, made on first use,
 * which holds the records and is given the fill function here; the public row functions only pass
 * calls on to it. A fill draws the texts and binds the buttons to copies of the names, so a tap
 * sends its message without going back to the records. The dialog lives in one ScreenSlot, and its
 * marks follow the player's clan record, not the last tap.
 */
#include "client/clan/JiaZuApply.h"

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuMenber.h"
#include "client/effects/Animation.h"
#include "client/effects/Fades.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "帮派界面02".
constexpr int kFlag = 73202, kRoyalMark = 73203, kName = 73204, kCount = 73205, kEnter = 73206,
              kMaster = 73207, kNoticeArea = 73208, kNotice = 73209, kApplyButton = 73210;
// A royal row shows its mark as well, and its name starts 47 further right than on a plain row.
constexpr float kNameXPlain = 106, kNameXRoyal = 153;
// A notice of up to 20 characters is drawn whole; one of 21 is cut to its first 18 and "...".
constexpr int kShortNotice = 20, kShownNotice = 18;
// "富文本界面02".
constexpr const char* kPopupLayout = "富文本界面02";
constexpr int kPopupText = 75502;
constexpr float kPopupWidth = 476;
// "帮派界面17".
constexpr int kApplyName = 73702, kApplyLevel = 73703, kApplyFight = 73704, kAccept = 73705, kRefuse = 73706;
// "帮派界面19".
constexpr int kLimitBackdrop = 73901, kLimitOption = 73901, kLimitMark = 73910;
// Option i, counted from 1, has the level at index i - 1: option 3 is tag 73904, level 100 and
// mark 73913. The base tag 73901 is the backdrop itself, so the count must not start at 0.
constexpr int kEntryLevels[] = {40, 50, 100, 150, 200};
constexpr const char* kRoyalAnimation = "Effect_Action/bp_01";
constexpr int kRoyalAnimationTag = 1;
constexpr int kPopupTag = 75500;
constexpr int kSize = 20;

ScreenSlot& limitPage() {
    static ScreenSlot slot("帮派界面19", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Declared ahead because each fill function reads its records from the module, while the module is
// built with the fill function.
ListItemModule& clanRows();
ListItemModule& applyRows();

// The first n characters of a UTF-8 text, counted as clanNoticeChars counts them.
std::string firstChars(const std::string& text, int n) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lead = byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4);
        // Only a lead byte is counted, and the cut falls on the lead byte of character n + 1, so a
        // character of several bytes is never split. With n = 2, "a居b" has lead bytes at 0, 1 and
        // 4; the third finds seen at 2 and the first 4 bytes are returned.
        if (lead && seen++ == n) return text.substr(0, i);
    }
    return text;
}

void showNoticePopup(engine::Node* row, const std::string& notice, bool shown) {
    if (!row) return;
    // The old popup goes first in both cases: showing again replaces it instead of stacking a
    // second one, and hiding needs nothing more.
    row->removeChildByTag(kPopupTag);
    if (!shown) return;
    engine::Ref<engine::Layout> popup = LoadUI(kPopupLayout);
    if (!popup) return;
    clanRich(FindWidByTagEx(popup.get(), kPopupText),
             clanRun(g_rich_color.ShiningGold, kSize, RichText_Escape(notice)), kClanLeft, kPopupWidth);
    popup->setPosition(0, row->getContentSize().height);
    row->addChild(popup.get(), 100, kPopupTag);
}

void left(engine::Node* row, int tag, std::string_view colour, const std::string& text, float width) {
    clanRowText(row, tag, colour, text, kClanLeft, width);
}

void fillClanRow(engine::Widget* row, int entry) {
    const std::vector<JiaZu_List_Data>* clans = clanRows().data().get<JiaZu_List_Data>();
    // Entries count from 1. Without records, or with an entry outside them, the row is left as it
    // is.
    if (!clans || entry < 1 || entry > static_cast<int>(clans->size())) return;
    const JiaZu_List_Data clan = (*clans)[static_cast<size_t>(entry - 1)];
    engine::Node* flag = FindWidByTagEx(row, kFlag);
    if (flag) FUN_3D_Eff(flag, clan.btClanFlag);
    engine::Node* mark = FindWidByTagEx(row, kRoyalMark);
    engine::Node* name = FindWidByTagEx(row, kName);
    const bool royal = clan.nClanGlory != 0;
    if (royal && flag) Add_WC_Ani(flag);
    if (mark) mark->setVisible(royal);
    // The position is set for both kinds of clan, so a row filled again for another clan does not
    // keep the earlier offset.
    if (name) name->setPositionX(royal ? kNameXRoyal : kNameXPlain);
    // Names and notices are escaped before they join the markup, so that characters in them are
    // drawn as text and not read as markup; the numbers need no escaping.
    left(row, kName, g_rich_color.Orange, RichText_Escape(clan.szName) + " Lv." + std::to_string(clan.nLevel), 185);
    left(row, kCount, g_rich_color.Orange, std::to_string(clan.nNowCount) + "/" + std::to_string(clan.nMaxCount), 200);
    left(row, kEnter, g_rich_color.ShiningGold, "需要" + std::to_string(clan.nEnterLevel) + "级", 110);
    left(row, kMaster, g_rich_color.Orange, RichText_Escape(clan.szMasterName), 500);
    const bool longNotice = clanNoticeChars(clan.m_szNotice) > kShortNotice;
    // The notice is cut first and escaped afterwards; the other way round, the cut could fall
    // inside an escape and the added characters would count towards the 18.
    left(row, kNotice, g_rich_color.ShiningGold,
         RichText_Escape(longNotice ? firstChars(clan.m_szNotice, kShownNotice) + "..." : clan.m_szNotice), 425);
    if (auto* area = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kNoticeArea))) {
        area->setTouchEnabled(longNotice);
        // Touches arrive after this function has returned, so the listener keeps a handle to the
        // row and its own copy of the notice. A null handle ends at the first check of
        // showNoticePopup.
        const engine::NodeHandle rowHandle(row);
        const std::string notice = clan.m_szNotice;
        area->addTouchEventListener([rowHandle, notice, longNotice](engine::Widget*, int phase) {
            if (!longNotice) return;
            // Phases 0 and 1 show the whole notice, and every other phase takes it away, so the
            // popup lasts as long as the touch.
            showNoticePopup(rowHandle.get(), notice, phase == 0 || phase == 1);
        });
    }
    if (auto* apply = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kApplyButton))) {
        const std::string clanName = clan.szName;
        ScreenSlot::bindTap(apply,
                            [clanName] {
                                netData::stCertPlayerApplyInClan ask;
                                // The name is held in UTF-8 for drawing and is converted only
                                // here, for the message.
                                ask.set_szclanname(Return_ASC(clanName));
                                ask.set_sztargetname("");
                                send_msg(make_cmd(6, 6), ask);
                            },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

ListItemModule& clanRows() {
    static ListItemModule module("帮派界面02", fillClanRow);
    return module;
}

void centred(engine::Node* row, int tag, std::string_view colour, const std::string& text, float width) {
    clanRowText(row, tag, colour, text, kClanCentred, width);
}

void fillApplyRow(engine::Widget* row, int entry) {
    const std::vector<JiaZu_Apply_Data>* apply = applyRows().data().get<JiaZu_Apply_Data>();
    if (!apply || entry < 1 || entry > static_cast<int>(apply->size())) return;
    // A copy of the record; the two buttons below capture only the name from it, by value, and so
    // do not depend on the list's data staying the same.
    const JiaZu_Apply_Data a = (*apply)[static_cast<size_t>(entry - 1)];
    centred(row, kApplyName, g_rich_color.Orange, RichText_Escape(a.szInviteName), 178);
    centred(row, kApplyLevel, g_rich_color.PaleGold, std::to_string(a.dwLevel), 127);
    centred(row, kApplyFight, g_rich_color.PaleGold, std::to_string(a.fightAbility), 155);
    const std::string name = a.szInviteName;
    const SlotTap sound{.enableTouch = true, .sound = playButtonSound};
    if (auto* accept = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kAccept))) {
        ScreenSlot::bindTap(accept,
                            [name] {
                                netData::stCertSetApplyPlayerInClan yes;
                                yes.set_szname(Return_ASC(name));
                                send_msg(make_cmd(6, 9), yes);
                            },
                            sound);
    }
    if (auto* refuse = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRefuse))) {
        ScreenSlot::bindTap(refuse,
                            [name] {
                                netData::stCertDenyApply no;
                                no.set_szname(Return_ASC(name));
                                send_msg(make_cmd(6, 34), no);
                                // Refusing also sets up and redraws the member screen in the same
                                // tap, right after the send; accepting only sends.
                                InitUI_JiaZu_Menber();
                                UpdateUI_JiaZu_Menber(true);
                            },
                            sound);
    }
}

ListItemModule& applyRows() {
    static ListItemModule module("帮派界面17", fillApplyRow);
    return module;
}

}  // namespace

engine::Widget* UI_JiaZu_Add_List(int index, bool circular) { return clanRows().create(index, circular); }
void CloseUI_JiaZu_Add_List() { clanRows().close(); }
void SetDataUI_JiaZu_Add_List(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing) {
    clanRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_Add_List(int index) { return clanRows().update(index); }
// The list receives the functions by position: create, close, set data, update.
ListView_ItemFUNs ListView_JiaZu_Add_List() {
    return {UI_JiaZu_Add_List, CloseUI_JiaZu_Add_List, SetDataUI_JiaZu_Add_List, UpdateUI_JiaZu_Add_List};
}

void Add_WC_Ani(engine::Node* node, float dx, float dy) {
    // The child's tag marks a node that already has the animation, so filling a row again does not
    // add a second one.
    if (!node || node->getChildByTag(kRoyalAnimationTag)) return;
    engine::Ref<engine::Node> animation = loadAnimation_Plus_s(kRoyalAnimation, 0.5, 0.5, -1, {}, AnimationOwner(1));
    if (!animation) return;
    const engine::Size size = node->getContentSize();
    // On a node of 100 by 80, dx 0 and dy 10 give the point (50, 70).
    animation->setPosition(size.width / 2 - dx, size.height - dy);
    node->addChild(animation.get(), 1, kRoyalAnimationTag);
}

// Counts lead bytes only, so "居a", four bytes long, gives 2. The byte test must stay the same as
// in firstChars, or the decision to shorten a notice and the place of the cut would disagree.
int clanNoticeChars(const std::string& text) {
    int n = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x7F || (byte >= 0xC2 && byte <= 0xF4)) ++n;
    }
    return n;
}

engine::Widget* UI_JiaZu_Apply_Items(int index, bool circular) { return applyRows().create(index, circular); }
void CloseUI_JiaZu_Apply_Items() { applyRows().close(); }
void SetDataUI_JiaZu_Apply_Items(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                 std::optional<float> spacing) {
    applyRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_Apply_Items(int index) { return applyRows().update(index); }
ListView_ItemFUNs ListView_JiaZu_Apply_Items() {
    return {UI_JiaZu_Apply_Items, CloseUI_JiaZu_Apply_Items, SetDataUI_JiaZu_Apply_Items, UpdateUI_JiaZu_Apply_Items};
}

// Returns the new dialog, or null when it is already open or cannot be opened. The taps are bound
// before UpdateUI_JiaZu_Add_Limit draws the mark of the present level.
engine::Node* UI_JiaZu_Add_Limit() {
    if (limitPage().isOpen()) return nullptr;
    engine::Node* root = limitPage().open("the clan entry-level dialog does not open");
    if (!root) return nullptr;
    for (int i = 1; i <= 5; ++i) {
        const int level = kEntryLevels[i - 1];
        limitPage().onTap(kLimitOption + i, [level] {
            netData::stCretClanSetEnterLevel set;
            set.set_code(0);
            set.set_nlevel(level);
            send_msg(make_cmd(6, 14), set);
            // The chosen level is sent but not written into the clan record here, so the mark
            // moves only once the record holds the new level and the dialog is drawn again.
            CloseUI_JiaZu_Add_Limit();
        });
    }
    // The backdrop is made fully transparent but stays in place as a tap target: touching it
    // closes the dialog without sending a level.
    if (engine::Node* backdrop = limitPage().need(kLimitBackdrop)) backdrop->setOpacity(0);
    limitPage().onTap(kLimitBackdrop, CloseUI_JiaZu_Add_Limit);
    UpdateUI_JiaZu_Add_Limit();
    return root;
}

void UpdateUI_JiaZu_Add_Limit() {
    if (!limitPage().isOpen()) return;
    const int level = Player_JiaZu_Data().stClanDB.nEnterLevel;
    for (int i = 1; i <= 5; ++i) {
        // At most one mark shows, as the levels differ; a clan level outside the table, such as
        // 60, shows none.
        if (engine::Node* mark = limitPage().find(kLimitMark + i)) mark->setVisible(kEntryLevels[i - 1] == level);
    }
}

void CloseUI_JiaZu_Add_Limit() { limitPage().close(); }
void SetVisibleUI_JiaZu_Add_Limit(bool shown) { limitPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Add_Limit() { return limitPage().visible(); }

}  // namespace client
