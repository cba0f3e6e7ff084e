/*
 * Runs the treasure draw: a page with a pool, two draw buttons and chests earned by the day's draw
 * count, plus a popup for draw results and one for a chest's contents. Message 28-184 fills the
 * shared state and opens the page. The draw buttons send 28-185, whose answer 28-186 updates the
 * wins and count and opens the result popup. A chest tap may send 28-187, and the answer 28-188
 * replaces the claimed mask and closes the chest popup. Redraws read the shared state, so handlers
 * store their values first and draw afterwards.
 */
#include "client/lottery/ShanHaiBaoZang.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "about_activities_2.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryText.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {

// The message handlers, the drawing code and the draw buttons share this one object. It is also
// written from outside: registerLottery clears inFlight when the connection is lost.
ShanHaiBaoZangData ShanHaiBaoZang_State;

namespace {

constexpr const char* kTag = "lottery";
constexpr const char* kRowLayout = "山海宝藏04";
constexpr const char* kIconFolder = "res/img/icon/";
// Indexed by item quality, 0 to 4. Go through frameImage, which checks the range before indexing.
constexpr const char* kFrameImages[5] = {
    "res/UIEditor/zerarurezudare/fabao/cj_10_1.png", "res/UIEditor/zerarurezudare/fabao/cj_10_2.png",
    "res/UIEditor/zerarurezudare/fabao/cj_10_3.png", "res/UIEditor/zerarurezudare/fabao/cj_10_4.png",
    "res/UIEditor/zerarurezudare/fabao/cj_10_5.png"};
constexpr const char* kTicketIcon = "res/UIEditor/zerarurezudare/fabao/cj_05.png";
constexpr const char* kYbIcon = "res/UIEditor/zerarurezudare/shop/ssh_07_2.png";
constexpr float kPoolIconScale = 0.75f;
// The wheel: one counter-clockwise turn in 14 s. The frames' opacity factor: from 0.8 down to
// 0.2 and back at 0.8 a second, at 0.7 before the first frame.
constexpr double kWheelSpeed = 360.0 / 14;
constexpr double kPulseLow = 0.2, kPulseHigh = 0.8, kPulseSpeed = 0.8, kPulseBefore = 0.7;
// Degrees a second, so the result popup's effect makes a full turn in 2 s.
constexpr double kEffectSpeed = 180;
constexpr int kTenDraws = 10;
// The win rows: their font, their width and the gap between them. A list shows at most
// kShownWins rows; the rest stay stored.
constexpr int kRowFontSize = 18;
constexpr float kRowWidth = 236, kRowGap = 1;
constexpr size_t kShownWins = 50;
// The bar's marks: draws made and the scale they give.
constexpr int64_t kBarMarks[] = {0, 4, 20, 100, 250, 500};
// Paired with kBarMarks by index, so both arrays need the same length. The scales must also stay
// 0.2 apart, because shanHaiBarScale multiplies by a literal 0.2 within each section.
constexpr double kBarScales[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0};

// The page and the two popups each have their own slot, so a popup can be open while the page is,
// and closing one does not touch the others.
ScreenSlot& page() {
    static ScreenSlot slot("山海宝藏01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("treasure draw widget"),
                                          .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}
ScreenSlot& result() {
    static ScreenSlot slot("山海宝藏02", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("treasure result widget"),
                                          .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}
ScreenSlot& chest() {
    static ScreenSlot slot("山海宝藏03", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("treasure chest widget"),
                                          .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}

// What the screens hold beside the stored data: the opening's animation and the icons and
// points the popups recorded for the flight to the bag.
struct Screens {
    // The timer's id while the page animates; 0 means that none runs, and startAnimation relies on
    // that.
    int animation = 0;
    double pulse = kPulseHigh;
    // The direction of the pulse: -1 while the frames fade, 1 while they brighten.
    double pulseStep = -1;
    // Icons and points are pushed in pairs, so entry i of one list belongs to entry i of the
    // other. The same holds for the chest's two lists.
    std::vector<int> resultIcons;
    std::vector<engine::Vec2> resultPoints;
    std::vector<int> chestIcons;
    std::vector<engine::Vec2> chestPoints;
};
Screens& screens() {
    static Screens s;
    return s;
}

ShanHaiBaoZangData& st() { return ShanHaiBaoZang_State; }

std::string iconPath(int icon) { return kIconFolder + std::to_string(icon) + ".png"; }

void setText(int tag, const std::string& text) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(text);
}
void loadImage(ScreenSlot& slot, int tag, const std::string& path) {
    if (auto* image = slot.need<engine::ImageView>(tag)) image->loadTexture(path);
}

// The frame of a quality 0..4; none for another.
const char* frameImage(int quality) {
    if (quality < 0 || quality > 4) return nullptr;
    return kFrameImages[quality];
}

// The others' names of the last list, as sent and converted.
std::vector<std::pair<std::string, std::string>>& lastNames() {
    // Holds only the entries that storeWins kept, in their order, so a position here matches the
    // position in the list of stored wins.
    static std::vector<std::pair<std::string, std::string>> names;
    return names;
}

// Replaces both win lists completely. The converted names are gathered in a new list while the
// previous one is still being read, and the two are swapped only after the loop.
void storeWins(const google::protobuf::RepeatedPtrField<netData::stOtherPlayerTreasureInfo>& others,
               const google::protobuf::RepeatedField<int32_t>& mine) {
    std::vector<std::pair<std::string, std::string>>& last = lastNames();
    std::vector<std::pair<std::string, std::string>> next;
    st().others.clear();
    for (const auto& win : others) {
        if (!win.has_itemid() || !win.has_name()) {
            engine::logWarn(kTag, "a treasure win of another player lacks its item or name; it is left out");
            continue;
        }
        // A name the last list sent at the same place keeps its conversion: a burst of one
        // list converts its names once.
        const size_t at = next.size();
        // The position counts kept entries, so a skipped win does not shift the comparison. If the
        // last list sent A, B and this one sends A, C, then A reuses its conversion and C is
        // converted anew.
        std::string name =
            at < last.size() && last[at].first == win.name() ? last[at].second : Return_UTF8_Name(win.name());
        st().others.push_back({win.itemid(), name});
        next.emplace_back(win.name(), std::move(name));
    }
    last = std::move(next);
    st().mine.assign(mine.begin(), mine.end());
}

// Takes over a whole 28-184 message. Pool, chest contents and thresholds are emptied first, so
// whatever the message does not name ends up absent instead of keeping an older value. The ticket
// count and inFlight are left as they are.
void storeMessage(const netData::stTreasureUIBack& msg) {
    ShanHaiBaoZangData& s = st();
    s.pool = {};
    for (const auto& slot : msg.iteminfos()) {
        if (slot.index() < 1 || slot.index() > kShanHaiPoolSlots) {
            engine::logWarn(kTag, "28-184 names pool slot ", slot.index(), ", which the pool does not have");
            continue;
        }
        // Slots are numbered from 1 in the message and from 0 in the array. If a slot is named
        // twice, the later entry wins.
        s.pool[static_cast<size_t>(slot.index() - 1)] = ShanHaiBaoZang_Slot{slot.itemid(), slot.itemcount()};
    }
    storeWins(msg.otherinfo(), msg.myiteminfo());
    s.dayconverttime = msg.dayconverttime();
    s.daycount = msg.daycount();
    s.onetimeyb = msg.onetimeyb();
    s.tentimeyb = msg.tentimeyb();
    s.convertinfos.clear();
    s.thresholds = {};
    for (const auto& e : msg.convertinfos()) {
        if (!e.has_index() || !e.has_daycount() || !e.has_itemid() || !e.has_itemcount()) {
            engine::logWarn(kTag, "a treasure chest entry lacks a field; it is left out");
            continue;
        }
        if (e.index() < 1 || e.index() > kShanHaiChests) {
            engine::logWarn(kTag, "28-184 names chest ", e.index(), ", which the screen does not have");
            continue;
        }
        // A chest may have several entries, one for each item it holds. They all stay in this flat
        // list, and UI_ShanHaiBaoZang03 picks out those of one chest.
        s.convertinfos.push_back({e.index(), e.daycount(), e.itemid(), e.itemcount()});
        std::optional<int64_t>& threshold = s.thresholds[static_cast<size_t>(e.index() - 1)];
        // The first valid entry of a chest sets its threshold; later entries with another day
        // count only add items.
        if (!threshold) threshold = e.daycount();
    }
}

// Chest k is bit k of the mask, so bit 0 belongs to no chest. A mask of 6 (binary 110) means that
// chests 1 and 2 are claimed.
bool chestClaimed(int k) { return (st().dayconverttime >> k) & 1; }

// One pool slot: the icon at 0.75 about its centre, its count in white, the frame of its
// quality. A slot without an item or without a template stays empty and takes no taps.
void drawPoolSlot(int i) {
    ScreenSlot& p = page();
    const std::optional<ShanHaiBaoZang_Slot>& slot = st().pool[static_cast<size_t>(i - 1)];
    // A non-null base implies that the slot has a value and a non-zero item. The later reads of
    // slot->itemcount and slot->itemid depend on this.
    const Item_Base_Data* base = slot && slot->itemid != 0 ? findItemBase(slot->itemid) : nullptr;
    if (slot && slot->itemid != 0 && !base)
        engine::logWarn(kTag, "treasure pool item ", slot->itemid, " has no template; its slot stays empty");
    auto* icon = p.need<engine::ImageView>(kSHIcon + i);
    auto* count = p.need<engine::Text>(kSHCount + i);
    auto* frame = p.need<engine::ImageView>(kSHFrame + i);
    // An item whose quality has no frame image still shows its icon and count; only the frame is
    // hidden.
    const char* frameFile = base ? frameImage(base->dwMaterialType) : nullptr;
    if (frame) {
        frame->setVisible(frameFile != nullptr);
        if (frameFile) frame->loadTexture(frameFile);
    }
    if (count) {
        count->setVisible(base != nullptr);
        count->setString(base ? std::to_string(slot->itemcount) : "");
        count->setColor(g_color.White);
        count->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        ChangeAnchor(count, 0.5f, 0.5f);
    }
    if (!icon) return;
    icon->setVisible(base != nullptr);
    icon->setTouchEnabled(base != nullptr);
    if (!base) return;
    icon->loadTexture(iconPath(base->IconID));
    ChangeAnchor(icon, 0.5f, 0.5f);
    icon->setScale(kPoolIconScale);
    // The tap keeps its own copy of the id, because the next 28-184 rewrites the pool entry it
    // came from.
    const int64_t id = slot->itemid;
    ScreenSlot::bindTap(icon, [id] {
        if (id != 0) Item_ClickEvent_Model(id);
    });
}

// Takes a factor from 0 to 1 and scales it to an opacity of 0 to 255: 0.7 gives 178 and 0.2 gives
// 51.
void setFramesOpacity(double factor) {
    for (int i = 1; i <= kShanHaiPoolSlots; ++i)
        if (engine::Node* frame = page().find(kSHFrame + i)) frame->setOpacity(static_cast<int>(factor * 255));
}

void startAnimation() {
    Screens& s = screens();
    // InitUI_ShanHaiBaoZang calls this on each redraw. Without the check every answered draw would
    // add another timer, and the wheel would turn faster each time.
    if (s.animation) return;
    s.pulse = kPulseHigh;
    s.pulseStep = -1;
    setFramesOpacity(kPulseBefore);
    // The wheel turns about its centre.
    ChangeAnchor(page().find(kSHWheel), 0.5f, 0.5f);
    s.animation = page().timer(
        [](double dt) {
            Screens& a = screens();
            // Subtracting turns the wheel counter-clockwise, and fmod keeps the angle within one
            // turn however long the page stays open.
            if (engine::Node* wheel = page().find(kSHWheel))
                wheel->setRotation(static_cast<float>(std::fmod(wheel->getRotation() - kWheelSpeed * dt, 360.0)));
            // The step depends on the elapsed time, not on the frame count: the way from 0.8 to
            // 0.2 takes 0.75 s, and a full pulse 1.5 s. Both ends clamp before the direction
            // flips, so a long frame cannot carry the factor out of its range.
            a.pulse += a.pulseStep * kPulseSpeed * dt;
            if (a.pulse <= kPulseLow) {
                a.pulse = kPulseLow;
                a.pulseStep = 1;
            } else if (a.pulse >= kPulseHigh) {
                a.pulse = kPulseHigh;
                a.pulseStep = -1;
            }
            setFramesOpacity(a.pulse);
            return true;
        },
        "山海宝藏动画");
}

// Builds the rich text of one win. The caller must pass who already escaped, since it goes into
// the markup as it is; the item name is escaped here. An item without a template gives an empty
// name in white, and so does a missing quality colour fall back to white.
std::string winText(const std::string& who, int64_t itemid) {
    const Item_Base_Data* base = findItemBase(itemid);
    const std::string_view colour =
        base ? g_rich_quality_color[base->dwMaterialType].value_or(g_rich_color.White) : g_rich_color.White;
    return lotteryRun(kRowFontSize, g_rich_color.Orange, who) +
           lotteryRun(kRowFontSize, g_rich_color.PaleGold, "抽到了") +
           lotteryRun(kRowFontSize, colour, base ? RichText_Escape(base->szName) : std::string());
}

// A row of "山海宝藏04" as high as its text.
engine::Ref<engine::Layout> winRow(const std::string& text) {
    engine::Ref<engine::Layout> row = LoadUI(kRowLayout);
    if (!row) return row;
    engine::Node* host = FindWidByTag(row.get(), kSHRowText, kRowLayout);
    if (!host) return row;
    // The row's height is known only after the text has been laid out at the fixed width, so host
    // and row are sized afterwards. The text container then moves up to that height so that its
    // lines run down from the row's top edge.
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(host, text, "", 0, 0, kRowWidth);
    const float height = laid ? laid->height : 0;
    host->setPosition(0, 0);
    host->setContentSize({kRowWidth, height});
    if (engine::Node* container = host->getChildByTag(kRichTextContainerTag)) container->setPosition(0, height);
    row->setContentSize({kRowWidth, height});
    return row;
}

template <class Rows, class TextOf>
void fillWins(int tag, const Rows& rows, TextOf textOf) {
    auto* list = page().need<engine::ListView>(tag);
    if (!list) return;
    // Layout on change stays off while the rows are exchanged, and refreshView lays them out
    // together. The early return for a missing list comes before this, so the setting is turned
    // back on whenever it was turned off.
    list->setLayoutOnChange(false);
    list->removeAllItems();
    list->setItemsMargin(kRowGap);
    if (rows.size() > kShownWins)
        engine::logInfo(kTag, "the treasure draw lists ", rows.size(), " wins; it shows the first ", kShownWins);
    const size_t shown = std::min(rows.size(), kShownWins);
    for (size_t i = 0; i < shown; ++i)
        if (engine::Ref<engine::Layout> row = winRow(textOf(rows[i]))) list->pushBackCustomItem(row.get());
    list->refreshView();
    list->setLayoutOnChange(true);
}

// The icon of an item's template and the middle of a node on the screen.
int iconOf(int64_t itemid) {
    // An unknown item gives 0 instead of being dropped, which keeps the icon list as long as the
    // list of points.
    const Item_Base_Data* base = findItemBase(itemid);
    return base ? base->IconID : 0;
}
engine::Vec2 middle(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    // World coordinates do not depend on the popup's node tree, so the flight can start from these
    // points although the popup closes right after.
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// Puts a fresh bag cell into the slot. The old children go first; otherwise a slot filled twice
// would show two cells on top of each other.
void putCell(engine::Node* slot, int64_t itemid, int64_t count) {
    slot->removeAllChildren();
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(itemid);
    cell->setTouchEvent();
    if (cell->num()) cell->num()->setString(Return_BigNum(static_cast<double>(count)));
    cell->setNumVisible(true);
    slot->addChild(cell.get());
}

// The flight starts first, from the recorded icons and points, and the popup closes next. The
// follow-up draw comes last: its answer opens this same popup, and UI_ShanHaiBaoZang02 refuses
// while one is still open.
void leaveResult(void (*then)()) {
    DropsManager::get_instance().RewardMoveToBag(screens().resultIcons, screens().resultPoints);
    CloseUI_ShanHaiBaoZang02();
    if (then) then();
}

}  // namespace

// Maps a draw count to the bar's scale, linear between neighbouring marks, so each of the five
// sections fills a fifth of the bar whatever its width in draws. For 12 draws, between 4 and 20,
// it gives 8 / 16 × 0.2 + 0.2 = 0.3. A count of 100 gives exactly 0.6, and anything past 500 a
// full bar.
double shanHaiBarScale(int64_t n) {
    for (size_t m = 1; m < std::size(kBarMarks); ++m) {
        const int64_t lo = kBarMarks[m - 1], hi = kBarMarks[m];
        if (n >= lo && n <= hi && (m == 1 || n > lo))
            return static_cast<double>(n - lo) / static_cast<double>(hi - lo) * 0.2 + kBarScales[m - 1];
    }
    return 1;
}

// Counts the chests that the last 28-184 gave a threshold, whether or not they are reached or
// claimed.
int shanHaiChestCount() {
    return static_cast<int>(std::count_if(st().thresholds.begin(), st().thresholds.end(),
                                          [](const std::optional<int64_t>& t) { return t.has_value(); }));
}

void CallBack_28_184(const netData::stTreasureUIBack& msg) {
    if (msg.maperror() != 0) {
        pushMsg(kShanHaiRefusedMsg);
        return;
    }
    // While the page is open, a further 28-184 is dropped entirely: neither the stored data nor
    // the drawing changes.
    if (page().isOpen()) return;
    PushUI(UI_ShanHaiBaoZang(msg));
}

void CallBack_28_186(const netData::stQueryTreasureOperate_Ret& msg) {
    // Cleared before the code is checked, so that a refused draw also lets the buttons send again.
    st().inFlight = false;
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kShanHaiDrawRefusedBase, msg.thecode()));
        return;
    }
    // The wins are stored even when the page is closed; the day's count is taken only while it is
    // open.
    storeWins(msg.otherinfo(), msg.myiteminfo());
    // The count and the wins are taken now; the open screen draws them once a frame.
    if (page().isOpen()) {
        st().daycount = msg.daycount();
        // The null message makes InitUI_ShanHaiBaoZang draw from the stored state without
        // replacing the pool or the chests.
        markScreenChanged("InitUI_ShanHaiBaoZang", [] { InitUI_ShanHaiBaoZang(nullptr, std::nullopt); });
    }
    std::vector<ShanHaiBaoZang_Item> items;
    for (const netData::stBaseItemInfo& item : msg.mygetitems()) {
        if (!item.has_itemid() || !item.has_itemcount()) {
            engine::logWarn(kTag, "a treasure draw's item lacks its id or count; it is left out");
            continue;
        }
        // Checked after the incomplete items are skipped, so those use up no place in the popup.
        if (items.size() == kShanHaiResultSlots) {
            engine::logWarn(kTag, "28-186 gives ", msg.mygetitems_size(), " items; the popup shows the first ",
                            kShanHaiResultSlots);
            break;
        }
        items.push_back({item.itemid(), item.itemcount()});
    }
    PushUI(UI_ShanHaiBaoZang02(items));
}

void CallBack_28_188(const netData::stQueryTreasureChange_Ret& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kShanHaiClaimRefusedBase, msg.thecode()));
        return;
    }
    // The answer carries the whole mask, not one chest's bit. It must be stored before the
    // refresh, which reads it to choose between the claim and claimed widgets. A refused claim
    // returns above and leaves the chest popup open.
    st().dayconverttime = msg.thevalue();
    ShanHaiBaoZang_RefreshDayRewards();
    CloseUI_ShanHaiBaoZang03(true);
}

void Send_28_185(int type) {
    // At most one draw waits for its answer. A tap in the meantime is dropped without a message;
    // the flag falls again with 28-186, a lost connection or a state reset.
    if (st().inFlight) return;
    netData::stQueryTreasureOperate m;
    m.set_type(type);
    st().inFlight = true;
    send_msg(make_cmd(28, 185), m);
}

// The request names a chest by the draw count it needs, not by its index.
void Send_28_187(int64_t threshold) {
    netData::stQueryTreasureChange m;
    m.set_daycount(static_cast<int32_t>(threshold));
    send_msg(make_cmd(28, 187), m);
}

engine::Node* UI_ShanHaiBaoZang(const netData::stTreasureUIBack& msg) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the treasure draw does not open");
    if (!root) return nullptr;
    page().onTap(kSHClose, CloseUI_ShanHaiBaoZang);
    page().onTap(kSHOne, ClickOne_ShanHeBaoZang);
    page().onTap(kSHTen, ClickTen_ShanHeBaoZang);
    for (int k = 1; k <= kShanHaiChests; ++k) {
        // Both widgets of a chest open the same popup; the flag only decides whether the tap may
        // also send a claim.
        page().onTap(kSHClaim + k, [k] { ShanHaiBaoZang_OpenDayReward(k, true); });
        page().onTap(kSHClaimed + k, [k] { ShanHaiBaoZang_OpenDayReward(k, false); });
    }
    InitUI_ShanHaiBaoZang(&msg, std::nullopt);
    return root;
}

// Redraws the whole page. With a message it stores that first; with null it uses what is stored. A
// given draws value overrides the stored count and has to be set before the count label, the bar
// and the chests are drawn from it.
void InitUI_ShanHaiBaoZang(const netData::stTreasureUIBack* msg, std::optional<int64_t> draws) {
    if (!page().isOpen()) return;
    if (msg) storeMessage(*msg);
    // A reference, not a copy, so the count assigned through st() further down is the one the
    // label and the bar read.
    const ShanHaiBaoZangData& s = st();
    for (int i = 1; i <= kShanHaiPoolSlots; ++i) drawPoolSlot(i);
    startAnimation();
    setText(kSHOneCost, std::to_string(s.onetimeyb));
    setText(kSHTenCost, std::to_string(s.tentimeyb));
    for (int k = 1; k <= kShanHaiChests; ++k) {
        const std::optional<int64_t>& threshold = s.thresholds[static_cast<size_t>(k - 1)];
        if (auto* label = page().need<engine::Text>(kSHThreshold + k)) {
            label->setVisible(threshold.has_value());
            label->setString(threshold ? std::to_string(*threshold) + "次" : "");
        }
    }
    if (draws) st().daycount = *draws;
    setText(kSHDraws, "已抽取" + std::to_string(s.daycount) + "次");
    if (engine::Node* bar = page().need(kSHBar)) bar->setScaleY(static_cast<float>(shanHaiBarScale(s.daycount)));
    // Another player's name is escaped before it enters the markup, so that characters in it
    // cannot act as rich text tags.
    fillWins(kSHOthers, s.others,
             [](const ShanHaiBaoZang_Win& win) { return winText(RichText_Escape(win.name), win.itemid); });
    fillWins(kSHMine, s.mine, [](int64_t itemid) { return winText("我", itemid); });
    UpdateUI_ShanHaiBaoZang();
    ShanHaiBaoZang_RefreshDayRewards();
}

void UpdateUI_ShanHaiBaoZang() {
    if (!page().isOpen()) return;
    ShanHaiBaoZangData& s = st();
    // The draw buttons decide by this stored number and do not look into the bag themselves, so
    // this function has to run after the ticket count changes.
    s.tickets = Item_GetItemNumByModelID(kShanHaiTicket);
    const bool oneTicket = s.tickets > 0, tenTicket = s.tickets >= kTenDraws;
    loadImage(page(), kSHOneIcon, oneTicket ? kTicketIcon : kYbIcon);
    // With tickets the label shows how many are held, not what a draw costs. With 3 tickets the
    // single button shows the ticket icon and 3, while the ten button keeps the yb icon and its
    // price; from 10 tickets on, both show the ticket count.
    setText(kSHOneCost, std::to_string(oneTicket ? s.tickets : s.onetimeyb));
    loadImage(page(), kSHTenIcon, tenTicket ? kTicketIcon : kYbIcon);
    setText(kSHTenCost, std::to_string(tenTicket ? s.tickets : s.tentimeyb));
}

void CloseUI_ShanHaiBaoZang() {
    if (!page().isOpen()) return;
    page().deleteTimer(screens().animation);
    // Without the zero, startAnimation would take the deleted timer for a running one, and the
    // page would stand still at its next opening.
    screens().animation = 0;
    page().close();
}

void SetVisibleUI_ShanHaiBaoZang(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ShanHaiBaoZang() { return page().visible(); }

// Tickets go first, and yb is used only when none is left. If the player's data is not there, the
// tap ends in the same message as too little yb.
void ClickOne_ShanHeBaoZang() {
    const ShanHaiBaoZangData& s = st();
    if (s.tickets > 0) return Send_28_185(kShanHaiOneTicket);
    const Actor_Data* me = Player_GetPlayers();
    if (me && me->yb >= s.onetimeyb) return Send_28_185(kShanHaiOneYb);
    pushMsg(kShanHaiNoYbMsg);
}

// The two means of payment are never mixed: with 9 tickets, ten draws are paid wholly in yb and
// the tickets stay.
void ClickTen_ShanHeBaoZang() {
    const ShanHaiBaoZangData& s = st();
    if (s.tickets >= kTenDraws) return Send_28_185(kShanHaiTenTicket);
    const Actor_Data* me = Player_GetPlayers();
    if (me && me->yb >= s.tentimeyb) return Send_28_185(kShanHaiTenYb);
    pushMsg(kShanHaiNoYbMsg);
}

void ShanHaiBaoZang_RefreshDayRewards() {
    if (!page().isOpen()) return;
    const ShanHaiBaoZangData& s = st();
    for (int k = 1; k <= kShanHaiChests; ++k) {
        const std::optional<int64_t>& threshold = s.thresholds[static_cast<size_t>(k - 1)];
        auto* claim = page().need<engine::Widget>(kSHClaim + k);
        auto* claimed = page().need<engine::Widget>(kSHClaimed + k);
        if (!claim || !claimed) continue;
        const bool reached = threshold && s.daycount >= *threshold;
        // A chest without a threshold shows neither widget. Otherwise exactly one shows: claimed
        // once the chest is both reached and marked in the mask, claim in all other cases. At a
        // threshold of 20, a count of 19 shows claim with the shader on, and 20 shows it with the
        // shader off until the claim is answered.
        claim->setVisible(threshold && !(reached && chestClaimed(k)));
        claimed->setVisible(reached && chestClaimed(k));
        if (reached) {
            FUN_Shader_Close(claim);
        } else {
            FUN_Shader_HD(claim);
        }
    }
}

void ShanHaiBaoZang_OpenDayReward(int k, bool claim) {
    if (k < 1 || k > kShanHaiChests) return;
    const std::optional<int64_t>& threshold = st().thresholds[static_cast<size_t>(k - 1)];
    if (!threshold) return;
    // The claim is sent only if the count reaches the threshold and the mask lacks the chest. The
    // popup opens in either case, so tapping a chest at 3 of 4 draws merely shows its contents.
    // After a claim, 28-188 closes the popup.
    if (claim && st().daycount >= *threshold && !chestClaimed(k)) Send_28_187(*threshold);
    PushUI(UI_ShanHaiBaoZang03(st().convertinfos, k));
}

// Shows one item in the large slot, or several in the small ones. Icons and points are recorded
// only for cells the player sees, so the flight to the bag starts from the visible place. An empty
// list leaves the small slots empty and hides the large one.
engine::Node* UI_ShanHaiBaoZang02(const std::vector<ShanHaiBaoZang_Item>& items) {
    if (result().isOpen()) return nullptr;
    engine::Layout* root = result().open("the treasure draw's result popup does not open");
    if (!root) return nullptr;
    Screens& s = screens();
    s.resultIcons.clear();
    s.resultPoints.clear();
    result().onTap(kSHROk, [] { leaveResult(nullptr); });
    result().onTap(kSHROnce, [] { leaveResult(ClickOne_ShanHeBaoZang); });
    result().onTap(kSHRTen, [] { leaveResult(ClickTen_ShanHeBaoZang); });
    const size_t shown = std::min<size_t>(items.size(), kShanHaiResultSlots);
    const bool single = shown == 1;
    for (size_t i = 0; i < kShanHaiResultSlots; ++i) {
        engine::Node* slot = result().need(kSHRFirstSlot + static_cast<int>(i));
        if (!slot) continue;
        slot->removeAllChildren();
        // All the small slots hide for a single item, including the first, which is still given
        // its cell below.
        slot->setVisible(!single);
        if (i >= shown) continue;
        putCell(slot, items[i].itemid, items[i].itemcount);
        if (!single) {
            s.resultIcons.push_back(iconOf(items[i].itemid));
            s.resultPoints.push_back(middle(slot));
        }
    }
    if (engine::Node* big = result().need(kSHRSingle)) {
        big->removeAllChildren();
        big->setVisible(shown > 0);
        if (shown > 0) putCell(big, items[0].itemid, items[0].itemcount);
        if (single) {
            s.resultIcons.push_back(iconOf(items[0].itemid));
            s.resultPoints.push_back(middle(big));
        }
    }
    // The repeat button matches the draw just made: one more after a single item, ten more
    // otherwise.
    if (engine::Node* once = result().need(kSHROnce)) once->setVisible(single);
    if (engine::Node* ten = result().need(kSHRTen)) ten->setVisible(!single);
    if (engine::Node* effect = result().need(kSHREffect)) {
        // The effect turns about its centre: the anchor moves there, the picture stays.
        ChangeAnchor(effect, 0.5f, 0.5f);
        result().timer(
            [](double dt) {
                if (engine::Node* e = result().find(kSHREffect))
                    e->setRotation(static_cast<float>(std::fmod(e->getRotation() + kEffectSpeed * dt, 360.0)));
                return true;
            },
            "转动特效");
    }
    return root;
}

void CloseUI_ShanHaiBaoZang02() { result().close(); }

engine::Node* UI_ShanHaiBaoZang03(const std::vector<ShanHaiBaoZang_ChestItem>& contents, int k) {
    if (chest().isOpen()) return nullptr;
    engine::Layout* root = chest().open("the treasure draw's chest popup does not open");
    if (!root) return nullptr;
    Screens& s = screens();
    s.chestIcons.clear();
    s.chestPoints.clear();
    chest().onTap(kSHCBackground, [] { CloseUI_ShanHaiBaoZang03(false); });
    // Made fully transparent instead of hidden, since it still has to take the tap that closes the
    // popup.
    if (engine::Node* background = chest().need(kSHCBackground)) background->setOpacity(0);
    int filled = 0;
    for (const ShanHaiBaoZang_ChestItem& e : contents) {
        if (e.index != k) continue;
        if (filled == kShanHaiChestSlots) {
            engine::logWarn(kTag, "treasure chest ", k, " holds more than ", kShanHaiChestSlots,
                            " items; the popup shows the first ones");
            break;
        }
        // The position advances even if the widget is missing, so the next item goes to the
        // following slot and not to the same missing one.
        engine::Node* slot = chest().need(kSHCFirstSlot + filled++);
        if (!slot) continue;
        putCell(slot, e.itemid, e.itemcount);
        s.chestIcons.push_back(iconOf(e.itemid));
        s.chestPoints.push_back(middle(slot));
    }
    for (int i = filled; i < kShanHaiChestSlots; ++i)
        if (engine::Node* slot = chest().find(kSHCFirstSlot + i)) slot->removeAllChildren();
    return root;
}

// Answering a claim passes true, so the recorded icons fly to the bag; a tap on the background
// passes false and only closes.
void CloseUI_ShanHaiBaoZang03(bool fly) {
    if (fly) DropsManager::get_instance().RewardMoveToBag(screens().chestIcons, screens().chestPoints);
    chest().close();
}

engine::Node* shanHaiRoot() { return page().root(); }
engine::Node* shanHaiResultRoot() { return result().root(); }
engine::Node* shanHaiChestRoot() { return chest().root(); }
const std::vector<int>& shanHaiResultIcons() { return screens().resultIcons; }
const std::vector<engine::Vec2>& shanHaiResultPoints() { return screens().resultPoints; }
const std::vector<int>& shanHaiChestIcons() { return screens().chestIcons; }
const std::vector<engine::Vec2>& shanHaiChestPoints() { return screens().chestPoints; }

void loadShanHaiBaoZangModule() {
    // These names are the keys by which the route table finds the handlers, so they must match its
    // entries exactly.
    registerHandler("CallBack_28_184", CallBack_28_184);
    registerHandler("CallBack_28_186", CallBack_28_186);
    registerHandler("CallBack_28_188", CallBack_28_188);
}

// Returns the stored data, the name conversions and the popups' records to their defaults. It
// drops the animation's id without deleting the timer, so an open page has to go through
// CloseUI_ShanHaiBaoZang beforehand, while the id is still known.
void resetShanHaiBaoZang() {
    ShanHaiBaoZang_State = ShanHaiBaoZangData();
    lastNames().clear();
    screens() = Screens();
}

}  // namespace client
