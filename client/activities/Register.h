#pragma once

namespace client {

// What the daily activities register with the frame.
void registerActivities();

}  // namespace client
