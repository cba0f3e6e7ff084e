/*
 * Turns the server's end-of-run message into a claim panel and sends the player's choice back.
 * CallBack_20_5 stores the message in one shared Panel record and pushes the screen;
 * InitUI_Accomplished then settles which of the four columns can be claimed, fills in the rewards
 * and starts the opening animation. A tap goes through claim, which remembers the column and asks
 * the server. CallBack_20_7 uses that column to fly the reward's icon to the bag and closes the
 * panel. The record must be written before the screen opens, because the screen reads copy, prices
 * and award from it.
 */
#include "client/instances/Accomplished.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "about_equip.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tween.h"
#include "client/shop/ShopRefresh.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kWords = "res/UIEditor/zerarurezudare/mission/Words/";
constexpr int kClaimBase = 33000;
constexpr float kSingleAlone = 396.5f;
constexpr float kCellCentre = 40, kFlyOffset = 41;
constexpr float kTextCentre = 76;
constexpr double kRayStep = 3;
// The offsets stand 65 px apart, one for each title word, indexed by the word's picture number
// minus one.
constexpr float kWordOffsets[] = {-98, -33, 32, 97};
constexpr float kWordsUp = 175;

// Outlives the panel it describes: kind and tickets keep their last values when a message brings a
// copy that has none of its own. icons and points run in parallel, with column k at index k - 1.
// chosen is the 1-based column last tapped, empty until a tap.
struct Panel {
    std::string kind = "经验副本";
    int copy = 1;
    int64_t award = 1000;
    int64_t cost4 = 0, cost8 = 0;
    int multi = 0;
    std::array<int64_t, 3> tickets = {0, 0, 0};
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    std::optional<int> chosen;
    std::vector<engine::NodeHandle> words;
};
Panel& panel() {
    static Panel p;
    return p;
}

ScreenSlot& page() {
    static ScreenSlot slot(kAccomplishedLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("end panel control")});
    return slot;
}

// The panel's root until its hide animation ends (it counts as there while hiding).
engine::NodeHandle& hiding() {
    static engine::NodeHandle h;
    return h;
}

const std::optional<std::string> kindOf(int copy) {
    switch (copy) {
        case 1: return "经验副本";
        case 2: return "金币副本";
        case 3: return "宠物副本";
        case 6: return "通天塔";
        case 12: return "通天塔01";
        case 13: return "通天塔02";
        case 14: return "通天塔03";
        default: return std::nullopt;
    }
}

// Null when the page has no such widget, so callers test the result. The claim button of column 3
// is 10500 + 30 + 1 = 10531.
engine::Node* part(int column, int n) { return page().find(endTag(column, n)); }

// The width is read only after the new string is in, or the old text would decide the place: a
// text 40 px wide at centre 76 gets x 56. The text is also made visible, so a hidden label needs
// no separate call. A node that is not a Text is left alone.
void centreText(engine::Node* node, const std::string& text, float centre) {
    auto* t = dynamic_cast<engine::Text*>(node);
    if (!t) return;
    t->setString(text);
    FUN_Shader_Font(t);
    t->setVisible(true);
    t->setPositionX(centre - t->getContentSize().width / 2);
}

// InitUI_Accomplished relies on this to keep the double claim behind its ticket, since claim
// itself checks tickets for columns 3 and 4 only.
void disable(int column) {
    if (auto* w = dynamic_cast<engine::Widget*>(part(column, kEndClaim))) {
        w->setTouchEnabled(false);
        FUN_Shader_HD(w);
    }
}

// A missing table or a level without a row reads as 0, so callers that compare with 1 treat the
// privilege as not granted.
int64_t vipRowValue(int64_t level, const char* field) {
    const DataTable* table = findDataTable(kVipTable);
    const DataRow* row = table ? table->row(level) : nullptr;
    return row ? row->integer(field) : 0;
}

void claim(int column) {
    Panel& p = panel();
    static const int kTypes[] = {1, 2, 4, 8};
    // Kept for CallBack_20_7, which finds the icon to fly by this column.
    p.chosen = column;
    // tickets begins with the double's, so column 3 looks at tickets[1] and column 4 at
    // tickets[2]. One ticket is enough whatever the yb. With no ticket and 50 yb against a cost of
    // 80, the dialog comes up and nothing is sent. Without a player record yb counts as 0.
    if (column >= 3) {
        const int64_t ticket = p.tickets[static_cast<size_t>(column - 2)];
        const int64_t cost = column == 3 ? p.cost4 : p.cost8;
        const Actor_Data* me = Player_GetPlayers();
        const int64_t yb = me ? me->yb : 0;
        if (Item_GetItemNumByModelID(ticket) < 1 && yb < cost) {
            PushUI(UI_FuBen_Trips(FB_str_YUANBAOBUZU, [] { PushUI(UI_PayUi()); }, nullptr));
            return;
        }
    }
    netData::stQueryCopyAward ask;
    ask.set_btcopynum(p.copy);
    // The request carries the multiple, not the column: column 3 sends 4 and column 4 sends 8.
    ask.set_bttype(kTypes[column - 1]);
    send_msg(make_cmd(20, 6), ask);
}

void rewards() {
    Panel& p = panel();
    const int64_t n = p.award;
    // Experience and gold copies show amounts as text, the other kinds show counts on the icon,
    // and the two series grow differently. For an award of 1001 the amounts are 1001, 1501 (1501.5
    // floored), 2002 and 3003, while the counts are 1001, 2002, 4004 and 8008.
    const int64_t amounts[] = {n, static_cast<int64_t>(std::floor(1.5 * static_cast<double>(n))), 2 * n, 3 * n};
    const int64_t counts[] = {n, 2 * n, 4 * n, 8 * n};
    const std::string& k = p.kind;
    int64_t flyItem = 11096;
    for (int column = 1; column <= 4; ++column) {
        engine::Node* cell = part(column, kEndCell);
        engine::Ref<engine::ImageView> icon;
        std::optional<std::string> text;
        if (k == "经验副本" || k == "金币副本") {
            icon = Item_GetSender_ModelID(k == "经验副本" ? -1 : -2, true);
            text = std::string(k == "经验副本" ? "经验+" : "金币+") + std::to_string(amounts[column - 1]);
            flyItem = k == "经验副本" ? 11096 : 11098;
        } else if (k == "宠物副本") {
            icon = Item_GetSender_ModelID(10031, true, counts[column - 1]);
            flyItem = 10031;
        } else {
            // The sky tower's display serves every tower copy.
            icon = Item_GetSender_ModelID(-1, true, counts[column - 1]);
        }
        if (cell && icon) {
            icon->setPosition(kCellCentre, kCellCentre);
            cell->addChild(icon.get());
        }
        if (engine::Node* t = part(column, kEndRewardText)) {
            if (text) {
                centreText(t, *text, kTextCentre);
            } else {
                t->setVisible(false);
            }
        }
        // An entry is added for each column even when its cell or item is missing, so that
        // CallBack_20_7 can index by column - 1. A missing item gives icon 0, and a missing cell
        // gives the point (41, 41).
        const Item_Base_Data* base = findItemBase(flyItem);
        p.icons.push_back(base ? base->IconID : 0);
        const engine::Vec2 at = cell ? cell->convertToWorldSpace({0, 0}) : engine::Vec2{0, 0};
        p.points.push_back({at.x + kFlyOffset, at.y + kFlyOffset});
    }
}

// The reward columns fold flat; once they are, the decorations go, the columns open again and
// the two further groups show.
void foldColumns() {
    std::vector<engine::Node*> columns;
    for (int column = 1; column <= 4; ++column) {
        if (engine::Node* c = part(column, kEndColumn)) columns.push_back(c);
    }
    // Widgets are looked up anew when this runs, because it is called after the fold and the panel
    // may have closed by then.
    const std::function<void()> unfold = [] {
        if (engine::Node* d = page().find(kEndDecor)) d->setVisible(false);
        for (int column = 1; column <= 4; ++column) {
            if (engine::Node* c = part(column, kEndColumn)) RunAction("ScaleX", c, 0, nullptr, 1, 0.92);
        }
        for (int g : {kEndGroupA, kEndGroupB}) {
            if (engine::Node* n = page().find(g)) {
                n->setVisible(true);
                RunAction("TransTo", n, 0, nullptr, 255, 0.92);
            }
        }
    };
    // With no column there is no action whose end could call unfold, and the two groups would stay
    // hidden.
    if (columns.empty()) {
        unfold();
        return;
    }
    // Only the last column found carries the callback, so unfold runs once for the whole row.
    for (engine::Node* c : columns) RunAction("ScaleX", c, 0, c == columns.back() ? unfold : std::function<void()>(), 0, 0.92);
}

// Sets the starting state first: body transparent, first ray shrunk, bar flat, both groups hidden.
// The title words then fly in, the end of their move calls arrived, which brings the body in, and
// foldColumns finishes by showing the groups.
void openingAnimation(engine::Node* root) {
    if (engine::Ref<engine::Node> stars = Create_Particle("星星闪烁")) {
        stars->setPosition(480, 500);
        root->addChild(stars.get(), 999);
    }
    if (engine::Node* dim = root->getChildByTag(99999)) dim->setOpacity(200);
    engine::Node* body = page().find(kEndBody);
    if (body) body->setOpacity(0);
    if (engine::Node* ray = page().find(kEndRays[0])) ray->setScale(0.01f);
    // The first ray shines through what lies under it.
    if (auto* ray = page().find<engine::ImageView>(kEndRays[0]))
        ray->getVirtualRenderer()->setBlendFunc(engine::BlendFunc::additive());
    if (engine::Node* bar = page().find(kEndBar)) bar->setScaleX(0.001f);
    for (int g : {kEndGroupA, kEndGroupB}) {
        if (engine::Node* n = page().find(g)) {
            n->setVisible(false);
            n->setOpacity(0);
        }
    }
    Panel& p = panel();
    p.words.clear();
    // Once the title has arrived the panel shows; a title word that cannot be drawn leaves
    // the arrival to the words that can, or to the opening itself.
    const std::function<void()> arrived = [] {
        for (const engine::NodeHandle& h : panel().words) {
            if (engine::Node* w = h.get()) RunAction("TransTo", w, 0, nullptr, 0, 0.9);
        }
        if (engine::Node* b = page().find(kEndBody)) RunAction("TransTo", b, 0, nullptr, 255, 0.95);
        if (engine::Node* ray = page().find(kEndRays[0])) RunAction("ScaleTo", ray, 0, nullptr, 1, 0.85);
        if (engine::Node* bar = page().find(kEndBar)) RunAction("ScaleX", bar, 0, nullptr, 1, 0.92);
        foldColumns();
    };
    // The word's number k is kept with it, so a word keeps its own delay and offset even when the
    // picture before it is missing.
    std::vector<std::pair<int, engine::Sprite*>> words;
    for (int k = 0; k < 4; ++k) {
        engine::Ref<engine::Sprite> word = getSprite(std::string(kWords) + "0" + std::to_string(k + 1) + ".png");
        if (!word) continue;
        word->setPosition(480, 320);
        word->setScale(10);
        word->setOpacity(15);
        root->addChild(word.get(), 1000);
        p.words.emplace_back(word.get());
        words.emplace_back(k, word.get());
    }
    if (words.empty()) arrived();
    for (const auto& [k, word] : words) {
        // The words start 0.05 s apart, the fourth at 0.15 s. arrived hangs on the last word that
        // was drawn, so it runs once and not before that word has finished its move.
        const double delay = 0.05 * k;
        RunAction("TransTo", word, delay, nullptr, 255, 0.85);
        RunAction("ScaleTo", word, delay, nullptr, 1, 0.85);
        RunAction("Move", word, delay, word == words.back().second ? arrived : std::function<void()>(),
                  engine::Vec2{kWordOffsets[k], kWordsUp}, 0, 9);
    }
    // Each tick turns each ray by 3 degrees, and fmod keeps the angle below 360: 358 becomes 1.
    // The timer ends itself when the page is no longer open, which CloseUI_Accomplished brings
    // about by taking the root out of the slot.
    page().timer(
        [](double) {
            for (int tag : kEndRays) {
                if (engine::Node* ray = page().find(tag))
                    ray->setRotation(std::fmod(ray->getRotation() + kRayStep, 360.0f));
            }
            return page().isOpen();
        },
        "副本结算光芒");
}

}  // namespace

// A copy that kindOf does not know still opens the panel: it keeps the kind of the panel before,
// while copy number, award and prices come from the message. Copy 16 is the exception and is given
// the first tower kind here.
void CallBack_20_5(const netData::stCopyEndPanel& message) {
    Panel& p = panel();
    if (const std::optional<std::string> kind = kindOf(message.btcopynum())) {
        p.kind = *kind;
    } else if (message.btcopynum() == 16) {
        p.kind = "通天塔";
    } else {
        engine::logWarn(kTag, "20-5: copy ", message.btcopynum(), " has no end-panel kind; ", p.kind, " kept");
    }
    p.copy = message.btcopynum();
    p.award = message.nawardnum();
    p.multi = message.bmulti();
    p.cost4 = message.ncost_4();
    p.cost8 = message.ncost_8();
    PushUI(UI_Accomplished());
}

// Returns null while a panel is open or the last one is still hiding, so two never overlap. The
// taps are hooked before InitUI_Accomplished because that switches some buttons off, and enabling
// touch afterwards would undo it.
engine::Node* UI_Accomplished() {
    if (page().isOpen() || hiding().get()) return nullptr;
    engine::Node* root = page().open("the end panel does not open");
    if (!root) return nullptr;
    for (int column = 1; column <= 4; ++column) {
        page().onTap(endTag(column, kEndClaim), [column] { claim(column); }, {.enableTouch = true});
    }
    InitUI_Accomplished();
    return root;
}

void InitUI_Accomplished() {
    Panel& p = panel();
    // rewards appends to these lists, and a column tapped in an earlier panel must not count for
    // this one.
    p.icons.clear();
    p.points.clear();
    p.chosen.reset();
    // Each set lists the double, fourfold and eightfold ticket in that order, so copy 2 takes
    // 10058, 10059 and 10060. A copy not listed leaves the set as it was.
    static const std::pair<int, std::array<int64_t, 3>> kTickets[] = {
        {1, {10055, 10056, 10057}}, {2, {10058, 10059, 10060}}, {3, {10061, 10062, 10063}},
        {6, {10055, 10056, 10057}}, {12, {10055, 10056, 10057}}, {13, {10055, 10056, 10057}},
        {14, {10055, 10056, 10057}}, {16, {10055, 10056, 10057}}};
    for (const auto& [copy, set] : kTickets) {
        if (copy == p.copy) p.tickets = set;
    }
    const Actor_Data* me = Player_GetPlayers();
    const int64_t vip = me ? me->VIPLevel : 0;
    int64_t eightLevel = 0;
    const DataTable* vipTable = findDataTable(kVipTable);
    // Finds the lowest VIP level that grants the eightfold claim, for the label by the lock. The
    // walk ends at the first level without a row, and 0 stays when no level before that grants it.
    for (int64_t level = 1; vipTable && vipTable->row(level); ++level) {
        if (vipRowValue(level, "nInstanceEight") == 1) {
            eightLevel = level;
            break;
        }
    }
    const bool tower = p.copy == 6 || p.copy == 12 || p.copy == 13 || p.copy == 14 || p.copy == 16;
    int multi = p.multi;
    // Tower copies take the flag from the message, copies 1 to 3 from their daily record, where
    // copy 2 reads index 1. Another copy gets row 0, and with it the single column.
    if (!tower) {
        const int64_t row = p.copy >= 1 && p.copy <= 3 ? FuBen_Page2_Data()[static_cast<size_t>(p.copy - 1)].indexID : 0;
        multi = row ? static_cast<int>(instanceInteger(row, "MultiGotPrize")) : 0;
        if (!row) engine::logWarn(kTag, "20-5: copy ", p.copy, " has no daily record; the single column alone");
    }
    if (multi == 0) {
        if (engine::Node* single = part(1, kEndColumn)) single->setPositionX(kSingleAlone);
        if (engine::Node* t = part(1, kEndRewardText)) t->setVisible(false);
        for (int column = 2; column <= 4; ++column) {
            if (engine::Node* c = part(column, kEndColumn)) c->setVisible(false);
        }
    } else {
        // With the VIP privilege the double claim stays open without a ticket and the single one
        // is switched off. Without it the double needs at least one ticket, whose name then takes
        // the place of the price mark.
        const bool two = vipRowValue(vip, "nInstanceTwo") == 1;
        if (two) disable(1);
        const Item_Base_Data* doubleTicket = findItemBase(p.tickets[0]);
        if (!two) {
            if (Item_GetItemNumByModelID(p.tickets[0]) < 1) {
                disable(2);
            } else {
                if (engine::Node* mark = part(2, kEndPriceMark)) mark->setVisible(false);
                centreText(part(2, kEndTicketName), doubleTicket ? doubleTicket->szName : "", 153.0f / 2);
            }
        }
        if (Item_GetItemNumByModelID(p.tickets[1]) >= 1) {
            for (int n : {kEndPriceMark, kEndPriceText}) {
                if (engine::Node* w = part(3, n)) w->setVisible(false);
            }
            const Item_Base_Data* t = findItemBase(p.tickets[1]);
            centreText(part(3, kEndTicketName), t ? t->szName : "", 81);
        } else {
            centreText(part(3, kEndPriceText), std::to_string(p.cost4), 122);
        }
        // The eightfold claim is tested in this order: a ticket opens it at any VIP level, then
        // the privilege opens it for cost8, and otherwise the column is locked with its button
        // off.
        if (Item_GetItemNumByModelID(p.tickets[2]) >= 1) {
            if (engine::Node* w = part(4, kEndPriceMark)) w->setVisible(false);
            const Item_Base_Data* t = findItemBase(p.tickets[2]);
            centreText(part(4, kEndPriceText), t ? t->szName : "", 78);
        } else if (vipRowValue(vip, "nInstanceEight") == 1) {
            centreText(part(4, kEndPriceText), std::to_string(p.cost8), 122);
        } else {
            for (int n : {kEndPriceMark, kEndPriceText}) {
                if (engine::Node* w = part(4, n)) w->setVisible(false);
            }
            if (auto* label = dynamic_cast<engine::Text*>(page().find(kEndVipLabel))) {
                // Kept hidden beside the lock mark.
                label->setString("VIP" + std::to_string(eightLevel) + "开启");
                label->setVisible(false);
            }
            if (engine::Node* lock = page().find(kEndVipLock)) lock->setVisible(true);
            disable(4);
        }
    }
    // Must come after the columns are placed and before the animation: rewards records the cells'
    // world positions, which would be wrong before the single column has moved or once the columns
    // begin to fold.
    rewards();
    openingAnimation(page().root());
}

void UpdateUI_Accomplished() {}

void CloseUI_Accomplished() {
    engine::Node* root = page().root();
    if (!root) return;
    KillAction(root);
    if (engine::Node* body = page().find(kEndBody)) FUN_Shader_Close(body);
    for (const engine::NodeHandle& h : panel().words) {
        if (engine::Node* w = h.get()) {
            FUN_Shader_Close(w);
            w->removeFromParent();
        }
    }
    panel().words.clear();
    // take() empties the slot, so the body and the words are dealt with above, while find still
    // reaches the panel. The reference held by the callback keeps the root alive through the hide
    // animation, and hiding() blocks a new panel until that has ended.
    engine::Ref<engine::Node> held = page().take();
    hiding() = engine::NodeHandle(held.get());
    UI_HideMode_1(held.get(), [held] {
        held->removeFromParent();
        hiding() = engine::NodeHandle();
    });
}

// Code 0 flies the icon and closes the panel; another code leaves it open so that the player can
// choose again. The message for the code is pushed in both cases.
void CallBack_20_7(const netData::stQueryCopyAward_Ret& message) {
    Panel& p = panel();
    if (message.code() == 0) {
        // Without a tap in this panel there is nothing to fly. The column is 1-based, so column 3
        // takes index 2 of icons and points.
        if (p.chosen && static_cast<size_t>(*p.chosen) <= p.icons.size()) {
            const size_t k = static_cast<size_t>(*p.chosen - 1);
            DropsManager::get_instance().RewardMoveToBag(std::vector<int>{p.icons[k]},
                                                         std::vector<engine::Vec2>{p.points[k]});
        }
        CloseUI_Accomplished();
    }
    pushMsg(sysMsgIdOfCode(kClaimBase, message.code()));
}

const std::string& accomplishedKind() { return panel().kind; }
int accomplishedCopy() { return panel().copy; }
engine::Node* getAccomplishedNode() { return page().root(); }

void loadAccomplishedModule() {
    registerHandler("CallBack_20_5", CallBack_20_5);
    registerHandler("CallBack_20_7", CallBack_20_7);
}

void resetAccomplished() {
    panel() = Panel();
    hiding() = engine::NodeHandle();
}

}  // namespace client
