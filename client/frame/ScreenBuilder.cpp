/*
 * Builds widget trees from layout tables and finds widgets in them again by tag or name. LoadUI
 * makes one Build, which walks the records in order, creates the root and hangs each widget under
 * its nearest built ancestor; the first registered build of a layout also records each tag's
 * parent tag. FindWidByTag uses those records to walk straight down to a widget, and falls back to
 * a depth-limited tree search whose paths it caches per root. All of this shares one BuilderState,
 * including a hint and a flag that carry over from one lookup to the next, so the result of a
 * lookup can depend on the lookups before it. A node hook removes a root's entries when the node
 * dies.
 */
#include "client/frame/ScreenBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "client/frame/Layout.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/NodeHooks.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace client {

// Holds the design size until readVisibleSize runs. Builds read it when they place things, so a
// screen already built is not moved by a later change.
engine::Size visibleSize{960, 640};
// When false, FindWidByTag neither walks the records nor uses the path cache, and every lookup
// searches the tree. resetScreenBuilder turns it back on.
bool Use_FasterFindWid = true;

namespace {

using engine::Node;
using engine::Ref;

constexpr const char* kTag = "ui";
// The tag that stands for the root in the tables: a record with this Parent hangs directly under
// the root, and walkChain stops climbing when it meets it.
constexpr int kRootTag = 1;
constexpr int kDimTag = 99999;
// Bounds the climb in walkChain, which also ends it if the recorded parent tags form a circle.
constexpr int kMaxChainSteps = 10;
constexpr int kMaxSearchDepth = 11;
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
const std::string kResPrefix = "res/";
const std::string kDimImage = "res/UIEditor/GUI/zhezhao2.png";
constexpr float kDimImageWidth = 96;
constexpr float kDimImageHeight = 64;
constexpr int kDimOpacity = 204;
const std::string kListViewBackground = "res/UIEditor/GUI/listviewbox.png";
const std::string kEditorPlaceholder = "UIEditor/GUI/image.png";

// The values match the Type column of the layout records, so their order is fixed; run() relies on
// kImage to kTextLabel being one unbroken range.
enum WidgetType { kRoot = 0, kImage, kButton, kListView, kDigitLabel, kEditBox, kTextLabel };

struct BuilderState {
    // Records by layout name, and in the order they were made (for the guess).
    std::unordered_map<std::string, UI_Root_Data> byName;
    // Points into byName. Elements of an unordered_map keep their address when it grows, so the
    // pointers hold until byName is cleared; roots relies on the same thing.
    std::vector<const UI_Root_Data*> order;
    // Root node id -> its record.
    std::unordered_map<uint64_t, UI_Root_Data*> roots;
    // Root node id -> tag -> tags met on the way down from the root.
    std::unordered_map<uint64_t, std::unordered_map<int, std::vector<int>>> paths;
    // The layout name the last named or guessed lookup used; a lookup without a name tries it
    // first.
    std::optional<std::string> hint;
    // Set when a lookup had to search the tree, and used up by the next lookup, which then guesses
    // a part layout from the tag.
    bool searched = false;
};

// Never destroyed: roots held by other modules may die during the program's exit.
BuilderState& state() {
    static BuilderState& s = *new BuilderState;
    // Roots that no longer exist leave the registry and the cache; ids are never reused.
    static const int hooks = engine::addNodeHooks({nullptr, [](uint64_t id) {
                                                       // Drops only what is keyed by this root. The record
                                                       // in byName stays, since other and later roots of
                                                       // the same layout share it.
                                                       s.roots.erase(id);
                                                       s.paths.erase(id);
                                                   }});
    (void)hooks;
    return s;
}

// Truncates toward zero and clamps, so 12.9 gives 12 and 1e12 gives the largest int. The checks
// come before the cast because casting a double that is out of range, or not a number, to int is
// undefined.
int toInt(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::trunc(v);
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// Only the exact text "True" counts; "true", "1" and an empty string are all false.
bool isTrue(const std::string& flag) { return flag == "True"; }

// One colour component of a text label, written as decimal text ("255").
uint8_t colourComponent(const std::string& text, const std::string& layout, int record) {
    size_t b = text.find_first_not_of(" \t");
    size_t e = text.find_last_not_of(" \t");
    int value = 0;
    bool ok = b != std::string::npos;
    if (ok) {
        const char* first = text.data() + b;
        const char* last = text.data() + e + 1;
        // The whole trimmed text has to be a number, hence the check of end: " 128 " gives 128,
        // while "12a" stops early and counts as unreadable.
        auto [end, err] = std::from_chars(first, last, value);
        ok = err == std::errc() && end == last;
    }
    if (!ok || value < 0 || value > 255) {
        engine::logWarn(kTag, "layout \"", layout, "\" record ", record, ": colour component \"",
                        text, "\" is not 0-255; using ", ok ? std::clamp(value, 0, 255) : 0);
        // A readable number is clamped, so "300" gives 255 and "-5" gives 0; text that is no
        // number, or one too large for int, gives 0.
        return static_cast<uint8_t>(ok ? std::clamp(value, 0, 255) : 0);
    }
    return static_cast<uint8_t>(value);
}

// One build of a layout.
class Build {
public:
    // Keeps references to the name and the entry, so both must outlive the Build; build() uses it
    // as a temporary within one statement.
    Build(const std::string& name, const UI_Layout_Entry& entry, bool registerRoot)
        : name_(name), entry_(entry), register_(registerRoot), pendingPart_(entry.Mutex) {}

    Ref<engine::Layout> run() {
        // SpriteCount may cut the list short but cannot read past the records that exist: a count
        // of 12 with 10 records builds from 10.
        const int count = std::min<int>(entry_.SpriteCount, static_cast<int>(entry_.Sprite.size()));
        byId_.reserve(entry_.Sprite.size());
        for (int i = 0; i < static_cast<int>(entry_.Sprite.size()); ++i) {
            // Covers all records, also those beyond count, because a parent chain may pass through
            // a record that is not built. Id 0 means no id, and emplace keeps the first record
            // when an id occurs twice.
            if (entry_.Sprite[i].SingleID != 0) byId_.emplace(entry_.Sprite[i].SingleID, i);
        }
        for (int i = 0; i < count; ++i) {
            // Read as it stands: the table itself never changes.
            const UI_Layout_Sprite& record = entry_.Sprite[i];
            // An unreadable record is skipped here but remains in byId_, so chains of its children
            // can still pass through it.
            if (!record.readable) continue;
            if (record.Type == kRoot) {
                // Only the first root record counts; a further one is logged and the widgets after
                // it still go to the first root.
                if (root_) {
                    engine::logInfo(kTag, "创建错误：不能多个层");
                } else {
                    buildRoot(record);
                }
            } else if (record.Type >= kImage && record.Type <= kTextLabel &&
                       !record.ImgPathA.empty()) {
                // A widget needs a root to hang under, so the order of records matters: the root
                // record has to come before the widgets.
                if (!root_) {
                    engine::logError(kTag, "layout \"", name_, "\" record ", i + 1,
                                     ": a widget before the root record; skipped");
                    continue;
                }
                buildWidget(record, i + 1);
            }
        }
        // Null when no root record was built, so callers of LoadUI have to expect that as well as
        // an unknown layout name.
        return root_;
    }

private:
    void buildRoot(const UI_Layout_Sprite& r) {
        root_ = engine::Layout::create(engine::Size{kDesignWidth, kDesignHeight});
        // Centres the 960-wide design: on a screen 1136 wide the root starts at x = 568 - 480 =
        // 88.
        root_->setPosition(rootOffset(), 0);
        root_->setName(r.Name);
        root_->setTag(r.Tag);
        if (!isTrue(r.Visible)) root_->setVisible(false);
        if (!isTrue(r.Enable)) root_->setTouchEnabled(false);
        if (entry_.WithBg == 1) addDimmingLayer();
        // An unregistered root has no record of its own, so without a usable layout name lookups
        // in it go through the path cache and the tree search.
        if (!register_) return;
        BuilderState& s = state();
        // The record is made once per layout name. Later builds of that layout find it already
        // there, leave group_ null and so do not touch the Group, but their roots still point to
        // the shared record.
        auto [it, made] = s.byName.try_emplace(name_);
        if (made) {
            it->second.Name = name_;
            it->second.Type = entry_.Mutex;
            s.order.push_back(&it->second);
            group_ = &it->second.Group;
        }
        s.roots[root_->id()] = &it->second;
    }

    void addDimmingLayer() {
        Ref<engine::ImageView> dim = engine::ImageView::create(kDimImage);
        if (dim->isPlaceholder()) dim->setContentSize({kDimImageWidth, kDimImageHeight});
        dim->setScale(visibleSize.width / kDimImageWidth, visibleSize.height / kDimImageHeight);
        dim->setAnchorPoint({0.5f, 0.5f});
        dim->setPosition(visibleSize.width / 2, visibleSize.height / 2);
        dim->setOpacity(kDimOpacity);
        dim->setTouchEnabled(true);
        dim->setTag(kDimTag);
        root_->addChild(dim.get());
    }

    void buildWidget(const UI_Layout_Sprite& r, int index) {
        Ref<engine::Widget> w = make(r, index);
        if (!w) {
            engine::logInfo(kTag, "创建失败：", kResPrefix, r.ImgPathA);
            return;
        }
        // An edit box is not given the record's name, and findParent steps down by name.
        if (r.Type != kEditBox) w->setName(r.Name);
        w->setTag(r.Tag);
        if (!isTrue(r.Visible)) w->setVisible(false);
        if (!isTrue(r.Enable)) w->setTouchEnabled(false);
        // Text labels are placed by their top left corner, the other widgets by their bottom left
        // one.
        w->setAnchorPoint(r.Type == kTextLabel ? engine::Vec2{0, 1} : engine::Vec2{0, 0});
        double x = r.posX, y = r.posY;
        // Only direct children of the root are moved for the screen size; deeper widgets have
        // positions relative to a parent that has already been moved.
        if (r.Parent == kRootTag) applyAnchorMode(r, x, y);
        w->setPosition(static_cast<float>(x), static_cast<float>(y));
        w->setLocalZOrder(r.Zorder);
        // pendingPart_ starts as the entry's Mutex and is zeroed here, so this happens once, for
        // the first widget that was really created; a record whose creation failed does not use it
        // up.
        if (pendingPart_ > 0) {
            // The first widget of a part layout gives the root its size.
            root_->setContentSize({static_cast<float>(r.Width), static_cast<float>(r.Height)});
            // Undoes the centring from buildRoot: a part layout starts at x = 0, and whoever
            // places it decides where it goes.
            root_->setPositionX(0);
            pendingPart_ = 0;
        }
        // Can run before the widget has a parent, because the drag code asks for the parent only
        // when a touch begins.
        if (r.Type == kImage && r.Text == "DragAble") Add_Touch_Drag(w.get());
        Node* parent = findParent(r, index);
        parent->addChild(w.get());
        // Stores the tag of the parent actually used, not the one the record asks for, so
        // walkChain follows the tree as built. If two widgets share a tag, the later one's parent
        // is kept.
        if (group_) (*group_)[r.Tag] = parent->getTag();
    }

    // Returns null when a widget cannot be created, which buildWidget logs before going on with
    // the next record. The size from the layout is forced on blank and placeholder pictures, while
    // a real image or button picture keeps its own size.
    Ref<engine::Widget> make(const UI_Layout_Sprite& r, int index) const {
        const engine::Size size{static_cast<float>(r.Width), static_cast<float>(r.Height)};
        const std::string a = kResPrefix + r.ImgPathA;
        // The layout editor's blank image names no picture: such a widget is a clear holder
        // of the layout's size, as a missing picture would be, without the labelled box.
        const bool blank = r.ImgPathA == kEditorPlaceholder;
        switch (r.Type) {
            case kImage: {
                if (blank) {
                    Ref<engine::ImageView> holder = engine::ImageView::create();
                    holder->ignoreContentAdaptWithSize(false);
                    holder->setContentSize(size);
                    return holder;
                }
                Ref<engine::ImageView> image = engine::ImageView::create(a);
                if (image && image->isPlaceholder()) image->setContentSize(size);
                return image;
            }
            case kButton: {
                // A button without a second picture, or with the editor's blank one there, is
                // created with an empty pressed image instead of a path made of the prefix alone.
                const bool noPressed = r.ImgPathB.empty() || r.ImgPathB == kEditorPlaceholder;
                Ref<engine::Button> button = engine::Button::create(
                    blank ? std::string() : a, noPressed ? std::string() : kResPrefix + r.ImgPathB);
                if (blank) button->ignoreContentAdaptWithSize(false);
                if (button && (blank || button->isPlaceholder())) button->setContentSize(size);
                return button;
            }
            case kListView: {
                Ref<engine::ListView> list = engine::ListView::create();
                if (!list) return nullptr;
                list->setBounceEnabled(true);
                list->setBackGroundImageScale9Enabled(true);
                list->setBackGroundImage(kListViewBackground);
                list->setContentSize(size);
                list->setInnerContainerSize(size);
                return list;
            }
            case kDigitLabel:
                // The picture is a strip of ten digits starting at "0", so one digit is a tenth of
                // the width: a strip 160 wide gives cells of 16.
                return engine::TextAtlas::create("0", a, toInt(r.Width / 10), toInt(r.Height), "0");
            case kEditBox: {
                Ref<engine::Scale9Sprite> background =
                    blank ? engine::Scale9Sprite::create()
                          : engine::Scale9Sprite::create(
                                a, engine::Rect{0, 0, size.width, size.height}, engine::Rect{});
                if (!background) return nullptr;
                return engine::EditBox::create(size, background);
            }
            case kTextLabel: {
                if (r.ListViewMode == 0) {
                    Ref<engine::Text> label = engine::Text::create("", "Arial", 1);
                    if (label) label->setTextAreaSize(size);
                    return label;
                }
                Ref<engine::Text> label = engine::Text::create(r.Text, "Arial", toInt(r.Height));
                if (!label) return nullptr;
                // For this type the three ImgPath fields hold red, green and blue as text, not
                // paths. As run() skips records with an empty ImgPathA, a label must state its red
                // component to be built at all.
                label->setColor({colourComponent(r.ImgPathA, name_, index),
                                 colourComponent(r.ImgPathB, name_, index),
                                 colourComponent(r.ImgPathC, name_, index)});
                // Four units taller than the record, whose Height also serves as the font size.
                label->setTextAreaSize({size.width, size.height + 4});
                return label;
            }
            default: return nullptr;
        }
    }

    // The record's position (x, y) moved as its anchor mode says.
    void applyAnchorMode(const UI_Layout_Sprite& r, double& x, double& y) const {
        // A direct child's x is relative to the centred root. On a screen 1136 by 640 the offset
        // is 88, so mode 1 puts a widget with x = 0 at -88, the screen's left edge, and mode 3
        // shifts it as far to the right.
        const double offset = rootOffset();
        const double extra = visibleSize.height - kDesignHeight;
        switch (r.LayoutMode) {
            case 1: x -= offset; break;
            case 3: x += offset; break;
            case 5:
                // Centres vertically by half the extra height, 40 on a screen 720 high, but only
                // for full layouts; in a part layout mode 5 leaves the position alone.
                if (entry_.Mutex == 0) y += extra / 2;
                break;
            case 7:
                x -= offset;
                y += extra;
                break;
            case 9:
                x += offset;
                y += extra;
                break;
            default: break;
        }
    }

    // The parent widget: the ancestors' names from the root down, each stepped into when the
    // widget reached so far has a direct child of that name. An ancestor that built nothing is
    // thereby skipped, and its children hang under the nearest built ancestor.
    Node* findParent(const UI_Layout_Sprite& r, int index) const {
        if (r.Parent == kRootTag) return root_.get();
        // Kept from one widget to the next: a build looks up a parent for each.
        std::vector<const std::string*>& names = ancestors_;
        names.clear();
        for (int id = r.Parent;;) {
            auto it = byId_.find(id);
            // The climb ends at the first id no record has, which is the normal end of a chain.
            if (it == byId_.end()) break;
            // A chain longer than the records with an id holds one of them twice.
            if (names.size() == byId_.size()) {
                engine::logError(kTag, "layout \"", name_, "\" record ", index,
                                 ": its parent chain loops; built under the root");
                return root_.get();
            }
            const UI_Layout_Sprite& ancestor = entry_.Sprite[it->second];
            names.push_back(&ancestor.Name);
            id = ancestor.Parent;
        }
        Node* at = root_.get();
        // The names were collected from the widget upwards, so they are read backwards to go down
        // from the root.
        for (auto n = names.rbegin(); n != names.rend(); ++n) {
            if ((*n)->empty()) continue;
            // A name that is not found leaves `at` where it is. Names ancestors A and B with only
            // B built under the root therefore still lead to B.
            if (Node* child = at->getChildByName(**n)) at = child;
        }
        return at;
    }

    const std::string& name_;
    const UI_Layout_Entry& entry_;
    const bool register_;
    int pendingPart_;
    Ref<engine::Layout> root_;
    std::unordered_map<int, int>* group_ = nullptr;  // set when this build fills the Group
    std::unordered_map<int, int> byId_;              // SingleID -> first record with it
    mutable std::vector<const std::string*> ancestors_;  // findParent's, reused
};

Ref<engine::Layout> build(const std::string& name, bool registerRoot) {
    const UI_Layout_Entry* entry = findLayout(name);
    if (!entry) {
        engine::logWarn(kTag, "no layout \"", name, "\"");
        return nullptr;
    }
    return Build(name, *entry, registerRoot).run();
}

// Depth first, each node before its children, down to kMaxSearchDepth levels below `node`.
Node* treeSearch(Node* node, int tag, int depth, std::vector<int>& path) {
    if (depth >= kMaxSearchDepth) return nullptr;
    for (const Ref<Node>& child : node->getChildren()) {
        path.push_back(child->getTag());
        if (child->getTag() == tag) return child.get();
        if (Node* found = treeSearch(child.get(), tag, depth + 1, path)) return found;
        path.pop_back();
    }
    return nullptr;
}

// Only part layouts (Type above 0) are considered, and the one registered first wins when several
// list the tag.
const UI_Root_Data* partLayoutWithTag(int tag) {
    for (const UI_Root_Data* r : state().order) {
        if (r->Type > 0 && r->Group.contains(tag)) return r;
    }
    return nullptr;
}

// Climbs the recorded parents from the tag and then walks the chain down from root. With Group
// {30: 20, 20: 10, 10: 1}, tag 30 gives the chain 30, 20, 10, and the walk goes from root to 10,
// 20 and 30. A tag the Group lacks gives a chain of one, so it is found only as a direct child of
// root. Any missing step gives null.
Node* walkChain(Node* root, int tag, const UI_Root_Data& record) {
    // One entry for the tag plus one for each step of the climb, so the loop below cannot overrun
    // it.
    int chain[kMaxChainSteps + 1];
    int length = 0;
    chain[length++] = tag;
    for (int i = 0; i < kMaxChainSteps; ++i) {
        auto it = record.Group.find(chain[length - 1]);
        if (it == record.Group.end() || it->second == kRootTag) break;
        chain[length++] = it->second;
    }
    Node* at = root;
    for (int i = length - 1; i >= 0; --i) {
        at = at->getChildByTag(chain[i]);
        if (!at) return nullptr;
    }
    return at;
}

}  // namespace

void readVisibleSize() { visibleSize = engine::visibleSize(); }

// Negative when the screen is narrower than 960, which moves the root to the left.
float rootOffset() { return visibleSize.width / 2 - kDesignWidth / 2; }

Ref<engine::Layout> LoadUI(const std::string& name) { return build(name, true); }

// With threaded set the build still runs here, before the call returns; what differs is that the
// root is not registered and the time taken is logged.
Ref<engine::Layout> LoadUI(const std::string& name, bool threaded) {
    if (!threaded) return LoadUI(name);
    const double start = engine::nowSeconds();
    Ref<engine::Layout> root = build(name, false);
    engine::logInfo(kTag, name, " ", engine::nowSeconds() - start);
    return root;
}

// Tries, in this order, the record of a guessed, named or hinted part layout, the root's own
// record, the cached path and the full search. Each `continue` first gives up a source it has
// tried, so the loop ends. A record that is not borrowed is taken as final: if its walk finds
// nothing, the answer is null and no search follows.
Node* FindWidByTag(Node* root, int tag, std::string_view layoutName) {
    BuilderState& s = state();
    std::optional<std::string> name;
    if (!layoutName.empty()) name = std::string(layoutName);
    // Whether the record walked was taken from the guess or the hint rather than from the
    // caller or the root: a walk through it that finds nothing means the root is no copy of
    // that layout, and the lookup goes round again as if neither had been there. That round
    // does not take the hint, which would give it the same record, but leaves it in place for
    // the lookups after this one.
    bool borrowed = false;
    bool hintTried = false;
    for (;;) {
        if (!root) return nullptr;
        // Guess: after a lookup that had to search the tree, a part layout that lists the tag.
        if (s.searched) {
            // Cleared before the guess is made, so a retry in the same call does not guess again.
            s.searched = false;
            if (const UI_Root_Data* guess = partLayoutWithTag(tag)) {
                // A guess that differs from the caller's name replaces it for now and counts as
                // borrowed, so a failed walk comes back to the caller's own name.
                borrowed = !name || *name != guess->Name;
                name = guess->Name;
            }
        }
        bool fromHint = false;
        if (!name) {
            if (s.hint && !hintTried) {
                name = s.hint;
                fromHint = true;
            }
        } else {
            s.hint = name;
        }
        const UI_Root_Data* record = nullptr;
        if (name) {
            auto it = s.byName.find(*name);
            // Full layouts (Type 0) are not taken by name; for them the root's own record below
            // decides.
            if (it != s.byName.end() && it->second.Type > 0) {
                // The hinted layout does not list the tag, so the hint is stale: it is dropped,
                // and the next round starts with neither name nor hint.
                if (fromHint && !it->second.Group.contains(tag)) {
                    s.hint.reset();
                    name.reset();
                    continue;
                }
                record = &it->second;
                borrowed = borrowed || fromHint;
            }
        }
        if (!record) {
            auto it = s.roots.find(root->id());
            if (it != s.roots.end()) record = it->second;
        }
        if (record && Use_FasterFindWid) {
            Node* found = walkChain(root, tag, *record);
            if (!found && borrowed) {
                borrowed = false;
                // Without this the next round would take the same hint and fail in the same way
                // for ever.
                hintTried = true;
                name.reset();
                if (!layoutName.empty()) name = std::string(layoutName);
                continue;
            }
            if (!found) return nullptr;
            s.searched = false;
            return found;
        }

        // Reached when no record applies or the fast lookup is off; the hint did not help here, so
        // it is not passed on.
        s.hint.reset();
        if (Use_FasterFindWid) {
            auto perRoot = s.paths.find(root->id());
            if (perRoot != s.paths.end()) {
                auto cached = perRoot->second.find(tag);
                if (cached != perRoot->second.end()) {
                    // The stored tags lead down to the widget's parent; the last one is the
                    // wanted tag, looked up once among that parent's children, found or not.
                    Node* at = root;
                    bool broken = false;
                    for (int step : cached->second) {
                        // With the stored path 10, 20, 30 for tag 30, steps 10 and 20 move down
                        // and step 30 returns. The tag can only be the last entry, because the
                        // search that stored the path stopped at its first match.
                        if (step == tag) return at->getChildByTag(tag);
                        at = at->getChildByTag(step);
                        if (!at) {
                            broken = true;
                            break;
                        }
                    }
                    if (broken) {
                        // A step is gone, so the tree has changed: all paths of this root are
                        // dropped, not just this one, and the next round searches afresh.
                        s.paths.erase(perRoot);
                        name.reset();
                        continue;
                    }
                }
            }
        }
        engine::logInfo(kTag, "WARNING:使用原始FWD查询", tag);
        // Set even if the search below finds nothing, so the next lookup starts with a guess in
        // either case.
        s.searched = true;
        std::vector<int> path;
        if (Node* found = treeSearch(root, tag, 0, path)) {
            // Only hits are stored; a tag that is not there costs a full search each time it is
            // asked for.
            if (Use_FasterFindWid) s.paths[root->id()][tag] = std::move(path);
            return found;
        }
        engine::logError(kTag, "FindWidByTag: no widget with tag ", tag, " within ",
                         kMaxSearchDepth, " levels");
        return nullptr;
    }
}

// Tests the node itself and then its children depth first, with no limit on depth, and returns the
// first match.
Node* FindWidgetByName(Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (const Ref<Node>& child : node->getChildren()) {
        if (Node* found = FindWidgetByName(child.get(), name)) return found;
    }
    return nullptr;
}

// Unlike FindWidByTag, this includes the node itself, has no depth limit, and neither reads nor
// changes the hint, the records or the cache.
Node* FindWidByTagEx(Node* node, int tag) {
    if (!node) return nullptr;
    if (node->getTag() == tag) return node;
    for (const Ref<Node>& child : node->getChildren()) {
        if (Node* found = FindWidByTagEx(child.get(), tag)) return found;
    }
    return nullptr;
}

// Changes the anchor without moving the widget's box: at (10, 20) with size 100 by 40 and anchor
// (0, 0), a change to (0.5, 0.5) gives the position (60, 40). The unscaled content size is used,
// so this holds for a widget at scale 1.
void ChangeAnchor(Node* widget, float ax, float ay) {
    if (!widget) return;
    const engine::Size size = widget->getContentSize();
    const engine::Vec2 anchor = widget->getAnchorPoint();
    const engine::Vec2 pos = widget->getPosition();
    // The old anchor and position must be read before the new ones are set, as this corner is
    // worked out from them.
    const float cornerX = pos.x - size.width * anchor.x;
    const float cornerY = pos.y - size.height * anchor.y;
    widget->setAnchorPoint({ax, ay});
    widget->setPosition(cornerX + ax * size.width, cornerY + ay * size.height);
}

void Add_Touch_Drag(Node* widget) {
    if (!widget) return;
    struct Drag {
        engine::NodeHandle node;
        engine::Vec2 touchStart;
        engine::Vec2 nodeStart;
    };
    // Shared by both callbacks, so the start points set when a touch begins are there when it
    // moves, after this function has returned.
    auto drag = std::make_shared<Drag>();
    // A handle rather than a raw pointer, since the callbacks may run after the widget is gone;
    // they then do nothing.
    drag->node = engine::NodeHandle(widget);
    auto listener = std::make_shared<engine::TouchListener>();
    // Lets other listeners receive the same touch while the widget is dragged.
    listener->swallow = false;
    listener->onBegan = [drag](const engine::Touch& touch) {
        Node* n = drag->node.get();
        if (!n) return false;
        const engine::Vec2 pos = n->getPosition();
        const engine::Vec2 world = n->getParent() ? n->getParent()->convertToWorldSpace(pos) : pos;
        const engine::Size size = n->getContentSize();
        const engine::Vec2 p = touch.location;
        // Takes the position as the bottom left corner, which fits the (0, 0) anchor buildWidget
        // sets on images. Touches exactly on the border count as inside.
        if (p.x < world.x || p.y < world.y || p.x > world.x + size.width ||
            p.y > world.y + size.height) {
            return false;
        }
        drag->touchStart = p;
        drag->nodeStart = pos;
        return true;
    };
    listener->onMoved = [drag](const engine::Touch& touch) {
        if (Node* n = drag->node.get()) {
            // Measured from the start points instead of added up move by move: a node at x = 100,
            // touched at 150 and dragged to 170, ends at 120 however many moves there were.
            n->setPosition(drag->nodeStart.x + (touch.location.x - drag->touchStart.x),
                           drag->nodeStart.y + (touch.location.y - drag->touchStart.y));
        }
    };
    engine::input().addTouchListener(widget, listener);
}

// Null for a null node, for a root built without registration and for a node that is not a layout
// root.
const UI_Root_Data* rootData(const Node* root) {
    if (!root) return nullptr;
    auto it = state().roots.find(root->id());
    return it == state().roots.end() ? nullptr : it->second;
}

const UI_Root_Data* rootDataByName(const std::string& name) {
    auto it = state().byName.find(name);
    return it == state().byName.end() ? nullptr : &it->second;
}

std::optional<std::string> findHint() { return state().hint; }

bool findSearchFlag() { return state().searched; }

size_t cachedPathCount(const Node* root) {
    if (!root) return 0;
    auto it = state().paths.find(root->id());
    return it == state().paths.end() ? 0 : it->second.size();
}

// byName, order and roots have to be cleared together, because the last two point into the first.
// Roots still alive lose their records, so lookups in them without a usable layout name fall back
// to searching.
void resetScreenBuilder() {
    BuilderState& s = state();
    s.byName.clear();
    s.order.clear();
    s.roots.clear();
    s.paths.clear();
    s.hint.reset();
    s.searched = false;
    Use_FasterFindWid = true;
}

}  // namespace client
