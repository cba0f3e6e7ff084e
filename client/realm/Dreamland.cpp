// The scene choice ("幻境01"), the door of the dreamland: six scenes, each opened by a realm
// level; an open one is confirmed and chosen with 2-114, and the progress screen opens at once.
#include <cmath>
#include <string>
#include <vector>

#include "client/effects/Particles.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "client/world/Actors.h"
#include "engine/platform/Random.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLayout = "幻境01";
constexpr int kClose = 57101;
// Scene i (1..6): its button, lock picture and caption.
constexpr int kSceneButton = 57110, kSceneLock = 57120, kSceneCaption = 57130;
// The system message shown for a locked scene; its text has a place for the realm's name.
constexpr int kLockedMsg = 380204;
constexpr const char* kLockedCaption = "%s开启";
constexpr const char* kOpenCaption = "点击开始历险";
constexpr const char* kConfirm =
    "是否立刻开始幻境“%s”的历险？一旦开始，则历险完成前不能更换到其他幻境进行历险。";
constexpr float kCaptionWidth = 200;
constexpr engine::Color3B kLockedTint{100, 100, 100};
// The open scene's particles.
constexpr const char* kParticles = "反向扩散1";
constexpr double kParticleFade = 0.3;
constexpr int kNearest = 76, kFarthest = 325;
constexpr double kPull = 5000;
constexpr double kSmallest = 0.1, kLargest = 0.5;
constexpr float kEmitterScale = 0.2f;
// A full turn takes 1440 runs of the timer.
constexpr float kEmitterTurn = -0.25f;  // degrees a frame
constexpr int kEmitterTag = 57140;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

// One scene as last read by InitUI_Dreamland. sceneIsOpen is worked out there and not refreshed by
// itself when the realm rises.
struct SceneEntry {
    std::string name;
    int64_t limiteLevel = 0;
    bool sceneIsOpen = false;
};

// Scene places count from 1, so place 1 is element 0 here.
std::vector<SceneEntry>& scenes() {
    static std::vector<SceneEntry> list;
    return list;
}

// Sets up one new particle: a random distance of 76 to 325 from the origin, a single gravity entry
// and a random scale between 0.1 and 0.5, which is skipped when the unit has no Sender.
void spawnToCentre(Particle_Unit& unit) {
    engine::Random& random = engine::randomSource();
    const double distance = static_cast<double>(random.uniformInt(kNearest, kFarthest));
    const double angle = static_cast<double>(random.uniformInt(1, 360));  // taken as radians
    unit.PosX = distance * std::cos(angle);
    unit.PosY = distance * std::sin(angle);
    unit.Gravity.push_back({0, 0, kPull});
    if (unit.Sender) unit.Sender->setScale(static_cast<float>(random.uniformReal(kSmallest, kLargest)));
}

// Adds the emitter to an open scene's button. The tag marks a button that already has one, so
// drawing the screen again does not add a second emitter or timer.
void addParticles(engine::Node* button) {
    if (!button || button->getChildByTag(kEmitterTag)) return;
    engine::Ref<engine::Node> emitter = Create_Particle(kParticles, spawnToCentre, nullptr, kParticleFade);
    if (!emitter) return;
    const engine::Size size = button->getContentSize();
    emitter->setPosition(size.width / 2, size.height / 2);
    emitter->setScale(kEmitterScale);
    button->addChild(emitter.get(), 1, kEmitterTag);
    // The timer holds a handle and not the bare pointer, and checks it on each run: once the
    // emitter is gone or has no parent it returns false in place of turning it.
    const engine::NodeHandle handle(emitter.get());
    page().timer(
        [handle] {
            engine::Node* node = handle.get();
            if (!node || !node->getParent()) return false;
            node->setRotation(node->getRotation() + kEmitterTurn);
            return true;
        },
        "幻境粒子旋转");
}

// A locked scene answers with the message naming the realm it needs; an open one asks for
// confirmation first, because the choice cannot be changed until the run is over.
void tapScene(int place) {
    const std::vector<SceneEntry>& list = scenes();
    if (place < 1 || place > static_cast<int>(list.size())) return;
    const SceneEntry& entry = list[static_cast<size_t>(place - 1)];
    if (!entry.sceneIsOpen) {
        const SysMsgRow* row = findSysMsgRow(kLockedMsg);
        const std::string realm = dreamlandRealmName(entry.limiteLevel);
        pushMsg(kLockedMsg, fillPlaceholders(row ? row->CONTENT : std::string(), {realm}));
        return;
    }
    const std::string text =
        dreamlandRun(g_rich_color.PaleGold, fillPlaceholders(kConfirm, {entry.name}));
    PushUI(UI_FuBen_Trips(
        text,
        [place] {
            sendDreamlandChoose(place);
            PushUI(UI_DreamlandHurdles());
            CloseUI_Dreamland();
        },
        nullptr));
}

// Draws one scene as open or locked. Each of the three widgets may be missing without stopping the
// others from being drawn.
void drawEntry(int place, const SceneEntry& entry) {
    engine::Node* button = page().need(kSceneButton + place);
    engine::Node* lock = page().need(kSceneLock + place);
    engine::Node* caption = page().need(kSceneCaption + place);
    if (lock) lock->setVisible(!entry.sceneIsOpen);
    if (entry.sceneIsOpen) {
        if (button) button->setColor(g_color.White);
        dreamlandText(caption, dreamlandRun(g_rich_color.Green, kOpenCaption), kCaptionWidth);
        addParticles(button);
    } else {
        if (button) button->setColor(kLockedTint);
        const std::string realm = dreamlandRealmName(entry.limiteLevel);
        dreamlandText(caption,
                      dreamlandRun(g_rich_color.Red, fillPlaceholders(kLockedCaption, {realm})),
                      kCaptionWidth);
    }
    // Locked scenes get the tap as well, since tapScene is what tells the player which realm opens
    // them.
    page().onTap(kSceneButton + place, [place] { tapScene(place); });
}

}  // namespace

// Entry point of the dreamland. Below the opening level it returns null without a message. With a
// scene already chosen, which a nonzero g_returnSceneID() tells, it leads straight to the progress
// screen, so the choice is offered only between runs.
engine::Node* UI_Dreamland() {
    if (mainRoleLevel() < dreamlandOpenLevel()) return nullptr;
    if (g_returnSceneID() != 0) return UI_DreamlandHurdles();
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland scene choice");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_Dreamland);
    InitUI_Dreamland();
    return root;
}

// Reads the scenes and the role's realm, then draws. The list is completed before the first
// drawEntry, so that no entry is moved by a later push_back while it is in use.
void InitUI_Dreamland() {
    std::vector<SceneEntry>& list = scenes();
    list.clear();
    const Actor_Data* role = Player_GetPlayers();
    // Without a role the realm counts as 0, so scenes that need a higher one show as locked.
    const int64_t realm = role ? role->nRealmLvl : 0;
    for (int place = 1; place <= kDreamlandScenes; ++place) {
        SceneEntry entry;
        if (const std::optional<DreamlandScene> scene = dreamlandScene(place)) {
            entry.name = scene->name;
            entry.limiteLevel = scene->limiteLevel;
        }
        // The limit itself is enough: a scene with limiteLevel 3 is locked at realm 2 and open at
        // realm 3.
        entry.sceneIsOpen = realm >= entry.limiteLevel;
        list.push_back(entry);
    }
    for (int place = 1; place <= kDreamlandScenes; ++place) {
        drawEntry(place, list[static_cast<size_t>(place - 1)]);
    }
}

// Does nothing; a changed realm shows after the next InitUI_Dreamland.
void UpdateUI_Dreamland() {}
void CloseUI_Dreamland() { page().close(); }
void SetVisibleUI_Dreamland(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Dreamland() { return page().visible(); }

}  // namespace client
