/*
 * Builds the clan screens' rich-text markup, greys controls out and pushes system messages with
 * values filled in. Row texts pass from clanRowText through clanRun, which writes the markup, to
 * clanRich, which puts it on the widget.
 */
#include "client/clan/ClanText.h"

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/RichText.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr engine::Color3B kGrey{178, 178, 178};
constexpr engine::Color3B kWhite{255, 255, 255};

void look(engine::Node* node, bool usable) {
    // Lets callers pass a control without a label.
    if (!node) return;
    if (usable) {
        FUN_Shader_Close(node);
        node->setColor(kWhite);
    } else {
        FUN_Shader_HD(node);
        node->setColor(kGrey);
    }
}

}  // namespace

std::string clanRun(std::string_view colour, int size, std::string_view text, bool outlined) {
    // Colour "red", size 20, text "hi", not outlined gives "</F0,20,red,noneF/>hi". The text goes
    // in unescaped, so markup inside it stays markup.
    std::string out = "</F";
    out += outlined ? "1," : "0,";
    out += std::to_string(size);
    out += ",";
    out += colour;
    out += ",noneF/>";
    out += text;
    return out;
}

void clanRich(engine::Node* widget, const std::string& markup, const char* align, float width) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, markup, align, std::nullopt, std::nullopt, width);
}

void clanRowText(engine::Node* root, int tag, std::string_view colour, const std::string& text, const char* align,
                 float width) {
    clanRich(FindWidByTagEx(root, tag), clanRun(colour, 20, text), align, width);
}

void clanSetUsable(engine::Node* control, bool usable, engine::Node* label) {
    // Only a Widget has touch to switch; another node, or null, fails the cast and changes at most
    // its look.
    if (auto* widget = dynamic_cast<engine::Widget*>(control)) widget->setTouchEnabled(usable);
    look(control, usable);
    look(label, usable);
}

// Changes the look alone: a greyed control still takes touches, unlike with clanSetUsable.
void clanSetGrey(engine::Node* node, bool grey) { look(node, !grey); }

}  // namespace client

#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"

namespace client {

void clanPushFilled(int id, const std::vector<std::string>& values) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) {
        // Without a row there is no text to fill, so the id alone is pushed and the values are
        // dropped.
        pushMsg(id);
        return;
    }
    pushMsg(id, fillPlaceholders(row->CONTENT, values));
}

}  // namespace client
