/*
 * Asks the server for the four relation lists, one 10-1 request each, from LIST_FRIEND up to
 * LIST_LAST.
 */
#include "client/social/SocialCalls.h"

#include "about_relation.pb.h"
#include "client/frame/Commands.h"

namespace client {

void Init_Friends_List_Group() {
    for (int type = 0; type < 4; ++type) {
        netData::stRelationGetList request;
        request.set_bttype(type);
        send_msg(make_cmd(10, 1), request);
    }
}

}  // namespace client
