// The pet and wing messages of family 19 as they arrive: what each stores in the manager, the
// screens it refreshes, the requests it sends and the messages it shows.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "client/frame/Layout.h"
#include "client/pets/WingScreens.h"
#include "about_logic_2.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/TimeManager.h"
#include "client/effects/FrameTables.h"
#include "engine/core/Director.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemBase.h"
#include "client/pets/PetHead.h"
#include "client/skills/BondSkill.h"
#include "client/skills/SkillBarPanel.h"
#include "client/social/SocialCalls.h"

namespace {

using namespace client;
using testsupport::PetFixture;

// Feeds server messages of family 19 into the client through a fake socket and checks what comes
// out: changed records, screen calls, red dots, shown messages and sent requests. Handlers store
// their data as the message arrives, while many of the redraws are only marked and run later, by
// runMarkedRedraws() or by a frame. A test that expects such a redraw must run that pass first.
// Screen calls, dots and sent commands pile up during a test, so several tests reset them or count
// from a baseline.
const int kSummon = make_cmd(19, 4);

// Adds the shared login state and short ways to feed record updates and replies that carry only a
// code.
class PetMessagesTest : public PetFixture {
protected:
    // The all-pets message after login: the fox out at step 1 with spirit level 2, the wing
    // at ascension level 1.
    void login() {
        netData::stSendAllPetsInfo all;
        *all.add_infos() = record(10101, 7001, 1, 1);
        *all.add_infos() = record(20101, 7004, 1, 1, 2);
        auto* soul = all.add_souls();
        // Guid 7001 is first introduced by the record in this same message, so the spirit level
        // finds the fox only if the records are merged before it.
        soul->set_petguid(7001);
        soul->set_soullev(2);
        auto* yuhua = all.add_yuhuas();
        yuhua->set_petguid(7004);
        yuhua->set_yuhualev(1);
        socket.feed(make_cmd(19, 2), all);
    }
    // Feeds one update message holding the given records, then runs the marked redraws, so callers
    // see screens and dots already refreshed.
    void update(std::vector<netData::stPetInstanceData> records) {
        netData::stUpdatePetsInfo msg;
        for (auto& r : records) *msg.add__updates() = r;
        socket.feed(make_cmd(19, 3), msg);
        runMarkedRedraws();
    }
    // Builds a reply of the given type with nothing set but its error code. Names or ids that
    // appear in the outcome must therefore come from what the client stored earlier. The b
    // argument is the second command number within family 19.
    template <class Msg>
    void feedCode(int b, int code) {
        Msg msg;
        msg.set__errcode(code);
        socket.feed(make_cmd(19, b), msg);
        runMarkedRedraws();
    }
    // Counts exact matches of the whole recorded string, arguments included, so
    // UI_PetEmploy(10101) doesn't count a call with two ids.
    static int calls(const std::string& name) {
        int n = 0;
        for (const auto& c : petScreenCalls()) n += c == name;
        return n;
    }
};

TEST_F(PetMessagesTest, AllPetsMergeRecordsThenSpiritAndAscensionByTheNewGuids) {
    login();
    EXPECT_TRUE(pet(10101).isEmployed);
    EXPECT_EQ(pet(10101)._I64Guid, 7001);
    EXPECT_EQ(pet(10101).soullev, 2);
    EXPECT_EQ(pet(20101).yuhuaLev, 1);
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 60}, {2, 30}}));
    EXPECT_TRUE(petScreenCalls().empty()) << "19-2 refreshes no screen";
    EXPECT_TRUE(dots.empty()) << "and pushes no dot";
    // The quick-switch bar's view of the pets is the manager's.
    const std::vector<Pet_Data> listed = getAllPetData();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]._I64Guid, 7001);
    ASSERT_TRUE(getOnBattlePet());
    EXPECT_EQ(getOnBattlePet()->_Petnumber, 10101);
}

TEST_F(PetMessagesTest, ARecruitSummonsTheNewPetOnlyWhenNoOtherIsOut) {
    struct Case {
        const char* name;
        bool foxOut;
        int summons;
    };
    for (const Case& c : {Case{"none out", false, 1}, Case{"the fox out", true, 0}}) {
        SCOPED_TRACE(c.name);
        // A new manager for each case makes the tiger unowned again; otherwise the second case
        // would not be a recruit.
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        update({record(10101, 7001, 1, c.foxOut ? 1 : 0)});
        // The socket keeps the commands of both cases, so the summons are counted as a difference
        // from here.
        const int before = socket.count(kSummon);
        // Sending the request also notes the wanted id as pending, in one slot for pets and
        // another for wings; -1 means that nothing is pending.
        sendMsg_RecuritPet(g_PetType.PET_FIGHT, 10103);
        EXPECT_EQ(pendingRecruitPet(), 10103);
        EXPECT_EQ(pendingRecruitWing(), -1);
        auto asked = socket.last<netData::stRecuritPet>(make_cmd(19, 12));
        EXPECT_EQ(asked._pettype(), 1);
        EXPECT_EQ(asked._petnumber(), 10103);
        // Acceptance alone brings no guid. The summon needs 7003, which the client learns only
        // from the record update that follows.
        feedCode<netData::stRecuritPetRet>(13, 0);
        // Drops earlier calls, so that the exact list compared below holds only what the update
        // caused.
        resetPetScreens();
        update({record(10103, 7003, 1, 0)});
        EXPECT_EQ(socket.count(kSummon) - before, c.summons);
        if (c.summons) {
            EXPECT_EQ(socket.last<netData::stSummonPet>(kSummon)._petguid(), 7003);
        }
        // The pending id is cleared once the record arrives, whether or not a summon was sent.
        EXPECT_EQ(pendingRecruitPet(), -1);
        EXPECT_EQ(petScreenCalls(), (std::vector<std::string>{"UpdateUI_PetMain"}));
        EXPECT_EQ(dots, (std::map<int, bool>{{7, false}, {9, false}, {20449, false}, {27387, false}}));
        resetPetScreens();
    }
}

TEST_F(PetMessagesTest, AWingRecruitShowsItsNameAndARefusalKeepsThePendingIds) {
    messageRows({{42003, "恭喜获得翅膀%s"}, {38012, "不满足招募条件"}});
    sendMsg_RecuritPet(g_PetType.PET_WING, 20202);
    // Code 12 is a refusal. It shows its message but leaves the wing pending, so the success fed
    // next can still find which wing was meant.
    feedCode<netData::stRecuritPetRet>(13, 12);
    EXPECT_EQ(lastMsg(), 38012);
    EXPECT_EQ(pendingRecruitWing(), 20202);
    feedCode<netData::stRecuritPetRet>(13, 0);
    // The reply carries only a code, so the name filled into the text comes from the pending wing
    // id.
    EXPECT_EQ(shownTexts().back(), "恭喜获得翅膀紫电翼");
    // The arriving record ends the pending recruit as it does for a pet, but a wing is not
    // summoned.
    update({record(20202, 7005, 1, 0, 2)});
    EXPECT_EQ(socket.count(kSummon), 0);
    EXPECT_EQ(pendingRecruitWing(), -1);
}

TEST_F(PetMessagesTest, SummonAndRecallRepliesRefreshOrShowTheirRefusal) {
    messageRows({{38028, "宠物已出战"}, {38007, "宠物已死亡"}, {38006, "没有出战的宠物"}});
    // A success with no pet out shows no message, although it still refreshes the list and is
    // counted below.
    feedCode<netData::stSummonPetRet>(5, 0);
    EXPECT_TRUE(shown().empty()) << "no pet out yet";
    login();
    // The same code now shows 38028, because login has put the fox out.
    feedCode<netData::stSummonPetRet>(5, 0);
    feedCode<netData::stSummonPetRet>(5, 7);
    feedCode<netData::stUnsummonPetRet>(7, 6);
    EXPECT_EQ(shown(), (std::vector<int>{38028, 38007, 38006}));
    feedCode<netData::stUnsummonPetRet>(7, 0);
    // The two are the summon successes before and after login. The refusal and both recall replies
    // add none.
    EXPECT_EQ(calls("UpdateUI_PetMain"), 2) << "each summon success refreshes the list";
    sendMsg_UnsummonPet();
    EXPECT_EQ(socket.count(make_cmd(19, 6)), 1);
}

TEST_F(PetMessagesTest, StepUpRepliesFollowTheirTableAndAlwaysRefreshBothDetails) {
    messageRows({{38015, "进阶材料不足"}, {38017, "进阶失败"}, {380108, "祝福值已满"}});
    struct Case {
        int code;
        std::optional<int> msg;
        std::vector<std::string> results;
    };
    // Only code 0 plays the success result. Codes 17 and 30 share message 38017, while 28, 31 and
    // 3 show nothing.
    const std::vector<Case> cases = {
        {0, std::nullopt, {"g_success"}},
        {15, 38015, {}},
        {17, 38017, {}},
        {27, 380108, {}},
        {28, std::nullopt, {}},
        {30, 38017, {}},
        {31, std::nullopt, {}},
        {3, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both logs are cleared for each code, so an absent message means this reply showed none,
        // not that an older one was overlooked.
        resetPetScreens();
        resetSysMsg();
        feedCode<netData::stUpgradePetLevelRet>(9, c.code);
        // The whole list is compared, so a refusal that made any recorded screen call would fail
        // here.
        EXPECT_EQ(petScreenCalls(), c.results);
        EXPECT_EQ(lastMsg(), c.msg);
    }
}

TEST_F(PetMessagesTest, RecruitablePetsOpenThePopupOnlyWhenAllAreWhileTheFirstIsUnowned) {
    // The made-up world's first pet is 10101 and first wing 20101.
    auto canRecruit = [](std::vector<std::pair<int, int>> entries) {
        netData::stCanRecuritPets msg;
        for (auto [id, kind] : entries) {
            auto* e = msg.add_infos();
            e->set__petnumber(id);
            e->set__pettype(kind);
            e->set__canrecurit(1);
        }
        return msg;
    };
    // The flag is stored for the one pet named, but the popup waits until the other pet is
    // recruitable as well.
    socket.feed(make_cmd(19, 14), canRecruit({{10101, 1}}));
    EXPECT_TRUE(pet(10101).canEmploy);
    EXPECT_FALSE(pet(10103).canEmploy);
    EXPECT_EQ(calls("UI_PetEmploy(10101)"), 0) << "not every pet";

    // The wing layout is loaded before the message that opens the wing popup, whose visibility is
    // checked afterwards.
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/wings.json"), 12);
    socket.feed(make_cmd(19, 14), canRecruit({{10101, 1}, {10103, 1}, {20101, 2}, {20202, 2}}));
    // Both pets go into a single popup call, in list order.
    EXPECT_EQ(calls("UI_PetEmploy(10101,10103)"), 1);
    EXPECT_EQ(GetVisibleUI_WingNew(), std::optional<bool>(true)) << "the wing-obtained popup";
    // No redraw pass is run here: unlike the record updates, this message pushes its dots and
    // popups as it arrives.
    EXPECT_EQ(dots, (std::map<int, bool>{{7, true}, {9, true}, {20449, true}, {27387, true}}));

    resetPetScreens();
    // Login makes the fox, the first pet, owned. The next message again marks every pet
    // recruitable, so ownership alone keeps the popup closed.
    login();
    socket.feed(make_cmd(19, 14), canRecruit({{10101, 1}, {10103, 1}}));
    EXPECT_TRUE(petScreenCalls().empty()) << "the first pet is owned";
}

TEST_F(PetMessagesTest, APetDeathReplacesTheOneReviveEntryAgainstTheServerClock) {
    bool listened = false;
    // The listener overwrites the flag on each call, so it ends up true only if the last notice
    // arrived with 30 seconds and id 10103.
    petReviveListener() = [&](double seconds, int64_t id) { listened = seconds == 30 && id == 10103; };
    // Sets the server clock to 1000. Revive entries hold the moment of return, so a wait of 30
    // seconds is stored as 1030.
    TimeManager.SynServerTimeSeconds(1000);
    netData::stNoticeFightPetDie notice;
    notice.set_dwpetid(10101);
    notice.set_dwrelivecd(60);
    socket.feed(make_cmd(19, 15), notice);
    notice.set_dwpetid(10103);
    notice.set_dwrelivecd(30);
    socket.feed(make_cmd(19, 15), notice);
    // The first death would have given 10101 an entry of 1060. The second replaces it, as only one
    // pet's revive is tracked.
    EXPECT_EQ(g_PetReviveCD(), (std::map<int64_t, int64_t>{{10103, 1030}}));
    EXPECT_TRUE(listened);
    // The pet head keeps the length of the wait, 30, and not the moment 1030.
    EXPECT_EQ(petHeadState().cooldown, (std::make_pair(int64_t{10103}, int64_t{30})));
    // The listener is held outside the test and captures a local by reference, so it must be
    // removed before that local goes out of scope.
    petReviveListener() = nullptr;
}

TEST_F(PetMessagesTest, ABondSkillChoiceNamesTheSkillAndRedrawsTheButton) {
    // The key joins skill id 50000 and level 01, so the name for the message is found in the row
    // for level 1.
    writeTable("mydb_skill_tbl", R"({"5000001": {"nSkillID": 50000, "nSkillLev": 1,
                                                 "SkillNameID": "灵狐之怒"}})");
    messageRows({{40006, "已将羁绊技能切换为%s"}});
    EXPECT_EQ(requestedPetSkill(), 1);
    // The reply sets only a code. The chosen skill has to be remembered when the request is sent,
    // for the message and the role's attribute to use on success.
    sendMsg_ActPetSkill(50000);
    EXPECT_EQ(socket.last<netData::stActPetSkill>(make_cmd(19, 24)).skillid(), 50000);
    netData::stActPetSkillRet ret;
    ret.set_code(1);
    socket.feed(make_cmd(19, 25), ret);
    EXPECT_TRUE(shown().empty()) << "a refusal shows nothing";
    // Taken after the refusal, so the single redraw counted below belongs to the success.
    const int redraws = bondButtonRedraws();
    ret.set_code(0);
    socket.feed(make_cmd(19, 25), ret);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"已将羁绊技能切换为灵狐之怒"}));
    EXPECT_EQ(role().Attribute->petJiBanSkillID, 50000);
    EXPECT_EQ(bondButtonRedraws(), redraws + 1);
}

TEST_F(PetMessagesTest, SpiritRepliesStoreTheLevelAndCloseTheScreenAtTheTop) {
    // Code 2 reports the item that ran short, and its message is filled with this name.
    ASSERT_EQ(loadItemBaseText(R"({"11103": {"szName": "灵修丹"}})", "test"), 1);
    messageRows({{98002, "%s数量不足"}, {98004, "境界不足"}, {98006, "灵修成功，宠物进入%s"}});
    login();
    netData::stQueryPetSoulGrade_Ret ret;
    ret.set_thecode(2);
    ret.set_itemid(11103);
    socket.feed(make_cmd(19, 31), ret);
    runMarkedRedraws();
    ret.set_thecode(4);
    socket.feed(make_cmd(19, 31), ret);
    runMarkedRedraws();
    // A message shown with filled text is listed as that text, and one shown by its number as #
    // and the number.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"灵修丹数量不足", "#98004"}));
    // Neither refusal touches the level that login stored.
    EXPECT_EQ(pet(10101).soullev, 2);

    ret.set_thecode(0);
    ret.set_petguid(7001);
    // Level 3 is below the top, so the spirit screen is refreshed and stays open.
    ret.set_level(3);
    socket.feed(make_cmd(19, 31), ret);
    runMarkedRedraws();
    EXPECT_EQ(pet(10101).soullev, 3);
    EXPECT_EQ(calls("UpdateUI_PetLingXiu01"), 1);
    // Level 14 is the highest, with nothing left to raise, so the screen is closed instead of
    // refreshed.
    ret.set_level(14);
    socket.feed(make_cmd(19, 31), ret);
    runMarkedRedraws();
    EXPECT_EQ(pet(10101).soullev, 14);
    EXPECT_EQ(calls("CloseUI_PetLingXiu01"), 1);
    // The made-up world has no spirit effect: each level's message shows at once.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"灵修丹数量不足", "#98004", "灵修成功，宠物进入结丹期",
                                                      "灵修成功，宠物进入道源期"}));
}

// Successes of one frame play one spirit effect; each success's message shows when it ends.
TEST_F(PetMessagesTest, SpiritSuccessesOfAFramePlayOneEffectThatEndsWithEachMessage) {
    const std::string frame = R"({"Effect_Action/pet_lingxiu": {"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                  "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]}})";
    // With the effect's frames loaded, a success has something to play, and its message waits for
    // the end instead of showing at once.
    ASSERT_EQ(loadEffectAniText(frame, "test"), 1);
    messageRows({{98006, "灵修成功，宠物进入%s"}});
    login();
    engine::Node* scene = engine::Director::instance().runningScene();
    ASSERT_TRUE(scene);
    // The scene may already have children, so the effect is recognised by the growth of this
    // number.
    const size_t before = scene->getChildrenCount();
    netData::stQueryPetSoulGrade_Ret ret;
    ret.set_petguid(7001);
    // Three successes arrive before any redraw pass, which makes them successes of one frame.
    for (int level : {3, 4, 5}) {
        ret.set_level(level);
        socket.feed(make_cmd(19, 31), ret);
    }
    // Storing doesn't wait for the effect: the record already has the last level before anything
    // is drawn.
    EXPECT_EQ(pet(10101).soullev, 5) << "stored per message";
    runMarkedRedraws();
    EXPECT_EQ(scene->getChildrenCount(), before + 1) << "one effect";
    EXPECT_TRUE(shownTexts().empty()) << "the messages follow the effect";
    // Runs enough frames for the effect to finish, after which the three messages appear in the
    // order their replies came.
    frames(120);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"灵修成功，宠物进入结丹期", "灵修成功，宠物进入元婴期",
                                                      "灵修成功，宠物进入斩灵期"}));
    // The effect table outlives this test. Left loaded, it would delay the spirit messages of
    // later tests that expect them at once.
    clearEffectAniTable();
}

TEST_F(PetMessagesTest, TrialRepliesStoreCountersAndShowTheirCodes) {
    messageRows({{121002, "a"}, {124000, "b"}, {124002, "c"}, {125003, "d"}});
    login();
    netData::stQueryExperienceRet start;
    start.set_errorcode(0);
    start.mutable_petinfo()->set_petid(10101);
    start.mutable_petinfo()->set_endtime(2000);
    start.set_lefttimes(4);
    start.set_totalpet(1);
    socket.feed(make_cmd(19, 42), start);
    EXPECT_EQ(pet(10101).praInfo->endtime, 2000);
    // The trial belongs to pet 10101 alone, but the counters in the same reply reach every record,
    // even a wing.
    EXPECT_EQ(pet(20101).lefttimes, 4);
    EXPECT_EQ(pet(10103).totalPetPra, 1);
    // The counters and trial data are still set in this refusal; only its message is checked.
    start.set_errorcode(2);
    socket.feed(make_cmd(19, 42), start);

    netData::stQueryExperienceRestRet reset;
    reset.set_errorcode(0);
    reset.set_resettimes(2);
    reset.set_buytimes(1);
    socket.feed(make_cmd(19, 48), reset);
    EXPECT_EQ(pet(10101).resettimes, 2);
    reset.set_errorcode(2);
    socket.feed(make_cmd(19, 48), reset);

    netData::stQueryExperienceRewardRet reward;
    reward.set_errorcode(3);
    socket.feed(make_cmd(19, 50), reward);
    // The reward window needs items to show, so an empty list leaves only the message.
    EXPECT_EQ(calls("UI_PetPracticeReward()"), 0) << "code 3 without items: the message only";
    auto* item = reward.add_iteminfo();
    item->set_itemid(11101);
    item->set_nnum(2);
    // An item without a number is still listed, with a count of 0.
    reward.mutable_iteminfo()->Add()->set_itemid(11102);
    socket.feed(make_cmd(19, 50), reward);
    EXPECT_EQ(calls("UI_PetPracticeReward(11101x2,11102x0)"), 1);
    // In order of arrival these are trial code 2, reset codes 0 and 2, and reward code 3. The
    // second reward reply repeats 125003 too soon to show again, though its window does open.
    EXPECT_EQ(shown(), (std::vector<int>{121002, 124000, 124002, 125003}))
        << "a repeat inside its window shows once";

    // The full trial state sets all five counters at once, together with the list of trials, whose
    // finished entry lights the icon.
    netData::stAllPetExperience all;
    auto* trial = all.add_petinfos();
    trial->set_petid(10101);
    trial->set_bfinish(true);
    all.set_lefttimes(1);
    all.set_buytimes(2);
    all.set_resettimes(3);
    all.set_buyresettimes(4);
    all.set_totalpet(2);
    socket.feed(make_cmd(19, 51), all);
    EXPECT_EQ(pet(10103).buyPraRepTimes, 4);
    EXPECT_EQ(pet(10103).buyPraTimes, 2);
    EXPECT_TRUE(petPraIconShown());
}

TEST_F(PetMessagesTest, AscensionRepliesStoreThenPlayTheirEffectAndCode4ShowsNothing) {
    messageRows({{133005, "元宝不足"}});
    login();
    netData::stQueryWingYuhua_Ret ret;
    ret.set_thecode(0);
    // Ascension replies name the wing by its server guid, which the record has only because login
    // ran first.
    ret.set_wingguid(7004);
    ret.set_level(2);
    socket.feed(make_cmd(19, 56), ret);
    EXPECT_EQ(pet(20101).yuhuaLev, 2);
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 80}}));
    // The reply still carries the wing and level 2 while only its code changes, so a silent result
    // here is due to code 4.
    ret.set_thecode(4);
    socket.feed(make_cmd(19, 56), ret);
    EXPECT_TRUE(shown().empty());
    ret.set_thecode(5);
    socket.feed(make_cmd(19, 56), ret);
    EXPECT_EQ(shown(), (std::vector<int>{133005}));
}

TEST_F(PetMessagesTest, TrainingAndBlessRepliesStoreAndTheAnnouncementNamesThePet) {
    netData::stPetFosterInfo foster;
    auto* entry = foster.add_petcultinfos();
    entry->set_npetid(10101);
    auto* prop = entry->add_npropsdata();
    // Type 1 is stored as attribute code 2, the same shift by one as in the manager's own setter.
    prop->set_proptype(1);
    prop->set_curvalue(25);
    socket.feed(make_cmd(19, 22), foster);
    EXPECT_EQ(pet(10101).AttProperty.at(2), 25);
    netData::stWingBlessInfo bless;
    auto* b = bless.add_infos();
    b->set_wingid(20101);
    b->set_bless(70);
    socket.feed(make_cmd(19, 29), bless);
    EXPECT_EQ(pet(20101).blessValue, 70);

    messageRows({{13, "恭喜%s获得宠物%s"}});
    netData::stChatNotice notice;
    notice.set_srcname("Li");
    // The board type picks the message row, so 13 selects the template above; its two gaps take
    // the sender's name and the name of pet 10103.
    notice.set_btboardtype(13);
    notice.set_btchatlevel(1);
    notice.set_monid(10103);
    socket.feed(make_cmd(2, 255), notice);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"恭喜Li获得宠物赤焰虎"}));
    // The announcement goes to two places, the screen message and the system chat, with the same
    // text.
    ASSERT_FALSE(systemChatLines().empty());
    EXPECT_EQ(systemChatLines().back().szChatMsg, "恭喜Li获得宠物赤焰虎");
}

TEST_F(PetMessagesTest, SendersFillTheirFields) {
    sendMsg_UpgradePet(7001);
    EXPECT_EQ(socket.last<netData::stUpgradePetLevel>(make_cmd(19, 8))._petguid(), 7001);
    // The wing flag is left unset and not sent as false, so the server sees no such field in a
    // pet's step-up.
    EXPECT_FALSE(socket.last<netData::stUpgradePetLevel>(make_cmd(19, 8)).has_iswing());
    sendMsg_UpgradeWing(7004);
    EXPECT_EQ(socket.last<netData::stChangeAppearance>(make_cmd(19, 10))._petguid(), 7004);
    sendMsg_PetRecuritCondition(10103);
    EXPECT_EQ(socket.last<netData::stQueryPetRecurit>(make_cmd(19, 18)).dwpetid(), 10103);
    sendMsg_petLingXiu(7001);
    EXPECT_EQ(socket.last<netData::stQueryPetSoulGrade>(make_cmd(19, 30)).petguid(), 7001);
    // These requests are checked by their command numbers in the list at the end.
    sendMsg_Practice(10101);
    sendMsg_PracticeQuick(10101);
    sendMsg_BuyPracticeTimes();
    sendMsg_PracticeTimesRep(10101);
    sendMsg_PracticeGetReward(10101);
    EXPECT_EQ(socket.last<netData::stQueryExperienceReward>(make_cmd(19, 49)).petid(), 10101);
    sendMsg_YH_Fly(7004, 1, 0);
    const auto fly = socket.last<netData::stQueryWingYuhua>(make_cmd(19, 55));
    EXPECT_EQ(fly.wingguid(), 7004);
    EXPECT_EQ(fly.usecard(), 1);
    EXPECT_EQ(fly.useyb(), 0);
    // The full list in order also shows that each sender sends exactly one message. No login is
    // run here, so nothing else can be among the commands.
    EXPECT_EQ(socket.commands(),
              (std::vector<int>{make_cmd(19, 8), make_cmd(19, 10), make_cmd(19, 18), make_cmd(19, 30),
                                make_cmd(19, 41), make_cmd(19, 43), make_cmd(19, 45), make_cmd(19, 47),
                                make_cmd(19, 49), make_cmd(19, 55)}));
}

}  // namespace

namespace {

// A burst of record updates merges every message at once and redraws the screens and the dots
// once, at the frame, from the last records.
TEST_F(PetMessagesTest, ABurstOfUpdatesRedrawsOnceAtItsFrame) {
    login();
    resetPetScreens();
    dots.clear();
    // Going up, down and up again makes each message change the step, so a merge put off until the
    // frame would fail at the first pass.
    for (int step : {2, 1, 2}) {
        netData::stUpdatePetsInfo msg;
        *msg.add__updates() = record(10101, 7001, step, 1);
        socket.feed(make_cmd(19, 3), msg);
        EXPECT_EQ(pet(10101)._Level, step) << "stored with its message";
    }
    // Before the frame, the burst has only marked its redraws, so neither a screen call nor a dot
    // may exist yet.
    EXPECT_TRUE(petScreenCalls().empty());
    EXPECT_TRUE(dots.empty());
    // One frame runs the marked redraws; three updates end in one refresh of the list.
    frames(1);
    EXPECT_EQ(calls("UpdateUI_PetMain"), 1);
    EXPECT_EQ(dots.size(), 4u) << "the pet and wing dots, once";
}

TEST_F(PetMessagesTest, EveryBagChangePushesThePetAndWingDots) {
    // The hooks are found by name. The pet hook pushes dots 7 and 20449, the wing hook 9 and
    // 27387.
    runItemHook("petRedPoint", {});
    runItemHook("wingRedPoint", {});
    EXPECT_EQ(dots, (std::map<int, bool>{{7, false}, {9, false}, {20449, false}, {27387, false}}));
    pet(10103).canEmploy = true;
    pet(20202).canEmploy = true;
    runItemHook("petRedPoint", {});
    EXPECT_EQ(dots[7], true);
    EXPECT_EQ(dots[20449], true);
    // The wing is already recruitable, but dot 9 keeps its old value until the wing hook runs.
    EXPECT_EQ(dots[9], false) << "each entry pushes its own dot";
    runItemHook("wingRedPoint", {});
    EXPECT_EQ(dots[27387], true);
}

// The screen calls are kept for a run: a burst of replies leaves the newest of them, in order,
// and no more than a bound.
TEST_F(PetMessagesTest, TheScreenCallsKeepTheNewestInOrderUpToABound) {
    // Each call is named by its number, so the content of the log shows which calls were kept and
    // in what order.
    for (int i = 0; i < 5000; ++i) notePetScreenCall(std::to_string(i));
    const std::vector<std::string>& kept = petScreenCalls();
    // The exact size is left open between 1024 and 2048, as long as at least the newest 1024
    // remain.
    ASSERT_GE(kept.size(), 1024u);
    EXPECT_LE(kept.size(), 2048u);
    for (size_t i = 0; i < kept.size(); ++i) {
        // The kept calls must be the tail without gaps: if 2048 remain, the first is 2952 and the
        // last 4999.
        ASSERT_EQ(kept[i], std::to_string(5000 - kept.size() + i));
    }
}

}  // namespace
