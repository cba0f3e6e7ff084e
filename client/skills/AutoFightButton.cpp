/*
 * Keeps the bar's auto-fight button in step with the current map and the fight state. A refresh
 * reads the map's row, stores the answer in one flag and adds or removes the running animation.
 * The press path does not consult that flag: it picks the leash from the map's id or kind and
 * hands it to the hooks.
 */
#include "client/skills/AutoFightButton.h"

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillButtons.h"
#include "client/world/GameScene.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kRunningAnimation = "Effect_Action/44200";
// Map kinds, and the map range, where auto-fight chases over four visible screens.
constexpr int64_t kWideLeashKinds[] = {38, 27};
constexpr int kWideLeashFirstMap = 8300;
constexpr int kWideLeashLastMap = 8307;
constexpr double kWideLeash = 4;

bool g_shown = false;

const DataRow* currentMapRow() {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    return table ? table->row(GameScene_GetNowMapID()) : nullptr;
}

}  // namespace

void UpdateAutoFightBtn() {
    const DataRow* row = currentMapRow();
    // Stored before the button is looked up, so autoFightButtonShown() answers even while no bar
    // exists.
    g_shown = row && row->integer("Botting") == 1;
    engine::Node* button = skillBarWidget(kAutoFightButtonTag);
    if (!button) return;
    auto* widget = dynamic_cast<engine::Widget*>(button);
    button->setVisible(g_shown);
    if (widget) widget->setTouchEnabled(g_shown);
    if (!g_shown) return;
    engine::Node* running = button->getChildByTag(kAutoFightAnimationTag);
    if (!skillButtonHooks().isAutoFight()) {
        if (running) running->removeFromParent();
        return;
    }
    // The child's tag marks a running animation, so repeated refreshes do not stack a second one.
    if (running) return;
    engine::Ref<engine::Node> animation = loadAnimation_Plus_s(
        kRunningAnimation, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}));
    if (!animation) return;
    const engine::Size size = button->getContentSize();
    animation->setPosition(size.width / 2, size.height / 2);
    button->addChild(animation.get(), 0, kAutoFightAnimationTag);
}

bool autoFightButtonShown() { return g_shown; }

void pressAutoFightButton() {
    playButtonSound();
    const int mapId = GameScene_GetNowMapID();
    const DataRow* row = currentMapRow();
    const int64_t kind = row ? row->integer("nSpecialMark") : 0;
    bool wide = mapId >= kWideLeashFirstMap && mapId <= kWideLeashLastMap;
    for (int64_t k : kWideLeashKinds) wide = wide || kind == k;
    SkillButtonHooks& hooks = skillButtonHooks();
    // Either test is enough: map 8303 gets 4 by its id, whatever its kind; without a match no
    // leash is passed.
    hooks.toggleAutoFight(wide ? std::optional<double>(kWideLeash) : std::nullopt);
    // Read after the toggle, so the drivers get the state the toggle left.
    hooks.autoRunDrivers(hooks.isAutoFight());
}

}  // namespace client
