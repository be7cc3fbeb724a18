/*
 * Tests write with one store instance and open another on the same path to see what has reached
 * the file. The fixture collects log lines in errors, so a test can demand one message or none at
 * all. Trouble comes from a full disk, an unreadable file and a read-only folder. Waits for the
 * disk are measured as the growth of a process-wide count since a DiskSyncs was made.
 */
#include "engine/storage/key_value_store.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "disk_syncs.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/data_folder.h"
#include "support/full_disk.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
  StoreTest() {
    SetLogSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
  }
  // The store closes first, while the sink can still take what it logs; the sink must then go, as
  // it holds a pointer to this fixture.
  ~StoreTest() override {
    store.reset();
    ResetPerRunState();
    SetLogSink({});
  }

  /// What another instance of the game would find.
  std::unique_ptr<KeyValueStore> Opened() {
    auto opened = std::make_unique<KeyValueStore>();
    opened->Open(path);
    return opened;
  }

  // In a URI, ?, # and % have meanings of their own, so the path must reach the file system
  // literally.
  const std::string path = DataFolder::Path() + "/odd ?#% name.db";
  const std::string huge = std::string(1 << 20, 'x');
  std::vector<std::string> errors;
  std::unique_ptr<KeyValueStore> store;
};

TEST_F(StoreTest, WritesShowAtOnceAndReachTheFileWithTheFlush) {
  // The explicit length keeps the NUL from ending the string: 23 characters, the NUL and a byte
  // that is not valid UTF-8 make 25.
  const std::string text("'; DROP TABLE settings;\0\xFF", 25);
  store = Opened();
  store->SetString(text, text);
  store->SetString("digits", "12");
  store->SetInt("int", -7);
  store->SetFloat("whole", 2);
  store->SetFloat("nan", NAN);
  EXPECT_EQ(store->GetInt("int"), -7);
  EXPECT_FALSE(Opened()->HasKey("int"));

  store->Flush();
  const auto next = Opened();
  EXPECT_EQ(next->GetString(text), text);
  EXPECT_EQ(next->GetInt("int"), -7);
  // A string of digits is not converted, so the caller's default comes back.
  EXPECT_EQ(next->GetInt("digits", 5), 5);
  EXPECT_EQ(next->GetFloat("whole"), 2);
  EXPECT_TRUE(std::isnan(next->GetFloat("nan")));

  store->DeleteAll();
  store->SetInt("int", 1);
  // No flush came before this: closing the store must write out both the deletion and the new
  // value.
  store.reset();
  EXPECT_FALSE(Opened()->HasKey("whole"));
  EXPECT_EQ(Opened()->GetInt("int"), 1);
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(StoreTest, UnreadableFilesAreSetAsideWithoutReplacingEachOther) {
  // The second pass finds the first pass's file still there, so the name must move on to -2.
  for (const char* aside : {".unreadable", ".unreadable-2"}) {
    errors.clear();
    std::ofstream(path) << huge;
    store = Opened();
    EXPECT_THAT(errors, ElementsAre(HasSubstr(path + aside)));
    EXPECT_EQ(fs::file_size(path + aside), huge.size());

    store->SetInt("a", 1);
    store.reset();
    EXPECT_EQ(Opened()->GetInt("a"), 1);
  }
}

TEST_F(StoreTest, FailedCommitIsReportedAndTakenBack) {
  store = Opened();
  store->SetInt("a", 1);
  ASSERT_TRUE(store->Commit());
  {
    const FullDisk full;
    store->SetInt("a", 2);
    store->SetString("b", huge);
    EXPECT_FALSE(store->Commit());
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save")));
  // A failed commit is undone in memory too: the old 1 returns and the new key is gone.
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(Opened()->GetInt("a"), 1);
}

TEST_F(StoreTest, FailedFlushIsReportedOnceAndMadeUpFor) {
  store = Opened();
  {
    const FullDisk full;
    store->SetString("b", huge);
    for (int frame = 1; frame <= 3; ++frame) {
      store->SetInt("a", frame);
      store->Flush();
    }
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot save")));
  // Unlike a failed commit, a failed flush keeps its values, and the next one that succeeds writes
  // them all.
  EXPECT_EQ(store->GetInt("a"), 3);
  EXPECT_FALSE(Opened()->HasKey("a"));

  store->SetInt("c", 1);
  store->Flush();
  EXPECT_EQ(Opened()->GetString("b"), huge);
}

TEST_F(StoreTest, FramesThatWriteDoNotWaitForTheDiskButACommitDoes) {
  store = Opened();
  const DiskSyncs drag;
  for (int frame = 1; frame <= 30; ++frame) {
    store->SetInt("volume", frame);
    store->Flush();
  }
  EXPECT_EQ(drag.Count(), 0);
  EXPECT_EQ(Opened()->GetInt("volume"), 30) << "that is what a program that is killed leaves";
  // Nothing has changed since the last flush, and this quiet one is where the wait happens.
  store->Flush();
  EXPECT_GT(drag.Count(), 0) << "the drag is over";

  const DiskSyncs idle;
  store->Flush();
  EXPECT_EQ(idle.Count(), 0);

  const DiskSyncs endless;
  for (int frame = 1; frame <= 90; ++frame) {
    store->SetInt("clock", frame);
    store->Flush();
  }
  // A value that changes in every frame gives no quiet flush, so some waits must come anyway, but
  // few.
  EXPECT_GT(endless.Count(), 0);
  EXPECT_LE(endless.Count(), 4);

  const DiskSyncs save;
  store->SetString("gamedata:profiles", "{}");
  ASSERT_TRUE(store->Commit());
  EXPECT_GT(save.Count(), 0);
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(StoreTest, TwoInstancesKeepEachOthersKeysAndTheLastWriteWins) {
  store = Opened();
  store->SetInt("shared", 1);
  store->Flush();
  const auto other = Opened();
  other->SetInt("shared", 2);
  other->SetInt("theirs", 3);
  other->Flush();

  // The file holds 2 by now; skipping this write because it equals the remembered 1 would leave
  // the other's value.
  store->SetInt("shared", 1);  // No change, as far as this instance knows.
  store->Flush();
  EXPECT_EQ(Opened()->GetInt("shared"), 1);
  EXPECT_EQ(store->GetInt("theirs"), 3);
}

// The name has it run, and fork, before other tests have started threads.
using StoreDeathTest = StoreTest;

TEST_F(StoreDeathTest, ReadOnlyFolderStillGivesItsValues) {
  Opened()->SetInt("a", 1);
  fs::permissions(DataFolder::Path(), fs::perms(0555));
  const auto playAsOrdinaryUser = [&] {
    constexpr uid_t kNobody = 65534;
    // Root ignores permission bits, so the child gives up its rights; the parent keeps them and
    // can restore the folder below.
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    store = Opened();
    store->SetInt("a", 2);
    // The messages are counted before the commit, which may add its own.
    return errors.size() == 1 && !store->Commit() && store->GetInt("a") == 1;
  };
  EXPECT_EXIT(_exit(playAsOrdinaryUser() ? 0 : 1), testing::ExitedWithCode(0), "");
  fs::permissions(DataFolder::Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace quorvel
