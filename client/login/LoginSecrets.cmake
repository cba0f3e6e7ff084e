# The login secrets of this build, shared with the login server: the check string's key (32
# lower-case hexadecimal digits) and its fixed date-time text, the keyed digest's key (empty:
# the native layer's development key, which the scripted peer uses too) and the client check
# value of the pre-login. A release build gives its own values:
#
#   cmake -DCLIENT_LOGIN_API_KEY=... -DCLIENT_LOGIN_CHECK_TIME="2016-01-01 00:00:00" ...
#
# They reach the code through a generated header of the build tree, never through the sources.
set(CLIENT_LOGIN_API_KEY "5f2b8c1e9a4d7e3b6c0f1a2d3e4b5c6d" CACHE STRING
    "Login check string key: 32 lower-case hexadecimal digits")
set(CLIENT_LOGIN_CHECK_TIME "2016-08-08 08:08:08" CACHE STRING
    "Login check string date-time text: YYYY-MM-DD hh:mm:ss")
set(CLIENT_LOGIN_DIGEST_KEY "" CACHE STRING
    "Key of the login digest; empty keeps the native layer's development key")
set(CLIENT_LOGIN_CHECK_CODE "1280920113" CACHE STRING
    "Client check value of the pre-login request (a 32-bit number)")

configure_file(${CMAKE_CURRENT_LIST_DIR}/LoginSecrets.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/client/login/LoginSecrets.h @ONLY)
target_include_directories(client_login PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
