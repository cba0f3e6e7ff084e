// Outside text in rich-text markup. Names and texts that come from the server or from other
// players end up inside markup (a leader's name in a room-call link, a player's name in a
// call-for-help position link, a typed text in a chat line). Two tools keep such text from
// acting as markup:
//
// - RichText_Escape turns one field built from outside text into text that cannot open, close
//   or split a tag, nor form a colour shorthand: the characters '<', '/', '>', '-' and '|' become
//   their full-width look-alikes, so the field still reads the same on screen. RichText_Unescape
//   gives the original back where a link hands the field on (to a request, to the route finder).
//
//       std::string link = "</S招魂幡-立即加入-" + std::to_string(index) + "|" +
//                          RichText_Escape(leaderName) + "S/>";
//
// - RichText_Validate checks a whole received line (a chat line, a notice) before it is laid
//   out: only the tag kinds its source may carry, function links only with the names that
//   Rich_TextBox_Function accepts and arguments of the right kind, numeric fields numeric,
//   image and animation paths only relative and inside the resource folders. A tag that fails
//   is shown as plain text, so the links that other players send keep working and nothing else
//   gets through.
#pragma once

#include <string>
#include <string_view>

namespace client {

// Every character of text that could act as markup replaced by its full-width look-alike.
// Look-alikes that the text held already are marked with an invisible word joiner so the
// inverse is exact: RichText_Unescape(RichText_Escape(t)) == t for every t.
std::string RichText_Escape(std::string_view text);
std::string RichText_Unescape(std::string_view text);

// Where a received line comes from, and the tag kinds it may carry: a subset of "FIPTAS".
struct RichTextSource {
    std::string_view name;   // for log lines
    std::string_view kinds;  // the tag kinds allowed
};

// Chat lines of other players: font runs, item, position and function links, emoticons.
inline constexpr RichTextSource kRichTextChat{"chat", "FIPAS"};
// Server notices and announcements: every kind, images included.
inline constexpr RichTextSource kRichTextNotice{"notice", "FIPTAS"};
// The server's chat channels (system, GM and announcement lines of 2-57): as notices.
inline constexpr RichTextSource kRichTextGmChat{"GM chat", "FIPTAS"};
// What the server makes an NPC or monster say (2-69): as notices.
inline constexpr RichTextSource kRichTextSpeech{"speech", "FIPTAS"};

// The line with the colour shorthands expanded (as the layout expands them) and every tag
// that fails a check turned into plain text by RichText_Escape; also a "</" that opens no tag,
// which would otherwise end the visible text. The result lays out exactly the accepted tags.
// Each rejected piece is logged with the source's name.
//
// Checks, per kind: F four fields, whole-number style, size 1 to 99 and a colour of four whole
// numbers 0 to 255; I a whole-number item id; P three to six fields, the first three whole
// numbers; T a path or path,dx,dy with numeric offsets; A an animation name; S function, label
// and arguments, the function one that Rich_TextBox_Function accepts, the room index (and
// copy id) whole numbers. Every tag must close with its own kind letter and "/>". Paths (T and
// A) must be relative and stay inside the resource folders: no leading '/' or '\', no ':', no
// ".." part.
std::string RichText_Validate(std::string_view markup, const RichTextSource& source);

}  // namespace client
