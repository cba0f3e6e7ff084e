// The manager of the server-scripted NPC menus. The server sends a menu as a small markup
// document (9-5); the manager reads it and shows it in its window (ChuangJiaBaoLayer.h), and a
// chosen option goes back as 9-15 with its function text and the typed text. Created by the
// start-up before any login, so the binding is in place before the game server speaks.
//
//     <dialog type="-1"><c>text</c><m><o t="f" p="buy(1)" v="label"/>...</m></dialog>
//
// A document is converted from the server code page and read within limits (64 KiB, 32
// options, 256 characters per label or content, the reader's depth limit); one that is
// malformed, oversized, or not a menu is dropped with a log line and leaves an open window and
// its options as they were. The function text is an opaque token sent back as it came; the
// only one the client acts on itself is "close()". A document of type 1 (the first-quest
// offer) only fills the offer record of getMissionData.
#pragma once

#include <optional>
#include <string>

#include "client/quests/ChuangJiaBaoLayer.h"

namespace netData {
class stQuestDialog;
}  // namespace netData

namespace client {

inline constexpr size_t kMaxMenuBytes = 64 * 1024;
inline constexpr size_t kMaxMenuOptions = 32;
inline constexpr size_t kMaxMenuLabelChars = 256;

// The offer of a type 1 document: t, p, v of its first element, name, qd, en, al of its
// second.
struct ChuangJiaBaoOffer {
    std::string t, p, v, name, qd, en, al;
    bool operator==(const ChuangJiaBaoOffer&) const = default;
};

class ChuangJiaBaoManager {
public:
    // Creates the manager on the first call (binding 9-5 to deal_stQuestDialog) and returns it.
    static ChuangJiaBaoManager& get_instance();
    // Closes the window and drops the manager; the next get_instance creates and binds anew.
    static void reset();

    // Opens the window with the current options, or refreshes the open one in place.
    void show_dialog();
    // Removes the window if it is open.
    void close_dialog();
    // 9-5 stQuestDialog.
    void deal_stQuestDialog(const netData::stQuestDialog& dialog);
    // The window's tap on option index (from 1) with the typed text: "close()" closes, t "f"
    // closes and sends, any other option sends and stays open. An index without an option does
    // nothing.
    void on_click_item(int index, const std::string& input);
    // Sends 9-15 for option index with the typed text.
    void send_quest(int index, const std::string& input);
    // The offer of the last type 1 document (empty until one came).
    const ChuangJiaBaoOffer& getMissionData() const { return offer_; }

    // The current option list, the open window (null: none) and the documents received.
    const ChuangJiaBaoData& data() const { return the_data; }
    ChuangJiaBaoLayer* dialog() const;
    int dialogsReceived() const { return received_; }

private:
    ChuangJiaBaoManager();
    // The options of the document, or nothing (logged) when it is to be dropped.
    std::optional<ChuangJiaBaoData> readMenu(const std::string& text);
    const ChuangJiaBaoOption* optionAt(int index) const;

    engine::Ref<ChuangJiaBaoLayer> dialog_layer;
    ChuangJiaBaoData the_data;
    ChuangJiaBaoOffer offer_;
    int received_ = 0;
};

}  // namespace client
