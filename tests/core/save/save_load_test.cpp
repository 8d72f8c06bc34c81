/*
 * Exercises what the game keeps between runs: drawings, fruit, the language, typed texts and the
 * reset that begins a new life. A drawing lives in two places, a picture file in the Drawings
 * folder and its name in the list SvD, and many of the tests check that the two still agree after
 * a failed write, a full store or a kill. Faults come from the store's Full flag, from failing
 * folder flushes and from a hook that runs after each step of a save. FinishSavingDrawings is the
 * repair that follows a restart, and the reset tests look at the committed store and the folder
 * together.
 */
#include "core/save/save_load.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "core/save/prefs_codec.h"
#include "core/save/reset.h"
#include "core/save/save_keys.h"
#include "core/save/settings_save_load.h"
#include "core/util/text_utils.h"
#include "engine/platform/files.h"
#include "engine/platform/memory_prefs.h"
#include "engine/platform/system_language.h"
#include "engine/render/image.h"
#include "support/test_game.h"

namespace perch {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

Promise<> WritePicture(const std::string& path) {
  Files::WriteSafely(path, Image(4, 4).EncodeJpeg(50));
  return Promise<>::Resolved();
}

// Its size and quality differ from those of WritePicture, so the bytes of a file tell which save
// wrote it.
Promise<> WriteAnotherPicture(const std::string& path) {
  Files::WriteSafely(path, Image(8, 8).EncodeJpeg(90));
  return Promise<>::Resolved();
}

// Names come in whatever order the file system gives, so lists of several are compared unordered.
// Waiting .new files and folders are included, and a missing Drawings folder makes the iterator
// throw.
std::vector<std::string> PictureFiles() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(Files::SaveFolder() / "Drawings")) {
    names.push_back(file.path().filename());
  }
  return names;
}

TEST(Drawings, ANewOneReplacesTheEarlierOneOfItsName) {
  TestGame game;
  EXPECT_FALSE(SaveLoad::GetArtworks());
  // The saves make Cat_1, Dog_2, Cat_2 and Cat_3. A replacement leaves the count at two, so the
  // last Cat would be number 2 again, but Cat_2 is still listed and the number moves on. The
  // replaced name leaves its place and the new one goes to the end of the list.
  for (const char* name : {"Cat", "Dog", "Cat", "Cat"}) {
    EXPECT_TRUE(SaveLoad::SaveDrawing(WritePicture, name).IsResolved());
  }
  EXPECT_THAT(PrefsCodec::GetStringArray("SvD"), ElementsAre("Dog_2", "Cat_3"));
  EXPECT_EQ(Prefs::GetInt("NmDr"), 2);
  EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Dog_2.jpg", "Cat_3.jpg"));

  // A listed file that is no picture is left out of the artworks, and the others are still
  // returned.
  Files::WriteSafely(SaveLoad::GetSavePath("Dog_2"), "no picture");
  EXPECT_THAT(*SaveLoad::GetArtworks(), ElementsAre(testing::Field(&ArtworkData::Name, "Cat_3")));
}

// A listed drawing's name would let the new picture take its place before the store lists it, and
// a file that nothing lists may be all that is left of an earlier bird.
TEST(Drawings, ANewPictureTakesANameThatNoListedDrawingAndNoFileHas) {
  TestGame game;
  SaveLoad::SaveDrawing(WritePicture, "Dog");
  // Three numbers are taken in three ways: 2 by a picture, 3 by a waiting file and 4 by a folder.
  // With Dog_1 saved the portrait starts at 2 and has to go on to 5.
  Files::WriteSafely(SaveLoad::GetSavePath("portrait_2"), "an earlier bird's");
  Files::WriteSafely(SaveLoad::GetSavePath("portrait_3") + ".new", "waiting");
  std::filesystem::create_directories(SaveLoad::GetSavePath("portrait_4"));
  EXPECT_TRUE(SaveLoad::SaveDrawing(WritePicture, "portrait").IsResolved());
  // Replaces Dog_1. The count of two drawings does not grow, so the number is 2, which no Dog has.
  EXPECT_TRUE(SaveLoad::SaveDrawing(WritePicture, "Dog").IsResolved());
  EXPECT_THAT(PrefsCodec::GetStringArray("SvD"), ElementsAre("portrait_5", "Dog_2"));
  EXPECT_EQ(Files::Read(SaveLoad::GetSavePath("portrait_2")), "an earlier bird's");
  EXPECT_THAT(PictureFiles(),
              UnorderedElementsAre("Dog_2.jpg", "portrait_2.jpg", "portrait_3.jpg.new",
                                   "portrait_4.jpg", "portrait_5.jpg"));
}

TEST(Drawings, AFailedWriteRejectsAndLeavesEverythingAsItWas) {
  TestGame game;
  SaveLoad::SaveDrawing(WritePicture, "Cat");
  SaveLoad::SaveDrawing(WritePicture, "Dog");
  const PrefValues before = Prefs::All();

  // A promise still open stands for a picture that is still being written. Until it settles the
  // preferences must not change, or a kill in between would leave a listed name without a file.
  const Promise<> write;
  const Promise<> saved = SaveLoad::SaveDrawing([&](const std::string&) { return write; }, "Cat");
  EXPECT_EQ(Prefs::All(), before);
  write.Reject("disk full");
  EXPECT_TRUE(saved.IsRejected());

  // Now the picture is written but the store refuses the commit. Both halves have to be undone:
  // the values in memory return to what they were, and the new file is gone from the folder.
  game.Store->Full = true;
  EXPECT_TRUE(SaveLoad::SaveDrawing(WritePicture, "Cat").IsRejected());
  EXPECT_EQ(Prefs::All(), before);
  EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Cat_1.jpg", "Dog_2.jpg"));
}

// A step is done only once it is on the disk, and until the save is, every earlier picture stays.
TEST(Drawings, AFolderThatCannotBeFlushedFailsTheSaveAndKeepsEveryEarlierPicture) {
  for (const int failing : {1, 2}) {
    SCOPED_TRACE(failing == 1 ? "writing the picture" : "giving it its name");
    TestGame game;
    SaveLoad::SaveDrawing(WritePicture, "Cat");
    SaveLoad::SaveDrawing(WritePicture, "Dog");
    const PrefValues before = Prefs::All();
    const auto write = [&](const std::string& path) {
      // The first case makes the flush fail inside the write itself. The second sets the fault
      // from the hook after step two, when the picture is already written, so a later flush is the
      // one that fails.
      if (failing == 1) Files::FailFolderFlushes(EIO);
      try {
        WriteAnotherPicture(path);
      } catch (const std::runtime_error& error) {
        // WriteSafely reports a failed flush by throwing, while the save waits for a promise, so
        // the exception is turned into a rejection.
        return Promise<>::Rejected(error.what());
      }
      return Promise<>::Resolved();
    };
    int steps = 0;
    SaveLoad::AfterEachStepOfADrawingsSave([&] {
      if (++steps == failing) Files::FailFolderFlushes(EIO);
    });
    EXPECT_TRUE(SaveLoad::SaveDrawing(write, "Cat").IsRejected());
    Files::FailFolderFlushes(0);
    EXPECT_EQ(Prefs::All(), before);
    EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Cat_1.jpg", "Dog_2.jpg"));
    for (const char* name : {"Cat_1", "Dog_2"}) EXPECT_TRUE(SaveLoad::LoadImage(name)) << name;
  }
}

TEST(Drawings, APictureThatTheStoreCannotListLeavesTheOneThatItWouldReplace) {
  TestGame game;
  // Leaves Dog_2 and Cat_2 in the list, in that order.
  for (const char* name : {"Cat", "Dog", "Cat"}) SaveLoad::SaveDrawing(WritePicture, name);
  // The next Dog comes after Cat in the list.
  const std::optional<std::string> old = Files::Read(SaveLoad::GetSavePath("Dog_2"));
  const auto other = [](const std::string& path) {
    Files::WriteSafely(path, Image(8, 8).EncodeJpeg(90));
    return Promise<>::Resolved();
  };
  game.Store->Full = true;
  // The new picture gets a name of its own, Dog_3, and does not overwrite Dog_2, so when the store
  // refuses the list the old file still has its old bytes.
  EXPECT_TRUE(SaveLoad::SaveDrawing(other, "Dog").IsRejected());
  EXPECT_EQ(Files::Read(SaveLoad::GetSavePath("Dog_2")), old);
  EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Dog_2.jpg", "Cat_2.jpg"));

  game.Store->Full = false;
  EXPECT_TRUE(SaveLoad::SaveDrawing(other, "Dog").IsResolved());
  EXPECT_NE(Files::Read(SaveLoad::GetSavePath("Dog_3")), old);
  EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Dog_3.jpg", "Cat_2.jpg"));
  EXPECT_THAT(PrefsCodec::GetStringArray("SvD"), ElementsAre("Cat_2", "Dog_3"));
}

// Cat_1 and Dog_2 are saved. A new Cat replaces Cat_1 as Cat_2, the name that the last Dog had
// when it was new, and a new Dog replaces Dog_2 as Dog_3. A kill may stop either save after any of
// its steps.
TEST(Drawings, AKillAtAnyMomentOfASaveLosesNoPicture) {
  for (const char* subject : {"Cat", "Dog"}) {
    bool finished = false;
    // The number of steps is not written down here: stop grows until a save ends before reaching
    // it. That last round is the one without a kill, and it ends the loop.
    for (int stop = 1; !finished; ++stop) {
      SCOPED_TRACE(testing::Message() << subject << ", stopped after step " << stop);
      // Folder and store are declared outside the block of the first game, because they stand for
      // what is on the disk and must outlive it.
      const TemporaryFolder folder;
      const auto store = std::make_shared<MemoryPrefs>();
      {
        TestGame game({.store = store});
        Files::UseSaveFolder(folder.Path());
        SaveLoad::SaveDrawing(WritePicture, "Cat");
        SaveLoad::SaveDrawing(WritePicture, "Dog");
        int steps = 0;
        // Set only after the two earlier drawings are saved, so that the steps counted belong to
        // the third save alone.
        SaveLoad::AfterEachStepOfADrawingsSave([&] {
          if (++steps == stop) throw Rejection("killed");
        });
        finished = SaveLoad::SaveDrawing(WriteAnotherPicture, subject).IsResolved();
      }

      // A second game on the same store and folder plays the restart. Values that the first had
      // not committed are lost to it.
      TestGame next({.store = store});
      Files::UseSaveFolder(folder.Path());
      SaveLoad::FinishSavingDrawings();
      const std::vector<std::string> listed = PrefsCodec::GetStringArray("SvD");
      std::vector<std::string> subjects;
      for (const std::string& name : listed) {
        EXPECT_TRUE(SaveLoad::LoadImage(name)) << name;
        subjects.push_back(name.substr(0, name.find('_')));
      }
      // Whether the kill came before or after the commit, one drawing of each subject must be
      // listed and load: the old one or the new one, but not both.
      EXPECT_THAT(subjects, UnorderedElementsAre("Cat", "Dog"));
      EXPECT_EQ(SaveLoad::GetArtworks()->size(), listed.size());
      // A file that still ends in .new would be a save that the restart neither completed nor
      // cleared away.
      for (const std::string& file : PictureFiles()) EXPECT_TRUE(file.ends_with(".jpg")) << file;
      if (finished) {
        const std::string name =
            std::string(subject) + (subject == std::string("Cat") ? "_2" : "_3");
        EXPECT_THAT(listed, testing::Contains(name));
        EXPECT_EQ(Files::Read(SaveLoad::GetSavePath(name)), Image(8, 8).EncodeJpeg(90));
      }
    }
  }
}

// After the store has listed a picture, the one under its waiting name is the only copy, which a
// read that fails for a passing reason must not lose. Only the game's own names are touched.
TEST(Drawings, TheStartKeepsAListedWaitingPictureThatCannotBeReadAndRemovesOnlyUnlistedOnes) {
  TestGame game;
  SaveLoad::SaveDrawing(WritePicture, "Cat");
  // Dog_2 and Sun_3 are listed without a picture under their final names, as after a kill between
  // the commit of the list and the renaming of the file.
  PrefsCodec::SetStringArray("SvD", {"Cat_1", "Dog_2", "Sun_3"});
  Prefs::Save();
  const std::string jpeg = Image(4, 4).EncodeJpeg(50);
  // Four waiting files, four outcomes. Dog_2 is listed but unreadable, so it stays and is warned
  // about; Sun_3 is listed and readable, so it gets its final name; Hat_4 is not listed and is
  // removed; notes.new does not have the form of a drawing's name and is left alone.
  Files::WriteSafely(SaveLoad::GetSavePath("Dog_2") + ".new", "unreadable for now");
  Files::WriteSafely(SaveLoad::GetSavePath("Sun_3") + ".new", jpeg);
  Files::WriteSafely(SaveLoad::GetSavePath("Hat_4") + ".new", jpeg);
  Files::WriteSafely(Files::SaveFolder() / "Drawings/notes.new", "the player's");
  SaveLoad::FinishSavingDrawings();
  EXPECT_THAT(PictureFiles(),
              UnorderedElementsAre("Cat_1.jpg", "Dog_2.jpg.new", "Sun_3.jpg", "notes.new"));
  EXPECT_EQ(Files::Read(SaveLoad::GetSavePath("Dog_2") + ".new"), "unreadable for now");
  EXPECT_THAT(game.Logged.Warnings, testing::Contains(testing::HasSubstr("Dog_2.jpg.new")));
}

// A few bytes may claim a picture of a gigabyte, and a small picture may be padded to one. Neither
// is decoded, and the gallery hangs the rest.
TEST(Drawings, APictureThatClaimsToBeHugeOrIsPaddedIsLeftOutAndNamed) {
  std::string huge = Image(16, 16).EncodeJpeg(50);
  // FF C0 opens the frame header of a baseline JPEG. Two bytes of marker, two of length and one of
  // sample precision come before the height, hence the offset of 5 below.
  const size_t frame = huge.find("\xff\xc0");
  ASSERT_NE(frame, huge.npos);
  // The frame's height and width, 16000 each.
  huge.replace(frame + 5, 4, "\x3e\x80\x3e\x80");
  // The picture itself is modest, about a million pixels, and it is the 64 MiB of zeros after its
  // end that must get the file refused.
  const std::string padded = Image(1024, 1024).EncodeJpeg(50) + std::string(64 << 20, '\0');
  for (const std::string& jpeg : {huge, padded}) {
    TestGame game;
    SaveLoad::SaveDrawing(WritePicture, "Cat");
    SaveLoad::SaveDrawing(WritePicture, "Dog");
    Files::WriteSafely(SaveLoad::GetSavePath("Dog_2"), jpeg);

    EXPECT_THAT(*SaveLoad::GetArtworks(), ElementsAre(testing::Field(&ArtworkData::Name, "Cat_1")));
    EXPECT_FALSE(SaveLoad::LoadImage("Dog_2"));
    ASSERT_FALSE(game.Logged.Warnings.empty());
    EXPECT_THAT(game.Logged.Warnings.front(), testing::HasSubstr("Dog_2.jpg"));
  }
}

TEST(Drawings, ANameCannotLeadOutOfTheFolder) {
  TestGame game;
  for (const char* name : {"../../evil", "/etc/evil", ".."})
    SaveLoad::SaveDrawing(WritePicture, name);
  // A name that led elsewhere would be missing from this count, as would one that fell together
  // with another.
  EXPECT_EQ(PictureFiles().size(), 3u);
}

TEST(Fruit, EatingOneKeepsTheOthersAndMalformedRecordsAreSkipped) {
  TestGame game;
  // The spaces around 2,4 are accepted, while plum and 1,x are malformed.
  PrefsCodec::SetStringArray("fPs", {"1,3", "plum", " 2,4 ", "1,x", "0,3"});
  SaveLoad::SetFruitGrown(1, 0);
  SaveLoad::FruitEaten(3);
  EXPECT_THAT(SaveLoad::GetPlantedFruits(), ElementsAre(FruitInfo{2, 4}, FruitInfo{1, 0}));
  // One warning for each malformed record, although the list is read by more than one of these
  // calls.
  EXPECT_EQ(game.Logged.Warnings.size(), 2u);
}

TEST(Settings, TheLanguageIsTheSystemsUntilThePlayerChooses) {
  TestGame game;
  // A colon separates the wanted languages, and the first that the game has wins, with unknown and
  // empty entries passed over. With none left it is English, as for zz:pt. For Chinese the script
  // counts before the region: zh-Hans-HK is Simplified although zh_HK is Traditional.
  const std::pair<const char*, Language> cases[] = {{"de_AT.UTF-8", Language::German},
                                                    {"pt_BR", Language::English},
                                                    {"C.UTF-8", Language::English},
                                                    {"fr:en", Language::French},
                                                    {"zz:fr", Language::French},
                                                    {"pt_BR::en_GB:de", Language::English},
                                                    {"zz:pt", Language::English},
                                                    {":de_CH", Language::German},
                                                    {"nl:zh_HK:ja", Language::ChineseTraditional},
                                                    {"zh", Language::ChineseTraditional},
                                                    {"zh_CN.UTF-8", Language::ChineseSimplified},
                                                    {"zh-Hans-HK", Language::ChineseSimplified},
                                                    {"zh_TW", Language::ChineseTraditional}};
  for (const auto& [locale, language] : cases) {
    SystemLanguages::Current() = SystemLanguages::Parse(locale);
    EXPECT_EQ(SettingsSaveLoad::GetLanguage(), language) << locale;
  }
  // Asking for the language must not store it, or a later change of the system's language would go
  // unnoticed.
  EXPECT_TRUE(Prefs::All().empty());
  SettingsSaveLoad::SetLanguage(Language::Korean);
  EXPECT_EQ(SettingsSaveLoad::GetLanguage(), Language::Korean);
  // 42 is not a language. The answer is the same as the system's, which the last case above left
  // at zh_TW.
  Prefs::SetInt("Lan", 42);
  EXPECT_EQ(SettingsSaveLoad::GetLanguage(), Language::ChineseTraditional);

  // LANGUAGE lists what is wanted, and comes before the locale.
  Prefs::DeleteKey("Lan");
  setenv("LANGUAGE", "zz:it", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  SystemLanguages::Current() = SystemLanguages::FromEnvironment();
  // The environment belongs to the whole process, so both are removed as soon as they are read and
  // do not reach later tests.
  unsetenv("LANGUAGE");
  unsetenv("LANG");
  EXPECT_EQ(SettingsSaveLoad::GetLanguage(), Language::Italian);
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  while (times-- > 0) repeated += text;
  return repeated;
}

TEST(SaveLoad, StoredTextsAreCutToWhatTheTypingBoxAllows) {
  TestGame game;
  // Each accent takes two bytes, so the 511 bytes expected below are the a and 255 whole accents,
  // 256 code points.
  const std::string accents = "a" + Repeated("\u0301", 600);
  // The limit is 16 characters, not bytes: sixteen 한 are 48 bytes. Each invalid byte becomes one
  // replacement character and counts as one, so two letters, two replacements and twelve x make
  // 16.
  const std::pair<std::string, std::string> names[] = {
      {std::string(3000, 'x'), std::string(16, 'x')},
      {Repeated("한", 3000), Repeated("한", 16)},
      {"ab\xff\xfe" + std::string(3000, 'x'), "ab\uFFFD\uFFFD" + std::string(12, 'x')},
      // One character of 601 code points is cut between two of them.
      {accents, accents.substr(0, 511)},
  };
  for (const auto& [stored, expected] : names) {
    SaveLoad::SaveNewKey("name", stored);
    EXPECT_EQ(SaveLoad::GetKey("name"), expected) << stored.substr(0, 8);
  }
  SaveLoad::SavePoemLine("rain", std::string(20'000, 'y'));
  EXPECT_EQ(SaveLoad::GetPoemLine("rain"), std::string(26, 'y'));
  PrefsCodec::SetStringArray(SaveKeys::OLD_NAMES, {"Pip", std::string(200, 'z')});
  EXPECT_THAT(SaveLoad::GetOldBirdNames(), ElementsAre("Pip", std::string(16, 'z')));
}

TEST(Reset, DeletesExactlyTheKeysOfOneLifeInOneSave) {
  const std::vector<std::string> kept = TextUtils::Split(
      "LLat LLng SetHr SetMn RseHr RseMn DSN SAN Monday_Trm Monday_Lst Demo,_NShf symp syapm smap "
      "soldp pMis rvw nNtfs clA SNR LCnv LArn fDy0 SnP SlP alNot notA SlA Slc SHp SVl SSt HCT SIc "
      "STl Lan name name_l birdname birdname_l artgallery bookofpoems rip",
      ' ');
  const std::vector<std::string> ofOneLife = TextUtils::Split(
      "NmDr OdePLn OdePNg nPalert nDalert pUn gUn grUn dbgsfls MmAg Md3 DyVs4 DyAl4 LstDy LstMnt "
      "LstYr LstHr Nms SWa SWe SPo SAr SGa pmSn atSn TRn TNi TSn TCl AvAc AcHs qPos SDy5 fVis "
      "dbgHrs lfAge ldCh yCh adCh maCh lcD mTd lGr PnCv PCvS nSd sGD grdnF pGn bGn sFnPm unSeed "
      "unShrb seedHolefern plantAgefern shrbSpts shrbPosfern fPs",
      ' ');
  TestGame game;
  for (const auto& keys : {kept, ofOneLife}) {
    for (const std::string& key : keys) Prefs::SetInt(key, 1);
  }
  // Written after the loop, which would put the number 1 in place of these values.
  Prefs::SetString("birdname", "Pip");
  PrefsCodec::SetStringArray("rip", {"Wren"});
  // Entries of these lists return in key names above: Ode in OdePLn, alert in nPalert, fern in
  // shrbPosfern. Such keys depend on what the life contained, so a fixed list of names cannot
  // cover them.
  PrefsCodec::SetStringArray("AllP", {"Ode"});
  PrefsCodec::SetStringArray("nDat", {"alert"});
  PrefsCodec::SetStringArray("plShrb", {"fern"});
  PrefsCodec::SetIntArray("UrMds", {3});
  PrefsCodec::SetIntArray("EvDay", {4});
  PrefsCodec::SetIntArray("Sdys", {5});
  PrefsCodec::SetIntArray("eNtf", {7});
  SaveLoad::SaveDrawing(WritePicture, "Cat");
  // Taken after the drawing, whose save commits too, so that the difference below belongs to the
  // reset alone.
  const int commits = game.Store->Commits;

  Reset::ResetMemories();
  std::vector<std::string> left;
  for (const auto& entry : game.Store->Saved) left.push_back(entry.first);
  EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
  // One commit for the whole reset, so a kill finds either the old life or the new one in the
  // store and no mixture.
  EXPECT_EQ(game.Store->Commits, commits + 1);
  EXPECT_THAT(SaveLoad::GetOldBirdNames(), ElementsAre("Wren", "Pip"));
  EXPECT_THAT(PictureFiles(), ElementsAre());
}

// A shared save may carry a link in the place of its drawings, to someone's own pictures.
TEST(Reset, TheHatchingDeletesNothingThroughALinkAndTheNewLifeDrawsInAFolderOfItsOwn) {
  TestGame game;
  const TemporaryFolder elsewhere;
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // reset runs.
  std::ofstream(elsewhere.Path() / "holiday.jpg") << "theirs";
  std::filesystem::create_directory_symlink(elsewhere.Path(), Files::SaveFolder() / "Drawings");
  // Lists the foreign picture as a drawing of this life, which gives the reset a reason to delete
  // it.
  PrefsCodec::SetStringArray("SvD", {"holiday"});
  Prefs::Save();
  Reset::ResetMemories();
  SaveLoad::SaveDrawing(WritePicture, "portrait");
  EXPECT_EQ(Files::Read(elsewhere.Path() / "holiday.jpg"), "theirs");
  // A default iterator marks the end, so this counts the files. One means that the new portrait
  // was not drawn through the link either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.Path()), {}), 1);
  EXPECT_THAT(PictureFiles(), ElementsAre("portrait_1.jpg"));
}

TEST(Reset, ALifeKeepsItsPicturesUntilASavePutsTheNextInItsPlace) {
  TestGame game;
  SaveLoad::SaveDrawing(WritePicture, "Cat");
  SaveLoad::SaveDrawing(WritePicture, "Dog");
  game.Store->Full = true;
  Reset::ResetMemories();
  EXPECT_THAT(PictureFiles(), UnorderedElementsAre("Cat_1.jpg", "Dog_2.jpg"));

  // The next save that succeeds puts the new life in its place, and then the old pictures go. The
  // new life's first picture does not take the name of one of them.
  Prefs::Save();
  // The save above still met a full store and changed nothing on the disk. From here the drawing's
  // own commit also carries the waiting reset. Cat_1.jpg is still in the folder when the name is
  // chosen, so the picture becomes Cat_2, and only then are Cat_1 and Dog_2 removed.
  game.Store->Full = false;
  SaveLoad::SaveDrawing(WritePicture, "Cat");
  EXPECT_THAT(PictureFiles(), ElementsAre("Cat_2.jpg"));
  EXPECT_THAT(PrefsCodec::GetStringArray("SvD"), ElementsAre("Cat_2"));
}

}  // namespace
}  // namespace perch
