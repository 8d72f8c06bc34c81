/*
 * Runs games on a store in a temporary folder and checks what the next start finds after a
 * restart, a kill, a full disk, damage or a file that does not belong there. A SavingGame installs
 * the folder, takes values through Prefs and saves what is outstanding when it is destroyed, so
 * the braces around one mark where a game ends. PlayTwice leaves different ages in the backup and
 * the store, and the age read at the next start tells which was used. Starts that might hang or
 * need less memory run in child processes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/memory_prefs.h"
#include "engine/platform/sqlite_database.h"
#include "engine/platform/sqlite_prefs.h"

namespace perch {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Looks at the entry itself, so a link counts even when its target is missing. An absent file
// gives false and does not throw.
bool Exists(const fs::path& file) {
  std::error_code missing;
  return fs::exists(fs::symlink_status(file, missing));
}

// A game that keeps its store in a folder.
struct SavingGame : App {
  explicit SavingGame(const fs::path& folder) { InstallSaveFolder(folder); }

  // Members are built before the body of the constructor runs, so this also catches what
  // InstallSaveFolder logs.
  LogCapture log;
};

// Makes every write beyond that size of file fail, as on a full disk.
class DiskLimit {
public:
  // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, which the code under test gets to see.
  explicit DiskLimit(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Lowers the soft limit only, so that the destructor can raise it again.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

private:
  sighandler_t _handler;
  rlimit _before{};
};

// Makes allocations beyond that much memory fail, except where the address sanitizer, which
// reserves much more at the start, is watching.
void LimitMemory(rlim_t bytes) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  return;
#endif
#endif
  // Lowers the hard limit too, which an ordinary process cannot raise again, so this belongs in a
  // child process.
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_AS, &limit);
}

class Store : public testing::Test {
protected:
  // Leaves "age" at 5 in the backup and at 6 in the store.
  void PlayTwice() {
    // A start makes the backup from the store as it finds it. The second start copies the 5, and
    // only then does the store go on to 6.
    for (int age : {5, 6}) {
      SavingGame game(folder);
      Prefs::SetInt("age", age);
    }
  }

  TemporaryFolder temporary;
  fs::path folder = temporary.Path() / "save";
  fs::path store = folder / SqlitePrefs::STORE_NAME;
};

TEST_F(Store, EveryKindOfValueSurvivesARestart) {
  // The length has to be given, because a plain literal would end at the zero byte: 23 characters,
  // the zero and 3 bytes of UTF-8 make 27.
  const std::string awkward("'; DROP TABLE prefs; --\0한", 27);
  {
    SavingGame game(folder);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("whole float", 2);
    Prefs::SetString("digits", "0012");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    // Comes after the Save, so it is the end of the game that has to write it.
    Prefs::DeleteKey("gone");
  }
  SavingGame game(folder);
  EXPECT_EQ(Prefs::All(), (PrefValues{{"int", -7},
                                      {"whole float", 2.f},
                                      {"digits", "0012"},
                                      {"empty", ""},
                                      {awkward, awkward}}));
  // A string of digits stays a string, so GetInt gives the default.
  EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
}

TEST(Prefs, WritesWaitForASaveAPauseOrTheEndOfAGroup) {
  App app;
  const auto memory = std::make_shared<MemoryPrefs>();
  Prefs::Use(memory);
  Prefs::SetInt("a", 1);
  EXPECT_EQ(memory->Commits, 0);
  app.SetPaused(true);
  EXPECT_EQ(memory->Commits, 1);
  {
    const Prefs::OneSave together;
    Prefs::SetInt("b", 1);
    // Held back by the group, whose end commits once, with both b and c.
    Prefs::Save();
    Prefs::SetInt("c", 1);
  }
  EXPECT_EQ(memory->Commits, 2);
  EXPECT_EQ(memory->Saved.size(), 3u);
}

TEST_F(Store, AKillKeepsEverySaveAndNeverHalfOfOne) {
  for (int round = 1; round <= 5; ++round) {
    int saves[2];
    ASSERT_EQ(pipe(saves), 0);
    const pid_t child = fork();
    if (child == 0) {
      SavingGame game(folder);
      // Goes on from the number that the last round left. The write to the pipe follows the Save,
      // so the parent hears only of numbers that are already saved.
      for (int n = Prefs::GetInt("first") + 1;; ++n) {
        Prefs::SetInt("first", n);
        Prefs::SetInt("second", n);
        if (!Prefs::Save() || write(saves[1], &n, sizeof n) < 0) _exit(1);
      }
    }
    // The parent has to close its own writing end, or its reads would not meet the end of the pipe
    // when the child dies.
    close(saves[1]);
    int confirmed = 0;
    for (int i = 0; read(saves[0], &confirmed, sizeof confirmed) > 0; ++i) {
      // Round 1 kills after the fourth number, round 2 after the seventh. Numbers that the child
      // still sends before the signal lands are read as well.
      if (i == round * 3) kill(child, SIGKILL);
    }
    close(saves[0]);
    waitpid(child, nullptr, 0);

    SavingGame game(folder);
    ASSERT_GT(confirmed, 0);
    // The store may be ahead of the last confirmed number, if the kill fell between the save and
    // the pipe. The two keys are set one after the other but saved together, so a difference would
    // mean half a save.
    EXPECT_GE(Prefs::GetInt("first"), confirmed);
    EXPECT_EQ(Prefs::GetInt("first"), Prefs::GetInt("second"));
  }
}

TEST_F(Store, ADamagedStoreIsSetAsideAndTheBackupTakesItsPlace) {
  // The last kind leaves the header of the database intact, so that opening the file is not enough
  // to notice the damage.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(4096, 64, 64, '\xff'); }};
  // The folder is kept between the rounds, so the stores set aside count up from 1 to 4.
  int number = 0;
  for (const auto& damage : damages) {
    PlayTwice();
    std::string bytes = *Files::Read(store);
    damage(bytes);
    Files::WriteSafely(store, bytes);

    App app;
    LogCapture log;
    InstallSaveFolder(folder);
    EXPECT_EQ(Prefs::GetInt("age"), 5);
    EXPECT_TRUE(log.Contains("The backup from the last start has taken its place"));
    EXPECT_EQ(Files::Read(store.string() + ".damaged-" + std::to_string(++number)), bytes);
  }
}

TEST_F(Store, WithTheBackupDamagedTooTheGameStartsAfreshAndKeepsBoth) {
  PlayTwice();
  Files::WriteSafely(store, "the damaged store");
  Files::WriteSafely(folder / SqlitePrefs::BACKUP_NAME, "the damaged backup");
  SavingGame game(folder);
  EXPECT_TRUE(Prefs::All().empty());
  EXPECT_EQ(Files::Read(store.string() + ".damaged-1"), "the damaged store");
  EXPECT_EQ(Files::Read(store.string() + ".damaged-2"), "the damaged backup");
}

TEST_F(Store, AFullDiskIsReportedOnceAndSpoilsNothing) {
  PlayTwice();
  {
    SavingGame game(folder);
    Files::WriteSafely(folder / "picture", "old");
    {
      // Ends with this block, before the game does, so that the game's last save has room again
      // and can write the long value.
      const DiskLimit full(20'000);
      Prefs::SetString("long", std::string(100'000, 'x'));
      EXPECT_FALSE(Prefs::Save());
      EXPECT_FALSE(Prefs::Save());
      EXPECT_THROW(Files::WriteSafely(folder / "picture", std::string(100'000, 'x')),
                   std::runtime_error);
    }
    EXPECT_THAT(game.log.Errors, testing::ElementsAre(HasSubstr("Could not save the game")));
    EXPECT_EQ(Files::Read(folder / "picture"), "old");
  }
  SavingGame game(folder);
  EXPECT_EQ(Prefs::GetInt("age"), 6);
  EXPECT_EQ(Prefs::GetString("long").size(), 100'000u) << "It is saved once there is room again.";
}

TEST_F(Store, AStoreThatIsNotTheGamesIsSetAsideAndTheBackupTakesItsPlace) {
  const std::function<void()> replacements[] = {
      [&] {
        fs::remove(store);
        SqliteDatabase other(store);
        other.Run("CREATE TABLE notes (text)");
        other.Run("INSERT INTO notes VALUES ('mine')");
      },
      [&] { SqliteDatabase(store).Run("DELETE FROM prefs"); },
  };
  int number = 0;
  for (const auto& replace : replacements) {
    PlayTwice();
    replace();
    {
      SavingGame game(folder);
      EXPECT_EQ(Prefs::GetInt("age"), 5);
      EXPECT_TRUE(game.log.Contains("The backup from the last start has taken its place"));
      EXPECT_TRUE(Exists(store.string() + ".damaged-" + std::to_string(++number)));
    }
    // Starts once more on the store that came from the backup, which has to hold without another
    // repair.
    SavingGame game(folder);
    EXPECT_EQ(Prefs::GetInt("age"), 5) << "The backup still holds the life.";
  }
  EXPECT_EQ(SqliteDatabase(store.string() + ".damaged-1").Run("SELECT text FROM notes"),
            SqliteDatabase::Rows{{"mine"}});
}

TEST_F(Store, AnythingButAPlainFileBesideTheStoreIsSetAsideWithIt) {
  const fs::path elsewhere = temporary.Path() / "elsewhere";
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }},
      {"link", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }},
      {"folder", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
  };
  for (const char* part : {"-journal", "-wal", "-shm"}) {
    for (const auto& [kind, plant] : kinds) {
      SCOPED_TRACE(std::string(kind) + " at " + part);
      fs::remove_all(folder);
      Files::WriteSafely(elsewhere, "not the game's");
      PlayTwice();
      plant(store.string() + part);
      // A start that waits on the pipe is ended by the alarm. Code 2 means that the first start
      // read the wrong age, code 3 that the second did or logged damage again.
      EXPECT_EXIT(
          {
            alarm(10);
            {
              SavingGame game(folder);
              if (Prefs::GetInt("age") != 5) std::exit(2);
            }
            SavingGame game(folder);
            std::exit(Prefs::GetInt("age") == 5 && !game.log.Contains("damaged") ? 0 : 3);
          },
          testing::ExitedWithCode(0), "");
      EXPECT_EQ(Files::Read(elsewhere), "not the game's");
      EXPECT_TRUE(Exists(store.string() + ".damaged-1" + part));
    }
  }
}

TEST_F(Store, AJournalThatNamesAnotherFileIsSetAsideUnread) {
  // SQLite deletes the file that a rollback journal names as its super-journal, wherever it is.
  const fs::path victim = temporary.Path() / "victim";
  Files::WriteSafely(victim, "not the game's");
  const std::string magic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  const auto bigEndian = [](uint32_t value) {
    // The highest byte comes first: 512 becomes 00 00 02 00.
    return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  };
  std::string journal =
      magic + bigEndian(0) + bigEndian(0) + bigEndian(2) + bigEndian(512) + bigEndian(4096);
  // Fills the header up to the sector size of 512 that it states, as the record starts at the next
  // sector.
  journal.resize(512);
  uint32_t checksum = 0;
  // The bytes have to be unsigned, or those above 127 would lower the sum.
  for (const unsigned char c : victim.native()) checksum += c;
  // The record holds a page number, the name, its length, the sum of its bytes and the magic
  // again. The page is (1 << 30) / 4096 + 1 = 262145, the one that SQLite keeps for its locks.
  journal += bigEndian((1u << 30) / 4096 + 1) + victim.native() +
             bigEndian(victim.native().size()) + bigEndian(checksum) + magic;
  PlayTwice();
  Files::WriteSafely(store.string() + "-journal", journal);
  SavingGame game(folder);
  EXPECT_EQ(Files::Read(victim), "not the game's");
  EXPECT_EQ(Prefs::GetInt("age"), 5);
  // The same bytes under the store's number show that the journal was moved away before SQLite
  // could play it back or delete it.
  EXPECT_EQ(Files::Read(store.string() + ".damaged-1-journal"), journal);
}

TEST_F(Store, AHugeBackupIsNeverHeldInMemory) {
  // A backup with a sparse tail of 4 GB, beside a sound store and in place of a lost one.
  const std::function<void()> stores[] = {[] {}, [&] { fs::remove(store); }};
  for (const auto& lose : stores) {
    fs::remove_all(folder);
    PlayTwice();
    // The tail takes hardly any room on the disk but would take 4 GB in memory, against the limit
    // of 1 GB below.
    fs::resize_file(folder / SqlitePrefs::BACKUP_NAME, 4ull << 30);
    lose();
    EXPECT_EXIT(
        {
          LimitMemory(1ull << 30);
          SavingGame game(folder);
          std::exit(Prefs::GetInt("age") >= 5 && game.log.Errors.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The store stays small even when it comes from the backup, so the tail is not carried over.
    EXPECT_LT(fs::file_size(store), 1u << 20);
  }
}

TEST_F(Store, ValuesFarLongerThanTheGameWritesAreNotLoaded) {
  PlayTwice();
  {
    SqliteDatabase other(store);
    // The value is one byte too long, and so is the key in the next row. The third row is exactly
    // as long as allowed and has to load.
    other.Run("INSERT INTO prefs VALUES ('huge', zeroblob(?1))",
              {SqlitePrefs::MOST_IN_A_VALUE + 1});
    other.Run("INSERT INTO prefs VALUES (?1, 1)",
              {std::string(SqlitePrefs::MOST_IN_A_KEY + 1, 'k')});
    other.Run("INSERT INTO prefs VALUES ('long', ?1)",
              {std::string(SqlitePrefs::MOST_IN_A_VALUE, 'x')});
  }
  SavingGame game(folder);
  EXPECT_EQ(Prefs::GetInt("age"), 6);
  EXPECT_FALSE(Prefs::HasKey("huge"));
  EXPECT_EQ(Prefs::All().size(), 2u) << "The age and the longest value that the game could write.";
  EXPECT_TRUE(game.log.Contains("Passed over 2 saved values"));
}

TEST_F(Store, AMomentaryLockByAnotherProgramIsWaitedFor) {
  PlayTwice();
  std::promise<void> locked;
  std::thread reader([&] {
    SqliteDatabase other(store);
    other.Run("BEGIN EXCLUSIVE");
    other.Run("SELECT count(*) FROM prefs");
    // Told only once the lock is held, so the game below starts against it and has to wait for the
    // COMMIT.
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Run("COMMIT");
  });
  locked.get_future().wait();
  EXPECT_NO_THROW({
    SavingGame game(folder);
    EXPECT_EQ(Prefs::GetInt("age"), 6);
  });
  reader.join();
}

TEST_F(Store, ASaveFolderWhosePathIsTooLongIsRefusedWithThatReason) {
  // The parts have 60 characters, well within the limit for a single name, so it is the length of
  // the whole path that is refused.
  fs::path deep = temporary.Path();
  while (deep.native().size() < 600) deep /= std::string(60, 'd');
  EXPECT_THAT([&] { SqlitePrefs prefs(deep); },
              ThrowsMessage<std::runtime_error>(HasSubstr("too long")));
}

TEST_F(Store, AFolderThatIsInUseOrUnwritableIsRefused) {
  SavingGame first(folder);
  EXPECT_THAT([&] { SqlitePrefs second(folder); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
  // The store is a file, so no folder can be made below it.
  EXPECT_THAT([&] { SqlitePrefs inAFile(store / "below"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the save folder")));
}

}  // namespace
}  // namespace perch
