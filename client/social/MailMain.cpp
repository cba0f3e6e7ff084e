/*
 * Keeps the player's mails in a deque with an index by id and two sets of flagged slots, and draws
 * them as a row list and one shown mail. Taps send requests; the CallBack functions take the
 * answers, change the state at once and leave the drawing to the frame. Opening asks for the list
 * unless it was already asked for or received, and a timer then selects the first mail. A mail's
 * detail is fetched when it is wanted and kept with its entry. Code that replaces the list or
 * erases from it must call indexMails before the next lookup, because slots are tied to positions.
 */
#include "client/social/MailMain.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestCalls.h"
#include "client/social/FriendRows.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr int kMailResultBase = 54000;
constexpr int kPartlyClaimedMsg = 54004, kNoMailMsg = 54007, kNothingToClaimMsg = 54016;
// 8-2's code for "no mail"; 8-29's code of a claim that left some goods.
constexpr int kNoMailCode = 7, kPartlyClaimedCode = 4;
// Mails stay fifteen days.
constexpr int64_t kMailLifeSeconds = 1296000;
constexpr int kTitleCut = 7;
constexpr float kNoticeWidth = 367;
constexpr double kOpeningSoundDelay = 0.3, kFirstSelectionInterval = 0.2;
constexpr const char* kUnreadIcon = "res/UIEditor/zerarurezudare/mail/mail_06.png";
constexpr const char* kReadIcon = "res/UIEditor/zerarurezudare/mail/mail_05.png";
constexpr const char* kTakenCaption = "res/UIEditor/zerarurezudare/mail/mail_08_2.png";
constexpr const char* kClaimCaption = "res/UIEditor/zerarurezudare/mail/mail_08.png";
constexpr int kGoodTag = 80190;

ScreenSlot& page() {
    static ScreenSlot slot(kMailLayout, {.logTag = "social",
                                         .missing = SlotMissingLine::layoutHasNo(kMailLayout, "widget")});
    return slot;
}

struct MailState {
    // Newest first; a new mail goes to the front without moving the others.
    std::deque<Mail_Entry> mails;
    // Each mail id's first entry, by its slot: the entry of slot k is mails[k - front]. A new
    // mail takes the slot before the front one, so the slots of the others stay.
    std::unordered_map<uint32_t, int64_t> slotOf;
    // Falls by one with each new mail and returns to 0 when the list is indexed anew. With three
    // listed mails in slots 0, 1 and 2, a new mail makes front -1: the new mail sits at index -1 -
    // (-1) = 0, and the mail of slot 2 is now found at index 2 - (-1) = 3.
    int64_t front = 0;
    // The slots of the mails that are unread or still hold goods, so that a claim of every
    // mail touches only those.
    std::unordered_set<int64_t> unread, withGoods;
    // Set when the list is asked for and also by an 8-2 answer, whatever its code. Later openings
    // then draw the kept mails without asking again.
    bool listReceived = false;
    // Can name a mail that is no longer kept, since closing the mailbox or receiving a new list
    // doesn't clear it. Readers look the id up through mailOf and expect null.
    std::optional<uint32_t> selected;
    // The mails whose rows wait for the frame's redraw (a detail changed them).
    std::unordered_set<uint32_t> changedRows;
};

MailState& state() {
    static MailState s;
    return s;
}

FriendRows<Mail_Entry>& rows() {
    static FriendRows<Mail_Entry> r(kMailRowLayout, kMailRowButton);
    return r;
}

// The redraws the handlers leave to the frame, so that a burst of mail messages draws the
// mailbox once.
constexpr const char* kListRedraw = "UpdateUI_Mail_Main";
constexpr const char* kShownRedraw = "Update_OneMailUI_Mail_Main";
constexpr const char* kRowsRedraw = "UpdateUI_Mail_Item";

// The pointer leads into the deque. A new mail pushed to the front leaves it valid, but replacing
// the list or erasing from it does not, so taps and frame redraws hold the id and call this again.
Mail_Entry* mailOf(uint32_t id) {
    MailState& s = state();
    auto it = s.slotOf.find(id);
    return it == s.slotOf.end() ? nullptr : &s.mails[static_cast<size_t>(it->second - s.front)];
}

// Where a mail's flags put it among the unread and the goods-holding mails.
void noteFlags(int64_t slot, const Mail_Entry& mail) {
    // Each flag either inserts or erases, so calling this again after a flag turned moves the slot
    // out of the set it no longer belongs to.
    MailState& s = state();
    if (mail.boRead) {
        s.unread.erase(slot);
    } else {
        s.unread.insert(slot);
    }
    if (mail.boAccessory) {
        s.withGoods.insert(slot);
    } else {
        s.withGoods.erase(slot);
    }
}

// The index of a list made anew: ids by their first entry, the flags by slot.
void indexMails() {
    MailState& s = state();
    // Fresh tables, not cleared ones, which would keep the buckets of a longer list.
    s.slotOf = decltype(s.slotOf)();
    s.unread = decltype(s.unread)();
    s.withGoods = decltype(s.withGoods)();
    s.front = 0;
    s.slotOf.reserve(s.mails.size());
    for (size_t i = 0; i < s.mails.size(); ++i) {
        // try_emplace leaves an existing id alone, so when an id occurs twice the entry nearer the
        // front is the one found. The flags below are still noted for both, since each has its own
        // slot.
        s.slotOf.try_emplace(s.mails[i].dwMailID, static_cast<int64_t>(i));
        noteFlags(static_cast<int64_t>(i), s.mails[i]);
    }
}

// The detail starts empty, and that emptiness is what makes a later selection ask the server for
// it.
Mail_Entry entryOf(const netData::stMailSummary& summary) {
    return {.dwMailID = summary.dwmailid(),
            .szSenderName = Return_UTF8_Name(summary.szsendername()),
            .szTitle = Return_UTF8(summary.sztitle()),
            .boRead = summary.boread(),
            .boAccessory = summary.boaccessory(),
            .tSendTime = summary.tsendtime(),
            .Detail = std::nullopt};
}

void mark(bool on) { g_MailShake(on); }

void askDetail(uint32_t id) {
    netData::stMailQueryDetail ask;
    ask.set_dwmailid(id);
    send_msg(make_cmd(8, 3), ask);
}

// A missing tag or a widget that is not a text gives null from the cast and is passed over.
void label(engine::Node* root, int tag, const std::string& text) {
    if (auto* l = dynamic_cast<engine::Text*>(FindWidByTagEx(root, tag))) l->setString(text);
}

void fillRow(engine::Widget* row, const Mail_Entry& mail) {
    label(row, kMailRowTitle, Tools_Cut(mail.szTitle, kTitleCut, true));
    if (engine::Node* accessory = FindWidByTagEx(row, kMailRowAccessory)) accessory->setVisible(mail.boAccessory);
    label(row, kMailRowStatus, mailStatusLine(mail));
    if (auto* icon = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kMailRowIcon)))
        icon->loadTexture(mail.boRead ? kReadIcon : kUnreadIcon);
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kMailRowButton))) {
        const uint32_t id = mail.dwMailID;
        // The tap holds the id because indexes shift with each new mail and the mail may be gone
        // by then, in which case nothing happens. Without a detail the tap just asks for it and
        // leaves the selection as it was; the 8-9 answer then selects and draws the mail.
        ScreenSlot::bindTap(button, [id] {
            const Mail_Entry* now = mailOf(id);
            if (!now) return;
            if (!now->Detail) {
                askDetail(id);
                return;
            }
            Update_OneMailUI_Mail_Main(id);
        });
    }
}

// The row of the mail as Mail_Data now holds it.
void fillRowNow(engine::Widget* row, const Mail_Entry& bound) {
    // The list view was given a copy of the entries, which can be older than the mailbox by the
    // time a row is built. That copy is used when the mail itself is gone.
    const Mail_Entry* now = mailOf(bound.dwMailID);
    fillRow(row, now ? *now : bound);
}

// The pointer is meant for use right away, before the mail list can change.
struct MailSelection {
    bool any = false;                // false with no mail
    const Mail_Entry* draw = nullptr;  // the mail to show, when it has its detail
};

// Records the selection and asks for the chosen mail's detail when it has none.
MailSelection selectMail(std::optional<uint32_t> mailId, bool selectFirst) {
    // With neither an id nor selectFirst, the earlier selection stays untouched.
    if (!mailId && !selectFirst) return {};
    MailState& s = state();
    // Written before the checks below, so an id is remembered even when no kept mail has it. With
    // selectFirst and no id this clears the selection, which stays cleared if the mailbox is
    // empty.
    s.selected = mailId;
    if (s.mails.empty()) return {};
    const Mail_Entry* mail = nullptr;
    if (selectFirst) {
        mail = &s.mails.front();
        s.selected = mail->dwMailID;
    } else {
        mail = mailOf(*mailId);
    }
    // An unknown id in a mailbox that has mails still reports any as true, with nothing asked for
    // and nothing to draw.
    if (!mail) return {.any = true};
    if (!mail->Detail) {
        askDetail(mail->dwMailID);
        return {.any = true};
    }
    return {.any = true, .draw = mail};
}

// The title, body and goods of a mail with its detail, while the mailbox is open.
void drawMail(const Mail_Entry& mail) {
    if (!page().isOpen()) return;
    if (auto* title = page().find<engine::Text>(kMailTitle)) title->setString(mail.szTitle);
    if (engine::Node* notice = page().find(kMailNotice))
        MMR_EditRichText_Plus(notice, RichText_Validate(mail.Detail->szNotice, kRichTextNotice), {}, std::nullopt,
                              std::nullopt, kNoticeWidth);
    const std::vector<Mail_Good>& goods = mail.Detail->Goods;
    for (int i = 0; i < kMailSlotCount; ++i) {
        // The slot tags run from 80106 to 80110 and kMailClaim follows at 80111, so raising
        // kMailSlotCount alone would reach into the claim button's tag.
        engine::Node* slot = page().find(kMailSlot1 + i);
        if (!slot) continue;
        // The old icon goes first, even from slots this mail doesn't fill; otherwise icons would
        // pile up or stay from the mail shown before. With two goods, the first two slots get
        // icons and the other three end up empty.
        slot->removeChildByTag(kGoodTag);
        if (static_cast<size_t>(i) >= goods.size()) continue;
        engine::Ref<engine::ImageView> icon =
            Item_GetSender_ModelID(goods[static_cast<size_t>(i)].dwItemId, false, goods[static_cast<size_t>(i)].dwItemNum);
        if (!icon) continue;
        // Goods stay in the detail after they were claimed, so goods present with the flag off
        // mean they have been taken.
        if (!mail.boAccessory) FUN_Shader_HD(icon.get());
        slot->addChild(icon.get(), 1, kGoodTag);
    }
    // The taken caption needs both goods in the detail and the flag off. A mail whose detail lists
    // no goods keeps the claim caption.
    if (auto* caption = page().find<engine::ImageView>(kMailClaimCaption))
        caption->loadTexture(!goods.empty() && !mail.boAccessory ? kTakenCaption : kClaimCaption);
    for (int tag : {kMailClaim, kMailClaimCaption})
        if (engine::Node* node = page().find(tag)) FUN_Shader_Close(node);
}

// A handler's selection: made at once, its drawing left to the frame (the last mail a
// handler would have shown is the one drawn).
void selectMailForFrame(std::optional<uint32_t> mailId) {
    // The selection and any request for the detail happen now; just the drawing waits. The redraw
    // looks the mail up again by id, because the list may have been replaced before the frame
    // comes.
    const MailSelection chosen = selectMail(mailId, false);
    if (!chosen.draw || !page().isOpen()) return;
    const uint32_t id = chosen.draw->dwMailID;
    markScreenChanged(kShownRedraw, [id] {
        if (const Mail_Entry* mail = mailOf(id); mail && mail->Detail) drawMail(*mail);
    });
}

// The list view and the count label, once a frame.
void redrawListForFrame() {
    if (page().isOpen()) markScreenChanged(kListRedraw, UpdateUI_Mail_Main);
}

void redrawRowsForFrame(uint32_t id) {
    if (!page().isOpen()) return;
    state().changedRows.insert(id);
    markScreenChanged(kRowsRedraw, [] {
        MailState& s = state();
        std::unordered_set<uint32_t> ids;
        // Swapped out before the open check, so the waiting ids are dropped even if the mailbox
        // has closed meanwhile and don't carry over to the next opening.
        ids.swap(s.changedRows);
        if (ids.empty() || !page().isOpen()) return;
        // Rows count from 1 and the deque from 0. With front at -1, slot 2 is index 3 and
        // therefore row 4. Ids whose mail has gone are skipped.
        for (uint32_t id : ids)
            if (auto it = s.slotOf.find(id); it != s.slotOf.end())
                UpdateUI_Mail_Item(static_cast<int>(it->second - s.front) + 1);
    });
}

// Refuses with a message when nothing is selected or the selected mail is known to hold no goods;
// an id without a kept mail still goes to the server. The goods flag is not touched here. It falls
// when an 8-9 answer lists no goods for the mail, or when 8-29 reports success.
void claimOne() {
    playButtonSound();
    const MailState& s = state();
    const Mail_Entry* mail = s.selected ? mailOf(*s.selected) : nullptr;
    if (!s.selected || (mail && !mail->boAccessory)) {
        pushMsg(kNothingToClaimMsg);
        return;
    }
    netData::stMailGetItem claim;
    claim.set_dwmailid(*s.selected);
    claim.set_dwitemid(0);
    send_msg(make_cmd(8, 7), claim);
}

// Changes no mail itself; the flags follow from the 8-29 answer.
void claimAll() {
    playButtonSound();
    send_msg(make_cmd(8, 23), netData::stCleanMails{});
}

void closeButton() {
    playButtonSound();
    CloseUI_Mail_Main();
    // Comes after the close, which has dropped the read mails without goods, so the mark tells
    // whether anything is left. CloseUI_Mail_Main itself can turn the mark on but not off.
    mark(!state().mails.empty());
}

// Selecting the same mail again redraws it with its new flags, or asks for its detail when the
// entry has none.
void showAgain() {
    if (state().selected) selectMailForFrame(state().selected);
}

}  // namespace

const std::deque<Mail_Entry>& Mail_Data() { return state().mails; }
std::optional<uint32_t> mailSelectedId() { return state().selected; }

std::string mailStatusLine(const Mail_Entry& mail) {
    const int64_t now = static_cast<int64_t>(engine::clock().epochSeconds());
    // A mail sent 86400 seconds ago has 1296000 - 86400 = 1209600 seconds left, which is fourteen
    // days. Past fifteen days the result stays at 0. The send time is widened to a signed type
    // first, so one ahead of the local clock doesn't wrap around.
    const int64_t left = std::max<int64_t>(0, kMailLifeSeconds - (now - static_cast<int64_t>(mail.tSendTime)));
    const std::string time = Return_BigTime(static_cast<double>(left));
    if (!mail.boRead) return "未读邮件 " + time + "后自动删除";
    if (mail.boAccessory) return "已查看 " + time + "后自动删除";
    // No time is shown because CloseUI_Mail_Main erases exactly these mails, the read ones without
    // goods.
    return "已查看 关闭界面后自动删除";
}

engine::Node* UI_Mail_Main() {
    if (page().isOpen()) return nullptr;
    if (state().mails.empty()) {
        pushMsg(kNoMailMsg);
        return nullptr;
    }
    engine::Layout* root = page().open("the mailbox does not open");
    if (!root) return nullptr;
    InitUI_Mail_Main();
    return root;
}

void InitUI_Mail_Main() {
    ScreenSlot& p = page();
    if (!p.isOpen()) return;
    p.onTap(kMailClaimAll, claimAll, {.enableTouch = true});
    p.onTap(kMailClose, closeButton, {.enableTouch = true});
    p.onTap(kMailClaim, claimOne, {.enableTouch = true});
    p.timer([] { playEffect(kInterfaceSound); }, kOpeningSoundDelay, 0, "延时播放音效");
    MailState& s = state();
    if (!s.listReceived) {
        // Set with the request rather than with the answer, so reopening the mailbox before the
        // answer arrives doesn't ask twice.
        s.listReceived = true;
        send_msg(make_cmd(8, 1), netData::stMailQuery{});
    } else {
        UpdateUI_Mail_Main();
    }
    if (auto* title = p.find<engine::Text>(kMailTitle)) title->setString(" ");
    for (int tag : {kMailClaim, kMailClaimCaption})
        if (engine::Node* node = p.find(tag)) FUN_Shader_HD(node);
    // The callback returns true while the mailbox is empty and false once a mail could be
    // selected, even if its detail is still on the way.
    p.timer([] { return !Update_OneMailUI_Mail_Main(std::nullopt, true); }, kFirstSelectionInterval, std::nullopt,
            "选中第一封邮件");
}

void UpdateUI_Mail_Main() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kMailList)) {
        Cls_MMR_ListView(list);
        const std::deque<Mail_Entry>& mails = state().mails;
        MMR_ListView_Plus(list, ListView_Mail_Item, 1, ListData(std::vector<Mail_Entry>(mails.begin(), mails.end())), 0,
                          1, 0, page().find(kMailBar));
    }
    if (auto* count = page().find<engine::Text>(kMailCount))
        count->setString(std::to_string(state().mails.size()) + "/50");
}

void CloseUI_Mail_Main() {
    // CallBack_8_2 calls this without knowing whether the mailbox is open. When it is closed, no
    // mails are dropped and no 8-36 is sent.
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kMailList)) Cls_MMR_ListView(list);
    CloseUI_Mail_Item();
    // Unread mails and those still holding goods stay. Erasing shifts the positions, so the index
    // is made anew right after, before anything can look up a mail.
    std::erase_if(state().mails, [](const Mail_Entry& m) { return m.boRead && !m.boAccessory; });
    indexMails();
    page().close();
    send_msg(make_cmd(8, 36), netData::stDelReadMailReq{});
    if (!state().mails.empty()) mark(true);
}

void SetVisibleUI_Mail_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mail_Main() { return page().visible(); }

// Draws at once, unlike selectMailForFrame. True can also mean that the detail was just asked for;
// the 8-9 answer then does the drawing.
bool Update_OneMailUI_Mail_Main(std::optional<uint32_t> mailId, bool selectFirst) {
    const MailSelection chosen = selectMail(mailId, selectFirst);
    if (chosen.draw) drawMail(*chosen.draw);
    return chosen.any;
}

ListView_ItemFUNs ListView_Mail_Item() {
    return {.CreateFUN = UI_Mail_Item,
            .CloseFUN = CloseUI_Mail_Item,
            .SetDataFUN = SetDataUI_Mail_Item,
            .UpdateFun = UpdateUI_Mail_Item};
}

engine::Widget* UI_Mail_Item(int index, bool wrap) {
    return rows().make(ListView_UpToMaxorMin(index, rows().count(), wrap), fillRowNow);
}

void InitUI_Mail_Item(int index) { rows().refill(index, fillRowNow); }

void CloseUI_Mail_Item() { rows().closeRows(); }

void SetDataUI_Mail_Item(const ListData& data, std::optional<int>, std::optional<int>, std::optional<float>) {
    rows().setData(data);
}

// The index counts from 1. The result tells whether the row exists; a row with no mail behind it
// is left as it is and still gives true.
bool UpdateUI_Mail_Item(int index) {
    engine::Widget* row = rows().row(index);
    if (!row) return false;
    if (index >= 1 && static_cast<size_t>(index) <= state().mails.size())
        fillRow(row, state().mails[static_cast<size_t>(index - 1)]);
    return true;
}

void CallBack_8_2(const netData::stMailQueryRet& ret) {
    MailState& s = state();
    s.listReceived = true;
    if (ret.errorcode() == kNoMailCode) {
        s.mails.clear();
        indexMails();
        CloseUI_Mail_Main();
        return;
    }
    // Any other error keeps the current list and its index.
    if (ret.errorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kMailResultBase, ret.errorcode()));
        return;
    }
    // The details fetched so far come from the first mail of the previous list with that id.
    std::deque<Mail_Entry> mails;
    for (const netData::stMailSummary& summary : ret.mails()) {
        Mail_Entry entry = entryOf(summary);
        // The lookup still reads the previous list, which is why the new one is built aside and
        // assigned after the loop. Filling s.mails directly would lose the fetched details.
        if (const Mail_Entry* known = mailOf(entry.dwMailID)) entry.Detail = known->Detail;
        mails.push_back(std::move(entry));
    }
    s.mails = std::move(mails);
    indexMails();
    if (s.mails.empty()) {
        CloseUI_Mail_Main();
        return;
    }
    redrawListForFrame();
    showAgain();
    mark(true);
}

void CallBack_8_4(const netData::stMailGetNewMail& mail) {
    MailState& s = state();
    s.mails.push_front(entryOf(mail.dwnewmail()));
    // Belongs with the push above: the push raises each older mail's index by one, and lowering
    // front by one keeps their slots pointing at the same mails.
    --s.front;
    // Assigned, not emplaced: if the id is already known, the new entry is now the first with it
    // and must replace the older slot.
    s.slotOf[s.mails.front().dwMailID] = s.front;
    noteFlags(s.front, s.mails.front());
    redrawListForFrame();
    mark(true);
}

void CallBack_8_9(const netData::stMailQueryDetailRet& ret) {
    if (ret.bterrorcode() != 0) {
        pushMsg(sysMsgIdOfCode(kMailResultBase, ret.bterrorcode()));
        return;
    }
    const netData::stMailDetail& detail = ret.maildetail();
    Mail_Entry* mail = mailOf(detail.dwmailid());
    // The mail may have been dropped by a close or a new list after the request went out.
    if (!mail) return;
    // The texts are taken from the first answer alone; later answers refresh the flags and the
    // goods.
    if (!mail->Detail)
        mail->Detail = Mail_Detail{.szReceiverName = Return_UTF8_Name(detail.szreceivername()),
                                   .szNotice = Return_UTF8(detail.sznotice()),
                                   .szMailType = Return_UTF8(detail.szmailtype()),
                                   .Goods = {}};
    mail->boRead = true;
    // An answer without goods clears the flag but leaves goods already in the detail, which
    // drawMail then shows as taken.
    mail->boAccessory = false;
    if (!detail.stitems().empty()) {
        mail->boAccessory = true;
        mail->Detail->Goods.clear();
        mail->Detail->Goods.reserve(static_cast<size_t>(detail.stitems().size()));
        for (const netData::stMailItem& item : detail.stitems())
            mail->Detail->Goods.push_back({.dwItemId = item.dwitemid(), .dwItemNum = item.dwitemnum()});
    }
    const uint32_t id = mail->dwMailID;
    // mailOf found the mail through this same table, so at() has an entry for the id.
    noteFlags(state().slotOf.at(id), *mail);
    selectMailForFrame(id);
    redrawRowsForFrame(id);
}

// Success shows nothing and changes no mail here.
void CallBack_8_12(const netData::stMailGetItemRet& ret) {
    if (ret.bterrorcode() != 0) pushMsg(sysMsgIdOfCode(kMailResultBase, ret.bterrorcode()));
}

void CallBack_8_29(const netData::stCleanMailOk& ret) {
    MailState& s = state();
    // Works by slot rather than by id, so a second entry with the same id is reached too.
    auto mailAt = [&s](int64_t slot) -> Mail_Entry& { return s.mails[static_cast<size_t>(slot - s.front)]; };
    if (ret.bterrorcode() == 0) {
        // The sets are walked before they are replaced, since they are the record of which mails
        // need changing.
        for (int64_t slot : s.withGoods) mailAt(slot).boAccessory = false;
        for (int64_t slot : s.unread) mailAt(slot).boRead = true;
        s.withGoods = decltype(s.withGoods)();
        s.unread = decltype(s.unread)();
        redrawListForFrame();
        showAgain();
        mark(false);
    } else if (ret.bterrorcode() == kPartlyClaimedCode) {
        pushMsg(kPartlyClaimedMsg);
        // After a partial claim the mails count as read, but the goods flags stay as they were,
        // because the code doesn't say which mails still hold goods.
        for (int64_t slot : s.unread) mailAt(slot).boRead = true;
        s.unread = decltype(s.unread)();
        redrawListForFrame();
        showAgain();
    }
}

void loadMailModule() {
    registerHandler("CallBack_8_2", CallBack_8_2);
    registerHandler("CallBack_8_4", CallBack_8_4);
    registerHandler("CallBack_8_9", CallBack_8_9);
    registerHandler("CallBack_8_12", CallBack_8_12);
    registerHandler("CallBack_8_29", CallBack_8_29);
}

void resetMail() {
    page().release();
    rows().release();
    // The fresh state has listReceived false, so the next opening asks the server for the list
    // again.
    state() = MailState();
}

}  // namespace client
