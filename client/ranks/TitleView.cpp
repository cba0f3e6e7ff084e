/*
 * Shows the title window and the popup for an earned title, both drawn from the records that
 * TitleInfoManage holds. One static View keeps the selection, the open group, the selected record
 * and the cell list; it outlives the page, so UI_TitleView clears it before InitUI_TitleView and
 * UpdateUI_TitleView fill it again. UpdateUI_TitleView sorts the titles into groups, settles the
 * selection and then redraws list and detail, while taps on tabs and cells change the View first
 * and call the same drawing functions. The buttons send a request and change nothing here
 * themselves. While the page is open a scheduled function rewrites the time left and marks a title
 * that has run out as not reached.
 */
#include "client/ranks/TitleView.h"

#include <map>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/ranks/RankMain.h"
#include "client/ranks/TitleCell01.h"
#include "client/ranks/TitleCell02.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr int kGroups = 7;
// The picture's z order among the frame's siblings, since drawDetail adds it to the frame's parent
// and not to the frame.
constexpr int kPictureZ = 9;
constexpr float kConditionWidth = 293, kSuccessTextWidth = 200;
// Eight steps of 45 degrees make one full turn of the popup's glow.
constexpr double kGlowStep = 45, kGlowInterval = 0.8;
constexpr const char* kPowerEffectOwner = "称号战力";

ScreenSlot& page() {
    static ScreenSlot slot(kTitleViewLayout, {.logTag = kTag,
                                              .namedLookups = true,
                                              .missing = SlotMissingLine::isMissing("title window widget"),
                                              .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& popup() {
    static ScreenSlot slot(kTitleSuccessLayout, {.logTag = kTag,
                                                 .namedLookups = true,
                                                 .missing = SlotMissingLine::isMissing("title popup widget"),
                                                 .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// What the title window remembers between calls. selected and record belong together: code that
// changes selected looks the record up again with recordOf before drawing, because drawDetail and
// countTitleTimeLimit read record alone.
struct View {
    std::optional<int64_t> selected;
    int group = g_TitleGroup::Grow;
    Title_Data* record = nullptr;
    // Title ids by group, ascending.
    std::map<int64_t, std::vector<int64_t>> groups;
    AutoListViewHandler<int64_t> list;
    // True from InitUI_TitleView until the first UpdateUI_TitleView, which scrolls the list to the
    // selected title. Later updates leave the scroll position alone.
    bool firstUpdate = true;
    engine::NodeHandle picture;
    engine::NodeHandle powerEffect;
    // The lambda captures this, so a View has to stay at one address. resetTitleView therefore
    // clears the fields one by one, where Success is simply assigned anew.
    ReleaseHook release{[this] { list.release(); }};
};
View& view() {
    static View v;
    return v;
}

// The title the popup is about, kept after opening for InitUI_TitleSuccess and for the button that
// leads to the window.
struct Success {
    int64_t titleId = 0;
};
Success& success() {
    static Success s;
    return s;
}

// Null when nothing is selected, when the title table is not there yet or when the id has no
// record, so callers test one pointer for all three.
Title_Data* recordOf(std::optional<int64_t> id) {
    return id && TitleInfoManage ? TitleInfoManage->find(*id) : nullptr;
}

// A group without an entry gives a shared empty vector. Otherwise the reference points into
// view().groups and lasts until UpdateUI_TitleView clears that map.
const std::vector<int64_t>& groupIds(int64_t group) {
    static const std::vector<int64_t> none;
    auto it = view().groups.find(group);
    return it == view().groups.end() ? none : it->second;
}

void drawTabs() {
    for (int g = 1; g <= kGroups; ++g) {
        if (auto* tab = page().need<engine::Button>(kTVFirstTab + g - 1))
            tab->loadTextureNormal(g == view().group ? kTitleTabSelectedImage : kTitleTabImage);
    }
}

void drawDetail();
void refreshList(bool toTop);

// Fills one list cell for a title id; the list handler calls it through init. A row of another
// type, or an id without a record, is handed back as it came.
engine::Widget* fillCell(engine::Widget* row, const int64_t& id) {
    auto* cell = dynamic_cast<CTitleCell01*>(row);
    const Title_Data* t = recordOf(id);
    if (!cell || !t) return row;
    // A title not reached yet passes -1 in place of its quality, so its name is not given a
    // quality colour by number.
    cell->setNameString(t->Word, t->emState == ETS_NONE ? -1 : static_cast<int>(t->Quality));
    cell->setSelect(view().selected == id);
    if (engine::Layout* layer = cell->touchLayer) {
        layer->setTag(static_cast<int>(id));
        // The tap captures the id by value, because the reference belongs to the list's own data.
        // The selection is changed before refreshList, since fillCell compares each cell with it
        // to set the highlight; a tap on the title already selected stops early.
        ScreenSlot::bindTap(layer,
                            [id] {
                                if (view().selected == id) return;
                                view().selected = id;
                                view().record = recordOf(id);
                                refreshList(false);
                                drawDetail();
                            },
                            {.enableTouch = true});
    }
    return row;
}

// Shows the ids of the open group. The first call after a release builds the list inside its
// holder and returns, so toTop has no effect then; later calls exchange the items. Item positions
// count from 1, so 1 is the top.
void refreshList(bool toTop) {
    View& v = view();
    if (!v.list.list_view) {
        if (auto* holder = page().need<engine::Widget>(kTVList))
            v.list.init(holder, engine::ScrollDirection::Vertical, fillCell,
                        [](const int64_t&) -> engine::Ref<engine::Widget> { return CTitleCell01::create(); },
                        groupIds(v.group));
        return;
    }
    v.list.refresh_all_item(groupIds(v.group));
    if (toTop) v.list.jump_to_item(1);
}

// Opens another group and selects its first title. In an empty group the former selection and
// record stay, so the detail goes on showing the title chosen before.
void tabTap(int group) {
    View& v = view();
    if (group == v.group) return;
    v.group = group;
    if (const auto& ids = groupIds(group); !ids.empty()) {
        v.selected = ids.front();
        v.record = recordOf(v.selected);
    }
    drawTabs();
    refreshList(true);
    drawDetail();
}

// Shader and colour are set together in both directions, so a node greyed for one title is fully
// restored when the next one needs it bright.
void greyLook(engine::Node* n, bool grey) {
    if (!n) return;
    grey ? FUN_Shader_HD(n) : FUN_Shader_Close(n);
    n->setColor(grey ? g_color.Gray : g_color.White);
}

// A value without a fraction is printed as an integer, 120.0 as "120"; a fractional one goes
// through std::to_string with its six decimals, 2.5 as "2.500000".
std::string number(double v) {
    const auto whole = static_cast<int64_t>(v);
    return static_cast<double>(whole) == v ? std::to_string(whole) : std::to_string(v);
}

// Lists the attributes above zero, two to a row. With life, attack and hit positive, life and
// attack share the first row and hit stands alone on the left of the second.
void drawAttributes(const Title_Data& t) {
    auto* list = page().need<engine::ListView>(kTVAttrs);
    if (!list) return;
    list->removeAllItems();
    const std::pair<const char*, double> attrs[] = {{"生命：", t.nHP},         {"攻击：", t.nDC},
                                                    {"防御：", t.nDef},        {"命中：", t.nNicetyRate},
                                                    {"闪避：", t.nJuckRate},   {"暴击：", t.bigHitRate},
                                                    {"抗暴：", t.RenXingRate}};
    engine::Ref<engine::Layout> row;
    int inRow = 0;
    for (const auto& [caption, value] : attrs) {
        if (value <= 0) continue;
        // inRow is the column of the next cell, 0 or 1. It moves on only after a cell is added, so
        // skipped attributes leave no gap and no empty row is made.
        if (inRow == 0) {
            row = engine::Layout::create({kTitleAttrRowWidth, kTitleAttrRowHeight});
            list->pushBackCustomItem(row.get());
        }
        engine::Ref<CTitleCell02> cell = CTitleCell02::create();
        cell->setAttrString(caption + number(value));
        cell->setPosition(inRow == 0 ? 0 : kTitleAttrSecondX, 0);
        row->addChild(cell.get());
        inRow = (inRow + 1) % 2;
    }
}

// Redraws everything about the selected record except the time left, which countTitleTimeLimit
// writes. It also runs with no record, and then clears the picture, power, attributes and
// condition and hides the three buttons.
void drawDetail() {
    View& v = view();
    // The picture is a sibling of the frame, so it has to be taken out by hand before the next one
    // is added, or the pictures would pile up.
    if (engine::Node* old = v.picture.get()) old->removeFromParent();
    v.picture = {};
    const Title_Data* t = v.record;
    if (engine::Node* frame = page().need(kTVFrame); frame && t) {
        if (engine::Ref<engine::Node> pic = CTitleInfo::titlePicture(t->titleId)) {
            const engine::Size s = frame->getContentSize();
            const engine::Vec2 at = frame->getPosition();
            pic->setPosition(at.x + s.width / 2, at.y + s.height / 2);
            if (engine::Node* parent = frame->getParent()) parent->addChild(pic.get(), kPictureZ);
            v.picture = engine::NodeHandle(pic.get());
        }
    }
    if (auto* power = page().need<engine::Text>(kTVPower)) {
        power->setString(t ? std::to_string(CTitleInfo::titlePower(t->titleId)) : "");
        power->setAnchorPoint({0.5f, power->getAnchorPoint().y});
        if (engine::Node* parent = power->getParent()) {
            power->setPositionX(parent->getContentSize().width / 2);
            // The glow behind the power number is loaded once per opening: the handle keeps later
            // redraws from adding another, and UI_TitleView empties it for a new page. Its z order
            // is one below the label's, so the number stays readable.
            if (!v.powerEffect.get()) {
                if (engine::Ref<engine::Node> glow = loadAnimation_Plus_s(kTitlePowerEffect, 0.5, 0.5, -1, {},
                                                                          AnimationOwner(kPowerEffectOwner))) {
                    glow->setPosition(power->getPosition());
                    parent->addChild(glow.get(), power->getLocalZOrder() - 1);
                    v.powerEffect = engine::NodeHandle(glow.get());
                }
            }
        }
    }
    if (t) drawAttributes(*t);
    else if (auto* list = page().need<engine::ListView>(kTVAttrs)) list->removeAllItems();
    if (engine::Node* line = page().need(kTVCondition)) {
        std::string text;
        if (t) {
            // Only Treatment 1 has a placeholder in its condition, filled with nVal; other texts
            // are shown as the table has them.
            const std::string words =
                t->Treatment == 1 ? fillPlaceholders(t->ConditionsWords, {std::to_string(t->nVal)}) : t->ConditionsWords;
            text = rankFont(g_rich_color.PaleGold) + words +
                   (t->emState == ETS_NONE ? "(未完成)" : rankFont(g_rich_color.Green) + "(已完成)");
        }
        MMR_EditRichText_Plus(line, text, "左对齐", std::nullopt, std::nullopt, kConditionWidth);
    }
    // All three buttons are hidden first, so at most one of them shows for any state and nothing
    // is left over from the title drawn before.
    for (int tag : {kTVActivate, kTVWear, kTVTakeOff})
        if (engine::Node* b = page().need(tag)) b->setVisible(false);
    if (!t) return;
    engine::Node* activate = page().need(kTVActivate);
    // Activate shows for a title not reached, in grey, and for one that can be claimed, in full
    // colour. Touch is switched on in both cases, so a tap on the grey button still sends 2-150.
    if (t->emState == ETS_NONE || t->emState == ETS_CANGET) {
        const bool grey = t->emState == ETS_NONE;
        if (activate) {
            activate->setVisible(true);
            greyLook(activate, grey);
            if (auto* w = dynamic_cast<engine::Widget*>(activate)) w->setTouchEnabled(true);
        }
        greyLook(page().need(kTVActivateCaption), grey);
    } else if (t->emState == ETS_GOT) {
        if (engine::Node* b = page().need(t->bUsed ? kTVTakeOff : kTVWear)) b->setVisible(true);
    }
}

}  // namespace

// Two units at most, each rounded down. 59 seconds gives "1分", 3599 gives "59分", 3660 gives
// "1小时1分" and 90000 gives "1天1小时". A second unit of zero is dropped, so 3600 reads "1小时". A
// titleTime of 0 means no end, and endsAt is then not looked at.
std::string titleTimeLeft(int64_t titleId, int64_t titleTime, int64_t endsAt, int64_t now) {
    if (titleTime == 0) return titleId == kLimitedTitle ? "(限时有效)" : "(永久有效)";
    const int64_t r = endsAt - now;
    if (r < 1) return {};
    if (r < 60) return "1分";
    if (r < 3600) return std::to_string(r / 60) + "分";
    if (r < 86400) {
        const int64_t h = r / 3600, m = (r - 3600 * h) / 60;
        return m != 0 ? fillPlaceholders("%d小时%d分", {std::to_string(h), std::to_string(m)})
                      : fillPlaceholders("%d小时", {std::to_string(h)});
    }
    const int64_t d = r / 86400, h = (r - 86400 * d) / 3600;
    return h != 0 ? fillPlaceholders("%d天%d小时", {std::to_string(d), std::to_string(h)})
                  : fillPlaceholders("%d天", {std::to_string(d)});
}

// The scheduled function behind the time label. It does nothing without an open page, a selection
// and a record, and clears the label for a title that is not owned.
void countTitleTimeLimit() {
    View& v = view();
    if (!page().isOpen() || !v.selected || !v.record) return;
    auto* label = page().need<engine::Text>(kTVTime);
    Title_Data& t = *v.record;
    if (t.emState != ETS_GOT) {
        if (label) label->setString("");
        return;
    }
    const int64_t now = TimeManager.GetServerTimeSeconds();
    const std::string text = titleTimeLeft(t.titleId, t.nTitleTime, t.nPlayerTitleTime, now);
    if (label) label->setString(text);
    // At zero seconds left the record itself, not a copy, goes back to ETS_NONE, and the buttons
    // to wear and take off disappear without waiting for a message. The next run then takes the
    // branch above that empties the label. Titles with nTitleTime 0 do not run out.
    if (t.nTitleTime != 0 && t.nPlayerTitleTime - now < 1) {
        t.emState = ETS_NONE;
        for (int tag : {kTVWear, kTVTakeOff})
            if (engine::Node* b = page().need(tag)) b->setVisible(false);
    }
}

// Returns the new root, or null when the function is still locked, which also shows the lock's
// message, when the window is already open or when the layout fails to open. An empty titleId
// leaves the choice to UpdateUI_TitleView.
engine::Node* UI_TitleView(std::optional<int64_t> titleId) {
    if (const FunctionLock lock = worldMsgHudHooks().functionLock(kTitleFunction); !lock.Learned) {
        pushMsg(lock.msg);
        return nullptr;
    }
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the title window does not open");
    if (!root) return nullptr;
    page().onTap(kTVClose, CloseUI_TitleView);
    page().onTap(kTVWear, [] {
        if (view().selected) sendMsg_useTitle(*view().selected, true);
    });
    page().onTap(kTVTakeOff, [] {
        if (view().selected) sendMsg_useTitle(*view().selected, false);
    });
    page().onTap(kTVActivate, [] {
        if (view().selected) sendMsg_activeTitle(*view().selected);
    });
    // The View still holds the list and node handles of the last page. The list is released so
    // that refreshList builds one in the new holder, and the selection is set before
    // InitUI_TitleView, which takes the group from it.
    view().list.release();
    view().picture = {};
    view().powerEffect = {};
    view().selected = titleId;
    InitUI_TitleView();
    UpdateUI_TitleView();
    return root;
}

// Prepares an open page: tabs bound, group taken from the preselected title or else Grow, time and
// condition emptied, and the time function scheduled under the name by which CloseUI_TitleView
// removes it. The titles themselves come with UpdateUI_TitleView.
void InitUI_TitleView() {
    if (!page().isOpen()) return;
    View& v = view();
    v.record = nullptr;
    v.firstUpdate = true;
    for (int g = 1; g <= kGroups; ++g) page().onTap(kTVFirstTab + g - 1, [g] { tabTap(g); });
    const Title_Data* pre = recordOf(v.selected);
    v.group = pre ? static_cast<int>(pre->LabelType) : g_TitleGroup::Grow;
    if (auto* time = page().need<engine::Text>(kTVTime)) time->setString("");
    if (engine::Node* line = page().need(kTVCondition)) MMR_EditRichText_Plus(line, "");
    drawTabs();
    TimeManager.AddSchedulerFunction(kTitleTimeFunction, [] { countTitleTimeLimit(); });
}

// Rebuilds the groups from the title table and redraws. Groups 1 to 7 get an entry even when
// empty. A selection with a record decides the group; with no selection the first title of the
// group is taken. The record is looked up anew each time.
void UpdateUI_TitleView() {
    if (!page().isOpen()) return;
    View& v = view();
    v.groups.clear();
    for (int g = 1; g <= kGroups; ++g) v.groups[g];
    if (TitleInfoManage)
        for (const Title_Data& t : TitleInfoManage->getTitleInfo()) v.groups[t.LabelType].push_back(t.titleId);
    if (const Title_Data* sel = recordOf(v.selected)) v.group = static_cast<int>(sel->LabelType);
    if (!v.selected) {
        if (const auto& ids = groupIds(v.group); !ids.empty()) v.selected = ids.front();
    }
    v.record = recordOf(v.selected);
    refreshList(false);
    drawDetail();
    if (v.firstUpdate) {
        v.firstUpdate = false;
        const auto& ids = groupIds(v.group);
        // List positions count from 1 and vector indices from 0, hence the added one: the title at
        // index 4 is item 5.
        for (size_t i = 0; i < ids.size(); ++i)
            if (v.selected == ids[i]) v.list.jump_to_item(static_cast<int>(i) + 1);
    }
}

// The time function and the list go before the page, since both work on its widgets. The bag's
// role view and the open-service activity are refreshed after that work. The selection stays in
// the View until the next opening or resetTitleView.
void CloseUI_TitleView() {
    if (!page().isOpen()) return;
    TimeManager.RemoveSchedulerFunction(kTitleTimeFunction);
    view().list.release();
    runItemHook("UpdateUI_BagView_Role");
    page().close();
    g_UpdateOpenService_Activity();
}

void SetVisibleUI_TitleView(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_TitleView() { return page().visible(); }

// Opens the popup for one earned title. Null for id 0 and while a popup is already up, so a second
// title does not replace the first.
engine::Node* UI_TitleSuccess(int64_t titleId) {
    if (popup().isOpen() || titleId == 0) return nullptr;
    engine::Layout* root = popup().open("the title popup does not open");
    if (!root) return nullptr;
    success().titleId = titleId;
    popup().onTap(kTSClose, CloseUI_TitleSuccess);
    popup().onTap(kTSGoTo, [] {
        // The lock is tested before closing, so with the function locked the popup stays and the
        // player sees the message. UI_TitleView tests it again, but by then the popup would be
        // gone.
        if (const FunctionLock lock = worldMsgHudHooks().functionLock(kTitleFunction); !lock.Learned) {
            pushMsg(lock.msg);
            return;
        }
        const int64_t id = success().titleId;
        CloseUI_TitleSuccess();
        PushUI(UI_TitleView(id));
    });
    if (engine::Node* glow = popup().need(kTSGlow)) {
        const engine::Size s = glow->getContentSize();
        const engine::Vec2 at = glow->getPosition();
        // Rotation turns about the anchor, so the anchor moves to the middle, and the position
        // moves by half the size to keep the glow where the layout put it.
        glow->setAnchorPoint({0.5f, 0.5f});
        glow->setPosition(at.x + s.width / 2, at.y + s.height / 2);
        popup().timer(
            [] {
                if (engine::Node* g = popup().find(kTSGlow)) g->setRotation(g->getRotation() + static_cast<float>(kGlowStep));
            },
            kGlowInterval, std::nullopt, "称号达成光效");
    }
    InitUI_TitleSuccess();
    return root;
}

// Can run again for the same popup: the text is replaced and the frame emptied before the picture
// is added. Without a record the name is blank and its colour white; white also stands in for a
// quality without a colour. Quality is used directly as the index, so it has to lie within the
// table.
void InitUI_TitleSuccess() {
    if (!popup().isOpen()) return;
    const Title_Data* t = recordOf(success().titleId);
    if (engine::Node* text = popup().need(kTSText)) {
        const std::string_view colour =
            t ? g_title_rich_quality_color[static_cast<int>(t->Quality)].value_or(g_rich_color.White) : g_rich_color.White;
        MMR_EditRichText_Plus(text, rankFont(g_rich_color.PaleGold) + "称号达成:" + rankFont(colour) + (t ? t->Word : ""), "居中",
                              std::nullopt, std::nullopt, kSuccessTextWidth);
    }
    if (engine::Node* frame = popup().need(kTSFrame)) {
        frame->setOpacity(0);
        frame->removeAllChildren();
        if (engine::Ref<engine::Node> pic = CTitleInfo::titlePicture(success().titleId, ActorKey(1))) {
            const engine::Size s = frame->getContentSize();
            pic->setPosition(s.width / 2, s.height / 2);
            frame->addChild(pic.get());
        }
    }
}
void UpdateUI_TitleSuccess() { InitUI_TitleSuccess(); }
void CloseUI_TitleSuccess() { popup().close(); }
void SetVisibleUI_TitleSuccess(bool visible) { popup().setVisible(visible); }
std::optional<bool> GetVisibleUI_TitleSuccess() { return popup().visible(); }

engine::Node* titleViewRoot() { return page().root(); }
engine::Node* titleSuccessRoot() { return popup().root(); }
std::optional<int64_t> titleViewSelection() { return view().selected; }
int titleViewGroup() { return view().group; }
// Entries count from 1 in the list handler, while all_item_infos counts from 0. Null when the
// title is not in the group now listed.
engine::Node* titleViewCell(int64_t titleId) {
    for (int i = 1; i <= view().list.entryCount(); ++i) {
        if (view().list.all_item_infos[static_cast<size_t>(i - 1)] == titleId) return view().list.get_active_item(i);
    }
    return nullptr;
}
engine::Node* titleViewPicture() { return view().picture.get(); }

// Forgets the selection and the handles. groups and firstUpdate are left, since UpdateUI_TitleView
// rebuilds the one and InitUI_TitleView sets the other.
void resetTitleView() {
    view().list.release();
    view().selected.reset();
    view().record = nullptr;
    view().group = g_TitleGroup::Grow;
    view().picture = {};
    view().powerEffect = {};
    success() = Success{};
}

}  // namespace client
