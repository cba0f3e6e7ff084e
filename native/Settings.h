// Settings of the native layer that the client and the scripted peer share.
#pragma once

namespace native::settings {

// The key of the keyed digest (GetMd5StrByFixKey) in development builds and tests. It is no
// secret: a release build replaces it with setDigestKey() from its own configuration.
inline constexpr const char* kDevelopmentDigestKey = "local-development-digest-key";

}  // namespace native::settings
