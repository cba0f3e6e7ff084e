/*
 * Keeps the player's achievement states, lists the achievements by type and handles their claims.
 * Server messages reach AchievementManager, which writes them into AchievementData, and
 * achievement() joins a stored state with its title table row whenever an entry is wanted.
 * AchievementLayout shows one type at a time and registers itself with the manager, so that a
 * granted claim can redraw it. The same row class, OneAchievementItem, serves both the list and
 * the tip for an achievement just finished. The manager binds its messages when first created, so
 * states arrive only after something has called its get_instance.
 */
#include "client/ranks/AchievementPoints.h"

#include <algorithm>

#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/Ticker.h"
#include "client/kit/TouchHelpers.h"
#include "client/ranks/TitleInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr const char* kProgressDone = "30-151-49-255";
constexpr const char* kProgressTotal = "255-200-100-255";
constexpr float kProgressWidth = 100;
// The emstate values of the server's records, which order the list and choose the mark a row
// shows.
constexpr int kNotFinished = 0, kClaimable = 1, kTaken = 2;

// Held by pointer so that resetAchievementPoints can drop it and the next get_instance starts
// empty. A reference from get_instance must not be kept across a reset.
std::unique_ptr<AchievementData>& storeInstance() {
    static std::unique_ptr<AchievementData> instance;
    return instance;
}
std::unique_ptr<AchievementManager>& managerInstance() {
    static std::unique_ptr<AchievementManager> instance;
    return instance;
}

// Claimable first, then not finished, then taken; any other state last.
int statusOrder(int64_t status) {
    // The smaller number is listed first.
    switch (status) {
        case kClaimable: return 0;
        case kNotFinished: return 1;
        case kTaken: return 2;
        default: return 3;
    }
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

}  // namespace

AchievementData& AchievementData::get_instance() {
    auto& instance = storeInstance();
    if (!instance) instance = std::make_unique<AchievementData>();
    return *instance;
}

// Null means the server has reported nothing for this id, which achievement() reads as not
// finished with progress 0.
const netData::stAchievementInfo* AchievementData::get_achievement_info_by_id(int64_t id) const {
    const auto it = infos_.find(id);
    return it == infos_.end() ? nullptr : &it->second;
}

// Replaces the whole record or adds a new one, so a caller that needs the old state must read it
// before this call.
void AchievementData::set_one_achievement_info(const netData::stAchievementInfo& info) {
    infos_[info.nplayertitleid()] = info;
}

// An id without a record is only logged; no record is made up for it.
void AchievementData::set_one_achievement_be_geted(int64_t id) {
    const auto it = infos_.find(id);
    if (it == infos_.end()) {
        engine::logWarn(kTag, "achievement ", id, " has no state to mark taken");
        return;
    }
    it->second.set_emstate(kTaken);
}

void AchievementData::set_all_achievement_geted() {
    for (auto& [id, info] : infos_) info.set_emstate(kTaken);
}

// Guards the one-key claim. With no records at all the answer is false.
bool AchievementData::is_any_achievement_can_get() const {
    return std::any_of(infos_.begin(), infos_.end(), [](const auto& e) { return e.second.emstate() == kClaimable; });
}

AchievementManager& AchievementManager::get_instance() {
    auto& instance = managerInstance();
    if (!instance) instance = std::make_unique<AchievementManager>();
    return *instance;
}

// Sorts the table's ids into types_ once, so a table that cannot be found at this moment leaves
// the lists empty for as long as this manager lives. The three handlers are bound to this, which
// is why resetAchievementPoints unregisters them before it destroys the manager.
AchievementManager::AchievementManager() {
    if (const DataTable* table = findDataTable(kTitleTable)) {
        for (const auto& [id, row] : table->rows) types_[row.integer("LableType")].push_back(id);
    } else {
        engine::logWarn(kTag, "no ", kTitleTable, "; the achievement points have no entries");
    }
    MsgTipsManager::get_instance().define_user_msg(kAchievementTipKind, visibleSize.width / 2, kAchievementTipY);
    bindMsg(2, 55, TypedHandler(&AchievementManager::deal_stClientAchievementInfo, this),
            {"AchievementManager::deal_stClientAchievementInfo", "ranks"});
    bindMsg(2, 67, TypedHandler(&AchievementManager::deal_stQueryAchievementPrize_Ret, this),
            {"AchievementManager::deal_stQueryAchievementPrize_Ret", "ranks"});
    bindMsg(2, 72, TypedHandler(&AchievementManager::deal_stQueryOneKeyAchi_Ret, this),
            {"AchievementManager::deal_stQueryOneKeyAchi_Ret", "ranks"});
}

// Joins the fixed part from the title table with the reported part from the store. An id without a
// row gives nothing; a row without a report counts as not finished with progress 0, so the list is
// complete before the server has spoken.
std::optional<OneAchievementData> AchievementManager::achievement(int64_t id) const {
    const DataTable* table = findDataTable(kTitleTable);
    const DataRow* row = table ? table->row(id) : nullptr;
    if (!row) return std::nullopt;
    OneAchievementData d;
    d.ID = id;
    d.name = row->text("Desc");
    d.diamand = row->integer("DiamondNum");
    d.scroe = row->integer("AchieveNum");
    d.progress_total = row->integer("TargetNum");
    const netData::stAchievementInfo* info = AchievementData::get_instance().get_achievement_info_by_id(id);
    d.status = info ? info->emstate() : 0;
    d.progress_pre = info ? info->nnum() : 0;
    return d;
}

// Builds fresh entries on each call, so the result carries the states of this moment. An unknown
// type gives an empty list.
std::vector<OneAchievementData> AchievementManager::get_achievements_by_type(int type) const {
    std::vector<OneAchievementData> out;
    const auto it = types_.find(type);
    if (it == types_.end()) return out;
    out.reserve(it->second.size());
    for (int64_t id : it->second)
        if (std::optional<OneAchievementData> d = achievement(id)) out.push_back(std::move(*d));
    // Status decides first and the id breaks ties. Ids 5 and 2 claimable, 9 not finished and 3
    // taken come out as 2, 5, 9, 3.
    std::stable_sort(out.begin(), out.end(), [](const OneAchievementData& a, const OneAchievementData& b) {
        const int oa = statusOrder(a.status), ob = statusOrder(b.status);
        return oa != ob ? oa < ob : a.ID < b.ID;
    });
    return out;
}

// Only asks; the state changes when the answer 2-67 arrives. The message carries the id as 32
// bits, so it has to fit.
void AchievementManager::send_get_achievement_awards(int64_t id) {
    netData::stQueryAchievementPrize msg;
    msg.set_id(static_cast<int32_t>(id));
    send_msg(make_cmd(2, 66), &msg);
}

void AchievementManager::send_one_key_get_achievement_awards() {
    netData::stQueryOneKeyAchi msg;
    send_msg(make_cmd(2, 71), &msg);
}

void AchievementManager::deal_stClientAchievementInfo(const netData::stClientAchievementInfo& msg) {
    AchievementData& store = AchievementData::get_instance();
    for (const netData::stAchievementInfo& info : msg.infos()) {
        // The old record must be read before set_one_achievement_info overwrites it. Only a step
        // from 0 to 1 on a known record counts as finished, so the first report of an id raises no
        // tip even if it is already claimable, and a repeated 1 raises none either.
        const netData::stAchievementInfo* old = store.get_achievement_info_by_id(info.nplayertitleid());
        const bool finished = old && old->emstate() == kNotFinished && info.emstate() == kClaimable;
        store.set_one_achievement_info(info);
        if (!finished) continue;
        if (std::optional<OneAchievementData> d = achievement(info.nplayertitleid())) {
            engine::Ref<OneAchievementItem> tip = OneAchievementItem::create();
            // update_des hides the finished mark and shows the one for the status, so
            // set_show_finish has to come after it.
            tip->update_des(*d);
            tip->set_show_finish();
            MsgTipsManager::get_instance().push_user_msg(kAchievementTipKind, tip.get());
        }
    }
}

// A refusal leaves points, yb and states as they were. On success the record is marked taken
// before the redraw, because the redraw reads the store again and moves the entry down among the
// taken ones.
void AchievementManager::deal_stQueryAchievementPrize_Ret(const netData::stQueryAchievementPrize_Ret& msg) {
    if (msg.code() != 0) {
        engine::logInfo(kTag, "2-67: claim of achievement ", msg.achid(), " refused with ", msg.code());
        return;
    }
    point = msg.point();
    yb = msg.yb();
    AchievementData::get_instance().set_one_achievement_be_geted(msg.achid());
    redrawLayout();
}

void AchievementManager::deal_stQueryOneKeyAchi_Ret(const netData::stQueryAchievementPrize_Ret& msg) {
    if (msg.code() != 0) {
        engine::logInfo(kTag, "2-72: one-key claim refused with ", msg.code());
        return;
    }
    point = msg.point();
    yb = msg.yb();
    AchievementData::get_instance().set_all_achievement_geted();
    redrawLayout();
}

// Redraws the type last chosen. Without a layout there is nothing to draw, and the next one to
// open reads the store afresh.
void AchievementManager::redrawLayout() {
    if (layout_) layout_->update_achievements_by_type(layout_->cur_sel_show_type);
}

// The row takes its size from the loaded layout, so without the layout it gets neither a size nor
// widgets.
OneAchievementItem::OneAchievementItem() {
    if (engine::Ref<engine::Layout> root = LoadUI(kAchievementItemLayout)) {
        root->setPosition(0, 0);
        setContentSize(root->getContentSize());
        addChild(root.get());
        root_ = engine::NodeHandle(root.get());
        // The tap reads data.ID when pressed, so a row refilled by update_des claims the
        // achievement it shows then.
        if (auto* claim = dynamic_cast<engine::Widget*>(part(kAPClaim)))
            ScreenSlot::bindTap(claim, [this] { AchievementManager::get_instance().send_get_achievement_awards(data.ID); },
                                {.enableTouch = true, .sound = playButtonSound});
    } else {
        engine::logWarn(kTag, "layout \"", kAchievementItemLayout, "\" is missing; the achievement row stays empty");
    }
}

engine::Ref<OneAchievementItem> OneAchievementItem::create() { return engine::make<OneAchievementItem>(); }

engine::Node* OneAchievementItem::part(int tag) const {
    engine::Node* root = root_.get();
    return root ? FindWidByTagEx(root, tag) : nullptr;
}

// Stores the entry for the claim tap and rewrites every widget, so nothing of the entry shown
// before remains in a reused row. Missing widgets are skipped.
void OneAchievementItem::update_des(const OneAchievementData& d) {
    data = d;
    setText(part(kAPName), d.name);
    setText(part(kAPPoints), std::to_string(d.scroe));
    setText(part(kAPCurrency), std::to_string(d.diamand));
    // Progress 3 of 10 reads "3/10", with the 3 in one colour and "/10" in the other.
    if (engine::Node* progress = part(kAPProgress)) {
        MMR_EditRichText_Plus(progress,
                              "</F0,20," + std::string(kProgressDone) + ",noneF/>" + std::to_string(d.progress_pre) +
                                  "</F0,20," + kProgressTotal + ",noneF/>/" + std::to_string(d.progress_total),
                              {}, std::nullopt, std::nullopt, kProgressWidth);
    }
    // At most one mark matches the status, and a status outside 0 to 2 shows none. The finished
    // mark is always switched off here, since only tips use it.
    const std::pair<int, bool> looks[] = {{kAPClaim, d.status == kClaimable},
                                          {kAPTaken, d.status == kTaken},
                                          {kAPNotFinished, d.status == kNotFinished},
                                          {kAPFinished, false}};
    for (const auto& [tag, shown] : looks)
        if (engine::Node* n = part(tag)) n->setVisible(shown);
}

void OneAchievementItem::set_show_finish() {
    for (int tag : {kAPClaim, kAPTaken, kAPNotFinished})
        if (engine::Node* n = part(tag)) n->setVisible(false);
    if (engine::Node* n = part(kAPFinished)) n->setVisible(true);
}

// Goes through managerInstance and not get_instance, so that destroying a layout after a reset
// does not create a new manager. The pointer is cleared only if it is still this layout, because a
// newer one may have registered in the meantime.
AchievementLayout::~AchievementLayout() {
    list.release();
    if (auto& manager = managerInstance(); manager && manager->layout() == this) manager->setLayout(nullptr);
}

// Registers with the manager and binds the buttons, but draws no list; that happens on the first
// update_achievements_by_type. A null layout empties the handle and registers nothing.
void AchievementLayout::attach_layer(engine::Node* layout) {
    layout_ = engine::NodeHandle(layout);
    if (!layout) return;
    AchievementManager::get_instance().setLayout(this);
    for (int tag = kAPFirstTypeButton; tag <= kAPLastTypeButton; ++tag) {
        auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(layout, tag));
        if (!button) {
            engine::logWarn(kTag, "achievement type button ", tag, " is missing");
            continue;
        }
        // The type is the button's distance from the first tag, so the first button shows type 0
        // and the third type 2. These numbers must match LableType in the table.
        const int type = tag - kAPFirstTypeButton;
        ScreenSlot::bindTap(button, [this, type] { update_achievements_by_type(type); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    if (auto* oneKey = dynamic_cast<engine::Widget*>(FindWidByTagEx(layout, kAPOneKey))) {
        ScreenSlot::bindTap(oneKey,
                            [] {
                                // Asked at the moment of the tap. With nothing claimable the
                                // player gets a message and no request is sent.
                                if (AchievementData::get_instance().is_any_achievement_can_get())
                                    AchievementManager::get_instance().send_one_key_get_achievement_awards();
                                else
                                    g_push_msg_by_id(kAchievementNothingToClaim);
                            },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

// The type is remembered before anything can fail, since redrawLayout comes back with it after a
// claim. The first call that finds the holder builds the list, and later calls only replace its
// entries.
void AchievementLayout::update_achievements_by_type(int type) {
    cur_sel_show_type = type;
    std::vector<OneAchievementData> entries = AchievementManager::get_instance().get_achievements_by_type(type);
    if (list.list_view) {
        list.refresh_all_item(std::move(entries));
        return;
    }
    engine::Node* layout = layout_.get();
    // The layout's node may be gone by now, so it is fetched through the handle; without a holder
    // the list stays unbuilt and the next call tries again.
    auto* holder = layout ? dynamic_cast<engine::Widget*>(FindWidByTagEx(layout, kAPList)) : nullptr;
    if (!holder) {
        engine::logWarn(kTag, "achievement list ", kAPList, " is missing");
        return;
    }
    list.init(
        holder, engine::ScrollDirection::Vertical,
        [](engine::Widget* row, const OneAchievementData& d) -> engine::Widget* {
            if (auto* item = dynamic_cast<OneAchievementItem*>(row)) item->update_des(d);
            return row;
        },
        [](const OneAchievementData&) -> engine::Ref<engine::Widget> { return OneAchievementItem::create(); },
        std::move(entries));
}

void resetAchievementPoints() {
    // Only an existing manager has bound the messages. They are unregistered before it is
    // destroyed, since the handlers point at it; the next get_instance builds a new manager and
    // binds them again.
    if (managerInstance()) {
        for (int b : {55, 67, 72}) LuaDirector::get_instance().unregister_msg(make_cmd(2, b));
    }
    managerInstance().reset();
    storeInstance().reset();
}

}  // namespace client
