/*
 * Shows the clan's event log and leads on to the other clan screens. Opening the page sends a
 * request and draws nothing itself; CallBack_6_119 stores the answer in rows() and, while the page
 * is open, leaves the sort and the draw to a task at the frame. The list then builds its rows
 * through rowModule(), whose fillRow reads rows() by entry number. Because of that, rows() must be
 * sorted before the list is drawn.
 */
#include "client/clan/JiaZuRiZhi.h"

#include <algorithm>
#include <ctime>
#include <tuple>
#include <unordered_map>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenber.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

// "帮派界面10".
constexpr int kList = 74102, kClose = 74103, kInfo = 74104, kMembers = 74105, kLevelUp = 74106, kShop = 74107,
              kListButton = 74108, kLogButton = 74109;
// "帮派界面11".
constexpr int kDay = 74121, kText = 74122, kName = 74123, kLevel = 74124;
constexpr float kTextWidth = 689;
constexpr float kShortWidth = 200;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面10", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Lives outside the page, so the events survive closing it and an empty answer can show them
// again.
std::vector<JiaZu_RiZhi_Data>& rows() {
    static std::vector<JiaZu_RiZhi_Data> r;
    return r;
}

// An answer that came while the log was open waits for the frame's sort and draw, so that a
// burst of answers sorts and draws the last of them once. Closing the log drops the draw.
bool& drawPending() {
    static bool pending = false;
    return pending;
}

const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

void fillRow(engine::Widget* row, int entry) {
    const std::vector<JiaZu_RiZhi_Data>& list = rows();
    // Entries count from 1. The check matters between an answer and its draw, when rows() may
    // already be shorter than the list on screen; such a row is left as it is.
    if (entry < 1 || entry > static_cast<int>(list.size())) return;
    const JiaZu_RiZhi_Data r = list[static_cast<size_t>(entry - 1)];
    clanRowText(row, kDay, g_rich_color.Orange, clanLogDay(r.time), kClanLeft, kShortWidth);
    clanRowText(row, kLevel, g_rich_color.Orange, "等级:" + std::to_string(r.nLevel), kClanLeft, kShortWidth);
    // Message and name come from the server and are escaped, so markup characters in them are
    // shown as text.
    clanRowText(row, kText, g_rich_color.PaleGold, RichText_Escape(r.szMSG), kClanLeft, kTextWidth);
    clanRowText(row, kName, g_rich_color.PaleGold, RichText_Escape(r.name), kClanLeft, kShortWidth);
}

ListItemModule& rowModule() {
    static ListItemModule module("帮派界面11", fillRow);
    return module;
}

void drawList() {
    auto* list = page().need<engine::Widget>(kList);
    if (!list) return;
    // The rows of the previous draw are cleared first, so a second answer does not add to them.
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_JiaZu_RiZhi_Item, 1, ListData(rows()), 1, 1);
}

// The caller's argument is evaluated first, so the next screen has already been opened when the
// log closes.
void pushAndClose(engine::Node* screen) {
    PushUI(screen);
    CloseUI_JiaZu_RiZhi();
}

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_RiZhi, kSound);
    page().onTap(kInfo,
                 [] {
                     // The clan's data is asked for before its screen is built, so the answer is
                     // already on its way when the screen appears.
                     send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
                     pushAndClose(UI_JiaZu_Info());
                 },
                 kSound);
    page().onTap(kMembers, [] { pushAndClose(UI_JiaZu_Menber()); }, kSound);
    page().onTap(kLevelUp, [] { pushAndClose(UI_JiaZu_LevelUp()); }, kSound);
    page().onTap(kShop, [] { pushAndClose(UI_JiaZu_Shop()); });
    page().onTap(kListButton, [] { PushUI(UI_JiaZu_Show(nullptr)); }, kSound);
    // The log is the screen already showing, so the tap has nothing to do beyond its sound.
    page().onTap(kLogButton, [] {}, kSound);
}

}  // namespace

const std::vector<JiaZu_RiZhi_Data>& jiaZuRiZhiRows() { return rows(); }

void sortClanLog(std::vector<JiaZu_RiZhi_Data>& list) {
    // Each row's key once: later first, then named rows by their transliteration, then the
    // rows without one, which all compare equal and keep the order received. A clan's members
    // are few, so each distinct name is transliterated once.
    struct Keyed {
        int64_t time;
        bool unnamed;
        std::string pinyin;
        // Index of the row in the unsorted list; only the small keys are sorted, and the rows are
        // moved once at the end.
        size_t at;
    };
    std::unordered_map<std::string, std::string> pinyinOf;
    std::vector<Keyed> keys;
    keys.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Inserts an empty text for a new name and reports fresh; a name seen before returns its
        // stored transliteration, even when that is empty.
        auto [it, fresh] = pinyinOf.try_emplace(list[i].name);
        if (fresh) it->second = Tools_Return_PINYIN(list[i].name);
        const std::string& pinyin = it->second;
        keys.push_back({list[i].time, pinyin.empty(), pinyin, i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        // The times are swapped between the sides, which puts later ones first: for a at 200 and b
        // at 100 it compares 100 < 200, so a leads. The flag is not swapped, and false sorts
        // before true, so named rows come first. Rows equal in all three keep their order through
        // the stable sort.
        return std::tie(b.time, a.unnamed, a.pinyin) < std::tie(a.time, b.unnamed, b.pinyin);
    });
    std::vector<JiaZu_RiZhi_Data> sorted;
    sorted.reserve(list.size());
    // Each index occurs once among the keys, so no row is moved from twice.
    for (const Keyed& k : keys) sorted.push_back(std::move(list[k.at]));
    list = std::move(sorted);
}

void Sort_RiZhi_Data() { sortClanLog(rows()); }

// Returns an empty text when the time cannot be converted. The zone decides the day: 57600 is
// 16:00 of the first epoch day in UTC, but already midnight of the second at UTC+8.
std::string clanLogDay(int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return std::string(text, n);
}

engine::Node* UI_JiaZu_RiZhi() {
    if (page().isOpen()) return nullptr;
    // Sent before the page is opened, so the request goes out even if the layout fails to open.
    // The list stays blank until the answer comes.
    send_msg(make_cmd(6, 125), netData::stQueryNewsClan{});
    engine::Node* root = page().open("the clan log does not open");
    if (!root) return nullptr;
    bindControls();
    InitUI_JiaZu_RiZhi();
    return root;
}

void InitUI_JiaZu_RiZhi() {}
void UpdateUI_JiaZu_RiZhi() {}

void CloseUI_JiaZu_RiZhi() {
    if (!page().isOpen()) return;
    // A draw already marked for this frame then finds nothing pending and returns, even if the log
    // has been opened again in the meantime.
    drawPending() = false;
    // The list is found through the page, so it has to be cleared before the page closes.
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    page().close();
}

void SetVisibleUI_JiaZu_RiZhi(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_RiZhi() { return page().visible(); }

engine::Widget* UI_JiaZu_RiZhi_Item(int index, bool circular) { return rowModule().create(index, circular); }
void CloseUI_JiaZu_RiZhi_Item() { rowModule().close(); }
void SetDataUI_JiaZu_RiZhi_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing) {
    rowModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_RiZhi_Item(int index) { return rowModule().update(index); }
ListView_ItemFUNs ListView_JiaZu_RiZhi_Item() {
    return {UI_JiaZu_RiZhi_Item, CloseUI_JiaZu_RiZhi_Item, SetDataUI_JiaZu_RiZhi_Item, UpdateUI_JiaZu_RiZhi_Item};
}

void CallBack_6_119(const netData::stCertSendClanEventsMsgRet& msg) {
    // An answer without events keeps the earlier rows, and with the page open these are drawn
    // again.
    if (!msg.msg().empty()) {
        std::vector<JiaZu_RiZhi_Data> events;
        events.reserve(static_cast<size_t>(msg.msg_size()));
        for (const netData::stClanEvents2Player& e : msg.msg()) {
            // The values follow the field order of JiaZu_RiZhi_Data; reordering that struct would
            // mix up message and name here without an error.
            events.push_back({e.time(), Return_UTF8(e.szmsg()), Return_UTF8_Name(e.name()), e.nlevel()});
        }
        rows() = std::move(events);
    }
    // With the log closed the rows are kept unsorted; the next opening asks again and its answer
    // brings the sort.
    if (!page().isOpen()) return;
    drawPending() = true;
    markScreenChanged("UpdateUI_JiaZu_RiZhi", [] {
        if (!drawPending()) return;
        drawPending() = false;
        // Must come before drawList, since the entry numbers the list hands to fillRow are
        // positions in the sorted rows.
        Sort_RiZhi_Data();
        drawList();
    });
}

void loadJiaZuRiZhiModule() { registerHandler("CallBack_6_119", CallBack_6_119); }

void resetJiaZuRiZhi() {
    rows().clear();
    drawPending() = false;
}

}  // namespace client
