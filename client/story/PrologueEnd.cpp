// Scenes 10 and 11 of the prologue: the duel with the beast behind the weapon-switch hint, the
// loss of the role's gear and the whirl, and the closing overlay that reaches save point 3.
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "client/effects/ActorLooks.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/StagePieces.h"
#include "client/story/StoryFights.h"
#include "client/story/StoryPictures.h"
#include "client/story/StoryText.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/SkillCast.h"
#include "engine/core/Log.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// These keys must match those under which scene 9 created its cast, because scene 10 takes over
// the same actors.
constexpr const char* kGuideKey = "NPC-50032";
constexpr const char* kDiscipleKeys[] = {"Player-5555551", "Player-5555552", "Player-5555553"};
// Serves both as the model to create and as the row to read in the monster table for the HP limit.
constexpr int64_t kBeastModel = 2608;
constexpr int kBeastX = 37, kBeastY = 16;
constexpr int kRealmLevel = 14;

// The hint of the weapon switch.
constexpr const char* kSwitchIcon = "res/img/skill_icon/13902.png";
constexpr const char* kSwitchLabel = "res/UIEditor/zerarurezudare/logo/shuimo/xs_05.png";
constexpr const char* kSwitchText = "点击技能一次";
constexpr const char* kSwitchBurst = "Skill_Action/43112_bomb";

// The duel.
constexpr const char* kDefeatHint = "res/UIEditor/zerarurezudare/logo/shuimo/xs_09.png";
// In units of scale per second: the hint shrinks from 3 to 1 in 0.25 s.
constexpr double kHintShrink = 8;
constexpr const char* kDefeatLine = "这……这是怎么回事？";
constexpr const char* kDefeatCrySkipped = "救命啊！";
constexpr const char* kDefeatCry = "我的兵器、坐骑……竟都要离我而去了！";
constexpr const char* kGuideLine1 = "入星空者，必破祖境，否则魂飞魄散。";
constexpr const char* kGuideLine2 =
    "此乃位面之兽，祖境之神。击败它，方可通行。本座赐你一道撼魂剑阵，助你一战！";

// The whirl.
constexpr int kMountTag = 29, kWeaponTag = 12, kLeftWingTag = 11, kRightWingTag = 19;
constexpr int kBodyTag = 1, kPlateTag = 8;
constexpr int kDoorTag = 456;
constexpr int kAuraTag = 123789456;

constexpr int64_t kStoryOwner = 123;

// The callbacks of scene 10 ask this when they run, since the skip button is still up while they
// wait.
bool skipped() { return prologue().skipped; }

void heroLine(const char* text, std::function<void()> next) {
    storyLine(heroPortrait(), heroName(), text, std::move(next));
}
void guideLine(const char* text, std::function<void()> next) {
    storyLine(kGuidePortrait, kGuideName, text, std::move(next));
}

// The beast of the duel, made the selected target.
void beastComes() {
    const ActorKey beast(kPrologueBoss);
    Player_Create(beast, kBeastModel, CellPos{kBeastX, kBeastY});
    // Set before Player_Update, as for the cast of scene 9.
    if (Actor_Data* b = Player_GetPlayers(beast)) b->nRealmLvl = kRealmLevel;
    Player_Update(beast);
    SetNowSelectedTar(beast);
    // The beast has to stand idle while the hint is up; skillClick turns the flag on again.
    prologue().monsterAi = false;
}

void startDuel();

// Tapping the shown weapon-switch icon: the switch, then the duel.
void skillClick(engine::NodeHandle layer) {
    // The monsters are let loose only now, with the switch made and the duel's timers started in
    // the same tap. The layer is reached through a handle, so one that is already gone is simply
    // passed over.
    setTouchBlocker(false);
    prologue().monsterAi = true;
    g_31015_Click();
    if (engine::Node* l = layer.get()) l->removeFromParent();
    startDuel();
}

void defeat();

// The hint to defeat the beast, every 5 s while none is up.
void startDefeatHints() {
    // Shared by the ticks of the outer timer, so that each one can tell whether the previous hint
    // is still on screen.
    auto hint = std::make_shared<engine::NodeHandle>();
    Timer_Create(
        [hint] {
            // defeat deletes the beast, and that is what ends this timer and takes a remaining
            // hint down.
            if (!IsInJuQingFuBen() || !Player_GetPlayers(ActorKey(kPrologueBoss))) {
                if (engine::Node* h = hint->get()) h->removeFromParent();
                return false;
            }
            // A hint lasts about 0.25 s of shrinking plus 2 s of rest, so it is normally gone by
            // the next tick 5 s later; this covers the case where it is not.
            if (hint->alive()) return true;
            const engine::Size view = engine::visibleSize();
            engine::Ref<engine::ImageView> image = engine::ImageView::create(kDefeatHint);
            image->setTouchEnabled(false);
            image->setAnchorPoint({0.5f, 0.5f});
            image->setPosition(view.width / 2, view.height - 150);
            image->setScale(3);
            PushUI(image.get());
            *hint = engine::NodeHandle(image.get());
            // The inner timer and the delayed removal hold this handle and not the node, because
            // the hint may be removed from elsewhere in between.
            const engine::NodeHandle h(image.get());
            Timer_Create(
                [h](double dt) {
                    engine::Node* n = h.get();
                    if (!n) return false;
                    if (!Player_GetPlayers(ActorKey(kPrologueBoss))) {
                        n->removeFromParent();
                        return false;
                    }
                    // Works from the node's present scale: a tick of 0.05 s takes 3 down to 2.6.
                    // The floor of 1 doubles as the sign that the shrinking is over.
                    const float scale =
                        std::max(1.0f, n->getScale() - static_cast<float>(kHintShrink * dt));
                    n->setScale(scale);
                    if (scale > 1) return true;
                    delayRunFunc(2, [h] {
                        if (engine::Node* m = h.get()) m->removeFromParent();
                    });
                    return false;
                },
                "tipsToDefeatMonShrink");
            return true;
        },
        5.0, std::nullopt, std::string("tipsToDefeatMon"));
}

void startDuel() {
    Timer_Create(
        [] {
            const Actor_Data* beast = Player_GetPlayers(ActorKey(kPrologueBoss));
            if (!IsInJuQingFuBen() || !beast) return false;
            // Until the beast has attributes and an HP value there is nothing to compare, so the
            // check is tried again 0.2 s later.
            if (!beast->Attribute || !beast->Attribute->HP) return true;
            const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
            const DataRow* row = monsters ? monsters->row(kBeastModel) : nullptr;
            // The limit comes from the monster table; the actor's own HPMax serves only when the
            // table or the row is not found.
            const int64_t maxHp = row ? row->integer("dwMaxHP") : beast->Attribute->HPMax;
            // Doubling the HP avoids a division. With a limit of 1000, an HP of 500 still waits
            // and 499 ends the duel.
            if (static_cast<double>(*beast->Attribute->HP) * 2 >= static_cast<double>(maxHp)) {
                return true;
            }
            // Returning false right after this call ends the check, so the defeat is set off once
            // per duel.
            defeat();
            return false;
        },
        0.2, std::nullopt, std::string("checkBossHp"));
    startDefeatHints();
}

void equipRemove();
void playerRotate();

void defeat() {
    const ActorKey beast(kPrologueBoss);
    Actor_Data* b = Player_GetPlayers(beast);
    // The beast strikes the role with this skill, and the role's HP is then set to 0 directly, so
    // the outcome does not depend on the damage dealt.
    Player_UseSkill(beast, FindSkillIndexByIDandLevel(800010, 1), Player_GetMainRole(), 0, 0,
                    b ? b->FaceTo : 0);
    if (Actor_Data* me = Player_GetPlayers(); me && me->Attribute) me->Attribute->HP = 0;
    delayRunFunc(0.5, [] {
        // The half second before this leaves the beast on the map for its cast. Its removal also
        // stops the defeat hints.
        for (const char* k : {kPrologueBoss, kProloguePet}) {
            if (Player_GetPlayers(ActorKey(k))) Player_Delete(ActorKey(k));
        }
        delayRunFunc(0.5, [] {
            // Stays on through the talk and the whirl until CG_11 lifts it.
            setTouchBlocker(true);
            heroLine(kDefeatLine, [] {
                heroLine(skipped() ? kDefeatCrySkipped : kDefeatCry, [] {
                    // Both start together: the gear takes 1 / 0.3 = 3.3 s and the whirl 720 / 150
                    // = 4.8 s, so the gear is gone about 1.5 s before scene 11 begins.
                    equipRemove();
                    playerRotate();
                });
            });
        });
    });
}

// The role's gear circles away and fades; at the end the ids go and the role is redrawn.
void equipRemove() {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Sender) return;
    struct Piece {
        engine::NodeHandle node;
        engine::Vec2 home;
        double phase;
        float lift;
    };
    auto pieces = std::make_shared<std::vector<Piece>>();
    // The phases are thirds of a circle, with 6.28 / 3 = 2.0933, so mount, weapon and wings keep
    // apart. The two wings share a phase and circle together.
    for (auto [tag, phase, lift] : {std::tuple{kMountTag, 0.0, 0.0f},
                                    std::tuple{kWeaponTag, 2.0933333, 1.0f},
                                    std::tuple{kLeftWingTag, 4.1866667, 0.0f},
                                    std::tuple{kRightWingTag, 4.1866667, 0.0f}}) {
        // A role without some piece has no node under its tag, and that piece is left out.
        if (engine::Node* n = me->Sender->getChildByTag(tag)) {
            pieces->push_back({engine::NodeHandle(n), n->getPosition(), phase, lift});
        }
    }
    auto p = std::make_shared<double>(0);
    Timer_Create(
        [pieces, p](double dt) {
            // Leaving the map stops the effect before the ids are cleared, so the gear is not
            // taken away there.
            if (!IsInJuQingFuBen()) return false;
            *p = std::min(1.0, *p + 0.3 * dt);
            for (const Piece& piece : *pieces) {
                engine::Node* n = piece.node.get();
                if (!n) continue;
                // On the last tick each piece returns to its own place, unrotated, before the role
                // is updated without it.
                if (*p >= 1) {
                    n->setPosition(piece.home);
                    n->setRotation(0);
                    continue;
                }
                // The pieces make about two turns on a widening circle. Halfway, at p = 0.5, the
                // mount has an angle of 6.28 and a radius of 180, so it sits near (180, 0), turned
                // by -360 degrees at opacity 127.
                const double a = 4 * 3.14 * *p + piece.phase;
                n->setRotation(static_cast<float>(-720 * *p));
                n->setPosition(static_cast<float>(360 * *p * std::cos(a)),
                               static_cast<float>(360 * *p * std::sin(a)) + piece.lift);
                setOpacity(n, static_cast<int>(255 * (1 - *p)), std::nullopt, true);
            }
            if (*p < 1) return true;
            if (Actor_Data* role = Player_GetPlayers()) {
                // The ids must be cleared before Player_Update, which would otherwise work from
                // the old gear.
                role->WuQi_Ani_ID = 0;
                role->L_ChiBang_Ani_ID = 0;
                role->R_ChiBang_Ani_ID = 0;
                role->FLY_ID = 0;
            }
            Player_Update();
            return false;
        },
        "equipRemove");
}

// The role whirls away through a door; at 720 degrees scene 11 begins.
void playerRotate() {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Sender) return;
    engine::Node* role = me->Sender.get();
    if (engine::Ref<engine::Node> door =
            loadAnimation_Plus_s("Effect_Action/door", 0.5, 0.5, -1, {}, kStoryOwner)) {
        door->setScale(6);
        // The low order puts the door behind the role's other parts.
        role->addChild(door.get(), -999, kDoorTag);
    }
    if (engine::Node* plate = role->getChildByTag(kPlateTag)) plate->setVisible(false);
    // The timer runs for several seconds, and the role's node may be replaced or removed
    // meanwhile; the handle then comes back empty and the timer ends.
    const engine::NodeHandle roleNode(role);
    auto angle = std::make_shared<double>(0);
    auto aura = std::make_shared<bool>(false);
    Timer_Create(
        [roleNode, angle, aura](double dt) {
            engine::Node* r = roleNode.get();
            if (!r) return false;
            engine::Node* body = r->getChildByTag(kBodyTag);
            // When the map is left in mid-whirl, the body gets its rotation and opacity back and
            // scene 11 is not started.
            if (!IsInJuQingFuBen()) {
                if (body) {
                    body->setRotation(0);
                    setOpacity(body, 255, std::nullopt, true);
                }
                return false;
            }
            *angle = std::min(720.0, *angle + 150 * dt);
            // Falls from 1 to 0 as the angle grows and drives both opacity and size: at 360
            // degrees the body is at half scale with opacity 127.
            const double k = 1 - *angle / 720;
            if (body) {
                body->setRotation(static_cast<float>(*angle));
                setOpacity(body, static_cast<int>(255 * k), std::nullopt, true);
                body->setScale(static_cast<float>(k));
            }
            // Reached after about 3.3 s, roughly when the gear has vanished. The flag keeps the
            // aura from being added again on later ticks.
            if (*angle > 500 && !*aura) {
                *aura = true;
                if (engine::Ref<engine::Node> fumo = Effect_Get_FuMo(300)) {
                    r->addChild(fumo.get(), 0, kAuraTag);
                }
            }
            if (*angle < 720) return true;
            if (body) body->setRotation(0);
            // Door and aura hang on the role's own node, so they are removed explicitly and do not
            // reappear when the role is shown again.
            for (int tag : {kDoorTag, kAuraTag}) {
                if (engine::Node* n = r->getChildByTag(tag)) n->removeFromParent();
            }
            r->setVisible(false);
            CG_11();
            return false;
        },
        "playerRotate");
}

// The end of scene 10's set-up, in both forms.
void settleScene10() {
    // Undoes what depart switched: following, offline mode and the touch blocker. After an early
    // skip, depart may not have run, and the calls then just set the normal values.
    prologue().petFollow = true;
    setOfflineMode(false);
    setTouchBlocker(false);
}

}  // namespace

void weaponSwitchHint() {
    engine::Ref<engine::Node> layer = ReturnTouchEnabledFalseLayer();
    const engine::Size view = engine::visibleSize();
    engine::Ref<engine::ImageView> icon = engine::ImageView::create(kSwitchIcon);
    icon->setAnchorPoint({0.5f, 0.5f});
    // The anchor is the icon's centre, so half its width plus 5 leaves a gap of 5 units to the
    // right edge of the view.
    icon->setPosition(view.width - icon->getContentSize().width / 2 - 5, 220);
    icon->setVisible(false);
    engine::Ref<engine::Scale9Sprite> label = engine::Scale9Sprite::create(kSwitchLabel);
    label->setAnchorPoint({0, 0});
    // The label is 140 wide and starts at -140, so it ends exactly at the icon's left edge.
    label->setPosition(-140, 20);
    label->setPreferredSize({140, 33});
    engine::Ref<engine::Node> text = engine::Node::create();
    text->setAnchorPoint({0, 0});
    text->setPosition(7, 30);
    label->addChild(text.get());
    MMR_EditRichText_Plus(text.get(), storyRun(0, 20, g_rich_color.BightOrange, kSwitchText),
                          "左对齐", std::nullopt, std::nullopt, 125);
    icon->addChild(label.get());
    if (engine::Ref<engine::Node> burst =
            loadAnimation_Plus_s(kSwitchBurst, 0.5, 0.5, 0, {}, kStoryOwner)) {
        icon->addChild(burst.get());
    }
    const engine::NodeHandle held(layer.get());
    // The tap keeps a handle to the layer, not a reference: the icon belongs to the layer, and
    // owning it from the icon's callback would keep both alive in a circle.
    ScreenSlot::bindTap(icon.get(), [held] { skillClick(held); }, {.enableTouch = true});
    layer->addChild(icon.get());
    PushUI(layer.get());
    // From here on the scene can no longer be skipped.
    removeSkipOverlay();
    const engine::NodeHandle shown(icon.get());
    delayRunFunc(0.5, [shown] {
        // The skills are taught before the icon is looked up, so they are learned even if the
        // layer has gone within the half second.
        for (int64_t id : {100100, 100200, 100300, 100400}) LearnNewSkill_UI_Main_Skill(id, 1);
        deleteTimerForJuqing(4);
        UpdateUI_Main_Skill();
        engine::Node* i = shown.get();
        if (!i) return;
        i->setVisible(true);
        // Added only once the icon is shown, so the hands start their animation in view.
        for (auto [name, x, y] : {std::tuple{"Effect_Action/hand01_start", 83.0f, 47.0f},
                                  std::tuple{"Effect_Action/hand02_start", 40.0f, 37.0f}}) {
            if (engine::Ref<engine::Node> hand =
                    loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, kStoryOwner)) {
                hand->setPosition(x, y);
                i->addChild(hand.get());
            }
        }
    });
}

void CG_10(std::optional<bool> wasSkipped) {
    prologue().scene = 10;
    // The fly-up overlay's close after a skip: the skipped form has already run.
    if (!wasSkipped.value_or(false) && skipped()) return;
    // The short form drops the talk and the cast's exit. It starts the camera hold itself, because
    // a skip during scene 9 may come before depart has done so.
    if (wasSkipped.value_or(false)) {
        weaponSwitchHint();
        beastComes();
        ChangeMapJustForJuQing();
        startCameraHold();
        removeSkipOverlay();
        settleScene10();
        return;
    }
    guideLine(kGuideLine1, [] {
        if (skipped()) return;
        if (engine::Node* world = game_MainLayer_Return()) {
            if (engine::Ref<engine::Node> fx = loadAnimation_Plus_s("Skill_Action/43014_bomb",
                                                                    0.5, 0.5, 0, {}, kStoryOwner)) {
                const engine::Size view = engine::visibleSize();
                fx->setPosition(view.width / 2, view.height / 2);
                world->addChild(fx.get(), 9999);
            }
        }
        delayRunFunc(0.5, [] {
            // A skip in this half second has already brought the beast through the other branch;
            // without the check it would be created a second time.
            if (!skipped()) beastComes();
        });
        delayRunFunc(1, [] {
            if (skipped()) return;
            guideLine(kGuideLine2, [] {
                if (skipped()) return;
                std::vector<ActorKey> cast{ActorKey(kGuideKey)};
                for (const char* k : kDiscipleKeys) cast.emplace_back(k);
                struct Start {
                    ActorKey key;
                    MapPoint at;
                };
                auto starts = std::make_shared<std::vector<Start>>();
                for (const ActorKey& k : cast) {
                    if (Actor_Data* a = Player_GetPlayers(k)) {
                        Player_SetFaceTo(k, 2);
                        // Copies the point's value, so the start stays fixed while the timer moves
                        // the actor.
                        starts->push_back({k, *a->PointPos});
                    }
                }
                auto p = std::make_shared<double>(0);
                Timer_Create(
                    [starts, p](double dt) {
                        if (skipped() || !IsInJuQingFuBen()) return false;
                        *p = std::min(0.8, *p + 0.3 * dt);
                        for (const Start& s : *starts) {
                            if (Actor_Data* a = Player_GetPlayers(s.key)) {
                                // Measured from the start and not added up. At the end the shift
                                // is 20 * 0.8 * 64 = 1024 units, or 16 cells, covered in about 2.7
                                // s.
                                a->PointPos->x = s.at.x + 20 * *p * 64;
                            }
                        }
                        if (*p < 0.8) return true;
                        // The cast goes before the hint appears. A skip never gets here, having
                        // already removed the cast and shown its own hint.
                        deleteScene9Cast();
                        weaponSwitchHint();
                        return false;
                    },
                    "npcMoveRight");
            });
        });
    });
    // Runs as soon as the first line has been opened, not after the talk, so offline mode and the
    // blocker end while the guide is still speaking.
    settleScene10();
}

void CG_11() {
    prologue().scene = 11;
    // Lifts the blocker that defeat put up for the talk and the whirl.
    setTouchBlocker(false);
    setOfflineMode(false);
    // The save point is reached from the overlay's callback, not when the overlay is pushed.
    if (engine::Node* root = UI_CG_11([] { savePoint(3); })) PushUI(root);
}

}  // namespace client
