// The level path ("幻境03"): the ten levels of a page as nodes on a winding path inside the
// progress screen's scroll view, the role's figure on the current level and the tap that takes
// up its event; and the fight HUD, on the realm trial HUD's layout "境界界面06", with its 300 s
// countdown and its leave button. The reply handlers of the module are in DreamlandMsg.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// The path.
constexpr const char* kPathLayout = "幻境03";
// Each row holds the layout tags of one node's button image, effect and line. Row 0 belongs to
// node 1, so lookups subtract one from the node number.
struct PathNode {
    int btnImgTag, effectTag, lineTag;
};
constexpr std::array<PathNode, kDreamlandNodesPerPage> kNodes{{{57311, 57321, 57331},
                                                                {57312, 57322, 57332},
                                                                {57313, 57323, 57333},
                                                                {57314, 57324, 57334},
                                                                {57315, 57325, 57335},
                                                                {57316, 57326, 57336},
                                                                {57317, 57327, 57337},
                                                                {57318, 57328, 57338},
                                                                {57319, 57329, 57339},
                                                                {57320, 57330, 57340}}};
constexpr int kPlatform = 57341;
constexpr int kFigureTag = 57342, kLockIconTag = 57343;
constexpr int kFigureZ = 10;
constexpr const char* kLockIcon = "res/UIEditor/zerarurezudare/mission/hj_01_6.png";
constexpr const char* kFigureOwner = "dreamland-figure";
constexpr int kFrameSpriteTag = 1;
// The share of the distance between two neighbouring nodes that a line covers. The offsets below
// are added to half the first node's size to place the start of the line.
constexpr double kLineShare = 0.7;
constexpr float kLineOffsetX = 40, kLineOffsetY = 20;
constexpr double kBobHeight = 5;
constexpr int kNoAttemptMsg = 138003;
// From this node on the path is scrolled to its far end: node 5 scrolls to 0 percent, node 6 to
// 100.
constexpr int kFirstScrolledNode = 6;
// Indexed by event kind, so an entry must stay at its kind's number. tapDreamlandCurrentNode looks
// up 1, 2 and 4.
constexpr const char* kKindTexts[] = {
    "",
    "发现了一处藏宝地，奇怪的是这里一片狼藉。定眼望去，好像是排行榜上的强人！他看起来十分的虚弱，"
    "定是他刚才击败了守护宝物的妖怪并抢走了宝物！趁机干掉他，抢走这些宝物！",
    "发现了一处藏宝地，但是有一只妖怪守在这里。妖怪旁边有一个大宝箱，里面肯定有很多宝物！还想什么？抢！",
    "",
    "发现了一大堆宝藏！但是旁边有一只巨大妖兽！它的身上充满了暴虐的气息，想得到这些宝藏充满不易，"
    "但是看起来好东西很多的样子！",
};
constexpr const char* kFleeText = "逃跑可跳过本次历险，无法获得宝藏，只能获得经验奖励。是否跳过？";

// The fight HUD.
constexpr const char* kHudLayout = "境界界面06";
// The tags are shared with the trial HUD because the layout is the same, so a change in realmtag
// reaches both screens.
constexpr int kLeave = realmtag::kTrialLeave, kHudPicture = realmtag::kTrialPicture;
constexpr int kRecommendPower = realmtag::kTrialPower, kRecommendDamage = realmtag::kTrialDamage;
constexpr int kDamage = realmtag::kTrialDps, kCountdown = realmtag::kTrialCountdown;
constexpr int kPointerTag = 57407;
constexpr const char* kHudPictureFile = "res/UIEditor/zerarurezudare/mission/FB01_04.png";
constexpr const char* kPointerFile = "res/img/10575.png";
constexpr const char* kLeaveText =
    "战斗尚未结束，是否继续退出？中途退出仍然会扣除1次历险次数";
constexpr double kPointerSwing = 10, kPointerSpeed = 5;
constexpr float kPointerGap = 10;

// The slot is a function-local static: it is built on the first call, and every later opening and
// closing works on the same object.
ScreenSlot& path() {
    static ScreenSlot slot(kPathLayout, dreamlandSlotOptions(kPathLayout, false));
    return slot;
}

ScreenSlot& hud() {
    static ScreenSlot slot(kHudLayout, dreamlandSlotOptions(kHudLayout));
    return slot;
}

// The stored progress outlives the screen. Closing the path clears the figure and the timer id but
// leaves the progress, so the next opening draws the same node.
struct PathModel {
    DreamlandPathState stored;
    engine::NodeHandle figure;
    int platformTimer = 0;
};

PathModel& pathModel() {
    static PathModel m;
    return m;
}

// These start values are put back by CloseUI_DreamlandFuben, not by the opening. UI_DreamlandFuben
// takes the time as it finds it, so a fight starts at 300 s because the HUD before it was closed.
struct HudModel {
    double secondsLeft = kDreamlandFightSeconds;
    bool passed = false;
    int countdownTimer = 0;
    int pointerTimer = 0;
};

HudModel& hudModel() {
    static HudModel m;
    return m;
}

// Gives null outside 1..10 instead of indexing past the table. drawLines relies on this when it
// asks for the node after the tenth.
engine::Widget* nodeAt(int node) {
    if (node < 1 || node > kDreamlandNodesPerPage) return nullptr;
    return path().find<engine::Widget>(kNodes[static_cast<size_t>(node - 1)].btnImgTag);
}
// There is no range check here, so the caller must pass 1..10. The loops do, and updates store the
// current node through dreamlandNodeOf, which yields that range.
engine::Node* effectAt(int node) {
    return path().find(kNodes[static_cast<size_t>(node - 1)].effectTag);
}

// Stretches and turns the lines by the positions the nodes have in the layout. It runs once per
// opening, since progress updates change the look of the nodes but not their places.
void drawLines() {
    engine::Widget* first = nodeAt(1);
    if (!first) return;
    const engine::Size firstSize = first->getContentSize();
    for (int i = 1; i <= kDreamlandNodesPerPage; ++i) {
        engine::Node* line = path().need(kNodes[static_cast<size_t>(i - 1)].lineTag);
        if (!line) continue;
        engine::Widget* from = nodeAt(i);
        engine::Widget* to = nodeAt(i + 1);
        // The tenth node has no follower on its page, so its line is hidden, as is a line with a
        // node absent from the layout at either end.
        if (i == kDreamlandNodesPerPage || !from || !to) {
            line->setVisible(false);
            continue;
        }
        const double dx = to->getPosition().x - from->getPosition().x;
        const double dy = to->getPosition().y - from->getPosition().y;
        const double d = std::sqrt(dx * dx + dy * dy);
        const float lineWidth = line->getContentSize().width;
        // Both values are divisors below: two nodes on the same spot give a distance of 0, and a
        // line image may have no width.
        if (d <= 0 || lineWidth <= 0) {
            line->setVisible(false);
            continue;
        }
        line->setAnchorPoint({0, 0});
        line->setPosition(firstSize.width / 2 + kLineOffsetX, firstSize.height / 2 + kLineOffsetY);
        // With neighbours 30 apart in x and 40 in y, d is 50. A line image 70 wide then gets the
        // scale 0.7 * 50 / 70 = 0.5 and is drawn 35 long.
        line->setScaleX(static_cast<float>(kLineShare * d / lineWidth));
        // dy / d is 0 for a level step and 1 for a step straight up, so the turn runs from 0 to
        // -90 degrees; a downward step turns the other way.
        line->setRotation(static_cast<float>(-(dy / d) * 90));
    }
}

// The figure may already have gone with its parent node. The handle then gives null and there is
// only the handle to clear.
void removeFigure() {
    if (engine::Node* old = pathModel().figure.get()) old->removeFromParent();
    pathModel().figure = engine::NodeHandle();
}

// The position is in the parent's coordinates. A name that does not load is skipped, so the figure
// appears without that part instead of failing as a whole.
void addAnimation(engine::Node* parent, const std::string& name, engine::Vec2 at,
                  std::optional<int> outline = std::nullopt, bool pulsing = false) {
    engine::Ref<engine::Node> anim =
        loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, AnimationOwner(kFigureOwner));
    if (!anim) return;
    anim->setPosition(at);
    parent->addChild(anim.get());
    // The outline goes on the animation's frame sprite, its root's one child.
    if (outline) FUN_Shader_MiaoBian(anim->getChildByTag(kFrameSpriteTag), *outline, !pulsing);
}

// The old figure goes first, so a move to another node leaves one figure and not two. Without role
// data the suit and weapon are left out and the two hand effects still mark the node.
void buildFigure(int node) {
    removeFigure();
    engine::Widget* place = nodeAt(node);
    const Actor_Data* role = Player_GetPlayers();
    if (!place) return;
    engine::Ref<engine::Node> figure = engine::Node::create();
    const engine::Size size = place->getContentSize();
    figure->setPosition(size.width / 2, size.height / 2);
    place->addChild(figure.get(), kFigureZ, kFigureTag);
    pathModel().figure = engine::NodeHandle(figure.get());
    if (role) {
        const std::string suit = std::to_string(role->YiFu_Ani_ID);
        const std::string weapon = std::to_string(role->WuQi_Ani_ID);
        addAnimation(figure.get(), "Role_Action/" + suit + "/" + suit + "_stand/A4", {0, 0});
        const int mode = role->WuQi_ShaderMode;
        std::optional<int> outline;
        bool pulsing = false;
        // Modes 1 to 5 are steady outlines and 6 to 10 are the same five pulsing: mode 3 gives
        // outline 3, mode 8 gives 8 - 5 = 3 with pulsing. Any other mode leaves the outline empty,
        // and addAnimation then applies no shader.
        if (mode >= 1 && mode <= 5) outline = mode;
        if (mode >= 6 && mode <= 10) {
            outline = mode - 5;
            pulsing = true;
        }
        addAnimation(figure.get(), "Role_Action/" + weapon + "/" + weapon + "_stand/A4", {0, 0},
                     outline, pulsing);
    }
    addAnimation(figure.get(), "Effect_Action/hand02_start", {0, 0});
    addAnimation(figure.get(), "Effect_Action/hand01_start", {0, 0});
}

// Can be repeated on the same node: the icon is looked up by its tag, so a locked node keeps its
// one icon and an unlocked node loses it. A null node is accepted because nodeAt may return one.
void lockNode(engine::Widget* node, bool locked) {
    if (!node) return;
    node->setColor(locked ? g_color.Gray : g_color.White);
    engine::Node* icon = node->getChildByTag(kLockIconTag);
    if (!locked) {
        if (icon) icon->removeFromParent();
        return;
    }
    if (icon) return;
    engine::Ref<engine::ImageView> lock = engine::ImageView::create(kLockIcon);
    lock->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = node->getContentSize();
    lock->setPosition(size.width / 2, size.height / 2);
    node->addChild(lock.get(), 1, kLockIconTag);
}

// Nodes up to lastOpen are open and the rest are locked: 4 leaves nodes 1 to 4 white and greys 5
// to 10. otherPage uses the two ends, 0 to lock the whole page and 10 to open it.
void tintNodes(int lastOpen) {
    for (int i = 1; i <= kDreamlandNodesPerPage; ++i) lockNode(nodeAt(i), i > lastOpen);
}

// Switches off the current node as well, so returnNormal has to call wakeCurrent after this; in
// the other order no node could be tapped.
void quietNodes() {
    for (int i = 1; i <= kDreamlandNodesPerPage; ++i) {
        if (engine::Node* effect = effectAt(i)) effect->setVisible(false);
        if (engine::Widget* node = nodeAt(i)) node->setTouchEnabled(false);
    }
}

void wakeCurrent() {
    const int node = pathModel().stored.node;
    if (engine::Node* effect = effectAt(node)) effect->setVisible(true);
    if (engine::Widget* w = nodeAt(node)) w->setTouchEnabled(true);
}

void scrollForNode() { scorllToPercent(pathModel().stored.node >= kFirstScrolledNode ? 100 : 0); }

// Shows a page that does not hold the current level. The stored node is left alone, which lets
// returnNormal bring the current page back without a new message from the server.
void otherPage(bool locked) {
    if (!path().isOpen()) return;
    removeFigure();
    quietNodes();
    tintNodes(locked ? 0 : kDreamlandNodesPerPage);
}

// Closing the progress screen also closes this path, so nothing here may touch the path's nodes
// after that call.
void fight() {
    sendDreamlandEnter();
    CloseUI_DreamlandHurdles();
}

// The request is not sent here but handed to the prompt as its callback.
void flee() {
    PushUI(UI_FuBen_Trips(dreamlandRun(g_rich_color.PaleGold, kFleeText), sendDreamlandFlee,
                          nullptr));
}

// One fixed 0 before the minutes is enough because the time starts at 300 s and only falls. 300
// gives 05:00; 61.6 rounds to 62 and gives 01:02.
void writeCountdown() {
    const int64_t whole = std::lround(hudModel().secondsLeft);
    char buf[32];
    std::snprintf(buf, sizeof buf, "0%lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    if (auto* label = hud().find<engine::Text>(kCountdown)) label->setString(buf);
}

void leaveFight() {
    sendDreamlandLeave();
    PushUI(UI_Dreamland());
}

// Once the fight is passed the button leaves at once. Before that it shows a prompt about the lost
// attempt, with leaveFight as the callback.
void tapLeave() {
    if (hudModel().passed) {
        leaveFight();
        return;
    }
    PushUI(UI_FuBen_Trips(dreamlandRun(g_rich_color.ShiningGold, kLeaveText), leaveFight, nullptr));
}

}  // namespace

void updateChildNodeData(int scene, int nodeLessOne, int eventId) {
    UpdateUI_DreamlandChildNode(scene, nodeLessOne, eventId);
}

// An empty argument keeps the stored value. nodeLessOne counts from 0, so 6 becomes node 7, and
// dreamlandNodeOf wraps a 10 round to node 1. The values are stored with the path closed too, and
// the next opening draws them.
void UpdateUI_DreamlandChildNode(std::optional<int> scene, std::optional<int> nodeLessOne,
                                 std::optional<int> eventId) {
    DreamlandPathState& s = pathModel().stored;
    if (scene) s.scene = *scene;
    if (nodeLessOne) s.node = dreamlandNodeOf(*nodeLessOne + 1);
    if (eventId) s.eventId = *eventId;
    if (path().isOpen()) returnNormal();
}

// The caller puts the returned root into its own parent, as buildPathArea does. Null means that
// the path is already open or that its layout did not open, and then there is nothing to add.
engine::Node* UI_DreamlandChildNode() {
    if (path().isOpen()) return nullptr;
    engine::Layout* root = path().open("no dreamland level path");
    if (!root) return nullptr;
    InitUI_DreamlandChildNode();
    return root;
}

void InitUI_DreamlandChildNode() {
    drawLines();
    const int current = pathModel().stored.node;
    buildFigure(current);
    for (int i = 1; i <= kDreamlandNodesPerPage; ++i) {
        if (engine::Widget* node = nodeAt(i)) {
            ScreenSlot::bindTap(node, [i] {
                // The comparison is made at the tap and not at the binding, so the bindings stay
                // right when an update moves the current node.
                if (i == pathModel().stored.node) tapDreamlandCurrentNode();
            });
            node->setTouchEnabled(false);
        }
    }
    // Has to follow the loop, which turns touch off on all ten nodes; this turns it on again for
    // the current one.
    wakeCurrent();
    tintNodes(current);
    if (engine::Node* platform = path().need(kPlatform)) {
        const engine::NodeHandle handle(platform);
        const float y0 = platform->getPositionY();
        // The phase is shared so that it lives on between firings. It grows by 1 a second, so the
        // platform swings 5 up and down around y0 about once in 6.3 s.
        auto t = std::make_shared<double>(0);
        pathModel().platformTimer = path().timer(
            [handle, y0, t](double dt) {
                engine::Node* node = handle.get();
                if (!node) return false;
                *t += dt;
                node->setPositionY(static_cast<float>(y0 + kBobHeight * std::sin(*t)));
                return true;
            },
            "幻境平台浮动");
    }
    scrollForNode();
}

void CloseUI_DreamlandChildNode() {
    path().deleteTimer(pathModel().platformTimer);
    pathModel().platformTimer = 0;
    pathModel().figure = engine::NodeHandle();
    path().close();
}

void SetVisibleUI_DreamlandChildNode(bool visible) { path().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandChildNode() { return path().visible(); }

void returnNormal() {
    if (!path().isOpen()) return;
    const int current = pathModel().stored.node;
    buildFigure(current);
    tintNodes(current);
    quietNodes();
    wakeCurrent();
    scrollForNode();
}

void allChildLocked() { otherPage(true); }
void allChildUnlocked() { otherPage(false); }

const DreamlandPathState& dreamlandPathState() { return pathModel().stored; }

// Attempts are checked first, so with none left neither a prompt nor a request follows. Kind 3
// enters without a prompt and, unlike fight, leaves the progress screen open. The remaining kinds
// do nothing: event 100, for example, gives kind 0.
void tapDreamlandCurrentNode() {
    if (g_getLeftTimes() <= 0) {
        pushMsg(kNoAttemptMsg);
        return;
    }
    const int kind = dreamlandEventKind(pathModel().stored.eventId);
    if (kind == 1 || kind == 2 || kind == 4) {
        PushUI(UI_DreamlandRunAway(dreamlandRun(g_rich_color.PaleGold, kKindTexts[kind]), fight,
                                   flee, nullptr));
    } else if (kind == 3) {
        sendDreamlandEnter();
    }
}

engine::Node* UI_DreamlandFuben() {
    if (hud().isOpen()) return nullptr;
    engine::Layout* root = hud().open("no dreamland fight HUD");
    if (!root) return nullptr;
    hud().onTap(kLeave, tapLeave);
    dreamlandPicture(hud().need(kHudPicture), kHudPictureFile);
    for (int tag : {kRecommendPower, kRecommendDamage, kDamage}) {
        if (auto* line = hud().find<engine::Text>(tag)) line->setString("");
    }
    // Subtracts the time the timer hands over instead of a fixed second, so a late firing does not
    // slow the clock. At 0 it writes 00:00, clears its id and stops; it does not leave the fight
    // by itself.
    hudModel().countdownTimer = hud().timer(
        [](double dt) {
            HudModel& m = hudModel();
            m.secondsLeft = std::max(0.0, m.secondsLeft - dt);
            writeCountdown();
            if (m.secondsLeft > 0) return true;
            m.countdownTimer = 0;
            return false;
        },
        1.0, std::nullopt, "幻境副本倒计时");
    return root;
}

void CloseUI_DreamlandFuben() {
    HudModel& m = hudModel();
    m.secondsLeft = kDreamlandFightSeconds;
    m.passed = false;
    hud().deleteTimer(m.countdownTimer);
    hud().deleteTimer(m.pointerTimer);
    m.countdownTimer = m.pointerTimer = 0;
    hud().close();
}

std::optional<bool> GetVisibleUI_DreamlandFuben() { return hud().visible(); }

void g_setFubenHavePassed(bool flag) { hudModel().passed = flag; }

// Can be called repeatedly: the pointer is looked up by its tag beside the leave button, so a
// second call adds neither another image nor another timer. With the HUD closed or outside the
// fight maps it does nothing.
void checkPointer() {
    if (!hud().isOpen() || !dreamlandIsFightMap(GameScene_GetNowMapID())) return;
    engine::Node* leave = hud().need(kLeave);
    if (!leave || !leave->getParent() || leave->getParent()->getChildByTag(kPointerTag)) return;
    engine::Ref<engine::ImageView> pointer = engine::ImageView::create(kPointerFile);
    FUN_Shader_MiaoBian(pointer.get(), 1, true);
    pointer->setRotation(90);
    pointer->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = leave->getContentSize();
    // The image is turned by 90 degrees, so its height lies along x. With the button at x 800 and
    // an image 60 high, the centre is 800 - 30 - 10 = 760. The swing of 10 then brings the image's
    // edge just up to the button.
    const engine::Vec2 at{leave->getPosition().x - pointer->getContentSize().height / 2 - kPointerGap,
                          leave->getPosition().y + size.height / 2};
    pointer->setPosition(at);
    leave->getParent()->addChild(pointer.get(), leave->getLocalZOrder() + 1, kPointerTag);
    const engine::NodeHandle handle(pointer.get());
    auto t = std::make_shared<double>(0);
    hudModel().pointerTimer = hud().timer(
        [handle, at, t](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            *t += kPointerSpeed * dt;
            node->setPositionX(static_cast<float>(at.x + kPointerSwing * std::sin(*t)));
            return true;
        },
        "幻境副本指引");
}

// Rounds in the same way as the label, so a reader gets the number the player sees.
int dreamlandFubenSecondsLeft() { return static_cast<int>(std::lround(hudModel().secondsLeft)); }
bool dreamlandFubenPassed() { return hudModel().passed; }

void resetDreamlandPath() {
    pathModel() = PathModel();
    hudModel() = HudModel();
}

}  // namespace client
