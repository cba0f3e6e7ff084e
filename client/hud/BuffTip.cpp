/*
 * Builds and runs a single buff panel held in one static slot. Opening records the buff and actor
 * in g_tip, then InitUI_BufTipView lays out three rich texts, sizes the background from their
 * heights and starts a repeating timer. Each timer run either closes the slot, once the deadline
 * is near, or rewrites the time text, which also closes it when the buff has run out.
 */
#include "client/hud/BuffTip.h"

#include <cmath>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/hud/TapCatcher.h"
#include "client/kit/RichText.h"
#include "client/skills/SkillTable.h"
#include "client/world/Buffs.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kLine = "res/img/buff/line.png";
constexpr const char* kAlignLeft = "左对齐";
constexpr float kWrap = 220;
constexpr float kWidth = 235;
constexpr float kMargin = 10;

ScreenSlot& tip() {
    static ScreenSlot slot(kBuffTipLayout, {.logTag = "bufftip",
                                           .missing = SlotMissingLine::layoutHasNo(kBuffTipLayout,
                                                                                   "widget")});
    return slot;
}

// What the open tip shows. Each opening overwrites it and closing leaves it alone, so its values
// count only while the slot is open.
struct TipState {
    int64_t buffKey = 0;
    std::optional<ActorKey> actorKey;
    double deadline = 0;
};
TipState g_tip;

double serverNow() { return static_cast<double>(TimeManager.GetServerTimeSeconds()); }

// A totalTime of -1 in the status row marks a buff without end, whatever expiry the store holds; a
// missing row counts as limited.
bool endlessRow(const DataRow* row) { return row && row->integer("totalTime") == -1; }

std::string timeLine(double expiry, const DataRow* row) {
    const std::string text = endlessRow(row) ? std::string("永久") : bufTipTimeText(expiry);
    return "</F1,18," + std::string(g_rich_color.Green) + ",noneF/>剩余时间：" + text;
}

// The text hangs from the widget's top-left corner, so the widget's position is its top.
float layOut(engine::Node* widget, const std::string& text) {
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(
        widget, text, kAlignLeft, 0.f, widget->getContentSize().height, kWrap);
    // The height goes back to InitUI_BufTipView, which sizes the background and stacks the texts
    // with it; a failed layout counts as 0 high.
    return laid ? laid->height : 0;
}

void refresh() {
    // Counted in whole seconds, a tip opened at 100 has its deadline at 105: at 104 one second is
    // left and it stays, at 105 none is left and it closes.
    if (g_tip.deadline - serverNow() < 1) {
        CloseUI_BufTipView();
        return;
    }
    UpdateUI_BufTipView();
}

}  // namespace

std::string bufTipTimeText(double expiry) {
    if (expiry == -1) return "永久";
    // Upper bounds are inclusive and the rest is cut off, not rounded: 60 gives 60秒, 61 gives
    // 剩余1分, 3600 gives 剩余60分, 3601 gives 剩余1小时, 90000 gives 剩余1天1小时. A second unit of zero is
    // dropped.
    const int64_t n = static_cast<int64_t>(std::floor(expiry)) - TimeManager.GetServerTimeSeconds();
    if (n <= 60) return std::to_string(n) + "秒";
    if (n <= 3600) return "剩余" + std::to_string(n / 60) + "分";
    if (n <= 86400) {
        const int64_t h = n / 3600, m = (n - 3600 * h) / 60;
        return "剩余" + std::to_string(h) + "小时" + (m != 0 ? std::to_string(m) + "分" : "");
    }
    const int64_t d = n / 86400, h = (n - 86400 * d) / 3600;
    return "剩余" + std::to_string(d) + "天" + (h != 0 ? std::to_string(h) + "小时" : "");
}

engine::Node* UI_BufTipView(int64_t buffKey, const std::optional<ActorKey>& actorKey) {
    if (tip().isOpen()) {
        CloseUI_BufTipView();
        return nullptr;
    }
    engine::Node* root = tip().open("no buff tip");
    if (!root) return nullptr;
    // Must come before InitUI_BufTipView, which looks up the time and the status row with this key
    // and actor and sets the deadline itself.
    g_tip = {buffKey, actorKey, 0};
    if (!InitUI_BufTipView()) {
        // A tip that could not be filled is closed at once; left open, it would make the next tap
        // close it instead of opening a tip.
        tip().close();
        return nullptr;
    }
    return root;
}

bool InitUI_BufTipView() {
    ScreenSlot& s = tip();
    if (!s.isOpen()) return false;
    g_tip.deadline = serverNow() + kBuffTipSeconds;
    engine::Node* title = s.need(kBuffTipTitleTag);
    engine::Node* detail = s.need(kBuffTipDetailTag);
    engine::Node* time = s.need(kBuffTipTimeTag);
    auto* bg = s.need<engine::ImageView>(kBuffTipBgTag);
    if (!title || !detail || !time || !bg) return false;
    bg->setName("bg");
    engine::Ref<engine::ImageView> line = engine::ImageView::create(kLine);
    line->setAnchorPoint({0, 0});
    line->setName("line");
    bg->addChild(line.get());
    for (engine::Node* n : {title, detail, time}) {
        if (auto* w = dynamic_cast<engine::Widget*>(n)) w->setTouchEnabled(false);
    }
    ScreenSlot::bindTap(bg, CloseUI_BufTipView, {.enableTouch = true});

    const std::optional<double> expiry =
        BuffInfoManage().getResidualTimeByBuff(g_tip.buffKey, g_tip.actorKey);
    if (!expiry) return false;
    const DataRow* row = buffRowByKey(g_tip.buffKey);
    const std::string name = row ? row->text("nStatusNameId") : std::string();
    const std::string level = row ? std::to_string(row->integer("level")) : std::string();
    const float hti = layOut(title, "</F1,20," + std::string(g_rich_color.ShiningGold) +
                                        ",noneF/>LV" + level + " " + name);
    const float hd = layOut(detail, "</F1,18," + std::string(g_rich_color.PaleBrown) + ",noneF/>" +
                                        (row ? row->text("StatustextdescriptionID") : std::string()));
    const float ht = layOut(time, timeLine(*expiry, row));

    bg->setScale9Enabled(true);
    bg->setCapInsets({20, 20, 82, 82});
    bg->ignoreContentAdaptWithSize(false);
    bg->setContentSize({kWidth, hti + hd + ht + 20});
    // Stacked upwards from the bottom margin, each position being the top of its text. With
    // heights of time 20, detail 40 and title 24, the background is 104 high, the time sits at 30,
    // the detail at 73, the line at 76 and the title at 102.
    time->setPosition(kMargin, kMargin + ht);
    detail->setPosition(kMargin, kMargin + ht + 3 + hd);
    title->setPosition(kMargin, kMargin + ht + 3 + hd + 5 + hti);
    line->setPosition(0, kMargin + ht + 3 + hd + 3);

    s.timer(refresh, kBuffTipRefresh, std::nullopt, "TipScheduler");
    s.root()->addChild(tapCatcher(CloseUI_BufTipView).get(), kTapCatcherZ);
    return true;
}

void UpdateUI_BufTipView() {
    ScreenSlot& s = tip();
    if (!s.isOpen()) return;
    const std::optional<double> expiry =
        BuffInfoManage().getResidualTimeByBuff(g_tip.buffKey, g_tip.actorKey);
    // Without a stored time the old text stays, and the deadline still closes the tip.
    if (!expiry) return;
    const DataRow* row = buffRowByKey(g_tip.buffKey);
    // Has to be known before the expiry test: an expiry of -1 minus the server time is negative
    // and would close an endless buff's tip.
    const bool endless = *expiry == -1 || endlessRow(row);
    if (!endless && std::floor(*expiry - serverNow()) < 0) {
        CloseUI_BufTipView();
        return;
    }
    // Only the time text is laid out again; the background and the other texts keep the places
    // worked out at opening.
    if (engine::Node* time = s.find(kBuffTipTimeTag)) layOut(time, timeLine(*expiry, row));
}

void CloseUI_BufTipView() { tip().close(); }

bool bufTipOpen() { return tip().isOpen(); }

float bufTipBackgroundHeight() {
    auto* bg = tip().find<engine::ImageView>(kBuffTipBgTag);
    return bg ? bg->getContentSize().height : 0;
}

}  // namespace client
