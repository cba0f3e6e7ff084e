/*
 * Runs four pages of the clan boss: the selection with two cards a page, a boss's attributes, the
 * summon confirmation and the invitation to join a summoned boss. A tap on a card's model goes
 * through jiaZuSummonTest, which opens the confirmation when level, activity and boss experience
 * suffice; confirming sends 6-57 and closes both pages. Reply 6-58 reports a failure, while 6-59
 * announces a summoned boss and opens the invitation. Positions count from 1 throughout and pass
 * hasEntry before they index a boss list. Each page keeps its data in a static state of its own,
 * filled before its controls are drawn.
 */
#include "client/clan/JiaZuSelBoss.h"

#include <array>

#include "about_clan_3.pb.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuMain.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "家族Boss10" and its card "家族Boss11".
constexpr int kSelClose = 77001, kSelPrev = 77002, kSelNext = 77003;
// Left holder, then right; the order and the number must match SelState::cards.
constexpr int kCardHolders[] = {77004, 77005};
constexpr int kCardModel = 77101, kCardLevel = 77102, kCardName = 77103, kCardRequired = 77104,
              kCardActive = 77105, kCardExp = 77106, kCardInfo = 77107;
// "家族Boss12" and its line "家族Boss13".
constexpr int kAttDim = 77201, kAttTitle = 77202, kAttList = 77203;
constexpr int kAttLine = 77301;
// "家族Boss02".
constexpr int kCallName = 76201, kCallLevel = 76202, kCallCost = 76203, kCallAsk = 76204, kCallOk = 76205,
              kCallCancel = 76206;
// "家族Boss03".
constexpr int kTellTitle = 76301, kTellName = 76302, kTellLevel = 76303, kTellAsk = 76304, kTellOk = 76305,
              kTellCancel = 76306;

constexpr float kCardNameWidth = 100, kRequiredWidth = 127, kActiveWidth = 106, kExpWidth = 151;
constexpr float kAttTitleWidth = 138, kAttLineWidth = 287, kAttSpacing = 2;
constexpr float kBossNameWidth = 200, kCostWidth = 360, kAskWidth = 300, kTellWidth = 358;
// The fade sets 10, 20 and so on up to 250; the next step, 260, reaches the end value and stops
// it.
constexpr int kFadeStep = 10, kFadeEnd = 255;
// Goes in front of an escaped name and must itself stay unescaped to work as markup.
constexpr const char* kRedName = "</F0,28,255-0-0-255,noneF/>";

ScreenSlot& selPage() {
    static ScreenSlot slot("家族Boss10", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& attPage() {
    static ScreenSlot slot("家族Boss12", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& callPage() {
    static ScreenSlot slot("家族Boss02", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tellPage() {
    static ScreenSlot slot("家族Boss03", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// The selection's state, emptied when the page closes. Here page is the position of the left card
// and not a page number: with two cards a page it takes the values 1, 3, 5. The cards are handles
// and can come back null, so each use checks them. fade is the id of the running fade timer.
struct SelState {
    std::vector<int64_t> bosses;
    int page = 1;
    std::array<engine::NodeHandle, 2> cards;
    int opacity = 0;
    int fade = 0;
};
SelState& sel() {
    static SelState s;
    return s;
}

// Holds its own copy of the boss list, because the selection's list is emptied when that page
// closes.
struct CallState {
    int position = 1;
    std::vector<int64_t> bosses;
};
CallState& call() {
    static CallState s;
    return s;
}

struct TellState {
    int power = 0;
    int64_t monsterId = 0;
};
TellState& tell() {
    static TellState s;
    return s;
}

// The text behind the attribute rows; attLine reads it whenever the list fills a row, so it must
// outlive the call that made it.
std::vector<std::string>& attLines() {
    static std::vector<std::string> lines;
    return lines;
}

// Guards every lookup of position - 1: for three bosses 1 to 3 pass, while 0, 4 and anything in an
// empty list fail.
bool hasEntry(const std::vector<int64_t>& bosses, int position) {
    return position >= 1 && position <= static_cast<int>(bosses.size());
}

// "/c" + value, or "/h" + value when the clan falls short.
std::string costText(int64_t value, bool short_) {
    return (short_ ? "/h" : "/c") + std::to_string(value);
}

// The position must have passed hasEntry, as it indexes the list unchecked; UpdateUI_JiaZu_SelBoss
// tests it before both calls.
void drawCard(engine::Node* card, int position) {
    const int64_t boss = sel().bosses[static_cast<size_t>(position - 1)];
    const JiaZuData& r = Player_JiaZu_Data();
    const ClanBossMonster monster = clanBossMonster(boss);
    const ClanBossItem item = clanBossItem(boss);
    // The required level depends on the position in the list, not on the boss, so a reordered list
    // changes what each boss demands.
    const int64_t required = clanBossRequiredLevel(position);
    auto* model = dynamic_cast<engine::Widget*>(FindWidByTagEx(card, kCardModel));
    clanBossShowStand(model, boss);
    clanBossSetText(FindWidByTagEx(card, kCardLevel), std::to_string(monster.Level));
    clanRich(FindWidByTagEx(card, kCardName), "/c" + RichText_Escape(monster.name), kClanCentred, kCardNameWidth);
    // The three comparisons here and below mirror those of jiaZuSummonTest and must change with
    // them, or a card would mark a cost as met that the test refuses. With level 5 required, a
    // clan of level 4 gets "/h5" and one of level 5 gets "/c5".
    clanRich(FindWidByTagEx(card, kCardRequired), costText(required, r.stClanDB.dwLevel < required), kClanCentred,
             kRequiredWidth);
    clanRich(FindWidByTagEx(card, kCardActive), costText(item.active, r.dwNowExp64 < item.active), kClanCentred,
             kActiveWidth);
    clanRich(FindWidByTagEx(card, kCardExp), costText(item.BossExperience, r.stClanDB.bossexp < item.BossExperience),
             kClanLeft, kExpWidth);
    // Captures the position and reads the boss list at the tap, so the test works on the list the
    // selection holds then.
    if (model) ScreenSlot::bindTap(model, [position] { jiaZuSummonTest(position, sel().bosses); }, {.enableTouch = true});
    if (auto* info = dynamic_cast<engine::Widget*>(FindWidByTagEx(card, kCardInfo))) {
        // The boss id is captured by value, so the attribute page does not depend on the page
        // shown at the tap.
        ScreenSlot::bindTap(info, [boss] { PushUI(UI_JiaZu_AttShow_Boss(boss)); }, {.enableTouch = true});
    }
}

void setCardsOpacity(int opacity) {
    for (const engine::NodeHandle& handle : sel().cards) {
        if (engine::Node* card = handle.get()) card->setOpacity(opacity);
    }
}

void confirmSummon() {
    const CallState& c = call();
    netData::stClanBossCall msg;
    // Without a valid entry the monster id stays unset, but the message is still sent.
    if (hasEntry(c.bosses, c.position)) {
        msg.set_monsterid(static_cast<int32_t>(c.bosses[static_cast<size_t>(c.position - 1)]));
    }
    send_msg(make_cmd(6, 57), msg);
    // The message is built and sent before the closing starts. Closing the selection empties sel()
    // but leaves call(), which c refers to, untouched.
    CloseUI_JiaZu_SelBoss();
    CloseUI_JiaZu_ZhaoHuanBoss();
}

void attLine(engine::Widget* row, int entry) {
    // Entries count from 1; one outside the current lines leaves the row as it is.
    if (entry < 1 || entry > static_cast<int>(attLines().size())) return;
    clanRich(FindWidByTagEx(row, kAttLine), "/c" + attLines()[static_cast<size_t>(entry - 1)], kClanCentred,
             kAttLineWidth);
}

ListItemModule& attModule() {
    static ListItemModule module("家族Boss13", attLine);
    return module;
}

engine::Widget* attList() { return attPage().find<engine::Widget>(kAttList); }

// A value in hundredths of a percent as the panel writes it: value / 100 with the fraction.
std::string hundredths(int64_t value) {
    // The whole part by integer division: 1250 gives "12" and a rest of 50, which becomes "12.5"
    // once the trailing zero is dropped; 1200 has no rest and stays "12".
    std::string out = std::to_string(value / 100);
    const int64_t rest = (value < 0 ? -value : value) % 100;
    if (rest != 0) {
        // A rest below 10 needs its leading zero: 1205 must read "12.05" and not "12.5". As the
        // rest is not 0, dropping trailing zeros ends at a digit and cannot reach the point.
        out += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        while (out.back() == '0') out.pop_back();
    }
    return out;
}

}  // namespace

engine::Node* UI_JiaZu_SelBoss() {
    if (selPage().isOpen()) return nullptr;
    engine::Node* root = selPage().open("the boss selection does not open");
    if (!root) return nullptr;
    selPage().onTap(kSelClose, CloseUI_JiaZu_SelBoss);
    // Steps by two because each page shows two bosses; UpdateUI_JiaZu_SelBoss checks the resulting
    // position.
    selPage().onTap(kSelPrev, [] { UpdateUI_JiaZu_SelBoss(sel().page - 2); });
    selPage().onTap(kSelNext, [] { UpdateUI_JiaZu_SelBoss(sel().page + 2); });
    InitUI_JiaZu_SelBoss();
    return root;
}

void InitUI_JiaZu_SelBoss() {
    if (!selPage().isOpen()) return;
    for (size_t i = 0; i < sel().cards.size(); ++i) {
        engine::Node* holder = selPage().need(kCardHolders[i]);
        engine::Ref<engine::Layout> card = LoadUI("家族Boss11");
        // A side whose holder or card is missing keeps an empty handle, and drawing and fading
        // pass over it while the other side still works.
        if (!holder || !card) continue;
        // Transparent from the start, so the card does not flash up before the fade begins.
        card->setOpacity(0);
        holder->addChild(card.get());
        // The local reference ends with this pass; from here on the card is reached through its
        // handle as a child of the holder.
        sel().cards[i] = engine::NodeHandle(card.get());
    }
    // The list has to be loaded before the first draw, which decides from it what is visible and
    // which arrows work.
    sel().bosses = clanBossList();
    UpdateUI_JiaZu_SelBoss(1);
}

// Shows the bosses at position and position + 1 and starts their fade. A position outside the list
// falls back to 1. With five bosses, position 5 fills the left card, hides the right one and
// disables the next arrow. With none, both cards are hidden and both arrows disabled.
void UpdateUI_JiaZu_SelBoss(int position) {
    if (!selPage().isOpen()) return;
    SelState& s = sel();
    const int p = hasEntry(s.bosses, position) ? position : 1;
    s.page = p;
    engine::Node* left = s.cards[0].get();
    engine::Node* right = s.cards[1].get();
    if (left) {
        left->setVisible(hasEntry(s.bosses, p));
        if (hasEntry(s.bosses, p)) drawCard(left, p);
    }
    if (right) {
        right->setVisible(hasEntry(s.bosses, p + 1));
        if (hasEntry(s.bosses, p + 1)) drawCard(right, p + 1);
    }
    s.opacity = 0;
    // Ends the fade of the previous page first; two timers sharing one opacity would advance it
    // twice as fast.
    selPage().deleteTimer(s.fade);
    // showtbl
    s.fade = selPage().timer(
        [] {
            // Stops before touching the state, which CloseUI_JiaZu_SelBoss has emptied by then.
            if (!selPage().isOpen()) return false;
            const int next = sel().opacity + kFadeStep;
            if (next >= kFadeEnd) return false;
            sel().opacity = next;
            setCardsOpacity(next);
            return true;
        },
        "showtbl");
    clanSetUsable(selPage().need(kSelPrev), hasEntry(s.bosses, p) && p != 1);
    // Looks two ahead, since p + 1 is already on screen: at position 1 a list of two has no next
    // page, a list of three has one.
    clanSetUsable(selPage().need(kSelNext), hasEntry(s.bosses, p + 2));
}

void CloseUI_JiaZu_SelBoss() {
    // Drops the card handles and the boss list together, so nothing of this opening carries over
    // to the next.
    sel() = {};
    selPage().close();
}

void SetVisibleUI_JiaZu_SelBoss(bool shown) { selPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_SelBoss() { return selPage().visible(); }
int jiaZuSelBossPage() { return sel().page; }
engine::Node* jiaZuSelBossCard(int side) {
    // Sides are 0 for left and 1 for right; anything else gives null instead of reading past the
    // array.
    if (side < 0 || side > 1) return nullptr;
    return sel().cards[static_cast<size_t>(side)].get();
}
engine::Node* getJiaZuSelBossNode() { return selPage().root(); }

// Tests level, then activity, then boss experience, and shows the message of the first that falls
// short, so a clan lacking two of them hears of one at a time. Having exactly the required amount
// passes: a cost of 300 is met by 300 and refused at 299. Passing just opens the confirmation;
// nothing is sent or deducted here.
void jiaZuSummonTest(int position, const std::vector<int64_t>& bosses) {
    const JiaZuData& r = Player_JiaZu_Data();
    // An invalid position looks up boss 0 instead of indexing outside the list.
    const int64_t boss = hasEntry(bosses, position) ? bosses[static_cast<size_t>(position - 1)] : 0;
    const ClanBossItem item = clanBossItem(boss);
    if (r.stClanDB.dwLevel < clanBossRequiredLevel(position)) {
        pushMsg(kClanBossLevelTooLow);
    } else if (r.dwNowExp64 < item.active) {
        pushMsg(kClanBossActiveTooLow);
    } else if (r.stClanDB.bossexp < item.BossExperience) {
        pushMsg(kClanBossExpTooLow);
    } else {
        PushUI(UI_JiaZu_ZhaoHuanBoss(position, bosses));
    }
}

// The order here is the order of the rows on screen. The last two values are in hundredths of a
// percent, so a DamageUpPercent of 1250 reads "攻击加伤+12.5%".
std::vector<std::string> jiaZuBossAttributeLines(int64_t monsterId) {
    const ClanBossMonster m = clanBossMonster(monsterId);
    return {"生命+" + std::to_string(m.dwMaxHP),
            "攻击+" + std::to_string(m.nDC),
            "防御+" + std::to_string(m.nDef),
            "命中+" + std::to_string(m.nNicetyRate),
            "闪避+" + std::to_string(m.nJuckRate),
            "暴击+" + std::to_string(m.bigHitRate),
            "暴抗+" + std::to_string(m.RenXingRate),
            "攻击加伤+" + hundredths(m.DamageUpPercent) + "%",
            "攻击减伤+" + hundredths(m.DamageReducePercent) + "%"};
}

engine::Node* UI_JiaZu_AttShow_Boss(int64_t monsterId) {
    // While the page is open a second call changes nothing, so the boss first shown stays.
    if (attPage().isOpen()) return nullptr;
    engine::Node* root = attPage().open("the boss attributes do not open");
    if (!root) return nullptr;
    attPage().onTap(kAttDim, CloseUI_JiaZu_AttShow_Boss);
    InitUI_JiaZu_AttShow_Boss(monsterId);
    return root;
}

void InitUI_JiaZu_AttShow_Boss(int64_t monsterId) {
    if (!attPage().isOpen()) return;
    clanRich(attPage().need(kAttTitle), "/dj" + RichText_Escape(clanBossMonster(monsterId).name), kClanCentred,
             kAttTitleWidth);
    // Filled before the list is built, because attLine takes each row's text from here.
    attLines() = jiaZuBossAttributeLines(monsterId);
    if (engine::Widget* list = attList()) {
        MMR_ListView_Plus(list, ListView_JiaZu_AttShow_ItemBoss, 1, ListData(attLines()), 1, 1, kAttSpacing);
    }
}

void UpdateUI_JiaZu_AttShow_Boss() {}

void CloseUI_JiaZu_AttShow_Boss() {
    if (!attPage().isOpen()) return;
    // The rows are cleared while the page is still open, since attList finds the list through it.
    if (engine::Widget* list = attList()) Cls_MMR_ListView(list);
    attPage().close();
}

void SetVisibleUI_JiaZu_AttShow_Boss(bool shown) { attPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_AttShow_Boss() { return attPage().visible(); }
engine::Node* getJiaZuAttShowBossNode() { return attPage().root(); }

ListView_ItemFUNs ListView_JiaZu_AttShow_ItemBoss() { return attModule().functions(); }
engine::Widget* UI_JiaZu_AttShow_ItemBoss(int index, bool circular) { return attModule().create(index, circular); }
void CloseUI_JiaZu_AttShow_ItemBoss() { attModule().close(); }
void SetDataUI_JiaZu_AttShow_ItemBoss(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                      std::optional<float> spacing) {
    attModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_AttShow_ItemBoss(int index) { return attModule().update(index); }

engine::Node* UI_JiaZu_ZhaoHuanBoss(int position, const std::vector<int64_t>& bosses) {
    // Stored before the page opens, because InitUI_JiaZu_ZhaoHuanBoss and confirmSummon both read
    // the choice from here and take no arguments.
    call().position = position;
    call().bosses = bosses;
    if (callPage().isOpen()) return nullptr;
    engine::Node* root = callPage().open("the summon confirmation does not open");
    if (!root) return nullptr;
    callPage().onTap(kCallOk, confirmSummon);
    callPage().onTap(kCallCancel, CloseUI_JiaZu_ZhaoHuanBoss);
    InitUI_JiaZu_ZhaoHuanBoss();
    return root;
}

void InitUI_JiaZu_ZhaoHuanBoss() {
    if (!callPage().isOpen()) return;
    const CallState& c = call();
    // An invalid position falls back to boss 0, the same rule as in jiaZuSummonTest.
    const int64_t boss = hasEntry(c.bosses, c.position) ? c.bosses[static_cast<size_t>(c.position - 1)] : 0;
    const ClanBossMonster monster = clanBossMonster(boss);
    const ClanBossItem item = clanBossItem(boss);
    clanRich(callPage().need(kCallName), kRedName + RichText_Escape(monster.name), "右对齐",
             kBossNameWidth);
    clanBossSetText(callPage().need(kCallLevel), std::to_string(monster.Level));
    // One text of three lines: the heading, the activity cost and the boss experience cost. The
    // amounts come from the same ClanBossItem fields that the test compared.
    clanRich(callPage().need(kCallCost),
             "/dj召唤消耗\n家族活跃度：" + std::to_string(item.active) + "\nBOSS经验：" +
                 std::to_string(item.BossExperience),
             kClanCentred, kCostWidth);
    clanRich(callPage().need(kCallAsk), "/lv是否进行召唤", kClanCentred, kAskWidth);
}

void UpdateUI_JiaZu_ZhaoHuanBoss() {}
void CloseUI_JiaZu_ZhaoHuanBoss() { callPage().close(); }
void SetVisibleUI_JiaZu_ZhaoHuanBoss(bool shown) { callPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_ZhaoHuanBoss() { return callPage().visible(); }
engine::Node* getJiaZuZhaoHuanBossNode() { return callPage().root(); }

std::string jiaZuSummonerName(int power) {
    switch (power) {
        case kClanElder: return "长老";
        case kClanDeputy: return "副族长";
        case kClanLeader: return "族长";
        // An ordinary member or an unknown position value gets this neutral title, so the sentence
        // in the invitation is complete for any value received.
        default: return "神秘成员";
    }
}

engine::Node* UI_JiaZu_TellBoss(int power, int64_t monsterId) {
    // Stored first, since InitUI_JiaZu_TellBoss reads both values from here.
    tell().power = power;
    tell().monsterId = monsterId;
    if (tellPage().isOpen()) return nullptr;
    engine::Node* root = tellPage().open("the boss invitation does not open");
    if (!root) return nullptr;
    tellPage().onTap(kTellOk, [] {
        // Accepting differs from declining by this request alone; both close the clan's main
        // screen and the invitation.
        send_msg(make_cmd(6, 60), netData::stEnterClanBossIns{});
        CloseUI_JiaZu_Main();
        CloseUI_JiaZu_TellBoss();
    });
    tellPage().onTap(kTellCancel, [] {
        CloseUI_JiaZu_Main();
        CloseUI_JiaZu_TellBoss();
    });
    InitUI_JiaZu_TellBoss();
    return root;
}

void InitUI_JiaZu_TellBoss() {
    if (!tellPage().isOpen()) return;
    const ClanBossMonster monster = clanBossMonster(tell().monsterId);
    clanRich(tellPage().need(kTellTitle), "/c家族【" + jiaZuSummonerName(tell().power) + "】成功召唤", kClanCentred,
             kTellWidth);
    clanRich(tellPage().need(kTellName), kRedName + RichText_Escape(monster.name), kClanCentred, kBossNameWidth);
    clanBossSetText(tellPage().need(kTellLevel), std::to_string(monster.Level));
    clanRich(tellPage().need(kTellAsk), "/lv是否前往击杀", kClanCentred, kTellWidth);
}

void UpdateUI_JiaZu_TellBoss() {}
void CloseUI_JiaZu_TellBoss() { tellPage().close(); }
void SetVisibleUI_JiaZu_TellBoss(bool shown) { tellPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_TellBoss() { return tellPage().visible(); }
engine::Node* getJiaZuTellBossNode() { return tellPage().root(); }

void CallBack_6_58(const netData::stClanBossCallRet& msg) {
    // Code 0 shows nothing here; any other code is added to the summon messages' base to choose
    // the text.
    if (msg.thecode() != 0) pushMsg(sysMsgIdOfCode(kClanBossSummonBase, msg.thecode()));
}

void CallBack_6_59(const netData::stClanTipCallBoss& msg) {
    // The clan's data learns the boss before the invitation opens, so it is up to date even if the
    // player declines.
    Player_JiaZu_Data().stClanDB.bossid = msg.monsterid();
    PushUI(UI_JiaZu_TellBoss(msg.power(), msg.monsterid()));
}

void loadJiaZuSelBossModule() {
    registerHandler("CallBack_6_58", CallBack_6_58);
    registerHandler("CallBack_6_59", CallBack_6_59);
}

// Empties the state of all four pages but does not close them; that is left to the caller.
void resetJiaZuSelBoss() {
    sel() = {};
    call() = {};
    tell() = {};
    attLines().clear();
}

}  // namespace client
