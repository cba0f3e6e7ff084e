// The frame's own modules in the module registry: "src/Global" (the shared globals and the
// debug-mode decision), "src/Res_Msg" (the route table and its timing-test handlers) and
// "src/tools/LocalServer" (the developer hook of the debug log page, which needs no loading).
#pragma once

namespace client {

inline constexpr const char* kLocalServerModule = "src/tools/LocalServer";

void defineFrameModules();

}  // namespace client
