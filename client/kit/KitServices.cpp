/*
 * Holds the kit's services and function links in function-local statics, built on first use, so a
 * subsystem can register at any time, even before the kit was used.
 */
#include "client/kit/KitServices.h"

#include <map>
#include <utility>

namespace client {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, RichTextFunction, std::less<>>& functions() {
    static std::map<std::string, RichTextFunction, std::less<>> f;
    return f;
}

}  // namespace

KitServices& kitServices() {
    static KitServices services;
    return services;
}

void addRichTextFunction(std::string name, RichTextFunction action) {
    functions()[std::move(name)] = std::move(action);
}

RichTextFunction findRichTextFunction(std::string_view name) {
    auto it = functions().find(name);
    return it == functions().end() ? RichTextFunction() : it->second;
}

}  // namespace client
