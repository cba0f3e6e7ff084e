// Rich text: the one markup in which the client writes texts with several colours, item and
// map links, inline images and animated emoticons, and MMR_EditRichText_Plus, which lays such
// a text out under a widget. Also the small text tools the layout rests on.
//
// A tag is "</", a kind letter, the payload, the kind letter again and "/>":
//
//   </F0,20,255-0-0-255,noneF/>   font run: style, size, colour r-g-b-a, function (unused)
//   </I2010070I/>                 item link "[name]"; a tap opens the item's tip
//   </P1001-20-35P/>              position link "[map(x,y)]"; -name-kind-extra may follow,
//                                 kind "help" makes it red; a tap starts the walk there
//   </Tres/img/a.png,0,4T/>       image, with optional x and y offsets
//   </AEmot_Action/01A/>          repeating animation (the chat emoticons)
//   </S招魂幡-立即加入-3|nameS/>   function link "[label]"; a tap runs Rich_TextBox_Function
//
// The shorthands "/c", "/dj", "/h", "/lan" and "/lv" stand for font runs of size 20 in orange,
// pale gold, red, light blue and green; they are expanded everywhere before parsing, inside
// tag payloads too.
//
// Markup the layout does not take: a "</" followed by no kind letter, or a tag without its
// closing "/>", ends the visible text there (its line still counts toward the height). A font
// tag whose fields do not read keeps the current run; a position, image, animation or
// function tag whose fields do not read shows nothing; an item or map id without a table row
// shows an empty link. Each is logged. Received lines go through RichText_Validate first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

// The tag of the container that a layout adds to its widget.
inline constexpr int kRichTextContainerTag = 1001;
// The font of plain text (and of the character measuring), and the font of link pieces.
inline constexpr const char* kRichTextFont = "res/font/msyh.ttf";
inline constexpr const char* kRichTextLinkFont = "Arial";

struct RichTextLayout {
    // The height used: the bottom of the last line that holds a piece (0 for no piece).
    float height = 0;
    // The largest line extent before alignment; only when the caller asked for it.
    std::optional<float> width;
    // Every node made, in creation order: text pieces, link pieces, images, animations.
    std::vector<engine::Ref<engine::Node>> nodes;
};

// Lays text out under widget in a new container (tag 1001, anchored at its top-left corner,
// at (x, y) in the widget's space, touch off), replacing the widget's earlier container.
// align "居中" centres each line that a newline ends, that an image moves past, and the last
// line within the wrap width; "右对齐" aligns them right; any other word leaves them left.
// A line wrapped because it was full stays at the left. wrapWidth defaults to the widget's
// width. A label widget has its own text cleared. Lines are font size + 4 high.
// Without a widget: a log line and nothing.
std::optional<RichTextLayout> MMR_EditRichText_Plus(engine::Node* widget, const std::string& text,
                                                    const std::string& align = {},
                                                    std::optional<float> x = std::nullopt,
                                                    std::optional<float> y = std::nullopt,
                                                    std::optional<float> wrapWidth = std::nullopt,
                                                    bool wantWidth = false);

// The text with the five shorthands expanded, every occurrence, in the order /c, /dj, /h,
// /lan, /lv.
std::string RichTextBoxReplace(std::string_view text);

// Replaces the first occurrence of search (literally) with replacement; unless once is true it
// starts again from the beginning and repeats until no occurrence is left, so removing "</"
// from "<<//" leaves "". An empty search changes nothing. A replacement that contains the
// search text is put in for every occurrence in one left-to-right pass (repeating would
// never end).
std::string StringReplace(std::string_view text, std::string_view search,
                          std::string_view replacement, bool once = false);

// The number of characters of a UTF-8 text, counted by lead byte (252 and up six bytes,
// 248 five, 240 four, 224 three, 192 two, anything else one); a character cut off by the
// end of the text counts as one.
int g_nGetUtfStrLen(std::string_view text);

// The characters of a text, each as its bytes: a lead byte 0x00-0x7F or 0xC2-0xF4 with the
// continuation bytes 0x80-0xBF that follow it. Bytes that start no character are dropped.
std::vector<std::string> Tools_String(std::string_view text);

// The action of a function link: the action the subsystems registered under its name gets
// the arguments (for instance "招魂幡" answers a room call, "多人副本" asks to enter a
// multiplayer copy room, both with the arguments split at "|"); any other name, or none, does
// nothing.
void Rich_TextBox_Function(const std::optional<std::string>& name, const std::string& arguments);

// The function names Rich_TextBox_Function acts on: those registered.
bool Rich_TextBox_AcceptsFunction(std::string_view name);

// The character measuring labels, one per font size (diagnostics and tests).
size_t richTextMeasuringLabelCount();

}  // namespace client
