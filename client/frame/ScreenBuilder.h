// The screen builder: LoadUI turns a layout of the layout table into a widget tree, and
// FindWidByTag finds a widget of it by tag. While it builds, LoadUI records for every widget
// the tag of the widget it was attached to (the tag registry UI_Root_Data), so a lookup
// climbs that record from the wanted tag to the root and walks straight down again, one
// child lookup per level, instead of searching the tree.
//
// Layouts are drawn on a 960 x 640 design area. On a wider visible area the root is centred
// (x = root offset, visibleSize.width / 2 - 480), and the widgets directly under the root
// move towards a corner or the centre of the visible area as their anchor mode says.
//
// Also here: the visible size, the plain searches by name and by tag, the anchor change that
// keeps a widget in place, the deep copy of data records, and dragging images by touch.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

// The engine's visible size in design pixels. Read when the frame loads and again after the
// loader's last step (readVisibleSize).
extern engine::Size visibleSize;
void readVisibleSize();
// visibleSize.width / 2 - 480: the margin on each side of the centred design area.
float rootOffset();

// Switch of the registry walk and the path cache; nothing in the client changes it. While it
// is false every FindWidByTag is a tree search.
extern bool Use_FasterFindWid;

// The tag registry of one layout name, shared by every root built from it.
struct UI_Root_Data {
    std::string Name;
    int Type = 0;  // the layout's Mutex: 0 full-screen, above 0 a part layout
    // Tag of every widget the first build attached -> tag of the widget it was attached to
    // (1 for widgets directly under the root).
    std::unordered_map<int, int> Group;
};

// Builds the named layout and returns its root, attached to nothing; null for a name the
// table lacks. Lines "创建错误：不能多个层" (a second root record) and "创建失败：" + path (a
// widget the engine could not make) go to the console.
engine::Ref<engine::Layout> LoadUI(const std::string& name);
// The threaded form: the root comes without a registry record (lookups under it are tree
// searches), and the layout name and the time the build took are printed. No screen uses it.
engine::Ref<engine::Layout> LoadUI(const std::string& name, bool threaded);

// The widget with the tag under root, or null. A layout name lets the lookup use a part
// layout's record for a root that is a copy of that layout (a list item cloned from a
// template); the last name given is kept as a hint for the lookups that name none.
engine::Node* FindWidByTag(engine::Node* root, int tag, std::string_view layoutName = {});
// Typed form for the common case of a known widget kind: null also when the kind differs.
template <class T>
T* FindWidByTag(engine::Node* root, int tag, std::string_view layoutName = {}) {
    return dynamic_cast<T*>(FindWidByTag(root, tag, layoutName));
}

// The first node named `name` in a depth-first walk of node and its descendants, the node
// itself first, each child's subtree before the next child; null when none.
engine::Node* FindWidgetByName(engine::Node* node, const std::string& name);
// The same walk comparing tags; no registry, no cache, no log line.
engine::Node* FindWidByTagEx(engine::Node* node, int tag);

// Sets the anchor point and moves the widget so that it stays where it was drawn.
void ChangeAnchor(engine::Node* widget, float ax, float ay);

// Lets the player drag the widget by touch (a listener that does not take the touch away
// from other listeners).
void Add_Touch_Drag(engine::Node* widget);

// The registry record of a root built by LoadUI, or null.
const UI_Root_Data* rootData(const engine::Node* root);
// The registry record of a layout name, or null.
const UI_Root_Data* rootDataByName(const std::string& name);
// Lookup state, for tests and diagnostics.
std::optional<std::string> findHint();
bool findSearchFlag();
size_t cachedPathCount(const engine::Node* root);

// Back to an empty registry, cache and hint (tests).
void resetScreenBuilder();

// table_copy_table: a deep copy of a data record. Records hold their parts by value, so
// copying one is already deep; what is held through shared pointers is copied as well,
// through any nesting of lists, maps and optionals, so changing the copy never reaches the
// source (a record's own members copy as its copy constructor does). A null pointer or an
// empty optional gives nothing. Engine objects (Ref) and functions are shared.
template <class T>
T table_copy_table(const T& value);

namespace detail {

template <class T>
struct DeepCopy {
    static T copy(const T& v) { return v; }
};
template <class T>
struct DeepCopy<std::shared_ptr<T>> {
    static std::shared_ptr<T> copy(const std::shared_ptr<T>& p) {
        if (!p) return nullptr;
        return std::make_shared<std::remove_const_t<T>>(DeepCopy<std::remove_const_t<T>>::copy(*p));
    }
};
template <class T>
struct DeepCopy<std::optional<T>> {
    static std::optional<T> copy(const std::optional<T>& o) {
        if (!o) return std::nullopt;
        return DeepCopy<T>::copy(*o);
    }
};
template <class T, class A>
struct DeepCopy<std::vector<T, A>> {
    static std::vector<T, A> copy(const std::vector<T, A>& v) {
        std::vector<T, A> out;
        out.reserve(v.size());
        for (const T& x : v) out.push_back(DeepCopy<T>::copy(x));
        return out;
    }
};
template <class K, class V, class C, class A>
struct DeepCopy<std::map<K, V, C, A>> {
    static std::map<K, V, C, A> copy(const std::map<K, V, C, A>& m) {
        std::map<K, V, C, A> out;
        for (const auto& [k, v] : m) out.emplace(k, DeepCopy<V>::copy(v));
        return out;
    }
};
template <class K, class V, class H, class E, class A>
struct DeepCopy<std::unordered_map<K, V, H, E, A>> {
    static std::unordered_map<K, V, H, E, A> copy(const std::unordered_map<K, V, H, E, A>& m) {
        std::unordered_map<K, V, H, E, A> out;
        out.reserve(m.size());
        for (const auto& [k, v] : m) out.emplace(k, DeepCopy<V>::copy(v));
        return out;
    }
};

}  // namespace detail

template <class T>
T table_copy_table(const T& value) {
    return detail::DeepCopy<T>::copy(value);
}

}  // namespace client
