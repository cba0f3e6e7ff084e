// The world's registration (called from client/app/): where the world stands for the frame,
// and the map names and walks of the kit's position links.
#pragma once

namespace client {

void registerWorld();

}  // namespace client
