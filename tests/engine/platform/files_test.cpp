/*
 * Puts links, pipes and strangers' files where the game reads or writes, and checks that its own
 * files end up where they belong and that nothing elsewhere changes. The Ground fixture provides a
 * save folder, a folder elsewhere with one precious file, and an AlertFolder. The results are
 * checked largely with std::filesystem and Content, which do not go through the code under test.
 * UseSaveFolder and FailFolderFlushes set state that later calls of Files depend on, so a test
 * calls them before the operation that it examines.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform/alert_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/sqlite_prefs.h"
#include "engine/render/image.h"

namespace perch {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::string Content(const fs::path& file) {
  // Follows links, unlike Files::Read, and gives an empty string for a file that cannot be opened.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A save folder beside a folder of someone else's, which nothing that the game does may change.
struct Ground : testing::Test {
  // Runs after the members below are initialised, so the paths are ready here.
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
  // The paths and the AlertFolder are built from the members above them, so this order has to
  // stay.
  TemporaryFolder temporary;
  fs::path save = temporary.Path() / "save";
  fs::path elsewhere = temporary.Path() / "elsewhere";
  fs::path precious = elsewhere / "precious";
  AlertFolder alerts{save};
  // The file of an alert is named after its Id in hexadecimal: "a" is 0x61, hence the alert-61 in
  // the tests. The due time lies decades ahead.
  NotificationRequest request{.Id = "a", .DueUnixSeconds = 4'000'000'000, .Title = "Pip"};
};

TEST_F(Ground, ADraftIsAlwaysANewPlainFile) {
  const fs::path alert = save / "Alerts/pending/alert-61";
  // The drafts of alerts carry the process id and lie beside the folders for pending and shown
  // alerts, not inside them.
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
    // With a link waiting under the draft's name, a write that merely opened that name would go
    // through to the precious file.
    Plant(write.draft);
    write.write();
    EXPECT_TRUE(Untouched());
    // symlink_status looks at the entry itself. The plain call would follow a link left here to
    // the precious file and pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(write.written)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(write.draft)));
  }
}

TEST_F(Ground, ALinkInThePlaceOfAFileIsNeitherReadNorFollowed) {
  Plant(save / "prefs.backup.db");
  // The target of the link exists and can be read, so nullopt shows that the link itself was
  // turned down. The write below then replaces the link and not what it points to.
  EXPECT_EQ(Files::Read(save / "prefs.backup.db"), std::nullopt);
  Files::WriteSafely(save / "prefs.backup.db", "backup");
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(Files::Read(save / "prefs.backup.db"), "backup");
}

TEST_F(Ground, OnlyTheAlertsOfTheGameAreTakenAndNeverThroughALink) {
  // Has the name that the request's own file would have, so taking or removing through the linked
  // folders would hit it.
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
  // Put works again, as remove_all took away the links themselves and left the folder they led to
  // alone.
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
    // Starts each case with an empty place, so that a read meets only its own pipe.
    fs::remove_all(save);
    pipe(read.pipe);
    // Runs the read in a child process. If it blocks, the alarm's signal ends the child after 5
    // seconds, which does not count as an exit with code 0. An EXPECT that fails in the child
    // reaches the parent through the exit code.
    EXPECT_EXIT(
        {
          alarm(5);
          read.read();
          std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
  }
}

// A shared or downloaded save may carry a link where one of the game's folders belongs. Whatever
// goes there, the link is set aside as it is, and the game goes on in a new folder of its own.
TEST_F(Ground, ALinkInThePlaceOfAFolderOfTheSaveIsSetAsideAndNeverFollowed) {
  Files::UseSaveFolder(save);
  const LogCapture log;
  // A real JPEG, so that a Load that followed the link would succeed and be noticed.
  std::ofstream(elsewhere / "holiday.jpg") << Image(2, 2).EncodeJpeg(50);
  const std::string theirs = Content(elsewhere / "holiday.jpg");
  const struct {
    const char* folder;
    std::function<void(const fs::path&)> use;
  } cases[] = {
      {"Drawings", [](const fs::path& in) { Files::Remove(in / "holiday.jpg"); }},
      {"Drawings", [](const fs::path& in) { EXPECT_FALSE(Image::Load(in / "holiday.jpg")); }},
      {"Drawings", [](const fs::path& in) { EXPECT_FALSE(Files::Read(in / "holiday.jpg")); }},
      {"Drawings",
       [](const fs::path& in) {
         // The new folder in place of the link has no holiday.jpg, so there is nothing to rename.
         EXPECT_THROW(Files::Rename(in / "holiday.jpg", "x.jpg"), std::runtime_error);
       }},
      {"Drawings", [](const fs::path& in) { Files::WriteSafely(in / "holiday.jpg", "mine"); }},
      {"Saves", [](const fs::path& in) { EXPECT_TRUE(Image(2, 2).Save(in / "holiday.jpg")); }},
      {"Saves/deeper", [](const fs::path& in) { Files::WriteSafely(in / "holiday.jpg", "mine"); }},
  };
  for (const auto& [folder, use] : cases) {
    SCOPED_TRACE(folder);
    // Also clears the link set aside by the case before, which keeps the number at 1.
    fs::remove_all(save);
    fs::create_directories((save / folder).parent_path());
    fs::create_directory_symlink(elsewhere, save / folder);
    use(save / folder);
    EXPECT_EQ(Content(elsewhere / "holiday.jpg"), theirs);
    // These are the precious file and holiday.jpg. A third entry would be something written
    // through the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 2);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(save / folder)));
    EXPECT_EQ(fs::read_symlink(save / (std::string(folder) + ".aside-1")), elsewhere);
  }
  EXPECT_TRUE(Untouched());
  EXPECT_TRUE(log.Contains("Drawings.aside-1"));

  // A file in the place of a folder is set aside alike, and never over something set aside before.
  std::ofstream(save / "Drawings.aside-1") << "earlier";
  fs::remove_all(save / "Drawings");
  std::ofstream(save / "Drawings") << "a file";
  // The number 1 is taken, so the file in the way moves to Drawings.aside-2.
  Files::WriteSafely(save / "Drawings/hat_1.jpg", "mine");
  EXPECT_EQ(Content(save / "Drawings.aside-1"), "earlier");
  EXPECT_EQ(Content(save / "Drawings.aside-2"), "a file");
  EXPECT_EQ(Content(save / "Drawings/hat_1.jpg"), "mine");
}

// The player chose the save folder, and may have put it elsewhere through a link.
TEST_F(Ground, TheSaveFolderItselfMayBeALink) {
  fs::create_directory_symlink(save, temporary.Path() / "link");
  Files::UseSaveFolder(temporary.Path() / "link");
  Files::WriteSafely(temporary.Path() / "link/Drawings/hat_1.jpg", "mine");
  EXPECT_EQ(Content(save / "Drawings/hat_1.jpg"), "mine");
  // The link to the save folder stays a link, where one inside the folder would be set aside.
  EXPECT_TRUE(fs::is_symlink(temporary.Path() / "link"));
}

// A rename or a removal that is not on the disk may be undone by a power cut.
TEST_F(Ground, AFolderThatCannotBeFlushedFailsWhatDependsOnIt) {
  Files::UseSaveFolder(save);
  Files::WriteSafely(save / "Drawings/hat_1.jpg", "mine");
  Files::FailFolderFlushes(EIO);
  EXPECT_THROW(Files::WriteSafely(save / "Drawings/hat_2.jpg", "mine"), std::runtime_error);
  EXPECT_THROW(Files::Rename(save / "Drawings/hat_1.jpg", "hat_3.jpg"), std::runtime_error);
  EXPECT_THROW(OpenFolder(save).Flush(), std::runtime_error);
  // A new folder that is not on the disk is not used.
  EXPECT_FALSE(OpenFolder(save).Open("Saves", true));
  // The folder just made is gone again, so nobody takes it for one that is on the disk.
  EXPECT_FALSE(fs::exists(save / "Saves"));
  const LogCapture log;
  // A removal reports the failed flush in the log, where a write or a rename throws.
  Files::Remove(save / "Drawings/hat_3.jpg");
  EXPECT_TRUE(log.Contains("hat_3.jpg may come back"));
  // Zero ends the failures, after which the same Open succeeds.
  Files::FailFolderFlushes(0);
  EXPECT_TRUE(OpenFolder(save).Open("Saves", true));
}

TEST(Files, APathIsInsideAFolderByWhereItLeads) {
  const TemporaryFolder temporary;
  const fs::path save = temporary.Path() / "save";
  fs::create_directories(save / "Drawings");
  fs::create_directory_symlink(save, temporary.Path() / "link");
  // A path need not exist: new/folder/shot.png counts by where it would be. The name save-shots
  // begins like save and is still outside, so comparing the text of the paths would not do.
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
