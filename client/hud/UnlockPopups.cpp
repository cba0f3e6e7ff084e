/*
 * Announces newly unlocked features and previews single ones, on four screens that each have a
 * slot and can be open once at a time. New-function popups share a queue: UI_NewFunctionOpen adds
 * an id and shows it if nothing is ahead, and CloseUI_NewFunctionOpen starts a timer that drops
 * the finished id and opens the next. The go button finds the feature in a table and either closes
 * the popup at once or leaves that to the opened screen. The equipment popup lays out one card per
 * id and can fly them to the HUD. Functions that open a screen return its root for the caller to
 * push.
 */
#include "client/hud/UnlockPopups.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "about_activities.pb.h"
#include "about_fight.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/clan/ClanScreens.h"
#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/effects/Particles.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/gems/GemScreens.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/QuestHud.h"
#include "client/realm/RealmScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/social/SocialCalls.h"
#include "client/story/GuideButtons.h"
#include "client/story/StoryCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "unlocks";
constexpr const char* kOpenTable = "mydb_FunctionOpen_tbl";
constexpr const char* kStars = "星星闪烁";
const engine::Vec2 kPopupStarsAt{480, 500};
constexpr int kStarsZ = 999;
constexpr float kRingStep = 3;
constexpr float kExplainWidth = 358;
// Seconds between closing one popup and opening the next; the closed id stays at the back of the
// queue meanwhile.
constexpr double kQueueDelay = 1;
// The preview.
constexpr int kComingDimOpacity = 60;
constexpr float kComingTextWidth = 260;
constexpr float kComingFigureScale = 0.5f;
const engine::Vec2 kPetFigureAt{168, 222};
const engine::Vec2 kWingFigureAt{168, 202};
const engine::Vec2 kMountFigureAt{168, 242};
constexpr int kPreviewMount = 102;
constexpr const char* kMissionImages = "res/UIEditor/zerarurezudare/mission/";
// The equipment-slot popup.
constexpr int kEquipOpenZ = 200;
const engine::Vec2 kEquipStarsAt{480, 450};
constexpr float kEquipCardGap = 388;  // 358 wide + 30
// The flight takes 1 minus the time left as its progress, so this must remain 1: at 2 the progress
// would start at -1 and send the cards away from the goal.
constexpr double kCollectSeconds = 1;
// Longer than the flight, so the cards arrive before the popup is removed.
constexpr double kCollectRemoveAfter = 1.1;
constexpr float kCollectScale = 0.7f;
constexpr float kCollectShrink = 0.4f;
const int kEquipCollectHides[] = {51636, 8157, 47284, 17659};

struct Popup {
    // Newest at the front, the one shown (or just closed) at the back.
    std::deque<int> queue;
    // The id on screen, 0 when no popup is open. The go button picks the feature by it.
    int current = 0;
};

Popup& popup() {
    static Popup p;
    return p;
}

ScreenSlot& popupSlot() {
    static ScreenSlot s(kNewFunctionLayout, {.logTag = kTag});
    return s;
}

ScreenSlot& comingSlot() {
    static ScreenSlot s(kComingLayout, {.logTag = kTag});
    return s;
}

ScreenSlot& equipOpenSlot() {
    static ScreenSlot s(kEquipOpenLayout, {.logTag = kTag});
    return s;
}

ScreenSlot& functionNewSlot() {
    static ScreenSlot s(kFlightLayout, {.logTag = kTag});
    return s;
}

const DataRow* openRow(int id) {
    const DataTable* t = findDataTable(kOpenTable);
    return t ? t->row(id) : nullptr;
}

// Walks the table, as rows are keyed by id, and returns the first whose FuncName matches. The
// pointer refers into the table, so the loop must bind the row by reference.
const DataRow* openRowNamed(const std::string& name) {
    const DataTable* t = findDataTable(kOpenTable);
    if (!t) return nullptr;
    for (const auto& [id, row] : t->rows) {
        if (row.text("FuncName") == name) return &row;
    }
    return nullptr;
}

void addStars(engine::Node* root, engine::Vec2 at) {
    engine::Ref<engine::Node> stars = Create_Particle(kStars);
    if (!stars) return;
    stars->setPosition(at);
    root->addChild(stars.get(), kStarsZ, kNewFunctionStarsTag);
}

// A screen opened with the popup's close as its own on-close: pushed when it opens.
void openOnClose(const std::function<engine::Node*(std::function<void()>)>& open) {
    // The popup stays open under the new screen and closes, moving the queue on, when that screen
    // runs the callback. If no screen comes back, nothing is pushed and the popup stays.
    if (engine::Node* screen = open(CloseUI_NewFunctionOpen)) PushUI(screen);
}

void pushIfAny(engine::Node* screen) {
    if (screen) PushUI(screen);
}

// The go button: the feature of each function, and whether the popup closes after it.
struct Go {
    std::function<void()> action;
    // True where nothing will call the popup's close later: a request sent to the server, or a
    // screen opened without the callback.
    bool closes;
};

const std::map<int, Go>& goTable() {
    using OnClose = std::function<void()>;
    // Keyed by function id. An entry whose screen takes the close as its callback must say false;
    // with true the popup would close while its feature is still open, and the next one could
    // appear over it.
    static const std::map<int, Go> table = {
        {2, {[] { openOnClose([](OnClose c) { return UI_new_All_Skill_1(c); }); }, false}},
        {3, {[] { openOnClose([](OnClose c) { return UI_PetMain(std::nullopt, c); }); }, false}},
        {5, {[] { openOnClose([](OnClose c) { return UI_Equip_Develop("装备", {}, {}, {}, c); }); }, false}},
        {6, {[] { openOnClose([](OnClose c) { return UI_Main_FuBen(1, false, c); }); }, false}},
        {8, {[] { openOnClose([](OnClose c) { return UI_Skill_LVUP(c); }); }, false}},
        {9, {[] { openOnClose([](OnClose c) { return UI_Equip_Develop("武魂", {}, {}, {}, c); }); }, false}},
        {10, {[] { openOnClose([](OnClose c) { return UI_Main_FuBen_Enter("经验副本", c); }); },
              false}},
        {11, {[] { openOnClose([](OnClose c) { return UI_Equip_Develop("洗练", {}, {}, {}, c); }); }, false}},
        {12, {[] { openOnClose([](OnClose c) { return UI_Main_FuBen_Enter("金币副本", c); }); },
              false}},
        {13, {[] { openOnClose([](OnClose c) { return UI_Mian_JingJie(false, c); }); }, false}},
        {14, {[] { openOnClose([](OnClose c) { return UI_Main_FuBen_Enter("宠物副本", c); }); },
              false}},
        {15, {[] { send_msg(make_cmd(7, 70), netData::stQueryRaceUI()); }, true}},
        {16, {[] { openOnClose([](OnClose c) { return UI_Main_FuBen(4, false, c); }); }, false}},
        {17, {[] { openOnClose([](OnClose c) { return UI_DeployMain(c); }); }, false}},
        {18, {[] { openOnClose([](OnClose c) { return UI_WingMain(std::nullopt, c); }); }, false}},
        {19, {[] { openOnClose([](OnClose c) { return UI_AcitivityInfo(std::nullopt, std::nullopt, c); }); },
              false}},
        {20, {[] { openOnClose([](OnClose c) { return UI_JiaZu_Show(c); }); }, false}},
        {22, {[] { send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); },
              true}},
        {25, {[] { openOnClose([](OnClose c) { return UI_AcitivityInfo(std::nullopt, std::nullopt, c); }); },
              false}},
        {34, {[] { openOnClose([](OnClose c) { return UI_Encouragement(std::nullopt, false, c); }); },
              false}},
        {52, {[] { pushIfAny(UI_FindTreasure()); }, true}},
        {53, {[] { pushIfAny(UI_OfferReward()); }, true}},
        {56, {[] { pushIfAny(UI_ConsignBuy()); }, true}},
        {57, {[] { pushIfAny(UI_Mounts_Main()); }, true}},
        {61, {[] {
                  pushIfAny(UI_Equip_Develop("角色"));
                  g_btn_11548_click();
              },
              true}},
        {62, {[] { pushIfAny(UI_GodWeapon()); }, true}},
    };
    return table;
}

// An id without an entry is only logged, and the popup stays open for its close button.
void goToFeature() {
    const int id = popup().current;
    const auto& table = goTable();
    auto it = table.find(id);
    if (it == table.end()) {
        engine::logInfo(kTag, "function ", id, " has no feature to go to");
        return;
    }
    // The entry is copied: the action may close the popup.
    const Go go = it->second;
    go.action();
    if (go.closes) CloseUI_NewFunctionOpen();
}

// Runs when the delay is over. The back id is the one just closed, so it is dropped and the new
// back is shown: with 9, 5, 3 queued front to back, 3 goes and 5 opens. Passing true keeps
// UI_NewFunctionOpen from queueing 5 again.
void showNextQueued() {
    Popup& p = popup();
    // The queue can be empty here if resetUnlockPopups ran during the delay, and pop_back on an
    // empty deque is undefined.
    if (!p.queue.empty()) p.queue.pop_back();
    if (p.queue.empty()) return;
    if (engine::Node* root = UI_NewFunctionOpen(p.queue.back(), true)) PushUI(root);
}

void turnEveryFrame(ScreenSlot& slot, engine::Node* node, float step) {
    if (!node) return;
    // The timer's lambda holds this reference, so the node cannot be freed while a tick may still
    // turn it.
    engine::Ref<engine::Node> held(node);
    slot.timer(
        [held, step] {
            float r = held->getRotation() + step;
            // Keeps the angle bounded. With a step of 3 it climbs to 360, and the next tick's 363
            // becomes 0.
            if (r > 360) r = 0;
            held->setRotation(r);
        },
        "新功能开启旋转");
}

// Puts a figure in the box in place of the static icon. The caller passes only three names, so the
// last branch is the mount, 战骑.
void playComingFigure(engine::Node* box, const std::string& name) {
    if (auto* icon = FindWidByTag(box, kComingIconTag)) icon->setVisible(false);
    if (name == "宠物") {
        const engine::NodeHandle held(box);
        engine::Ref<engine::Node> show = loadAnimation_Plus_s(
            "Effect_Action/440001/440001_show", std::nullopt, std::nullopt, 0, {}, ActorKey(1),
            [held](const AnimationOwner&, int, int, const std::any&) {
                // The preview may be gone by the time the animation calls back, so both the box
                // and the slot are checked before the standing figure is added.
                engine::Node* at = held.get();
                if (!at || !comingSlot().isOpen()) return;
                engine::Ref<engine::Node> stand =
                    loadAnimation_Plus_s("Effect_Action/440001/440001_stand", std::nullopt,
                                         std::nullopt, -1, {}, ActorKey(1));
                if (!stand) return;
                stand->setPosition(kPetFigureAt);
                stand->setScale(kComingFigureScale);
                at->addChild(stand.get(), 0, kComingFigureTag);
            });
        if (!show) return;
        show->setPosition(kPetFigureAt);
        show->setScale(kComingFigureScale);
        box->addChild(show.get(), 0, kComingFigureTag);
    } else if (name == "翅膀") {
        engine::Ref<engine::Node> stand = loadAnimation_Plus_s(
            "Effect_Action/461105_stand", std::nullopt, std::nullopt, -1, {}, ActorKey(1));
        if (!stand) return;
        stand->setPosition(kWingFigureAt);
        stand->setScale(kComingFigureScale);
        box->addChild(stand.get(), 0, kComingFigureTag);
    } else {
        // The holder carries the position, so the mount's own offset is left alone.
        engine::Ref<engine::Layout> holder = engine::Layout::create();
        holder->setPosition(kMountFigureAt);
        if (engine::Ref<engine::Node> mount = Effect_Get_ZhanQi(kPreviewMount, false)) {
            holder->addChild(mount.get());
        }
        box->addChild(holder.get(), 0, kComingFigureTag);
    }
}

// Where the HUD's equipment button stands on screen; the screen centre without the HUD.
engine::Vec2 hudEquipPoint() {
    engine::Node* root = getPlayerHeadNode();
    engine::Node* button = root ? FindWidByTag(root, hudtag::kEquipment) : nullptr;
    if (!button) return {visibleSize.width / 2, visibleSize.height / 2};
    const engine::Size size = button->getContentSize();
    // World space is the common ground here: each card later maps this point into its own parent's
    // space.
    return button->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The collect button: the cards fly to the HUD's equipment point for 1 s.
void collectEquipCards(const std::vector<engine::Node*>& cards) {
    ScreenSlot& slot = equipOpenSlot();
    for (int tag : {kEquipOpenPictureTag, kEquipOpenRayTag, kEquipOpenGoTag, kEquipOpenCollectTag,
                    kEquipOpenStarsTag}) {
        if (engine::Node* n = slot.find(tag)) n->setVisible(false);
    }
    for (int tag : kEquipCollectHides) {
        if (engine::Node* n = slot.find(tag)) n->setVisible(false);
    }
    const engine::Vec2 goal = hudEquipPoint();
    // Shared, because the time left must carry over from tick to tick and the lambda's own
    // captures are const.
    auto left = std::make_shared<double>(kCollectSeconds);
    std::vector<engine::Ref<engine::Node>> held(cards.begin(), cards.end());
    for (auto& card : held) {
        if (engine::Node* text = FindWidByTag(card.get(), kEquipOpenCardTextTag)) {
            text->setVisible(false);
        }
    }
    slot.timer(
        [held, left, goal](double dt) {
            *left = std::max(0.0, *left - dt);
            const double t = *left;
            for (const auto& card : held) {
                engine::Node* parent = card->getParent();
                if (!parent) continue;
                // Each tick covers the fraction f of the distance still left, so the cards land
                // exactly on the goal when the time reaches 0 and f is 1. After 0.25 s, f is 0.25
                // and the scale 0.7 - 0.4 * 0.25 = 0.6; on landing it is 0.3. Clamping the time at
                // 0 keeps f from passing 1.
                const engine::Vec2 at = card->getPosition();
                const engine::Vec2 to = parent->convertToNodeSpace(goal);
                const float f = static_cast<float>(1 - t);
                card->setPosition({at.x + (to.x - at.x) * f, at.y + (to.y - at.y) * f});
                card->setScale(kCollectScale - kCollectShrink * f);
            }
            return t > 0;
        },
        "新开启装备飞行");
    slot.timer([] { CloseUI_Equip_Open(); }, kCollectRemoveAfter, 0, "新开启装备关闭");
}

}  // namespace

// Shows the popup for an id or leaves it waiting. A fresh id joins at the front and is shown only
// if it is alone; the id in view, or closed within the last second, still counts. The queue's
// timer passes fromQueue for an id that is already in it. Null means there is nothing to push.
engine::Node* UI_NewFunctionOpen(int id, bool fromQueue) {
    Popup& p = popup();
    if (!fromQueue) {
        p.queue.push_front(id);
        if (p.queue.size() > 1) return nullptr;
    }
    ScreenSlot& slot = popupSlot();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("no new-function popup");
    if (!root) return nullptr;
    p.current = id;
    slot.onTap(kNewFunctionGoTag, goToFeature);
    slot.onTap(kNewFunctionCloseTag, CloseUI_NewFunctionOpen);
    addStars(root, kPopupStarsAt);
    if (engine::Node* ring = slot.need(kNewFunctionRingTag)) {
        SetAnchor(ring, 0.5f, 0.5f);
        turnEveryFrame(slot, ring, kRingStep);
    }
    if (engine::Node* text = slot.need(kNewFunctionTextTag)) {
        const DataRow* row = openRow(id);
        // A missing row is logged and gives empty text; the popup still opens, so its close can
        // move the queue on.
        if (!row) engine::logWarn(kTag, kOpenTable, " has no row ", id, "; the popup has no text");
        MMR_EditRichText_Plus(text, row ? row->text("Explain") : std::string(), "居中",
                              std::nullopt, std::nullopt, kExplainWidth);
    }
    FunctionRow* lock = Lock_Function(id);
    if (auto* icon = slot.need<engine::ImageView>(kNewFunctionIconTag); icon && lock) {
        icon->loadTexture(lock->path);
    }
    // Set as soon as the popup is shown, whichever button the player then uses.
    if (lock) lock->Learned = true;
    return root;
}

// Reached from the close button, the go button and the callbacks of feature screens, so it may be
// called twice. The open check ignores the second call; without it a second timer would drop an id
// that had not been shown.
void CloseUI_NewFunctionOpen() {
    ScreenSlot& slot = popupSlot();
    if (!slot.isOpen()) return;
    slot.close();
    // Read before the reset to 0, because new_function_add_list below needs the id.
    const int id = popup().current;
    popup().current = 0;
    Timer_Create(showNextQueued, kQueueDelay, 0, "新功能开启队列");
    new_function_add_list(id);
    do_fun_list();
}

bool Isable_UI_NewFunctionOpen() { return popupSlot().isOpen(); }

void InitUI_NewFunctionOpen() {}

void UpdateUI_NewFunctionOpen() {}

void SetVisibleUI_NewFunctionOpen(bool visible) { popupSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_NewFunctionOpen() { return popupSlot().visible(); }

// A reference to the live queue: it changes with later opens and closes, and during the delay
// after a close it still contains the closed id.
const std::deque<int>& newFunctionQueue() { return popup().queue; }

int newFunctionCurrent() { return popup().current; }

engine::Node* newFunctionPopupRoot() { return popupSlot().root(); }

void g_Equip_Open(const std::vector<int>& ids) { g_EquipOpen_RetDot(ids); }

// Has no queue: a second preview asked for while one is open is dropped and returns null. The slot
// must be open before InitUI_IsComing, which looks up the widgets in it.
engine::Node* UI_IsComing(const std::string& name) {
    ScreenSlot& slot = comingSlot();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("no function preview");
    if (!root) return nullptr;
    InitUI_IsComing(name);
    return root;
}

void InitUI_IsComing(const std::string& name) {
    ScreenSlot& slot = comingSlot();
    if (auto* dim = slot.find<engine::Widget>(kComingDimTag)) {
        dim->setOpacity(kComingDimOpacity);
        ScreenSlot::bindTap(dim, CloseUI_IsComing, {.enableTouch = true});
    }
    const DataRow* row = openRowNamed(name);
    if (!row) engine::logWarn(kTag, kOpenTable, " has no function named ", name);
    if (engine::Node* hidden = slot.need(kComingHiddenTag)) hidden->setVisible(false);
    if (engine::Node* box = slot.need(kComingBoxTag)) {
        // These three names get a figure; others take the picture named in their row, and without
        // a row no picture is loaded.
        if (name == "宠物" || name == "翅膀" || name == "战骑") {
            playComingFigure(box, name);
        } else if (auto* icon = slot.need<engine::ImageView>(kComingIconTag); icon && row) {
            icon->loadTexture(std::string(kMainUiImages) + row->text("path") + ".png");
        }
    }
    if (engine::Node* text = slot.need(kComingTextTag)) {
        MMR_EditRichText_Plus(text, row ? row->text("Explain") : std::string(), {}, std::nullopt,
                              std::nullopt, kComingTextWidth);
    }
    if (auto* kind = slot.need<engine::ImageView>(kComingKindTag)) {
        // Obtained needs a row with isOpen 0. A missing row or field counts as not obtained and
        // gets nkaiqi_1.png.
        const bool obtained = row && row->integer("isOpen", 1) == 0;
        kind->loadTexture(std::string(kMainUiImages) + (obtained ? "nkaiqi_2.png" : "nkaiqi_1.png"));
    }
}

void CloseUI_IsComing() { comingSlot().close(); }

void UpdateUI_IsComing() {}

void SetVisibleUI_IsComing(bool visible) { comingSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_IsComing() { return comingSlot().visible(); }

// Covers ids 40 to 51: 43, for example, gives kq_06_01.png in the mission folder, and several ids
// share kq_06_00.png. Other ids give an empty string.
std::string equipSlotPicture(int id) {
    static const std::map<int, const char*> kPictures = {
        {40, "kq_06_04.png"}, {41, "kq_06_00.png"}, {42, "kq_06_05.png"}, {43, "kq_06_01.png"},
        {44, "kq_06_07.png"}, {45, "kq_06_06.png"}, {46, "kq_06_03.png"}, {47, "kq_06_02.png"},
        {48, "kq_06_00.png"}, {49, "kq_06_00.png"}, {50, "kq_06_08.png"}, {51, "kq_06_00.png"},
    };
    auto it = kPictures.find(id);
    return it == kPictures.end() ? std::string() : std::string(kMissionImages) + it->second;
}

// Unlike the new-function popup this one has no queue: ids passed while it is open are dropped.
engine::Node* UI_Equip_Open(const std::vector<int>& ids) {
    ScreenSlot& slot = equipOpenSlot();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("no equipment-slot popup");
    if (!root) return nullptr;
    InitUI_Equip_Open(ids, root);
    return root;
}

void InitUI_Equip_Open(const std::vector<int>& ids, engine::Node* root) {
    ScreenSlot& slot = equipOpenSlot();
    if (auto* picture = slot.need<engine::ImageView>(kEquipOpenPictureTag)) {
        picture->loadTexture(std::string(kMissionImages) + "kq_01_04.png");
        picture->setLocalZOrder(kEquipOpenZ);
    }
    if (engine::Node* ray = slot.need(kEquipOpenRayTag)) {
        // The anchor goes to the middle so that the ray turns about its own centre; 180 degrees a
        // second makes a full turn every 2 s.
        SetAnchor(ray, 0.5f, 0.5f);
        ray->setLocalZOrder(kEquipOpenZ);
        engine::runAction(ray, engine::RepeatForever(engine::RotateBy(1, 180)));
    }
    if (engine::Ref<engine::Node> stars = Create_Particle(kStars)) {
        stars->setPosition(kEquipStarsAt);
        root->addChild(stars.get(), kStarsZ, kEquipOpenStarsTag);
    }
    // Sorting a copy leaves the caller's list alone. Cards run from the lowest opening level to
    // the highest; equal levels keep the caller's order, and an id without a row counts as level
    // 0.
    std::vector<int> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [](int a, int b) {
        const DataRow* ra = openRow(a);
        const DataRow* rb = openRow(b);
        return (ra ? ra->integer("dwOpenLevel") : 0) < (rb ? rb->integer("dwOpenLevel") : 0);
    });
    std::vector<engine::Node*> cards;
    engine::Node* templ = slot.need(kEquipOpenCardTag);
    if (templ && templ->getParent()) {
        // The layout's card serves only as a pattern. It is hidden before the cloning, so each
        // copy is explicitly made visible.
        templ->setVisible(false);
        const float n = static_cast<float>(sorted.size());
        for (size_t i = 0; i < sorted.size(); ++i) {
            engine::Ref<engine::Node> card = templ->clone();
            card->setVisible(true);
            card->setTag(kEquipOpenCardFirstTag + static_cast<int>(i));
            // Centres the row on x 480 for any count: one card stands at 480, two at 286 and 674,
            // three at 92, 480 and 868.
            const float x = 480 - kEquipCardGap * (n - 1) / 2 + kEquipCardGap * static_cast<float>(i);
            card->setPosition({x, templ->getPositionY()});
            templ->getParent()->addChild(card.get(), kEquipOpenZ);
            if (auto* image = dynamic_cast<engine::ImageView*>(card.get())) {
                image->loadTexture(equipSlotPicture(sorted[i]));
            }
            if (engine::Node* text = FindWidByTag(card.get(), kEquipOpenCardTextTag)) {
                const DataRow* row = openRow(sorted[i]);
                MMR_EditRichText_Plus(text, row ? row->text("Explain") : std::string(), "居中",
                                      std::nullopt, std::nullopt, kExplainWidth);
            }
            // Plain pointers, valid while the parent keeps the cards; collectEquipCards takes its
            // own references when the flight starts.
            cards.push_back(card.get());
        }
    }
    // The ids are captured by value, as the tap comes after this call has returned. They reach the
    // equipment screen in sorted order, and that screen is pushed before the popup closes.
    slot.onTap(kEquipOpenGoTag, [sorted] {
        pushIfAny(UI_Equip_Develop("装备", {}, {}, sorted));
        CloseUI_Equip_Open();
    });
    slot.onTap(kEquipOpenCollectTag, [cards] { collectEquipCards(cards); });
}

void CloseUI_Equip_Open() { equipOpenSlot().close(); }

engine::Node* UI_Function_NEW() {
    ScreenSlot& slot = functionNewSlot();
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("no new-function screen");
    if (!root) return nullptr;
    InitUI_Function_NEW();
    return root;
}

void InitUI_Function_NEW() {
    ScreenSlot& slot = functionNewSlot();
    // The layout is the flying icon's too, which shows neither the ring nor the beam.
    if (engine::Node* ring = slot.need(kFunctionNewRingTag)) {
        ring->setVisible(true);
        SetAnchor(ring, 0.5f, 0.5f);
        turnEveryFrame(slot, ring, kRingStep);
    }
    if (engine::Node* beam = slot.need(kFunctionNewBeamTag)) {
        beam->setVisible(true);
        // Anchored at the middle of one end, the beam is stretched by the scale of 17 away from
        // that end only.
        SetAnchor(beam, 0.5f, 0);
        beam->setScaleY(17);
    }
    // Btn_9999_Click closes the screen but is bound to no widget: only the close removes it.
}

void CloseUI_Function_NEW() { functionNewSlot().close(); }

void UpdateUI_Function_NEW() {}

void SetVisibleUI_Function_NEW(bool visible) { functionNewSlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_Function_NEW() { return functionNewSlot().visible(); }

// Ties the close to the layout name and button tag at load, besides the tap bound when the popup
// opens. If both run for one tap, the open check in CloseUI_NewFunctionOpen ignores the second.
void loadUnlockPopupsModule() {
    Res_Btns_CallFuns(kNewFunctionLayout, kNewFunctionCloseTag,
                      [](engine::Widget*, int) { CloseUI_NewFunctionOpen(); });
}

// Clears the queue and the current id but closes no screen.
void resetUnlockPopups() { popup() = Popup{}; }

}  // namespace client
