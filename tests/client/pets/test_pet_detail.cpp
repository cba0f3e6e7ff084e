// The pet detail screen: the recruit and owned views, the recruit, summon and recall requests
// under the revive rule, the step-up gate, the ring of pets and the attribute rows.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"

#include "PetFixture.h"
#include "about_trade.pb.h"
#include "client/shop/ShopSale.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::PetFixture;

// Opens the detail screen for one pet at a time and checks which buttons it offers, which requests
// its taps send and which neighbouring screens it calls. Pet data, revive times and server time
// are set before the screen opens. While it is open, server replies mostly just mark it for
// redraw, so runMarkedRedraws() has to run before the result is checked. A second pet needs
// CloseUI_PetDetail() first, because an open screen refuses to open again.
constexpr int kRecruit = 18325, kSummon = 20609, kRecall = 50892, kUpgrade = 18137, kPrev = 12096,
              kNext = 56489, kClose = 1674, kCondText = 58861, kAttrList = 23327;

class PetDetailTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_detail.json"), 1);
        messageRows({{380184, "%s正在复活中，%s后可召唤"}, {350000, "不满足招募条件"},
                     {38026, "已达到最高阶"}, {7004, "等级不足，进阶未开启"}});
        role().Attribute->nDC = 1000;
    }
    // root_ is replaced even by null, so tests that expect a refusal while a screen is open call
    // UI_PetDetail directly and keep the root they are checking.
    engine::Node* open(int64_t petId) {
        root_ = UI_PetDetail(&pet(petId));
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    bool visible(int tag) {
        engine::Node* w = FindWidByTagEx(root(), tag);
        return w && w->isVisible();
    }
    std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTagEx(root(), tag));
        return t ? t->getString() : "<none>";
    }
    void tapOn(int tag) { tap(FindWidByTagEx(root(), tag)); }
    engine::Node* root() const { return root_; }

    engine::Node* root_ = nullptr;
};

TEST_F(PetDetailTest, AnUnrecruitedPetAsksItsConditionsAndRecruitsOnceTheyAreMet) {
    EXPECT_EQ(UI_PetDetail(nullptr), nullptr);
    ASSERT_TRUE(open(10101));
    EXPECT_EQ(UI_PetDetail(&pet(10103)), nullptr) << "the open screen keeps its pet";
    // Opening the screen is enough to ask the server for the recruit conditions.
    EXPECT_EQ(socket.last<netData::stQueryPetRecurit>(make_cmd(19, 18)).dwpetid(), 10101);
    EXPECT_TRUE(PetDetail_Open());
    EXPECT_EQ(text(34240), "宠物名称：灵狐");
    // The text lines have tags 100000 apart: 34240 is the name, 134240 attack, 234240 the step and
    // 334240 life.
    EXPECT_EQ(text(134240), "宠物攻击力：0") << "the made-up row has no attack rate";
    EXPECT_EQ(text(234240), "进阶等级：1");
    EXPECT_FALSE(visible(kRecruit)) << "not recruitable yet";
    EXPECT_TRUE(visible(kCondText));
    EXPECT_FALSE(visible(kSummon));
    EXPECT_TRUE(visible(9981)) << "the condition item is short";

    netData::stQueryPetRecuritRet ret;
    ret.set_dwpetid(10101);
    // Bits 1 and 6, together 66, report the conditions that make this pet recruitable.
    ret.set_dwreucitvalue((1 << 1) | (1 << 6));
    socket.feed(make_cmd(19, 19), ret);
    EXPECT_FALSE(visible(kRecruit)) << "19-19 does not refresh the buttons";
    // The reply changed the pet's data but not the open screen; this refresh makes the button
    // appear.
    UpdateUI_PetDetail();
    ASSERT_TRUE(visible(kRecruit));
    tapOn(kRecruit);
    const auto asked = socket.last<netData::stRecuritPet>(make_cmd(19, 12));
    EXPECT_EQ(asked._petnumber(), 10101);
    EXPECT_EQ(asked._pettype(), 1);

    // The recruit effect, then the record: the owned view.
    netData::stRecuritPetRet done;
    // Code 0 is success. The view changes to the owned one when the record of 19-3 arrives and the
    // redraws run.
    done.set__errcode(0);
    socket.feed(make_cmd(19, 13), done);
    netData::stUpdatePetsInfo update;
    *update.add__updates() = record(10101, 7001, 1, 0);
    socket.feed(make_cmd(19, 3), update);
    client::runMarkedRedraws();
    EXPECT_TRUE(visible(kSummon));
    EXPECT_FALSE(visible(kRecall));
    EXPECT_FALSE(visible(kRecruit));
    EXPECT_FALSE(visible(kCondText));
}

TEST_F(PetDetailTest, ARecruitThatIsNotPossibleShowsItsMessage) {
    pet(10103).canEmploy = false;
    ASSERT_TRUE(open(10103));
    // The button is hidden, but its tap still answers as the screen does.
    FindWidByTagEx(root(), kRecruit)->setVisible(true);
    tapOn(kRecruit);
    EXPECT_EQ(lastMsg(), 350000);
    EXPECT_EQ(socket.count(make_cmd(19, 12)), 0);
}

TEST_F(PetDetailTest, SummonAndRecallWaitForTheReviveOfThePetThatDiedLast) {
    const auto fox = record(10101, 7001, 1, 0);
    const auto tiger = record(10103, 7003, 1, 1);
    pets().setPetData(&fox);
    pets().setPetData(&tiger);
    TimeManager.SynServerTimeSeconds(1000);
    struct Case {
        int64_t left;
        std::string text;
    };
    int64_t at = 1000;
    // Up to and including 60 s the wait is written in seconds alone; above that in minutes and
    // seconds: 61 is 1 and 1, 125 is 2 and 5.
    for (const Case& c : {Case{40, "40秒"}, Case{125, "2分5秒"}, Case{60, "60秒"}, Case{61, "1分1秒"}}) {
        resetSysMsg();
        // The tiger's entry blocks the summon of the fox on screen, and the message names the
        // tiger.
        g_PetReviveCD() = {{10103, at + c.left}};
        TimeManager.SynServerTimeSeconds(at);
        ASSERT_TRUE(open(10101));
        tapOn(kSummon);
        EXPECT_EQ(shownTexts(), (std::vector<std::string>{"赤焰虎正在复活中，" + c.text + "后可召唤"}))
            << "whichever pet is shown";
        CloseUI_PetDetail();
        // 1000 s is longer than the longest wait of 125 s, so an earlier case can't affect the
        // next.
        at += 1000;
    }
    EXPECT_EQ(socket.count(make_cmd(19, 4)), 0);

    // The wait over: the summon goes and the button rests for 2 s.
    TimeManager.SynServerTimeSeconds(at + 5000);
    ASSERT_TRUE(open(10101));
    tapOn(kSummon);
    tapOn(kSummon);
    EXPECT_EQ(socket.count(make_cmd(19, 4)), 1);
    // 125 frames are about 2.08 s, just past the rest of the button.
    frames(125);
    tapOn(kSummon);
    EXPECT_EQ(socket.count(make_cmd(19, 4)), 2);
    CloseUI_PetDetail();

    // A recall waits only for the shown pet's own entry.
    resetSysMsg();
    // This entry ends 100 s from now. It belongs to the fox, so the tiger's recall still goes out.
    g_PetReviveCD() = {{10101, at + 5100}};
    ASSERT_TRUE(open(10103));
    tapOn(kRecall);
    EXPECT_EQ(socket.count(make_cmd(19, 6)), 1);
    CloseUI_PetDetail();
    g_PetReviveCD() = {{10103, at + 5100}};
    ASSERT_TRUE(open(10103));
    tapOn(kRecall);
    // The count stays at 1: with its own entry still running, the tiger can't be recalled.
    EXPECT_EQ(socket.count(make_cmd(19, 6)), 1);
    EXPECT_EQ(lastMsg(), 380184);
}

TEST_F(PetDetailTest, TheArrowsGoRoundThePetsAndStepUpIsGated) {
    ASSERT_TRUE(open(10101));
    // The ring holds two pets, so one step back from the first lands on the last, and one step
    // forward from there returns to the first.
    tapOn(kPrev);
    EXPECT_EQ(petDetailShownPet(), 10103) << "from the first to the last";
    // Moving to another pet asks for its conditions, as opening does.
    EXPECT_EQ(socket.last<netData::stQueryPetRecurit>(make_cmd(19, 18)).dwpetid(), 10103);
    tapOn(kNext);
    EXPECT_EQ(petDetailShownPet(), 10101);
    tapOn(kNext);
    EXPECT_EQ(petDetailShownPet(), 10103);
    CloseUI_PetDetail();

    // Step 1 is already the top step of pet 10103, while the fox, also at step 1, can still rise
    // and so reaches the lock test below.
    const auto tiger = record(10103, 7003, 1, 0);
    pets().setPetData(&tiger);
    ASSERT_TRUE(open(10103));
    tapOn(kUpgrade);
    EXPECT_EQ(lastMsg(), 38026) << "at its top step";
    CloseUI_PetDetail();

    const auto fox = record(10101, 7001, 1, 0);
    pets().setPetData(&fox);
    ASSERT_TRUE(open(10101));
    // A returned message id means the function is locked. Only function 4 is locked here, so the
    // message shows that the button asks for that one.
    petHudHooks().lockedFunctionMessage = [](int f) -> std::optional<int> {
        return f == 4 ? std::optional<int>(7004) : std::nullopt;
    };
    tapOn(kUpgrade);
    EXPECT_EQ(lastMsg(), 7004);
    petHudHooks().lockedFunctionMessage = [](int) -> std::optional<int> { return std::nullopt; };
    resetPetScreens();
    tapOn(kUpgrade);
    EXPECT_EQ(petScreenCalls(), (std::vector<std::string>{"UI_PetUpgrade(10101)"}));

    // Cleared again so that the list below holds nothing but the calls made by closing.
    resetPetScreens();
    tapOn(kClose);
    EXPECT_FALSE(PetDetail_Open());
    EXPECT_EQ(petScreenCalls(), (std::vector<std::string>{"CloseUI_PetLingXiu01", "CloseUI_PetUpgrade",
                                                           "CloseUI_PetTrain"}));
}

TEST_F(PetDetailTest, AttributesGoTwoToARowWithTheTrainedPartApart) {
    pet(10101).AttProperty[1] = 30;
    pet(10101).AttProperty[5] = 100;
    ASSERT_TRUE(open(10101));
    auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(root(), kAttrList));
    ASSERT_TRUE(list);
    // Attack, defence and life with the spirit bonus of level 0: two rows.
    EXPECT_EQ(list->getItemCount(), 2u);
    CloseUI_PetDetail();

    // A trained value alone makes no row when the pet has no cap for it.
    pet(10103).AttProperty[5] = 1;
    ASSERT_TRUE(open(10103));
    list = dynamic_cast<engine::ListView*>(FindWidByTagEx(root(), kAttrList));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getItemCount(), 0u) << "a pet without caps lists nothing";
}

}  // namespace

namespace {

TEST_F(PetDetailTest, ACompletedMallPurchaseRefreshesTheDetailAndTheStepUpPanels) {
    ASSERT_TRUE(open(10101));
    // Changed after the screen was drawn, so the life line shows 4321 only once a refresh has
    // happened.
    pet(10101).petMonsterInfo.dwMaxHP = 4321;
    netData::stToNpcCancel reply;
    reply.set_btactiontype(1);
    reply.set_btcanceltype(3);
    CallBack_4_41(reply);
    // The redraws run after the refused reply too; otherwise a refresh wrongly marked by it would
    // go unnoticed.
    runMarkedRedraws();
    EXPECT_EQ(text(334240), "宠物生命值：0") << "a refused purchase refreshes nothing";
    EXPECT_TRUE(petScreenCalls().empty());
    reply.set_btcanceltype(0);
    CallBack_4_41(reply);
    runMarkedRedraws();
    EXPECT_EQ(text(334240), "宠物生命值：4321");
    EXPECT_EQ(petScreenCalls(), (std::vector<std::string>{"UpdateUI_PetUpgrade"}));
}

}  // namespace

namespace {

// The arrow beside the attribute list drawn from the image, or null.
engine::Node* arrow(engine::Node* list, const std::string& file) {
    for (const auto& child : list->getParent()->getChildren()) {
        auto* image = dynamic_cast<engine::ImageView*>(child.get());
        if (image && image->getFile() == file) return image;
    }
    return nullptr;
}

TEST_F(PetDetailTest, SevenAttributesShowTheDownArrowAndSixNone) {
    const std::string kDown = "res/UIEditor/zerarurezudare/beibao/13176_7.png";
    const std::string kUp = "res/UIEditor/zerarurezudare/beibao/13176_8.png";
    struct Case {
        AttrMap attrs;
        bool down;
    };
    // At two to a row, six attributes take three rows and fit; a seventh starts a fourth row below
    // the visible part.
    for (const Case& c : {Case{{{1, 1}, {2, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}, false},
                          Case{{{1, 1}, {2, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {18, 1}}, true}}) {
        pet(10103).AttrList = c.attrs;
        // Caps and trained values are emptied so that AttrList alone decides the number of rows.
        pet(10103).AttPropertyMax = AttrMap{};
        pet(10103).AttProperty.clear();
        ASSERT_TRUE(open(10103));
        engine::Node* list = FindWidByTagEx(root(), kAttrList);
        ASSERT_TRUE(list);
        ASSERT_TRUE(arrow(list, kDown));
        ASSERT_TRUE(arrow(list, kUp));
        EXPECT_EQ(arrow(list, kDown)->isVisible(), c.down) << c.attrs.size();
        // The list opens at its top, so there is nothing above to point to.
        EXPECT_FALSE(arrow(list, kUp)->isVisible());
        CloseUI_PetDetail();
    }
}

}  // namespace

namespace {

TEST_F(PetDetailTest, TheBondPanelStandsInWithThePetSkillAndShowsOnlyALearnedSkillOnceOwned) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_cells.json"), 7);
    // A row's key is the skill id times 100 plus the level: 43051 at level 2 is 4305102.
    writeTable("mydb_skill_tbl", R"({
        "4305101": {"nSkillID": 43051, "nSkillLev": 1, "SkillNameID": "裂地", "Skillsiconnumber": 7},
        "4305102": {"nSkillID": 43051, "nSkillLev": 2, "SkillNameID": "裂地", "Skillsiconnumber": 7}})");
    constexpr int kUse = 1584, kInUse = 57456, kNoHave = 28401, kBondName = 54463;
    // The panel is reached from its name label, two parents up, and looked up at each call because
    // every open() brings a new root.
    auto bondPanel = [this] { return FindWidByTagEx(root(), kBondName)->getParent()->getParent(); };

    // Not recruited, and no row names a bond skill: the pet skill at level 1, disabled.
    ASSERT_TRUE(open(10101));
    EXPECT_TRUE(bondPanel()->isVisible());
    EXPECT_EQ(text(kBondName), "裂地");
    EXPECT_TRUE(visible(kNoHave));
    EXPECT_FALSE(visible(kUse));
    CloseUI_PetDetail();

    // Recruited at the unlock step: shown only once the role has learned the skill.
    const auto fox = record(10101, 7001, 1, 0);
    pets().setPetData(&fox);
    ASSERT_TRUE(open(10101));
    EXPECT_FALSE(bondPanel()->isVisible()) << "not learned";
    CloseUI_PetDetail();
    // The screen is closed at this point; the next opening reads the learned skill.
    role().Attribute->Skill = {Actor_Skill_Data{.nID = 43051, .nLevel = 2}};
    ASSERT_TRUE(open(10101));
    EXPECT_TRUE(bondPanel()->isVisible());
    EXPECT_TRUE(visible(kUse));
    EXPECT_FALSE(visible(kInUse));
    EXPECT_FALSE(visible(kNoHave));
    tapOn(kUse);
    // The request names the skill by its id, without the level.
    EXPECT_EQ(socket.last<netData::stActPetSkill>(make_cmd(19, 24)).skillid(), 43051);
}

}  // namespace

namespace {

TEST_F(PetDetailTest, TheFirstRecruitTapClearsThePendingRecruitMark) {
    std::map<std::string, bool> marks = {{"宠物招募", true}};
    // Both hooks work on the same map, so a mark cleared by the screen is seen by the test and by
    // the next opening. A name not in the map reads as false.
    petHudHooks().tipsGroup = [&](const std::string& name) { return marks[name]; };
    petHudHooks().setTipsGroup = [&](const std::string& name, bool on) { marks[name] = on; };
    pet(10103).canEmploy = true;
    ASSERT_TRUE(open(10103));
    engine::Node* recruit = FindWidByTagEx(root(), kRecruit);
    // The mark is the button's child with tag 1, and its presence alone tells whether it shows.
    ASSERT_TRUE(recruit->getChildByTag(1)) << "the mark on the recruit button";
    tapOn(kRecruit);
    EXPECT_FALSE(recruit->getChildByTag(1));
    EXPECT_FALSE(marks["宠物招募"]);
    CloseUI_PetDetail();
    ASSERT_TRUE(open(10103));
    EXPECT_FALSE(FindWidByTagEx(root(), kRecruit)->getChildByTag(1)) << "gone for later openings";
}

}  // namespace
