// The daily activities' registrar of the route table's second batch, with the dreamland's
// replies that it binds by name.
// Least form: of its commands only the ten dreamland replies are bound; the day-activity
// commands 9-25, 9-30, 9-48, 9-49 and 2-104 wait for the activities' own handlers.
#pragma once

namespace client {

void Activity_RegisterMsg();

// Defines the module that registers the registrar by name when it loads.
void registerActivityMsgModule();

}  // namespace client
