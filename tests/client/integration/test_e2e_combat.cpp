// Fights end to end. The world-combat session against the real client: once the client is in
// the world the test puts two monsters and another player beside the main role; the peer then
// plays a monster's cast and hit, the main role's cast and a hit that kills the monster, which
// is knocked back and removed 3 s after its death, a stun on the main role and its end, the
// statuses, moves, labels, heals, deaths and PK messages of the session. The combat session:
// the main role's own casts, what each 7-8 carries, the refusals that send nothing, the peer's
// hits on them, target cycling by swipes, and the PK chooser's request.
#include <algorithm>

#include "about_fight.pb.h"
#include "about_quest.pb.h"
#include "client/hud/AttackMode.h"
#include "client/hud/CombatHud.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/frame/ScreenBuilder.h"
#include "client/effects/CooldownWipe.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillCast.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/Layout.h"

using namespace client;
using e2e::cmd;

namespace {

const ActorKey kMonster = "Monster-900";
const ActorKey kMonster2 = "Monster-901";
const ActorKey kOther = playerActorKey(70002);

bool played(const ActorKey& owner, const std::string& effect) {
    for (const SkillPlayRecord& p : skillPlays()) {
        if (p.owner == owner && p.effect == effect) return true;
    }
    return false;
}

class CombatTest : public e2e::ClientPeerTest {
protected:
    static void placeActors() {
        for (const ActorKey& m : {kMonster, kMonster2}) {
            Player_Create(m, 0, CellPos{54, 38});
            Player_GetPlayers(m)->Attribute->HP = 500;
            Player_GetPlayers(m)->Attribute->HPMax = 500;
        }
        Player_Create(kOther, 1);
        Player_SetPos(kOther, 52, 40);
        Player_GetPlayers(kOther)->Attribute->HP = 500;
        Player_GetPlayers(kOther)->Attribute->HPMax = 500;
    }
};

TEST_F(CombatTest, AMonsterCastsAndHitsDiesAndGoesTheMainRoleIsStunnedAndFreed) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("world-combat.json"));
    placeActors();
    Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);

    // The monster's cast, then its hit on the main role with its number and hit effect.
    ASSERT_TRUE(until([] { return played(kMonster, "43051_a"); }, 10));
    EXPECT_EQ(Player_GetPlayers(kMonster)->ActionLevel, 3);
    ASSERT_TRUE(until([&] { return role->Attribute->HP == 5080; }, 10));
    ASSERT_FALSE(numDisplays().empty());
    EXPECT_EQ(numDisplays().back().key, std::nullopt);
    EXPECT_EQ(numDisplays().back().value, 120);
    EXPECT_TRUE(played(role->id, "43051_hit"));

    // The main role's hit kills the monster; the others follow 0.05 s apart.
    ASSERT_TRUE(until([] { return *Player_GetPlayers(kMonster)->Attribute->HP == 0; }, 10));
    ASSERT_TRUE(until([] { return *Player_GetPlayers(kOther)->Attribute->HP == 410; }, 2));
    EXPECT_EQ(*Player_GetPlayers(kMonster2)->Attribute->HP, 350);
    EXPECT_TRUE(played(kMonster, "43051_hit"));
    EXPECT_TRUE(played(kMonster2, "43051_splash")) << "a target beside the main one";
    ASSERT_TRUE(until([] { return Player_GetPlayers(kMonster)->ActionLevel == 1; }, 2));

    // Stunned, then freed.
    ASSERT_TRUE(until([&] { return role->Stun == 1; }, 5));
    ASSERT_TRUE(until([&] { return Player_GetPlayers(kMonster2)->Buff->size() == 2; }, 5));
    ASSERT_TRUE(until([&] { return role->Stun == 0; }, 5));
    ASSERT_TRUE(until([] { return Player_GetPlayers(kMonster) == nullptr; }, 3));

    // The death record, the PK value and the refused mode change.
    ASSERT_TRUE(until([] { return reviveViewRecord().has_value(); }, 5));
    EXPECT_EQ(reviveViewRecord()->szKillName, "赤焰");
    EXPECT_EQ(reviveViewRecord()->lost_exp, 1200);
    ASSERT_TRUE(until([&] { return role->dwPKValue == 1200; }, 5));
    ASSERT_TRUE(until([&] { return role->btPKModel == 1; }, 5));
    EXPECT_GT(pkModelUpdates(), 0);
    EXPECT_EQ(*Player_GetPlayers(kOther)->LogicPos, (CellPos{50, 36}));
}

class CastingTest : public e2e::ClientPeerTest {
protected:
    static inline const ActorKey kBear = "Monster-91001";
    static inline const ActorKey kWolf = "Monster-91002";
    static inline const ActorKey kWolfKing = "Monster-91003";
    static inline const ActorKey kEnemy = playerActorKey(90201);

    // In the world of the combat session with every actor of it in view.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorld("combat.json"));
        ASSERT_TRUE(until(
            [] {
                const Actor_Data* role = Player_GetPlayers();
                return role && role->Attribute->Level == 70 && role->btPKModel == 4 &&
                       Player_GetPlayers(kEnemy) && Player_GetPlayers(kWolfKing) &&
                       Player_GetPlayers("NPC-90001");
            },
            10));
        run(3);  // the map's loading screen goes
    }
    // Casts as soon as the role may and returns what the peer received for it.
    netData::stFightAttackSkill cast(int64_t row) {
        EXPECT_TRUE(until([] { return Player_GetPlayers()->ActionLevel >= kCastActionLevel; }, 5));
        const size_t before = peer_->messages(cmd(7, 8)).size();
        SendUseSkill(row);
        netData::stFightAttackSkill sent;
        if (!peerGot(cmd(7, 8), before + 1, 5)) {
            ADD_FAILURE() << "no 7-8 for row " << row;
            return sent;
        }
        EXPECT_TRUE(sent.ParseFromString(peer_->messages(cmd(7, 8)).back().body));
        return sent;
    }
    // The cast sends nothing, even after a while.
    void refused(int64_t row) {
        const size_t before = peer_->messages(cmd(7, 8)).size();
        SendUseSkill(row);
        run(0.5);
        EXPECT_EQ(peer_->messages(cmd(7, 8)).size(), before) << "row " << row;
    }
};

TEST_F(CastingTest, EachCastCarriesItsTargetAndThePeersHitsLandOnThem) {
    enter();
    Actor_Data* role = Player_GetPlayers();
    // A single-target cast at the selected monster: its id, cell and direction; the peer's
    // critical on it and the dodge beside it come back as numbers and hit effects.
    SetNowSelectedTar(kBear);
    netData::stFightAttackSkill sent = cast(93200101);
    EXPECT_EQ(sent.target(), 91001u);
    EXPECT_EQ(sent.skillid(), 932001);
    EXPECT_EQ(sent.dstx(), 22);
    EXPECT_EQ(sent.dsty(), 20);
    EXPECT_EQ(sent.dir(), 2);
    ASSERT_TRUE(until([] { return *Player_GetPlayers(kBear)->Attribute->HP == 700; }, 5));
    const auto number = [](const ActorKey& key, int kind) {
        for (const NumDisplayRecord& n : numDisplays()) {
            if (n.key == key && n.kind == kind) return true;
        }
        return false;
    };
    EXPECT_TRUE(number(kBear, 3)) << "the critical";
    EXPECT_TRUE(until([&] { return number(kWolf, 4); }, 2)) << "the dodge, 0.05 s later";
    EXPECT_TRUE(played(kBear, "43051_hit"));

    // The hostile player four cells away is chased, then hit on this map; then the self skill
    // on the cell the chase ended on, and the direction skill.
    SetNowSelectedTar(kEnemy);
    sent = cast(93200101);
    EXPECT_EQ(sent.target(), 90201u);
    EXPECT_EQ(sent.dstx(), 23);
    EXPECT_EQ(sent.dsty(), 19);
    EXPECT_NE(*role->LogicPos, (CellPos{20, 20})) << "the role walked";
    sent = cast(93200401);
    EXPECT_EQ(sent.target(), 70001u);
    EXPECT_EQ(sent.dstx(), role->LogicPos->x);
    EXPECT_EQ(sent.dsty(), role->LogicPos->y);
    EXPECT_EQ(sent.dir(), 2);
    SetNowSelectedTar(kNoSelectedTar);
    sent = cast(93201001);
    EXPECT_EQ(sent.dstx(), -1);
    EXPECT_EQ(sent.dsty(), -1);
    EXPECT_EQ(sent.target(), 70001u);
    // Enemy or ground with nothing selected: the nearest enemy within four cells.
    sent = cast(93200901);
    EXPECT_NE(sent.target(), 70001u);
    EXPECT_EQ(GetNowSelectedTar(), *Player_GetPlayer_K(sent.target()));

    // The refusals: a cast animation playing, too little mana, the main role as the target.
    ASSERT_TRUE(until([&] { return role->ActionLevel >= kCastActionLevel; }, 5));
    role->ActionLevel = 3;
    refused(93200401);
    role->ActionLevel = 7;
    const int64_t mana = role->Attribute->MP;
    role->Attribute->MP = 5;
    refused(93200101);
    EXPECT_TRUE(shown(200002));
    role->Attribute->MP = mana;
    SetNowSelectedTar(role->id);
    refused(93200101);
    EXPECT_TRUE(shown(200038));
}

TEST_F(CastingTest, SwipesCycleTargetsAndThePKChooserAsksTheServer) {
    enter();
    engine::Ref<engine::Layout> area = engine::Layout::create({100, 100});
    area->setPosition({400, 100});
    engine::Director::instance().runningScene()->addChild(area.get(), 100000);
    bindTargetSwipe(area.get());
    const auto swipe = [&](float dy) {
        const engine::Vec2 c{450, 150};
        engine::input().touchBegan(7, c);
        engine::input().touchMoved(7, c);
        engine::input().touchMoved(7, {c.x, c.y + dy});
        engine::input().touchEnded(7, {c.x, c.y + dy});
        run(0.1);
    };
    // Up: the normal monsters by distance, then the others; down: the hostile player.
    swipe(20);
    EXPECT_EQ(GetNowSelectedTar(), kBear);
    swipe(20);
    EXPECT_EQ(GetNowSelectedTar(), kWolf) << "kind 1 after every kind-0 monster, though nearer";
    swipe(20);
    EXPECT_EQ(GetNowSelectedTar(), kWolfKing);
    swipe(-20);
    EXPECT_EQ(GetNowSelectedTar(), kEnemy);
    EXPECT_TRUE(shown(380196));

    // The chooser: a tap on the good-and-evil row asks for mode 1; the peer refuses and the
    // role keeps mode 4.
    const int updates = pkModelUpdates();
    engine::Node* chooser = UI_Attack_Mode();
    ASSERT_TRUE(chooser);
    PushUI(chooser);
    run(1);
    tap(chooser->getChildByTag(2));
    ASSERT_TRUE(peerGot(cmd(9, 33)));
    netData::stQueryChangePKMode ask;
    ASSERT_TRUE(ask.ParseFromString(peer_->messages(cmd(9, 33)).back().body));
    EXPECT_EQ(ask.pkmode(), 1);
    ASSERT_TRUE(until([&] { return pkModelUpdates() > updates; }, 5));
    EXPECT_EQ(Player_GetPlayers()->btPKModel, 4);
    run(1.5);
    EXPECT_EQ(attackModeChooser(), nullptr) << "the tap slid it away";

    // The type-8 skill takes the role to the demon-burial field (mark 36); the peer sends the
    // boss rows (28-135) after it.
    cast(93201201);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 5001; }, 5));
}

// The same session through the HUD's own widgets: the bar's buttons, its swipe area and the
// PK button.
TEST_F(CastingTest, TheBarsButtonsCastWipeRefuseSwitchSwipeAndOpenTheChooser) {
    enter();
    Actor_Data* role = Player_GetPlayers();
    engine::Node* bar = getMainSkillNode();
    ASSERT_TRUE(bar) << "the HUD pushes the skill bar";
    const int buttons[] = {0, kSkillButton1Tag, kSkillButton2Tag, kSkillButton3Tag,
                           kSkillButton4Tag};
    int slot = 0;
    for (int n = 2; n <= 4 && !slot; ++n) {
        if (skillOfSlot(n) && skillOfSlot(n)->nID == 932001) slot = n;
    }
    ASSERT_NE(slot, 0) << "the single-target skill stands on slot 2, 3 or 4";
    engine::Node* button = FindWidByTag(bar, buttons[slot]);
    ASSERT_TRUE(button);
    SetNowSelectedTar(kBear);
    ASSERT_TRUE(until([&] { return role->ActionLevel >= kCastActionLevel; }, 5));

    // A tap casts; the peer's cooldown (7-10) starts the slot's wipe, and a tap while it cools
    // sends nothing.
    size_t casts = peer_->messages(cmd(7, 8)).size();
    tap(button);
    ASSERT_TRUE(peerGot(cmd(7, 8), casts + 1, 5));
    ASSERT_TRUE(until([&] { return Shader_CD_Running(button); }, 5));
    run(0.5);
    casts = peer_->messages(cmd(7, 8)).size();
    tap(button);
    run(0.5);
    EXPECT_EQ(peer_->messages(cmd(7, 8)).size(), casts) << "cooling down";

    // Stunned: the press says so and sends nothing, even once the cooldown is over.
    ASSERT_TRUE(until([&] { return skillOfSlot(slot)->leftMs == 0; }, 5));
    role->Stun = 1;
    tap(button);
    const auto tips = sysMsgQueue(2);
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(),
                            [](const SysMsg_QueueEntry& m) { return m.nMsgId == 200048; }));
    run(0.5);
    EXPECT_EQ(peer_->messages(cmd(7, 8)).size(), casts) << "stunned";
    role->Stun = 0;

    // Slots 1 and 3 cast their own skills.
    const auto lastCast = [&] {
        netData::stFightAttackSkill sent;
        EXPECT_TRUE(sent.ParseFromString(peer_->messages(cmd(7, 8)).back().body));
        return sent.skillid();
    };
    for (const auto& [n, skillId] : {std::pair{1, 932009}, std::pair{3, 932010}}) {
        SCOPED_TRACE(n);
        const int slot = n;  // clang 14 cannot capture a structured binding in a lambda
        ASSERT_TRUE(until(
            [&] {
                return role->ActionLevel >= kCastActionLevel && skillOfSlot(slot)->leftMs == 0 &&
                       CanUseSkillNow;
            },
            5));
        casts = peer_->messages(cmd(7, 8)).size();
        tap(FindWidByTag(bar, buttons[n]));
        ASSERT_TRUE(peerGot(cmd(7, 8), casts + 1, 5));
        EXPECT_EQ(lastCast(), skillId);
    }

    // The switch button asks for the other weapon (3-27); granted, the bar shows the staff's
    // slots.
    const size_t switches = peer_->messages(cmd(3, 27)).size();
    ASSERT_TRUE(until([&] { return role->ActionLevel >= kCastActionLevel; }, 5));
    tap(FindWidByTag(bar, kWeaponSwitchButtonTag));
    ASSERT_TRUE(peerGot(cmd(3, 27), switches + 1, 5));
    ASSERT_TRUE(until([] { return WeaponType == kWeaponStaff; }, 5));
    // The granted switch casts the staff's switch skill by itself.
    ASSERT_TRUE(until(
        [&] {
            for (const auto& m : peer_->messages(cmd(7, 8))) {
                netData::stFightAttackSkill sent;
                if (sent.ParseFromString(m.body) && sent.skillid() == kStaffSwitchSkill) {
                    return true;
                }
            }
            return false;
        },
        5));
    run(0.5);
    ASSERT_TRUE(skillOfSlot(1));
    EXPECT_EQ(skillOfSlot(1)->nID, 932004);
    EXPECT_EQ(skillOfSlot(2), nullptr);
    ASSERT_TRUE(until([&] { return role->ActionLevel >= kCastActionLevel; }, 5));
    run(0.2);
    casts = peer_->messages(cmd(7, 8)).size();
    tap(FindWidByTag(bar, kSkillButton1Tag));
    ASSERT_TRUE(peerGot(cmd(7, 8), casts + 1, 5));
    EXPECT_EQ(lastCast(), 932004);

    // Swipes on the bar's own swipe area cycle the targets.
    SetNowSelectedTar(kNoSelectedTar);
    engine::Node* area = FindWidByTag(bar, kSkillBarSkillsTag);
    ASSERT_TRUE(area);
    const engine::Size size = area->getContentSize();
    const engine::Vec2 c = area->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::input().touchBegan(7, c);
    engine::input().touchMoved(7, c);
    engine::input().touchMoved(7, {c.x, c.y + 20});
    engine::input().touchEnded(7, {c.x, c.y + 20});
    run(0.1);
    EXPECT_EQ(GetNowSelectedTar(), kBear);

    // The HUD's PK button opens the chooser (the role is level 70).
    engine::Node* pk = FindWidByTag(getPlayerHeadNode(), hudtag::kPkMode);
    ASSERT_TRUE(pk);
    pk->setVisible(true);
    tap(pk);
    run(1);
    EXPECT_NE(attackModeChooser(), nullptr);
}

}  // namespace
