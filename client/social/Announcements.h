// The server's announcements (2-255): each kind becomes a text, from the system message row
// of its kind filled with the names and values the message carries, shown on the board, as a
// system chat line, or both, as its chat level says; a few kinds also report bosses to the
// HUD's reminders or drive the tournament's end-of-day prompt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace netData {
class stChatNotice;
}

namespace client {

inline constexpr double kTournamentEndDelay = 10;
inline constexpr int kAnnouncePlayerNameRow = 360000;

// Handler of 2-255, registered by name for the pets' registrar that binds it.
void CallBack_2_255(const netData::stChatNotice& notice);
// The text of an announcement, or nothing when its kind shows none (tests, the benchmark).
// Kinds 263 and 274 are made here without their other effects.
std::optional<std::string> announcementText(const netData::stChatNotice& notice);

void loadAnnouncements();

}  // namespace client
