/*
 * Saves, loads and clears a sign-in through DesktopSessionStore and checks where it ends up: in a
 * file when there is no session bus, in the desktop's secret store when there is one. A store's
 * work has to be done by the time it is destroyed, so the tests close a store's block before they
 * look at the disk or open the next store. Loads answer through the main thread queue, which the
 * fixture pumps. Read-only stores are checked to load from both places and to change neither.
 */
#include "platform/sessionstore/DesktopSessionStore.h"

#include "platform/engine/Log.h"
#include "platform/sessionstore/FileSessionVault.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/ReadText.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Services::DesktopSession::DesktopSessionStore;
using Services::DesktopSession::FileSessionVault;
using Services::Firebase::StoredSession;

// The token is long and unusual, so that finding it in a file or a log line cannot be chance.
const StoredSession kSession{"uid-1", "cat@example.com", "Tom", "google.com", "AMf-refresh-token-0123456789"};
// Differs from the first session in the token alone, so comparing the two tells which one was
// kept.
const StoredSession kLaterSession{"uid-1", "cat@example.com", "Tom", "google.com", "AMf-later"};

/// Every file below `folder` that holds `secret`.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder, const std::string& secret) {
    std::vector<std::string> holders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && Testing::ReadText(entry.path()).find(secret) != std::string::npos) {
            holders.push_back(entry.path().string());
        }
    }
    return holders;
}

class DesktopSessionStoreTest : public ::testing::Test {
protected:
    /// What a store made now loads.
    std::optional<StoredSession> LoadedByANewStore() {
        // A new store remembers nothing of earlier ones, so what it loads was really kept outside
        // the process's objects.
        DesktopSessionStore store(file, queue);
        return Loaded(store);
    }
    std::optional<StoredSession> Loaded(DesktopSessionStore& store) {
        // The outer optional tells whether the answer has come, the inner one whether it held a
        // session. A single optional could not tell "signed out" from "no answer yet".
        std::optional<std::optional<StoredSession>> loaded;
        store.Load([&](std::optional<StoredSession> kept) { loaded = std::move(kept); });
        EXPECT_TRUE(Testing::PumpUntil(queue, [&] { return loaded.has_value(); }));
        // Without an answer this also returns no session, but the expectation above has failed the
        // test by then.
        return loaded.value_or(std::nullopt);
    }
    /// The store of a copy of the game that plays without saving.
    DesktopSessionStore ReadOnlyStore() {
        // The store is built straight in the caller's variable, so it need not be movable.
        return DesktopSessionStore(file, queue, DesktopSessionStore::Places::SecretStoreOrFile,
                                   DesktopSessionStore::Access::ReadOnly);
    }

    Engine::LogCapture log;
    Engine::MainThreadQueue queue;
    Testing::TempFolder folder;
    // Declared after the folder it is built from. Nothing here creates "Pounce"; that is left to
    // the store or to the test.
    std::filesystem::path file = folder / "Pounce" / "session.json";
};

class WithoutSecretServiceTest : public DesktopSessionStoreTest {
protected:
    // Takes the bus address away for as long as the fixture lives, so each store made in these
    // tests falls back on the file.
    Testing::ScopedEnvironment noBus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
};

TEST_F(WithoutSecretServiceTest, TheSessionGoesToAnOwnerOnlyFileOfItsOwnUntilCleared) {
    {
        DesktopSessionStore store(file, queue);
        store.Save(kSession);
    }
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner, nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(LoadedByANewStore(), kSession);
    // Nothing else may be left beside the store's own folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Pounce"});

    {
        DesktopSessionStore store(file, queue);
        store.Clear();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LoadedByANewStore(), std::nullopt);
    // The token must not reach the log, whether on saving, loading or clearing.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(kSession.refreshToken), std::string::npos) << line;
    }
}

TEST_F(WithoutSecretServiceTest, CallsTakeEffectInTheOrderTheyWereMade) {
    const StoredSession& later = kLaterSession;
    {
        DesktopSessionStore store(file, queue);
        store.Save(kSession);
        store.Clear();
        // If the Clear ran after this Save, no session would be left.
        store.Save(later);
    }
    EXPECT_EQ(LoadedByANewStore(), later);
    {
        DesktopSessionStore store(file, queue);
        store.Save(kSession);
        // The file holds the later session from the block above, so an empty result needs this
        // Clear to run last.
        store.Clear();
    }
    EXPECT_EQ(LoadedByANewStore(), std::nullopt);
}

/// What a session file may hold after a crash or a hand edit.
const std::vector<std::string> kDamagedFiles{"{\"refreshToken\": \"AMf-half", "[]", R"({"userId": "u"})", ""};

TEST_F(WithoutSecretServiceTest, ADamagedFileReadsAsSignedOutAndIsRemoved) {
    // A text cut off in the middle, JSON of the wrong kind, an object without a token, and an
    // empty file.
    for (const std::string& damaged : kDamagedFiles) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << damaged;
        log.Clear();
        EXPECT_EQ(LoadedByANewStore(), std::nullopt) << damaged;
        EXPECT_FALSE(std::filesystem::exists(file)) << damaged;
        ASSERT_EQ(log.Errors().size(), 1u) << damaged;
        // The error must not quote the file: the first of the damaged texts holds the start of a
        // token.
        EXPECT_EQ(log.Errors()[0].find("AMf"), std::string::npos);
    }
}

TEST_F(WithoutSecretServiceTest, ItsLinesNameTheFileUnderTheHomeFolderAsTilde) {
    // With the home set to the temporary folder, the session file lies at ~/Pounce/session.json.
    const Testing::ScopedEnvironment home{"HOME", folder.Path().c_str()};
    // A folder in the file's place, not empty: it can be neither read nor removed.
    std::filesystem::create_directories(file / "inside");
    EXPECT_EQ(LoadedByANewStore(), std::nullopt);
    const std::vector<std::string> lines = log.Texts();
    // One line for the fallback on the file, one for the failed read and one for the failed
    // removal; the lines are indexed next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "No secret store on this desktop: the sign-in is kept in ~/Pounce/session.json");
    EXPECT_EQ(lines[1], "The kept sign-in ~/Pounce/session.json could not be read: signed out");
    EXPECT_EQ(lines[2].rfind("The kept sign-in ~/Pounce/session.json could not be removed: ", 0), 0u) << lines[2];
}

TEST_F(WithoutSecretServiceTest, AReadOnlyStoreLoadsTheKeptSessionButNeverSavesOrClearsIt) {
    // Written by the vault directly, since a read-only store cannot put a session there.
    FileSessionVault(file).Save(kSession);
    const std::string kept = Testing::ReadText(file);
    {
        DesktopSessionStore store = ReadOnlyStore();
        EXPECT_EQ(Loaded(store), kSession);
        store.Save(kLaterSession);
        store.Clear();
    }
    // A Save that worked would change the text, and a Clear would take the file away.
    EXPECT_EQ(Testing::ReadText(file), kept);
}

TEST_F(WithoutSecretServiceTest, AReadOnlyStoreReadsADamagedFileAsSignedOutAndLeavesItAsItIs) {
    for (const std::string& damaged : kDamagedFiles) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << damaged;
        log.Clear();
        {
            DesktopSessionStore store = ReadOnlyStore();
            EXPECT_EQ(Loaded(store), std::nullopt) << damaged;
        }
        EXPECT_EQ(Testing::ReadText(file), damaged) << "the copy that saves decides what becomes of it";
        ASSERT_EQ(log.Errors().size(), 1u) << damaged;
        EXPECT_EQ(log.Errors()[0].find("AMf"), std::string::npos);
    }
}

class WithSecretServiceTest : public DesktopSessionStoreTest {
protected:
    void SetUp() override {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // A fatal failure in SetUp keeps the test body from running. An unset address and an empty
        // one both count as no bus.
        ASSERT_TRUE(bus && *bus) << "no session bus: run this program through tests/support/with-secret-service.sh "
                                    "(ctest does)";
    }
    /// The throw-away home of the wrapper, where the keyring lives.
    std::filesystem::path Home() const { return std::getenv("HOME"); }
};

TEST_F(WithSecretServiceTest, TheSessionIsKeptInTheSecretStoreAndInNoFile) {
    {
        DesktopSessionStore store(file, queue);
        // The keyring outlives a single test, so a session from an earlier one may still be there.
        store.Clear();
        store.Save(kSession);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LoadedByANewStore(), kSession);
    // The keyring's own files lie under this home, so this also checks that they do not hold the
    // token as plain text.
    EXPECT_TRUE(FilesHolding(Home(), kSession.refreshToken).empty());
    EXPECT_TRUE(FilesHolding(folder.Path(), kSession.refreshToken).empty());
    EXPECT_TRUE(log.Contains("The sign-in is kept in the desktop's secret store"));

    {
        DesktopSessionStore store(file, queue);
        store.Clear();
    }
    EXPECT_EQ(LoadedByANewStore(), std::nullopt);
}

TEST_F(WithSecretServiceTest, ASessionFileOfARunWithoutSecretStoreIsTakenInAndRemoved) {
    {
        DesktopSessionStore store(file, queue);
        // With the secret store emptied, the session loaded below can only come from the file.
        store.Clear();
    }
    FileSessionVault(file).Save(kSession);
    ASSERT_TRUE(std::filesystem::exists(file));

    // This load moves the session into the secret store and removes the file, so the second load
    // has no file left to read.
    EXPECT_EQ(LoadedByANewStore(), kSession);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LoadedByANewStore(), kSession) << "now from the secret store";
}

TEST_F(WithSecretServiceTest, AReadOnlyStoreNeitherTakesAFileInNorChangesTheSecretStore) {
    {
        DesktopSessionStore store(file, queue);
        store.Clear();
        store.Save(kSession);
    }
    // The two places hold different sessions, so the answer shows which one was read.
    FileSessionVault(file).Save(kLaterSession);
    {
        DesktopSessionStore store = ReadOnlyStore();
        EXPECT_EQ(Loaded(store), kSession) << "the secret store first";
        store.Clear();
    }
    EXPECT_EQ(LoadedByANewStore(), kSession) << "not cleared";
    // The load just above was by a store that may write, and it left the file alone: a file is
    // taken in only when the secret store is empty.
    ASSERT_TRUE(std::filesystem::exists(file));

    {
        DesktopSessionStore store(file, queue);
        store.Clear();
    }
    FileSessionVault(file).Save(kLaterSession);
    {
        DesktopSessionStore store = ReadOnlyStore();
        EXPECT_EQ(Loaded(store), kLaterSession) << "the file, with the secret store empty";
        store.Save(kSession);
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << "left where it was";
    // With the file gone, the secret store is the only place left to load from. An empty answer
    // shows that neither the load nor the Save wrote to it.
    std::filesystem::remove(file);
    EXPECT_EQ(LoadedByANewStore(), std::nullopt) << "nothing was put into the secret store";
}

} // namespace
