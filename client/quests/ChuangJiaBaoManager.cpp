/*
 * Receives scripted menu documents, checks them and drives the single menu window. A 9-5 message
 * goes through size check, code page conversion and readMenu; only a complete menu replaces the
 * stored options and reaches show_dialog. Taps come back by option number, which is looked up in
 * the stored options and answered by closing, sending 9-15, or both. The window's callback and the
 * message binding both point at the manager, so reset undoes them before deleting it.
 */
#include "client/quests/ChuangJiaBaoManager.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "about_quest.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
constexpr const char* kCloseFunction = "close()";
constexpr const char* kCloseFirst = "f";
constexpr int kMenuType = -1;
constexpr int kOfferType = 1;

// Never destroyed: handlers bound to it may run until the program's end.
ChuangJiaBaoManager*& instance() {
    static ChuangJiaBaoManager* p = nullptr;
    return p;
}

bool tagNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == ':';
}

// Every opening tag is closed by a tag of the same name, in order, and nothing stays open.
// Quoted attribute values may hold '>' and '/'.
bool wellFormed(std::string_view doc) {
    // The stack of tags still open. Its views point into doc, so no names are copied. In
    // "<a><b></a></b>" the top is b when "</a>" comes, and the document is refused.
    std::vector<std::string_view> open;
    size_t i = 0;
    while ((i = doc.find('<', i)) != std::string_view::npos) {
        size_t j = i + 1;
        const bool closing = j < doc.size() && doc[j] == '/';
        if (closing) ++j;
        const size_t nameStart = j;
        while (j < doc.size() && tagNameChar(doc[j])) ++j;
        if (j == nameStart) {  // a '<' that starts no tag is text
            ++i;
            continue;
        }
        const std::string_view name = doc.substr(nameStart, j - nameStart);
        char quote = 0;
        // Looks for the tag's end outside quotes. In <o v="a>b"/> the first '>' lies between the
        // quotes and is passed over, and the '/' before the second one makes the tag self-closing.
        while (j < doc.size() && (quote || doc[j] != '>')) {
            if (quote && doc[j] == quote) quote = 0;
            else if (!quote && (doc[j] == '"' || doc[j] == '\'')) quote = doc[j];
            ++j;
        }
        if (j >= doc.size()) return false;  // a tag without its end
        const bool selfClosing = !closing && doc[j - 1] == '/';
        if (closing) {
            if (open.empty() || open.back() != name) return false;
            open.pop_back();
        } else if (!selfClosing) {
            open.push_back(name);
        }
        i = j + 1;
    }
    return open.empty();
}

// Keeps the elements and skips text between them. The pointers refer into items and are valid only
// as long as that list is.
std::vector<const XmlElement*> elementsOf(const XmlList& items) {
    std::vector<const XmlElement*> out;
    for (const XmlItem& item : items) {
        if (const XmlElement* e = item.element()) out.push_back(e);
    }
    return out;
}

// An absent attribute reads as an empty string, the same as one that is present but empty.
std::string attr(const XmlElement& e, const char* key) {
    const auto it = e.xarg.find(key);
    return it == e.xarg.end() ? std::string() : it->second;
}

// The whole text must be a number: "-1" gives -1, while an empty text, "1x" and "+1" give nothing.
std::optional<int> number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Counts characters, not bytes, so a label of 256 multi-byte characters still fits.
bool tooLong(const std::string& label) {
    return engine::utf8::length(label) > kMaxMenuLabelChars;
}

}  // namespace

ChuangJiaBaoManager& ChuangJiaBaoManager::get_instance() {
    if (!instance()) instance() = new ChuangJiaBaoManager;
    return *instance();
}

void ChuangJiaBaoManager::reset() {
    if (instance()) {
        // The window's callback holds a pointer to this manager, so the window must go before the
        // delete, and so must the handler below.
        instance()->close_dialog();
        LuaDirector::get_instance().unregister_msg(make_cmd(9, 5));
    }
    delete instance();
    instance() = nullptr;
}

ChuangJiaBaoManager::ChuangJiaBaoManager() {
    bindMsg(9, 5, TypedHandler(&ChuangJiaBaoManager::deal_stQuestDialog, this),
            {"ChuangJiaBaoManager::deal_stQuestDialog", "quests"});
}

ChuangJiaBaoLayer* ChuangJiaBaoManager::dialog() const {
    // A window taken off the screen by anyone else counts as closed.
    if (!dialog_layer || !dialog_layer->getParent()) return nullptr;
    return dialog_layer.get();
}

void ChuangJiaBaoManager::show_dialog() {
    // An open window keeps its place and its typed text and only gets new data. A fresh one is
    // filled before it is pushed onto the screen.
    const bool fresh = !dialog();
    if (fresh) {
        dialog_layer = ChuangJiaBaoLayer::create();
        dialog_layer->set_click_callback(
            [this](int index, const std::string& input) { on_click_item(index, input); });
    }
    dialog_layer->set_data(the_data);
    dialog_layer->show_data();
    if (fresh) PushUI(dialog_layer.get());
}

void ChuangJiaBaoManager::close_dialog() {
    if (dialog_layer && dialog_layer->getParent()) dialog_layer->removeFromParent();
    // Cleared even if the window was already off the screen, so the next show_dialog starts with a
    // new one.
    dialog_layer = nullptr;
}

// Builds the menu in a local value and returns it only after the last check, so a refusal halfway
// changes nothing. An empty result is not always a failure: an offer document stores its record
// and also returns nothing.
std::optional<ChuangJiaBaoData> ChuangJiaBaoManager::readMenu(const std::string& text) {
    if (text.size() > kMaxMenuBytes) {
        engine::logWarn(kTag, "scripted menu of ", text.size(), " bytes is over the limit; dropped");
        return std::nullopt;
    }
    if (!wellFormed(text)) {
        engine::logWarn(kTag, "scripted menu is not well-formed; dropped");
        return std::nullopt;
    }
    const XmlList root = collect(text);
    const XmlElement* dialog = root.empty() ? nullptr : root.front().element();
    if (!dialog || root.size() != 1) {
        engine::logWarn(kTag, "scripted menu does not hold one dialog element; dropped");
        return std::nullopt;
    }
    const std::optional<int> type = number(attr(*dialog, "type"));
    const std::vector<const XmlElement*> parts = elementsOf(dialog->items);
    // A type that is absent or not a number compares unequal to both known types, so it ends at
    // the log line for non-menus below.
    if (type == kOfferType) {
        const std::vector<const XmlElement*> offer =
            parts.size() >= 2 ? elementsOf(parts[1]->items) : std::vector<const XmlElement*>();
        if (offer.size() < 2) {
            engine::logError(kTag, "quest offer document without its two elements; dropped");
            return std::nullopt;
        }
        // The order follows the fields of ChuangJiaBaoOffer. The whole record is replaced, so an
        // absent attribute empties its field rather than keeping the older value.
        offer_ = {attr(*offer[0], "t"),    attr(*offer[0], "p"),  attr(*offer[0], "v"),
                  attr(*offer[1], "name"), attr(*offer[1], "qd"), attr(*offer[1], "en"),
                  attr(*offer[1], "al")};
        return std::nullopt;
    }
    if (type != kMenuType) {
        engine::logInfo(kTag, "scripted dialog of type \"", attr(*dialog, "type"),
                        "\" is not a menu; the window stays as it was");
        return std::nullopt;
    }
    if (parts.empty()) {
        engine::logWarn(kTag, "scripted menu without its content element; dropped");
        return std::nullopt;
    }
    ChuangJiaBaoData menu;
    // The content is taken only if the first item is text. Otherwise it stays empty and the menu
    // is still shown.
    if (!parts[0]->items.empty() && parts[0]->items.front().text()) {
        menu.content = *parts[0]->items.front().text();
    }
    const std::vector<const XmlElement*> options =
        parts.size() >= 2 ? elementsOf(parts[1]->items) : std::vector<const XmlElement*>();
    // Exactly 32 options pass; 33 drop the whole menu rather than cutting the list.
    if (options.size() > kMaxMenuOptions) {
        engine::logWarn(kTag, "scripted menu with ", options.size(), " options is over the limit; dropped");
        return std::nullopt;
    }
    for (const XmlElement* o : options) {
        menu.options.push_back({attr(*o, "t"), attr(*o, "p"), attr(*o, "v")});
    }
    bool longLabel = tooLong(menu.content);
    // One label that is too long drops the whole menu, not just its option.
    for (const ChuangJiaBaoOption& o : menu.options) longLabel = longLabel || tooLong(o.v);
    if (longLabel) {
        engine::logWarn(kTag, "scripted menu with a label over ", kMaxMenuLabelChars,
                         " characters; dropped");
        return std::nullopt;
    }
    return menu;
}

void ChuangJiaBaoManager::deal_stQuestDialog(const netData::stQuestDialog& dialog) {
    // Counts each message on arrival, including offers and documents that are dropped afterwards.
    ++received_;
    // Checked before the conversion, so an oversized text is not converted at all. readMenu checks
    // again because the conversion can change the byte length.
    if (dialog.menu().size() > kMaxMenuBytes) {
        engine::logWarn(kTag, "scripted menu of ", dialog.menu().size(),
                         " bytes is over the limit; dropped");
        return;
    }
    std::optional<ChuangJiaBaoData> menu = readMenu(Return_UTF8(dialog.menu()));
    if (!menu) return;
    the_data = std::move(*menu);
    show_dialog();
}

// Numbers run from 1 to the option count, so option 1 is element 0. The pointer refers into
// the_data and is good only until the next menu replaces it.
const ChuangJiaBaoOption* ChuangJiaBaoManager::optionAt(int index) const {
    if (index < 1 || index > static_cast<int>(the_data.options.size())) return nullptr;
    return &the_data.options[static_cast<size_t>(index - 1)];
}

void ChuangJiaBaoManager::on_click_item(int index, const std::string& input) {
    const ChuangJiaBaoOption* o = optionAt(index);
    if (!o) return;
    if (o->p == kCloseFunction) {
        close_dialog();
        return;
    }
    // Closing leaves the_data alone, so send_quest still finds the same option under this index
    // afterwards.
    if (o->t == kCloseFirst) close_dialog();
    send_quest(index, input);
}

// Looks the option up again because it can also be called directly, and sends nothing for an index
// without an option.
void ChuangJiaBaoManager::send_quest(int index, const std::string& input) {
    const ChuangJiaBaoOption* o = optionAt(index);
    if (!o) return;
    netData::stQuestCallFunc call;
    call.set_funcname(o->p);
    call.set_szinput(input);
    send_msg(make_cmd(9, 15), call);
}

}  // namespace client
