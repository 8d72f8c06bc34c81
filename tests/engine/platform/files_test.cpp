#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/app.h"
#include "engine/platform/alert_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sqlite_prefs.h"
#include "engine/render/image.h"

namespace perch {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A save folder beside a folder of someone else's, which nothing that the game does may change.
struct Ground : testing::Test {
  Ground() {
    fs::create_directories(save);
    fs::create_directories(elsewhere);
    std::ofstream(precious) << "mine";
  }

  // Where the game would write, a link to the precious file.
  void Plant(const fs::path& at) {
    fs::create_directories(at.parent_path());
    fs::create_symlink(precious, at);
  }

  bool Untouched() const { return Content(precious) == "mine"; }

  App app;
  TemporaryFolder temporary;
  fs::path save = temporary.Path() / "save";
  fs::path elsewhere = temporary.Path() / "elsewhere";
  fs::path precious = elsewhere / "precious";
  AlertFolder alerts{save};
  NotificationRequest request{.Id = "a", .DueUnixSeconds = 4'000'000'000, .Title = "Pip"};
};

TEST_F(Ground, ADraftIsAlwaysANewPlainFile) {
  const fs::path alert = save / "Alerts/pending/alert-61";
  const std::string draft = "draft-" + std::to_string(getpid());
  const struct {
    fs::path draft;
    fs::path written;
    std::function<void()> write;
  } cases[] = {
      {save / "prefs.backup.db.part", save / "prefs.backup.db",
       [&] { Files::WriteSafely(save / "prefs.backup.db", "backup"); }},
      {save / "Drawings/hat_3.jpg.new.part", save / "Drawings/hat_3.jpg.new",
       [&] { Files::WriteSafely(save / "Drawings/hat_3.jpg.new", "picture"); }},
      {save / "shot.png.part", save / "shot.png",
       [&] { EXPECT_TRUE(Image(2, 2).Save(save / "shot.png")); }},
      {save / "Alerts" / draft, alert, [&] { alerts.Put(request); }},
      {save / "Alerts" / draft, save / "Alerts/shown/alert-61",
       [&] { alerts.KeepReceipt("a", "receipt"); }},
  };
  for (const auto& write : cases) {
    SCOPED_TRACE(write.written);
    Plant(write.draft);
    write.write();
    EXPECT_TRUE(Untouched());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(write.written)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(write.draft)));
  }
}

TEST_F(Ground, ALinkInThePlaceOfAFileIsNeitherReadNorFollowed) {
  Plant(save / "prefs.backup.db");
  EXPECT_EQ(Files::Read(save / "prefs.backup.db"), std::nullopt);
  Files::WriteSafely(save / "prefs.backup.db", "backup");
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(Files::Read(save / "prefs.backup.db"), "backup");
}

TEST_F(Ground, OnlyTheAlertsOfTheGameAreTakenAndNeverThroughALink) {
  std::ofstream(elsewhere / "alert-61") << "theirs";
  for (const char* folder : {"pending", "shown"}) {
    fs::create_directories(save / "Alerts");
    fs::create_directory_symlink(elsewhere, save / "Alerts" / folder);
  }
  EXPECT_THAT(alerts.TakeReceipts(), ElementsAre());
  alerts.TakeAll();
  EXPECT_FALSE(alerts.Take("a"));
  EXPECT_THAT(alerts.Pending(), ElementsAre());
  EXPECT_THROW(alerts.Put(request), std::runtime_error);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(Content(elsewhere / "alert-61"), "theirs");

  // In folders of its own, a stranger's file stays beside the game's.
  fs::remove_all(save / "Alerts");
  alerts.Put(request);
  alerts.KeepReceipt("a", "receipt");
  for (const char* folder : {"pending", "shown"}) {
    std::ofstream(save / "Alerts" / folder / "notes.txt") << "theirs";
  }
  alerts.TakeAll();
  EXPECT_THAT(alerts.TakeReceipts(), ElementsAre("receipt"));
  for (const char* folder : {"pending", "shown"}) {
    EXPECT_EQ(Files::Read(save / "Alerts" / folder / "notes.txt"), "theirs");
    EXPECT_FALSE(fs::exists(save / "Alerts" / folder / "alert-61"));
  }
}

// A pipe in the place of a file of the save blocks whoever opens it to read, until something
// writes; and nothing ever will.
TEST_F(Ground, NoReadWaitsOnAPipe) {
  const auto pipe = [&](const fs::path& at) {
    fs::create_directories(at.parent_path());
    ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
  };
  const struct {
    fs::path pipe;
    std::function<void()> read;
  } cases[] = {
      {save / "prefs.backup.db", [&] { InstallSaveFolder(save); }},
      {save / "prefs.db", [&] { InstallSaveFolder(save); }},
      {save / "prefs.db-wal", [&] { InstallSaveFolder(save); }},
      {save / "lock", [&] { InstallSaveFolder(save); }},
      {save / "Drawings/hat_3.jpg",
       [&] { EXPECT_FALSE(Image::SizeOf(save / "Drawings/hat_3.jpg")); }},
      {save / "Drawings/hat_3.jpg",
       [&] { EXPECT_FALSE(Image::Load(save / "Drawings/hat_3.jpg")); }},
      {save / "Alerts/pending/alert-61", [&] { EXPECT_THAT(alerts.Pending(), ElementsAre()); }},
      {save / "Alerts/shown/alert-61", [&] { EXPECT_THAT(alerts.TakeReceipts(), ElementsAre()); }},
  };
  for (const auto& read : cases) {
    SCOPED_TRACE(read.pipe);
    fs::remove_all(save);
    pipe(read.pipe);
    EXPECT_EXIT(
        {
          alarm(5);
          read.read();
          std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
  }
}

TEST(Files, APathIsInsideAFolderByWhereItLeads) {
  const TemporaryFolder temporary;
  const fs::path save = temporary.Path() / "save";
  fs::create_directories(save / "Drawings");
  fs::create_directory_symlink(save, temporary.Path() / "link");
  const std::pair<fs::path, bool> cases[] = {
      {save / "prefs.db", true},
      {save / "Drawings/../prefs.db", true},
      {save / "new/folder/shot.png", true},
      {temporary.Path() / "link/prefs.db", true},
      {save, true},
      {temporary.Path() / "save-shots/shot.png", false},
      {save / "../shot.png", false},
  };
  for (const auto& [path, inside] : cases) EXPECT_EQ(Files::IsInside(path, save), inside) << path;
}

}  // namespace
}  // namespace perch
