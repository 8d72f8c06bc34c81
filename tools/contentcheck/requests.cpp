// What the code asks for is read from the code itself, by the shape of its string literals, so that
// there is no second list to keep in step. A name that is put together at run time is checked as
// far as its first placeholder.

#include <algorithm>

#include "contentcheck/checks.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "speech/dialogue_config.h"
#include "words/rows.h"

namespace perch::contentcheck {
namespace {

// Stages run from 1 to this number, and are matched with the tags Age1 to Age4 and with the age of
// a phrase's variants.
constexpr int STAGES = 4;
constexpr int LEAST_VARIANTS = 3;

// Reads rows one at a time and asks for what they name. Most requests are answered at once, but
// constants wait for AskForUsedConstants, since a use may be read before the table or after it. It
// keeps references to the content and the report, so both must outlive it.
class Requests {
public:
  Requests(const Content& content, Report& report) : _content(content), _report(report) {
    for (const AudioClip* clip : AudioClip::All()) {
      // Drops the six characters of "Audio/", as the sources name clips without it.
      _clips.insert(clip->Name.substr(clip->Name.starts_with("Audio/") ? 6 : 0));
    }
    for (const char* folder : {"art", "data"}) {
      for (const Path& file : bake::FilesUnder(content.assets / folder)) {
        _files.insert(file.lexically_relative(content.assets / folder).replace_extension());
      }
    }
  }

  void ReadSource(const Path& file) {
    // Rows of the table only define constants. A mention of one constant inside it does not count
    // as a use.
    const bool table = file.filename() == "dialogue_config.h";
    for (const words::Row& row : words::ReadRows(file)) {
      if (row.text.starts_with("//") || row.text.starts_with("#include")) continue;
      // Missing and AskForPhrase report at this place, so it has to be set before the row is read.
      _place = {file, row.number};
      if (table) {
        ReadConstant(row.text);
      } else {
        ReadRow(row.text);
      }
    }
  }

  // A name in DialogueConfig is asked for only when some code uses it.
  void AskForUsedConstants() {
    for (const auto& [name, constant] : _constants) {
      if (!_used.contains(name)) continue;
      // Points faults at the row that defines the constant, not at the code that uses it.
      _place = constant.place;
      for (const std::string& value : constant.values) AskForConstant(name, value);
    }
  }

private:
  struct Constant {
    Place place;
    std::vector<std::string> values;
  };

  void ReadConstant(const std::string& row) {
    // The second branch matches a function, whose name the first does not catch without a space
    // before the bracket. It gives an empty name, so the literals that follow gather under a key
    // that no use can ask for, and not under the constant before it.
    static const std::regex NAME(R"(constexpr .*?(\w+) [=(]|constexpr .*\()");
    static const std::regex LITERAL(R"re("(\w+)")re");
    for (const std::string& name : FindAll(row, NAME)) {
      // Stays set from row to row, so a list that spans several rows adds to the same constant.
      // Pointers into a map hold while other names are added.
      _constant = &(_constants[name] = {_place});
    }
    if (!_constant) return;
    for (const std::string& value : FindAll(row, LITERAL)) _constant->values.push_back(value);
  }

  void ReadRow(const std::string& row) {
    using Ask = void (Requests::*)(const std::string&);
    // A literal may match several shapes and is then asked for by each. The "re" delimiter is
    // needed where a pattern holds a bracket followed by a quote, which would end a plain raw
    // string.
    static const std::pair<std::regex, Ask> SHAPES[] = {
        {std::regex(R"(DialogueConfig::([A-Z_0-9]+)\b)"), &Requests::UseConstant},
        {std::regex(R"re((?:DialogueNode|StartDialogue|Convo|Conversation)\("(\w+)")re"),
         &Requests::AskForNode},
        {std::regex(R"re((?:\.node|StartNode) = "(\w+)")re"), &Requests::AskForNode},
        {std::regex(R"re(Phrase \w+\{"(\w+", "\w+)")re"), &Requests::AskForPhrase},
        {std::regex(R"re("(?!Trailer_)((?:UI|[A-Z][a-z][A-Za-z]*)_[A-Z][a-z]\w*)")re"),
         &Requests::AskForUiKey},
        {std::regex(R"re([Pp]ose(?:\.Raise|Library\.Find)?\("(\w+)")re"), &Requests::AskForPose},
        {std::regex(R"re((?:Sounds?|PlayOneOf)\("([^"]+)")re"), &Requests::AskForClip},
        {std::regex(R"re("([a-z_]+/[\w/:{}-]+)")re"), &Requests::AskForAsset},
    };
    // Every shape needs a quote or the word DialogueConfig, so other rows can skip the slow
    // patterns.
    if (row.find('"') == row.npos && row.find("DialogueConfig") == row.npos) return;
    for (const auto& [shape, ask] : SHAPES) {
      for (const std::string& name : FindAll(row, shape)) (this->*ask)(name);
    }
  }

  void UseConstant(const std::string& name) { _used.insert(name); }

  // The order of the cases matters: the start tag of poems needs one node with that tag alone, and
  // must be caught before the general tags, which need a node for each stage. What no case claims
  // is taken for the title of a node.
  void AskForConstant(const std::string& name, const std::string& value) {
    if (name.starts_with("LANGUAGE") || name.starts_with("AGE_") || name.ends_with("_DIRECTORY")) {
      return;
    }
    if (name.ends_with("_POEMS")) {
      const ScriptNode* poem = _content.FindNode(value);
      if (!poem || poem->script != Content::POEM_SCRIPT) Missing("poem", value);
    } else if (value == DialogueConfig::POEM_START_TAG) {
      AskForTags(value, value);
    } else if (name.ends_with("_TAG")) {
      for (int stage = 1; stage <= STAGES; ++stage) AskForTags(value, fmt::format("Age{}", stage));
    } else {
      AskForNode(value);
    }
  }

  // Passing the same tag twice asks for that single tag. Reading the front of the scripts is sound
  // here, as nodes exist only when a script is listed.
  void AskForTags(const std::string& kind, const std::string& age) {
    const auto suits = [&](const ScriptNode& node) {
      return node.script == _content.scripts.front() && node.HasTag(kind) && node.HasTag(age);
    };
    if (std::ranges::none_of(_content.nodes, suits)) {
      Missing("node in the first script tagged", kind == age ? kind : kind + " " + age);
    }
  }

  void AskForNode(const std::string& title) {
    if (!_content.FindNode(title)) Missing("node", title);
  }

  void AskForPhrase(const std::string& groupAndKey) {
    // The shape captures both names with the quotes between them: Mood", "Happy splits into the
    // group Mood and the key Happy.
    const auto group = _content.phraseGroups.find(groupAndKey.substr(0, groupAndKey.find('"')));
    const std::string key = groupAndKey.substr(groupAndKey.rfind('"') + 1);
    if (group == _content.phraseGroups.end()) return Missing("group for the phrase", key);
    // Variants of age 0 count for all stages. With two of age 0 and one of age 2, stage 1 has 2
    // and is reported; the return leaves later stages out, so a phrase gives one fault per
    // request.
    for (int stage = 1; stage <= STAGES; ++stage) {
      const auto count = std::ranges::count_if(group->second, [&](const words::Variant& variant) {
        return variant.phraseKey == key && (variant.age == 0 || variant.age == stage);
      });
      if (count >= LEAST_VARIANTS) continue;
      return _report.Fault(_place, "the phrase \"{}\" has {} variants for stage {}, and needs {}",
                           key, count, stage, LEAST_VARIANTS);
    }
  }

  void AskForUiKey(const std::string& key) {
    const auto matches = [&](const Text& text) {
      return text.kind == Text::Kind::Interface && text.context == key;
    };
    if (std::ranges::none_of(_content.english, matches)) Missing("UI key", key);
  }

  void AskForPose(const std::string& pose) {
    if (!Assets::GetData("bird/poses").Has(pose)) Missing("pose", pose);
  }

  void AskForClip(const std::string& name) {
    if (!HasClip(name)) Missing("clip", name);
  }

  void AskForAsset(const std::string& name) {
    const bool found = Assets::HasSprite(name) || HasClip(name) || Has(_files, name) ||
                       std::filesystem::is_directory(_content.assets / "art" / name);
    if (!found) Missing("sprite, clip or table", name);
  }

  bool HasClip(const std::string& name) const {
    // A clip may be a numbered set: "coo" is known when "coo_1" is.
    return Has(_clips, name) || _clips.contains(name + "_1");
  }

  // Of a name that the code goes on to complete, only the beginning has to be known.
  static bool Has(const std::set<std::string>& known, const std::string& name) {
    const std::string beginning = name.substr(0, name.find('{'));
    // A name with a placeholder, or one that ends in a mark such as a slash or an underscore, is a
    // beginning. The name must not be empty, which the shapes ensure by capturing at least one
    // character.
    const bool whole = beginning == name && std::isalnum(static_cast<unsigned char>(name.back()));
    // In a sorted set the first entry not below the beginning starts with it if any does:
    // "birds/coo_{}" looks up "birds/coo_" and may land on "birds/coo_1".
    const auto next = known.lower_bound(beginning);
    return next != known.end() && (whole ? *next == name : next->starts_with(beginning));
  }

  void Missing(std::string_view what, const std::string& name) {
    _report.Fault(_place, "there is no {} \"{}\"", what, name);
  }

  const Content& _content;
  Report& _report;
  Place _place;
  std::set<std::string> _clips;
  std::set<std::string> _files;
  std::map<std::string, Constant> _constants;
  // Null until the table's first constant; then it points into _constants.
  Constant* _constant = nullptr;
  std::set<std::string> _used;
};

}  // namespace

void CheckRequests(const Content& content, const Path& sources, Report& report) {
  Requests requests(content, report);
  for (const Path& file : bake::FilesUnder(sources)) {
    // These two know nothing of the game's content.
    const Path folder = *file.lexically_relative(sources).begin();
    if (folder == "engine" || folder == "mirl") continue;
    if (file.extension() == ".h" || file.extension() == ".cpp") requests.ReadSource(file);
  }
  for (const Path& file : bake::FilesUnder(content.assets / "data", ".json")) {
    // The credits name other people's projects, some of which have a slash in them.
    if (file.stem() != "credits") requests.ReadSource(file);
  }
  // Has to come last, when the table and all uses have been read.
  requests.AskForUsedConstants();
}

}  // namespace perch::contentcheck
