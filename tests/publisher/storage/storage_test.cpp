/*
 * Follows a player's save through download, local storage, upload and gifts from the server. The
 * start fetches the server's copy and the pending collectibles; LoadStorage then fills the model,
 * and later saves raise the version and upload it. A collectible is a list of changes to the save,
 * applied to the JSON form by key path. The tests set stored values and backend answers before
 * Start, since the start's requests use them, and load the storage only afterwards.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/storage/collectible_claim.h"
#include "publisher/storage/storage_manager.h"

#include "engine/core/screen.h"

#include "engine/core/stored_settings.h"
#include "platform/settings.h"
#include "support/publisher_test.h"

#include <chrono>
#include <thread>

namespace test {
namespace {

using namespace publisher;

struct Coin {
    double Amount = 1000;
    void Fields(JsonFields& field) { field("Amount", Amount); }
};

// The names given in Fields are the JSON keys, and a collectible's path walks them with slashes:
// "Coins/Amount" leads to the Amount inside Coins. The defaults are the starting values the
// expected sums build on.
struct PlayerSaveData {
    std::string Name = "PlayerOne";
    int Level = 1;
    Coin Coins;
    void Fields(JsonFields& field) { field("Name", Name)("Level", Level)("Coins", Coins); }
};

/// The cloud save against the loopback backend, which serves the live-operations paths too.
class StorageTest : public PublisherTest {
protected:
    // Copies the current settings and changes only the live-operations host, so the other hosts
    // stay as the base fixture set them. This has to happen before a test starts the core.
    StorageTest() {
        platform::Settings settings = platform::Settings::Current();
        settings.hosts.live_ops = backend.Url();
        platform::Settings::Use(settings);
    }

    // The storage works on the fixture's own model: loading writes into it, and saving reads
    // whatever a test has changed in it.
    void Load(bool autoClaim = false) {
        TundrelStorageManager::GetInstance().LoadStorage(std::make_unique<RecordStorage<PlayerSaveData>>(model),
                                                         autoClaim);
    }

    // Doubled braces are how fmt writes a literal brace. The payload is inserted as it is, so it
    // must already be a JSON array.
    static std::string Collectibles(std::string_view payload, int id = 7) {
        return fmt::format(R"([{{"id":{},"message":"A gift","button_name":"Take it","payload":{}}}])", id, payload);
    }

    PlayerSaveData model;
};

TEST_F(StorageTest, ANewerServerCopyIsTakenAndFillsTheModel) {
    // The local copy is at version 3 and the server's at 5, so the server's wins. The local
    // version also goes out with the download request.
    StoredSettings::SetInt("STORAGE_VERSION", 3);
    StoredSettings::SetString("TUNDREL_STORAGE_LOCAL", R"({"Name":"Old","Level":2,"Coins":{"Amount":5}})");
    backend.On(
        "/v3/storage/download",
        Reply{.body = R"({"version":5,"storage_data":"{\"Name\":\"Cloud\",\"Level\":9,\"Coins\":{\"Amount\":70}}"})"});
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Core().isStorageRequestDone && Core().isCollectiblesRequestDone);
    ASSERT_EQ(backend.Signed("/v3/storage/download").size(), 1u);
    EXPECT_EQ(backend.Signed("/v3/storage/download")[0].body["version"], 3);
    // The newer version is stored during the start, before the model is loaded.
    EXPECT_EQ(StoredSettings::GetInt("STORAGE_VERSION"), 5);

    Load();
    EXPECT_EQ(model.Name, "Cloud");
    EXPECT_EQ(model.Level, 9);
    EXPECT_TRUE(Core().isStorageLoaded);
}

TEST_F(StorageTest, SavesDuringAnUploadSendOnlyTheNewestAfterIt) {
    // The pause of 300 ms keeps the first upload under way while the loop below saves twice more.
    backend.On("/v3/storage/sync", [](const SignedRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Reply{.body = R"({"version":"1"})"};
    });
    ASSERT_TRUE(Start());
    Load();
    TundrelStorageManager& storage = TundrelStorageManager::GetInstance();
    // Levels 2, 3 and 4 become versions 1, 2 and 3. Version 1 is uploaded at once, and by the time
    // it is done version 3 has replaced version 2, so that one is never sent.
    for (int level = 2; level <= 4; ++level) {
        model.Level = level;
        storage.SaveStorage();
        Step();
    }
    storage.SaveStorage();  // nothing changed: no new version
    EXPECT_EQ(storage.LoadedStorage().version, 3);
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return backend.Signed("/v3/storage/sync").size() >= 2 && !storage.IsUploadInFlight();
    }));
    // Gives a third, unwanted upload the time to appear before the exact count is checked.
    Step(30);
    const auto uploads = backend.Signed("/v3/storage/sync");
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].body["version"], 1);
    EXPECT_EQ(uploads[1].body["version"], 3);
    EXPECT_EQ(ParseJson(uploads[1].body["storage_data"].get<std::string>())["Level"], 4);
}

// Without an operation a number is added: 1000 + 100 = 1100. Missing paths and null entries are
// skipped, as is adding to a text, and the rest still counts: Level 1 + 2 = 3. With "set" the text
// "4" is read as the number 4. A value that does not fit, such as "many" or one far beyond an int,
// rejects the whole collectible.
TEST_F(StorageTest, ACollectibleIsAppliedWholeOrNotAtAll) {
    struct Case {
        const char* payload;
        double amount;
        int level;
        const char* name;
        bool isApplied;
    } cases[] = {
        {R"([{"key":"Coins/Amount","value":100}])", 1100, 1, "PlayerOne", true},
        {R"([{"key":"Coins/Missing","value":1},null,{"key":"Level","value":"4","operation":"set"}])", 1000, 4,
         "PlayerOne", true},
        {R"([{"key":"Name","value":"x","operation":"add"},{"key":"Level","value":2,"operation":"add"}])", 1000, 3,
         "PlayerOne", true},
        // A later value that does not fit its member undoes the earlier ones of the same collectible.
        {R"([{"key":"Coins/Amount","value":100},{"key":"Level","value":"many"}])", 1000, 1, "PlayerOne", false},
        {R"([{"key":"Level","value":9223372036854775807}])", 1000, 1, "PlayerOne", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.payload);
        Json json = ToJson(PlayerSaveData{});
        // Edits the JSON in place and returns an error only on failure. The values are compared in
        // either case, so a rejected payload is also shown to have left nothing behind.
        const auto error =
            ApplyCollectiblePayload(json, FromJson<std::vector<std::optional<KV>>>(ParseJson(test.payload)));
        EXPECT_EQ(!error, test.isApplied);
        const auto result = FromJson<PlayerSaveData>(json);
        EXPECT_EQ(result.Coins.Amount, test.amount);
        EXPECT_EQ(result.Level, test.level);
        EXPECT_EQ(result.Name, test.name);
    }
}

TEST_F(StorageTest, AClaimedCollectibleIsSavedFirstAndNeverGrantedTwice) {
    backend.On("/api/v2/collectibles", Reply{.body = Collectibles(R"([{"key":"Coins/Amount","value":100}])")});
    backend.Serve("POST", "/api/v2/collectibles/7/claim");
    // The first claim fails on the server, although the grant has already been made on the device.
    backend.On("/api/v2/collectibles/7/claim", Reply{.status = 500, .body = "{}"});
    ASSERT_TRUE(Start());
    TundrelStorageManager& storage = TundrelStorageManager::GetInstance();
    ASSERT_EQ(storage.GetPendingCollectiblesCount(), 1u);
    EXPECT_EQ(storage.GetPendingCollectibles()[0].Payload.at("Coins/Amount"), 100);

    Load();
    storage.ClaimNextCollectible();
    // Checked without a step, so the grant does not wait for the server's answer.
    EXPECT_EQ(model.Coins.Amount, 1100);
    EXPECT_EQ(ParseJson(StoredSettings::GetString("TUNDREL_STORAGE_LOCAL"))["Coins"]["Amount"], 1100)
        << "the grant is saved when it is claimed";
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return !backend.Signed("/api/v2/collectibles/7/claim").empty();
    }));

    // The claim did not get through, so the server offers it again at the next start.
    backend.On("/api/v2/collectibles/7/claim", Reply{.body = "[]"});
    // After the restart the collectible is offered again, but the saved record of the claim keeps
    // it out of the queue, and only the claim request is repeated.
    ASSERT_TRUE(Restart());
    EXPECT_EQ(storage.GetPendingCollectiblesCount(), 0u) << "a saved grant is not queued again";
    ASSERT_TRUE(AwaitRealWork([&] {
        Step();
        return backend.Signed("/api/v2/collectibles/7/claim").size() >= 2;
    }));
    Step(5);
    // The record of claimed ids is emptied once the server has accepted the claim; until then it
    // is what prevents a second grant.
    EXPECT_EQ(StoredSettings::GetString(TundrelStorageManager::ClaimedKey), "[]");
}

TEST_F(StorageTest, AutoClaimShowsEachCollectibleInTurnAndItsButtonClaimsIt) {
    Screen::Resize(540, 960);
    backend.On("/api/v2/collectibles",
               Reply{.body = R"([{"id":1,"message":"First","button_name":"Take","payload":[{"key":"Level","value":1}]},
                                 {"id":2,"message":"Second","button_name":"Take","payload":[{"key":"Level","value":1}]}])"});
    ASSERT_TRUE(Start());
    int claimed = 0;
    Tundrel::OnCollectibleClaimed().Subscribe(this, [&] { ++claimed; });
    // With automatic claiming the popups open by themselves, one collectible at a time, and each
    // button claims its own.
    Load(true);
    Step(2);
    ASSERT_TRUE(TapButton("popup_claim"));
    // Each gift adds 1 to a level that starts at 1, so it reads 2 after the first tap and 3 after
    // the second.
    EXPECT_EQ(model.Level, 2);
    ASSERT_NE(TundrelPopupManager::Instance().CurrentPopup(), nullptr) << "the second follows the first";
    ASSERT_TRUE(TapButton("popup_claim"));
    EXPECT_EQ(model.Level, 3);
    EXPECT_EQ(claimed, 2);
    EXPECT_EQ(TundrelPopupManager::Instance().CurrentPopup(), nullptr);
}

}  // namespace
}  // namespace test
