/*
 * Lays marked-up text out as nodes under a widget. MMR_EditRichText_Plus expands the shorthands,
 * splits the text into characters and lets a Layouter walk them: plain runs become labels, while
 * tags change the font run or add links, images and animations. The walk shares a cursor, the top
 * of the current line and the list of nodes made, and alignment later shifts a line's nodes
 * through that list. Taps on links go to the kit services or to a function looked up by name.
 */
#include "client/kit/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>

#include "client/frame/StringTools.h"
#include "client/kit/KitServices.h"
#include "client/kit/RichTextSafety.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using engine::Color4B;
using engine::Node;
using engine::Ref;

constexpr const char* kTag = "richtext";
// Compared as a whole word; an align word that is neither of these two lays the text out to the
// left.
constexpr const char* kCentre = "居中";
constexpr const char* kRight = "右对齐";

constexpr Color4B kItemLinkColor{0, 132, 255, 255};
constexpr Color4B kPlaceLinkColor{0, 132, 255, 255};
constexpr Color4B kHelpLinkColor{252, 0, 0, 255};
constexpr Color4B kFunctionLinkColor{22, 210, 53, 255};

// Font sizes a font tag may set; others leave the run as it was.
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 200;

// Longest replacement chain StringReplace follows before it gives up.
constexpr size_t kMaxReplacements = size_t{1} << 20;
// In bytes, 16 MiB. It is tested before a replacement, so the text can pass it by the growth of
// one replacement.
constexpr size_t kMaxReplacedSize = size_t{1} << 24;

// A shorthand is replaced wherever it occurs, also inside a longer word: "/cat" becomes the "/c"
// tag followed by "at". No tag contains a shorthand, so one pass cannot make work for another.
// Each tag also sets the size back to 20 and the style to 0.
struct Shorthand {
    const char* text;
    const char* tag;
};
constexpr Shorthand kShorthands[] = {
    {"/c", "</F0,20,239-116-3-255,noneF/>"},  {"/dj", "</F0,20,246-208-162-255,noneF/>"},
    {"/h", "</F0,20,252-0-0-255,noneF/>"},    {"/lan", "</F0,20,51-190-249-255,noneF/>"},
    {"/lv", "</F0,20,22-210-53-255,noneF/>"},
};

// Must list the same letters as the switch in Layouter::tag; for a letter missing here, walk ends
// the visible text at the tag.
bool isKind(const std::string& c) {
    return c == "F" || c == "I" || c == "P" || c == "T" || c == "A" || c == "S";
}

// The character measuring labels, one per size, kept for the whole run.
std::unordered_map<int, Ref<engine::Text>>& measuringLabels() {
    static std::unordered_map<int, Ref<engine::Text>> labels;
    return labels;
}

float charWidth(int size, const std::string& character) {
    Ref<engine::Text>& label = measuringLabels()[size];
    if (!label) label = engine::Text::create("", kRichTextFont, size);
    label->setString(character);
    return label->getContentSize().width;
}

// Joins from up to, but not including, to. A to past the end is cut there, so walk can ask for
// eight characters for its log line near the end of the text.
std::string join(const std::vector<std::string>& chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

std::optional<std::string> field(const std::vector<std::string>& fields, size_t i) {
    if (i < fields.size()) return fields[i];
    return std::nullopt;
}

// 9.0e15 lies below 2^53, so an accepted double is an exact whole number and fits int64_t. "12.5"
// gives nothing; infinity and NaN are refused as well.
std::optional<int64_t> wholeNumber(std::string_view text) {
    std::optional<double> v = tonumber(text);
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 9.0e15) return std::nullopt;
    return static_cast<int64_t>(*v);
}

// Cuts off the fraction and clamps before the cast, because casting an out-of-range double is
// undefined: 300 gives 255, -5 gives 0, 12.9 gives 12.
unsigned char colourPart(double v) {
    return static_cast<unsigned char>(std::clamp(std::trunc(v), 0.0, 255.0));
}

// These values hold until the first font tag that reads. style matters only to links, where 1 and
// 11 ask for the outlined font.
struct FontRun {
    int style = 0;
    int size = 20;
    Color4B color{255, 255, 255, 255};
    std::string function = "none";
};

enum class Align { Left, Centre, Right };

// One layout: the state of the walk over the characters and the nodes it made.
class Layouter {
public:
    // Keeps a bare pointer to the container, which must outlive the walk.
    Layouter(Node* container, float wrap, Align align)
        : container_(container), wrap_(wrap), align_(align) {}

    void walk(const std::vector<std::string>& chars);

    float width() const { return width_; }
    float height() const { return height_; }
    // Moves the list out, so call it once, after walk.
    std::vector<Ref<Node>> takeNodes() { return std::move(nodes_); }

private:
    // Size 20 gives 24. It follows the run in force, so a font tag in the middle of a line changes
    // the step to the next line.
    float lineHeight() const { return static_cast<float>(run_.size + 4); }
    // A character of this width fits after `taken` more units on the line.
    bool fits(float taken, float w) const { return wrap_ > 0 && cursorX_ + taken + w <= wrap_; }
    void add(const Ref<Node>& node) {
        container_->addChild(node.get());
        nodes_.push_back(node);
    }
    // Widths are recorded before alignment, so the result is the widest line's own extent, not its
    // place in the wrap width.
    void grow() { width_ = std::max(width_, cursorX_); }
    // Leaves lineStart_ alone: a caller must either call alignLine first or set lineStart_ itself,
    // or the next alignment would shift nodes of the old line too.
    void newLine() {
        cursorX_ = 0;
        lineTop_ += lineHeight();
    }
    // Moves the nodes of the line (from the line start up to end) as the alignment says; the
    // next line starts at end.
    void alignLine(size_t end);

    size_t plainRun(const std::vector<std::string>& chars, size_t i);
    void tag(char kind, const std::string& payload);
    void fontTag(const std::string& payload);
    void itemLink(const std::string& payload);
    void placeLink(const std::string& payload);
    void functionLink(const std::string& payload);
    void image(const std::string& payload);
    void animation(const std::string& payload);
    void link(const std::string& text, Color4B color,
              const std::function<void(engine::Button&)>& mark, std::function<void()> tap);
    Ref<Node> linkPiece(const std::string& text, Color4B color,
                        const std::function<void(engine::Button&)>& mark,
                        const std::function<void()>& tap);
    void inlineItem(const Ref<Node>& node, engine::Size size, engine::Vec2 offset, bool centred);

    Node* container_;
    float wrap_;
    Align align_;
    FontRun run_;
    float cursorX_ = 0;
    // Grows downwards as a positive number and is negated for node positions, where y points up.
    float lineTop_ = 0;
    float width_ = 0;
    float height_ = 0;
    std::vector<Ref<Node>> nodes_;
    // Index in nodes_ of the current line's first node.
    size_t lineStart_ = 0;
};

void Layouter::walk(const std::vector<std::string>& chars) {
    const size_t n = chars.size();
    size_t i = 0;
    // One step lays out one tag or one run; there are never more steps than characters.
    for (size_t steps = 0; i < n && steps < n; ++steps) {
        if (chars[i] != "<" || i + 1 >= n || chars[i + 1] != "/") {
            i = plainRun(chars, i);
            continue;
        }
        size_t close = n;
        // Finds the nearest "/>" after the kind letter. In "</I12I/>" the "/" is at index 6, so
        // the payload is characters 3 and 4, "12", and the walk goes on at 8. "</F/>" has close at
        // 3 and gives an empty payload.
        if (i + 2 < n && isKind(chars[i + 2])) {
            for (size_t j = i + 3; j + 1 < n; ++j) {
                if (chars[j] == "/" && chars[j + 1] == ">") {
                    close = j;
                    break;
                }
            }
        }
        if (close == n) {
            // A "</" that opens no tag ends the visible text; its line still counts.
            engine::logWarn(kTag, "markup \"", join(chars, i, i + 8),
                            "\" opens no tag: the text ends there");
            height_ = lineTop_ + lineHeight();
            break;
        }
        // The payload runs up to the character before "/>", which repeats the kind letter.
        tag(chars[i + 2][0], close > i + 3 ? join(chars, i + 3, close - 1) : std::string());
        i = close + 2;
    }
    // The last line has no break that would align it, so it is done here, also after an early
    // stop.
    alignLine(nodes_.size());
}

// Puts characters into one label until a tag, a newline or a full line, and returns the index to
// go on from. A newline is consumed; a character that does not fit is left for the next call. With
// wrap 100 and characters 30 wide, three are taken (90) because a fourth would reach 120. When the
// line is already full nothing is taken, and an empty label is added before the break.
size_t Layouter::plainRun(const std::vector<std::string>& chars, size_t i) {
    enum class End { TagOrEnd, Newline, Full } end = End::TagOrEnd;
    const size_t n = chars.size();
    std::string taken;
    size_t count = 0;
    float takenWidth = 0;
    while (i < n) {
        const std::string& c = chars[i];
        if (c == "<" && i + 1 < n && chars[i + 1] == "/") break;
        if (c == "\n") {
            ++i;
            end = End::Newline;
            break;
        }
        const float w = charWidth(run_.size, c);
        // A character wider than the whole line still gets a line of its own.
        if (!fits(takenWidth, w) && !(cursorX_ == 0 && count == 0)) {
            end = End::Full;
            break;
        }
        taken += c;
        takenWidth += w;
        ++count;
        ++i;
    }
    auto label = engine::Text::create(taken, kRichTextFont, run_.size);
    // Anchored at the top left, so that lineTop_ gives the top edge whatever the font size.
    label->setAnchorPoint({0, 1});
    label->setPosition(cursorX_, -lineTop_);
    label->setTextColor({run_.color.r, run_.color.g, run_.color.b, 255});
    // Alpha goes in as the node's opacity while the text colour keeps 255, so it is applied once.
    label->setOpacity(run_.color.a);
    add(label);
    cursorX_ += label->getContentSize().width;
    grow();
    switch (end) {
        // The line stays open, so a tag that follows continues at the cursor.
        case End::TagOrEnd: height_ = lineTop_ + lineHeight(); break;
        case End::Newline:
            height_ = lineTop_ + lineHeight();
            // Must come before newLine, which clears the cursor that the shift is worked out from.
            alignLine(nodes_.size());
            newLine();
            break;
        case End::Full:
            // A full line keeps its left position whatever the alignment. height_ is left to a
            // later run, since at least one character is still waiting.
            newLine();
            lineStart_ = nodes_.size();
            break;
    }
    return i;
}

// Shifts by the space left on the line: with wrap 300 and the cursor at 180, right alignment moves
// the nodes by 120 and centring by 60. A line wider than wrap gets a negative shift and moves
// left. Call it while cursorX_ still holds the line's width.
void Layouter::alignLine(size_t end) {
    if (align_ != Align::Left && end > lineStart_) {
        float shift = wrap_ - cursorX_;
        if (align_ == Align::Centre) shift /= 2;
        for (size_t k = lineStart_; k < end; ++k) {
            Node* node = nodes_[k].get();
            node->setPositionX(node->getPositionX() + shift);
        }
    }
    // Moves on for left-aligned text too, so the index stays right in each mode.
    lineStart_ = end;
}

void Layouter::tag(char kind, const std::string& payload) {
    switch (kind) {
        case 'F': return fontTag(payload);
        case 'I': return itemLink(payload);
        case 'P': return placeLink(payload);
        case 'T': return image(payload);
        case 'A': return animation(payload);
        case 'S': return functionLink(payload);
        default: return;
    }
}

// Reads "style,size,r-g-b-a,function", so "0,20,252-0-0-255,none" gives size 20 in opaque red.
// Everything is checked before run_ is touched: a tag with one bad field changes nothing, rather
// than half of the run.
void Layouter::fontTag(const std::string& payload) {
    const std::vector<std::string> fields = Split(payload, ",");
    std::optional<double> style, size;
    std::vector<std::optional<double>> colour;
    if (fields.size() >= 4) {
        style = tonumber(fields[0]);
        size = tonumber(fields[1]);
        colour = SplitForInt(fields[2], "-");
    }
    const bool colourReads = colour.size() >= 4 && std::all_of(colour.begin(), colour.begin() + 4,
                                                               [](const std::optional<double>& v) {
                                                                   return v.has_value();
                                                               });
    // The checks on the optionals come first because the later ones read their values. The bound
    // on style keeps the cast to int in range; a size of 20.7 is cut to 20.
    if (!style || !size || !colourReads || *size < kMinFontSize || *size > kMaxFontSize ||
        std::fabs(*style) > 1e9) {
        engine::logWarn(kTag, "font tag \"", payload, "\" does not read: the run stays");
        return;
    }
    run_.style = static_cast<int>(*style);
    run_.size = static_cast<int>(*size);
    run_.color = {colourPart(*colour[0]), colourPart(*colour[1]), colourPart(*colour[2]),
                  colourPart(*colour[3])};
    run_.function = fields[3];
}

// Makes one piece of a link at the cursor: a label with a button as its child, as wide as the text
// and one line high. As a child the button moves with the label when the line is aligned.
Ref<Node> Layouter::linkPiece(const std::string& text, Color4B color,
                              const std::function<void(engine::Button&)>& mark,
                              const std::function<void()>& tap) {
    auto piece = engine::Text::create(text, kRichTextLinkFont, run_.size);
    piece->setAnchorPoint({0, 1});
    piece->setPosition(cursorX_, -lineTop_);
    piece->setTextColor({color.r, color.g, color.b, 255});
    piece->setOpacity(run_.color.a);
    auto button = engine::Button::create();
    button->setAnchorPoint({0, 0});
    button->setPosition(0, 0);
    button->setContentSize({piece->getContentSize().width, lineHeight()});
    if (mark) mark(*button);
    // tap is captured by value because the button outlives this call and the reference it came by.
    button->addTouchEventListener([tap](engine::Widget*, int phase) {
        if (phase == engine::kTouchEnded) tap();
    });
    piece->addChild(button.get());
    if (run_.style == 1 || run_.style == 11) kitServices().outlinedFont(piece.get());
    return piece;
}

// Lays a link out as at most two pieces, both with the same mark and tap, so either half works.
// With wrap 200, the cursor at 150 and characters 10 wide, "[Sword]" splits into "[Swor" and "d]".
// If not even the first character fits, the first piece is empty. Fitting is measured in the plain
// text font, but the cursor moves by the width of the piece as made.
void Layouter::link(const std::string& text, Color4B color,
                    const std::function<void(engine::Button&)>& mark, std::function<void()> tap) {
    const std::vector<std::string> chars = Tools_String(text);
    size_t fitting = 0;
    float taken = 0;
    for (const std::string& c : chars) {
        const float w = charWidth(run_.size, c);
        if (!fits(taken, w)) break;
        taken += w;
        ++fitting;
    }
    Ref<Node> first = linkPiece(join(chars, 0, fitting), color, mark, tap);
    add(first);
    cursorX_ += first->getContentSize().width;
    grow();
    if (fitting < chars.size()) {
        // The rest goes on the next line whole, wider than the line or not.
        newLine();
        lineStart_ = nodes_.size();
        Ref<Node> second = linkPiece(join(chars, fitting, chars.size()), color, mark, tap);
        add(second);
        cursorX_ += second->getContentSize().width;
        grow();
    }
    height_ = lineTop_ + lineHeight();
}

// An id that does not read or is not found is logged and still laid out, as a link with empty
// text.
void Layouter::itemLink(const std::string& payload) {
    const std::optional<int64_t> id = wholeNumber(payload);
    const std::optional<ItemLook> item = id ? kitServices().item(*id) : std::nullopt;
    std::string text;
    if (item) {
        text = "[" + item->name + "]";
    } else {
        engine::logWarn(kTag, "error:道具" + payload + "在表mydb_item_base_tbl中不存在");
    }
    // A node tag is an int, so an id outside that range is marked 0; the tap handler keeps the
    // full 64-bit id.
    const int tag = id && *id >= INT32_MIN && *id <= INT32_MAX ? static_cast<int>(*id) : 0;
    link(
        text, kItemLinkColor, [tag](engine::Button& b) { b.setTag(tag); },
        [id] {
            if (id) kitServices().showItem(*id);
        });
}

// Reads "map-x-y", optionally followed by a name, a mode and one more field. "5-120-80" shows the
// name of map 5 as "[name(120,80)]". An unreadable number shows nothing, while an unknown map
// still makes a link with empty text.
void Layouter::placeLink(const std::string& payload) {
    const std::vector<std::string> fields = Split(payload, "-");
    std::optional<int64_t> mapId;
    if (fields.size() >= 3) mapId = wholeNumber(fields[0]);
    // mapId is set only when there are at least three fields, so testing it first guards the reads
    // of fields 1 and 2.
    if (!mapId || !tonumber(fields[1]) || !tonumber(fields[2])) {
        engine::logWarn(kTag, "position tag \"", payload, "\" does not read: nothing shown");
        return;
    }
    const std::optional<std::string> map = *mapId >= INT32_MIN && *mapId <= INT32_MAX
                                               ? kitServices().mapName(static_cast<int>(*mapId))
                                               : std::nullopt;
    std::string text;
    if (map) {
        text = "[" + *map + "(" + fields[1] + "," + fields[2] + ")]";
    } else {
        engine::logWarn(kTag, "error:地图" + fields[0] + "在表mydb_mapinfo_tbl中不存在");
    }
    const bool help = fields.size() >= 5 && fields[4] == "help";
    link(
        text, help ? kHelpLinkColor : kPlaceLinkColor,
        [payload](engine::Button& b) { b.setName(payload); },
        [fields] {
            std::optional<std::string> name = field(fields, 3);
            // Unescaped only after the split, so nothing in the plain name can shift the fields.
            if (name) name = RichText_Unescape(*name);
            kitServices().walkTo(
                {fields[0], fields[1], fields[2], name, field(fields, 4), field(fields, 5)});
        });
}

// Reads "function-label-arguments": "open-Shop-3" shows "[Shop]" and a tap calls "open" with "3".
// Fields after the third are dropped, so the arguments cannot hold a "-". The function is looked
// up at the tap, so a link with an unknown name is still shown.
void Layouter::functionLink(const std::string& payload) {
    const std::vector<std::string> fields = Split(payload, "-");
    if (fields.size() < 3) {
        engine::logWarn(kTag, "function tag \"", payload, "\" does not read: nothing shown");
        return;
    }
    const std::string function = fields[0];
    const std::string arguments = fields[2];
    link(
        "[" + fields[1] + "]", kFunctionLinkColor,
        [function](engine::Button& b) { b.setName(function); },
        [function, arguments] { Rich_TextBox_Function(function, arguments); });
}

void Layouter::inlineItem(const Ref<Node>& node, engine::Size size, engine::Vec2 offset,
                          bool centred) {
    // Breaks before placing when the item would pass the wrap width. The step depends on the item:
    // in a size 20 run, one 40 high moves the line down by 44 and one 16 high by the usual 24.
    if (cursorX_ + size.width > wrap_) {
        // Aligned while cursorX_ still holds the old line's width; this also makes the coming node
        // the first of the new line.
        alignLine(nodes_.size());
        cursorX_ = 0;
        lineTop_ += size.height > lineHeight() ? size.height + 4 : lineHeight();
    }
    if (centred) {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(cursorX_ + size.width / 2, -lineTop_);
    } else {
        node->setAnchorPoint({0, 0.5f});
        node->setPosition(cursorX_ + offset.x, -lineTop_ + offset.y);
    }
    add(node);
    height_ = lineTop_ + lineHeight();
    // The cursor moves by the item's width alone; an image's offsets shift only the picture, not
    // what follows it.
    cursorX_ += size.width;
    grow();
}

// Reads "image,x,y", with both offsets optional. An image that cannot be loaded is logged and
// takes no room on the line.
void Layouter::image(const std::string& payload) {
    const std::vector<std::string> fields = Split(payload, ",");
    // Offsets that are missing, do not read or lie past the float range count as 0.
    auto offset = [&](size_t i) {
        std::optional<double> v = i < fields.size() ? tonumber(fields[i]) : std::nullopt;
        return v && std::fabs(*v) <= std::numeric_limits<float>::max() ? static_cast<float>(*v)
                                                                       : 0.0f;
    };
    Ref<engine::Sprite> sprite = getSprite(fields[0]);
    if (!sprite) {
        engine::logWarn(kTag, "image \"", fields[0], "\" cannot be shown");
        return;
    }
    inlineItem(sprite, sprite->getContentSize(), {offset(1), offset(2)}, false);
}

// The room on the line is the size the service reports, not one measured from the node.
void Layouter::animation(const std::string& payload) {
    InlineAnimation shown = kitServices().inlineAnimation(payload);
    if (!shown.node) {
        engine::logWarn(kTag, "animation \"", payload, "\" cannot be shown");
        return;
    }
    inlineItem(shown.node, shown.size, {}, true);
}

}  // namespace

// Replaces the rich text of a widget. The new container is filled before it is attached, and the
// old ones are taken off just before that, so a second call on the same widget does not stack
// texts. A null widget is logged and gives no result; width is set only when wantWidth asks for
// it.
std::optional<RichTextLayout> MMR_EditRichText_Plus(engine::Node* widget, const std::string& text,
                                                    const std::string& align,
                                                    std::optional<float> x, std::optional<float> y,
                                                    std::optional<float> wrapWidth,
                                                    bool wantWidth) {
    if (!widget) {
        engine::logError(kTag, "error:富文本检测到错误 layout是一个nil！text=" + text);
        return std::nullopt;
    }
    const std::vector<std::string> chars = Tools_String(RichTextBoxReplace(text));
    // Read before the label below is emptied, because a text widget's size can depend on its
    // string.
    const float wrap = wrapWidth.value_or(widget->getContentSize().width);
    if (auto* label = dynamic_cast<engine::Text*>(widget)) label->setString("");

    auto container = engine::Layout::create();
    container->setAnchorPoint({0, 1});
    container->setPosition(x.value_or(0), y.value_or(0));
    container->setTouchEnabled(false);

    Layouter layouter(container.get(), wrap,
                      align == kCentre  ? Align::Centre
                      : align == kRight ? Align::Right
                                        : Align::Left);
    layouter.walk(chars);

    container->setTag(kRichTextContainerTag);
    // Must run before the new container is added: it carries the same tag and would be removed
    // too.
    while (Node* old = widget->getChildByTag(kRichTextContainerTag)) {
        old->removeAllChildren();
        old->removeFromParent();
    }
    widget->addChild(container.get());

    RichTextLayout result;
    result.height = layouter.height();
    if (wantWidth) result.width = layouter.width();
    result.nodes = layouter.takeNodes();
    return result;
}

std::string RichTextBoxReplace(std::string_view text) {
    std::string out(text);
    for (const Shorthand& s : kShorthands) out = StringReplace(out, s.text, s.tag);
    return out;
}

// Replaces until search no longer occurs, including matches that a replacement forms with its
// surroundings: "ab" to "b" turns "aab" into "ab" and then "b". An empty search changes nothing,
// and once stops after the first match.
std::string StringReplace(std::string_view text, std::string_view search,
                          std::string_view replacement, bool once) {
    std::string out(text);
    if (search.empty()) return out;
    if (once) {
        const size_t pos = out.find(search);
        if (pos != std::string::npos) out.replace(pos, search.size(), replacement);
        return out;
    }
    // Repeating would never end here, so one pass goes over the original text and skips what it
    // inserted: "a" to "aa" turns "aba" into "aabaa".
    if (replacement.find(search) != std::string_view::npos) {
        std::string result;
        size_t from = 0;
        for (size_t pos = out.find(search); pos != std::string::npos;
             pos = out.find(search, from)) {
            result.append(out, from, pos - from);
            result += replacement;
            from = pos + search.size();
        }
        result.append(out, from, std::string::npos);
        return result;
    }
    // Starting again from the beginning finds nothing before the last replacement less the
    // search's length, so the search resumes there.
    size_t from = 0;
    for (size_t count = 0;; ++count) {
        const size_t pos = out.find(search, from);
        if (pos == std::string::npos) break;
        // A replacement without the search in it can still feed itself: "ab" to "bbaa" turns "abb"
        // into "bbaab", which holds "ab" again. On stopping, the text as replaced so far is
        // returned.
        if (count >= kMaxReplacements || out.size() > kMaxReplacedSize) {
            engine::logError(kTag, "StringReplace: \"", search,
                             "\" keeps coming back; stopped after ", count, " replacements");
            break;
        }
        out.replace(pos, search.size(), replacement);
        from = pos >= search.size() - 1 ? pos - (search.size() - 1) : 0;
    }
    return out;
}

// Counts characters by jumping over the length that the first byte announces: "a你" is 1 + 3 bytes
// and counts 2. A stray continuation byte counts as one, and so does a character cut off at the
// end.
int g_nGetUtfStrLen(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        size_t bytes = 1;
        if (b >= 252) {
            bytes = 6;
        } else if (b >= 248) {
            bytes = 5;
        } else if (b >= 240) {
            bytes = 4;
        } else if (b >= 224) {
            bytes = 3;
        } else if (b >= 192) {
            bytes = 2;
        }
        i += bytes;
    }
    return count;
}

// Splits text into characters, dropping bytes that cannot start one. Each entry holds at least one
// byte, which walk relies on when it reads the kind letter.
std::vector<std::string> Tools_String(std::string_view text) {
    std::vector<std::string> chars;
    // As many as the bytes that start a character, at most.
    chars.reserve(static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b < 0x80 || (b >= 0xC2 && b <= 0xF4);
    })));
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0x80 && !(b >= 0xC2 && b <= 0xF4)) {
            ++i;  // starts no character
            continue;
        }
        // Goes by the continuation bytes really there, not by the length the first byte announces,
        // so a cut-off character does not swallow the one after it.
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        chars.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return chars;
}

bool Rich_TextBox_AcceptsFunction(std::string_view name) {
    return static_cast<bool>(findRichTextFunction(name));
}

// A missing name or one the lookup does not know does nothing and logs nothing, so markup can
// reach only functions that findRichTextFunction returns.
void Rich_TextBox_Function(const std::optional<std::string>& name, const std::string& arguments) {
    if (!name) return;
    if (RichTextFunction action = findRichTextFunction(*name)) action(arguments);
}

// One label per size measured so far; sizes are whole numbers from 1 to 200, so there are at most
// 200.
size_t richTextMeasuringLabelCount() { return measuringLabels().size(); }

}  // namespace client
