/*
 * Runs the chat window: its tabs, its list of rows and its input line. A full refresh redraws the
 * current tab from the chat store with pooled rows, while a new line only queues a fresh row that
 * is drawn once at the frame. A poll turns the typed text into what is sent, replacing the labels
 * of items, positions and emoticons by markup, and shows the result in a preview over the
 * invisible edit box. Sending hands both forms to chatPublicSend. The tab, the row pool and the
 * pending labels live in a static state that outlasts the window.
 */
#include "client/social/ChatMain.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "client/duels/DuelScreens.h"
#include "client/effects/Fades.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatRow.h"
#include "client/social/ChatSetting.h"
#include "client/social/FriendsCalls.h"
#include "client/social/RoleMenu.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "chat";
constexpr double kOpeningSoundDelay = 0.3;
constexpr int kBackdropStep = 200;
constexpr const char* kSystemRun = "</F0,20,255-173-0-255,noneF/>";
constexpr const char* kPlayerRun = "</F0,20,246-208-162-255,noneF/>";
// Widgets of the row layout (shared with the HUD's chat strip).
constexpr int kRowChannel = 43366, kRowVip = 9715, kRowName = kChatRowNameTag, kRowText = 34445,
              kRowHead = 33696;

ScreenSlot& window() {
    static ScreenSlot slot(kChatMainLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kChatMainLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// One state for the run: closing the window empties only the queued rows, so the chosen tab and
// the pool are there at the next opening.
struct State {
    int tab = kTabAll;
    std::vector<engine::Ref<engine::Layout>> pool;
    // The text of the newest line drawn or queued. New lines are recognised by text alone, so a
    // line repeating it adds no row in a partial refresh.
    std::string newestShown;
    // The input's cut as last taken (before typed markup is removed), to see a change.
    std::string lastCut;
    // The cut text without typed markup brackets; it decides whether there is anything to send,
    // while converted is what goes out.
    std::string cutInput;
    std::string converted;
    // Maps a label as it stands in the edit box to the markup that replaces it, such as an item's
    // bracketed name to its item link.
    std::map<std::string, std::string> pending;
    // What this frame's partial refreshes give the view, drawn once at the frame: the view
    // emptied first (no line of the tab was visible), then the new rows, oldest first; only
    // the newest kChatPoolSize of them, since an older one would sit below rows drawn with it.
    bool emptyView = false;
    std::deque<Chat_Msg_Data> newRows;
};

State& state() {
    static State s;
    return s;
}

// The pool outlives the window; the frame's reset and the exit let it go.
const ReleaseHook& poolHook() {
    static ReleaseHook hook([] { state().pool.clear(); });
    return hook;
}

engine::EditBox* input() { return window().find<engine::EditBox>(kChatInputTag); }
engine::ListView* lineList() { return window().find<engine::ListView>(kChatListTag); }

void showPreview(const std::string& text) {
    if (engine::Node* preview = window().need(kChatPreviewTag))
        MMR_EditRichText_Plus(preview, text, {}, std::nullopt, std::nullopt, kChatPreviewWidth);
}

struct ChannelLook {
    const char* label;
    engine::Color3B colour;
    const char* run;
};

// Gives nothing for channels without a look, the private one among them, and drawRow then refuses
// the row.
std::optional<ChannelLook> lookOf(int64_t type) {
    if (isSystemChannel(type)) return ChannelLook{"【系统】", g_color.BightOrange, kSystemRun};
    if (type == kChatNear) return ChannelLook{"【附近】", g_color.Blue, kPlayerRun};
    if (type == kChatFamily) return ChannelLook{"【家族】", g_color.Green, kPlayerRun};
    if (type == kChatWorld) return ChannelLook{"【世界】", g_color.Purple, kPlayerRun};
    return std::nullopt;
}

// Fills a row and sizes it to its text. Pooled rows are drawn again and again, so each value has
// to be set on every pass, not only when it differs from the default.
void drawRow(engine::Layout* row, const Chat_Msg_Data& line) {
    auto* label = FindWidByTag<engine::Text>(row, kRowChannel, kChatRowLayout);
    auto* name = FindWidByTag<engine::Text>(row, kRowName, kChatRowLayout);
    engine::Node* vip = FindWidByTag(row, kRowVip, kChatRowLayout);
    engine::Node* text = FindWidByTag(row, kRowText, kChatRowLayout);
    engine::Node* head = FindWidByTag(row, kRowHead, kChatRowLayout);
    auto* strip = dynamic_cast<engine::Widget*>(FindWidByTag(row, kChatRowNameTouchTag, kChatRowLayout));
    // Checked together with the widgets before anything is written, so a row is never half filled.
    const std::optional<ChannelLook> look = lookOf(line.Type);
    if (!label || !name || !vip || !text || !head || !look) {
        engine::logError(kTag, "layout ", kChatRowLayout, " lacks a widget: the row stays blank");
        return;
    }
    label->setString(look->label);
    label->setColor(look->colour);
    drawChatSpeaker(name, vip, line, !isSystemChannel(line.Type), look->colour);
    text->setPositionX(0);
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(
        text, std::string(look->run) + line.szChatMsg, {}, 0, 0, kChatRowTextWidth);
    // The laid-out height drives the whole row. For a text 40 high, the container and the head
    // both go to y 40 and the row becomes kChatRowHeader + 40 high; a failed layout counts as 0
    // and leaves the bare header.
    const float height = laid ? laid->height : 0;
    if (engine::Node* container = text->getChildByTag(kRichTextContainerTag))
        container->setPositionY(height);
    text->setPositionY(0);
    head->setPositionY(height);
    row->setContentSize({kChatRowWidth, kChatRowHeader + height});
    if (strip) {
        // The tap needs its own copy of the name, because it fires long after the line passed in
        // may have left its list.
        const std::string speaker = line.szName;
        ScreenSlot::bindTap(strip, [speaker] { Open_Role_Relationship_OrderList(speaker); },
                            {.enableTouch = true});
    }
}

engine::Ref<engine::Layout> newRow() {
    engine::Ref<engine::Layout> row = LoadUI(kChatRowLayout);
    if (row) row->setAnchorPoint({0, 0});
    return row;
}

void makePool() {
    State& s = state();
    if (!s.pool.empty()) return;
    // Calling this builds the static hook on first use, which registers the pool's release before
    // the first row is held.
    poolHook();
    for (size_t i = 0; i < kChatPoolSize; ++i) {
        engine::Ref<engine::Layout> row = newRow();
        if (!row) {
            engine::logError(kTag, "layout ", kChatRowLayout, " is missing: no chat rows");
            // All rows or none: an empty pool makes the next opening try again, while a partly
            // filled one would pass the check at the top.
            s.pool.clear();
            return;
        }
        s.pool.push_back(row);
    }
}

void drawTabLooks() {
    for (int i = 0; i < 5; ++i) {
        // Tabs count from 1 and the tag arrays from 0, so index 3 is tab 4, the world tab.
        const bool current = i + 1 == state().tab;
        for (int tag : {kChatTabTags[i], kChatTabLabelTags[i]}) {
            engine::Node* node = window().find(tag);
            if (!node) continue;
            if (current) {
                FUN_Shader_Close(node);
            } else {
                FUN_Shader_Paint(node);
            }
        }
    }
}

// In cross-server play only the near tab can be chosen, and the near tab is closed to a role with
// a masked name. A refusal leaves the tab and the list as they are.
void pickTab(int tab) {
    if (SpanService && tab != kTabNear) {
        pushMsg(kChatCrossServerTabMsg);
        return;
    }
    if (tab == kTabNear && g_GetMaskName()) {
        pushMsg(kChatMaskedNearMsg);
        return;
    }
    state().tab = tab;
    UpdateUI_Chat_Main(true);
}

// A refused line stays in the box for another try. After a successful send, lastCut is cleared
// together with the box, so the next poll sees no change and leaves the blank preview alone.
void send() {
    State& s = state();
    if (!chatPublicSend(s.tab, s.cutInput, s.converted)) return;
    s.cutInput.clear();
    s.converted.clear();
    s.lastCut.clear();
    s.pending.clear();
    if (engine::EditBox* box = input()) box->setText("");
    showPreview(kChatPreviewBlank);
}

void itemLink() {
    State& s = state();
    // A line carries one item link at most. The converted text is searched, not the pending
    // labels, so an item whose label was deleted from the box no longer counts.
    if (s.converted.find("</I") != std::string::npos) {
        pushMsg(kChatSecondItemMsg, kChatSecondItemText);
        return;
    }
    // Labels of items picked earlier are dropped before the bag opens; only the position's label
    // is kept. The erase returns the next iterator, which keeps the loop valid.
    for (auto it = s.pending.begin(); it != s.pending.end();)
        it = it->first == kChatPositionLabel ? std::next(it) : s.pending.erase(it);
    PushUI(UI_Chat_Bag());
}

// Replaces the input by the role's position and sends it at once. The checks come first because
// setting the label wipes whatever the player had typed.
void myPosition() {
    State& s = state();
    const Actor_Data* role = Player_GetPlayers();
    if (mainRoleLevel() < kChatPositionLevel) {
        pushMsg(kChatLevelMsg);
        return;
    }
    if (s.tab == kTabFamily && (!role || role->ClanName.empty())) {
        pushMsg(kChatNoClanMsg);
        return;
    }
    // chatPublicSend refuses silently during a cooldown, so the message has to come from here.
    if (chatTabBusy(s.tab)) {
        pushMsg(kChatBusyMsg);
        return;
    }
    const int map = GameScene_GetNowMapID();
    const MapInfo_Data* info = findMapInfo(map);
    if (!info || info->Pathfinding == 0) {
        pushMsg(kChatNoWalkMsg);
        return;
    }
    engine::EditBox* box = input();
    if (!box || !role) return;
    box->setText(kChatPositionLabel);
    // On map 12 at x 30, y 45 the label stands for </P12-30-45P/>.
    s.pending[kChatPositionLabel] = "</P" + std::to_string(map) + "-" +
                                    std::to_string(role->LogicPos->x) + "-" +
                                    std::to_string(role->LogicPos->y) + "P/>";
    // The poll must run here, after the label is pending and before the send: it builds the cut
    // and converted texts, which would otherwise still be those of the old input.
    chatInputPoll();
    send();
}

void bindControls() {
    ScreenSlot& w = window();
    for (int i = 0; i < 5; ++i) w.onTap(kChatTabTags[i], [i] { pickTab(i + 1); });
    w.onTap(kChatSendTag, send);
    w.onTap(kChatItemLinkTag, itemLink);
    w.onTap(kChatPositionTag, myPosition);
    w.onTap(kChatEmoticonTag, [] { PushUI(UI_Surface_book()); });
    w.onTap(kChatSettingsTag, [] { PushUI(UI_Chat_Setting()); });
    w.onTap(kChatFriendsTag,
            [] {
                PushUI(UI_Friends_Main());
                CloseUI_Chat_Main();
            },
            {.enableTouch = true});
    w.onTap(kChatCloseTag, [] {
        // The friends window is closed as well, so one tap leaves both.
        CloseUI_Chat_Main();
        CloseUI_Friends_Main();
    });
}

void crossServerMode() {
    if (!SpanService) return;
    for (int tag : {kChatItemLinkTag, kChatSettingsTag, kChatCrossServerHiddenTag})
        if (engine::Node* node = window().find(tag)) node->setVisible(false);
    // Sets the tab directly, without pickTab's checks and messages, and the full refresh then
    // draws the near list.
    state().tab = kTabNear;
    UpdateUI_Chat_Main(true);
    for (int i = 0; i < 5; ++i) {
        engine::Node* button = window().find(kChatTabTags[i]);
        if (!button) continue;
        if (i + 1 == kTabNear) {
            button->setPositionX(kChatNearTabCrossX);
        } else {
            button->setVisible(false);
        }
    }
}

// The partial refresh after a new line: the newest visible line of the tab is a new row at
// the top when its text differs from the newest shown. Which rows come is decided for every
// line; they are drawn once a frame, however many lines a read brings, and the view keeps its
// newest kChatViewRowLimit rows.
void drawNewRows() {
    State& s = state();
    const bool emptyView = s.emptyView;
    std::deque<Chat_Msg_Data> rows;
    // The queue is taken over before the window is checked, so rows queued for a window that has
    // since closed are discarded.
    rows.swap(s.newRows);
    s.emptyView = false;
    if (!window().isOpen()) return;
    drawTabLooks();
    engine::ListView* list = lineList();
    if (!list) return;
    if (emptyView) list->removeAllItems();
    // Rows come oldest first and each goes in at the top, so the newest ends up first. They are
    // newly loaded because the pooled rows may already be in the view.
    for (const Chat_Msg_Data& line : rows) {
        if (engine::Ref<engine::Layout> row = newRow()) {
            drawRow(row.get(), line);
            list->insertCustomItem(row.get(), 0);
        }
    }
    while (list->getItemCount() > kChatViewRowLimit) list->removeLastItem();
}

void refreshNewestForFrame() {
    State& s = state();
    const std::vector<Chat_Msg_Data>& lines = chatTabList(s.tab);
    // Finds the newest line whose channel is shown; lines of hidden channels are passed over, and
    // then the older line found has the known text and adds nothing.
    auto newest = std::ranges::find_if(lines, [](const Chat_Msg_Data& line) { return chatChannelShown(line.Type); });
    if (newest == lines.end()) {
        s.emptyView = true;
        s.newRows.clear();
    } else if (newest->szChatMsg != s.newestShown) {
        s.newRows.push_back(*newest);
        if (s.newRows.size() > kChatPoolSize) s.newRows.pop_front();
        // Updated when queued, not when drawn, so the next line of the same frame is compared with
        // this one: "a", "b", "b" arriving together queue two rows.
        s.newestShown = newest->szChatMsg;
    }
    markScreenChanged("UpdateUI_Chat_Main", drawNewRows);
}

}  // namespace

void drawChatSpeaker(engine::Text* name, engine::Node* vip, const Chat_Msg_Data& line,
                     bool vipMark, engine::Color3B labelColour) {
    // Both cases set position and colour, so a pooled row that last showed a VIP does not keep
    // that look for the next speaker.
    const bool marked = vipMark && line.btVipLv > 0;
    vip->setVisible(marked);
    name->setPositionX(marked ? kChatRowVipNameX : kChatRowNameX);
    name->setColor(marked ? g_color.BightOrange : labelColour);
    name->setString(line.szName);
}

std::string chatEmoticonLabel(int n) { return "【/" + std::to_string(n) + "】"; }

// The markup pads the number to two digits and the label does not: emoticon 7 is 【/7】 in the box
// and </AEmot_Action/07A/> when sent.
std::string chatEmoticonMarkup(int n) {
    return std::string("</AEmot_Action/") + (n < 10 ? "0" : "") + std::to_string(n) + "A/>";
}

// Returns the root only when this call opened the window; when it is already open, or its layout
// fails, the result is null.
engine::Node* UI_Chat_Main() {
    if (window().isOpen()) return nullptr;
    engine::Node* root = window().open("no chat window");
    if (!root) return nullptr;
    bindControls();
    InitUI_Chat_Main();
    return root;
}

void InitUI_Chat_Main() {
    if (!window().isOpen()) return;
    ScreenSlot& w = window();
    w.timer([] { playEffect(kInterfaceSound); }, kOpeningSoundDelay, 0, "延时播放音效");
    if (engine::EditBox* box = w.need<engine::EditBox>(kChatInputTag)) {
        box->setText("");
        setOpacity(box, 0);
    }
    w.timer([] { chatInputPoll(); }, "输入控制");
    // Nothing else shown lowers the cooldowns, so the countdown must run before the first send
    // sets one.
    startChatCountdown();
    // The pool comes before the full refresh, which draws no more rows than the pool holds.
    makePool();
    UpdateUI_Chat_Main(true);
    if (engine::Node* backdrop = w.need(kChatBackdropTag)) FUN_To_Dark(backdrop, kBackdropStep);
    showPreview(kChatPreviewBlank);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    // Comes last, since it overrides the tab and the list drawn above.
    crossServerMode();
}

void UpdateUI_Chat_Main(bool full) {
    if (!window().isOpen()) return;
    State& s = state();
    if (!full) {
        refreshNewestForFrame();
        return;
    }
    // The full refresh draws the whole tab: what the frame was to add is in it.
    s.emptyView = false;
    s.newRows.clear();
    drawTabLooks();
    engine::ListView* list = lineList();
    if (!list) return;
    std::vector<Chat_Msg_Data> visible;
    for (const Chat_Msg_Data& line : chatTabList(s.tab))
        if (chatChannelShown(line.Type)) visible.push_back(line);
    if (visible.empty()) {
        list->removeAllItems();
        return;
    }
    // The pooled rows must leave the list before they are filled and added again, as a node can
    // have only one parent.
    list->removeAllItems();
    const size_t count = std::min(visible.size(), s.pool.size());
    // The store's order is newest first, so appending keeps the newest line at the top, as the
    // partial refresh does.
    for (size_t i = 0; i < count; ++i) {
        engine::Layout* row = s.pool[i].get();
        row->removeFromParent();
        drawRow(row, visible[i]);
        list->pushBackCustomItem(row);
    }
    // Without this the next partial refresh would take the line on top for a new one and add it
    // again.
    s.newestShown = visible.front().szChatMsg;
}

void CloseUI_Chat_Main() {
    if (!window().isOpen()) return;
    // The pooled rows leave the view before the root goes, so that they stay for the next
    // opening.
    if (engine::ListView* list = lineList()) list->removeAllItems();
    // A redraw may still be pending for this frame; with the queue empty it adds nothing, even if
    // the window is opened again first.
    state().emptyView = false;
    state().newRows.clear();
    window().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void SetVisibleUI_Chat_Main(bool visible) { window().setVisible(visible); }
std::optional<bool> GetVisibleUI_Chat_Main() { return window().visible(); }

void Add_Img_Ani_Chat_Main(int n) {
    engine::EditBox* box = input();
    if (!box) return;
    box->setText(box->getText() + chatEmoticonLabel(n));
}

// Appends the label and remembers its link: item 1203 named Sword puts 【Sword】 in the box for
// </I1203I/>. The label must stay whole, since an edited one no longer matches and goes out as
// plain text. Two items of the same name share one label, and the later link wins.
void Add_Item_Chat_Main(int64_t itemId, const std::string& name) {
    engine::EditBox* box = input();
    if (!box) return;
    const std::string label = "【" + name + "】";
    box->setText(box->getText() + label);
    state().pending[label] = "</I" + std::to_string(itemId) + "I/>";
}

// Rebuilds the texts only when the cut input has changed, so the repeated polling stays cheap. The
// edit box is kept invisible, as the preview shows the converted text instead.
void chatInputPoll() {
    engine::EditBox* box = input();
    if (!box) return;
    setOpacity(box, 0);
    State& s = state();
    const std::string cut = Tools_Cut(box->getText(), kChatInputLimit, true);
    if (cut == s.lastCut) return;
    s.lastCut = cut;
    if (cut.empty()) {
        s.cutInput.clear();
        // The converted text takes the preview's blank here, so emptiness is judged by cutInput.
        s.converted = kChatPreviewBlank;
    } else {
        // Typed brackets go before the labels are expanded; the other way round, this would strip
        // the links' own markup.
        s.cutInput = StringReplace(StringReplace(cut, "</", ""), "/>", "");
        std::string converted = s.cutInput;
        for (const auto& [label, markup] : s.pending)
            converted = StringReplace(converted, label, markup, true);
        // The closing bracket is part of the label, so 【/1】 does not match inside 【/12】 and the
        // order of the numbers does not matter.
        for (int n = 1; n <= kChatLastEmoticon; ++n)
            converted = StringReplace(converted, chatEmoticonLabel(n), chatEmoticonMarkup(n));
        s.converted = converted;
    }
    // The filter runs last, so the preview shows the same filtered text that is sent.
    s.converted = FilterChat(s.converted);
    showPreview(s.converted);
}

int chatCurrentTab() { return state().tab; }
const std::string& chatCutInput() { return state().cutInput; }
const std::string& chatConvertedText() { return state().converted; }
const std::map<std::string, std::string>& chatPendingLinks() { return state().pending; }

void resetChatMain() {
    // The window is released before the state goes, because its list may still show the pooled
    // rows that the state holds.
    window().release();
    state() = State();
}

}  // namespace client
