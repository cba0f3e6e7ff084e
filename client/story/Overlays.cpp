#include "client/story/Overlays.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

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
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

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
constexpr double kCaptionRate = 150;
constexpr double kCaptionHold = 1;
constexpr double kPanXRate = 3;
constexpr double kPanYRate = 3.2;
constexpr double kPanEasing = 0.05;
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
    auto pan = std::make_shared<Pan>(Pan{82 - view.width / 128 - 5, view.height / 128});
    Timer_Create(
        [pan](double dt) {
            if (!cg02().isOpen() || pan->locked) return false;
            pan->kx -= kPanXRate * dt;
            pan->ky += kPanYRate * dt;
            pan->easing = std::max(kPanEasingFloor, pan->easing - kPanEasingFall * dt);
            const engine::Vec2 cell = roleCell();
            Camera_SetChangeRange(pan->easing);
            Camera_SetMoothPos((cell.x - pan->kx) * 64, (cell.y - pan->ky) * 64);
            if (Camera_GetPos().x > (cell.x - kPanLockColumn) * 64) {
                pan->locked = true;
                Camera_Lock(true);
                delayRunFunc(1, CloseUI_CG_02);
                return false;
            }
            return true;
        },
        "CG02镜头");
}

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

void addClouds() {
    engine::Node* map = game_Map_Return();
    if (!map) return;
    for (const CloudSpec& c : kClouds) {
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
constexpr float kBackdropX = 2368, kBackdropY = 1920;
constexpr int kBackdropZ = -99;
constexpr float kBackdropSpread = 2.5f;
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
            if (!b || GameScene_GetNowMapID() != kPrologueMap) return false;
            bool reached = true;
            for (int c = 0; c < 3; ++c) {
                if (drift->now[c] < drift->target[c]) ++drift->now[c];
                if (drift->now[c] > drift->target[c]) --drift->now[c];
                reached = reached && drift->now[c] == drift->target[c];
            }
            b->setColor({static_cast<uint8_t>(drift->now[0]), static_cast<uint8_t>(drift->now[1]),
                         static_cast<uint8_t>(drift->now[2])});
            if (reached) draw();
            return true;
        },
        "星空变色");
}

}  // namespace

void ChangeMapJustForJuQing() {
    if (GameScene_GetNowMapID() != kPrologueMap) return;
    if (engine::Node* map = game_Map_Return()) {
        if (engine::Node* old = map->getChildByTag(kStarryBackdropTag)) old->removeFromParent();
        engine::Ref<engine::ImageView> backdrop = engine::ImageView::create(kStarryBackdrop);
        backdrop->setAnchorPoint({0.5f, 0.5f});
        backdrop->setPosition(kBackdropX, kBackdropY);
        backdrop->setTouchEnabled(false);
        const engine::Size view = engine::visibleSize();
        const engine::Size size = backdrop->getContentSize();
        if (size.width > 0 && size.height > 0) {
            backdrop->setScaleX(view.width / size.width * kBackdropSpread);
            backdrop->setScaleY(view.height / size.height * kBackdropSpread);
        }
        map->addChild(backdrop.get(), kBackdropZ, kStarryBackdropTag);
        startColourDrift(backdrop.get());
    }
    if (const std::optional<MapCell> cell = returnTmpPos()) {
        Player_SetPos(std::nullopt, cell->x, cell->y);
    }
    for (const CastPlace& c : kCastPlaces) {
        if (!Player_GetPlayers(ActorKey(c.key))) continue;
        Player_SetPos(ActorKey(c.key), c.x, c.y);
        Player_SetFaceTo(ActorKey(c.key), 4);
    }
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
    struct Steps {
        int phase = 0;  // 0 curtain in, 1 title in, 2 hold, 3 title out, 4 curtain out
        double value = 0;
    };
    auto st = std::make_shared<Steps>();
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

void CloseUI_CG_11() {
    if (!cg11().isOpen()) return;
    cg11().close();
    runContinuation(g_cg11.continuation);
}

bool isOpenUI_CG_11() { return cg11().isOpen(); }

engine::Ref<engine::Node> makeSkipButton(std::function<void()> onTap) {
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::ImageView> button = engine::ImageView::create(kSkipButtonImage);
    button->setAnchorPoint({1, 1});
    button->setPosition(view.width, view.height);
    ScreenSlot::bindTap(button.get(), std::move(onTap), {.enableTouch = true});
    return button;
}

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
    if (engine::Node* map = game_Map_Return()) {
        for (const CloudSpec& c : kClouds) {
            if (engine::Node* cloud = map->getChildByTag(c.tag)) cloud->removeFromParent();
        }
    }
    runContinuation(g_cg02.continuation);
    cg02().close();
}

bool isOpenUI_CG_02() { return cg02().isOpen(); }

void g_ShowFireTips(bool) {}

void resetOverlays() {
    g_cg02 = {};
    g_cg11 = {};
}

}  // namespace client
