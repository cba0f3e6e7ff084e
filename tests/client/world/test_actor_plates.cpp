// The plates and rings of actors, driven through the two redraw steps on records made by
// Player_Create: players (name, level and realm badge, clan and royal clan, the PK colour
// table and the siege, titles, the name mask), NPCs (head icons, statues, the roaming beast's
// countdown on the virtual clock), pets (step, owner line, realm badge, the show-pets switch),
// the red-named monsters, elite and boss standing rings, the large HP bar, and the selection
// ring and outline by relationship.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/activities/BeastHunt.h"
#include "client/duels/SiegeFight.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/Timer.h"
#include "client/realm/RealmTrial.h"
#include "client/skills/BondSkill.h"
#include "client/skills/SkillBar.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPlates.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "client/world/HudHooks.h"
#include "client/world/World.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70001);

// Gives each test a small world with its tables, the pictures the plates name and a named main
// role. The tests fill in an actor's record, run the two redraw steps on it by hand, and read the
// result from the children of its node. Timers started by a redraw only advance when a test calls
// frames().
class ActorPlatesTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The realm trial table is left out on purpose of this list: one test needs the red dot's
        // state without it and loads it itself.
        for (const char* t : {"RoleConfig", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_KB_tbl", "mydb_TitleManager_tbl"})
            loadDataTable(t);
        ASSERT_TRUE(loadEffectAniTable());
        // The pictures the plates name, so that the steps find them whatever art is built.
        for (int level : {0, 3, 7, 14}) writePng("res/BattleImg/Level/" + std::to_string(level) + ".png", 30, 30);
        // Icon 77 has no picture here, and the head icon test relies on that.
        for (int icon : {4, 5, 8, 9}) writePng("res/img/NPC_HeadIcon/" + std::to_string(icon) + ".png", 36, 36);
        for (const char* p : {"img_xz01", "img_xz02", "img_xz03", "img_xz04", "img_xz05", "img_xz05_02"})
            writePng(std::string("res/img/Ani/") + p + ".png", 110, 110);
        writePng("res/img/ept.png", 2, 2);
        writePng("res/img/title/902001.png", 160, 44);
        writePng("res/UIEditor/zerarurezudare/task/qs_18.png", 70, 30);
        // Saved before any test can put in a hook of its own, so that TearDown has the untouched
        // set to give back.
        saved_ = worldHudHooks();
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        // Ownership of a pet is decided by name: a pet whose MasterName equals this one belongs to
        // the main role, any other to someone else.
        Player_GetPlayers()->Name = "主角";
    }
    void TearDown() override {
        // The hooks set by the tests capture local variables by reference, and those are gone once
        // the test body has returned. They are therefore replaced before the base class takes the
        // world down.
        worldHudHooks() = saved_;
        MapTablesFixture::TearDown();
    }
    // A record made by the registry, then both steps on it as the redraw runs them.
    static Actor_Data& make(const char* key, int64_t kindArg, CellPos cell = {3, 3}) {
        // Creation must succeed, as the record is dereferenced without a check. Tests keep the
        // returned reference while they make more actors, so a record must not move when the
        // registry grows.
        Player_Create(ActorKey(key), kindArg, cell);
        return *Player_GetPlayers(key);
    }
    static void draw(Actor_Data& a) {
        Player_UpdatePlates(a);
        Player_UpdateRings(a);
    }
    // Gives a borrowed pointer, or null when there is no such child. A redraw that rebuilds the
    // plate may free the old node, so a test that needs it afterwards holds a Ref.
    static engine::Node* child(const Actor_Data& a, int tag) { return a.Sender->getChildByTag(tag); }
    static engine::Text* text(const Actor_Data& a, int tag) {
        return dynamic_cast<engine::Text*>(child(a, tag));
    }
    static std::string textOf(const Actor_Data& a, int tag) {
        const engine::Text* t = text(a, tag);
        // A missing plate, or a child that is not a text, gives a readable mismatch instead of a
        // null access.
        return t ? t->getString() : "<none>";
    }
    static engine::Color3B colourOf(const Actor_Data& a, int tag) {
        // Requires the plate to exist, unlike textOf. Alpha is dropped because the colour tables
        // hold three channels.
        const engine::Color4B c = text(a, tag)->getTextColor();
        return {c.r, c.g, c.b};
    }
    // The picture file a sprite shows, from the resource folder on ("res/...").
    static std::string picture(const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& key = sprite->getTexture()->key();
        // The last "res/" is taken, since the folders in front of it may contain one too:
        // "/a/res/b/res/img/ept.png" gives "res/img/ept.png".
        const size_t at = key.rfind("res/");
        return at == std::string::npos ? key : key.substr(at);
    }
    // The pictures held by a node, in order.
    static std::vector<std::string> pictures(const engine::Node* node) {
        std::vector<std::string> out;
        // A null node gives an empty list, so a missing ring fails the comparison rather than
        // crashing the test.
        if (!node) return out;
        for (const auto& c : node->getChildren()) {
            if (std::string p = picture(c.get()); !p.empty()) out.push_back(p);
        }
        return out;
    }
    // The timers whose comment is exactly this one.
    static int timersNamed(const std::string& comment) {
        const std::string mark = "注释";
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            // The comment is what follows the last mark in the timer's info text. It must match
            // whole, because the name of the selection ring's timer is also the beginning of the
            // boss ring's.
            const size_t at = t.cinfo.rfind(mark);
            n += at != std::string::npos && t.cinfo.substr(at + mark.size()) == comment;
        }
        return n;
    }

    WorldHudHooks saved_;
};

TEST_F(ActorPlatesTest, APlayersNamePlateFollowsNameLevelAndRealm) {
    Actor_Data& p = make("Player-5", 1);
    p.Name = "张三";
    p.Attribute->Level = 35;
    p.nRealmLvl = 15;
    draw(p);
    ASSERT_EQ(textOf(p, kActorNamePlateTag), "35级 张三");
    // Held by a Ref so that the old plate stays alive. If it were freed, a new plate could get the
    // same address, and the comparisons below would mean nothing.
    const engine::Ref<engine::Node> plate = child(p, kActorNamePlateTag);
    EXPECT_EQ(plate->getPosition(), engine::Vec2(-20, 125));
    EXPECT_EQ(plate->getLocalZOrder(), 10000);
    EXPECT_EQ(pictures(plate), std::vector<std::string>{"res/BattleImg/Level/14.png"})
        << "realm 15 shows the badge of 14";
    const engine::Node* badge = plate->getChildren().front().get();
    EXPECT_EQ(badge->getPositionX(), plate->getContentSize().width) << "at the text's right end";
    EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0, 0.25f));
    EXPECT_EQ(dynamic_cast<engine::Text*>(p.V_Sender.get())->getString(), "张三");
    // The name plate stands at 125 and takes up 23, so ShowPosY is 148, the height at which the
    // clan plate appears in the clan test.
    EXPECT_EQ(p.ShowPosY, 125 + 23);

    // Nothing changed: the plate stays, even when a field it does not compare moved.
    p.VIPLevel = 2;
    draw(p);
    EXPECT_EQ(child(p, kActorNamePlateTag), plate.get());
    // The level is one of the compared fields, so now the plate is rebuilt, and the rebuild also
    // picks up the VIP level set earlier: x goes from -20 to 0.
    p.Attribute->Level = 36;
    draw(p);
    ASSERT_NE(child(p, kActorNamePlateTag), plate.get());
    EXPECT_EQ(textOf(p, kActorNamePlateTag), "36级 张三");
    EXPECT_EQ(child(p, kActorNamePlateTag)->getPositionX(), 0) << "a VIP's plate moves right";
    EXPECT_FALSE(realmRedDot().has_value()) << "not the main role";
    EXPECT_EQ(bondButtonRedraws(), 0);
}

TEST_F(ActorPlatesTest, AnUnnamedPlayerWaitsForItsNameUnlessTheRealmChanges) {
    Actor_Data& p = make("Player-6", 0);
    draw(p);  // the first pass builds: the realm copy starts absent
    const engine::Ref<engine::Node> first = child(p, kActorNamePlateTag);
    ASSERT_TRUE(first);
    // While the name is still the default one, a new level alone is ignored. It is not lost: the
    // rebuild caused by the realm below shows level 9.
    p.Attribute->Level = 9;
    draw(p);
    EXPECT_EQ(child(p, kActorNamePlateTag), first.get()) << "still 玩家类型";
    p.nRealmLvl = 3;
    draw(p);
    EXPECT_EQ(textOf(p, kActorNamePlateTag), "9级 玩家类型");
    EXPECT_EQ(pictures(child(p, kActorNamePlateTag)),
              std::vector<std::string>{"res/BattleImg/Level/3.png"});

    // The main role's name change refreshes the realm trial's dot and the bond button: without
    // the realm table the dot is off, with it the first step (level 12) lights it.
    Actor_Data& role = *Player_GetPlayers();
    role.Attribute->Level = 50;
    draw(role);
    // Read after the first draw of the main role, which may already have redrawn the button, so
    // that the check below counts just the one redraw for the new name.
    const int bonds = bondButtonRedraws();
    EXPECT_EQ(realmRedDot(), false);
    loadDataTable("mydb_jingjiexin_tbl");
    // Loading the table redraws nothing by itself; the changed name is what makes the next pass
    // work out the dot again, and level 50 is above the 12 needed.
    role.Name = "新名";
    draw(role);
    EXPECT_EQ(realmRedDot(), true);
    EXPECT_EQ(bondButtonRedraws(), bonds + 1);
}

TEST_F(ActorPlatesTest, ClanPlatesShowTheRoyalClan) {
    Actor_Data& p = make("Player-7", 1);
    p.ClanName = "青云";
    p.ClanID = 12;
    p.dwMasterClanId = 99;
    draw(p);
    EXPECT_EQ(textOf(p, kActorClanPlateTag), "[青云]");
    EXPECT_EQ(child(p, kActorClanPlateTag)->getPosition(), engine::Vec2(0, 148));
    p.dwMasterClanId = 12;
    // Changed together with the royal clan's id, so this shows the royal form after a rebuild, not
    // that a new royal clan alone causes one.
    p.ClanName = "青云门";
    draw(p);
    EXPECT_EQ(textOf(p, kActorClanPlateTag), "王城家族[青云门]");
    p.ClanName = "";
    draw(p);
    EXPECT_FALSE(child(p, kActorClanPlateTag));

    // An NPC's clan plate is always in the royal form, above its name.
    Actor_Data& npc = make("NPC-8", 310201);
    npc.ClanName = "青云";
    draw(npc);
    EXPECT_EQ(textOf(npc, kActorClanPlateTag), "王城家族[青云]");
    EXPECT_EQ(child(npc, kActorClanPlateTag)->getPositionY(), 130 + 23);
}

TEST_F(ActorPlatesTest, NameColoursFollowTheTableOfGreyTimeAndPkValue) {
    struct Case {
        int64_t gray, pk;
        engine::Color3B colour;
    };
    // From 200 the PK value alone decides: red, then purple from 1000. Below 200 a running grey
    // time gives grey; without one, 0 is white and 1 to 199 yellow.
    const Case cases[] = {
        {5, 50, g_color.Gray},     {5, 199, g_color.Gray},    {5, 200, g_color.Red},
        {5, 999, g_color.Red},     {5, 1000, g_color.Purple}, {0, 0, g_color.White},
        {0, 1, g_color.Yellow},    {0, 199, g_color.Yellow},  {0, 250, g_color.Red},
        {-1, 1000, g_color.Purple},
    };
    Actor_Data& p = make("Player-9", 1);
    p.Name = "李四";
    p.ClanName = "天门";
    draw(p);
    EXPECT_EQ(colourOf(p, kActorNamePlateTag), g_color.White) << "no PK change: white";
    for (const Case& c : cases) {
        p.graytime = c.gray;
        p.dwPKValue = c.pk;
        // No case has the value -1, so every round counts as a changed PK value and the colour is
        // worked out again.
        p.Last_dwPKValue = -1;
        // A new panel is needed in each round, because the recolouring removes the one before.
        engine::Ref<engine::Node> panel = engine::Node::create();
        panel->setTag(kActorSiegePanelTag);
        p.Sender->addChild(panel.get());
        draw(p);
        EXPECT_EQ(colourOf(p, kActorNamePlateTag), c.colour) << c.gray << " " << c.pk;
        EXPECT_EQ(colourOf(p, kActorClanPlateTag), (engine::Color3B{209, 161, 75}));
        EXPECT_FALSE(child(p, kActorSiegePanelTag)) << "the siege panel goes";
        EXPECT_EQ(p.Last_dwPKValue, c.pk);
    }

    // During the siege nothing is coloured and the copy waits.
    setWCZBFighting(true);
    // The values now call for white, but the plate keeps the purple of the last case. The copy
    // stays at 1000, so the difference to 0 is still there when the siege ends and the next pass
    // colours the plate.
    p.graytime = 0;
    p.dwPKValue = 0;
    draw(p);
    EXPECT_EQ(colourOf(p, kActorNamePlateTag), g_color.Purple);
    EXPECT_EQ(p.Last_dwPKValue, 1000);
    setWCZBFighting(false);
    draw(p);
    EXPECT_EQ(colourOf(p, kActorNamePlateTag), g_color.White);
}

TEST_F(ActorPlatesTest, TitlesArePicturesOrAnimationsOfTheirRows) {
    Actor_Data& p = make("Player-10", 1);
    p.TitleID = 902001;
    draw(p);
    engine::Node* title = child(p, kActorTitleTag);
    ASSERT_TRUE(title);
    EXPECT_EQ(picture(title), "res/img/title/902001.png");
    EXPECT_EQ(title->getPosition(), engine::Vec2(0, 173));
    EXPECT_EQ(p.ShowPosY, 218);

    p.TitleID = 902002;
    draw(p);
    title = child(p, kActorTitleTag);
    ASSERT_TRUE(title) << "the animated title";
    // The animated title is a node with the sprite below it, so the node itself shows no picture,
    // while a still title is the sprite.
    EXPECT_TRUE(title->getChildByTag(1)) << "its frame sprite";
    EXPECT_EQ(picture(title), "");

    {
        testsupport::LogCapture log;
        p.TitleID = 902003;  // a row with neither field
        draw(p);
        EXPECT_FALSE(child(p, kActorTitleTag));
        EXPECT_EQ(log.count("title 902003"), 1);
        // Back from 218 to 125: the height of the title shown before must not linger when the new
        // one cannot be built.
        EXPECT_EQ(p.ShowPosY, 125) << "unchanged";
    }

    // A name from the table that leaves the resource folders is never opened.
    const std::filesystem::path config = update_ / "res" / "config";
    std::filesystem::create_directories(config);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the table is loaded from it. One row climbs out with "..", the other gives
    // an absolute path.
    std::ofstream(config / "mydb_TitleManager_tbl.json")
        << R"({"902004": {"Picture": "../../../etc/x"}, "902005": {"Effects": "/abs"}})";
    loadDataTable("mydb_TitleManager_tbl");
    for (int64_t id : {902004, 902005}) {
        p.TitleID = id;
        draw(p);
        EXPECT_FALSE(child(p, kActorTitleTag)) << id;
    }
    p.TitleID = 0;
    draw(p);
    EXPECT_FALSE(child(p, kActorTitleTag));
}

TEST_F(ActorPlatesTest, TheNameMaskHidesOtherPlayersAndKeepsTheMainRolesName) {
    g_MaskPlayerName(true);
    Actor_Data& p = make("Player-11", 1);
    p.Name = "王五";
    p.ClanName = "天门";
    p.TitleID = 902001;
    draw(p);
    EXPECT_EQ(textOf(p, kActorNamePlateTag), "神秘玩家");
    // The clan and title nodes are built and then hidden, not left out, so they can be
    // dereferenced here. The name is replaced by a masked one instead.
    EXPECT_FALSE(child(p, kActorClanPlateTag)->isVisible());
    EXPECT_FALSE(child(p, kActorTitleTag)->isVisible());

    Actor_Data& role = *Player_GetPlayers();
    role.ClanName = "天门";
    role.TitleID = 902001;
    draw(role);
    // Searched for within the text rather than compared whole, since a player's plate also carries
    // the level in front of the name.
    EXPECT_EQ(textOf(role, kActorNamePlateTag).find("主角") != std::string::npos, true);
    EXPECT_FALSE(child(role, kActorClanPlateTag)->isVisible());
    EXPECT_FALSE(child(role, kActorTitleTag)->isVisible());

    // An other player's pet shows the masked owner line; the main role's own pet does not.
    Actor_Data& pet = make("Monster-12", 420203);
    pet.MasterName = "王五";
    Actor_Data& own = make("Monster-13", 420203);
    own.MasterName = "主角";
    draw(pet);
    draw(own);
    EXPECT_EQ(textOf(pet, kActorClanPlateTag), "神秘玩家的宠物");
    EXPECT_EQ(textOf(own, kActorClanPlateTag), "主角的宠物");
}

TEST_F(ActorPlatesTest, NpcsCarryTheirHeadIconsAndStatuesTheirOwnHeights) {
    Actor_Data& healer = make("NPC-20", 310201);
    draw(healer);
    engine::Node* plate = child(healer, kActorNamePlateTag);
    ASSERT_EQ(textOf(healer, kActorNamePlateTag), "药师");
    EXPECT_EQ(colourOf(healer, kActorNamePlateTag), g_color.Green);
    EXPECT_EQ(plate->getPosition(), engine::Vec2(0, 130 + 20)) << "a model without frames: 130";
    ASSERT_EQ(pictures(plate), std::vector<std::string>{"res/img/NPC_HeadIcon/4.png"});
    const engine::Node* icon = plate->getChildren().front().get();
    EXPECT_EQ(icon->getPosition(), engine::Vec2(plate->getContentSize().width / 2, 50));

    Actor_Data& statue = make("NPC-21", 310202);
    statue.Name = "剑圣";
    draw(statue);
    plate = child(statue, kActorNamePlateTag);
    // This comes to 0: the statue's plate sits 150 below that of the healer, and its icon is
    // raised to 75 instead of 50.
    EXPECT_EQ(plate->getPositionY(), 130 - 150 + 20) << "a statue with a head icon stands lower";
    EXPECT_EQ(plate->getChildren().front()->getPositionY(), 75);
    // The placeholder name of a statue without a holder brings the icon down to 34, so the height
    // depends on the name and not just on the model.
    statue.Name = "虚位以待";
    draw(statue);
    EXPECT_EQ(child(statue, kActorNamePlateTag)->getChildren().front()->getPositionY(), 34);

    // A missing head icon leaves the picture out; the plate is still built.
    Actor_Data& other = make("NPC-22", 310201);
    other.Overheadeffects = 77;
    // An absent copy differs from any name, so the plate counts as changed and is built with the
    // icon number set above.
    other.Last_Name.reset();
    draw(other);
    EXPECT_EQ(textOf(other, kActorNamePlateTag), "药师");
    EXPECT_TRUE(pictures(child(other, kActorNamePlateTag)).empty());
}

TEST_F(ActorPlatesTest, ARoamingBeastCountsDownUntilItLeaves) {
    // 309 is 5 * 60 + 9. Values of an hour or more are held at 59:59 and negative ones at 0, so
    // the text keeps its width.
    EXPECT_EQ(beastCountdownText(309), "05分09秒后离开");
    EXPECT_EQ(beastCountdownText(3661), "59分59秒后离开") << "an hour or more: the most two-digit minutes show";
    EXPECT_EQ(beastCountdownText(-4), "00分00秒后离开");

    // Set before the first draw, because the label is written as soon as the plate is built and
    // not at the timer's first tick.
    setQiShouDisTime(309);
    Actor_Data& beast = make("NPC-30", 310203);
    draw(beast);
    engine::Node* plate = child(beast, kActorNamePlateTag);
    ASSERT_TRUE(plate);
    EXPECT_EQ(picture(plate->getChildByTag(kBeastMarkTag)), "res/UIEditor/zerarurezudare/task/qs_18.png");
    auto* bracket = dynamic_cast<engine::Text*>(plate->getChildByTag(kBeastBracketTag));
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->getString(), "40~60级可杀");
    EXPECT_EQ(bracket->getPositionY(), 65);
    EXPECT_EQ(bracket->getAnchorPoint(), engine::Vec2(0.5f, 1));
    auto* countdown = dynamic_cast<engine::Text*>(plate->getChildByTag(kBeastCountdownTag));
    ASSERT_TRUE(countdown);
    EXPECT_EQ(beast.PlayerLeftTimeLabel.get(), countdown);
    EXPECT_EQ(countdown->getString(), "05分09秒后离开") << "written at once";
    EXPECT_EQ(countdown->getPositionY(), 85);

    setQiShouDisTime(250);
    // Half a second is not enough for a tick, so the label still shows the old time although the
    // value is already 250, or 4 * 60 + 10.
    frames(30);
    EXPECT_EQ(countdown->getString(), "05分09秒后离开");
    // Together with the 30 frames before, 62 frames pass: one second and two frames to spare for
    // rounding.
    frames(32);
    EXPECT_EQ(countdown->getString(), "04分10秒后离开") << "every second";
    EXPECT_EQ(timersNamed("奇兽离开倒计时"), 1);
    Player_Delete(ActorKey("NPC-30"));
    // More than a second passes before the timers are counted, so a timer that notices the missing
    // actor at its next tick and then ends has had the chance to do so.
    frames(62);
    EXPECT_EQ(timersNamed("奇兽离开倒计时"), 0) << "ends with the actor";
}

TEST_F(ActorPlatesTest, PetsShowStepOwnerAndRealmAndFollowTheShowPetsSwitch) {
    bool showPets = false;
    worldHudHooks().showOtherPets = [&showPets] { return showPets; };
    Actor_Data& pet = make("Monster-40", 420203);
    pet.MasterName = "李四";
    pet.StepLevel = 3;
    pet.nRealmLvl = 7;
    // Read after the actor is made and before its first draw, so the difference of 1 below belongs
    // to the draw.
    const int bars = battleShowCount(pet.id);
    draw(pet);
    EXPECT_EQ(textOf(pet, kActorNamePlateTag), "3阶 灵狐");
    EXPECT_EQ(colourOf(pet, kActorNamePlateTag), *g_petName_color[3]);
    EXPECT_EQ(child(pet, kActorNamePlateTag)->getPosition(), engine::Vec2(0, 130));
    EXPECT_EQ(textOf(pet, kActorClanPlateTag), "李四的宠物");
    EXPECT_EQ(colourOf(pet, kActorClanPlateTag), g_color.Cyan);
    EXPECT_EQ(child(pet, kActorClanPlateTag)->getPosition(), engine::Vec2(0, 162));
    const engine::Node* badge = child(pet, kActorPetRealmTag);
    ASSERT_TRUE(badge);
    EXPECT_EQ(picture(badge), "res/BattleImg/Level/7.png");
    EXPECT_EQ(badge->getPosition(),
              engine::Vec2(child(pet, kActorClanPlateTag)->getContentSize().width / 2, 162));
    EXPECT_EQ(battleShowCount(pet.id), bars + 1) << "its HP bar";
    EXPECT_FALSE(pet.Sender->isVisible()) << "an other player's pet, pets switched off";

    Actor_Data& own = make("Monster-41", 420203);
    own.MasterName = "主角";
    draw(own);
    EXPECT_TRUE(own.Sender->isVisible()) << "the main role's own pet stays";
    showPets = true;
    // The switch is only looked at during a redraw, so the pet stays hidden until this call.
    draw(pet);
    EXPECT_TRUE(pet.Sender->isVisible());

    // A new step rebuilds both lines; an unchanged pass keeps them.
    const engine::Ref<engine::Node> line = child(pet, kActorClanPlateTag);
    draw(pet);
    EXPECT_EQ(child(pet, kActorClanPlateTag), line.get());
    // The owner line reads the same as before but is rebuilt along with the name, so code must not
    // hold on to its node across a change of step.
    pet.StepLevel = 12;
    draw(pet);
    EXPECT_EQ(textOf(pet, kActorNamePlateTag), "12阶 灵狐");
    EXPECT_NE(child(pet, kActorClanPlateTag), line.get());
}

TEST_F(ActorPlatesTest, EliteAndBossMonstersStandInTurningRings) {
    Actor_Data& elite = make("Monster-50", 420201);
    draw(elite);
    ASSERT_EQ(textOf(elite, kActorNamePlateTag), "45级 血狼统领");
    EXPECT_EQ(text(elite, kActorNamePlateTag)->getFontSize(), 22);
    EXPECT_EQ(child(elite, kActorNamePlateTag)->getPositionY(), 130 + 20);
    EXPECT_EQ(pictures(child(elite, kActorNamePlateTag)),
              (std::vector<std::string>{"res/BattleImg/Level/0.png", "res/img/NPC_HeadIcon/8.png"}));
    const engine::Node* badge = child(elite, kActorNamePlateTag)->getChildren().front().get();
    EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(0, 0)) << "bottom left at the right end";
    engine::Node* ring = child(elite, kActorRingTag);
    ASSERT_TRUE(ring);
    // Half height on the ring node makes the turning picture inside look like a circle lying on
    // the ground. The turn is applied to the picture, not to this node.
    EXPECT_EQ(ring->getScaleY(), 0.5f);
    EXPECT_EQ(ring->getLocalZOrder(), 1);
    ASSERT_EQ(pictures(ring), std::vector<std::string>{"res/img/Ani/img_xz01.png"});
    engine::Node* picture = ring->getChildren().front().get();
    EXPECT_EQ(picture->getPositionY(), -40);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(picture)->getBlendFunc(), engine::BlendFunc::additive());
    frames(10);
    EXPECT_FLOAT_EQ(picture->getRotation(), 30) << "3 degrees a frame";
    // 120 frames in all make exactly 360, which is still kept; the next step passes it and gives
    // 0, not 3.
    frames(110);
    EXPECT_FLOAT_EQ(picture->getRotation(), 360);
    frames(1);
    EXPECT_FLOAT_EQ(picture->getRotation(), 0) << "back to 0 once past 360";
    ASSERT_TRUE(actorRingTimers().count(elite.id));

    Actor_Data& boss = make("Monster-51", 420202);
    draw(boss);
    EXPECT_EQ(pictures(child(boss, kActorNamePlateTag)).back(), "res/img/NPC_HeadIcon/9.png");
    ring = child(boss, kActorRingTag);
    ASSERT_EQ(pictures(ring), (std::vector<std::string>{"res/img/Ani/img_xz05.png",
                                                        "res/img/Ani/img_xz05_02.png"}));
    EXPECT_EQ(timersNamed("目标选中圈Boss外"), 1);
    frames(5);
    // Five frames turn the outer ring to 15 and the inner one to 360 - 15 = 345, which shows that
    // the angle is kept positive in both directions.
    EXPECT_FLOAT_EQ(ring->getChildren()[0]->getRotation(), 15);
    EXPECT_FLOAT_EQ(ring->getChildren()[1]->getRotation(), 345) << "the other way";

    // Removal deletes the ring's timer.
    Player_Delete(boss.id);
    // The key is written out again because boss refers to the deleted record and must not be read
    // any more.
    EXPECT_FALSE(actorRingTimers().count(ActorKey("Monster-51")));
    EXPECT_EQ(timersNamed("目标选中圈Boss外"), 0);
}

TEST_F(ActorPlatesTest, RedNamedMonstersAndTheLargeBarAreRedrawnEveryPass) {
    Actor_Data& guard = make("Monster-60", 2760);
    draw(guard);
    // The Ref keeps the replaced plate alive, so the checks can compare it with the new one and
    // see that it has lost its parent.
    const engine::Ref<engine::Node> plate = child(guard, kActorNamePlateTag);
    ASSERT_EQ(textOf(guard, kActorNamePlateTag), "护城卫兵");
    EXPECT_EQ(colourOf(guard, kActorNamePlateTag), g_color.Red);
    EXPECT_EQ(plate->getPositionY(), guard.ShowPosY + 20);
    draw(guard);
    EXPECT_NE(child(guard, kActorNamePlateTag), plate.get());
    EXPECT_FALSE(plate->getParent()) << "replaced, not stacked";

    Actor_Data& giant = make("Monster-62", 420204);
    draw(giant);
    EXPECT_FALSE(child(giant, kActorNamePlateTag)) << "the large bar is the HP bar's own";

    Actor_Data& plain = make("Monster-61", 40001);
    draw(plain);
    EXPECT_FALSE(child(plain, kActorNamePlateTag)) << "an ordinary monster has no plate";
    EXPECT_FALSE(child(plain, kActorRingTag));
}

TEST_F(ActorPlatesTest, SelectionDrawsARingAndAnOutlineByRelationship) {
    bool hostile = true;
    // Answers for every player alike. The variable is held by reference, so the loop over the
    // cases can change the relationship between draws.
    worldHudHooks().playerRelation = [&hostile](const ActorKey&) { return hostile; };
    Actor_Data& enemy = make("Player-70", 1);
    SetNowSelectedTar(enemy.id);
    draw(enemy);
    EXPECT_EQ(pictures(child(enemy, kActorRingTag)), std::vector<std::string>{"res/img/Ani/img_xz02.png"});
    EXPECT_EQ(child(enemy, kActorRingTag)->getChildren().front()->getPositionY(), -50);
    EXPECT_EQ(enemy.YiFu_ShaderMode, 1) << "red outline";
    EXPECT_EQ(timersNamed("目标选中圈"), 1);
    // Deselecting takes effect at the next draw, which has to clear three things together: the
    // ring, the outline and the timer. A timer left behind would go on turning a ring that is
    // gone.
    SetNowSelectedTar(kNoSelectedTar);
    draw(enemy);
    EXPECT_FALSE(child(enemy, kActorRingTag));
    EXPECT_EQ(enemy.YiFu_ShaderMode, 0);
    EXPECT_EQ(timersNamed("目标选中圈"), 0);
    EXPECT_FALSE(actorRingTimers().count(enemy.id));

    struct Case {
        const char* key;
        int64_t kind;
        bool hostile;
        const char* ring;
        int mode;
    };
    // The two friendly rings with hostile set to true show that the player relationship is not
    // what counts for an NPC or for that monster kind.
    const Case cases[] = {
        {"Player-71", 1, false, "res/img/Ani/img_xz04.png", 3},
        {"NPC-72", 310201, true, "res/img/Ani/img_xz04.png", 3},
        {"Monster-73", 40001, true, "res/img/Ani/img_xz02.png", 1},
        {"Monster-74", 1404, true, "res/img/Ani/img_xz04.png", 3},  // a friendly kind
    };
    for (const Case& c : cases) {
        hostile = c.hostile;
        Actor_Data& a = make(c.key, c.kind);
        SetNowSelectedTar(a.id);
        draw(a);
        EXPECT_EQ(pictures(child(a, kActorRingTag)), std::vector<std::string>{c.ring}) << c.key;
        EXPECT_EQ(a.YiFu_ShaderMode, c.mode) << c.key;
    }
}

TEST_F(ActorPlatesTest, ASelectedEliteKeepsItsStandingRingAndOnlyTurnsRed) {
    Actor_Data& elite = make("Monster-80", 420201);
    draw(elite);
    const engine::Ref<engine::Node> ring = child(elite, kActorRingTag);
    // The standing ring and the selection ring share one tag, so for an elite the selection must
    // leave the ring in place and change the outline only.
    SetNowSelectedTar(elite.id);
    draw(elite);
    EXPECT_EQ(child(elite, kActorRingTag), ring.get());
    EXPECT_EQ(elite.YiFu_ShaderMode, 1);
    SetNowSelectedTar(kNoSelectedTar);
    draw(elite);
    EXPECT_EQ(child(elite, kActorRingTag), ring.get());
    EXPECT_EQ(elite.YiFu_ShaderMode, 0);

    // The main role keeps its own marker when it is not the target; a selection ring of its
    // own goes again.
    Actor_Data& role = *Player_GetPlayers();
    // This child is there before the role is first drawn in this test, so it comes from the making
    // of the role and not from a selection.
    engine::Node* marker = child(role, kActorRingTag);
    ASSERT_TRUE(marker);
    draw(role);
    EXPECT_EQ(child(role, kActorRingTag), marker);
    // Taken away so that the ring found next can only be the one the selection adds. The pointer
    // is not used after this.
    marker->removeFromParent();
    SetNowSelectedTar(role.id);
    draw(role);
    EXPECT_EQ(pictures(child(role, kActorRingTag)), std::vector<std::string>{"res/img/Ani/img_xz03.png"});
    // Selecting oneself draws a ring of its own picture but no outline, unlike the friendly and
    // hostile targets with modes 3 and 1.
    EXPECT_EQ(role.YiFu_ShaderMode, 0);
    SetNowSelectedTar(kNoSelectedTar);
    draw(role);
    // Deselecting removes the selection ring and does not bring the first marker back.
    EXPECT_FALSE(child(role, kActorRingTag));
}

}  // namespace
