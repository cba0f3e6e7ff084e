#include "client/instances/PersonalFigure.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/instances/InstanceData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int64_t kFallbackModel = 41512;
constexpr int64_t kLargeModels = 41500;
constexpr float kLargeModelScale = 1.25f, kModelScale = 1.5f;

// path(41512, "_run") gives "Role_Action/41512/41512_run/A4".
std::string path(int64_t model, const char* action) {
    const std::string id = std::to_string(model);
    return "Role_Action/" + id + "/" + id + action + "/A4";
}

}  // namespace

PersonalFigure personalFigure(int64_t row, const char* action, const AnimationOwner& owner) {
    const int64_t monster = instanceInteger(row, "SLBackIcon");
    const DataTable* monsters = findDataTable(kMonsterTable);
    const DataRow* found = monsters ? monsters->row(monster) : nullptr;
    if (!found) engine::logWarn("instances", "personal row ", row, ": no monster row ", monster);
    PersonalFigure out;
    out.model = found ? found->integer("ModelID") : 0;
    if (out.model > 0) out.node = loadAnimation_Plus(path(out.model, action), 0.5, 0.5, -1, {}, owner);
    if (!out.node) {
        // No such animation of the model: model 41512's stands in (or no figure at all).
        out.model = kFallbackModel;
        out.node = loadAnimation_Plus(path(kFallbackModel, action), 0.5, 0.5, -1, {}, owner);
    }
    out.large = out.model >= kLargeModels;
    out.scale = out.large ? kLargeModelScale : kModelScale;
    return out;
}

}  // namespace client
