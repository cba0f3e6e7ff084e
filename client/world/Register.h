// The world's registration (called from client/app/): the map table and the world's message
// module, where the world stands for the frame, and the map names and walks of the kit's
// position links.
#pragma once

namespace client {

void registerWorld();

}  // namespace client
