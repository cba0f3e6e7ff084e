/*
 * Holds the ordered lists of modules that the start requests and turns their paths into module
 * definitions. The lists are built once, in seventeen steps, and a map says which modules a module
 * asks for in turn; together they give the set of paths that need a definition. Defining runs in
 * layers: a default that only requests nested modules, then table loading, then what the
 * subsystems registered, then three frame modules, so a later layer replaces an earlier one for
 * the same path. Subsystems must therefore register before defineClientModules runs. Definitions
 * made here keep pointers into function-local statics.
 */
#include "client/frame/Modules.h"

#include <map>
#include <set>
#include <utility>

#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Startup.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

// Joined directly in front of a screen's name with no separator added, so any slash between the
// two has to be part of the constant. As a plain char pointer it cannot be added to a literal,
// which is why nested() wraps it in a std::string first.
constexpr const char* kScreens = kScreenModules;

// The subsystems' module definitions: registered once, when the client is wired.
struct Definitions {
    // Definers for tables whose rows a subsystem keeps in its own records. They carry no subsystem
    // name, because defineClientModules runs them under the name data.
    std::vector<std::function<void()>> data;
    // The subsystem that registered them, and the definitions.
    std::vector<std::pair<std::string, std::function<void()>>> modules;
};

// Built at the first call, so registering does not depend on the order in which the globals of
// different source files are initialised. The registered functions stay in the lists after they
// have run.
Definitions& definitions() {
    static Definitions d;
    return d;
}

// One step's request list as it is written down.
class Step {
public:
    // The number goes into the slot names made by screens(), so it has to match the step's place
    // in the list: loaderStepRequests finds step 4 by position, while its slots are named 4-1, 4-2
    // and so on.
    explicit Step(int number) : number_(number) {}
    // Takes the path as written, with no prefix. The returned reference lets calls chain on a
    // temporary Step, which lives until the end of the statement, long enough for done() to take
    // the list out.
    Step& module(const std::string& path) {
        out_.push_back(path);
        return *this;
    }
    // The folder must end in a slash, as it is put straight before the name. A name may hold a
    // further folder: src/Main/gameLogic/ with ItemDrops/DropsManager gives
    // src/Main/gameLogic/ItemDrops/DropsManager.
    Step& modules(const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* n : names) out_.push_back(folder + n);
        return *this;
    }
    // The src/config/ prefix is what later marks a path as a data module. mydb_quanfu goes into
    // the list as src/config/mydb_quanfu, and dataTableOfModule strips the prefix again to get the
    // table name.
    Step& tables(std::initializer_list<const char*> names) {
        for (const char* n : names) out_.push_back(std::string("src/config/") + n);
        return *this;
    }
    // For a screen with a name of its own; it does not touch the slot counters, so it can stand
    // between numbered slots without shifting them.
    Step& screen(const std::string& name) {
        out_.push_back(kScreens + name);
        return *this;
    }
    // `count` numbered slots of a subsystem's modules, numbered on from the step's earlier ones.
    Step& screens(const std::string& folder, int count) {
        // A folder not yet used in this step starts at 0, since operator[] inserts a zero, and the
        // ++n below makes its first slot 1. The reference keeps the count between calls: in step
        // 13 the two calls for kit, one slot each, give kit/13-1 and kit/13-2 instead of the same
        // name twice.
        int& n = placeholders_[folder];
        for (int i = 0; i < count; ++i) {
            out_.push_back(kScreens + folder + "/" + std::to_string(number_) + "-" +
                           std::to_string(++n));
        }
        return *this;
    }
    // Moves the list out instead of copying it, so it has to be the last call of the chain.
    std::vector<std::string> done() { return std::move(out_); }

private:
    int number_;
    std::vector<std::string> out_;
    // The last slot number given out, per folder. It belongs to one Step, so the numbering starts
    // again at 1 in the next step.
    std::map<std::string, int> placeholders_;
};

// Names a slot that already exists, where Step::screens would hand out the next free number: after
// the 13 clan slots of step 9 another screens call would give clan/9-14, while this can give
// clan/9-1 again. The format must stay the same as in Step::screens, or the repeated requests and
// the slot keys in nested() would point to paths that no step makes.
std::string placeholder(const std::string& folder, int step, int n) {
    return kScreens + folder + "/" + std::to_string(step) + "-" + std::to_string(n);
}

// The order of the push_back calls is the step numbering, and the order inside a chain is the
// order of the returned paths. Pushing a step in between shifts those after it, so the numbers
// given to Step, the placeholder calls and kLoaderSteps have to change with it.
std::vector<std::vector<std::string>> buildSteps() {
    std::vector<std::vector<std::string>> steps;

    // UI_FUNCTION also brings in src/config/FUNCTION_LIMIT through nested(). src/CommonConfigs and
    // src/tools/NoobsHelp lie outside src/config/ but still load tables, because dataModules()
    // lists them.
    steps.push_back(Step(1)
                        .module("src/Main/UI_FUNCTION")
                        .module("res/UI_Layout_Config2")
                        .module("src/CommonConfigs")
                        .module("src/tools/NoobsHelp")
                        .module("src/Main/Item_Msg")
                        .module("src/Main/PackageInfo")
                        .module("src/effect3D/effect3D_LL")
                        .module("src/tools/SysMsgBox")
                        .module("src/tools/SysMsgBoxUtilClass")
                        .tables({"mydb_quanfu"})
                        .module("src/effect3D/effect_UI")
                        .module("src/tools/RunAction")
                        .module("res/NewEffect/Effect_LL_Ani_3")
                        .module("res/NewEffect/Effect_LL_Ani_4")
                        .module("res/Particle/weather_map_cfg")
                        .done());

    // Names without the mydb_ prefix go under src/config/ too: loadingTips becomes
    // src/config/loadingTips. mydb_ExperReward_tbl stands twice and both requests stay in the
    // list, but everyRequestedPath holds the path once, so one table definition serves both.
    steps.push_back(Step(2)
                        .tables({"mydb_big_rich_question_mark_tbl",
                                 "mydb_big_rich_wish_times_tbl",
                                 "mydb_big_rich_dice_time_tbl",
                                 "mydb_big_rich_dice_point_tbl",
                                 "mydb_big_rich_gift_tbl",
                                 "mydb_big_rich_bussiness_tbl",
                                 "mydb_big_rich_wish_well_tbl",
                                 "mydb_big_rich_status_tbl",
                                 "mydb_rolllife_quest_tbl",
                                 "mydb_TournamentsReward_tbl",
                                 "mydb_clanbossitem_tbl",
                                 "mydb_gongfa_lvlimit_tbl",
                                 "mydb_gongfa_uplevel_tbl",
                                 "mydb_gongfa_tbl",
                                 "mydb_questclaninfo_tbl",
                                 "wx2_mydb_zuduifuben_tbl",
                                 "mydb_forbidarea_tbl",
                                 "mydb_wujinshengyuan_tbl",
                                 "loadingTips",
                                 "mydb_PlayerName_tbl",
                                 "mydb_npcgen_tbl",
                                 "wx2_mydb_monster_tbl",
                                 "wx2_Config_Clan",
                                 "mydb_Boss_tbl",
                                 "mydb_mapgate_tbl",
                                 "mydb_mapinfo_tbl",
                                 "mydb_String_tbl",
                                 "InputBox",
                                 "mydb_skill_tbl",
                                 "mydb_Skill_LearnConfig_tbl",
                                 "mydb_status_tbl",
                                 "mydb_InstanceInfo_tbl",
                                 "mydb_jingyanFB_tbl",
                                 "mydb_jingjieFB_tbl",
                                 "mydb_VipConfig_tbl",
                                 "mydb_Config_Clan_UpLevel",
                                 "mydb_huodong_tbl",
                                 "mydb_leitaizhan_tbl",
                                 "mydb_leitaizhan_model_tbl",
                                 "mydb_leitaizhan_jiangli_tbl",
                                 "mydb_CannotWalkFromMonster_tbl",
                                 "mydb_guaji_tbl",
                                 "mydb_precious_tbl",
                                 "mydb_precious_lx_tbl",
                                 "mydb_rideattr_tbl",
                                 "mydb_ridefly_tbl",
                                 "mydb_ExperReward_tbl",
                                 "mydb_ExperReward_tbl",
                                 "mydb_ExperResetCost_tbl",
                                 "mydb_yuhua_tbl",
                                 "mydb_loginhasprize_tbl"})
                        .done());

    // mydb_item_equip_tbl is the table that Get_Sprite_Reload looks up, so that function prints a
    // row only once this table has been loaded. src/item/ItemDef is not under src/config/ and not
    // listed in dataModules(), so it gets no table definition, unlike src/equip/EquipDef in step
    // 15.
    steps.push_back(Step(3)
                        .tables({"mydb_item_base_tbl",
                                 "mydb_item_synthesis_tbl",
                                 "mydb_item_equip_tbl",
                                 "mydb_Medicine_tbl",
                                 "mydb_cdTeamTime_tbl",
                                 "mydb_wuhun_tbl",
                                 "mydb_wuhun_waiguan_tbl",
                                 "mydb_equip_intensify_tbl",
                                 "mydb_ServerOAValue_tbl",
                                 "mydb_Global_tbl",
                                 "mydb_beStrong_tbl",
                                 "mydb_bianqiangpower_tbl",
                                 "mydb_bianqiangzhu_tbl",
                                 "mydb_bianqiangzi_tbl",
                                 "mydb_bianqiang_tbl",
                                 "mydb_Sysmsg_tbl",
                                 "mydb_chongwu_tbl",
                                 "mydb_PetCul_tbl",
                                 "mydb_jingjiexin_tbl",
                                 "mydb_DailyReward_tbl",
                                 "mydb_DailyActivity_tbl",
                                 "mydb_LNmubiao_zi_tbl",
                                 "mydb_TitleManager_tbl",
                                 "mydb_newfoud_tbl",
                                 "mydb_godweaopon_tbl",
                                 "mydb_godweapon_append_tbl",
                                 "mydb_godweapon_suit_attr_tbl",
                                 "mydb_godweapon_suit_tbl",
                                 "mydb_godweapon_strength_tbl"})
                        .module("src/item/ItemDef")
                        .modules("src/Achieve/", {"AchieveInfo", "AchieveCell", "AchieveMsg"})
                        .modules("src/Title/", {"TitleInfo", "TitleCell", "TitleMsg"})
                        .done());

    // src/Main/game pulls in eleven more modules through nested(), among them the tables
    // RoleConfig and SenceParticle. Numbered slots carry the step number: 14 clan slots give
    // clan/4-1 to clan/4-14 below the screen prefix. Raising a count adds names at the end of the
    // folder's run; lowering it drops the last ones, which then get no default definition any
    // more.
    steps.push_back(Step(4)
                        .tables({"mydb_talisman_tbl",        "mydb_xilianopen_tbl",
                                 "mydb_xiliancost_tbl",      "mydb_xilianattr_tbl",
                                 "mydb_huodongzhu_tbl",      "mydb_huodongzi_tbl",
                                 "mydb_killSpree_tbl",       "mydb_WantedQuest_tbl",
                                 "mydb_Specialization_tbl",  "mydb_Reward_tbl",
                                 "mydb_clanmall_tbl",        "mydb_Juqing_tbl",
                                 "mydb_CGgroup_tbl",         "mydb_Shop_tbl",
                                 "mydb_luckyzp_tbl",         "mydb_luck_config_tbl",
                                 "mydb_ZhanShen_Jiangli",    "mydb_ZhanShen_PaiMingJiangli",
                                 "mydb_npcduihuazhu_tbl",    "mydb_npcduihuazi_tbl",
                                 "mydb_rolllife_tbl",        "mydb_map_qionglou_tbl",
                                 "mydb_midcardpricetbl_tbl", "mydb_midcardprizetbl_tbl",
                                 "mydb_midscoremarket_tbl"})
                        .module("src/Main/game")
                        .module("src/Main/JiaZu")
                        .module("src/Main/Item")
                        .screen("JiaZu_Main")
                        .screen("JiaZu_Info")
                        .screen("JiaZu_Info_JunXian")
                        .screen("JiaZu_Menber")
                        .screen("JiaZu_ApplyList")
                        .screen("JiaZu_GongFa")
                        .screen("JiaZu_RiZhi")
                        .screen("JiaZu_House")
                        .screen("JiaZu_Shop")
                        .screen("JiaZu_Boss")
                        .screen("JiaZu_SelBoss")
                        .screen("JiaZu_ZhanYiGuWuAdd")
                        .screen("JiaZu_BFBoss")
                        .screens("clan", 14)
                        .screens("events", 24)
                        .screens("pets", 19)
                        .screens("lottery", 19)
                        .screens("activities", 3)
                        .screen("AcitivityInfo_All")
                        .screen("Begin_WaBao")
                        .screen("FindTreasure")
                        .screen("FavorableComment")
                        .screen("LoginLottery")
                        .screen("NewFoud")
                        .screen("Encouragement")
                        .screen("AcitivityInfo")
                        .screen("AcitivityInfo_Element")
                        .screen("ActivityInfoView")
                        .screen("ActivityView")
                        .screen("Catch_JS")
                        .screen("NextWave")
                        .screen("ActBattleView")
                        .screen("Carnival_Kill")
                        .screen("Carnival_Kill2")
                        .screen("GameBackStory")
                        .screen("UI_GameBackStoryAward")
                        .screen("UI_NewGameStory_01")
                        .screen("UI_NewGameStory_02")
                        .screen("UI_NewGameStory_03")
                        .screen("UI_CG_02")
                        .screen("UI_CG_05")
                        .screen("UI_CG_09")
                        .screen("UI_CG_09_2")
                        .screen("UI_CG_11")
                        .screen("JuQing_FuBen_Fighting")
                        .screen("JuQing_FuBen_Pass")
                        .screen("JuQing_Talk")
                        .screen("UI_NoobsDLG_L")
                        .screen("UI_NoobsDLG_R")
                        .screen("UI_XiaoHuaTips")
                        .screen("UI_TipsForFish")
                        .screen("UI_LoginAwardTips")
                        .screen("WuXingMain")
                        .screen("WuXing_Property")
                        .screen("WuXing_BagPutOn")
                        .screen("WuXing_Preview")
                        .screen("WuXing_Skill")
                        .screen("WuXing_Items_2")
                        .screens("treasure", 12)
                        .screen("Mian_JingJie")
                        .screen("JingJie_FuBen")
                        .screen("JingJie_LvUp")
                        .screen("GoToJingJie")
                        .screen("JingJie_NingQi")
                        .screen("JingJie_ZhuJi")
                        .screen("JingJie_JieDan")
                        .screen("JingJie_YuanYing")
                        .screen("JingJie_ZhanLing")
                        .screen("JingJie_WenDao")
                        .screen("JingJie_ShengXian")
                        .screen("JingJie_ZhenXian")
                        .screen("JingJie_GuJing")
                        .screen("JingJie_DaoJing")
                        .screen("JingJie_ZhuZai")
                        .screen("JingJie_ZhiZun")
                        .screen("JingJie_ChaoTuo")
                        .screen("JingJie_DaoYuan")
                        .screen("UI_NewMultiply_Rule")
                        .screens("copies", 17)
                        .screen("UI_FuBen_Trips")
                        .screens("instances", 16)
                        .screen("UI_Gem_Main")
                        .screen("UI_Gem_Bag")
                        .screen("UI_Gem_SetList")
                        .screen("UI_Gem_Fusion")
                        .screen("UI_GodWeaponFunc")
                        .screen("UI_GodWeapon")
                        .screen("UI_GodWeaponIntensify")
                        .screen("UI_GodWeaponSmelt")
                        .screen("ListView_GodWeaponSmeltItem")
                        .screen("UI_GodWeaponView")
                        .screen("SuperEquip_FenJie")
                        .screen("SuperEquip_UpProLv")
                        .screen("SuperEquip_Attrs")
                        .screen("SuperEquip_GrowUp")
                        .screen("SuperEquip_Members")
                        .screen("SuperEquip_Main")
                        .screens("duels", 14)
                        .screens("hud", 13)
                        .screens("quests", 10)
                        .screens("ranks", 10)
                        .screen("UI_Equip_Develop")
                        .screen("UI_Equip_Upgrade")
                        .screen("UI_BagView_Role")
                        .screen("UI_Role_ProPage")
                        .screen("UI_Equip_XiLian")
                        .screen("UI_Equip_XiLian1")
                        .screen("UI_Equip_XiLian2")
                        .screen("UI_Enchant1")
                        .screen("UI_EquipmentInfoNew")
                        .screen("UI_SererListUi")
                        .screens("login", 7)
                        .screens("social", 8)
                        .screen("new_All_Skill_1")
                        .screen("SwordUp")
                        .screen("StaffUp")
                        .screens("skills", 2)
                        .screens("shop", 4)
                        .screen("UI_GongLue")
                        .screens("kit", 2)
                        .screen("UI_LogTest")
                        .screen("UI_NoobsDlg")
                        .screen("UI_Reconnect")
                        .screens("world", 2)
                        .screens("items", 2)
                        .screens("effects", 1)
                        .screen("JuQing_FuBen_Fight")
                        .done());

    // Slot numbers start over here: step 4 ends its duels at duels/4-14, and this step names its
    // own duels/5-1 to duels/5-8.
    steps.push_back(Step(5)
                        .screen("All_Skill_1")
                        .screen("All_Skill_1_Item")
                        .screen("All_Skill_2")
                        .screen("All_Skill_2_Item")
                        .screen("All_Skill_3")
                        .screen("All_Skill_3_Item")
                        .screen("All_Skill_4")
                        .screen("All_Skill_4_Item")
                        .screens("duels", 8)
                        .screens("copies", 6)
                        .screens("items", 2)
                        .screens("hud", 1)
                        .screens("equip", 1)
                        .screens("instances", 1)
                        .screens("activities", 1)
                        .done());

    // Made of numbered slots alone, from social/6-1 to shop/6-1. Calls for different folders do
    // not affect each other's numbers, so swapping two of them changes only the order of the
    // requests.
    steps.push_back(Step(6)
                        .screens("social", 11)
                        .screens("ranks", 6)
                        .screens("activities", 4)
                        .screens("lottery", 3)
                        .screens("items", 2)
                        .screens("duels", 1)
                        .screens("shop", 1)
                        .done());

    // The named screen between the slots takes no number: UI_SystemSet2 follows social/7-6, and
    // hud still starts at hud/7-1.
    steps.push_back(Step(7)
                        .screens("duels", 14)
                        .screens("social", 6)
                        .screen("UI_SystemSet2")
                        .screens("hud", 4)
                        .screens("lottery", 3)
                        .screens("quests", 2)
                        .screens("ranks", 2)
                        .done());

    // A slot is known only by folder, step and count, so moving it to another step renames it. The
    // kit slot here is kit/8-1; in step 9 it would become kit/9-1, and a definition registered
    // under the old name would no longer be the one requested.
    steps.push_back(Step(8)
                        .screens("duels", 13)
                        .screens("social", 5)
                        .screen("TianFu")
                        .screen("Rebuild_TianFu")
                        .screens("activities", 2)
                        .screens("kit", 1)
                        .screens("login", 1)
                        .screens("skills", 1)
                        .screens("hud", 1)
                        .screens("quests", 1)
                        .done());

    // One clan screen is requested twice.
    steps.push_back(Step(9)
                        .screen("JiaZu_Show_2")
                        .screens("clan", 13)
                        .module(placeholder("clan", 9, 1))
                        .screen("DaoHu_Info")
                        .screens("duels", 6)
                        .screens("items", 2)
                        .screens("treasure", 2)
                        .screens("social", 2)
                        .screens("activities", 2)
                        .screens("world", 1)
                        .screens("skills", 1)
                        .screens("equip", 1)
                        .done());

    // The first of the nine instances slots, instances/10-1, is requested again at the end of step
    // 11, so renumbering this step means changing that placeholder call as well.
    steps.push_back(Step(10)
                        .screens("instances", 9)
                        .screens("equip", 5)
                        .screens("treasure", 5)
                        .screen("JiaZu_Show")
                        .screens("clan", 3)
                        .screens("skills", 3)
                        .screens("pets", 2)
                        .screens("kit", 1)
                        .screens("items", 1)
                        .screen("newWuHun")
                        .screens("shop", 1)
                        .done());

    // The last request repeats one of step 10.
    steps.push_back(Step(11)
                        .screen("Dreamland")
                        .screen("DreamlandHurdles")
                        .screen("DreamlandChildNode")
                        .screen("DreamlandRunAway")
                        .screen("DreamlandPassReward")
                        .screen("DreamlandReward")
                        .screen("DreamRewardView")
                        .screen("DreamlandUsingItem")
                        .screen("newWuHun02")
                        .screen("wuHun01")
                        .screen("wuHun02")
                        .screen("wuHun03")
                        .screens("instances", 7)
                        .screens("pets", 6)
                        .screens("shop", 3)
                        .screens("skills", 1)
                        .screens("hud", 1)
                        .screens("quests", 1)
                        .module(placeholder("instances", 10, 1))
                        .done());

    // Adding a named screen anywhere in the chain leaves the slot names as they are, whereas
    // raising hud from 4 to 5 adds hud/12-5 straight after hud/12-4, ahead of the pets slots.
    steps.push_back(Step(12)
                        .screens("instances", 6)
                        .screens("hud", 4)
                        .screens("pets", 4)
                        .screens("world", 2)
                        .screens("items", 2)
                        .screens("quests", 2)
                        .screen("Reincarnate")
                        .screen("ReincarnateCost")
                        .screens("shop", 2)
                        .screen("UI_Spc_Msg")
                        .screens("skills", 1)
                        .done());

    // Two slots here have nested requests: hud/13-1 asks for src/config/mydb_exp_tbl and
    // login/13-1 for src/tools/GB2312, so whatever is first in those folders gets them. kit is
    // called twice so that UI_transverse stands between kit/13-1 and kit/13-2; joining the two
    // calls would keep the names but change the order.
    steps.push_back(Step(13)
                        .screen("UI_SysTipsVorte1")
                        .screen("UI_SysTipsVorte2")
                        .screen("UI_SysTipsVorte3")
                        .screen("UI_SysTipsVorte4")
                        .screens("kit", 1)
                        .screen("UI_transverse")
                        .screens("kit", 1)
                        .screen("UI_Keyboard")
                        .screens("hud", 6)
                        .screens("items", 3)
                        .screens("quests", 3)
                        .screen("JingJie_Sub_new")
                        .screen("JingJie_Sub")
                        .screen("JingJie_Tips")
                        .screen("UI_Login")
                        .screens("login", 1)
                        .screens("story", 2)
                        .screens("equip", 2)
                        .screens("world", 1)
                        .screens("skills", 1)
                        .screens("instances", 1)
                        .screens("shop", 1)
                        .screen("UI_DlgNpc")
                        .done());

    // The gameLogic paths are neither under src/config/ nor listed in dataModules(), so no table
    // is loaded for them. One without a registered definition keeps the empty default and does
    // nothing when requested.
    steps.push_back(
        Step(14)
            .screen("UI_EquipmentInfo")
            .modules("src/Main/gameLogic/",
                     {"ChuanJiaBaoManager", "ChuanJiaBaoLayer", "ItemDrops/DropsManager",
                      "ItemDrops/DropItemDescribe", "ItemDrops/DropItemLayer",
                      "MapTransfer/TrueTransferLayer", "MapTransfer/TransferManager"})
            .modules("src/Main/gameLogic/runes/",
                     {"RunesWordsLayer", "RuneWordsManager", "RuneWordsListLayer", "RuneShopLayer",
                      "BagViewShower", "BuyRuneConfirmDlg", "RuneAttrAddedInfoLayer",
                      "RuneInfoIntroduceLayer", "RuneCompoundLayer"})
            .module("src/Main/gameLogic/CommonShopManager")
            .done());

    // src/equip/EquipDef is the one path of the equip group that loads a table, named EquipDef,
    // because dataModules() lists it; EquipPart and EquipManager get no table.
    // mydb_MemoirQuest_tbl is requested again in step 17.
    steps.push_back(
        Step(15)
            .modules("src/Main/gameLogic/Skills/",
                     {"MainSkillLayer", "SkillUpgradeManager", "OneSkillIconLayer"})
            .modules("src/Main/gameLogic/Achievement/",
                     {"AchievementManager", "OneAchievementItem", "OneAchievementData",
                      "MainAchievementLayout"})
            .modules("src/Main/gameLogic/CopyPassResult/", {"CopyWinLayer", "BattleFailLayer"})
            .module("src/Main/ShopManager")
            .module("src/Main/BuffInfo")
            .modules("src/Main/gameLogic/", {"NoTouchableLayer", "MsgTipsManager"})
            .modules("src/tools/", {"AutoListViewHandler", "CustomListView", "TableViewLayer"})
            .modules("src/Biography/", {"BiographyInfo", "BiographyMsg"})
            .tables({"mydb_zhuanji_tbl", "mydb_MemoirQuest_tbl"})
            .modules("src/equip/", {"EquipDef", "EquipPart", "EquipManager"})
            .modules("src/fv/",
                     {"FNum", "FvFlyEffect", "FvDeltNum", "FvCalc", "FightValManager", "GoldNum"})
            .done());

    // Four tables are named here again: mydb_String_tbl, mydb_npcgen_tbl and wx2_mydb_monster_tbl
    // from step 2, and mydb_item_synthesis_tbl from step 3. Taking such a name out of one step
    // does not remove its definition as long as the other step still lists it.
    steps.push_back(
        Step(16)
            .module("src/Main/Mission_Msg")
            .screen("MissionSystem")
            .screen("EquipRepTips")
            .tables({"mydb_questinfo_tbl", "mydb_String_tbl", "mydb_npcgen_tbl",
                     "wx2_mydb_monster_tbl", "mydb_map_area_tbl", "mydb_FunctionOpen_tbl",
                     "mydb_taozhuang_tbl", "mydb_EquipAttr_tbl", "mydb_EquipAttrValue_tbl",
                     "mydb_ShopMall_tbl", "mydb_item_synthesis_tbl", "mydb_MysteryShop_tbl",
                     "mydb_yaozhonghuangyuan_tbl", "mydb_enchantattr_tbl", "mydb_enchantcost_tbl",
                     "mydb_ZFaConfig", "mydb_huoyuetotal_tbl"})
            .modules("src/Pet/", {"PetInfo", "PetCell", "WingCell", "PetMsg"})
            .module("src/equip/EnchantInfo")
            .modules("src/deployment/", {"DeployCell", "DeployInfo", "DeployMsg"})
            .module("src/Activity/ActivityMsg")
            .module("src/tools/AutoPageView")
            .done());

    // mydb_Global_tbl, mydb_MemoirQuest_tbl and mydb_precious_tbl repeat requests of earlier
    // steps, and about_pet_pb stands twice within this one. src/Main/Player_Msg brings in
    // src/Main/Story through nested(). The slots treasure/17-1 and treasure/17-2 come between the
    // WuXing and the Mounts modules.
    steps.push_back(
        Step(17)
            .tables({"mydb_jifenduihua_tbl",
                     "WeaponTypeConfig_tbl",
                     "mydb_Sse_tbl",
                     "mydb_jiqiren_tbl",
                     "mydb_jifenchenhao_tbl",
                     "mydb_daohuzhenfeng_tbl",
                     "mydb_Global_tbl",
                     "mydb_GuideQuest_tbl",
                     "mydb_jianglibaoxiang_tbl",
                     "mydb_KB_tbl",
                     "mydb_FantasyEvent_tbl",
                     "mydb_FantasyPlayerExterior_tbl",
                     "mydb_MemoirQuest_tbl",
                     "mydb_first_recharge_tbl",
                     "mydb_precious_tbl",
                     "mydb_precious_desc_tbl",
                     "mydb_precious_evo_tbl",
                     "mydb_lingxiu_tbl",
                     "mydb_precious_sublime_tbl",
                     "mydb_precious_lock_attr_tbl",
                     "mydb_GemStoneAbility_tbl",
                     "mydb_GemStonePosLev_tbl",
                     "mydb_GemStoneSet_tbl",
                     "mydb_shizhuang_tbl",
                     "mydb_shizh_yl_uplevel_tbl",
                     "mydb_FashionResolve_tbl",
                     "mydb_FreshHotMall_Condition_tbl",
                     "mydb_enter_treasure_config_tbl"})
            .module("src/Res_Msg")
            .module("src/Main/Player_Msg")
            .modules("src/netData/",
                     {"baseStructs_pb",        "about_quest_1_pb",      "about_fight_pb",
                      "about_fight_2_pb",      "about_login_pb",        "about_logic_1_pb",
                      "about_logic_2_pb",      "about_logic_3_pb",      "about_logic_4_pb",
                      "about_logic_5_pb",      "about_package_pb",      "about_quest_pb",
                      "about_trade_pb",        "about_equip_pb",        "about_equip_2_pb",
                      "about_equip_3_pb",      "about_mail_pb",         "about_pet_pb",
                      "about_pet_pb",          "about_activities_pb",   "about_activities_2_pb",
                      "about_activities_3_pb", "about_activities_4_pb", "about_activities_5_pb",
                      "about_clan_3_pb",       "about_clan_1_pb",       "about_clan_2_pb",
                      "about_relation_pb",     "about_consignment_pb",  "about_pet_2_pb",
                      "about_pet_3_pb",        "about_battleserver_pb"})
            .module("src/tools/Time")
            .modules("src/WuXing/", {"WuXingCell", "WuXingInfo", "WuXingMsg"})
            .screens("treasure", 2)
            .modules("src/Mounts/", {"MountsCell", "MountsInfo", "MountsMsg"})
            .module("src/WareHouse/WH_Msg")
            .modules("src/gem/", {"GemInfo", "GemInfoView", "GemMsg", "GemCell"})
            .modules("src/SuperEquip/", {"SuperEquip_Info", "SuperEquip_Msg"})
            .done());
    return steps;
}

// Builds the lists at the first call and keeps that one copy. loaderStepRequests hands out
// references into it, which is why it is const and lives as long as the program.
const std::vector<std::vector<std::string>>& steps() {
    static const std::vector<std::vector<std::string>> s = buildSteps();
    return s;
}

// Maps a module to the modules it requests while it loads, in that order. Chains work level by
// level, as the definition of an inner module requests its own: kMainModule asks for
// kGlobalModule, which asks for src/tools/SystemTools.
const std::map<std::string, std::vector<std::string>>& nested() {
    // Keys have to be spelled exactly as the steps make the paths. A misspelt key raises no error:
    // everyRequestedPath would take it as one more path, and the intended module would load
    // without its nested ones.
    static const std::map<std::string, std::vector<std::string>> n = {
        {kPerLoadModule,
         {"res/UI_Layout_Config", "src/DownloadResourceFiles", "src/config/ResourceZipPath"}},
        {kMainModule, {kAboutSdkModule, kGlobalModule, kNoticeDataModule}},
        {kGlobalModule, {"src/tools/SystemTools"}},
        {"src/Main/UI_FUNCTION", {"src/config/FUNCTION_LIMIT"}},
        {"src/Main/game",
         {"src/Main/Skill", "src/Main/Player_AI", "src/config/RoleConfig", "src/Main/Player",
          "src/Main/Effect", "src/Main/NPC", "src/config/SenceParticle", "src/tools/LL_AStar",
          "src/Main/Map", "src/tools/Weather", "src/Main/GameScene"}},
        {std::string(kScreens) + "UI_GongLue", {"src/config/Help"}},
        // The HUD's experience bar and the role creation's name check.
        {placeholder("hud", 13, 1), {"src/config/mydb_exp_tbl"}},
        {placeholder("login", 13, 1), {"src/tools/GB2312"}},
        {"src/Main/Player_Msg", {"src/Main/Story"}},
    };
    return n;
}

// Data modules that are files of res/config/ besides the tables of the steps.
const std::set<std::string>& dataModules() {
    // The entries outside src/config/ are the ones that change the outcome, since
    // dataTableOfModule accepts the others by their prefix. Without its entry, src/CommonConfigs
    // would keep the empty default and its table would not be loaded by that request.
    static const std::set<std::string> m = {
        kNoticeDataModule,       "src/config/FUNCTION_LIMIT", "src/config/mydb_exp_tbl",
        "src/config/RoleConfig", "src/config/SenceParticle",  "src/config/ResourceZipPath",
        "src/CommonConfigs",     "src/tools/NoobsHelp",       "src/equip/EquipDef",
    };
    return m;
}

// Every path that something of the start requests (made once: the steps and the nested
// requests are fixed).
const std::set<std::string>& everyRequestedPath() {
    // The set drops repeats between and within steps, so a path gets one default definition
    // however often it is requested. Elements of a std::set do not move, so the pointers that the
    // definitions keep to these strings stay valid.
    static const std::set<std::string> paths = [] {
        // Starting points added by hand. kTipsSingleOkModule appears by that name in neither the
        // steps nor nested(), so without this line nothing here would give it a default
        // definition.
        std::set<std::string> out = {kPerLoadModule, kMainModule, kTipsSingleOkModule};
        for (const auto& step : steps()) out.insert(step.begin(), step.end());
        for (const auto& [path, requests] : nested()) {
            out.insert(path);
            // Brings in modules that no step lists, such as src/tools/GB2312 and
            // src/Main/GameScene, so that they get a definition too.
            out.insert(requests.begin(), requests.end());
        }
        return out;
    }();
    return paths;
}

// Requests a module's nested modules in order; a module that does not load stops the load.
void requireNested(const std::string& path) {
    // A module without an entry in nested() gives an empty list, and the function then returns
    // without doing anything.
    for (const std::string& inner : nestedRequests(path)) {
        // The message names both the requesting and the failing module, as the failure may lie
        // several levels down. The throw also keeps the caller from going on: in the definition of
        // kGlobalModule, loadGlobals is not reached when src/tools/SystemTools does not load.
        if (!require(inner))
            throw engine::ScriptError(path + ": module " + inner + " did not load");
    }
}

// The requested paths that are data modules, with their tables (made once, as the paths).
const std::vector<std::pair<const std::string*, std::string>>& dataModulesRequested() {
    // Pairs a pointer to the path kept by everyRequestedPath with the table's name. The vector is
    // not changed once built, which matters because the definitions point at the strings inside
    // it.
    static const std::vector<std::pair<const std::string*, std::string>> tables = [] {
        std::vector<std::pair<const std::string*, std::string>> out;
        for (const std::string& path : everyRequestedPath()) {
            std::string table = dataTableOfModule(path);
            // An empty name means that the path is not a data module; it is left out here and
            // keeps its default definition.
            if (!table.empty()) out.emplace_back(&path, std::move(table));
        }
        return out;
    }();
    return tables;
}

// The load functions refer to the kept paths and tables: a definition copies no text.
void defineDataModules() {
    for (const auto& [path, table] : dataModulesRequested()) {
        // The pointer goes to the string in the static vector, because the loop binds its elements
        // by reference. Binding them by value would leave the function with a dangling pointer
        // when it runs later.
        defineModule(*path, [table = &table] { loadDataTable(*table); });
    }
}

}  // namespace

// Steps count from 1. Zero, a negative number or one above kLoaderSteps gives a shared empty list,
// so a caller can loop over the result without a check of its own.
const std::vector<std::string>& loaderStepRequests(int step) {
    static const std::vector<std::string> none;
    if (step < 1 || step > kLoaderSteps) return none;
    // Step 1 is at index 0 and step 17 at index 16. The index is not checked against the list, so
    // kLoaderSteps must not be larger than the number of steps that buildSteps pushes.
    return steps()[static_cast<size_t>(step - 1)];
}

// Returns a reference that stays valid for the rest of the program, as both the map and the empty
// list are static. A path without an entry is no error; it has no nested requests.
const std::vector<std::string>& nestedRequests(const std::string& path) {
    static const std::vector<std::string> none;
    auto it = nested().find(path);
    return it == nested().end() ? none : it->second;
}

// Gives the name of the table that a module path loads, or an empty string when it loads none.
// src/config/mydb_gongfa_tbl gives mydb_gongfa_tbl, src/CommonConfigs gives CommonConfigs through
// dataModules(), and src/Main/Item gives an empty string.
std::string dataTableOfModule(const std::string& path) {
    // With start position 0, rfind can match only at the beginning, so this is a prefix test;
    // src/config/ further inside a path does not count.
    const bool config = path.rfind("src/config/", 0) == 0;
    if (!config && !dataModules().count(path)) return {};
    // The code-page table and the help texts are not tables of rows.
    if (path == "src/config/Help") return {};
    // Keeps what follows the last slash, so a subfolder would not be part of the table name.
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string readConfigText(const std::string& file) {
    std::string text;
    // An empty file that reads successfully is no error and gives an empty text. Any read that
    // reports failure ends here, and the message calls the file missing whatever the cause.
    if (!engine::files().readFile(file, text)) throw engine::ScriptError(file + ": missing");
    return text;
}

// Only stores the function; it runs later inside defineClientModules, after the general table
// definitions, so it can replace the one for the same path. What is added after that run has no
// effect unless defineClientModules is called again.
void addDataModules(std::function<void()> define) {
    definitions().data.push_back(std::move(define));
}

// The functions run in the order of registration, after those of addDataModules. If two of them
// define the same path, the one registered later therefore replaces the other.
void addModules(std::string subsystem, std::function<void()> define) {
    definitions().modules.emplace_back(std::move(subsystem), std::move(define));
}

// Goes from the general definitions to the special ones, and that order decides which definition
// of a path remains. Running the default layer after the others would replace their work with
// modules that only request their nested ones.
void defineClientModules() {
    const std::set<std::string>& paths = everyRequestedPath();
    {
        // Nothing to do but what the module requests in turn, unless a later definition
        // replaces it.
        ModuleDefiner definer("empty");
        for (const std::string& path : paths) {
            // Holds a pointer to the set's string, which saves a copy per path. A definition that
            // replaces this one has to request the nested modules itself, as the frame modules
            // below do, or they are not requested with it.
            defineModule(path, [path = &path] { requireNested(*path); });
        }
    }
    {
        ModuleDefiner definer("data");
        // Replaces the default only for paths with a table name: src/config/mydb_quanfu now loads
        // its table, while src/Main/Item stays as it was.
        defineDataModules();
    }
    // Tables whose rows a subsystem keeps in records of its own, then each subsystem's
    // modules, recorded under the subsystem that registered them.
    for (const auto& define : definitions().data) {
        // Uses the same name as the general tables above, so these definitions are recorded as
        // data and not under the subsystem that keeps the rows.
        ModuleDefiner definer("data");
        define();
    }
    for (const auto& [subsystem, define] : definitions().modules) {
        // Made anew in each pass with the name given to addModules, and gone at the end of the
        // pass, so the next subsystem starts with a definer of its own.
        ModuleDefiner definer(subsystem);
        define();
    }

    // The shared globals: the kit's tools first, then the globals and the loader's steps.
    ModuleDefiner definer("frame");
    // The three definitions from here on come last, so they replace whatever a subsystem
    // registered for the same paths. In this one src/tools/SystemTools is requested before
    // loadGlobals runs, and if it fails neither loadGlobals nor buildRequireFuncList is called.
    defineModule(kGlobalModule, [] {
        requireNested(kGlobalModule);
        loadGlobals();
        buildRequireFuncList();
    });
    // Requests res/UI_Layout_Config, src/DownloadResourceFiles and src/config/ResourceZipPath in
    // that order; if one of them does not load, the throw comes before readVisibleSize.
    defineModule(kPerLoadModule, [] {
        requireNested(kPerLoadModule);
        readVisibleSize();
    });
    // Requests kAboutSdkModule, kGlobalModule and kNoticeDataModule in that order, so the globals
    // and the notice data have been requested successfully by the time loadMainModule runs.
    defineModule(kMainModule, [] {
        requireNested(kMainModule);
        loadMainModule();
    });
}

}  // namespace client
