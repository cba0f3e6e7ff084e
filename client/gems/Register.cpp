/*
 * Hands the gem, god-weapon, fashion and rune parts of the client to the frame as table loaders,
 * module bodies, item hooks, connection handlers and state resets. registerGems is the one way in:
 * it registers the gem and god-weapon parts itself, then calls registerFashions and registerRunes
 * for the rest. The work is passed on as lambdas and function pointers, so the state they use is
 * looked up when the frame calls them, not while registering. The module of a data table first
 * declares the field types of its whole family of tables and then loads its own rows.
 */
#include "client/gems/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/gems/GemData.h"
#include "client/gems/GemFusion.h"
#include "client/gems/GemInfoView.h"
#include "client/gems/GemMain.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/gems/RuneScreens.h"
#include "client/gems/RuneWords.h"
#include "client/shop/CommonShopManager.h"
#include "client/skills/SkillCalls.h"
#include "client/world/ValueMsg.h"
#include "client/frame/Reconnect.h"
#include "client/items/ItemRefresh.h"

namespace client {
namespace {

// The fields the gem side reads of its tables, with their types.
void declareGemTables() {
    using F = FieldType;
    // The module body of each gem table calls this function, so the same three declarations are
    // repeated for every table loaded. The rules are constant, which makes the repeats agree with
    // each other.
    std::vector<FieldRule> ability = {{"nGemLev", F::Integer}, {"nGemType", F::Integer}, {"bKing", F::Integer}};
    declareTableFields(kGemAbilityTable, ability);
    declareTableFields(kGemPosLevTable, {{"nID", F::Integer}, {"nLev", F::Integer}});
    declareTableFields(kGemSetTable, {{"nID", F::Integer}, {"nNum", F::Integer}});
}

// Called from the module body of each of the four tables before that table is loaded. Since every
// call declares all four, it does not matter which of them is loaded first.
void declareGodWeaponTables() {
    using F = FieldType;
    declareTableFields(kGodWeaponTable, {{"postype", F::Integer},
                                         {"attr_type_1", F::Integer},
                                         {"attr_value_1", F::Integer},
                                         {"meltvalue", F::Integer},
                                         {"tansferlevel", F::Integer}});
    declareTableFields(kGodWeaponStrengthTable, {{"strengthLvl", F::Integer},
                                                 {"equipPos", F::Integer},
                                                 {"attrStr", F::Text},
                                                 {"needMeltValue", F::Integer},
                                                 {"succPrecent", F::Integer},
                                                 {"lockSuccPrecent", F::Integer},
                                                 {"lockYB", F::Integer}});
    declareTableFields(kGodWeaponSuitTable, {{"suitID", F::Integer}, {"Name", F::Text}, {"weaponStr", F::Text}});
    declareTableFields(kGodWeaponSuitAttrTable,
                       {{"suitID", F::Integer}, {"weaponCount", F::Integer}, {"attStr", F::Text}});
}

// The fashions: their three tables, the data and message modules, the item handlers' calls
// and the rolls forgotten on a connection loss.
void registerFashions() {
    addDataModules([] {
        for (const char* table : {kFashionTable, kFashionAuraTable, kFashionResolveTable}) {
            // The lambda copies the pointer, because the loop variable is gone once the loop ends
            // while the module body may still be run. The names it points to are constants and
            // outlive it.
            defineModule(std::string("src/config/") + table, [table] {
                declareFashionTables();
                loadDataTable(table);
            });
        }
    });
    addModules("gems", [] {
        defineModule("src/SuperEquip/SuperEquip_Info", loadSuperEquipInfoModule);
        defineModule("src/SuperEquip/SuperEquip_Msg", loadSuperEquipMsgModule);
        // The screen modules hold their functions only; the older list's module is one that no
        // loader step asks for.
        for (const char* name : {"SuperEquip_FenJie", "SuperEquip_UpProLv", "SuperEquip_Attrs", "SuperEquip_GrowUp",
                                 "SuperEquip_Members", "SuperEquip_Main", "SuperEauip_Main"}) {
            // The body is empty, so loading one of these names succeeds and changes nothing.
            defineModule(std::string(kScreenModules) + name, [] {});
        }
    });
    // The manager pointer is tested on each call, as an item event may arrive while there is no
    // fashion data object. The item is then simply passed over.
    registerItemHook(kIsSuperEquipActiveItem, [](const ItemHookArgs& args) {
        if (SuperEquipDataManage) SuperEquipDataManage->isSuperEquipActiveItem(args.templateId);
    });
    registerItemHook("UpdateUI_SuperEquip_FenJie", [](const ItemHookArgs&) { UpdateUI_SuperEquip_FenJie(); });
    // The same forget function has to cope with a connection lost while no roll is stored, since
    // it is called for every loss.
    onConnection(ConnectionMoment::Lost, forgetSuperEquipRolls);
    addStateReset("fashion data", resetSuperEquipData);
    addStateReset("fashion screen", resetSuperEquipMain);
    addStateReset("fashion growth screen", resetSuperEquipGrowUp);
    addStateReset("fashion decomposition screen", resetSuperEquipFenJie);
}

// The rune words: their modules load with the other managers and make nothing; the manager
// and the shop relay are made by their first use. The rune currency comes from 2-5.
void registerRunes() {
    addModules("gems", [] {
        for (const char* name : {"RunesWordsLayer", "RuneWordsManager", "RuneWordsListLayer", "RuneShopLayer",
                                 "BagViewShower", "BuyRuneConfirmDlg", "RuneAttrAddedInfoLayer",
                                 "RuneInfoIntroduceLayer", "RuneCompoundLayer"}) {
            // These names also get empty bodies: loading them must not create the manager, which
            // would otherwise exist before anyone opens the page.
            defineModule(std::string("src/Main/gameLogic/runes/") + name, [] {});
        }
        defineModule("src/Main/gameLogic/CommonShopManager", [] {});
    });
    // The listener is told of value types other than its own, so it filters by type. The message
    // carries the final amount, which replaces the stored one: with 120 held and 150 received the
    // player has 150, not 270.
    setValueChangeListener("rune currency", [](int type, int64_t finalValue) {
        if (type == VCT_SOULBLOOD) Player_Data.soulblood = finalValue;
    });
    // A purchase waiting for its reply is not answered once the connection is gone.
    onConnection(ConnectionMoment::Lost, [] {
        // existing() is used instead of get_instance() so that a lost connection does not create a
        // manager. Without one there is no purchase dialog to unlock.
        if (RuneWordsManager* m = RuneWordsManager::existing()) m->unlock_confirm_buy_dlg();
    });
    // Both resets are static functions, so they can be registered here before either object has
    // been made.
    addStateReset("rune words", RuneWordsManager::reset);
    addStateReset("rune shop relay", CommonShopManager::reset);
}

}  // namespace

void registerGems() {
    addDataModules([] {
        for (const char* table : {kGemAbilityTable, kGemPosLevTable, kGemSetTable}) {
            // Declaring comes before loading in the same body, so the field types are known by the
            // time the rows of this table are read.
            defineModule(std::string("src/config/") + table, [table] {
                declareGemTables();
                loadDataTable(table);
            });
        }
        for (const char* table : {kGodWeaponTable, kGodWeaponStrengthTable, kGodWeaponSuitTable,
                                  kGodWeaponSuitAttrTable}) {
            // This follows the pattern of the gem tables, with the god-weapon declarations in
            // front of the load.
            defineModule(std::string("src/config/") + table, [table] {
                declareGodWeaponTables();
                loadDataTable(table);
            });
        }
    });
    addModules("gems", [] {
        defineModule("src/gem/GemInfo", [] {});
        defineModule("src/gem/GemCell", [] {});
        defineModule("src/gem/GemInfoView", [] {});
        defineModule("src/gem/GemMsg", loadGemMsgModule);
        defineModule(std::string(kScreenModules) + "UI_Gem_Main", loadGemMainModule);
        defineModule(std::string(kScreenModules) + "UI_Gem_Bag", [] {});
        defineModule(std::string(kScreenModules) + "UI_Gem_SetList", [] {});
        defineModule(std::string(kScreenModules) + "UI_Gem_Fusion", [] {});
        // The god weapons: the lookups with the state and its 18-55, the screen, its panes, the
        // smelt row and the tip; each binds its own replies when it loads.
        defineModule(std::string(kScreenModules) + "UI_GodWeaponFunc", loadGodWeaponDataModule);
        defineModule(std::string(kScreenModules) + "UI_GodWeapon", loadGodWeaponModule);
        defineModule(std::string(kScreenModules) + "UI_GodWeaponIntensify", loadGodWeaponIntensifyModule);
        defineModule(std::string(kScreenModules) + "UI_GodWeaponSmelt", loadGodWeaponSmeltModule);
        defineModule(std::string(kScreenModules) + "ListView_GodWeaponSmeltItem", [] {});
        defineModule(std::string(kScreenModules) + "UI_GodWeaponView", loadGodWeaponViewModule);
    });
    // The compose reply refreshes the fusion dialog and the gem bag.
    registerItemHook("UpdateUI_Gem_Fusion", [](const ItemHookArgs&) { UpdateUI_Gem_Fusion(); });
    // The hook arguments are ignored: the bag is refreshed as a whole, whichever item caused the
    // call.
    registerItemHook("UpdateUI_Gem_Bag", [](const ItemHookArgs&) { UpdateUI_Gem_Bag(); });
    // Each part clears its own state under its own label. A screen that gains state outliving a
    // session needs its own line here, or the old values are still there after a reset.
    addStateReset("gem data", resetGemData);
    addStateReset("gem inlay tab", resetGemMain);
    addStateReset("gem fusion", resetGemFusion);
    addStateReset("gem tip", resetGemInfoView);
    addStateReset("god-weapon state", resetGodWeaponData);
    addStateReset("god-weapon screen", resetGodWeaponOverview);
    addStateReset("god-weapon intensify pane", resetGodWeaponIntensify);
    addStateReset("god-weapon smelt pane", resetGodWeaponSmelt);
    addStateReset("god-weapon tip", resetGodWeaponView);
    // The fashions and runes are reached only through these two calls, as their functions are
    // private to this file.
    registerFashions();
    registerRunes();
}

}  // namespace client
