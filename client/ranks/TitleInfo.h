// The titles: every title of mydb_TitleManager_tbl with the player's state of it (earned,
// owned, worn, time left, progress), as the title messages of family 2 report it; the power a
// title grants and the picture or animation that shows it over an actor or on a ranking's
// preview. One model, TitleInfoManage, made when the title module loads and again at every
// login's title registration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stPlayerTitle;
}

namespace client {

inline constexpr const char* kTitleTable = "mydb_TitleManager_tbl";

// The earned state of a title, as the server numbers it.
enum g_TitleState : int { ETS_NONE = 0, ETS_CANGET = 1, ETS_GOT = 2 };

// The group of a title (LabelType).
namespace g_TitleGroup {
inline constexpr int Grow = 1, Biog = 2, Vip = 3, Overlord = 4, Holiday = 5, Special = 6, Server = 7;
}

// One title: its row's fields and the player's state of it.
struct Title_Data {
    int64_t titleId = 0;
    int64_t LabelType = 0;
    std::string Word;
    // 0 to 5; the screens draw -1 (grey) for a title not earned.
    int64_t Quality = 0;
    // Empty for none (the table's 0).
    std::string Picture;
    std::string Effects;
    double nDC = 0, nDef = 0, nHP = 0;
    double nNicetyRate = 0, nJuckRate = 0, bigHitRate = 0, RenXingRate = 0;
    std::string ConditionsWords;
    int64_t Treatment = 0;
    // 0 for a permanent title.
    int64_t nTitleTime = 0;

    bool bUsed = false;
    int emState = ETS_NONE;
    // The server second at which a timed title runs out; -1 before any state.
    int64_t nPlayerTitleTime = -1;
    int64_t nVal = 0;
    int64_t nPlayerTitleGotTime = -1;
};

class CTitleInfo {
public:
    // Every row of the title table, in the player's initial state, sorted by id.
    CTitleInfo();

    std::vector<Title_Data> titleInfoList;

    // The list itself: callers share its records.
    std::vector<Title_Data>& getTitleInfo() { return titleInfoList; }
    // The lowest id whose state is ETS_CANGET / ETS_GOT.
    std::optional<int64_t> getCanGetTitle() const;
    std::optional<int64_t> getActiviedTitle() const;
    void updateTitleUseState(int64_t titleId, bool used);
    void updateTitleActiveState(int64_t titleId, int state);
    // Each entry's title takes the entry's state, its time left counted from the server clock
    // now; titles not named keep theirs. Entries of titles without a row, or of a state the
    // model does not know, are skipped with a log line.
    void updateTitleInfo(const std::vector<const netData::stPlayerTitle*>& list);
    // The power a title's row grants, rounded up; 0 without a row.
    static int64_t titlePower(int64_t titleId);
    // A new node showing the title: the endless animation "Effect_Action/" + Effects owned by
    // tag, else the sprite "res/img/title/" + Picture + ".png"; nothing without an id, a row,
    // either field, or for a name that leaves the resource folders.
    static engine::Ref<engine::Node> titlePicture(std::optional<int64_t> titleId,
                                                  const ActorKey& tag = ActorKey(1));

    Title_Data* find(int64_t titleId);
    const Title_Data* find(int64_t titleId) const;
};

// The one title model of the run; never empty once the title module has loaded, and a reader
// that holds an older one keeps a valid one.
extern std::shared_ptr<CTitleInfo> TitleInfoManage;

// The power formula itself: 1.85 attack + 1.85 defence + 0.16 life + 3.8 each rating, summed
// in that order in double precision, then rounded up.
int64_t titlePowerOf(double nDC, double nDef, double nHP, double nNicetyRate, double nJuckRate,
                     double bigHitRate, double RenXingRate);

// Recomputes the HUD portrait's dot after the title state changed; the HUD installs it.
std::function<void()>& titleHeadEffectHook();

}  // namespace client
