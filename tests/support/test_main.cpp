// Test entry: quiet logs unless asked, then run every test.
#include "support/TestMain.h"

int main(int argc, char** argv) { return testsupport::runTests(argc, argv); }
