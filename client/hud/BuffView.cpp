/*
 * Shows one actor's buffs as icons with countdowns, driven by a function that the server clock
 * calls. create loads the layout, ties the strip's life to its root through a watching child node,
 * and registers BufferScheduler. loadBuffList copies keys from the buff store into the slots and
 * names each icon after its key, and each tick turns those keys into visibility, time text and
 * pulses. A tap goes the other way, from the icon's name back to a key for the buff tip. Main-role
 * strips are also kept in a shared set, so that a buff change can reach them all.
 */
#include "client/hud/BuffView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "client/effects/ScreenTweens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/hud/BuffRole.h"
#include "client/hud/BuffTip.h"
#include "client/hud/HudCalls.h"
#include "client/skills/SkillTable.h"
#include "client/world/Buffs.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "buffview";
constexpr const char* kEndless = "永久";
constexpr const char* kTimeFont = "Arial";
// Below this many seconds left an icon pulses.
constexpr int64_t kPulseBelow = 10;
constexpr int kIconsPerRow = 5;

// Calls its function when it leaves the running scene: the strip root's "exit".
class ExitWatch : public engine::Node {
public:
    // Holds a pointer to the strip that made it, so the strip clears it before it dies or builds a
    // new root.
    std::function<void()> onExitFn;
    void onExit() override {
        if (onExitFn) onExitFn();
    }
    const char* typeName() const override { return "ExitWatch"; }
};

// State common to all strips. The set holds plain pointers, which stay valid because close, also
// run by the destructor, takes the strip out. The serial gives each build its own scheduler key.
struct Shared {
    std::set<CBuffView*> mainRoleStrips;
    std::optional<float> labelHeight;
    uint64_t serial = 0;
};

Shared& shared() {
    static Shared s;
    return s;
}

// True when the status row itself says endless, which the tick puts above the store's expiry.
bool endlessRow(int64_t buffKey) {
    const DataRow* row = buffRowByKey(buffKey);
    return row && row->integer("totalTime") == -1;
}

}  // namespace

std::optional<int64_t> buffKeyInName(const std::string& name) {
    int64_t value = 0;
    const char* end = name.data() + name.size();
    auto [at, err] = std::from_chars(name.data(), end, value);
    // The whole name has to be the number: "12a" stops early and is refused, as are an empty name
    // and a value too large for 64 bits.
    if (err != std::errc() || at != end || name.empty()) return std::nullopt;
    return value;
}

float buffTimeLabelHeight() { return shared().labelHeight.value_or(0); }

void resetBuffViews() { shared() = Shared(); }

CBuffView::~CBuffView() {
    close();
    // The root can outlive the strip in the scene; without this, its later exit would call into a
    // destroyed object.
    if (auto* watch = dynamic_cast<ExitWatch*>(watch_.get())) watch->onExitFn = nullptr;
}

CBuffView::Created CBuffView::create(const std::optional<ActorKey>& actorKey) {
    close();
    playerId_ = actorKey;
    engine::Ref<engine::Layout> root = LoadUI(kBuffStripLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kBuffStripLayout, "\" is missing; no buff strip");
        return {};
    }
    Main_Node = engine::NodeHandle(root.get());
    // The previous root may still be in the scene. If its watch stayed armed, its exit would close
    // the strip built here.
    if (auto* old = dynamic_cast<ExitWatch*>(watch_.get())) old->onExitFn = nullptr;
    engine::Ref<ExitWatch> watch = engine::make<ExitWatch>();
    watch->onExitFn = [this] { onNodeEvent("exit"); };
    root->addChild(watch.get());
    watch_ = engine::NodeHandle(watch.get());

    for (int slot = 1; slot <= kBuffSlots; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        // Starting as true makes the first tick that finds a time for this slot's buff run
        // closeShine, which sets full opacity.
        shineOffset[i] = true;
        auto* image = FindWidByTag<engine::ImageView>(root.get(), kBuffSlotTags[i]);
        if (!image) {
            engine::logError(kTag, "buff slot ", slot, " (tag ", kBuffSlotTags[i], ") is missing");
            continue;
        }
        iconList[i] = engine::NodeHandle(image);
        // Kept because placeMainRoleIcons moves the icons later and needs the layout's own
        // positions to work from.
        posXList[i] = image->getPositionX();
        image->setVisible(false);
        engine::Ref<engine::Text> label = engine::Text::create("", kTimeFont, kBuffTimeFontSize);
        // Anchored by its top centre at the icon's lower edge, so the text hangs below the icon
        // and moves with it.
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(image->getContentSize().width / 2, 0);
        image->addChild(label.get());
        lblList[i] = engine::NodeHandle(label.get());
        ScreenSlot::bindTap(image, [this, slot] { onIconTap(slot); }, {.enableTouch = true});
    }
    if (engine::Text* first = timeLabel(1)) {
        const float h = first->getContentSize().height;
        // The label is still empty here and may measure 0; the font size plus 4, that is 22, then
        // stands in.
        shared().labelHeight = h > 0 ? h : static_cast<float>(kBuffTimeFontSize + 4);
    }
    loadBuffList();
    // A key of its own for each build, such as CBuffView1functionBufferScheduler, so that close
    // removes this strip's function and not another's.
    schedulerKey_ = "CBuffView" + std::to_string(++shared().serial) + "functionBufferScheduler";
    TimeManager.AddSchedulerFunction(schedulerKey_, [this] { BufferScheduler(); });
    if (!playerId_) shared().mainRoleStrips.insert(this);

    float offset = 0;
    if (engine::ImageView* first = icon(1)) {
        // For the main role this is the right end of slot 5 when icons are anchored at their left
        // edge: slot 5 at 160 and an icon 40 wide give 200.
        offset = playerId_ ? first->getContentSize().height
                           : posXList[kIconsPerRow - 1] + first->getContentSize().width;
    }
    return {engine::Ref<engine::Node>(root.get()), offset};
}

void CBuffView::update(const std::optional<ActorKey>&) { loadBuffList(); }

void CBuffView::setPlayerId(const std::optional<ActorKey>& actorKey) {
    if (!root()) return;
    playerId_ = actorKey;
    loadBuffList();
    // With no buffs the icons hide at once instead of staying until the next tick.
    if (std::none_of(buffList.begin(), buffList.end(), [](const auto& k) { return k.has_value(); })) {
        for (int slot = 1; slot <= kBuffSlots; ++slot) {
            if (engine::ImageView* image = icon(slot)) image->setVisible(false);
        }
    }
}

void CBuffView::onNodeEvent(const std::string& event) {
    if (event == "exit") close();
}

void CBuffView::close() {
    // Comes before the root check, so a strip leaves the set even when it has no root. Dropping
    // the root also makes icon and timeLabel return null, and a repeated close ends at the check.
    shared().mainRoleStrips.erase(this);
    if (!root()) return;
    Main_Node = engine::NodeHandle();
    TimeManager.RemoveSchedulerFunction(schedulerKey_);
}

void CBuffView::loadBuffList() {
    CBuffInfo& store = BuffInfoManage();
    std::vector<int64_t> list = store.getBuffList(playerId_);
    // An actor's list is shown from its end: keys 7, 8, 9 fill the slots as 9, 8, 7. Turning it
    // before the cut to ten slots means that a longer list shows its last ten entries, while the
    // main role shows its first ten.
    if (playerId_ && !list.empty()) std::reverse(list.begin(), list.end());
    for (size_t i = 0; i < buffList.size(); ++i) {
        buffList[i] = i < list.size() ? std::optional(list[i]) : std::nullopt;
        if (!buffList[i]) continue;
        engine::ImageView* image = icon(static_cast<int>(i) + 1);
        const std::optional<std::string> file = store.getIconByBuff(*buffList[i]);
        const std::string name = std::to_string(*buffList[i]);
        // The name doubles as a record of which buff's picture is loaded, so an unchanged slot
        // skips the texture load.
        if (image && file && image->getName() != name) {
            image->loadTexture(*file);
            image->setName(name);
        }
    }
}

void CBuffView::BufferScheduler() {
    if (!root()) return;
    CBuffInfo& store = BuffInfoManage();
    if (!playerId_) {
        // Counts the whole list in the store, which can be longer than the ten slots.
        PlayerHead_SetBuffNum(static_cast<int>(store.getBuffList().size()));
        UpdateUI_BuffRole();
        // The count's refresh may close the strip (a handler of the list window).
        if (!root()) return;
    }
    const double now = static_cast<double>(TimeManager.GetServerTimeSeconds());
    for (int slot = 1; slot <= kBuffSlots; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        engine::ImageView* image = icon(slot);
        engine::Text* label = timeLabel(slot);
        if (!image) continue;
        const std::optional<int64_t> key = buffList[i];
        if (!key) {
            image->setVisible(false);
            // The emptied slot's icon still carries the old key, which tells whether the tip
            // belonged to it. Clearing the selection keeps later ticks from closing the shared tip
            // again, perhaps one opened elsewhere.
            if (buffKeyInName(image->getName()) == selectBuff && selectBuff != kNoSelectedBuff) {
                CloseUI_BufTipView();
                selectBuff = kNoSelectedBuff;
            }
            continue;
        }
        std::optional<double> expiry = store.getResidualTimeByBuff(*key, playerId_);
        // Set before the check for a missing time, so an endless buff shows even when the store
        // has no time for it. Any other buff without a time leaves its icon as it was.
        if (endlessRow(*key)) expiry = -1;
        if (!expiry) continue;
        if (*expiry == -1) {
            image->setVisible(true);
            if (label) label->setString(kEndless);
            if (shineOffset[i]) closeShine(slot);
            continue;
        }
        // Rounded down, so at 100 an expiry of 100.4 still shows 0秒, while 99.9 gives -1 and
        // counts as run out.
        const double left = std::floor(*expiry - now);
        if (left >= 0) {
            image->setVisible(true);
            if (label) label->setString(getTimeStr(static_cast<int64_t>(left)));
            if (left < kPulseBelow && !shineOffset[i]) {
                UI_Shine(image);
                shineOffset[i] = true;
            } else if (shineOffset[i]) {
                closeShine(slot);
            }
        } else {
            removeBuff(*key);
            closeShine(slot);
            if (label) label->setString("");
            image->setVisible(false);
            CloseUI_BufTipView();
            selectBuff = kNoSelectedBuff;
        }
    }
    if (!playerId_) {
        // Counted after the loop, because expiries in it change the list. With none filled, every
        // icon is hidden and needs no place.
        const int filled = static_cast<int>(
            std::count_if(buffList.begin(), buffList.end(), [](const auto& k) { return k.has_value(); }));
        if (filled > 0) placeMainRoleIcons(filled);
    }
}

void CBuffView::placeMainRoleIcons(int filled) {
    // Up to five stay flush with the end of slot 5; from six on each keeps its own slot, so
    // every icon stays inside the strip.
    for (int k = 1; k <= kBuffSlots; ++k) {
        engine::ImageView* image = icon(k);
        if (!image) continue;
        // With three filled, icons 1, 2 and 3 take the places of slots 3, 4 and 5. Icons 4 and 5
        // share places with them but are hidden. Working from the stored layout positions keeps
        // repeated ticks from drifting.
        const int slot = filled <= kIconsPerRow && k <= filled ? kIconsPerRow + 1 - filled + k - 1 : k;
        image->setPositionX(posXList[static_cast<size_t>(slot - 1)]);
    }
}

std::string CBuffView::getTimeStr(int64_t n) {
    // One unit only, cut off and with inclusive bounds: 3600 gives 60分, 3601 gives 1小时, 90000
    // gives 1天.
    if (n <= 60) return std::to_string(n) + "秒";
    if (n <= 3600) return std::to_string(n / 60) + "分";
    if (n <= 86400) return std::to_string(n / 3600) + "小时";
    return std::to_string(n / 86400) + "天";
}

void CBuffView::removeBuff(int64_t buffKey) {
    const std::vector<int64_t> list = BuffInfoManage().removBuff(buffKey, playerId_);
    for (size_t i = 0; i < buffList.size(); ++i) {
        buffList[i] = i < list.size() ? std::optional(list[i]) : std::nullopt;
    }
}

void CBuffView::closeShine(int slot) {
    if (!validSlot(slot)) return;
    if (engine::ImageView* image = icon(slot)) {
        UI_Shine_Close(image);
        image->setOpacity(255);
    }
    shineOffset[static_cast<size_t>(slot - 1)] = false;
}

void CBuffView::onIconTap(int slot) {
    engine::ImageView* image = icon(slot);
    if (!image) return;
    const std::optional<int64_t> key = buffKeyInName(image->getName());
    if (!key) return;
    engine::Node* tip = UI_BufTipView(*key, playerId_);
    // Null when the tap closed an open tip or the new one could not be built; the selection then
    // stays as it was.
    if (!tip) return;
    selectBuff = *key;
    engine::Node* parent = image->getParent();
    if (!parent) return;
    tip->setName("tip");
    tip->setTag(static_cast<int>(*key));
    // Added to the icon's own parent, so the icon's coordinates can be used directly. With the
    // icon at height 300, a background of 104 and a label of 22, the tip goes to 174.
    parent->addChild(tip);
    tip->setPosition(image->getPositionX(),
                     image->getPositionY() - bufTipBackgroundHeight() - buffTimeLabelHeight());
}

engine::ImageView* CBuffView::icon(int slot) const {
    // Null for a slot out of range, a closed strip or a slot the layout lacks, so callers test the
    // result.
    if (!validSlot(slot) || !root()) return nullptr;
    return dynamic_cast<engine::ImageView*>(iconList[static_cast<size_t>(slot - 1)].get());
}

engine::Text* CBuffView::timeLabel(int slot) const {
    if (!validSlot(slot) || !root()) return nullptr;
    return dynamic_cast<engine::Text*>(lblList[static_cast<size_t>(slot - 1)].get());
}

std::optional<int64_t> CBuffView::buffAt(int slot) const {
    return validSlot(slot) ? buffList[static_cast<size_t>(slot - 1)] : std::nullopt;
}

bool CBuffView::shining(int slot) const {
    return validSlot(slot) && shineOffset[static_cast<size_t>(slot - 1)];
}

float CBuffView::layoutX(int slot) const {
    return validSlot(slot) ? posXList[static_cast<size_t>(slot - 1)] : 0;
}

void CBuffView::updateMainRoleStrips() {
    // A copy: an update never closes a strip, but the set must not change under the walk.
    const std::vector<CBuffView*> strips(shared().mainRoleStrips.begin(),
                                         shared().mainRoleStrips.end());
    for (CBuffView* strip : strips) strip->update();
}

}  // namespace client
