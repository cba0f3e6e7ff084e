/*
 * Builds a dialog that lists the skills of the player's job, shows the current and next level of
 * the chosen one, and asks the server to raise it. One lazily made manager owns the dialog and a
 * list of skill records collected from the data tables, the main actor's learned skills and the
 * bound gold. The dialog works on a copy of that list, addressed by indexes from 1, and passes
 * taps back to the manager. A tap on upgrade only sends a request; the server's reply triggers a
 * fresh collection and redraw. Records must be collected before they are handed to the dialog.
 */
#include "client/skills/SkillUpgradeDialog.h"

#include <algorithm>


#include "about_fight.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Parse.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Ticker.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {

// Apart from the reset, this code only reads it: dwBindGold feeds both the balance label and the
// gold check, so it has to be up to date before the infos are collected.
PlayerDataRecord Player_Data;

namespace {

constexpr const char* kTag = "skills";
constexpr const char* kDialogLayout = "主技能升级面板";
constexpr const char* kItemLayout = "主技能升级02";
constexpr const char* kIconFolder = "res/img/jinengICON/";
constexpr int kSkillFields = 7;
// Starting value for a minimum search in get_cur_one_skill_info; it survives only when no learn
// row lists the skill, so it must stay above every real PlayerLevel.
constexpr int64_t kNoUnlockLevel = 9999999;
constexpr int64_t kOpenLevel = 10;
constexpr float kListMargin = 30;
constexpr float kTextWrap = 218;
constexpr const char* kLeftAlign = "左对齐";
constexpr int kHintSize = 20;

// System messages.
constexpr int kFinalAfterText = 200041;
constexpr int kUnlockHint = 200057;
constexpr int kNoSkillMsg = 12001;
constexpr int kFinalLevelMsg = 12002;
constexpr int kNoGoldMsg = 12003;
constexpr int kLowLevelMsg = 12004;
constexpr int kUpgradedMsg = 200043;
constexpr int kAdvancedMsg = 200044;

constexpr const char* kBeforeHead = "</F0,17,255-255-12-255,noneF/>本级效果:\n";
constexpr const char* kAfterHead = "</F0,17,255-255-12-255,noneF/>下级效果:\n";

// Selects which learn-config rows make up the list; resetSkillUpgrade puts it back to 1.
int64_t roleJob = 1;

// Sole owner of the manager. Resetting the pointer also destroys an open dialog, whose destructor
// takes its nodes off the screen.
std::unique_ptr<SkillUpgradeManager>& instance() {
    static std::unique_ptr<SkillUpgradeManager> manager;
    return manager;
}

// The manager keeps the dialog's nodes: they go with the frame's reset and the exit.
void releaseInstance() { instance().reset(); }

// Null also when the actor exists without its Attribute block, so callers may read Attribute
// unchecked after one null test.
const Actor_Data* mainRole() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role : nullptr;
}

// A missing row yields an empty text and a warning, so the dialog still draws, only without that
// line.
std::string sysText(int id) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) {
        engine::logWarn(kTag, "skill upgrade: system message ", id, " has no row");
        return {};
    }
    return row->msgstr1;
}

// The unlock hint: the row's text with its number place filled.
std::string unlockHint(int64_t level) {
    std::string text = sysText(kUnlockHint);
    const size_t at = text.find("%d");
    // Replaces the two characters of the first "%d" by hand, so table text is never used as a
    // format string; a row without the mark is shown unchanged.
    if (at != std::string::npos) text.replace(at, 2, std::to_string(level));
    return text;
}

// The learn-config rows of the class, in row order.
std::vector<const DataRow*> learnRows() {
    std::vector<const DataRow*> rows;
    const DataTable* table = findDataTable(kSkillLearnTable);
    if (!table) return rows;
    for (const auto& [id, row] : table->rows) {
        // Rows of every job pass, as long as they have the field; get_all_my_skill_can_learn does
        // the filtering by job. The pointers lead into the table itself, so use them at once and
        // don't store them.
        if (row.has("Job")) rows.push_back(&row);
    }
    return rows;
}

// Reads SkillID_1 to SkillID_7 in column order, which becomes the order of the icons. A 0 marks an
// unused column and is skipped, so gaps between filled columns do no harm.
std::vector<int64_t> skillFields(const DataRow& row) {
    std::vector<int64_t> ids;
    for (int n = 1; n <= kSkillFields; ++n) {
        const int64_t id = row.integer("SkillID_" + std::to_string(n));
        if (id != 0) ids.push_back(id);
    }
    return ids;
}

// Lev is the level being reached, not the one being left: going from 4 to 5 reads the row with Lev
// 5. The first match in row order wins. Null, also given when the table is not loaded, is what the
// caller takes as "no further level".
const DataRow* upgradeRow(int64_t skillId, int64_t level) {
    const DataTable* table = findDataTable(kSkillUpgradeTable);
    if (!table) return nullptr;
    for (const auto& [id, row] : table->rows) {
        if (row.integer("SkillID") == skillId && row.integer("Lev") == level) return &row;
    }
    return nullptr;
}

// desc is the name of the column that holds the description, not the text itself. The cooldown
// division drops the remainder: 1500 ms shows as 1.
std::string levelText(const DataRow& row, const char* head, const char* desc) {
    // CoolTime is in milliseconds and shown in whole seconds.
    return std::string(head) + "</F0,17,255-255-255-255,noneF/>" + row.text("SkillName") +
           "</F0,17,0-255-0-255,noneF/> LV" + std::to_string(row.integer("Level")) + "\n" +
           "</F0,17,0-0-255-255,noneF/>技能冷却: " + std::to_string(row.integer("CoolTime") / 1000) +
           "秒\n" + row.text(desc);
}

// A null node or one that is not a text fails the cast and is skipped, so callers can pass the
// result of a widget search directly.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

int64_t mainRoleJob() { return roleJob; }
void setMainRoleJob(int64_t job) { roleJob = job; }

// --- list item ---

OneSkillIconLayer::OneSkillIconLayer() {
    engine::Ref<engine::Layout> layout = LoadUI(kItemLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kItemLayout, "\" is missing; an empty skill item");
        layout = engine::Layout::create();
    }
    layer_ = layout;
    for (int tag : {kUpgradeItemFrameTag, kUpgradeItemIconTag, kUpgradeItemBackTag,
                    kUpgradeItemIconBackTag, kUpgradeItemLevelBackTag, kUpgradeItemLevelTag}) {
        // The parts give up touch because the tap belongs to the item as a whole:
        // create_one_skill_item binds it on the item's root.
        if (auto* w = FindWidByTag<engine::Widget>(layer_.get(), tag, kItemLayout)) {
            w->setTouchEnabled(false);
        }
    }
    setShown(FindWidByTag(layer_.get(), kUpgradeItemFrameTag, kItemLayout), false);
}

// Expects one call per item: for an unlearned skill each call adds another hint as a child of the
// icon. The dialog keeps to this by making new items on every refresh.
void OneSkillIconLayer::set_info(const std::string& iconPath, int64_t level, bool learned,
                                 int64_t unlockLevel) {
    engine::Node* icon = FindWidByTag(layer_.get(), kUpgradeItemIconTag, kItemLayout);
    if (auto* image = dynamic_cast<engine::ImageView*>(icon)) image->loadTexture(iconPath);
    engine::Node* levelText = FindWidByTag(layer_.get(), kUpgradeItemLevelTag, kItemLayout);
    setLabel(levelText, "LV." + std::to_string(level));
    if (learned || !icon) return;
    for (engine::Node* node :
         {icon, FindWidByTag(layer_.get(), kUpgradeItemLevelBackTag, kItemLayout),
          FindWidByTag(layer_.get(), kUpgradeItemIconBackTag, kItemLayout), levelText}) {
        if (node) FUN_Shader_HD(node);
    }
    engine::Ref<engine::Text> hint = engine::Text::create(unlockHint(unlockLevel), "Arial", kHintSize);
    if (!hint) return;
    hint->setColor({255, 0, 0});
    const engine::Size size = icon->getContentSize();
    // The position is in the icon's own coordinates, half its size each way: an 80 by 60 icon puts
    // the hint at (40, 30).
    hint->setPosition(size.width / 2, size.height / 2);
    icon->addChild(hint.get());
}

void OneSkillIconLayer::set_is_choosen(bool chosen) {
    setShown(FindWidByTag(layer_.get(), kUpgradeItemFrameTag, kItemLayout), chosen);
}

engine::Size OneSkillIconLayer::get_inner_size() const {
    return layer_ ? layer_->getContentSize() : engine::Size{};
}

// --- dialog ---

MainSkillLayer::MainSkillLayer() {
    engine::Ref<engine::Layout> layout = LoadUI(kDialogLayout);
    if (!layout) {
        engine::logError(kTag, "layout \"", kDialogLayout, "\" is missing; an empty dialog");
        layout = engine::Layout::create();
    }
    root_ = layout;
    if (auto* list = dynamic_cast<engine::ListView*>(widget(kUpgradeListTag))) {
        list->setDirection(engine::ScrollDirection::Horizontal);
        list->setTouchEnabled(true);
        list->setBounceEnabled(true);
        list->setItemsMargin(kListMargin);
    }
    // A missing button is logged and left unbound, and the dialog still opens. The bound action
    // may destroy this dialog (closing does), so the lambda must not touch this after the call.
    auto bind = [this](int tag, void (MainSkillLayer::*action)()) {
        if (auto* w = dynamic_cast<engine::Widget*>(widget(tag))) {
            ScreenSlot::bindTap(w, [this, action] { (this->*action)(); }, {.enableTouch = true});
        } else {
            engine::logError(kTag, "layout \"", kDialogLayout, "\" has no button ", tag);
        }
    };
    bind(kUpgradeConfirmTag, &MainSkillLayer::on_click_upgrade);
    bind(kUpgradeCloseTag, &MainSkillLayer::on_click_close);
}

// Taking the root off its parent here is what closes the dialog on screen; the manager merely
// drops its pointer.
MainSkillLayer::~MainSkillLayer() {
    if (root_) root_->removeFromParent();
}

engine::Node* MainSkillLayer::widget(int tag) const {
    return FindWidByTagEx(root_.get(), tag);
}

void MainSkillLayer::on_click_close() {
    if (SkillUpgradeManager* manager = SkillUpgradeManager::get_instance()) {
        // The manager destroys this object during the call, so no member may be used after it.
        manager->on_click_close_mainskill_layer();
    }
}

// Rebuilds every item from scratch but leaves choosen_index_ and the detail texts alone. The new
// items start without a frame, so the caller has to select or update an index afterwards.
void MainSkillLayer::set_all_skill_info(std::vector<OneSkillInfo> infos) {
    all_skill_infos_ = std::move(infos);
    items_.clear();
    if (auto* list = dynamic_cast<engine::ListView*>(widget(kUpgradeListTag))) list->removeAllItems();
    for (int i = 1; i <= static_cast<int>(all_skill_infos_.size()); ++i) create_one_skill_item(i);
    for (int tag : {kUpgradeLeftTag, kUpgradeRightTag}) {
        if (engine::Node* arrow = widget(tag)) FUN_Shader_HD(arrow);
    }
    update_my_total_money();
}

// index counts from 1 and serves as the widget's tag and the tap's argument; the vector position
// is index - 1.
void MainSkillLayer::create_one_skill_item(int index) {
    const OneSkillInfo& info = all_skill_infos_[static_cast<size_t>(index - 1)];
    auto item = std::make_unique<OneSkillIconLayer>();
    const DataRow* row = info.template_info ? &*info.template_info : nullptr;
    item->set_info(kIconFolder + (row ? row->text("Icon", std::to_string(row->integer("Icon"))) : "") +
                       ".png",
                   row ? row->integer("Level") : 1, info.has_this_skill, info.unlock_level);
    auto* layer = dynamic_cast<engine::Widget*>(item->get_layer());
    auto* list = dynamic_cast<engine::ListView*>(widget(kUpgradeListTag));
    if (layer && list) {
        layer->setTag(index);
        ScreenSlot::bindTap(layer, [this, index] { on_sel_one_skill(index); },
                            {.enableTouch = true});
        list->pushBackCustomItem(layer);
    }
    // Stored even if the item could not be put in the list, so that items_[i] keeps matching info
    // i + 1, on which the frame loop in update_info_by_sel_another relies.
    items_.push_back(std::move(item));
}

void MainSkillLayer::update_my_total_money() {
    setLabel(widget(kUpgradeBindGoldTag), std::to_string(Player_Data.dwBindGold));
}

// Choosing an unlearned skill is ignored and the earlier choice stays, so the upgrade button keeps
// acting on the last learned skill picked.
void MainSkillLayer::on_sel_one_skill(int index) {
    if (index < 1 || index > static_cast<int>(all_skill_infos_.size())) return;
    if (!all_skill_infos_[static_cast<size_t>(index - 1)].has_this_skill) return;
    choosen_index_ = index;
    update_info_by_sel_another(index);
}

// Redraws the details without changing the stored choice or asking whether the skill is learned,
// which lets update_skill_info_layer restore the view after a rebuild.
void MainSkillLayer::update_info_by_sel_another(int index) {
    if (index < 1 || index > static_cast<int>(all_skill_infos_.size())) return;
    const OneSkillInfo& info = all_skill_infos_[static_cast<size_t>(index - 1)];
    const bool atFinal = info.is_final_skill_lv;
    setLabel(widget(kUpgradeLevelNeedTag), atFinal ? "" : std::to_string(info.upgrade_lv_need) + "级");
    setLabel(widget(kUpgradeGoldNeedTag), atFinal ? "" : std::to_string(info.upgrade_gold_need));
    for (size_t i = 0; i < items_.size(); ++i) {
        // Sets the frame on every item, not just the new one, which also clears the previous
        // choice. The + 1 turns the vector position into the dialog's index.
        items_[i]->set_is_choosen(static_cast<int>(i) + 1 == index);
    }
    // The advance and upgrade captions take the same role, so exactly one pair is shown for any
    // skill.
    setShown(widget(kAdvancePictureTag), info.can_advance);
    setShown(widget(kAdvanceNeedTextTag), info.can_advance);
    setShown(widget(kUpgradePictureTag), !info.can_advance);
    setShown(widget(kUpgradeNeedTextTag), !info.can_advance);
    const std::string after = atFinal ? sysText(kFinalAfterText) : info.skill_update_after_des;
    MMR_EditRichText_Plus(widget(kUpgradeBeforeTextTag), info.skill_update_before_des, kLeftAlign,
                          std::nullopt, std::nullopt, kTextWrap);
    MMR_EditRichText_Plus(widget(kUpgradeAfterTextTag), after, kLeftAlign, std::nullopt,
                          std::nullopt, kTextWrap);
    for (int tag : {kUpgradeConfirmTag, kUpgradePictureTag, kAdvancePictureTag}) {
        engine::Node* node = widget(tag);
        if (!node) continue;
        if (atFinal) {
            FUN_Shader_HD(node);
        } else {
            // Needed because the same nodes serve every skill: without it the look set for a skill
            // at its final level would stay when another is chosen.
            FUN_Shader_Close(node);
        }
    }
}

void MainSkillLayer::on_click_upgrade() {
    if (SkillUpgradeManager* manager = SkillUpgradeManager::get_instance()) {
        manager->on_click_upgrade(choosen_index_);
    }
}

// --- manager ---

SkillUpgradeManager* SkillUpgradeManager::get_instance() {
    if (!isModuleLoaded(kSkillUpgradeModule)) {
        engine::logWarn(kTag, "skill upgrade: ", kSkillUpgradeModule, " is not loaded");
        return nullptr;
    }
    if (!instance()) instance().reset(new SkillUpgradeManager());
    return instance().get();
}

void SkillUpgradeManager::open_main_skill_layer_dialog() {
    // Opening again while the dialog is up reuses it and only refreshes the contents, so no second
    // root is pushed.
    if (!main_skill_info_layer_) {
        main_skill_info_layer_ = std::make_unique<MainSkillLayer>();
        PushUI(main_skill_info_layer_->root());
    }
    collect_all_my_cur_skills_info();
    main_skill_info_layer_->set_all_skill_info(all_skill_infos_);
    main_skill_info_layer_->on_sel_one_skill(1);
}

void SkillUpgradeManager::on_click_close_mainskill_layer() { main_skill_info_layer_.reset(); }

void SkillUpgradeManager::update_skill_info_layer() {
    collect_all_my_cur_skills_info();
    if (!main_skill_info_layer_) return;
    // Read before the rebuild and drawn again after it, so a server reply does not move the
    // player's selection. The infos above are refreshed even with the dialog closed.
    const int selected = main_skill_info_layer_->get_cur_select_index();
    main_skill_info_layer_->set_all_skill_info(all_skill_infos_);
    main_skill_info_layer_->update_info_by_sel_another(selected);
}

void SkillUpgradeManager::collect_all_my_cur_skills_info() {
    all_skill_infos_.clear();
    for (int64_t id : get_all_my_skill_can_learn()) {
        all_skill_infos_.push_back(get_cur_one_skill_info(id));
    }
}

std::vector<int64_t> SkillUpgradeManager::get_all_my_skill_can_learn() const {
    const DataRow* best = nullptr;
    for (const DataRow* row : learnRows()) {
        if (row->integer("Job") != mainRoleJob()) continue;
        // Takes the job's row with the highest PlayerLevel, so later skills are listed before they
        // can be learned: of rows at 10, 30 and 50, the one at 50 is used. On a tie the first row
        // stays.
        if (!best || row->integer("PlayerLevel") > best->integer("PlayerLevel")) best = row;
    }
    return best ? skillFields(*best) : std::vector<int64_t>{};
}

// Nothing means not learned, and also covers the time when there is no main actor, when every
// skill shows as locked.
std::optional<int64_t> SkillUpgradeManager::get_cur_my_skill_lv(int64_t skillId) const {
    const Actor_Data* role = mainRole();
    if (!role) return std::nullopt;
    for (const Actor_Skill_Data& s : role->Attribute->Skill) {
        if (s.nID == skillId) return s.nLevel;
    }
    return std::nullopt;
}

OneSkillInfo SkillUpgradeManager::get_cur_one_skill_info(int64_t skillId) const {
    OneSkillInfo info;
    const std::optional<int64_t> learned = get_cur_my_skill_lv(skillId);
    // An unlearned skill is presented as level 1, with level 2 as its next level.
    const int64_t shown = learned.value_or(1);
    const DataRow* row = FindSkillByIDandLevel(skillId, shown);
    const DataRow* next = FindSkillByIDandLevel(skillId, shown + 1);
    if (row) {
        info.template_info = *row;
    } else {
        engine::logWarn(kTag, "skill upgrade: skill ", skillId, " has no level ", shown, " row");
    }
    info.has_this_skill = learned.has_value();
    int64_t unlock = kNoUnlockLevel;
    for (const DataRow* r : learnRows()) {
        for (int64_t id : skillFields(*r)) {
            // The lowest PlayerLevel among the rows that list the skill: listed at 10, 30 and 50,
            // it unlocks at 10. Rows of all jobs count here.
            if (id == skillId) unlock = std::min(unlock, r->integer("PlayerLevel"));
        }
    }
    info.unlock_level = unlock;
    if (learned) {
        if (const DataRow* up = upgradeRow(skillId, shown + 1)) {
            const int64_t level = mainRoleLevel();
            const bool gold = Player_Data.dwBindGold >= up->integer("LevelMoney");
            const bool high = level >= up->integer("RequireLv");
            // Gold is tested first, so a player short of both gold and level gets reason 1; 2
            // means only the level is too low, 0 that nothing is in the way.
            info.failed_to_upgrade_reason = !gold ? 1 : !high ? 2 : 0;
            info.can_upgrade = gold && high;
            // True on the step into a multiple of ten: level 9 or 19 gives remainder 9, level 10
            // gives 0. It also needs gold and level to suffice, so a player short of either sees
            // the plain upgrade caption.
            info.can_advance = info.can_upgrade && shown % 10 == 9;
            info.upgrade_lv_need = up->integer("RequireLv");
            info.upgrade_gold_need = up->integer("LevelMoney");
        } else {
            info.is_final_skill_lv = true;
        }
    }
    if (row) info.skill_update_before_des = levelText(*row, kBeforeHead, "DescID1");
    if (next) info.skill_update_after_des = levelText(*next, kAfterHead, "DescID2");
    return info;
}

void SkillUpgradeManager::on_click_upgrade(int index) {
    if (index < 1 || index > static_cast<int>(all_skill_infos_.size())) return;
    const OneSkillInfo& info = all_skill_infos_[static_cast<size_t>(index - 1)];
    // Works from the state of the last collection and only picks the message or the request. The
    // two reasons are set only when a next upgrade row exists, so they never hide the final-level
    // message.
    if (info.failed_to_upgrade_reason == 1) return g_push_msg_by_id(kNoGoldMsg);
    if (info.failed_to_upgrade_reason == 2) return g_push_msg_by_id(kLowLevelMsg);
    if (info.is_final_skill_lv) return g_push_msg_by_id(kFinalLevelMsg);
    if (!info.template_info) {
        engine::logWarn(kTag, "skill upgrade: item ", index, " has no skill row; nothing sent");
        return;
    }
    netData::stUpgradeSkill request;
    // Only the skill id is sent, no target level. Nothing changes locally until
    // deal_stUpgradeSkillRet handles the answer.
    request.set_skillid(static_cast<int32_t>(info.template_info->integer("SkillID")));
    send_msg(make_cmd(kUpgradeSkillA, kUpgradeSkillB), request);
}

void SkillUpgradeManager::deal_stUpgradeSkillRet(const MSG& msg) {
    netData::stUpgradeSkillRet reply;
    if (!parseBody(msg, reply)) return;
    const int selected = main_skill_info_layer_ ? main_skill_info_layer_->get_cur_select_index() : 1;
    // Has to be worked out before the refresh below, while the infos still describe the old level:
    // after going from 9 to 10 a new collection would have can_advance false and the wrong message
    // would show.
    const bool advance = selected >= 1 && selected <= static_cast<int>(all_skill_infos_.size()) &&
                         all_skill_infos_[static_cast<size_t>(selected - 1)].can_advance;
    switch (reply.code()) {
        case netData::stUpgradeSkillRet::EC_SUCC:
            g_push_msg_by_id(advance ? kAdvancedMsg : kUpgradedMsg);
            break;
        case netData::stUpgradeSkillRet::EC_NOINDEX: g_push_msg_by_id(kNoSkillMsg); break;
        case netData::stUpgradeSkillRet::EC_NOTCONST: g_push_msg_by_id(kNoGoldMsg); break;
        case netData::stUpgradeSkillRet::EC_NOLEVEL: g_push_msg_by_id(kLowLevelMsg); break;
        case netData::stUpgradeSkillRet::EC_NOTACTIVE: g_push_msg_by_id(kFinalLevelMsg); break;
        default:
            engine::logWarn(kTag, "7-64: unknown skill upgrade code ", reply.code());
            break;
    }
    // Runs for every parsed reply, failures and unknown codes included, so the dialog again
    // matches the current gold and levels.
    update_skill_info_layer();
}

bool SkillUpgradeManager::is_system_opened() const { return mainRoleLevel() >= kOpenLevel; }

// Creates nothing: the manager and its dialog are made on demand once get_instance sees the module
// as loaded.
void loadSkillUpgradeModule() {
    engine::logDebug(kTag, "the older skill upgrade dialog can be opened");
}

// Dropping the manager first closes any open dialog before the data it was drawn from is cleared.
void resetSkillUpgrade() {
    instance().reset();
    Player_Data = PlayerDataRecord();
    roleJob = 1;
}

// Must run before the dialog can be used, since it defines the module that get_instance checks.
// The hook is static so that it outlives this call.
void registerSkillUpgrade() {
    static ReleaseHook release(releaseInstance);
    addModules("skills", [] { defineModule(kSkillUpgradeModule, loadSkillUpgradeModule); });
    addStateReset("older skill upgrade", resetSkillUpgrade);
}

}  // namespace client
