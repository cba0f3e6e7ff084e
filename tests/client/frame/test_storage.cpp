// Device storage: the key formed per scope, with the account read afresh at every call and
// kept by each write until it reaches the file.
#include <gtest/gtest.h>

#include "client/support/FrameFixture.h"
#include "client/frame/Storage.h"
#include "engine/storage/KeyValueStore.h"
#include "support/StoreFile.h"

using namespace client;

namespace {

using StorageTest = testsupport::FrameFixture;

TEST_F(StorageTest, ScopeZeroIsGlobalAnyOtherScopeBelongsToTheStoredAccount) {
    EXPECT_EQ(Load_Local_Data(0, "Cheat"), "");                       // a fresh install
    EXPECT_EQ(formLocalKey(1, "BasicSet_Music"), "_BasicSet_Music");  // before the first login

    auto& store = engine::keyValueStore();
    store.setString("account", "u123");
    Save_Local_Data(1, "BasicSet_Music", "false");
    Save_Local_Data(0, "BasicSet_SpecialEffects", "true");
    EXPECT_EQ(store.getString("u123_BasicSet_Music"), "false");
    EXPECT_EQ(store.getString("BasicSet_SpecialEffects"), "true");
    EXPECT_EQ(Load_Local_Data(2, "BasicSet_Music"), "false");  // every non-zero scope
    EXPECT_EQ(P_Load_Local_Data(-1, "BasicSet_Music"), "false");

    store.setString("account", "u456");  // another account logged in
    EXPECT_EQ(Load_Local_Data(1, "BasicSet_Music"), "");
    P_Save_Local_Data(1, "BasicSet_Music", "true");
    EXPECT_EQ(store.getString("u456_BasicSet_Music"), "true");
    EXPECT_EQ(Load_Local_Data(0, "BasicSet_SpecialEffects"), "true");

    store.setString("account", "u123");
    EXPECT_EQ(Load_Local_Data(1, "BasicSet_Music"), "false");

    Save_Local_Data_All(1, {{"Time_1", "5"}, {"BasicSet_Music", "true"}});
    Save_Local_Data_All(0, {{"BasicSet_SpecialEffects", "false"}});
    EXPECT_EQ(store.getString("u123_Time_1"), "5");
    EXPECT_EQ(store.getString("u123_BasicSet_Music"), "true");
    EXPECT_EQ(store.getString("BasicSet_SpecialEffects"), "false");
}

// The login stores another account in the frame that wrote the first account's setting: the
// setting still reaches the first account's key.
TEST_F(StorageTest, AWriteMadeBeforeAnotherAccountLogsInReachesTheFirstAccountsKey) {
    auto& store = engine::keyValueStore();
    store.setString("account", "u123");
    Save_Local_Data(1, "BasicSet_Music", "false");
    Save_Local_Data_All(1, {{"Time_1", "5"}});
    store.setString("account", "u456");
    Save_Local_Data(1, "BasicSet_Music", "true");
    ASSERT_TRUE(store.writeOut());
    using testsupport::storedInFile;
    EXPECT_EQ(storedInFile(store.path(), "u123_BasicSet_Music"), "false");
    EXPECT_EQ(storedInFile(store.path(), "u123_Time_1"), "5");
    EXPECT_EQ(storedInFile(store.path(), "u456_BasicSet_Music"), "true");
    EXPECT_EQ(storedInFile(store.path(), "u456_Time_1"), std::nullopt);
    EXPECT_EQ(storedInFile(store.path(), "account"), "u456");
}

}  // namespace
