// Test entry of the programs that link the client: the client wired as the program wires it,
// then every test.
#include "client/app/Wiring.h"
#include "support/TestMain.h"

int main(int argc, char** argv) { return testsupport::runTests(argc, argv, client::wireClient); }
