// The older skill upgrade dialog: the skills of the role's class in a horizontal list, for the
// chosen one its present and next level, the role level and bound gold the next level needs,
// and an upgrade request whose reply it reports. A manager (SkillUpgradeManager, one per run),
// the dialog (MainSkillLayer, layout "主技能升级面板"), its list items (OneSkillIconLayer,
// "主技能升级02") and one record per skill (OneSkillInfo).
//
// Nothing in play opens it: the skill growth players use is the star-up screen and the
// breakthrough. Its module has a path of its own that no loader step requests; until that
// module has loaded, get_instance makes nothing. The request and reply types are in the schema
// (stUpgradeSkill, stUpgradeSkillRet) without rows of their own in the command table: 7-63
// and 7-64 are the sky-tower sweep's, so the manager binds nothing itself, and whoever opens
// the dialog binds the reply to deal_stUpgradeSkillRet.
//
//     require(kSkillUpgradeModule);
//     SkillUpgradeManager::get_instance()->open_main_skill_layer_dialog();
//
// Data: mydb_Skill_LearnConfig_tbl rows with Job, PlayerLevel and SkillID_1 .. SkillID_7;
// Mydb_SkillUpgrade_tbl (SkillID, Lev, RequireLv, LevelMoney); mydb_skill_tbl rows with Icon,
// Level, SkillName, CoolTime (ms), DescID1, DescID2 and SkillID; the bound gold of Player_Data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

class MSG;

inline constexpr const char* kSkillUpgradeModule = "src/Main/gameLogic/Skills/OldSkillUpgrade";
inline constexpr const char* kSkillUpgradeTable = "Mydb_SkillUpgrade_tbl";
// The command numbers the dialog sends and expects: the sky-tower sweep's in the running game.
inline constexpr int kUpgradeSkillA = 7;
inline constexpr int kUpgradeSkillB = 63;
inline constexpr int kUpgradeSkillRetB = 64;

// The dialog's widgets.
inline constexpr int kUpgradeLeftTag = 856;
inline constexpr int kUpgradeRightTag = 31127;
inline constexpr int kUpgradeBeforeTextTag = 60295;
inline constexpr int kUpgradeAfterTextTag = 25832;
inline constexpr int kUpgradeLevelNeedTag = 50889;
inline constexpr int kUpgradeGoldNeedTag = 4155;
inline constexpr int kUpgradePictureTag = 11954;
inline constexpr int kAdvancePictureTag = 17409;
inline constexpr int kUpgradeConfirmTag = 10858;
inline constexpr int kAdvanceNeedTextTag = 49443;
inline constexpr int kUpgradeNeedTextTag = 39403;
inline constexpr int kUpgradeCloseTag = 13377;
inline constexpr int kUpgradeBindGoldTag = 5111;
inline constexpr int kUpgradeListTag = 54869;
// The list item's widgets.
inline constexpr int kUpgradeItemFrameTag = 39972;
inline constexpr int kUpgradeItemIconTag = 15928;
inline constexpr int kUpgradeItemBackTag = 11936;
inline constexpr int kUpgradeItemIconBackTag = 37968;
inline constexpr int kUpgradeItemLevelBackTag = 7471;
inline constexpr int kUpgradeItemLevelTag = 25959;

// The main role's class as the learn-config rows' Job names it. No message names the class
// (the record's job stays 0): 1 unless set (tests set it).
int64_t mainRoleJob();
void setMainRoleJob(int64_t job);

// One skill of the list.
struct OneSkillInfo {
    // The mydb_skill_tbl row of the shown level (none: no row).
    std::optional<DataRow> template_info;
    bool has_this_skill = true;
    bool is_final_skill_lv = false;
    bool can_upgrade = true;
    bool can_advance = false;
    int64_t unlock_level = 5;
    // 0 none, 1 not enough bound gold, 2 role level too low.
    int failed_to_upgrade_reason = 0;
    int64_t upgrade_lv_need = 10;
    int64_t upgrade_gold_need = 100;
    std::string skill_update_before_des = "之前";
    std::string skill_update_after_des = "之后";
};

// A list item: icon, level, selection frame.
class OneSkillIconLayer {
public:
    OneSkillIconLayer();
    // Fills the item; a skill not learned is greyed with the unlock hint on its icon.
    void set_info(const std::string& iconPath, int64_t level, bool learned, int64_t unlockLevel);
    void set_is_choosen(bool chosen);
    engine::Node* get_layer() const { return layer_.get(); }
    engine::Size get_inner_size() const;

private:
    engine::Ref<engine::Node> layer_;
};

// The dialog.
class MainSkillLayer {
public:
    MainSkillLayer();
    ~MainSkillLayer();
    MainSkillLayer(const MainSkillLayer&) = delete;
    MainSkillLayer& operator=(const MainSkillLayer&) = delete;

    engine::Node* root() const { return root_.get(); }
    void on_click_close();
    // Refills the list with one item per info.
    void set_all_skill_info(std::vector<OneSkillInfo> infos);
    void update_my_total_money();
    int get_cur_select_index() const { return choosen_index_; }
    // The panel for the chosen item.
    void update_info_by_sel_another(int index);
    // Selects an item (1-based); a skill not learned cannot be selected.
    void on_sel_one_skill(int index);
    void create_one_skill_item(int index);
    void on_click_upgrade();

    const std::vector<OneSkillInfo>& infos() const { return all_skill_infos_; }

private:
    engine::Node* widget(int tag) const;

    engine::Ref<engine::Node> root_;
    std::vector<OneSkillInfo> all_skill_infos_;
    int choosen_index_ = 1;
    std::vector<std::unique_ptr<OneSkillIconLayer>> items_;
};

class SkillUpgradeManager {
public:
    // The manager of the run, made on the first call; null while the module has not loaded.
    static SkillUpgradeManager* get_instance();

    void open_main_skill_layer_dialog();
    void on_click_close_mainskill_layer();
    // Collects again, refills the list and updates the panel for the selected item.
    void update_skill_info_layer();
    void collect_all_my_cur_skills_info();
    const std::vector<OneSkillInfo>& get_all_my_skills_info() const { return all_skill_infos_; }
    // The seven skill fields of the role class's learn-config row with the highest
    // PlayerLevel, zeros left out; empty when no row has the class.
    std::vector<int64_t> get_all_my_skill_can_learn() const;
    // The role's learned level of the skill, or nothing.
    std::optional<int64_t> get_cur_my_skill_lv(int64_t skillId) const;
    OneSkillInfo get_cur_one_skill_info(int64_t skillId) const;
    // The upgrade press for an item (1-based): the refusals 12003, 12004, 12002, else 7-63.
    void on_click_upgrade(int index);
    // The reply 7-64.
    void deal_stUpgradeSkillRet(const MSG& msg);
    // True from role level 10 (nothing asks).
    bool is_system_opened() const;

    MainSkillLayer* main_skill_info_layer() const { return main_skill_info_layer_.get(); }

private:
    SkillUpgradeManager() = default;
    friend void resetSkillUpgrade();

    std::vector<OneSkillInfo> all_skill_infos_;
    std::unique_ptr<MainSkillLayer> main_skill_info_layer_;
};

// The module's load: from then on get_instance makes the manager.
void loadSkillUpgradeModule();
// No manager, no dialog, the module not loaded, no bound gold, class 1 (the state reset).
void resetSkillUpgrade();
void registerSkillUpgrade();

}  // namespace client
