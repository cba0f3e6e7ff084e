// The mount flight panel ("战骑界面06": the four fly bonuses against the cap of the current
// star, the two fly pills, the next star's cap and the flight request 19-57) and the flight
// result popup ("战骑界面09": which bonuses rose and by how much).
#include <algorithm>
#include <array>
#include <cmath>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
constexpr int64_t kPill = 17000, kSuperPill = 17001;
constexpr int kClose = 35212, kPillButton = 19790, kSuperButton = 51400, kPillSource = 5860,
              kSuperSource = 57337, kFlyButton = 2876, kPillMark = 4604, kSuperMark = 32230;
constexpr int kNextStar = 48753, kHint = 38116, kPillCount = 59133, kSuperCount = 43009;
// The arrays of four here and below run in parallel: index i in each of them is the same row, and
// that row shows entry i of flyvalue. Reordering one array alone would mix up names, values and
// bars.
constexpr std::array<int, 4> kRowNames{5386, 47895, 58923, 63307};
constexpr std::array<int, 4> kRowValues{47637, 59698, 2603, 62119};
constexpr std::array<int, 4> kRowBars{50268, 5970, 32971, 31328};
constexpr std::array<int, 4> kRowMore{34318, 13755, 30161, 23268};
// Swapped for kFinishedShow once the mount has nothing left to gain. The flight button is among
// the hidden widgets, so no further request can be started from the panel then.
constexpr int kFinishedHide[] = {32396, 26675, kFlyButton, kHint};
constexpr int kFinishedShow[] = {60168, 14670};
constexpr std::array<int, 4> kOverRows{30171, 39779, 9805, 51361};
constexpr std::array<int, 4> kOverNames{6043, 19499, 57560, 33764};
constexpr std::array<int, 4> kOverValues{14665, 31344, 41906, 53086};
constexpr std::array<int, 4> kOverBars{4272, 20182, 16936, 11621};
constexpr std::array<int, 4> kOverArrows{5400, 57030, 27640, 39069};
constexpr std::array<int, 4> kOverGains{43925, 60882, 57541, 47065};
constexpr int kOverPicture = 446;
constexpr const char* kHintText = "(提升当前飞升的战骑基础属性)";
constexpr const char* kBigStar = "res/UIEditor/zerarurezudare/skill/jn_11_3.png";
constexpr const char* kSmallStar = "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
// Written negated into the image markup by nextStarLine, so 13 becomes -13 there.
constexpr int kBigStarDrop = 13, kSmallStarDrop = 10;
constexpr int kMsgNoPill = 380192, kMsgAllCapped = 380202;
constexpr float kBarWidth = 333, kArrowBob = 5, kArrowHalf = 0.5f, kPictureTurn = 3;
constexpr float kCloserSize = 10000;
constexpr int kCloserZ = 998;
constexpr int kCloserTag = 998;

ScreenSlot& flyPage() {
    static ScreenSlot slot("战骑界面06", {.logTag = kTag});
    return slot;
}

ScreenSlot& overPage() {
    static ScreenSlot slot("战骑界面09", {.logTag = kTag});
    return slot;
}

using Bonuses = std::array<int64_t, 4>;

// State of the flight panel. UI_Mounts_Fly replaces it as a whole on opening. saved holds the
// bonuses as they were at the last tap, which the result popup compares with the new ones.
// lastRequest is in whole clock seconds.
struct FlyState {
    MountRecord mount;  // kept after the panel closes: the flight reply may still come
    int64_t pill = kPill;
    Bonuses saved{};
    int64_t lastRequest = 0;
    bool finished = false;
};

// The result popup's own mount and old bonuses, separate from FlyState so that the popup can be
// shown without the panel.
struct OverState {
    MountRecord mount;
    Bonuses old{};
};

FlyState& fly() {
    static FlyState s;
    return s;
}

OverState& over() {
    static OverState s;
    return s;
}

std::string run(std::string_view colour, const std::string& text) {
    return "</F1,18," + std::string(colour) + ",noneF/>" + text;
}

void richText(ScreenSlot& page, int tag, const std::string& markup, const char* align = "左对齐") {
    if (auto* w = page.find<engine::Node>(tag)) MMR_EditRichText_Plus(w, markup, align);
}

void show(ScreenSlot& page, int tag, bool visible) {
    if (auto* w = page.find<engine::Node>(tag)) w->setVisible(visible);
}

std::string attrName(int code) {
    auto it = AffixexToAttrTypeStr.find(code);
    return it == AffixexToAttrTypeStr.end() ? std::string() : it->second;
}

// A bar of full width 333: b of the cap; a cap of 0 or less is full once b reaches it.
void setBar(ScreenSlot& page, int tag, int64_t b, int64_t cap) {
    auto* bar = page.find<engine::Widget>(tag);
    if (!bar) return;
    // Testing b >= cap first settles the case of a zero cap that is reached, and the next test
    // keeps a cap of 0 or less out of the division. 1500 of 3000 gives half, or 166.5 units.
    const double part = b >= cap ? 1.0 : (cap <= 0 ? 0.0 : std::clamp(static_cast<double>(b) / cap, 0.0, 1.0));
    bar->ignoreContentAdaptWithSize(false);
    bar->setContentSize({static_cast<float>(kBarWidth * part), bar->getContentSize().height});
}

void bob(engine::Node* arrow) {
    if (!arrow) return;
    // Stops an earlier bob first, so that drawing the popup again does not run two of them on one
    // arrow.
    engine::stopAllActions(arrow);
    engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                 {engine::MoveBy(kArrowHalf, {0, kArrowBob}), engine::MoveBy(kArrowHalf, {0, -kArrowBob})})));
}

// The rows of a mount: the codes of its attribute list in order, without 15 and 16, at most
// four; row i takes fly slot i.
std::vector<std::pair<int, int64_t>> flyRows(const Mounts_Data& m) {
    std::vector<std::pair<int, int64_t>> rows;
    for (const auto& [code, value] : m.AttrList) {
        if (code == 15 || code == 16) continue;
        // The limit also protects the callers, which use the row number as an index into flyvalue
        // and the tag arrays of four. Skipped codes use up no slot: codes 1, 15, 2 become rows 0
        // and 1.
        if (rows.size() == 4) break;
        rows.emplace_back(code, value);
    }
    return rows;
}

// Shows the amount owned against the one pill a flight takes, in red when there is none.
void pillCount(int tag, int64_t pill) {
    const int64_t have = Item_GetItemNumByModelID(pill);
    richText(flyPage(), tag,
             run(have < 1 ? g_rich_color.Red : g_rich_color.PaleGold, std::to_string(have)) +
                 run(g_rich_color.PaleGold, "/1"));
}

// Shows the next star in pictures with the cap it would bring. From star 7 the next is 8, drawn as
// 8 / 5 = 1 big and 8 % 5 = 3 small stars. At the top star a fixed line replaces it.
void nextStarLine(const Mounts_Data& m) {
    const int64_t next = m.flylev + 1;
    if (next > CMountsData::getMountsMaxStartLev(m.rideid)) {
        richText(flyPage(), kNextStar, run(g_rich_color.PaleGold, "已达最大星级。"));
        return;
    }
    std::string line = run(g_rich_color.PaleGold, "升星至");
    for (int64_t i = 0; i < next / 5; ++i) {
        line += "</T" + std::string(kBigStar) + ",0," + std::to_string(-kBigStarDrop) + "T/>";
    }
    for (int64_t i = 0; i < next % 5; ++i) {
        line += "</T" + std::string(kSmallStar) + ",0," + std::to_string(-kSmallStarDrop) + "T/>";
    }
    auto row = findMountStarRow(m.rideid, next);
    // A star without a table row shows a cap of 0%.
    line += run(g_rich_color.PaleGold, "可提升上限至" + mountsPercentText(row ? row->_AddMaxValue : 0));
    richText(flyPage(), kNextStar, line);
}

void choosePill(int64_t pill) {
    // Tapping the pill already chosen changes nothing. This relies on the marks matching the
    // stored pill, which InitUI_Mounts_Fly arranges by setting all three directly.
    if (fly().pill == pill) return;
    fly().pill = pill;
    show(flyPage(), kPillMark, pill == kPill);
    show(flyPage(), kSuperMark, pill == kSuperPill);
}

// Checks run in order: the time limit, the pill in the bag, then room below the cap. Only a tap
// that passes all of them sends a request and starts a new wait; the messages do not count against
// the limit.
void tapFly() {
    FlyState& s = fly();
    if (!s.mount) return;
    const Mounts_Data& m = *s.mount;
    // Copied before anything is sent, as the reply may bring new values. g_MountsFlySuccess hands
    // this copy to the popup as the old state.
    s.saved = m.flyvalue;
    const auto now = static_cast<int64_t>(std::floor(engine::clock().now()));
    // Both times are whole seconds, so the difference is 0 or at least 1 and the test blocks
    // further requests within the same clock second. After a request at 12.3, stored as 12, a tap
    // at 12.8 is ignored and one at 13.1 goes on.
    if (now - s.lastRequest < 0.5) return;
    if (Item_GetItemNumByModelID(s.pill) < 1) {
        const Item_Base_Data* base = findItemBase(s.pill);
        const SysMsgRow* row = findSysMsgRow(kMsgNoPill);
        // The message row is a template that takes the escaped item name; a missing row or item
        // leaves the text or the name empty.
        pushMsg(kMsgNoPill, fillPlaceholders(row ? row->CONTENT : "", {RichText_Escape(base ? base->szName : "")}));
        return;
    }
    const int64_t cap = m.mountsFlyInfos->_AddMaxValue;
    const std::vector<std::pair<int, int64_t>> rows = flyRows(m);
    bool below = false;
    // One bonus below the cap is enough to allow the flight. Only slots that have a row count, and
    // a mount without rows is treated as fully capped.
    for (size_t i = 0; i < rows.size(); ++i) below = below || m.flyvalue[i] < cap;
    if (!below) {
        pushMsg(kMsgAllCapped);
        return;
    }
    // The second argument tells the pills apart: 1 for kSuperPill, 0 for kPill.
    g_sendMsgFly(m.rideid, s.pill == kSuperPill ? 1 : 0);
    s.lastRequest = now;
}

void closeOver() { CloseUI_Mounts_FlyOver(); }

}  // namespace

engine::Node* UI_Mounts_Fly(const MountRecord& mount) {
    if (flyPage().isOpen() || !mount) return nullptr;
    engine::Node* root = flyPage().open("the mount flight panel does not open");
    if (!root) return nullptr;
    // Reset only after the layout has opened, so a failed attempt leaves the earlier mount and
    // saved bonuses in place for a reply still on its way. The reset must precede storing the
    // mount, which it would otherwise wipe.
    fly() = FlyState();
    fly().mount = mount;
    flyPage().onTap(kClose, CloseUI_Mounts_Fly);
    flyPage().onTap(kPillSource, [] { g_resourceEnterJumper(g_BagInfoType.MountsFly, CloseUI_Mounts_Detail); });
    flyPage().onTap(kSuperSource, [] { g_resourceEnterJumper(g_BagInfoType.MountsSupFly, CloseUI_Mounts_Detail); });
    flyPage().onTap(kFlyButton, tapFly);
    InitUI_Mounts_Fly();
    return root;
}

void InitUI_Mounts_Fly() {
    if (!flyPage().isOpen()) return;
    for (const auto& [tag, pill] : {std::pair{kPillButton, kPill}, std::pair{kSuperButton, kSuperPill}}) {
        auto* button = flyPage().find<engine::Widget>(tag);
        if (!button) continue;
        button->setName(std::to_string(pill));
        // The init capture copies the pill id into the handler, which runs long after the loop
        // variable is gone.
        ScreenSlot::bindTap(button, [pill = pill] { choosePill(pill); }, {.enableTouch = true});
    }
    richText(flyPage(), kHint, run(g_rich_color.Green, kHintText));
    fly().pill = kPill;
    show(flyPage(), kPillMark, true);
    show(flyPage(), kSuperMark, false);
    UpdateUI_Mounts_Fly();
}

// Refreshes the record and redraws everything but the choice of pill, which therefore survives a
// flight. Rows are hidden first, since a mount may have fewer than four attributes.
void UpdateUI_Mounts_Fly() {
    FlyState& s = fly();
    if (!flyPage().isOpen() || !s.mount) return;
    if (MountRecord current = MountsDataManage().getOneMountsData(s.mount->rideid)) s.mount = current;
    const Mounts_Data& m = *s.mount;
    for (size_t i = 0; i < 4; ++i) {
        show(flyPage(), kRowNames[i], false);
        show(flyPage(), kRowValues[i], false);
        show(flyPage(), kRowMore[i], false);
    }
    nextStarLine(m);
    pillCount(kPillCount, kPill);
    pillCount(kSuperCount, kSuperPill);
    const int64_t cap = m.mountsFlyInfos->_AddMaxValue;
    const std::vector<std::pair<int, int64_t>> rows = flyRows(m);
    bool allCapped = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [code, total] = rows[i];
        const int64_t b = m.flyvalue[i];
        int64_t star = 0;
        for (const auto& [c, v] : m.mountsFlyInfos->Attr) {
            if (c == code) star = v;
        }
        // Bonuses are in hundredths of a percent, so 5000 means 50% and a factor of 0.5.
        const double f = static_cast<double>(b) * 0.0001;
        // Works back from the total to the value before the flight bonus: the star share is taken
        // off, then the rest is divided by 1 + f. A total of 1700 with 200 from stars and f = 0.5
        // gives 1500 / 1.5 = 1000, and the bonus is 1000 * 0.5 = 500. Both steps round up.
        const double base = std::ceil(static_cast<double>(total - star) / (1 + f));
        const auto bonus = static_cast<int64_t>(std::ceil(base * f));
        show(flyPage(), kRowNames[i], true);
        show(flyPage(), kRowValues[i], true);
        show(flyPage(), kRowMore[i], true);
        if (auto* name = flyPage().find<engine::Text>(kRowNames[i])) name->setString(attrName(code));
        richText(flyPage(), kRowValues[i],
                 run(g_rich_color.PaleGold, mountsPercentText(b) + "/" + mountsPercentText(cap) + "\u3000\u3000") +
                     run(g_rich_color.Green, "(" + std::to_string(bonus) + ")"));
        setBar(flyPage(), kRowBars[i], b, cap);
        allCapped = allCapped && b >= cap;
    }
    // Being capped is not enough, because a further star raises the cap; the top star is needed as
    // well. Once set, the flag stays until the state is replaced, so later updates keep the
    // finished look.
    if (CMountsData::getMountsMaxStartLev(m.rideid) <= m.flylev && allCapped) s.finished = true;
    if (s.finished) {
        for (int tag : kFinishedHide) show(flyPage(), tag, false);
        for (int tag : kFinishedShow) show(flyPage(), tag, true);
    }
}

// Leaves fly() untouched, so a reply that arrives after closing still finds the mount and the
// saved bonuses.
void CloseUI_Mounts_Fly() {
    if (!flyPage().isOpen()) return;
    UpdateUI_Mounts_Detail();
    flyPage().close();
}

void SetVisibleUI_Mounts_Fly(bool visible) { flyPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_Fly() { return flyPage().visible(); }

// Handles a successful flight, with the panel open or closed. It needs only the kept mount,
// fetches the manager's current record for the new bonuses and opens the popup against the saved
// ones. If the popup is already open, UI_Mounts_FlyOver returns null and nothing is pushed.
void g_MountsFlySuccess() {
    FlyState& s = fly();
    if (!s.mount) return;
    if (MountRecord current = MountsDataManage().getOneMountsData(s.mount->rideid)) s.mount = current;
    if (engine::Node* popup = UI_Mounts_FlyOver(s.mount, s.saved)) PushUI(popup);
}

engine::Node* UI_Mounts_FlyOver(const MountRecord& mount, const std::array<int64_t, 4>& old) {
    if (overPage().isOpen() || !mount) return nullptr;
    engine::Node* root = overPage().open("the flight result popup does not open");
    if (!root) return nullptr;
    over().mount = mount;
    over().old = old;
    mountsTurnForever(overPage().find<engine::Node>(kOverPicture), kPictureTurn);
    InitUI_Mounts_FlyOver();
    // A layer 10000 units square, centred on the root's origin and placed at z order 998, takes
    // taps far beyond the popup's own area, so a tap anywhere on it closes the popup.
    engine::Ref<engine::Layout> closer = engine::Layout::create({kCloserSize, kCloserSize});
    closer->setAnchorPoint({0.5f, 0.5f});
    closer->setPosition(0, 0);
    closer->setTag(kCloserTag);
    root->addChild(closer.get(), kCloserZ);
    ScreenSlot::bindTap(closer.get(), closeOver, {.enableTouch = true});
    return root;
}

// Draws the result once from over(). For each row it compares the new bonus with the old: 1200
// before and 1500 now gives a green bar, 15% against the cap and a gain of 3%. An unchanged row
// stays white and pale gold, without arrow or gain.
void InitUI_Mounts_FlyOver() {
    const MountRecord& mount = over().mount;
    if (!overPage().isOpen() || !mount) return;
    const Mounts_Data& m = *mount;
    for (size_t i = 0; i < 4; ++i) {
        show(overPage(), kOverRows[i], false);
        show(overPage(), kOverArrows[i], false);
        show(overPage(), kOverGains[i], false);
    }
    const int64_t cap = m.mountsFlyInfos->_AddMaxValue;
    const std::vector<std::pair<int, int64_t>> rows = flyRows(m);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t now = m.flyvalue[i];
        // The same row order applies to the old values, as tapFly copied the whole flyvalue array.
        const int64_t before = over().old[i];
        const bool rose = now > before;
        show(overPage(), kOverRows[i], true);
        if (auto* name = overPage().find<engine::Text>(kOverNames[i])) name->setString(attrName(rows[i].first));
        setBar(overPage(), kOverBars[i], now, cap);
        if (auto* bar = overPage().find<engine::Node>(kOverBars[i])) bar->setColor(rose ? g_color.Green : g_color.White);
        richText(overPage(), kOverValues[i],
                 run(rose ? g_rich_color.Green : g_rich_color.PaleGold, mountsPercentText(now)) +
                     run(g_rich_color.PaleGold, "/" + mountsPercentText(cap)));
        if (rose) {
            show(overPage(), kOverArrows[i], true);
            show(overPage(), kOverGains[i], true);
            richText(overPage(), kOverGains[i], run(g_rich_color.Green, mountsPercentText(now - before)));
        }
        bob(overPage().find<engine::Node>(kOverArrows[i]));
    }
}

void UpdateUI_Mounts_FlyOver() {}

// Redraws the flight panel behind the popup, which brings its bonuses and pill counts up to date;
// if that panel is closed, the call does nothing. The popup's record is then released.
void CloseUI_Mounts_FlyOver() {
    if (!overPage().isOpen()) return;
    UpdateUI_Mounts_Fly();
    overPage().close();
    over() = OverState();
}

void SetVisibleUI_Mounts_FlyOver(bool visible) { overPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_FlyOver() { return overPage().visible(); }
// Gives 0 when the panel is closed, even though the state still holds a pill id.
int64_t mountsFlyPill() { return flyPage().isOpen() ? fly().pill : 0; }
engine::Node* mountsFlyOverRoot() { return overPage().root(); }

// Drops both states, including the mount kept for a late reply, so g_MountsFlySuccess does nothing
// until the panel is opened again. It does not close the pages.
void resetMountsFly() {
    fly() = FlyState();
    over() = OverState();
}

}  // namespace client
