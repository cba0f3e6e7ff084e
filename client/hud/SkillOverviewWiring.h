// The HUD's answers to what the breakthrough and the skill overview tabs ask of the client.
#pragma once

namespace client {

void installSkillOverviewHooks();

}  // namespace client
