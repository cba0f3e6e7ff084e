// What the clan screens share to draw: a font run of the rich-text markup, a run laid out
// under a widget, and the enabled and disabled looks of a control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kClanCentred = "居中";
inline constexpr const char* kClanLeft = "左对齐";

// "</F0,size,colour,noneF/>" + text; outlined glyphs take style 1.
std::string clanRun(std::string_view colour, int size, std::string_view text, bool outlined = false);
// Lays markup out under the widget (nothing without one).
void clanRich(engine::Node* widget, const std::string& markup, const char* align, float width);
// A run of size 20 laid under the widget of the tag under root (a list row found by a tree
// walk).
void clanRowText(engine::Node* root, int tag, std::string_view colour, const std::string& text, const char* align,
                 float width);
// A control the viewer may use: touchable, the plain look and white; otherwise untouchable,
// the grey look and 178, 178, 178. The label, when given, takes the same look.
void clanSetUsable(engine::Node* control, bool usable, engine::Node* label = nullptr);
// The grey look and the tint 178.5 (a look only: touch stays as it is), or the normal look
// and white.
void clanSetGrey(engine::Node* node, bool grey);

}  // namespace client

namespace client {

// System message id with its row's text filled with the values (fillPlaceholders); an id
// without a row goes to pushMsg as it is, which logs it.
void clanPushFilled(int id, const std::vector<std::string>& values);

}  // namespace client
