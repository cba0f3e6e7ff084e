// The rune page and its companions: the six holes in their four looks with the inlay and
// activation animations and the next switch's hint shake, the rune word list, the attribute
// panel of three sections, the rune info panel (both kinds) and the compose panel.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/RuneScreens.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/NoTouchableLayer.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
// Everything drawn inside a hole hangs under one child widget of this name. Redrawing a hole
// removes that child by name and leaves the button itself alone.
constexpr const char* kHoleContent = "content";
constexpr const char* kPlusImage = "res/UIEditor/varkanshouyou/zhujiemian/tianjia.png";
constexpr const char* kInlaidLoop = "Effect_Action/50111";
constexpr const char* kInlayAnim = "Effect_Action/50109";
constexpr const char* kActivateAnim = "Effect_Action/50110";
constexpr const char* kSynthesisTable = "mydb_item_synthesis_tbl";
// Put once in front of the attribute lines in set_info, so all the lines that follow belong to the
// same run.
constexpr const char* kInfoTextRun = "</F0,20,255-0-0-255,noneF/>";
// The width at which the attribute panel wraps its lines; the block for an empty section uses it
// too, so both kinds of section line up.
constexpr float kLineWidth = 204;
constexpr float kInfoTextWidth = 250;
constexpr float kInfoTextGap = 13;
// Shared by an entry, its back picture and its button, so the whole entry can be tapped.
const engine::Size kEntrySize{211, 47};
constexpr float kEntryGap = 5;
constexpr int kEntryNameSize = 26;

std::string image(const char* name) { return std::string(kRuneImages) + name; }

// The slot is a function-local static: it is made on the first call and outlives every
// RunesWordsLayer. There is therefore one rune page at a time, and a layer has to close the slot
// in its destructor, because the tap handlers it binds there hold its this pointer.
ScreenSlot& page() {
    static ScreenSlot slot(kRunePageLayout, {.logTag = kTag,
                                             .missing = SlotMissingLine::layoutHasNo(kRunePageLayout, "widget"),
                                             .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
// This slot has no layout name because it never opens one. It only holds the node built by
// show_rune_info_introduce, so that the panel can be closed later.
ScreenSlot& infoSlot() {
    static ScreenSlot slot(std::string(), {.logTag = kTag});
    return slot;
}
// Shared by all RuneCompoundLayer objects in the same way as page(), so only one compose panel can
// be open.
ScreenSlot& composeSlot() {
    static ScreenSlot slot(kRuneCompoundLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kRuneCompoundLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// For code that may create the manager. Handlers that can run without one ask
// RuneWordsManager::existing() instead.
RuneWordsManager& manager() { return RuneWordsManager::get_instance(); }

// Pass 1 for an animation that plays once and -1 for one that keeps looping, as the inlaid rune
// does. The result can be null, and each caller tests it before use.
engine::Ref<engine::Node> animation(const char* name, double loops) {
    return loadAnimation_Plus_s(std::string(name), 0.5, 0.5, loops, {}, AnimationOwner(1));
}

// Puts the grey look on a node or takes it off; a null node is ignored, so callers can pass a
// lookup's result straight in.
void setLook(engine::Node* node, bool normal) {
    if (!node) return;
    if (normal) FUN_Shader_Close(node);
    else FUN_Shader_HD(node);
}

// An item cell's look reaches its item picture too, which the cell draws as a child of its own.
void setIconLook(engine::ImageView* icon, bool normal) {
    setLook(icon, normal);
    // The cast gives null for a plain image as well as for a null icon, so only real bag cells
    // take this second step.
    if (auto* cell = dynamic_cast<CBagCell*>(icon)) setLook(cell->icon(), normal);
}

// Look and touch change together, so a grey switch button cannot be tapped.
void setSwitch(engine::Widget* button, bool allowed) {
    if (!button) return;
    setLook(button, allowed);
    button->setTouchEnabled(allowed);
}

// A plain image at its bottom-left corner; a missing picture is logged once by the image cache.
engine::Ref<engine::ImageView> picture(const std::string& path) {
    engine::Ref<engine::ImageView> img = engine::ImageView::create(path);
    // An empty image stands in for a picture that cannot be loaded. Callers can set positions and
    // read sizes without a null test, and the layout still goes through with the picture left
    // blank.
    if (!img) img = engine::ImageView::create();
    return img;
}

const Item_Base_Data* base(int64_t templateId) { return findItemBase(templateId); }

// A null node, or one that is not a text widget, fails the cast and is left unchanged.
void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

// The icon of a template with no tip, centred in holder; tap runs action when given.
engine::Ref<engine::ImageView> iconIn(engine::Node* holder, int64_t templateId, std::optional<int64_t> count,
                                      std::function<void()> action) {
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, true, count);
    // The result can be null when no icon can be made. When only the holder is missing, the icon
    // is returned without a parent and without its tap, so it vanishes once the caller lets go of
    // it.
    if (!icon || !holder) return icon;
    const engine::Size size = holder->getContentSize();
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition({size.width / 2, size.height / 2});
    holder->addChild(icon.get(), 1);
    // Passing nullptr as the action gives an empty function, which counts as false here; the icon
    // then shows but does not react.
    if (action) ScreenSlot::bindTap(icon.get(), std::move(action), {.enableTouch = true});
    return icon;
}

}  // namespace

// ---- The rune page ----

RunesWordsLayer::RunesWordsLayer() {
    ScreenSlot& slot = page();
    // A page still open in the shared slot is closed first, so its handlers cannot outlast the
    // layer that bound them.
    if (slot.isOpen()) slot.close();
    // When the layout does not open, the constructor stops before binding anything. The object
    // still exists, and later calls cope because they look up their widgets each time and test the
    // result.
    if (!slot.open("the rune page does not open")) return;
    slot.onTap(kRunePageCloseTag, [] { manager().on_click_close_layer(); });
    slot.onTap(kRunePageShopTag, [] { manager().on_click_rune_shop(); });
    slot.onTap(kRunePageTitleTag, [this] { on_click_rune_words_btn(); });
    slot.onTap(kRunePageOneKeyTag, [this] { on_click_on_key_equip(); });
    slot.onTap(kRunePagePrevTag, [] { manager().on_click_switch_rune_words_btn(1); });
    slot.onTap(kRunePageNextTag, [this] {
        // The hint shake moves the button, and stopping it midway leaves the button where it was
        // caught. After 1.5 seconds, for example, it stands 30 units left of its place (10 - 40).
        // Putting x back keeps the next shake from starting at a shifted position; y is never
        // changed by the shake.
        if (engine::Node* next = page().find(kRunePageNextTag)) {
            engine::actionManager().stopByTag(next, kRuneNextHintAction);
            next->setPosition({right_btn_origin_pos_x, next->getPosition().y});
        }
        manager().on_click_switch_rune_words_btn(2);
    });
    // The home position is read here, before any hint shake can have moved the button.
    if (engine::Node* next = slot.need(kRunePageNextTag)) right_btn_origin_pos_x = next->getPosition().x;
    // The results are dropped on purpose: asking for each hole once at opening brings a missing
    // one to light here, while later lookups use find.
    for (int hole = 1; hole <= kRuneHoles; ++hole) slot.need(kRunePageHolesTag + hole);
}

RunesWordsLayer::~RunesWordsLayer() {
    // The panels and lists go first and the page last, since their nodes hang in the page or lie
    // over it. Closing acts on the shared slot, whichever layer opened it, so an old layer must be
    // destroyed before a new one is constructed; otherwise its destructor would close the new
    // page.
    clean_up();
    scroll_view_rune_attr.reset();
    bag_view_shower.reset();
    page().close();
}

engine::Node* RunesWordsLayer::root() const { return page().root(); }

void RunesWordsLayer::set_whole_rune_words_show_info(const std::string& name, int mark, bool can_switch_to_left,
                                                     bool can_switch_to_right) {
    // Each call sets the title, the mark and both switch buttons together, so they cannot show
    // different rune words.
    setText(page().need(kRunePageTitleLabelTag), name);
    set_rune_words_active_tips(mark);
    setSwitch(page().find<engine::Widget>(kRunePagePrevTag), can_switch_to_left);
    setSwitch(page().find<engine::Widget>(kRunePageNextTag), can_switch_to_right);
}

// Closes what was opened over the page but leaves the page, its bag and its attribute panel. Each
// of the three calls does nothing when its part is already closed, so this can be repeated freely.
void RunesWordsLayer::clean_up() {
    close_rune_compound_layer();
    close_rune_info_indroduce_layer();
    close_rune_words_list();
}

void RunesWordsLayer::do_can_operate_next_tip() {
    engine::Node* next = page().find(kRunePageNextTag);
    if (!next) return;
    // The six moves add up to zero (10 - 40 + 40 - 40 + 40 - 10), so a shake that runs its full 5
    // seconds ends where it began. A change to one step has to be balanced in another, or the
    // button drifts with every hint.
    engine::IntervalPtr shake = engine::Sequence(
        {engine::MoveBy(0.5f, {10, 0}), engine::MoveBy(1, {-40, 0}), engine::MoveBy(1, {40, 0}),
         engine::MoveBy(1, {-40, 0}), engine::MoveBy(1, {40, 0}), engine::MoveBy(0.5f, {-10, 0})});
    // The tag is what lets the tap handler of the next button find the shake and stop it.
    shake->tag = kRuneNextHintAction;
    engine::runAction(next, shake);
}

void RunesWordsLayer::remove_added_animations() {
    engine::Node* holes = page().find(kRunePageHolesTag);
    if (!holes) return;
    // The base tag belongs to the animation for the full set, and base tag plus hole number to the
    // inlay animation of that hole, hence one more tag than there are holes. The inner loop is
    // needed because getChildByTag returns one child at a time and several may carry the same tag.
    for (int tag = kRuneActivateAnimTag; tag <= kRuneActivateAnimTag + kRuneHoles; ++tag) {
        while (engine::Node* child = holes->getChildByTag(tag)) child->removeFromParent();
    }
}

void RunesWordsLayer::set_rune_words_active_tips(int mark) {
    const int tags[] = {kRunePageActivatedTag, kRunePageCurrentTag, kRunePageLockedTag};
    // The mark counts from 1 in the order of the array: 1 shows activated, 2 current, 3 locked.
    // Any other value, such as 0, hides all three.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* img = page().need(tags[i])) img->setVisible(mark == i + 1);
    }
}

// Replaces the records of all holes and redraws them. With animate set, it plays the inlay
// animation on each hole that was empty in the old records and is filled in the new ones.
void RunesWordsLayer::set_6_runes_info(const std::vector<RuneHoleInfo>& holes, bool animate) {
    std::vector<int> inlaid;
    if (animate) {
        // The comparison has to come before runes_infos is overwritten. If hole 2 was empty and
        // now holds a rune, inlaid becomes {2}. On the first call there are no old records, so
        // nothing is animated even when animate is set.
        for (size_t i = 0; i < holes.size() && i < runes_infos.size(); ++i) {
            if (!runes_infos[i].is_equiped && holes[i].is_equiped) inlaid.push_back(static_cast<int>(i) + 1);
        }
    }
    clear_6_runes_info();
    runes_infos = holes;
    // Passing null redraws the stored record. The bound is read again on every turn, and that
    // matters for a short list: with 4 records the first call grows runes_infos to the full number
    // of holes, so the loop goes on to draw the added default records too. An empty list draws
    // nothing.
    for (int hole = 1; hole <= static_cast<int>(runes_infos.size()); ++hole) update_one_rune_info(hole, nullptr);
    engine::Node* parent = page().find(kRunePageHolesTag);
    if (!parent) return;
    for (int hole : inlaid) {
        engine::Node* button = page().find(kRunePageHolesTag + hole);
        engine::Ref<engine::Node> anim = animation(kInlayAnim, 1);
        if (!button || !anim) continue;
        anim->setTag(kRuneActivateAnimTag + hole);
        anim->setPosition(button->getPosition() + engine::Vec2{35, 35});
        // The animation is added beside the button, not inside the hole's content, so a redraw of
        // that hole does not cut it off. remove_added_animations takes it away by its tag.
        parent->addChild(anim.get(), button->getLocalZOrder() + 1);
    }
}

void RunesWordsLayer::play_all_actived_anim() {
    engine::Node* parent = page().find(kRunePageHolesTag);
    engine::Ref<engine::Node> anim = animation(kActivateAnim, 1);
    if (!parent || !anim) return;
    const engine::Size size = parent->getContentSize();
    // The bare base tag, without a hole number, marks this as the animation for the whole set.
    anim->setTag(kRuneActivateAnimTag);
    anim->setPosition({size.width / 2 - 20, size.height / 2});
    parent->addChild(anim.get(), 10);
}

void RunesWordsLayer::set_left_attr_info(RuneAttrLines rune_words, RuneAttrLines runes,
                                         std::optional<RuneAttrLines> totals) {
    // The old panel is destroyed before the new one is made, so its view leaves the page first.
    // update() has to come last, because the setters only store data and update() lays it out.
    // Without totals the third section is left out.
    scroll_view_rune_attr.reset();
    scroll_view_rune_attr = std::make_unique<RuneAttrAddedInfoLayer>();
    scroll_view_rune_attr->set_host_list_view(page().need<engine::Widget>(kRunePageAttrTag));
    scroll_view_rune_attr->set_rune_words_info(std::move(rune_words));
    scroll_view_rune_attr->set_rune_info(std::move(runes));
    scroll_view_rune_attr->set_already_has_info(std::move(totals));
    scroll_view_rune_attr->update();
}

void RunesWordsLayer::show_rune_info_introduce(int kind, int64_t template_id) {
    // The info panel is rebuilt for every rune and never reused, because set_info enlarges the
    // panel it fills.
    close_rune_info_indroduce_layer();
    rune_info_introduce_layer = RuneInfoIntroduceLayer::create_with_type(kind);
    // Without its layout the layer is dropped again, so a non-null rune_info_introduce_layer means
    // that a panel is really showing.
    if (!rune_info_introduce_layer->panel()) {
        rune_info_introduce_layer.reset();
        return;
    }
    rune_info_introduce_layer->set_info(template_id);
    engine::Ref<NoTouchableLayer> back = create_with_notouch_background(
        rune_info_introduce_layer->panel(), [] { manager().on_click_btn_rune_info_close(); });
    // The slot keeps the background with the panel in it, so that close_rune_info_indroduce_layer
    // can take both down together.
    infoSlot().hold(back.get());
    PushUI(back.get());
}

// Opens the compose panel for a rune, or refreshes the open one when no id is given. Returns
// nothing when there is no panel to refresh, 0 when the panel shows the rune, -1 when there is no
// usable recipe or the layout is missing, and -2 when the player holds too few of the source.
std::optional<int> RunesWordsLayer::show_rune_compound_layer(std::optional<int64_t> template_id) {
    if (!template_id && !rune_compound_layer) return std::nullopt;
    const bool refresh = !template_id;
    // The first test has ruled out having neither an id nor a panel, so rune_compound_layer can be
    // read here.
    const int64_t source = template_id ? *template_id : rune_compound_layer->left_item_id;
    const DataTable* recipes = findDataTable(kSynthesisTable);
    const DataRow* recipe = recipes ? recipes->row(source) : nullptr;
    // A recipe that uses no source per result counts as none.
    if (!recipe || recipe->integer("m_unSrcItemNum") <= 0) {
        if (recipe) engine::logWarn(kTag, "rune ", source, "'s recipe uses no source; counted as none");
        return -1;
    }
    // With a recipe that takes 3 and only 2 in the bag the answer is -2. On a refresh, as after
    // composing, this also closes the panel because nothing more can be made; a request for a new
    // rune leaves an open panel as it was.
    if (Item_GetItemNumByModelID(source) < recipe->integer("m_unSrcItemNum")) {
        if (refresh) close_rune_compound_layer();
        return -2;
    }
    if (!rune_compound_layer) {
        rune_compound_layer = std::make_unique<RuneCompoundLayer>();
        // The constructor cannot report a failure, so a null root is the sign that the layout did
        // not open.
        if (!rune_compound_layer->root()) {
            rune_compound_layer.reset();
            return -1;
        }
        // Pushed only when newly made. An open panel stays where it is and just gets a new source
        // rune.
        PushUI(rune_compound_layer->root());
    }
    rune_compound_layer->set_left_item(source);
    return 0;
}

// Destroying the layer is enough, as its destructor closes the slot.
void RunesWordsLayer::close_rune_compound_layer() { rune_compound_layer.reset(); }

void RunesWordsLayer::close_rune_info_indroduce_layer() {
    if (!rune_info_introduce_layer) return;
    // The panel's buttons hold a raw pointer to this layer, so layer and panel are always taken
    // down in the same call.
    rune_info_introduce_layer.reset();
    infoSlot().close();
}

void RunesWordsLayer::close_rune_words_list() { list_view_rune_words.reset(); }

void RunesWordsLayer::update_rune_bag_layer(std::vector<engine::Ref<engine::Node>> cells) {
    if (!bag_view_shower) bag_view_shower = std::make_unique<BagViewShower>();
    // The count is taken before the cells are moved into the bag view, as the vector cannot be
    // relied on afterwards. With 12 cells the label reads 12/100; the 100 is only text here and
    // limits nothing.
    const size_t count = cells.size();
    bag_view_shower->update_bag(page().need<engine::Widget>(kRunePageBagTag), std::move(cells), 4, 75, 75,
                                [](int cell) { manager().on_click_bag_item(cell); });
    setText(page().need(kRunePageBagCountTag), fillPlaceholders("%d/100", {std::to_string(count)}));
}

// Redraws a single hole, after storing the record if one is given; null means redraw what is
// already stored. The hole number counts from 1, and a number out of range is ignored.
void RunesWordsLayer::update_one_rune_info(int hole, const RuneHoleInfo* record) {
    if (hole < 1 || hole > kRuneHoles) return;
    // Growing the list first keeps hole - 1 a valid index even before set_6_runes_info has run.
    if (runes_infos.size() < static_cast<size_t>(kRuneHoles)) runes_infos.resize(kRuneHoles);
    if (record) runes_infos[static_cast<size_t>(hole - 1)] = *record;
    engine::Node* button = page().find(kRunePageHolesTag + hole);
    if (!button) return;
    // The old content goes first, so repeated redraws do not pile up icons and taps.
    button->removeChildByName(kHoleContent);
    engine::Ref<engine::Widget> content = engine::Widget::create();
    content->setName(kHoleContent);
    content->setContentSize(button->getContentSize());
    button->addChild(content.get(), 1);
    const RuneHoleInfo& r = runes_infos[static_cast<size_t>(hole - 1)];
    const engine::Size size = button->getContentSize();
    // A closed hole gets only its picture. It has no icon and therefore no tap.
    if (!r.is_open) {
        engine::Ref<engine::ImageView> closed = picture(image("FW_NO.png"));
        closed->setAnchorPoint({0.5f, 0.5f});
        closed->setPosition({size.width / 2, size.height / 2});
        content->addChild(closed.get());
        return;
    }
    // In an open hole the icon of equip_item_id is shown whether or not the rune is inlaid; the
    // looks below tell the two apart.
    engine::Ref<engine::ImageView> icon =
        iconIn(content.get(), r.equip_item_id, std::nullopt, [this, hole] { on_click_rune_hole(hole); });
    if (r.is_equiped) {
        if (engine::Ref<engine::Node> loop = animation(kInlaidLoop, -1); loop && icon) {
            const engine::Size is = icon->getContentSize();
            loop->setPosition({is.width / 2, is.height / 2});
            // The loop is a child of the icon, so it disappears with it at the next redraw.
            icon->addChild(loop.get(), 5);
        }
        return;
    }
    engine::Ref<engine::ImageView> plus = picture(kPlusImage);
    plus->setPosition({30, 30});
    content->addChild(plus.get(), 10);
    engine::Ref<engine::ImageView> word = picture(image(r.can_equip ? "word_kexiangqian.png" : "word_weixianqgian.png"));
    word->setPosition({4, 4});
    content->addChild(word.get(), 10);
    // Only the look changes here. The tap bound with the icon stays, so a grey hole still reports
    // its click to the manager.
    if (!r.can_equip) {
        setIconLook(icon.get(), false);
        setLook(plus.get(), false);
    }
}

void RunesWordsLayer::on_click_on_key_equip() { manager().on_choose_one_key_equip_rune(); }

void RunesWordsLayer::on_click_rune_words_btn() {
    // The title button works as a switch: a second tap closes the open list.
    if (list_view_rune_words) return close_rune_words_list();
    RuneWordsManager& m = manager();
    const std::optional<int64_t> pos = m.get_cur_active_runewords_pos();
    // The list runs up to one entry past the active rune words. At position 3 of 10 it shows 1 to
    // 4, at 10 of 10 it stops at 10, and with no active position it shows just the first.
    const int64_t last = std::min(pos.value_or(0) + 1, m.rune_words_count());
    std::vector<std::string> names;
    for (int64_t k = 1; k <= last; ++k) names.push_back(m.rune_words_name(k));
    engine::Node* title = page().need(kRunePageTitleTag);
    engine::Node* root = page().root();
    if (!title || !root) return;
    list_view_rune_words = std::make_unique<RuneWordsListLayer>();
    list_view_rune_words->set_data(std::move(names), m.cur_sel_index);
    engine::Node* list = list_view_rune_words->node();
    // The list's top-left corner at the title button's bottom-left corner, in the page's space.
    const engine::Rect box = title->worldBoundingBox();
    const engine::Rect rootBox = root->worldBoundingBox();
    // Tag 1 is the list view that the RuneWordsListLayer constructor put inside its background. It
    // is placed by its bottom-left corner, hence the height taken off: with the title's bottom at
    // 600 above the page's bottom and a list 300 high, y is 300 and the list's top touches the
    // title.
    if (engine::Node* content = list->getChildByTag(1)) {
        content->setPosition({box.minX() - rootBox.minX(), box.minY() - rootBox.minY() - list_view_rune_words->get_size().height});
    }
    root->addChild(list, 20);
}

void RunesWordsLayer::clear_6_runes_info() {
    for (int hole = 1; hole <= kRuneHoles; ++hole) {
        // The content is removed by name, so other children of the button stay.
        if (engine::Node* button = page().find(kRunePageHolesTag + hole)) button->removeChildByName(kHoleContent);
    }
}

void RunesWordsLayer::on_click_rune_hole(int hole) { manager().on_click_rune_hole(hole); }

// ---- The rune word list ----

RuneWordsListLayer::RuneWordsListLayer() {
    engine::Ref<engine::ListView> list = engine::ListView::create();
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize(get_size());
    list->setItemsMargin(kEntryGap);
    list->setTouchEnabled(true);
    // on_click_rune_words_btn finds the list by this tag in order to place it, so the two numbers
    // must stay the same.
    list->setTag(1);
    list_ = list;
    engine::Ref<NoTouchableLayer> back =
        create_with_notouch_background(list.get(), [] {
            // Closing goes through the page that owns this object, which keeps the owner's pointer
            // in step. Nothing is captured, and a manager or page that is already gone is simply
            // skipped.
            if (RuneWordsManager* m = RuneWordsManager::existing(); m && m->rune_words_layer) {
                m->rune_words_layer->close_rune_words_list();
            }
        });
    layer_ = back;
}

RuneWordsListLayer::~RuneWordsListLayer() {
    // The node may have left the page already when the page was closed, hence the test for a
    // parent.
    if (layer_ && layer_->getParent()) layer_->removeFromParent();
}

void RuneWordsListLayer::set_data(std::vector<std::string> names, int64_t viewed_position) {
    // The name at index i belongs to position i + 1, and viewed_position counts from 1 as well.
    names_ = std::move(names);
    viewed_ = viewed_position;
    update();
}

void RuneWordsListLayer::update() {
    auto* list = dynamic_cast<engine::ListView*>(list_.get());
    if (!list) return;
    list->removeAllItems();
    // The active position is asked for at each update and not stored, so a rebuilt list follows
    // the manager's current state.
    const std::optional<int64_t> pos = manager().get_cur_active_runewords_pos();
    for (size_t i = 0; i < names_.size(); ++i) {
        const int64_t position = static_cast<int64_t>(i) + 1;
        engine::Ref<engine::Widget> entry = engine::Widget::create();
        entry->setContentSize(kEntrySize);
        // Three marks are independent of each other. With the active position at 3 and the viewed
        // one at 1, entry 3 gets the other back picture, entry 1 the frame and entry 4 the grey
        // look.
        const bool current = pos && position == *pos;
        engine::Ref<engine::ImageView> back =
            picture(image(current ? "img_BJfuwentaozhuangming02.png" : "img_BJfuwentaozhuangming.3.png"));
        back->setContentSize(kEntrySize);
        entry->addChild(back.get());
        if (position == viewed_) {
            engine::Ref<engine::ImageView> frame = picture(image("img_BJfuwentaozhuangmingkuang.png"));
            frame->setAnchorPoint({0.5f, 0.5f});
            frame->setPosition({kEntrySize.width / 2, kEntrySize.height / 2});
            entry->addChild(frame.get(), 1);
        }
        engine::Ref<engine::Button> name = engine::Button::create();
        name->setContentSize(kEntrySize);
        name->setTitleText(names_[i]);
        name->setTitleColor({255, 0, 0});
        name->setTitleFontSize(kEntryNameSize);
        entry->addChild(name.get(), 2);
        // The position is captured by value for each entry, while this is a raw pointer, so the
        // entries must not outlast the layer. Grey entries get the tap too, which lets the player
        // look at rune words not yet reached.
        ScreenSlot::bindTap(name.get(), [this, position] { on_click_list_item(position); },
                            {.enableTouch = true, .sound = playButtonSound});
        // The grey look goes on the entry's pictures: a plain widget draws nothing itself.
        if (pos && position > *pos) {
            FUN_Shader_HD(entry.get());
            FUN_Shader_HD(back.get());
            FUN_Shader_HD(name.get());
        }
        list->pushBackCustomItem(entry.get());
    }
}

void RuneWordsListLayer::on_click_list_item(int64_t position) {
    RuneWordsManager& m = manager();
    // The selection is stored before the refresh, so the manager already has the new position when
    // it updates the page.
    m.cur_sel_index = position;
    m.update_whole_rune_words();
}

// ---- The attribute panel ----

RuneAttrAddedInfoLayer::~RuneAttrAddedInfoLayer() { clear_the_info(); }

// Can be called with no view, which is why both update() and the destructor may start with it.
void RuneAttrAddedInfoLayer::clear_the_info() {
    if (view_ && view_->getParent()) view_->removeFromParent();
    view_ = nullptr;
}

// Adds one section, a title bar with its lines, starting at top and going down, and returns the y
// at which the next section begins. Starting at 0 with a bar 30 high and two lines of 20 each, it
// returns -70.
float RuneAttrAddedInfoLayer::create_labels(engine::Node* content, const char* title, const RuneAttrLines& lines,
                                            float top) {
    const float width = content->getContentSize().width;
    engine::Ref<engine::ImageView> bar = picture(image("img_bttaozhuangshuxing.png"));
    const float barHeight = bar->getContentSize().height;
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition({width / 2, top});
    engine::Ref<engine::ImageView> word = picture(image(title));
    word->setAnchorPoint({0.5f, 0.5f});
    word->setPosition({bar->getContentSize().width / 2, barHeight / 2});
    bar->addChild(word.get());
    content->addChild(bar.get());
    top -= barHeight;
    // A single line "-1" is the sign for no attributes and is replaced by a picture. An empty list
    // is a different case: it draws the bar and nothing under it.
    if (lines.size() == 1 && lines.front() == "-1") {
        engine::Ref<engine::Widget> block = engine::Widget::create();
        engine::Ref<engine::ImageView> none = picture(image("word_weihuodeshuxing.png"));
        const float h = none->getContentSize().height;
        block->setContentSize({kLineWidth, h});
        block->setAnchorPoint({0, 1});
        block->setPosition({0, top});
        none->setAnchorPoint({0.5f, 0.5f});
        none->setPosition({kLineWidth / 2, h / 2});
        block->addChild(none.get());
        content->addChild(block.get());
        return top - h;
    }
    for (const std::string& line : lines) {
        engine::Ref<engine::Widget> block = engine::Widget::create();
        block->setContentSize({kLineWidth, 0});
        block->setPosition({0, top});
        const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(block.get(), line, "左对齐", 0.0f, 0.0f, kLineWidth);
        // The height is known only after the text has been wrapped, so the block starts with
        // height 0 and is sized afterwards. A line that cannot be laid out takes up no room.
        const float h = laid ? laid->height : 0;
        block->setContentSize({kLineWidth, h});
        content->addChild(block.get());
        top -= h;
    }
    return top;
}

void RuneAttrAddedInfoLayer::update() {
    clear_the_info();
    // The view is added beside the host, not inside it, so the host must already have a parent.
    if (!host_ || !host_->getParent()) return;
    const engine::Size size = host_->getContentSize();
    view_ = engine::ScrollView::create();
    view_->setDirection(engine::ScrollDirection::Vertical);
    view_->setBounceEnabled(true);
    view_->setContentSize(size);
    // Taking over position and anchor makes the view cover the host exactly.
    view_->setPosition(host_->getPosition());
    view_->setAnchorPoint(host_->getAnchorPoint());
    // Laid out first on a scratch node as tall as nothing, then moved up by the height used.
    engine::Ref<engine::Widget> content = engine::Widget::create();
    content->setContentSize({size.width, 0});
    // Each section starts where the one before it ended, so the order of these calls is the order
    // on screen.
    float bottom = create_labels(content.get(), "word_fuwenzhiyushuxing.png", words_, 0);
    bottom = create_labels(content.get(), "word_xiangqianxiaoguo.png", runes_, bottom);
    if (totals_) bottom = create_labels(content.get(), "word_fuwenzhiyuzongshuxing.png", *totals_, bottom);
    // The sections end at a negative y, so -bottom is the height used. With 500 used in a view of
    // 400 the inner area is 500 and scrolls; with 250 used it stays 400, which keeps short text at
    // the top.
    const float height = std::max(-bottom, size.height);
    view_->setInnerContainerSize({size.width, height});
    content->setPosition({0, height});
    view_->getInnerContainer()->addChild(content.get());
    host_->getParent()->addChild(view_.get(), host_->getLocalZOrder() + 1);
}

// ---- The rune info panel ----

std::unique_ptr<RuneInfoIntroduceLayer> RuneInfoIntroduceLayer::create_with_type(int kind) {
    // The result is never null. A missing layout shows as a null panel(), and callers have to test
    // that before they use it.
    std::unique_ptr<RuneInfoIntroduceLayer> out(new RuneInfoIntroduceLayer);
    out->kind_ = kind;
    const char* layout = kind == 1 ? kRuneInfoLayout : kRuneInfoLayout2;
    engine::Ref<engine::Layout> panel = LoadUI(layout);
    if (!panel) {
        engine::logError(kTag, "layout \"", layout, "\" is missing; no rune info panel");
        return out;
    }
    out->panel_ = panel;
    // The buttons keep the plain address of the object. Returning the unique_ptr moves only the
    // pointer, so the address stays right for as long as the owner keeps the layer.
    RuneInfoIntroduceLayer* self = out.get();
    for (int tag : {kRuneInfoCloseTag, kRuneInfoInlayTag, kRuneInfoComposeTag}) {
        // Kind 1 has only the close button, so the other two are skipped without a warning.
        if (tag != kRuneInfoCloseTag && kind == 1) continue;
        auto* button = FindWidByTag<engine::Widget>(panel.get(), tag, layout);
        if (!button) {
            engine::logWarn(kTag, "layout \"", layout, "\" has no widget ", tag);
            continue;
        }
        ScreenSlot::bindTap(button, [self, tag] { self->on_click_btn(tag); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    // The panel takes its own taps, so that only taps outside it close it.
    if (auto* back = FindWidByTag<engine::Widget>(panel.get(), kRuneInfoBackTag, layout)) back->setTouchEnabled(true);
    return out;
}

RuneInfoIntroduceLayer::~RuneInfoIntroduceLayer() = default;

// Fills the panel and stretches it to fit the attribute text. Call it once per panel: every call
// adds another text block and raises the background and widgets again.
void RuneInfoIntroduceLayer::set_info(int64_t template_id) {
    template_ = template_id;
    if (!panel_) return;
    const std::string layout = kind_ == 1 ? kRuneInfoLayout : kRuneInfoLayout2;
    engine::Node* holder = FindWidByTag(panel_.get(), kRuneInfoIconTag, layout);
    if (holder) {
        holder->removeAllChildren();
        iconIn(holder, template_id, std::nullopt, nullptr);
    }
    const Item_Base_Data* item = base(template_id);
    // An unknown template leaves the name and the description blank.
    setText(FindWidByTag(panel_.get(), kRuneInfoNameTag, layout), item ? item->szName : std::string());
    setText(FindWidByTag(panel_.get(), kRuneInfoDescTag, layout), item ? item->szDescption : std::string());
    RuneWordsManager& m = manager();
    std::string text = kInfoTextRun;
    const RuneAttrSet set = m.collect_attr(template_id);
    // The manager's type list sets the order of the lines, and the rune's own set decides which of
    // them appear.
    for (const auto& name : m.attr_types) {
        const auto it = set.find(name);
        if (it == set.end()) continue;
        std::ostringstream value;
        // With the stream's usual six digits a floating value such as 1234567 would be written as
        // 1.23457e+06; fourteen digits keep it in plain form.
        value.precision(14);
        value << it->second;
        text += m.display_name(name) + "+" + value.str() + "\n";
    }
    // Without the icon holder there is no point to place the text from, so the panel keeps its
    // original size.
    if (!holder) return;
    engine::Ref<engine::Widget> block = engine::Widget::create();
    block->setName("attrs");
    block->setContentSize({kInfoTextWidth, 0});
    block->setPosition({holder->getPosition().x, holder->getPosition().y - kInfoTextGap});
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(block.get(), text, "左对齐", 0.0f, 0.0f, kInfoTextWidth);
    const float grow = laid ? laid->height : 0;
    holder->getParent()->addChild(block.get(), 3);
    // The background grows by the text's height and what sits on it moves up as much.
    if (auto* back = FindWidByTag<engine::ImageView>(panel_.get(), kRuneInfoBackTag, layout)) {
        // Nine-part scaling lets the background grow without stretching its corners.
        back->setScale9Enabled(true);
        const engine::Size s = back->getContentSize();
        back->setContentSize({s.width, s.height + grow});
    }
    // The inlay and compose buttons are left out on purpose, so they stay near the lower edge
    // while the text opens up the space above them.
    for (int tag : {kRuneInfoIconTag, kRuneInfoNameTag, kRuneInfoDescTag, kRuneInfoCloseTag}) {
        if (engine::Node* n = FindWidByTag(panel_.get(), tag, layout)) n->setPosition(n->getPosition() + engine::Vec2{0, grow});
    }
    // The block was placed from the holder's old position, so it needs the same shift. With the
    // holder at 100 and a text 60 high, the block goes from 87 to 147 and the holder to 160, still
    // 13 apart.
    block->setPosition(block->getPosition() + engine::Vec2{0, grow});
}

void RuneInfoIntroduceLayer::on_click_btn(int tag) {
    RuneWordsManager& m = manager();
    // The id is copied and no member is read after the call, so it does no harm if the manager
    // closes this panel, and destroys this object, while handling the tap.
    const int64_t id = template_;
    if (tag == kRuneInfoCloseTag) m.on_click_btn_rune_info_close();
    else if (tag == kRuneInfoInlayTag) m.on_click_btn_rune_info_equip(id);
    else if (tag == kRuneInfoComposeTag) m.on_click_compound_rune(id);
}

// ---- The compose panel ----

RuneCompoundLayer::RuneCompoundLayer() {
    ScreenSlot& slot = composeSlot();
    if (slot.isOpen()) slot.close();
    // After a failed opening no taps are bound and root() is null, which show_rune_compound_layer
    // tests for.
    if (!slot.open("the rune compose panel does not open")) return;
    slot.onTap(kRuneComposeCloseTag, [this] { on_click_btn(kRuneComposeCloseTag); });
    slot.onTap(kRuneComposeOnceTag, [this] { on_click_btn(kRuneComposeOnceTag); });
    slot.onTap(kRuneComposeAllTag, [this] { on_click_btn(kRuneComposeAllTag); });
}

// This closes the shared slot whoever opened it, so a second compose layer must not be made while
// this one lives.
RuneCompoundLayer::~RuneCompoundLayer() { composeSlot().close(); }

engine::Node* RuneCompoundLayer::root() const { return composeSlot().root(); }

void RuneCompoundLayer::set_left_item(int64_t template_id) {
    // Remembered for the buttons and for a later refresh that gives no id.
    left_item_id = template_id;
    ScreenSlot& slot = composeSlot();
    const DataTable* recipes = findDataTable(kSynthesisTable);
    const DataRow* recipe = recipes ? recipes->row(template_id) : nullptr;
    // Without a recipe the result id is 0. show_rune_compound_layer has already turned such runes
    // away, so this fallback matters only to other callers.
    const int64_t result = recipe ? recipe->integer("m_unDestItemID") : 0;
    if (engine::Node* holder = slot.need(kRuneComposeSourceTag)) {
        // Emptying the holder first keeps a refresh from stacking a second icon on the old one.
        // The source icon carries the number owned, read afresh each time; the result icon has
        // none.
        holder->removeAllChildren();
        iconIn(holder, template_id, Item_GetItemNumByModelID(template_id), nullptr);
    }
    if (engine::Node* holder = slot.need(kRuneComposeResultTag)) {
        holder->removeAllChildren();
        iconIn(holder, result, std::nullopt, nullptr);
    }
    const Item_Base_Data* a = base(template_id);
    const Item_Base_Data* b = base(result);
    setText(slot.need(kRuneComposeSourceNameTag), a ? a->szName : std::string());
    setText(slot.need(kRuneComposeResultNameTag), b ? b->szName : std::string());
    setText(slot.need(kRuneComposeSourceDescTag), a ? a->szDescption : std::string());
    setText(slot.need(kRuneComposeResultDescTag), b ? b->szDescption : std::string());
}

void RuneCompoundLayer::on_click_btn(int tag) {
    RuneWordsManager& m = manager();
    // Copied for the same reason as in the info panel: composing or closing may end with this
    // layer being destroyed.
    const int64_t source = left_item_id;
    if (tag == kRuneComposeOnceTag) m.on_click_compound_once(source);
    else if (tag == kRuneComposeAllTag) m.on_click_compound_all(source);
    else if (tag == kRuneComposeCloseTag) m.on_click_close_compound_layer();
}

}  // namespace client
