/*
 * Connects the equipment features to the rest of the client by handing over names and functions.
 * registerEquip passes on the table modules, which declare field types and load data, then the
 * feature modules, and after those the item hooks, close functions, state resets and the callbacks
 * for tips, panels and value messages. The two module lists are wrapped in functions of their own,
 * while hooks, resets and callbacks are set directly during the call. Modules and hooks go by
 * plain strings, so a renamed one has to change wherever it is looked up as well.
 */
#include "client/equip/Register.h"

#include "about_equip.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/EquipDef.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipRepTips.h"
#include "client/equip/EquipTip.h"
#include "client/equip/EquipTipOld.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/IntensifyIndex.h"
#include "client/equip/RedPoints.h"
#include "client/equip/RoleScreens.h"
#include "client/equip/Strengthen.h"
#include "client/equip/XiLianData.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/items/BagCell.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/FullScreen.h"
#include "client/world/WorldHooks.h"

namespace client {
namespace {

// The fields the equipment side reads of its tables, with their types.
void declareEquipTables() {
    using F = FieldType;
    // One type and value pair per row is declared here, while the intensify table below has four.
    declareTableFields(kXiLianAttrTable, {{"Part", F::Integer},
                                          {"Index", F::Integer},
                                          {"Quality", F::Integer},
                                          {"Lev", F::Integer},
                                          {"TheType_1", F::Integer},
                                          {"TheValue_1", F::Integer}});
    declareTableFields(kXiLianCostTable, {{"Part", F::Integer},
                                          {"Index", F::Integer},
                                          {"CostItem_1", F::Integer},
                                          {"CostItemNum_1", F::Integer},
                                          {"MaxLev", F::Integer},
                                          {"name", F::Text}});
    declareTableFields(kXiLianOpenTable,
                       {{"Part", F::Integer}, {"Quality", F::Integer}, {"Index", F::Integer}});
    // EquipID and IntenLev form the key of the intensify index, and the four type and value pairs
    // fill its entries. The red point rules read costgold from the row of the next level, and
    // nextitemid with the two GradeTool pairs from the row of the present one.
    declareTableFields(kIntensifyTable, {{"EquipID", F::Integer},
                                         {"IntenLev", F::Integer},
                                         {"TheType_1", F::Integer},
                                         {"TheValue_1", F::Integer},
                                         {"TheType_2", F::Integer},
                                         {"TheValue_2", F::Integer},
                                         {"TheType_3", F::Integer},
                                         {"TheValue_3", F::Integer},
                                         {"TheType_4", F::Integer},
                                         {"TheValue_4", F::Integer},
                                         {"costgold", F::Integer},
                                         {"OneKeyGold", F::Integer},
                                         {"OneKeyLevel", F::Integer},
                                         {"nextitemid", F::Integer},
                                         {"GradeTool_1", F::Integer},
                                         {"GradeTool_2", F::Integer},
                                         {"GradeToolCount_1", F::Integer},
                                         {"GradeToolCount_2", F::Integer}});
    declareTableFields("mydb_enchantattr_tbl", {{"_Pos", F::Integer},
                                                {"_EnchantLevel", F::Integer},
                                                {"_LockYB", F::Integer},
                                                {"_CostWuhun", F::Integer}});
    declareTableFields("mydb_enchantcost_tbl",
                       {{"_EquipLevel", F::Integer}, {"_EnchantLevel", F::Integer}, {"_CostItemStr", F::Text}});
    // One row per category of the growth guide. There mtype picks the fight value to show, ntype
    // the panel, and nlimit the function that must be unlocked; the text fields other than
    // mainId's numbers are image names without folder or extension.
    declareTableFields("mydb_bianqiangzhu_tbl", {{"mainId", F::Integer},
                                                 {"mtype", F::Integer},
                                                 {"ntype", F::Integer},
                                                 {"nlimit", F::Integer},
                                                 {"textimage", F::Text},
                                                 {"text2", F::Text},
                                                 {"text3", F::Text},
                                                 {"Typeimage", F::Text}});
    // The ways of a category, joined to it by mainId and sorted by subId. A Function of 0 leads to
    // the material list whose rows carry the same subIdtype.
    declareTableFields("mydb_bianqiangzi_tbl", {{"mainId", F::Integer},
                                                {"subId", F::Integer},
                                                {"text", F::Text},
                                                {"Function", F::Integer},
                                                {"Subroutine", F::Integer},
                                                {"subIdtype", F::Integer}});
    // rdlevel is text because it holds a level range such as "10|20", which strengthenRecommended
    // splits and parses itself.
    declareTableFields("mydb_bianqiangpower_tbl",
                       {{"mainId", F::Integer}, {"rdlevel", F::Text}, {"rdpower", F::Integer}});
    // The rows of the material list: subIdtype selects them and sdindex orders them.
    declareTableFields("mydb_bianqiang_tbl", {{"subIdtype", F::Integer},
                                              {"sdindex", F::Integer},
                                              {"text", F::Text},
                                              {"Function", F::Integer},
                                              {"Subroutine", F::Integer}});
    // The older growth list: type 1 goes to its first list and type 2 to its second. FuncID may
    // also be -1 or 0, which lead to the missions and the skills without a lock check.
    declareTableFields("mydb_beStrong_tbl", {{"type", F::Integer},
                                             {"activityName", F::Text},
                                             {"FuncID", F::Integer},
                                             {"isShowTime", F::Integer},
                                             {"showFont", F::Text}});
    declareTableFields("mydb_EquipAttr_tbl", {{"AttrType", F::Text}, {"ValueSchemeID", F::Text}});
    declareTableFields("mydb_EquipAttrValue_tbl", {{"Attributecap", F::Number}});
}

}  // namespace

void registerEquip() {
    addDataModules([] {
        defineModule("src/equip/EquipDef", loadEquipDef);
        // Holds the same tables as declareEquipTables, so a new table needs an entry in both
        // places.
        for (const char* table : {kXiLianAttrTable, kXiLianCostTable, kXiLianOpenTable, kIntensifyTable,
                                  "mydb_EquipAttr_tbl", "mydb_EquipAttrValue_tbl", "mydb_enchantattr_tbl",
                                  "mydb_enchantcost_tbl", "mydb_bianqiangzhu_tbl", "mydb_bianqiangzi_tbl",
                                  "mydb_bianqiangpower_tbl", "mydb_bianqiang_tbl", "mydb_beStrong_tbl"}) {
            // The table pointer is captured by value because the loop variable ends with each
            // pass. Each module declares the fields of all the tables again before it loads its
            // own, so the tables can be loaded in any order.
            defineModule(std::string("src/config/") + table, [table] {
                declareEquipTables();
                loadDataTable(table);
            });
        }
    });
    addModules("equip", [] {
        defineModule("src/equip/EquipPart", [] {});
        // The wear module holds the refine data, whose 20-77 the game entry binds by name.
        defineModule("src/equip/EquipManager", loadXiLianModule);
        // An empty function gives the module a name that can be resolved, with nothing to do when
        // it is loaded. The same holds for the other empty entries of this list.
        defineModule("src/fv/FvCalc", [] {});
        defineModule("src/fv/FightValManager", [] {});
        defineModule("src/fv/FNum", [] {});
        defineModule("src/fv/GoldNum", [] {});
        defineModule("src/fv/FvDeltNum", [] {});
        defineModule("src/fv/FvFlyEffect", [] {});
        defineModule(std::string(kScreenModules) + "UI_EquipmentInfoNew", [] {});
        defineModule(std::string(kScreenModules) + "UI_EquipmentInfo", [] {});
        // The message handler is registered together with the hub's own module, so it is not bound
        // before that module's function has run.
        defineModule(std::string(kScreenModules) + "UI_Equip_Develop", [] {
            loadEquipHubModule();
            registerHandler("CallBack_20_37", CallBack_20_37);
        });
        defineModule(std::string(kScreenModules) + "UI_Equip_Upgrade", [] {
            loadEquipUpgradeModule();
            registerHandler("CallBack_20_39", CallBack_20_39);
        });
        defineModule(std::string(kScreenModules) + "UI_BagView_Role", [] {});
        defineModule(std::string(kScreenModules) + "UI_Role_ProPage", [] {});
        // Refining: the page, its roll dialog and its confirm dialog.
        defineModule(std::string(kScreenModules) + "UI_Equip_XiLian", loadXiLianPageModule);
        defineModule(std::string(kScreenModules) + "UI_Equip_XiLian1", loadXiLianRollModule);
        defineModule(std::string(kScreenModules) + "UI_Equip_XiLian2", [] {});
        // Enchanting: the state with its three handlers, the tab, its roll dialog and the halo
        // preview.
        defineModule("src/equip/EnchantInfo", loadEnchantInfoModule);
        defineModule(std::string(kScreenModules) + "UI_Enchant1", [] {});
        defineModule(std::string(kScreenModules) + "UI_Enchant2", [] {});
        defineModule(std::string(kScreenModules) + "UI_Enchant3", [] {});
        // The growth guide, its material list and the older growth list.
        defineModule(std::string(kScreenModules) + "UI_Strengthen2", [] {});
        defineModule(std::string(kScreenModules) + "UI_Strengthen2_Material", [] {});
        defineModule(std::string(kScreenModules) + "UI_Strengthen1", [] {});
    });
    // The item messages' refreshes, in the order their table gives.
    registerItemHook("UpdateUI_BagView_Role", [](const ItemHookArgs&) { UpdateUI_BagView_Role(); });
    // The red point hooks drop their arguments because each rule works out its flag from the
    // current state, not from the item that changed.
    registerItemHook("UpdateUpgrade_RedPoint", [](const ItemHookArgs&) { UpdateUpgrade_RedPoint(); });
    registerItemHook("UpdateXiLian_RedPoint", [](const ItemHookArgs&) { UpdateXiLian_RedPoint(); });
    // An item message can change which items are worn, and the rule looks through all of them
    // until one qualifies.
    registerItemHook("UpdateIntensify_RedPoint", [](const ItemHookArgs&) { UpdateIntensify_RedPoint(); });
    registerItemHook("UpdateEchant_RedPoint", [](const ItemHookArgs&) { UpdateEchant_RedPoint(); });
    attachCloseAll("CloseUI_Equip_Develop", CloseUI_Equip_Develop);
    // This hook does use its argument: the prompt is about one particular item, reported here as
    // picked up.
    registerItemHook(kEquipRepTipsNN, [](const ItemHookArgs& a) {
        equipRepTipsNN(ENUM_EQU_REP_SRC::PickUp, a.itemId);
    });
    registerItemHook("UpdateUI_Enchant2", [](const ItemHookArgs&) { UpdateUI_Enchant2(); });
    registerItemHook(kTipsDelWid, [](const ItemHookArgs& a) { tipsDelWid(a.itemId); });
    installEquipmentTipRoute();
    // Bag cells get their fight value through this callback, so they need not know FvCalc.
    setCellFightValue([](const Item_Data& r) { return FvCalc::Val(r); });

    addStateReset("equipment slots", resetEquipDef);
    addStateReset("equipment manager", EquipManager::reset);
    addStateReset("better-equipment prompt", resetEquipRepTips);
    addStateReset("refine data", resetXiLianData);
    // Puts the index back to unbuilt, and the next lookup reads the table again.
    addStateReset("intensify index", resetIntensifyIndex);
    // After the two tip resets the route and the cells' fight value callback are installed again,
    // exactly as above, so both are in place when this reset has run. A change to either
    // installation has to be made in both spots.
    addStateReset("equipment tip", [] {
        resetEquipTip();
        resetEquipTipOld();
        installEquipmentTipRoute();
        setCellFightValue([](const Item_Data& r) { return FvCalc::Val(r); });
    });
    addStateReset("fight value", FightValManager::resetUpdates);
    addStateReset("role equipment panel", resetBagViewRole);
    addStateReset("equipment hub", resetEquipHub);
    addStateReset("equipment red points", resetEquipRedPoints);
    addStateReset("upgrade page", resetEquipUpgrade);
    addStateReset("refine screens", resetEquipXiLian);
    addStateReset("enchant state", resetEnchantInfo);
    addStateReset("enchant screens", resetEnchantScreens);
    addStateReset("growth guide", resetStrengthen);
    // Both close functions return at once when their screen is not open, so closing everything may
    // call them at any time and in either order.
    attachCloseAll("CloseUI_Strengthen2", CloseUI_Strengthen2);
    attachCloseAll("CloseUI_Strengthen2_Material", CloseUI_Strengthen2_Material);
    // The older role-and-bag screen shows the role equipment panel on its left half.
    itemStoreHooks().rolePanel = [](bool pr) {
        // The flag selects which of the two variants of the panel is built, and the caller
        // receives its node.
        return pr ? UI_BagView_RolePr() : UI_BagView_Role();
    };
    // A PK value change refreshes the role equipment panel and its attribute page.
    combatHooks().rolePanel = [] {
        UpdateUI_BagView_Role();
        update_property_node();
    };
    // A burst of ability messages shows one fight value; value messages recount the red dots.
    ValueHooks& values = valueHooks();
    // These are assigned as plain functions, so whoever fires the hook needs no knowledge of the
    // equipment code.
    values.fightValue = FightValManager::updateFightPower;
    // The intensify rule compares a cost with the player's gold, so its flag can change without
    // any item message. That is why it is recounted from here as well as from the item hooks.
    values.strengthenDot = UpdateIntensify_RedPoint;
    // The martial soul rule depends on the player's martial soul money and present step, and it
    // has no item hook above; among the registrations here, this is its only trigger.
    values.roleEquipDot = UpdateRoleEquip_RedPoint;
    // The enchant rule is reached from both sides, through its item hook and through this one.
    values.enchantDot = UpdateEchant_RedPoint;
}

}  // namespace client
