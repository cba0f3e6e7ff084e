// The bond skills screen ("羁绊技能01"): the five bond skills 50000 to 50004 with their levels,
// the selected one's present and next level, the material 10017 it costs (refreshed every
// 0.2 s) and the upgrade request 19-27. Its replies (19-26, 19-28) are in BondSkillReply.cpp.
#include <array>

#include "about_pet.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr const char* kLayout = "羁绊技能01";
// The order is shared: index i here is also index i in levels() and in the icons, and belongs to
// tab i + 1.
constexpr std::array<int64_t, 5> kBondSkills = {50000, 50001, 50002, 50003, 50004};
constexpr int kClose = 39000, kUpgrade = 34570, kGroup = 51768, kGetMaterial = 53263, kMaterialIcon = 31279,
              kMaterialCount = 10141, kDesc = 10586, kCooldown = 55058, kLevel = 3708, kNextGroup = 4015,
              kNextDesc = 18125, kNextCooldown = 38939, kNextLevel = 63446, kMax1 = 26170, kMax2 = 2053,
              kNotLearned = 63540, kNotLearned2 = 33713, kHint = 32807, kEffectAnchor = 63546, kTouchArea = 38140;
// Each tab's widgets are a base plus the tab number 1 to 5: tab 3 has button 23, mark 13, lock 53,
// badge 33 and badge text 43.
constexpr int kTabBase = 20, kMarkBase = 10, kLockBase = 50, kBadgeBase = 30, kBadgeTextBase = 40;
constexpr int64_t kMaterial = 10017;
constexpr int64_t kTopLevel = 5;
constexpr int kMsgTop = 41002;
constexpr const char* kFrame = "res/UIEditor/zerarurezudare/skill/JB_20.png";
constexpr float kFrameOffset = -14;
constexpr float kMaterialScale = 0.75f, kMaterialAt = 30;
constexpr const char* kLevelUpEffect = "Effect_Action/JN_01";
constexpr float kEffectX = 459.5f, kEffectY = 300;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// What lasts only as long as one opening of the screen: it is made afresh on open, on close and in
// the state reset. The tab counts from 1.
struct JiBanState {
    int tab = 1;
    std::array<std::string, 5> icons;
    // The material cost of the level on show. UpdateUI_JiBan_LvUp sets it, and refreshMaterial
    // reads it again on each timer tick.
    int64_t need = 0;
    // A handle, since the frame hangs under a tab button and goes with the layout; get() is then
    // null.
    engine::NodeHandle frame;
};

// The levels outlive the screen: a skill the role's list lacks keeps its last known level.
std::array<int64_t, 5>& levels() {
    static std::array<int64_t, 5> l{};
    return l;
}

JiBanState& state() {
    static JiBanState s;
    return s;
}

void show(int tag, bool visible) {
    if (engine::Node* n = page().find(tag)) n->setVisible(visible);
}

// Copies the levels out of the role's skill list. The inner loop does not stop at a match, so with
// duplicate ids the last entry wins, the same one the 19-26 handler passes to noteJiBanLevel.
// Without a role the known levels stay.
void readLevels() {
    const Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Attribute) return;
    for (size_t i = 0; i < kBondSkills.size(); ++i) {
        for (const Actor_Skill_Data& skill : me->Attribute->Skill) {
            if (skill.nID == kBondSkills[i]) levels()[i] = skill.nLevel;
        }
    }
}

// "2.5秒", "30秒".
std::string cooldownText(const DataRow& skill) { return growthNumber(skill.number("CoolDownTime") / 1000) + "秒"; }

// Description, cooldown and learn level of the skill at a level into three widgets; the learn
// row, or null (the fields left empty, logged).
const DataRow* drawLevel(int64_t id, int64_t level, int descTag, int cooldownTag, int levelTag) {
    // The two rows are looked up separately and either may be absent. Without the skill row the
    // description and cooldown are emptied, without the learn row the learn level is; writing
    // empty text keeps the previous tab's values from staying on show.
    const DataRow* skill = FindSkillByIDandLevel(id, level);
    const DataRow* learn = FindSkillLearnByIDandLevel(id, level);
    if (!skill || !learn) {
        engine::logWarn(kTag, "bond skill ", id, " level ", level, " lacks its ", skill ? "learn" : "skill",
                        " row; its fields stay empty");
    }
    if (engine::Node* desc = page().find(descTag)) {
        MMR_EditRichText_Plus(desc, skill ? skill->text("DescID") : std::string(), "左对齐", std::nullopt,
                              std::nullopt, 278);
    }
    growthLabel(page().find(cooldownTag), skill ? cooldownText(*skill) : std::string());
    growthLabel(page().find(levelTag), learn ? wingField(learn, "level") : std::string());
    return learn;
}

// The pet-table row that carries the skill, the first in row order.
const DataRow* carrierOf(int64_t skillId) {
    // Walks the whole pet table, which happens only when the selected skill is not learned. Null
    // means no table or no row with that JBSkillID.
    const DataTable* table = findDataTable(kPetTable);
    if (!table) return nullptr;
    for (const auto& [key, row] : table->rows) {
        if (row.integer("JBSkillID") == skillId) return &row;
    }
    return nullptr;
}

void drawTabs() {
    for (int i = 1; i <= 5; ++i) {
        auto* tab = page().find<engine::Button>(kTabBase + i);
        const int64_t level = levels()[static_cast<size_t>(i - 1)];
        if (tab) tab->loadTextureNormal("res/img/skill_icon/" + state().icons[static_cast<size_t>(i - 1)] + ".png");
        show(kMarkBase + i, level <= 0);
        show(kLockBase + i, level <= 0);
        show(kBadgeBase + i, level > 0);
        if (level > 0) growthLabel(page().find(kBadgeTextBase + i), std::to_string(level));
        // The test for a missing button comes this late so that the marks, lock and badge of that
        // tab are still brought up to date.
        if (!tab) continue;
        if (level > 0) {
            FUN_Shader_Close(tab);
        } else {
            FUN_Shader_HD(tab);
        }
    }
    // The old frame is a child of the tab selected before, so it has to be taken off there;
    // otherwise each redraw would add one more and earlier tabs would keep theirs.
    if (engine::Node* old = state().frame.get()) old->removeFromParent();
    state().frame = {};
    if (engine::Node* tab = page().find(kTabBase + state().tab)) {
        engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFrame);
        frame->setAnchorPoint({0, 0});
        frame->setPosition(kFrameOffset, kFrameOffset);
        tab->addChild(frame.get(), 10);
        state().frame = engine::NodeHandle(frame.get());
    }
}

// Draws the held number against state().need, so a new need must be stored before this is called.
void refreshMaterial() {
    if (engine::Node* count = page().find(kMaterialCount)) {
        MMR_EditRichText_Plus(count, growthCount(Item_GetItemNumByModelID(kMaterial), state().need, 22), "居中",
                              std::nullopt, std::nullopt, 80);
    }
}

size_t selectedIndex() { return static_cast<size_t>(state().tab - 1); }

void upgrade() {
    if (!page().isOpen()) return;
    // At level 5 the player gets message 41002 and no request goes out.
    if (levels()[selectedIndex()] == kTopLevel) {
        pushMsg(kMsgTop);
        return;
    }
    netData::stUpgradeJBSkill msg;
    msg.set_skillid(static_cast<int32_t>(kBondSkills[selectedIndex()]));
    msg.set_useyb(0);
    // Nothing is raised here: the new level comes with 19-26, through noteJiBanLevel, and a
    // refusal with 19-28, as a system message.
    send_msg(make_cmd(19, 27), msg);
    if (engine::Node* group = page().find(kGroup)) FUN_Shader_Close(group);
}

// The whole screen is redrawn because the frame, the texts, the cost and the learned or unlearned
// widgets all depend on the tab.
void selectTab(int tab) {
    state().tab = tab;
    UpdateUI_JiBan_LvUp();
}

}  // namespace

engine::Node* UI_JiBan_LvUp() {
    notePetScreenCall("UI_JiBan_LvUp");
    // Null comes back both when the screen is already open and when it cannot open; getJiBanNode
    // tells the two apart.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the bond skills screen does not open");
    if (!root) return nullptr;
    // Must come before InitUI_JiBan_LvUp, which fills the icons into this state. The levels are
    // kept apart and are not cleared.
    state() = JiBanState();
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kClose, CloseUI_JiBan_LvUp, sound);
    for (int i = 1; i <= 5; ++i) page().onTap(kTabBase + i, [i] { selectTab(i); }, {.enableTouch = true});
    page().onTap(kTouchArea, [] {}, {.enableTouch = true});
    page().onTap(kUpgrade, upgrade, sound);
    page().onTap(kGetMaterial, [] { g_resourceEnterJumper(g_BagInfoType.Skill, CloseUI_PetMain); }, sound);
    InitUI_JiBan_LvUp();
    return root;
}

engine::Node* getJiBanNode() { return page().root(); }

void InitUI_JiBan_LvUp() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    state().tab = 1;
    // The icons are read once per opening, from each skill's level-1 row, and have to be there
    // before the first drawTabs, which builds the texture paths from them.
    for (size_t i = 0; i < kBondSkills.size(); ++i) {
        const DataRow* first = FindSkillByIDandLevel(kBondSkills[i], 1);
        state().icons[i] = first ? wingField(first, "Skillsbigicon") : std::string();
        if (!first) engine::logWarn(kTag, "bond skill ", kBondSkills[i], " has no level-1 row; its tab has no icon");
    }
    readLevels();
    UpdateUI_JiBan_LvUp();
    refreshMaterial();
    // The bag can change without any bond skill reply, so the count is also redrawn on a timer.
    page().timer([](double) { refreshMaterial(); }, 0.2, std::nullopt, "刷新道具数量", ScreenSlot::TimerEnd::NextTick);
    if (engine::Node* holder = page().find(kMaterialIcon)) {
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(kMaterial)) {
            icon->setScale(kMaterialScale);
            icon->setPosition(kMaterialAt, kMaterialAt);
            holder->addChild(icon.get());
        }
    }
}

// Redraws everything for the selected tab from levels() and the tables; it does not read the
// role's skill list. The 19-26 and 19-28 handlers queue it as a frame redraw, so it must do
// nothing while the screen is closed.
void UpdateUI_JiBan_LvUp() {
    if (!page().isOpen()) return;
    drawTabs();
    const int64_t id = kBondSkills[selectedIndex()];
    const int64_t learned = levels()[selectedIndex()];
    // A skill not yet learned is shown as its level 1. A learned level 3 shows row 3 as present,
    // row 4 as next, and the cost from row 3.
    const int64_t level = learned > 0 ? learned : 1;
    const DataRow* learn = drawLevel(id, level, kDesc, kCooldown, kLevel);
    state().need = learn ? learn->integer("JBItemCount") : 0;
    // The top is judged by the learn row's own level field; the level asked for stands in only
    // when that row is missing.
    const int64_t learnLevel = learn ? learn->integer("level") : level;
    const bool top = learnLevel >= kTopLevel;
    show(kNextGroup, !top);
    show(kMax1, top);
    show(kMax2, top);
    show(kGroup, !top);
    show(kNotLearned, false);
    show(kMaterialIcon, !top);
    show(kGetMaterial, !top);
    // Skipped at the top, so no row above the top level is looked up and logged as missing.
    if (!top) drawLevel(id, level + 1, kNextDesc, kNextCooldown, kNextLevel);
    // Has to follow the visibility set above: for an unlearned skill it hides kGroup and kMax2
    // again, whatever the top test chose, and shows the hint on how to get the skill.
    if (learned <= 0) {
        show(kNotLearned2, true);
        show(kNotLearned, true);
        const DataRow* carrier = carrierOf(id);
        if (!carrier) engine::logWarn(kTag, "no pet row carries bond skill ", id, "; its hint stays empty");
        // A carrier with Name X and StepLevel 3 gives "将宠物X培养到3级".
        growthLabel(page().find(kHint),
                    carrier ? "将宠物" + carrier->text("Name") + "培养到" + wingField(carrier, "StepLevel") + "级"
                            : std::string(),
                    g_color.Red);
        show(kMax2, false);
        show(kGroup, false);
    } else {
        show(kNotLearned, false);
        show(kNotLearned2, false);
    }
    refreshMaterial();
}

void CloseUI_JiBan_LvUp() {
    notePetScreenCall("CloseUI_JiBan_LvUp");
    if (!page().isOpen()) return;
    // The widgets are looked up through the page, so this must run before page().close().
    if (engine::Node* group = page().find(kGroup)) FUN_Shader_Close(group);
    if (engine::Node* frame = state().frame.get()) frame->removeFromParent();
    page().close();
    state() = JiBanState();
}

void SetVisibleUI_JiBan_LvUp(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_JiBan_LvUp() { return page().visible(); }

// Only stores the level, open screen or not; the caller asks for the redraw. Ids outside the five
// are ignored.
void noteJiBanLevel(int64_t skillId, int64_t level) {
    for (size_t i = 0; i < kBondSkills.size(); ++i) {
        if (kBondSkills[i] == skillId) levels()[i] = level;
    }
}

void playJiBanLevelUp() {
    engine::Node* anchor = page().find(kEffectAnchor);
    if (!anchor) return;
    int top = 0;
    // The effect goes one above the highest child: children at 0 and 3 put it at 4. With no
    // children it is at 1.
    for (const auto& child : anchor->getChildren()) top = std::max(top, child->getLocalZOrder());
    if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(kLevelUpEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}))) {
        effect->setPosition(kEffectX, kEffectY);
        anchor->addChild(effect.get(), top + 1);
    }
}

// 0 stands for a skill not learned and for an id that is not one of the five.
int64_t jiBanLevel(int64_t skillId) {
    for (size_t i = 0; i < kBondSkills.size(); ++i) {
        if (kBondSkills[i] == skillId) return levels()[i];
    }
    return 0;
}

void resetJiBanLvUp() {
    state() = JiBanState();
    // Unlike closing, the reset drops the levels too, so the next role does not start with the
    // last one's.
    levels() = {};
}

}  // namespace client
