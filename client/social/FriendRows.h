// The row widgets of the friends screens' lists: each row is a clone of one row layout, made
// when the list engine first asks for it and kept until the list tears its rows down. The
// entries are the list's data, copied in by the list engine's SetData step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/ListViewPlus.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

template <class Entry>
class FriendRows {
public:
    FriendRows(const char* layout, int frameTag)
        : layout_(layout), frameTag_(frameTag), hook_([this] { release(); }) {}

    // The row widget of a row index (from 1), made on the first ask; null past the last entry
    // or without the row layout. fill draws a newly made row.
    template <class Fill>
    engine::Widget* make(int index, Fill fill) {
        if (auto it = made_.find(index); it != made_.end()) return it->second.get();
        if (index < 1 || static_cast<size_t>(index) > entries_.size()) return nullptr;
        if (!model_ && !modelTried_) {
            modelTried_ = true;
            model_ = LoadUI(layout_);
            if (!model_) engine::logError("social", "layout \"", layout_, "\" is missing; no rows");
        }
        if (!model_) return nullptr;
        engine::Ref<engine::Widget> row(dynamic_cast<engine::Widget*>(model_->clone().get()));
        if (!row) return nullptr;
        if (engine::Node* frame = find(row.get(), frameTag_)) row->setContentSize(frame->getContentSize());
        made_[index] = row;
        fill(row.get(), entries_[static_cast<size_t>(index - 1)]);
        return row.get();
    }
    // Fills a made row again from its entry; false when the row was never made.
    template <class Fill>
    bool refill(int index, Fill fill) {
        auto it = made_.find(index);
        if (it == made_.end()) return false;
        if (index >= 1 && static_cast<size_t>(index) <= entries_.size())
            fill(it->second.get(), entries_[static_cast<size_t>(index - 1)]);
        return true;
    }
    int count() const { return static_cast<int>(entries_.size()); }
    // A widget of a row by its tag in the row layout.
    engine::Node* find(engine::Node* row, int tag) const { return FindWidByTag(row, tag, layout_); }
    engine::Widget* row(int index) const {
        auto it = made_.find(index);
        return it == made_.end() ? nullptr : it->second.get();
    }
    void setData(const ListData& data) {
        const std::vector<Entry>* given = data.get<Entry>();
        entries_ = given ? *given : std::vector<Entry>();
    }
    void closeRows() {
        for (auto& [index, row] : made_) row->removeFromParent();
        made_.clear();
    }
    void release() {
        made_.clear();
        entries_.clear();
        model_ = nullptr;
        modelTried_ = false;
    }

private:
    std::string layout_;
    int frameTag_;
    std::vector<Entry> entries_;
    std::map<int, engine::Ref<engine::Widget>> made_;
    engine::Ref<engine::Layout> model_;
    bool modelTried_ = false;
    ReleaseHook hook_;
};

}  // namespace client
