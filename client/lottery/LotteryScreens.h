// The lottery screens as the world's NPC clicks, the formation screen, the item tips, the HUD
// and the talisman lottery's messages reach them: the blessing screen, the talisman lottery's
// pages (draw, results, melting, exchange) and the board game.
#pragma once

#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/Zillionaire.h"
