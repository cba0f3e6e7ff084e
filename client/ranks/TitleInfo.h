// The titles players wear, as the world's plates reach them: the picture or looping animation
// of a title, made from its row of mydb_TitleManager_tbl.
// Least form: only the picture of a title; no title list, wearing or title screen.
#pragma once

#include <cstdint>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

class TitleInfoManage {
public:
    // The title's picture "res/img/title/" + Picture + ".png", or, when its row has Effects,
    // the endless animation "Effect_Action/" + Effects owned by ownerKey; nothing for a title
    // without a row, a row with neither field, a name that fails the resource-name check or an
    // image that is not there.
    engine::Ref<engine::Node> titlePicture(int64_t titleId, const ActorKey& ownerKey) const;
};

// The one title manager of the run.
TitleInfoManage& titleInfoManage();

}  // namespace client
