#include "client/social/Relations.h"

#include "about_relation.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/social/FriendsSearch.h"

namespace client {

void Applay_Add_Relationship(const std::string& name, int64_t onlyId, int type) {
    netData::stRelationAdd add;
    add.set_bttype(type);
    add.set_szname(Return_ASC(name));
    add.set_dwonlyid(static_cast<uint64_t>(onlyId));
    add.set_btpop(0);
    send_msg(make_cmd(10, 3), add);
    if (type == LIST_FRIEND) friendsSearchMarkRequested(name);
}

int64_t get_dwid_by_name(const std::string&) { return 0; }

void Friends_CmtWith_Someone(const std::string&) {}

}  // namespace client
