/*
 * Plays the story's full-screen overlays: the opening caption and camera pan, the line-up of four
 * sliding figures, the curtain that hides the change to the starry setting, and the closing title.
 * Each has a screen slot and a global holding its continuation. Opening one that is already open
 * returns null and leaves the new continuation unused. Its animation is a chain of frame timers
 * that check the slot first and end once it has closed, so closing early stops whatever step is
 * running. The last step calls the overlay's own close function, which passes control to the
 * continuation.
 */
#include "client/story/Overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>

#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/story/Continuation.h"
#include "client/frame/Timer.h"
#include "client/story/Prologue.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryPictures.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// A cloud drifting over the map: rowsBelowTop counts 64-pixel rows down from the map's top edge,
// startX is in pixels and speed in pixels a second.
struct CloudSpec {
    const char* image;
    int tag;
    int rowsBelowTop;
    float startX;
    float speed;
};
constexpr CloudSpec kClouds[] = {
    {"res/UIEditor/zerarurezudare/wing/cloud_L.png", kCloudLeftTag, 1, 4224, 75},
    {"res/UIEditor/zerarurezudare/wing/cloud_R.png", kCloudRightTag, 6, 4928, 30},
};
constexpr int kCloudZ = 999999;
constexpr float kCloudScale = 2;

constexpr int kCaptionSize = 40;
constexpr float kCaptionY = 150;
// Opacity units a second, so a full fade of 255 takes 1.7 s.
constexpr double kCaptionRate = 150;
constexpr double kCaptionHold = 1;
// The pan rates are in cells a second.
constexpr double kPanXRate = 3;
constexpr double kPanYRate = 3.2;
constexpr double kPanEasing = 0.05;
// Per second: from 0.05 the easing reaches its floor of 0.005 after 22.5 s.
constexpr double kPanEasingFall = 0.002;
constexpr double kPanEasingFloor = 0.005;
constexpr double kPanLockColumn = 43;

struct OpeningOverlay {
    std::function<void()> continuation;
};
OpeningOverlay g_cg02;

ScreenSlot& cg02() {
    static ScreenSlot slot;
    return slot;
}

// Without a main role this is cell (0, 0), so the pan's arithmetic still has a value to work with.
engine::Vec2 roleCell() {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return {};
    return {static_cast<float>(me->LogicPos->x), static_cast<float>(me->LogicPos->y)};
}

// The pan across the map once the caption has gone, and the lock as it passes column 43.
void startPan() {
    const engine::Size view = engine::visibleSize();
    struct Pan {
        double kx, ky, easing = kPanEasing;
        bool locked = false;
    };
    // kx and ky say how many cells the camera target lies left of and below the role. 128 is two
    // cells, so the divisions give half the view in cells: a view of 1280 by 720 starts at kx = 82
    // - 10 - 5 = 67 and ky = 5.625.
    auto pan = std::make_shared<Pan>(Pan{82 - view.width / 128 - 5, view.height / 128});
    Timer_Create(
        [pan](double dt) {
            if (!cg02().isOpen() || pan->locked) return false;
            // A falling kx moves the target right, a rising ky moves it down; from 67 the target
            // needs 8 s to come to 43.
            pan->kx -= kPanXRate * dt;
            pan->ky += kPanYRate * dt;
            pan->easing = std::max(kPanEasingFloor, pan->easing - kPanEasingFall * dt);
            const engine::Vec2 cell = roleCell();
            Camera_SetChangeRange(pan->easing);
            Camera_SetMoothPos((cell.x - pan->kx) * 64, (cell.y - pan->ky) * 64);
            // Tests where the camera really is, not its target. With the role in column 50 the
            // lock comes once x passes (50 - 43) * 64 = 448.
            if (Camera_GetPos().x > (cell.x - kPanLockColumn) * 64) {
                pan->locked = true;
                Camera_Lock(true);
                // The skip button may close the overlay during this second; the delayed close then
                // finds it shut and does nothing.
                delayRunFunc(1, CloseUI_CG_02);
                return false;
            }
            return true;
        },
        "CG02镜头");
}

// Fades the caption in, holds it and fades it out, about 4.4 s in all, and starts the pan only
// when the caption has vanished.
void startCaption(engine::Node* root) {
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::Text> caption =
        engine::Text::create(kOpeningCaption, "Arial", kCaptionSize);
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(view.width / 2, kCaptionY);
    caption->setOpacity(0);
    root->addChild(caption.get());
    struct Fade {
        int phase = 0;  // 0 in, 1 hold, 2 out
        double value = 0;
        double held = 0;
    };
    auto fade = std::make_shared<Fade>();
    // The timer keeps its own reference, so the text stays valid even after the overlay has let go
    // of it.
    engine::Ref<engine::Text> held = caption;
    Timer_Create(
        [fade, held](double dt) {
            if (!cg02().isOpen()) return false;
            if (fade->phase == 0) {
                fade->value = std::min(255.0, fade->value + kCaptionRate * dt);
                if (fade->value >= 255) fade->phase = 1;
            } else if (fade->phase == 1) {
                fade->held += dt;
                if (fade->held >= kCaptionHold) fade->phase = 2;
                // The opacity stays at 255 during the hold, so there is nothing to write.
                return true;
            } else {
                fade->value = std::max(0.0, fade->value - kCaptionRate * dt);
            }
            held->setOpacity(static_cast<int>(fade->value));
            if (fade->phase == 2 && fade->value <= 0) {
                startPan();
                return false;
            }
            return true;
        },
        "CG02标题");
}

// The clouds hang on the map and not on the overlay, so they move with the scene, and
// CloseUI_CG_02 has to take them off itself.
void addClouds() {
    engine::Node* map = game_Map_Return();
    if (!map) return;
    for (const CloudSpec& c : kClouds) {
        // A cloud left under the same tag is replaced, so that opening again does not stack a
        // second one.
        if (engine::Node* old = map->getChildByTag(c.tag)) old->removeFromParent();
        engine::Ref<engine::ImageView> cloud = engine::ImageView::create(c.image);
        cloud->setAnchorPoint({0.5f, 0.5f});
        cloud->setScale(kCloudScale);
        cloud->setPosition(c.startX, 64.0f * (kPrologueMapHeight - c.rowsBelowTop));
        map->addChild(cloud.get(), kCloudZ, c.tag);
        engine::Ref<engine::Node> held(cloud.get());
        const float speed = c.speed;
        Timer_Create(
            [held, speed](double dt) {
                // The held reference keeps the node alive after its removal from the map, so a
                // missing parent is the sign that the cloud is gone.
                if (!cg02().isOpen() || !held->getParent()) return false;
                held->setPositionX(held->getPositionX() + static_cast<float>(speed * dt));
                return true;
            },
            "CG02云");
    }
}

// The closing overlay.
constexpr const char* kCurtain = "res/img/123.png";
constexpr const char* kClosingTitle = "res/UIEditor/zerarurezudare/logo/shuimo/xs_10_06.png";
// Opacity units a second: each of the four fades takes 2.55 s.
constexpr double kClosingRate = 100;
constexpr double kClosingHold = 1;

struct ClosingOverlay {
    std::function<void()> continuation;
};
ClosingOverlay g_cg11;

ScreenSlot& cg11() {
    static ScreenSlot slot;
    return slot;
}

// The starry setting.
constexpr const char* kStarryBackdrop = "res/UIEditor/zerarurezudare/mission/hj_01_7_7_1.png";
// In pixels on the map; divided by 64 this is cell (37, 30).
constexpr float kBackdropX = 2368, kBackdropY = 1920;
constexpr int kBackdropZ = -99;
// The backdrop is scaled to two and a half times the view in each direction.
constexpr float kBackdropSpread = 2.5f;
// Where a member of the cast is put in the starry setting, in map cells.
struct CastPlace {
    const char* key;
    int x, y;
};
constexpr CastPlace kCastPlaces[] = {{"NPC-50032", 39, 16},
                                     {"Player-5555551", 40, 15},
                                     {"Player-5555552", 42, 14},
                                     {"Player-5555553", 43, 16}};

// The backdrop's colour walks one unit a frame per channel towards targets drawn from 1 to
// 255, new ones once all three are reached; it stops for good off the story map.
void startColourDrift(engine::Node* backdrop) {
    // The three channels start at black, the colour set on the backdrop below, so the first step
    // shows no jump.
    struct Drift {
        int now[3] = {0, 0, 0};
        int target[3] = {0, 0, 0};
    };
    auto drift = std::make_shared<Drift>();
    auto draw = [drift] {
        for (int& t : drift->target) t = static_cast<int>(engine::randomSource().uniformInt(1, 255));
    };
    draw();
    backdrop->setColor({0, 0, 0});
    const engine::NodeHandle held(backdrop);
    Timer_Create(
        [drift, draw, held] {
            engine::Node* b = held.get();
            // Run by run the backdrop is looked up anew, since it may have been removed or
            // replaced in the meantime.
            if (!b || !IsInJuQingFuBen()) return false;
            bool reached = true;
            for (int c = 0; c < 3; ++c) {
                // The two tests cannot undo each other: after a step up the value is at most the
                // target, so the second one does not fire.
                if (drift->now[c] < drift->target[c]) ++drift->now[c];
                if (drift->now[c] > drift->target[c]) --drift->now[c];
                reached = reached && drift->now[c] == drift->target[c];
            }
            b->setColor({static_cast<uint8_t>(drift->now[0]), static_cast<uint8_t>(drift->now[1]),
                         static_cast<uint8_t>(drift->now[2])});
            // Channels that arrive early wait for the slowest one, and then all three get new
            // targets together.
            if (reached) draw();
            return true;
        },
        "星空变色");
}

// The line-up overlay.
constexpr const char* kLineUpDim = "res/UIEditor/GUI/zhezhao2.png";
constexpr int kLineUpDimOpacity = 204;
constexpr int64_t kGuideFigure = 40049;
constexpr int64_t kGuideMount = 300;
constexpr const char* kMountHolder = "res/img/ept.png";
constexpr float kMountBelow = -35;
constexpr float kMountHolderX = 5;
constexpr float kMountSquash = 0.7f;
// About 31 updates a second, for the bobbing alone.
constexpr double kBobPeriod = 0.032;
constexpr double kBobHeight = 10;
// Progress units a second on a scale of 255, so each figure takes about 0.64 s to slide in.
constexpr double kSlideRate = 400;
constexpr double kLineUpClose = 2;
constexpr const char* kDiscipleKeys[] = {"Player-5555551", "Player-5555552", "Player-5555553"};
constexpr const char* kTag = "prologue";

// The figures are kept in slide order, the guide first; slideFigure uses the index both for the
// place and for the direction.
struct LineUpOverlay {
    std::function<void()> continuation;
    std::vector<engine::NodeHandle> figures;
};
LineUpOverlay g_cg09;

ScreenSlot& cg09() {
    static ScreenSlot slot;
    return slot;
}

// The endless stand animation of a look id facing down, or nothing (with a line when the id
// is not a positive number).
engine::Ref<engine::Node> standOf(int64_t id) {
    if (id <= 0) {
        engine::logWarn(kTag, "line-up: look id " + std::to_string(id) + " draws nothing");
        return nullptr;
    }
    const std::string n = std::to_string(id);
    // Id 40049 gives "Role_Action/40049/40049_stand/A4".
    return loadAnimation_Plus_s("Role_Action/" + n + "/" + n + "_stand/A4", 0.5, 0.5, -1, {},
                                int64_t{123});
}

std::string mountPicture(int64_t flyId) {
    // The hundreds of the id choose the picture: 300 gives 3.png, and 512 gives 5.png.
    return "res/img/Ani/zhanqi/" + std::to_string(flyId / 100) + ".png";
}

// The flying mount behind a figure: its holder squashed to 0.7 of its height, the picture
// turned over for the mounts that face the other way.
void addMount(engine::Node* figure, int64_t flyId) {
    // Ids below 100 divide to 0 and have no picture; the figure is then left without a mount.
    if (flyId / 100 <= 0) {
        engine::logWarn(kTag, "line-up: mount " + std::to_string(flyId) + " draws nothing");
        return;
    }
    engine::Ref<engine::ImageView> holder = engine::ImageView::create(kMountHolder);
    holder->setPosition(kMountHolderX, kMountBelow);
    holder->setScaleY(kMountSquash);
    engine::Ref<engine::ImageView> mount = engine::ImageView::create(mountPicture(flyId));
    const int64_t kind = flyId / 100;
    if (kind == 1 || kind == 5 || kind == 6) mount->setRotation(180);
    holder->addChild(mount.get());
    // The negative order puts the mount behind the body layers, which use 0 and above.
    figure->addChild(holder.get(), -1);
}

// Built from fixed ids, without an actor record, so the guide appears whoever is in the scene.
engine::Ref<engine::Node> guideFigure() {
    engine::Ref<engine::Node> figure = engine::Node::create();
    engine::Ref<engine::ImageView> sword = engine::ImageView::create(mountPicture(kGuideMount));
    sword->setPosition(0, kMountBelow);
    figure->addChild(sword.get(), -1);
    if (engine::Ref<engine::Node> body = standOf(kGuideFigure)) figure->addChild(body.get(), 0);
    return figure;
}

// A disciple composed from its actor record: clothing on top, the weapon under it, the right
// and then the left wing under both, the mount behind everything.
engine::Ref<engine::Node> discipleFigure(const char* key, bool& bobs) {
    // An empty node is returned for a missing actor, so the other figures keep their places and
    // the slides still run in turn.
    engine::Ref<engine::Node> figure = engine::Node::create();
    bobs = false;
    const Actor_Data* a = Player_GetPlayers(ActorKey(key));
    if (!a) {
        engine::logWarn(kTag, std::string("line-up: no actor ") + key + "; its figure is empty");
        return figure;
    }
    struct Part {
        int64_t id;
        int z;
    };
    // The right wing's id decides for both; with a 0 there the left wing is not drawn either.
    const bool wings = a->R_ChiBang_Ani_ID != 0;
    for (const Part& p : {Part{a->YiFu_Ani_ID, 4}, Part{a->WuQi_Ani_ID, 3},
                          Part{wings ? a->R_ChiBang_Ani_ID : 0, 2},
                          Part{wings ? a->L_ChiBang_Ani_ID : 0, 1}}) {
        // 0 means the part is not worn, so it is passed over here without the warning standOf
        // would log.
        if (p.id == 0) continue;
        if (engine::Ref<engine::Node> layer = standOf(p.id)) figure->addChild(layer.get(), p.z);
    }
    if (a->FLY_ID != 0) {
        addMount(figure.get(), a->FLY_ID);
        bobs = true;
    }
    return figure;
}

// Moves the height only, while slideFigure moves the horizontal position only, so both timers can
// work on one figure at once.
void startBobbing(engine::Node* figure, float baseY) {
    const engine::NodeHandle held(figure);
    auto t = std::make_shared<double>(0);
    Timer_Create(
        [held, t, baseY](double dt) {
            engine::Node* f = held.get();
            if (!cg09().isOpen() || !f) return false;
            *t += dt;
            // Swings 10 pixels either way around baseY; the factor 2 makes one full swing last
            // about 3.14 s.
            f->setPositionY(baseY + static_cast<float>(kBobHeight * std::sin(2 * *t)));
            return true;
        },
        kBobPeriod, std::nullopt, std::string("CG09浮动"));
}

// Figure i slides to its place; on arrival the next one starts, and 2 s after the last the
// overlay closes.
void slideFigure(size_t i) {
    if (!cg09().isOpen()) return;
    if (i >= g_cg09.figures.size()) {
        delayRunFunc(kLineUpClose, CloseUI_CG_09);
        return;
    }
    // Figures from alternate sides: with a width of 1280 the places are 160, 480, 800 and 1120,
    // figure 0 starting at 2080 on the right and figure 1 at -1440 on the left.
    const float w = engine::visibleSize().width;
    const float end = w / 8 + static_cast<float>(i) * w / 4;
    const float start = end + (i % 2 == 0 ? 1.5f : -1.5f) * w;
    auto progress = std::make_shared<double>(0);
    Timer_Create(
        [i, start, end, progress](double dt) {
            if (!cg09().isOpen()) return false;
            engine::Node* f = g_cg09.figures[i].get();
            *progress = std::min(255.0, *progress + kSlideRate * dt);
            // A figure that is gone is skipped, but its progress runs on, so the ones after it
            // still get their turn.
            if (f) {
                // A quarter sine wave, fast at first and slowing to a stop: half the progress
                // already covers about 71 percent of the way.
                const double a = std::numbers::pi / 2 * *progress / 255;
                f->setPositionX(start + (end - start) * static_cast<float>(std::sin(a)));
                setOpacity(f, static_cast<int>(*progress), std::nullopt, true);
            }
            if (*progress < 255) return true;
            slideFigure(i + 1);
            return false;
        },
        "CG09滑入");
}

// The fly-up overlay.
constexpr float kFlyUpCurtainScale = 5;
// Opacity units a second, about 1.3 s for each fade.
constexpr double kFlyUpRate = 200;
constexpr double kFlyUpHold = 0.8;

struct FlyUpOverlay {
    std::function<void()> continuation;
};
FlyUpOverlay g_cg09_2;

ScreenSlot& cg09_2() {
    static ScreenSlot slot;
    return slot;
}

// Runs twice for one overlay. Fading in, it ends by changing the map, waits 0.8 s and calls itself
// to fade out; fading out, it ends by closing the overlay.
void fadeCurtain(engine::Node* curtain, bool in) {
    const engine::NodeHandle held(curtain);
    auto value = std::make_shared<double>(in ? 0 : 255);
    Timer_Create(
        [held, value, in](double dt) {
            engine::Node* c = held.get();
            if (!cg09_2().isOpen() || !c) return false;
            *value = in ? std::min(255.0, *value + kFlyUpRate * dt)
                        : std::max(0.0, *value - kFlyUpRate * dt);
            c->setOpacity(static_cast<int>(*value));
            if (in && *value < 255) return true;
            if (!in && *value > 0) return true;
            if (!in) {
                CloseUI_CG_09_2();
                return false;
            }
            // Done only at full opacity, so that the curtain covers the jump of the map and the
            // actors.
            ChangeMapJustForJuQing();
            delayRunFunc(kFlyUpHold, [held] {
                // The overlay may have been closed during the hold, so both the curtain and the
                // slot are checked before fading out.
                if (engine::Node* n = held.get(); n && cg09_2().isOpen()) fadeCurtain(n, false);
            });
            return false;
        },
        in ? "CG09_2渐入" : "CG09_2渐出");
}

}  // namespace

engine::Node* UI_CG_09(std::function<void()> continuation) {
    if (cg09().isOpen()) return nullptr;
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::Layout> root = engine::Layout::create();
    root->setContentSize(view);
    cg09().hold(root.get());
    // Replaces the whole state, so the figures of an earlier line-up do not remain in the list
    // that slideFigure indexes.
    g_cg09 = {std::move(continuation), {}};
    engine::Ref<engine::ImageView> dim = engine::ImageView::create(kLineUpDim);
    dim->setAnchorPoint({0.5f, 0.5f});
    dim->setPosition(view.width / 2, view.height / 2);
    // These factors fill the view for a picture of 96 by 64 pixels.
    dim->setScaleX(view.width / 96);
    dim->setScaleY(view.height / 64);
    dim->setOpacity(kLineUpDimOpacity);
    dim->setTouchEnabled(true);
    // The dimmed picture takes the touches, so they don't reach what lies beneath the line-up.
    dim->setSwallowTouches(true);
    root->addChild(dim.get(), 0, kLineUpDimTag);
    const float baseY = view.height / 2;
    for (int i = 0; i < kLineUpFigures; ++i) {
        // Stays true for the guide, which therefore bobs; discipleFigure sets it for the others,
        // true only with a mount.
        bool bobs = true;
        // The disciple keys are indexed by i - 1, so kLineUpFigures must not exceed the three keys
        // plus the guide.
        engine::Ref<engine::Node> figure =
            i == 0 ? guideFigure() : discipleFigure(kDiscipleKeys[i - 1], bobs);
        const float end = view.width / 8 + static_cast<float>(i) * view.width / 4;
        // Must match the start computed in slideFigure, or the figure would jump on the first
        // frame of its slide.
        figure->setPosition(end + (i % 2 == 0 ? 1.5f : -1.5f) * view.width, baseY);
        root->addChild(figure.get(), 1);
        setOpacity(figure.get(), 0, std::nullopt, true);
        if (bobs) startBobbing(figure.get(), baseY);
        g_cg09.figures.emplace_back(figure.get());
    }
    slideFigure(0);
    return root.get();
}

// The slot is closed and the figures cleared before the continuation is called, so that the
// continuation finds the line-up shut and can open it again.
void CloseUI_CG_09() {
    if (!cg09().isOpen()) return;
    cg09().close();
    g_cg09.figures.clear();
    runContinuation(g_cg09.continuation);
}

bool isOpenUI_CG_09() { return cg09().isOpen(); }

// An entry is null when its figure no longer exists; the positions in the list stay the same.
std::vector<engine::Node*> lineUpFigures() {
    std::vector<engine::Node*> out;
    for (const engine::NodeHandle& f : g_cg09.figures) out.push_back(f.get());
    return out;
}

// The curtain itself is the overlay's root here, and it takes no touches.
engine::Node* UI_CG_09_2(std::function<void()> continuation) {
    if (cg09_2().isOpen()) return nullptr;
    engine::Ref<engine::ImageView> curtain = engine::ImageView::create(kCurtain);
    curtain->setAnchorPoint({0.5f, 0.5f});
    curtain->setPosition(0, 0);
    curtain->setScale(kFlyUpCurtainScale);
    curtain->setTouchEnabled(false);
    curtain->setOpacity(0);
    cg09_2().hold(curtain.get());
    // Stored before the fade starts, because the end of the fade chain closes the overlay and
    // needs it.
    g_cg09_2.continuation = std::move(continuation);
    fadeCurtain(curtain.get(), true);
    return curtain.get();
}

void CloseUI_CG_09_2() {
    if (!cg09_2().isOpen()) return;
    cg09_2().close();
    runContinuation(g_cg09_2.continuation);
}

bool isOpenUI_CG_09_2() { return cg09_2().isOpen(); }

// Does nothing off the story map. On it, the function can be repeated: the old backdrop is
// replaced, and cast members who are absent are passed over.
void ChangeMapJustForJuQing() {
    if (!IsInJuQingFuBen()) return;
    if (engine::Node* map = game_Map_Return()) {
        if (engine::Node* old = map->getChildByTag(kStarryBackdropTag)) old->removeFromParent();
        engine::Ref<engine::ImageView> backdrop = engine::ImageView::create(kStarryBackdrop);
        backdrop->setAnchorPoint({0.5f, 0.5f});
        backdrop->setPosition(kBackdropX, kBackdropY);
        backdrop->setTouchEnabled(false);
        const engine::Size view = engine::visibleSize();
        const engine::Size size = backdrop->getContentSize();
        // A picture without a size would make the scale a division by zero, so it then keeps its
        // own scale.
        if (size.width > 0 && size.height > 0) {
            backdrop->setScaleX(view.width / size.width * kBackdropSpread);
            backdrop->setScaleY(view.height / size.height * kBackdropSpread);
        }
        map->addChild(backdrop.get(), kBackdropZ, kStarryBackdropTag);
        startColourDrift(backdrop.get());
    }
    // The main role moves only when a position has been stored; without one it stays where it
    // stands.
    if (const std::optional<MapCell> cell = returnTmpPos()) {
        Player_SetPos(std::nullopt, cell->x, cell->y);
    }
    for (const CastPlace& c : kCastPlaces) {
        if (!Player_GetPlayers(ActorKey(c.key))) continue;
        Player_SetPos(ActorKey(c.key), c.x, c.y);
        Player_SetFaceTo(ActorKey(c.key), 4);
    }
    // Comes after the main role's move, since the monster is placed relative to it: with the role
    // at (41, 15) it goes to (39, 17).
    if (const Actor_Data* me = Player_GetPlayers(); me && Player_GetPlayers(ActorKey("Monster-999"))) {
        Player_SetPos(ActorKey("Monster-999"), me->LogicPos->x - 2, me->LogicPos->y + 2);
    }
}

engine::Node* UI_CG_11(std::function<void()> continuation) {
    if (cg11().isOpen()) return nullptr;
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::Layout> root = engine::Layout::create();
    cg11().hold(root.get());
    g_cg11.continuation = std::move(continuation);
    engine::Ref<engine::ImageView> curtain = engine::ImageView::create(kCurtain);
    curtain->setAnchorPoint({0.5f, 0.5f});
    curtain->setPosition(view.width / 2, view.height / 2);
    const engine::Size size = curtain->getContentSize();
    // Guards the two divisions against a picture without a size.
    if (size.width > 0 && size.height > 0) {
        curtain->setScaleX(view.width / size.width);
        curtain->setScaleY(view.height / size.height);
    }
    curtain->setTouchEnabled(true);
    curtain->setSwallowTouches(true);
    root->addChild(curtain.get());
    engine::Ref<engine::ImageView> title = engine::ImageView::create(kClosingTitle);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(view.width / 2, view.height / 2);
    root->addChild(title.get());
    setOpacity(curtain.get(), 0, std::nullopt, true);
    setOpacity(title.get(), 0, std::nullopt, true);
    // value is an opacity from 0 to 255 in the fading phases, but counts seconds in the hold, so
    // it has to be set anew at each change of phase. The whole sequence takes about 11.2 s.
    struct Steps {
        int phase = 0;  // 0 curtain in, 1 title in, 2 hold, 3 title out, 4 curtain out
        double value = 0;
    };
    auto st = std::make_shared<Steps>();
    // Plain pointers to children of the root that the slot holds; the timer therefore checks that
    // the overlay is open before it touches them.
    engine::Node* c = curtain.get();
    engine::Node* t = title.get();
    Timer_Create(
        [st, c, t](double dt) {
            if (!cg11().isOpen()) return false;
            switch (st->phase) {
                case 0:
                case 1: {
                    st->value = std::min(255.0, st->value + kClosingRate * dt);
                    setOpacity(st->phase == 0 ? c : t, static_cast<int>(st->value), std::nullopt, true);
                    if (st->value >= 255) {
                        ++st->phase;
                        // Together with the next line this puts value back to 0 after either fade,
                        // for the title's opacity in phase 1 and for the hold's seconds in phase
                        // 2.
                        st->value = st->phase == 2 ? 0 : st->value;
                        if (st->phase == 1) st->value = 0;
                    }
                    return true;
                }
                case 2:
                    st->value += dt;
                    if (st->value >= kClosingHold) {
                        st->phase = 3;
                        st->value = 255;
                    }
                    return true;
                default: {
                    st->value = std::max(0.0, st->value - kClosingRate * dt);
                    setOpacity(st->phase == 3 ? t : c, static_cast<int>(st->value), std::nullopt, true);
                    if (st->value > 0) return true;
                    // The title goes first over the still opaque curtain; then value returns to
                    // 255 and the curtain fades through the same branch.
                    if (st->phase == 3) {
                        st->phase = 4;
                        st->value = 255;
                        return true;
                    }
                    CloseUI_CG_11();
                    return false;
                }
            }
        },
        "CG11");
    return root.get();
}

// As with the line-up, the slot is closed before the continuation is called; a second call finds
// it shut and does not run the continuation again.
void CloseUI_CG_11() {
    if (!cg11().isOpen()) return;
    cg11().close();
    runContinuation(g_cg11.continuation);
}

bool isOpenUI_CG_11() { return cg11().isOpen(); }

// The button sits with its top right corner in that of the view. It is not attached to anything
// yet, so the caller has to add it to a node.
engine::Ref<engine::Node> makeSkipButton(std::function<void()> onTap) {
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::ImageView> button = engine::ImageView::create(kSkipButtonImage);
    button->setAnchorPoint({1, 1});
    button->setPosition(view.width, view.height);
    ScreenSlot::bindTap(button.get(), std::move(onTap), {.enableTouch = true});
    return button;
}

// Sets up the camera, the skip button and the clouds at once, while the pan waits for the
// caption's timer. Skipping and reaching the end of the pan both go through CloseUI_CG_02.
engine::Node* UI_CG_02(std::function<void()> continuation) {
    if (cg02().isOpen()) return nullptr;
    engine::Ref<engine::Node> root = ReturnTouchEnabledFalseLayer();
    cg02().hold(root.get());
    g_cg02.continuation = std::move(continuation);
    aimOpeningCamera(0.1);
    root->addChild(makeSkipButton(CloseUI_CG_02).get());
    addClouds();
    startCaption(root.get());
    return root.get();
}

void CloseUI_CG_02() {
    if (!cg02().isOpen()) return;
    // The clouds are children of the map, so closing the slot would not remove them.
    if (engine::Node* map = game_Map_Return()) {
        for (const CloudSpec& c : kClouds) {
            if (engine::Node* cloud = map->getChildByTag(c.tag)) cloud->removeFromParent();
        }
    }
    // Called while the slot is still open, unlike in the other three close functions, so
    // isOpenUI_CG_02() is still true at this point.
    runContinuation(g_cg02.continuation);
    cg02().close();
}

bool isOpenUI_CG_02() { return cg02().isOpen(); }

void g_ShowFireTips(bool) {}

// Drops the stored continuations without running them, along with the list of line-up figures.
void resetOverlays() {
    g_cg02 = {};
    g_cg09 = {};
    g_cg09_2 = {};
    g_cg11 = {};
}

}  // namespace client
