// The key under which the world names its actors and the effects group their plays: a text
// ("Player-70001"); a whole number stands for its decimal text (the main role's key is 1 until
// game entry sets one).
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace client {

class ActorKey {
public:
    ActorKey(int64_t n) : text_(std::to_string(n)) {}
    ActorKey(std::string text) : text_(std::move(text)) {}
    ActorKey(const char* text) : text_(text ? text : "") {}
    const std::string& text() const { return text_; }
    auto operator<=>(const ActorKey&) const = default;

private:
    std::string text_;
};

inline std::ostream& operator<<(std::ostream& out, const ActorKey& key) {
    return out << key.text();
}

// What the effects ask of the world's actors; the world installs both when it registers.
// Unset, there is no main role and no actor.
struct ActorQueries {
    // Whether the key is the main role's.
    std::function<bool(const ActorKey&)> isMainRole;
    // Whether an actor of the key is in the world.
    std::function<bool(const ActorKey&)> exists;
};
ActorQueries& actorQueries();

bool isMainRoleKey(const ActorKey& key);
bool actorExists(const ActorKey& key);

}  // namespace client
