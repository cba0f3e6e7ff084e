/*
 * Keeps the fighters of the last 7-82 answer in g_humans and shows the first three as models with
 * labels. CallBack_7_82 fills and sorts the list and, if the page is open, marks it for a redraw,
 * which UpdateUI_ZhanShen_Rank carries out. Opening the page draws no fighters by itself, so an
 * answer that came earlier stays undrawn until the update runs.
 */
#include "client/duels/DuelShowcase.h"

#include <algorithm>

#include "about_fight.pb.h"
#include "client/duels/ActionPlayer.h"
#include "client/duels/RankingDuel.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr const char* kFont = "msyh";
constexpr int kLabelZ = 10000;
constexpr float kModelY = 180, kNameY = 275, kVacancyY = 305;

std::vector<RaceHuman> g_humans;

ScreenSlot& page() {
    static ScreenSlot slot("道湖争锋07", {.logTag = kTag, .missing = SlotMissingLine::isMissing("showcase widget")});
    return slot;
}

void addLabel(engine::Node* place, const std::string& text, float middle, float y, int tag, engine::Color3B colour) {
    engine::Ref<engine::Text> label = engine::Text::create(text, kFont, 20);
    label->setColor(colour);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({middle, y});
    label->setTag(tag);
    FUN_Shader_Font(label.get());
    place->addChild(label.get(), kLabelZ);
}

}  // namespace

// Gives the live list, not a copy: the next answer replaces its rows, and closing the open page or
// resetDuelShowcase empties it.
const std::vector<RaceHuman>& RaceHumanInfo() { return g_humans; }

void CallBack_7_82(const netData::stQueryRaceTop3_Ret& msg) {
    g_humans.clear();
    for (const auto& in : msg.infos()) {
        RaceHuman h{Return_UTF8_Name(in.name()), in.level(), in.fightscore(), in.nowrank(), in.isrobot(), in.sex(),
                    in.wingid(), in.suitid(), in.equipid()};
        // A robot's wings, clothes and weapon come from its own row, found by the converted name;
        // its rank and sex stay those of the message. This has to happen before push_back, which
        // stores a copy of h.
        if (h.isrobot == 1) {
            if (const std::optional<DuelRobot> robot = get_robot(h.name)) {
                h.wingid = robot->wingid;
                h.suitid = robot->suitid;
                h.equipid = robot->weaponid;
            } else {
                engine::logWarn(kTag, "7-82: robot \"", h.name, "\" has no row; the message's looks stay");
            }
        }
        g_humans.push_back(h);
    }
    // The order decides the places: ranks 3, 1, 2 in the message become 1, 2, 3. Equal ranks keep
    // the message's order.
    std::stable_sort(g_humans.begin(), g_humans.end(),
                     [](const RaceHuman& a, const RaceHuman& b) { return a.nowrank < b.nowrank; });
    // The places are drawn once a frame from the frame's last answer: every draw adds its
    // models and labels over the earlier ones, so a burst drawn per answer would stack them.
    if (page().isOpen()) markScreenChanged("UpdateUI_ZhanShen_Rank", UpdateUI_ZhanShen_Rank);
}

engine::Node* UI_ZhanShen_Rank() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the duel showcase does not open");
    if (!root) return nullptr;
    page().onTap(kShowcaseClose, CloseUI_ZhanShen_Rank, {.enableTouch = true, .sound = playButtonSound});
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "道湖争锋前三音效", ScreenSlot::TimerEnd::NextTick);
    return root;
}

// The open check also covers a page that was closed between the answer and its marked redraw.
void UpdateUI_ZhanShen_Rank() {
    if (!page().isOpen()) return;
    const Actor_Data* me = Player_GetPlayers();
    const ActorKey owner = me ? me->id : ActorKey(std::string());
    // With two rows the third place is not touched; rows beyond the third stay in the list
    // undrawn.
    const size_t shown = std::min<size_t>(3, g_humans.size());
    for (size_t i = 0; i < shown; ++i) {
        // Relies on the place tags being consecutive: row 0 goes to kShowcasePlace1, row 2 to
        // kShowcasePlace1 + 2. A missing widget skips only its own row.
        engine::Node* place = page().need(kShowcasePlace1 + static_cast<int>(i));
        if (!place) continue;
        const RaceHuman& h = g_humans[i];
        const float middle = place->getContentSize().width / 2;
        const WingHalves wings = CalculateWinId(h.sex, h.wingid);
        Action_Player(place, h.equipid, 7, 4, owner, middle, kModelY, 665, "武器", 0, std::nullopt);
        Action_Player(place, h.suitid, 7, 4, owner, middle, kModelY, 666, "衣服", 0, std::nullopt);
        // One non-zero half is enough for both to be drawn. For a robot the halves combine its
        // row's wing with the message's sex.
        if (wings.first != 0 || wings.second != 0) {
            Action_Player(place, wings.first, 7, 4, owner, middle, kModelY, 100, "翅膀L", wings.firstShader, std::nullopt);
            Action_Player(place, wings.second, 7, 4, owner, middle, kModelY, 100, "翅膀R", wings.secondShader,
                          std::nullopt);
        }
        // Removed whatever the new row is, so a place that passes from a robot to a player loses
        // the vacancy label.
        if (engine::Node* old = place->getChildByTag(kShowcaseVacancyTag)) old->removeFromParent();
        if (h.isrobot == 1) addLabel(place, "<虚位以待>", middle, kVacancyY, kShowcaseVacancyTag, g_color.BightOrange);
        addLabel(place, h.name, middle, kNameY, kShowcaseNameTag, g_color.White);
    }
}

void CloseUI_ZhanShen_Rank() {
    // Returning before the clear keeps a list that arrived while the page was closed.
    if (!page().isOpen()) return;
    g_humans.clear();
    page().close();
}

void SetVisibleUI_ZhanShen_Rank(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_ZhanShen_Rank() { return page().visible(); }

// Drops the rows only; an open page stays open with what it already shows.
void resetDuelShowcase() { g_humans.clear(); }

}  // namespace client
