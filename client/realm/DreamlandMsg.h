// The dreamland's ten replies from the server. They are registered by name when the level
// path's module loads, and the daily activities' registrar binds them to their commands.
// Each updates the model whether or not a dreamland screen is open.
#pragma once

#include <string>

#include "about_logic_4.pb.h"

namespace client {

void CallBack_2_114(const netData::stQueryFanstasyChoose& reply);
void CallBack_2_132(const netData::stQueryFlopReward& reply);
void CallBack_2_136(const netData::stQueryFantasyFlee& reply);
void CallBack_2_137(const netData::stFantasyChangeExterior& look);
void CallBack_2_138(const netData::stSendFantasyInfo& info);
void CallBack_2_139(const netData::stQueryFanstasyEnter& reply);
void CallBack_2_142(const netData::stFlopRewardInfo& cards);
void CallBack_2_143(const netData::stChestBoxInfo& chests);
void CallBack_2_144(const netData::stQueryChestBoxReward& reply);
void CallBack_2_157(const netData::stFantasyRewardItem& rewards);

// The ten handlers under their names.
void registerDreamlandHandlers();

// The name a clone wears: the piece after the first "]" (up to a second one) of a bracketed
// name, else the whole name; "虚弱的" in front except on the bare-name map.
std::string dreamlandCloneName(const std::string& name, int mapId);

}  // namespace client
