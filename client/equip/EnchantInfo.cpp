/*
 * Keeps the player's enchants in one global object and turns the server's replies into changes of
 * it. A roll empties the candidates and sends 18-39; the 18-40 reply stores a candidate, and 18-41
 * with its 18-42 reply stores a current record. 18-38 overwrites both lists and the star total,
 * which 18-40 and 18-42 leave as it is. loadEnchantInfoModule has to run before registerMsg, since
 * the bindings look the handlers up by name.
 */
#include "client/equip/EnchantInfo.h"

#include <algorithm>
#include <map>

#include "about_equip_2.pb.h"
#include "client/effects/Animation.h"
#include "client/equip/EnchantScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/items/ItemBase.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace client {

CEquipEnchantInfo EquipEnchantInfo;

namespace {

constexpr const char* kTag = "equip";
constexpr const char* kRegistrar = "EquipEnchantInfo.registerMsg";
constexpr const char* kStarImages[] = {"res/UIEditor/zerarurezudare/beibao/fm_03_01.png",
                                       "res/UIEditor/zerarurezudare/beibao/fm_03_02.png",
                                       "res/UIEditor/zerarurezudare/beibao/fm_03_03.png",
                                       "res/UIEditor/zerarurezudare/beibao/fm_03_04.png"};
constexpr const char* kHaloNames[] = {"无", "正天之阳", "碎夜之星", "流华之风", "残冬之雪"};
constexpr const char* kRollEffect = "Effect_Action/fm_01";
constexpr int kEffectZ = 3;
// Bases that sysMsgIdOfCode takes together with a reply's code, one for 18-40 and one for 18-42.
// Code 6 is handled apart because its text takes an item name.
constexpr int kRollBase = 103000, kConvertBase = 104000, kMissingMaterial = 6;

EnchantRecord recordOf(const netData::stSingleEnchantInfo& w) {
    EnchantRecord r;
    r.pos = w.pos();
    r.enchantlev = w.enchantlev();
    r.starlev = w.starlev();
    r.valuetype = w.valuetype();
    r.valuedetail = w.valuedetail();
    // Without the field the optional stays empty, so absent and zero can be told apart.
    if (w.has_enchtime()) r.enchtime = w.enchtime();
    return r;
}

// Tiers are 1 to 4; a record of another tier is told and not stored.
bool tierOk(int part, int tier, const char* what) {
    if (tier >= 1 && tier <= kEnchantTiers) return true;
    engine::logWarn(kTag, what, ": an enchant of part ", part, " names tier ", tier,
                    ", outside 1 to 4; it is not stored");
    return false;
}

// Returns a pointer into the list, so an added record, a clear or a new list can leave it
// dangling; look the record up again after such a change.
EnchantRecord* findIn(std::vector<EnchantRecord>& list, int part, int tier) {
    for (EnchantRecord& r : list) {
        if (r.pos == part && r.enchantlev == tier) return &r;
    }
    return nullptr;
}
const EnchantRecord* findIn(const std::vector<EnchantRecord>& list, int part, int tier) {
    for (const EnchantRecord& r : list) {
        if (r.pos == part && r.enchantlev == tier) return &r;
    }
    return nullptr;
}

// A second roll of part 3, tier 2 overwrites the first in place instead of adding a record.
// readList does not merge duplicates; if a list holds some, only the first, the one lookups
// return, is overwritten.
void storeInto(std::vector<EnchantRecord>& list, const EnchantRecord& r) {
    if (EnchantRecord* old = findIn(list, r.pos, r.enchantlev)) {
        *old = r;
    } else {
        list.push_back(r);
    }
}

std::vector<EnchantRecord> readList(
    const google::protobuf::RepeatedPtrField<netData::stSingleEnchantInfo>& wire) {
    std::vector<EnchantRecord> out;
    for (const auto& w : wire) {
        // Checking here keeps a bad tier out of both lists: tiers 1, 5, 4 on the wire leave two
        // records, in wire order.
        if (tierOk(w.pos(), w.enchantlev(), "18-38")) out.push_back(recordOf(w));
    }
    return out;
}

void showCode(int base, int64_t code) {
    if (const std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

void playRollEffect() {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (engine::Ref<engine::Node> fx = loadAnimation_Plus_s(kRollEffect, 0.5, 0.5, 0, {}, 1)) {
        const engine::Size size = scene->getContentSize();
        fx->setPosition({size.width / 2, size.height / 2});
        scene->addChild(fx.get(), kEffectZ);
    }
}

}  // namespace

const EnchantRecord* CEquipEnchantInfo::getEnchantInfo(int part, int tier) const {
    return findIn(EnchantInfo, part, tier);
}

const EnchantRecord* CEquipEnchantInfo::getNextEnchantInfo(int part, int tier) const {
    return findIn(tmpEnchantInfo, part, tier);
}

int64_t CEquipEnchantInfo::getAllEnchantAtkValue() const {
    AttrMap sums;
    // Records sharing an attribute are added before weighing: valuetype 4 with 100 and again with
    // 50 gives 150 under code 5.
    for (const EnchantRecord& r : EnchantInfo) sums[r.code()] += r.valuedetail;
    return CPetDataManage::getPetFight(sums);
}

std::string CEquipEnchantInfo::guangQuanName() const {
    // enchantHalo returns 0 to 4, which fits the five names; a further halo level needs a name
    // here as well.
    return kHaloNames[enchantHalo(totalstarlev)];
}

void CEquipEnchantInfo::registerMsg() {
    for (auto [a, b] : {std::pair{18, 38}, std::pair{18, 40}, std::pair{18, 42}}) {
        // The name built from the command has to equal the string given to registerHandler, or
        // findHandler cannot find the function.
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, std::string("B:") + kRegistrar});
    }
}

int enchantHalo(int64_t total) {
    if (total == 400) return 4;
    if (total >= 300) return 3;
    if (total >= 200) return 2;
    if (total >= 100) return 1;
    return 0;
}

int enchantShownStars(int64_t stars) {
    // Clamps while still 64-bit, so a huge count becomes 10 instead of wrapping in the cast.
    return static_cast<int>(std::clamp<int64_t>(stars, 0, kEnchantMaxStars));
}

std::string enchantStarImage(int64_t stars) {
    // Tested from the top down, so 7 to 9 stars fall to the third image and 4 to 6 to the second.
    if (stars >= 10) return kStarImages[3];
    if (stars >= 7) return kStarImages[2];
    if (stars >= 4) return kStarImages[1];
    return kStarImages[0];
}

void CallBack_18_38(const netData::stEnchantInfo& msg) {
    cclog("enchant state: " + std::to_string(msg.infos_size()) + " current, " +
          std::to_string(msg.tmpinfos_size()) + " candidates");
    EquipEnchantInfo.EnchantInfo = readList(msg.infos());
    EquipEnchantInfo.tmpEnchantInfo = readList(msg.tmpinfos());
    EquipEnchantInfo.totalstarlev = msg.totalstarlev();
}

void CallBack_18_40(const netData::stQueryDoEnchant_Ret& msg) {
    const int code = msg.thecode();
    if (code == 0) {
        // The tier is checked first, so a rejected reply changes no candidate and triggers no
        // redraw.
        if (!tierOk(msg.equippos(), msg.enchlev(), "18-40")) return;
        EnchantRecord r;
        r.pos = msg.equippos();
        r.enchantlev = msg.enchlev();
        r.starlev = msg.gotstar();
        r.valuetype = msg.attrtype();
        r.valuedetail = msg.attrvalue();
        storeInto(EquipEnchantInfo.tmpEnchantInfo, r);
        // The effect and the dialog show the candidates as the frame's last roll left them: a
        // burst of rolls plays and redraws once a frame.
        markScreenChanged("CallBack_18_40", [] {
            playRollEffect();
            UpdateUI_Enchant2();
        });
        return;
    }
    if (code == kMissingMaterial) {
        const Item_Base_Data* item = findItemBase(msg.itemid());
        if (!item) {
            engine::logWarn(kTag, "18-40 names the missing material ", msg.itemid(),
                            ", which has no item row; the message names none");
        }
        // Each piece may be absent: no id shows nothing, no row gives an empty text, and an
        // unknown item fills in an empty name.
        const std::optional<int> id = sysMsgIdOfCode(kRollBase, code);
        const SysMsgRow* row = id ? findSysMsgRow(*id) : nullptr;
        if (id)
            pushMsg(*id, fillPlaceholders(row ? row->CONTENT : std::string(),
                                          {item ? item->szName : ""}));
        return;
    }
    showCode(kRollBase, code);
}

void CallBack_18_42(const netData::stEnchantConvertRet& msg) {
    if (msg.thecode() != 0) {
        showCode(kConvertBase, msg.thecode());
        return;
    }
    const EnchantRecord r = recordOf(msg.theinfo());
    if (!tierOk(r.pos, r.enchantlev, "18-42")) return;
    storeInto(EquipEnchantInfo.EnchantInfo, r);
    // Only an open dialog animates and redraws; the record is stored all the same.
    if (GetVisibleUI_Enchant2()) UpdateUI_Enchant2EX();
}

void g_sendMsg_Enchant(int part, int tier, bool lock) {
    // Empties the candidates of every part and tier, not just the rolled one, so an old candidate
    // cannot be mistaken for this roll's result.
    EquipEnchantInfo.clearTmpChantInfo();
    netData::stQueryDoEnchant m;
    m.set_equippos(part);
    m.set_enchlev(tier);
    m.set_lockyb(lock ? 1 : 0);
    send_msg(make_cmd(18, 39), &m);
}

void g_sendMsg_converEnchant(int part, int tier) {
    // Nothing changes locally yet; the current record is written when 18-42 reports code 0.
    netData::stEnchantConvert m;
    m.set_pos(part);
    m.set_enchlev(tier);
    send_msg(make_cmd(18, 41), &m);
}

void loadEnchantInfoModule() {
    registerHandler("CallBack_18_38", CallBack_18_38);
    registerHandler("CallBack_18_40", CallBack_18_40);
    registerHandler("CallBack_18_42", CallBack_18_42);
    registerRegistrar(kRegistrar, CEquipEnchantInfo::registerMsg);
}

// Assigning a fresh object empties both lists and zeroes the total; handler bindings are
// unaffected.
void resetEnchantInfo() { EquipEnchantInfo = CEquipEnchantInfo(); }

}  // namespace client
