#include "client/kit/SysMsg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <string>
#include <variant>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/Marquee.h"
#include "client/kit/MsgBox.h"
#include "client/kit/RichText.h"
#include "client/kit/StackedTips.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

using nlohmann::json;

constexpr const char* kTag = "sysmsg";
constexpr int kPositions = 6;
constexpr int kDefaultMaxMsgCount = 3;
constexpr float kPumpInterval = 1;
// Stands in for a message whose row has no valid kind.
constexpr int kUnknownKindMsg = 101;
constexpr const char* kTipBackground = "res/UIEditor/zerarurezudare/mainUI/10069.png";
constexpr float kTipWidthUnit = 20;
constexpr const char* kCentred = "居中";

// ---- the table ----

// Shared with what the read-once store keeps while it keeps the file's rows; changed only
// through own(), which first takes a copy of its own when the table is shared.
std::shared_ptr<SysMsgTable>& sharedTable() {
    static std::shared_ptr<SysMsgTable> t = std::make_shared<SysMsgTable>();
    return t;
}

const SysMsgTable& table() { return *sharedTable(); }

SysMsgTable& own() { return readonce::own(sharedTable()); }

// Reads the fields of one row; false, with an error line, at the first field of the wrong type.
class RowReader {
public:
    RowReader(const json& row, const std::string& file, const std::string& key,
              std::vector<std::string>& errors)
        : row_(row), file_(file), key_(key), errors_(errors) {}

    bool text(const char* field, std::string& out) {
        const json* v = find(field);
        if (!v) return true;
        if (!v->is_string()) return bad(field, "a text");
        out = v->get<std::string>();
        return true;
    }
    bool number(const char* field, double& out) {
        const json* v = find(field);
        if (!v) return true;
        if (!v->is_number() || !std::isfinite(v->get<double>())) return bad(field, "a number");
        out = v->get<double>();
        return true;
    }
    bool whole(const char* field, int& out) {
        std::optional<int> value;
        if (!whole(field, value)) return false;
        if (value) out = *value;
        return true;
    }
    bool whole(const char* field, std::optional<int>& out) {
        const json* v = find(field);
        if (!v) return true;
        const double d = v->is_number() ? v->get<double>() : 0.5;
        if (!v->is_number() || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max()) {
            return bad(field, "a whole number");
        }
        out = static_cast<int>(d);
        return true;
    }
    bool flag(const char* field, std::optional<bool>& out) {
        const json* v = find(field);
        if (!v) return true;
        if (!v->is_boolean()) return bad(field, "true or false");
        out = v->get<bool>();
        return true;
    }

private:
    // The field's value; null when absent or written as null.
    const json* find(const char* field) const {
        auto it = row_.find(field);
        if (it == row_.end() || it->is_null()) return nullptr;
        return &*it;
    }
    bool bad(const char* field, const char* expected) const {
        errors_.push_back(engine::concat(file_, ": row ", key_, ": field ", field, " is not ",
                                         expected, "; the row is left out"));
        return false;
    }

    const json& row_;
    const std::string& file_;
    const std::string& key_;
    std::vector<std::string>& errors_;
};

std::optional<int> rowId(const std::string& key) {
    int id = 0;
    const char* end = key.data() + key.size();
    auto [at, err] = std::from_chars(key.data(), end, id);
    if (key.empty() || err != std::errc() || at != end) return std::nullopt;
    return id;
}

// The row, or nothing with the error line that says why in errors.
std::optional<SysMsgRow> readRow(const std::string& key, const json& value,
                                 const std::string& file, std::vector<std::string>& errors) {
    std::optional<int> id = rowId(key);
    if (!id) {
        errors.push_back(engine::concat(file, ": row ", key,
                                        ": the id is not a whole number; the row is left out"));
        return std::nullopt;
    }
    if (!value.is_object()) {
        errors.push_back(engine::concat(file, ": row ", key, ": not an object; the row is left out"));
        return std::nullopt;
    }
    SysMsgRow row;
    row.id = *id;
    RowReader r(value, file, key, errors);
    const bool ok =
        r.text("CONTENT", row.CONTENT) && r.whole("ENUM_TIPS_TYPE", row.ENUM_TIPS_TYPE) &&
        r.whole("ENUM_TIPS_POS", row.ENUM_TIPS_POS) && r.flag("Enabled", row.Enabled) &&
        r.flag("Enable", row.Enable) && r.number("frequency", row.frequency) &&
        r.whole("ALIGN", row.ALIGN) && r.whole("ROW_WIDTH", row.ROW_WIDTH) &&
        r.whole("MAX_CONTENT_CONST", row.MAX_CONTENT_CONST) && r.whole("MAX_MSG", row.MAX_MSG) &&
        r.number("RESIDENCE_TIME", row.RESIDENCE_TIME) && r.number("MOVE", row.MOVE) &&
        r.number("MOBILE_DISTANCE", row.MOBILE_DISTANCE) &&
        r.number("OUT_OF_TIME", row.OUT_OF_TIME) &&
        r.whole("BACK_GROUND_TYPE", row.BACK_GROUND_TYPE) && r.number("INTERVAL", row.INTERVAL) &&
        r.text("msgstr1", row.msgstr1) && r.whole("type", row.type);
    if (!ok) return std::nullopt;
    return row;
}

// readRow() of a row the data tables loaded already (their declared types hold); false when
// a field does not read as readRow() wants it, so that the text is read again and names it.
bool rowFromTable(int64_t id, const DataRow& from, SysMsgRow& row) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return false;
    row.id = static_cast<int>(id);
    auto number = [&from](const char* field, std::optional<double>& out) {
        const std::optional<DataValue> v = from.value(field);
        if (!v) return true;
        if (const auto* n = std::get_if<int64_t>(&*v)) out = static_cast<double>(*n);
        if (const auto* d = std::get_if<double>(&*v)) out = *d;
        return out && std::isfinite(*out);
    };
    auto real = [&](const char* field, double& out) {
        std::optional<double> d;
        if (!number(field, d)) return false;
        if (d) out = *d;
        return true;
    };
    auto whole = [&](const char* field, auto& out) {
        std::optional<double> d;
        if (!number(field, d)) return false;
        if (!d) return true;
        if (*d != std::floor(*d) || *d < std::numeric_limits<int>::min() ||
            *d > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(*d);
        return true;
    };
    auto text = [&from](const char* field, std::string& out) {
        std::optional<DataValue> v = from.value(field);
        if (!v) return true;
        auto* s = std::get_if<std::string>(&*v);
        if (s) out = std::move(*s);
        return s != nullptr;
    };
    auto flag = [&from](const char* field, std::optional<bool>& out) {
        const std::optional<DataValue> v = from.value(field);
        if (!v) return true;
        const auto* b = std::get_if<bool>(&*v);
        if (b) out = *b;
        return b != nullptr;
    };
    return text("CONTENT", row.CONTENT) && whole("ENUM_TIPS_TYPE", row.ENUM_TIPS_TYPE) &&
           whole("ENUM_TIPS_POS", row.ENUM_TIPS_POS) && flag("Enabled", row.Enabled) &&
           flag("Enable", row.Enable) && real("frequency", row.frequency) &&
           whole("ALIGN", row.ALIGN) && whole("ROW_WIDTH", row.ROW_WIDTH) &&
           whole("MAX_CONTENT_CONST", row.MAX_CONTENT_CONST) && whole("MAX_MSG", row.MAX_MSG) &&
           real("RESIDENCE_TIME", row.RESIDENCE_TIME) && real("MOVE", row.MOVE) &&
           real("MOBILE_DISTANCE", row.MOBILE_DISTANCE) && real("OUT_OF_TIME", row.OUT_OF_TIME) &&
           whole("BACK_GROUND_TYPE", row.BACK_GROUND_TYPE) && real("INTERVAL", row.INTERVAL) &&
           text("msgstr1", row.msgstr1) && whole("type", row.type);
}

// ---- the module's state ----

struct TipQueue {
    std::deque<SysMsg_QueueEntry> entries;
    int nMaxMsgCount = kDefaultMaxMsgCount;
    int showCount = 0;
};

// The pairs inside their repeat window. The list keeps them in the order they were let
// through; the index finds a pair in constant time; and for each window length the pairs of
// that length wait in the order they end, so pruning looks only at the first of each length.
class RecentPairs {
public:
    // Drops every pair whose window has passed at `now`.
    void prune(double now) {
        for (auto w = windows_.begin(); w != windows_.end();) {
            std::deque<Entry>& ending = w->second;
            while (!ending.empty() && now > ending.front()->nLastTime + ending.front()->frequency) {
                index_.erase(keyOf(*ending.front()));
                list_.erase(ending.front());
                ending.pop_front();
                stale_ = true;
            }
            w = ending.empty() ? windows_.erase(w) : std::next(w);
        }
    }
    bool contains(int id, const std::optional<std::string>& text) const {
        return index_.count(Key{id, text.has_value(), text ? std::string_view(*text) : ""}) != 0;
    }
    void add(SysMsgRecent pair) {
        list_.push_back(std::move(pair));
        const Entry entry = std::prev(list_.end());
        index_.emplace(keyOf(*entry), entry);
        std::deque<Entry>& ending = windows_[entry->frequency];
        // The clock runs forward, so the newest pair of a length ends last; a clock set back
        // puts it among the others.
        auto at = ending.end();
        while (at != ending.begin() && (*std::prev(at))->nLastTime > entry->nLastTime) --at;
        ending.insert(at, entry);
        stale_ = true;
    }
    const std::vector<SysMsgRecent>& view() const {
        if (stale_) {
            view_.assign(list_.begin(), list_.end());
            stale_ = false;
        }
        return view_;
    }

private:
    using Entry = std::list<SysMsgRecent>::iterator;
    struct Key {
        int id;
        bool hasText;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            const size_t h = std::hash<std::string_view>{}(k.text);
            return h ^ (std::hash<int>{}(k.id) * 0x9e3779b97f4a7c15ULL + k.hasText);
        }
    };
    static Key keyOf(const SysMsgRecent& r) {
        return Key{r._nMsgId, r._sMsg.has_value(), r._sMsg ? std::string_view(*r._sMsg) : ""};
    }

    std::list<SysMsgRecent> list_;
    std::unordered_map<Key, Entry, KeyHash> index_;
    std::unordered_map<double, std::deque<Entry>> windows_;
    mutable std::vector<SysMsgRecent> view_;
    mutable bool stale_ = false;
};

// Tips that full queues dropped and no log line has counted yet.
struct DroppedTips {
    size_t count = 0;
    unsigned positions = 0;  // bit p for position p
    uint64_t frame = 0;      // the frame they were dropped in
};

struct State {
    RecentPairs recent;
    std::array<TipQueue, kPositions> queues;
    DroppedTips dropped;
    engine::ScheduleId pump = 0;
    std::array<std::shared_ptr<MsgBoxManager>, kPositions> managers;
    // Counts resets, so a still phase that ends after a reset leaves the new state alone.
    uint64_t generation = 0;
};

void reportDroppedTips();

State& state() {
    static State s;
    // The tips dropped in a frame are counted in one line before the frame is drawn.
    static const int reporting = engine::Director::instance().addBeforeDrawListener(
        [] { reportDroppedTips(); });
    (void)reporting;
    // The line stacks go with the screens when the frame resets or the program ends.
    static const ReleaseHook release([] {
        for (auto& manager : s.managers) {
            if (manager) manager->close();
        }
    });
    return s;
}

bool validPosition(int position) { return position >= 1 && position <= kPositions; }

TipQueue& queueAt(int position) { return state().queues[static_cast<size_t>(position - 1)]; }

// The one line for the tips dropped in a frame; nothing when none were.
void reportDroppedTips() {
    DroppedTips& d = state().dropped;
    if (d.count == 0) return;
    std::string where;
    for (int p = 1; p <= kPositions; ++p) {
        if (d.positions & (1u << p)) where += (where.empty() ? "" : ", ") + std::to_string(p);
    }
    engine::logWarn(kTag, d.count, " waiting tips dropped in one frame, the oldest first, at ",
                    "position ", where, ": a position keeps its newest ", kSysMsgQueueLimit);
    d = DroppedTips{};
}

// Appends a tip to a position's queue; a full queue first drops its oldest tip. The drops of a
// frame are counted in one line before the frame is drawn, or at the next drop when the frame
// drew nothing (no scene, or in the background).
void queueTip(int position, SysMsg_QueueEntry entry) {
    std::deque<SysMsg_QueueEntry>& entries = queueAt(position).entries;
    if (entries.size() >= kSysMsgQueueLimit) {
        DroppedTips& d = state().dropped;
        const uint64_t frame = engine::Director::instance().frameCount();
        if (d.count != 0 && d.frame != frame) reportDroppedTips();
        d.frame = frame;
        ++d.count;
        d.positions |= 1u << position;
        entries.pop_front();
    }
    entries.push_back(std::move(entry));
}

// The repeat check of a row with a window: true lets the message through. A pair stays in
// the list only while its window lasts, so the list holds no more than the pairs that could
// still be refused.
bool passesRepeatCheck(const SysMsgRow& row, const std::optional<std::string>& text) {
    const double now = engine::clock().now();
    RecentPairs& recent = state().recent;
    recent.prune(now);
    if (recent.contains(row.id, text)) return false;
    recent.add({row.id, text, now, row.frequency});
    return true;
}

// Shows a longitudinal tip at once at the row's position: the background on the position's
// point with the text hanging from its top edge; after the still phase it rises and fades.
void showTip(int id, const std::optional<std::string>& text) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) {
        engine::logError(kTag, "tip ", id, " has no row in mydb_Sysmsg_tbl; nothing is shown");
        return;
    }
    std::optional<engine::Vec2> point = tipsPosPoint(row->ENUM_TIPS_POS);
    if (!point) {
        engine::logError(kTag, "tip ", id, " has position ", row->ENUM_TIPS_POS,
                         ", not 1 to 6; nothing is shown");
        return;
    }
    engine::Ref<engine::ImageView> background = engine::ImageView::create(kTipBackground);
    background->setTouchEnabled(false);
    background->setAnchorPoint({0.5f, 0.5f});

    const float width = kTipWidthUnit * static_cast<float>(row->MAX_CONTENT_CONST);
    const engine::Size size = background->getContentSize();
    engine::Ref<engine::Layout> holder = engine::Layout::create(engine::Size{width, 0});
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(size.width / 2, size.height);
    background->addChild(holder.get());
    std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(
        holder.get(), text.value_or(row->CONTENT), kCentred, 0.0f, 0.0f, width);

    background->setPosition(*point);
    TipQueue& queue = queueAt(row->ENUM_TIPS_POS);
    ++queue.showCount;
    PushTopUI(background.get());

    const auto still = static_cast<float>(row->RESIDENCE_TIME);
    const auto fade = static_cast<float>(row->OUT_OF_TIME);
    // The still phase ends on the scheduler, so a tip taken off screen early (the top layer
    // closed) still frees its place in the position's count.
    const uint64_t generation = state().generation;
    const int position = row->ENUM_TIPS_POS;
    scheduler().scheduleOnce(
        [generation, position] {
            if (state().generation != generation) return;
            TipQueue& q = queueAt(position);
            q.showCount = std::max(0, q.showCount - 1);
        },
        still);
    engine::runAction(
        background.get(),
        engine::Sequence(
            {engine::DelayTime(still),
             engine::Spawn({engine::MoveBy(static_cast<float>(row->MOVE),
                                           {0, static_cast<float>(row->MOBILE_DISTANCE)}),
                            engine::FadeOut(fade)}),
             engine::RemoveSelf()}));
    if (laid) {
        for (const engine::Ref<engine::Node>& piece : laid->nodes) {
            engine::runAction(piece.get(),
                              engine::Sequence({engine::DelayTime(still), engine::FadeOut(fade)}));
        }
    }
}

// One pass of the pump: at most one new tip per position, positions in order.
void pumpTick() {
    for (int position = 1; position <= kPositions; ++position) {
        TipQueue& queue = queueAt(position);
        if (queue.showCount >= queue.nMaxMsgCount || queue.entries.empty()) continue;
        SysMsg_QueueEntry entry = std::move(queue.entries.front());
        queue.entries.pop_front();
        showTip(entry.nMsgId, entry.sMsg);
    }
}

void startPump() {
    if (sysMsgPumpRunning()) return;
    state().pump = scheduler().schedule([](float) { pumpTick(); }, kPumpInterval);
}

MsgBoxManager& lineManager(int position) {
    std::shared_ptr<MsgBoxManager>& slot = state().managers[static_cast<size_t>(position - 1)];
    if (!slot) {
        slot = std::make_shared<MsgBoxManager>();
        slot->create(position);
    }
    return *slot;
}

}  // namespace

const SysMsgTable& mydb_Sysmsg_tbl() { return table(); }

const SysMsgRow* findSysMsgRow(int id) {
    auto it = table().find(id);
    return it == table().end() ? nullptr : &it->second;
}

SysMsgRow* editSysMsgRow(int id) {
    auto it = own().find(id);
    return it == own().end() ? nullptr : &it->second;
}

namespace {

// What a file of rows converts to: the rows taken as a table (none when it does not convert).
// The rows left out are logged as the conversion goes, and logged again when the read-once
// store hands a kept conversion out, so that the table and the log are the same either way.
struct Converted {
    bool whole = false;
    int taken = 0;  // the rows that read (an id written twice counts twice)
    std::shared_ptr<SysMsgTable> rows = std::make_shared<SysMsgTable>();
};

// The conversions made before, while read-once data is kept.
constexpr readonce::Kind kKeptConversions{"system message conversions", 16};

// The rows into the table: shared whole by an empty one (a start after a reset), else each
// row over what it holds.
void take(const Converted& c) {
    if (table().empty()) {
        sharedTable() = c.rows;
        return;
    }
    SysMsgTable& into = own();
    for (const auto& [id, row] : *c.rows) into[id] = row;
}

std::shared_ptr<const Converted> convertText(const std::string& text, const std::string& file) {
    auto c = std::make_shared<Converted>();
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::logError(kTag, file, ": not a JSON object of rows; nothing is loaded");
        return c;
    }
    c->whole = true;
    std::vector<std::string> errors;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (std::optional<SysMsgRow> row = readRow(it.key(), it.value(), file, errors)) {
            const int id = row->id;
            (*c->rows)[id] = std::move(*row);
            ++c->taken;
        }
    }
    for (const std::string& line : errors) engine::logLine(engine::LogLevel::Error, kTag, line);
    return c;
}

std::shared_ptr<const Converted> convertRows(const DataTable& rows) {
    auto c = std::make_shared<Converted>();
    SysMsgRow row;
    for (const auto& [id, from] : rows.rows) {
        row = SysMsgRow();
        if (!rowFromTable(id, from, row)) return std::make_shared<Converted>();
        const int key = row.id;
        (*c->rows)[key] = std::move(row);
        ++c->taken;
    }
    c->whole = true;
    return c;
}

}  // namespace

int loadSysMsgText(const std::string& text, const std::string& file) {
    std::shared_ptr<const Converted> c =
        readonce::once<Converted>(kKeptConversions, readonce::Inputs("text\n" + file).text(text),
                                  [&] { return convertText(text, file); });
    take(*c);
    return c->whole ? c->taken : -1;
}

bool loadSysMsgRows(const DataTable& rows) {
    // Kept with the loaded table it was converted from, while read-once data is kept.
    std::shared_ptr<const DataTable> shared = sharedDataTable(rows.name);
    std::shared_ptr<const Converted> c =
        shared.get() != &rows
            ? convertRows(rows)
            : readonce::once<Converted>(kKeptConversions,
                                        readonce::Inputs("rows\n" + rows.file).table(shared),
                                        [&] { return convertRows(rows); });
    if (!c->whole) return false;
    take(*c);
    return true;
}

bool loadSysMsgTable(const std::string& path) {
    std::string text;
    if (!engine::files().readFile(path, text)) {
        engine::logError(kTag, path, ": the system-message table is missing or unreadable");
        return false;
    }
    return loadSysMsgText(text, path) >= 0;
}

void clearSysMsgTable() { sharedTable() = std::make_shared<SysMsgTable>(); }

std::optional<engine::Vec2> tipsPosPoint(int position) {
    static const std::array<engine::Vec2, kPositions> points{{
        {479, 448},     // TOP: 0.7 of 640
        {480, 320},     // CENTERED
        {479, 224},     // CENTERED_DOWN: 0.35 of 640
        {479, 147.2f},  // DOWN: 0.23 of 640
        {768, 416},     // RIGHT_TOP: 0.8 of 960, 0.65 of 640
        {768, 179.2f},  // RIGHT_DOWN: 0.28 of 640
    }};
    if (!validPosition(position)) return std::nullopt;
    return points[static_cast<size_t>(position - 1)];
}

std::optional<int> sysMsgIdOfCode(int base, int64_t offset) {
    const int64_t id = int64_t{base} + offset;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        engine::logWarn(kTag, "result code ", offset, " past message ", base,
                        " names no system message; nothing shown");
        return std::nullopt;
    }
    return static_cast<int>(id);
}

void pushMsg(std::optional<int> id, std::optional<std::string> text, SysTipsCallback callback,
             bool ticked) {
    if (frameServices().onPrologueMap()) return;
    if (!id) {
        cclog("ERROR:错误代码不能为nil");
        return;
    }
    const SysMsgRow* row = findSysMsgRow(*id);
    if (!row) {
        cclog("ERROR:错误代码不存在,请策划检查表格：" + std::to_string(*id));
        return;
    }
    if (row->Enabled == false || row->Enable == false) return;
    if (row->frequency != 0 && !passesRepeatCheck(*row, text)) return;

    switch (row->ENUM_TIPS_TYPE.value_or(0)) {
        case ENUM_TIPS_TYPE.BUTTONBOX:
            PushTopUI(UI_SysTipsVorte1(*id, std::move(callback), std::move(text)));
            break;
        case ENUM_TIPS_TYPE.YESNOBOX:
            PushTopUI(UI_SysTipsVorte2(*id, std::move(callback), std::move(text)));
            break;
        case ENUM_TIPS_TYPE.YESCHECKBOX:
            PushTopUI(UI_SysTipsVorte4(*id, std::move(callback), ticked, std::move(text)));
            break;
        case ENUM_TIPS_TYPE.YESNOCHECKBOX:
            PushTopUI(UI_SysTipsVorte3(*id, std::move(callback), ticked, std::move(text)));
            break;
        case ENUM_TIPS_TYPE.LONGITUDINALBOX: {
            startPump();
            if (!validPosition(row->ENUM_TIPS_POS)) {
                engine::logWarn(kTag, "message ", *id, " has position ", row->ENUM_TIPS_POS,
                                ", not 1 to 6; nothing is queued");
                break;
            }
            queueAt(row->ENUM_TIPS_POS).nMaxMsgCount = row->MAX_MSG;
            queueTip(row->ENUM_TIPS_POS, {*id, std::move(text)});
            break;
        }
        case ENUM_TIPS_TYPE.TRANSVERSE:
            UI_transverse(text.value_or(row->CONTENT), row->MAX_CONTENT_CONST);
            break;
        case ENUM_TIPS_TYPE.ANIMATION: break;
        case ENUM_TIPS_TYPE.STOP:
        case ENUM_TIPS_TYPE.REPLACE:
            if (!validPosition(row->ENUM_TIPS_POS)) {
                engine::logWarn(kTag, "message ", *id, " has position ", row->ENUM_TIPS_POS,
                                ", not 1 to 6; nothing is shown");
                break;
            }
            lineManager(row->ENUM_TIPS_POS).push(*id, std::move(text));
            break;
        default:
            engine::logWarn(kTag, "message ", *id, " has no presentation kind 1 to 9; message ",
                            kUnknownKindMsg, " is shown instead");
            showTip(kUnknownKindMsg, std::nullopt);
            break;
    }
}

const std::vector<SysMsgRecent>& sysMsgRecentList() { return state().recent.view(); }

std::vector<SysMsg_QueueEntry> sysMsgQueue(int position) {
    if (!validPosition(position)) return {};
    const auto& entries = queueAt(position).entries;
    return {entries.begin(), entries.end()};
}

int sysMsgMaxCount(int position) {
    return validPosition(position) ? queueAt(position).nMaxMsgCount : 0;
}

int sysMsgShowCount(int position) {
    return validPosition(position) ? queueAt(position).showCount : 0;
}

bool sysMsgPumpRunning() { return state().pump != 0 && scheduler().isScheduled(state().pump); }

MsgBoxManager* sysMsgLineManager(int position) {
    return validPosition(position) ? state().managers[static_cast<size_t>(position - 1)].get()
                                   : nullptr;
}

void resetSysMsg() {
    reportDroppedTips();
    State& s = state();
    if (s.pump) scheduler().unschedule(s.pump);
    for (auto& manager : s.managers) {
        if (manager) manager->close();
    }
    const uint64_t generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

}  // namespace client
