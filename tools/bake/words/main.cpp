// Bakes the dialogue scripts into node lists, the phrases into phrase groups, and both of them with
// the interface's texts and the translations into localisation tables.

#include <nlohmann/json.hpp>

#include "bake/common/baker.h"
#include "words/line_table.h"

using namespace perch::bake;
using namespace perch::words;
using Json = nlohmann::json;

namespace {

void WriteJson(const Path& folder, const std::string& name, const Json& json) {
  WriteFile(folder / (name + ".json"), json.dump());
}

void BakeScripts(const Path& assets, const Path& out, const Translations& translations) {
  std::string order;
  for (const std::string& script : ReadScriptNames(assets)) {
    Json nodes = Json::array();
    LineTable table;
    for (const Node& node : ReadNodes(assets / "dialogue" / script)) {
      nodes.push_back({{"title", node.title}, {"tags", node.tags}, {"body", node.body}});
      for (const Line& line : LinesOf(node)) translations.AddTo(table, line);
    }
    WriteJson(out / "Dialogue", script, nodes);
    WriteJson(out / "LocalisedDialogue", script, table);
    order += script + "\n";
  }
  WriteFile(out / "Dialogue/scripts.txt", order);
}

void BakePhrases(const Path& assets, const Path& out, const Translations& translations) {
  LineTable table;
  for (const Path& file : FilesUnder(assets / "phrases", ".txt")) {
    Json group = Json::object();
    for (const Variant& variant : ReadPhrases(file)) {
      std::string text;
      for (const Line& line : LinesOf(variant)) {
        text += (text.empty() ? "" : "\n") + line.text;
        translations.AddTo(table, line);
      }
      group[variant.phraseKey].push_back({{"text", text}, {"age", variant.age}});
    }
    WriteJson(out / "GenerativeDialogue", file.stem(), group);
  }
  WriteJson(out / "LocalisedDialogue", "phrases", table);
}

void BakeInterface(const Path& assets, const Path& out) {
  const Translations translations(assets / "locale", "ui.po");
  LineTable table;
  for (const PoEntry& entry : ReadPo(assets / "locale/ui.pot")) {
    translations.AddTo(table,
                       {entry.file, entry.lineInFile, entry.context, entry.context, entry.id});
  }
  WriteJson(out / "LocalisedDialogue", "UI", table);
}

// The whole takes a fraction of a second, so it is one job. File names are titles and language
// codes, and so count among what it depends on.
Job AllWords(const Path& assets) {
  Job job{.name = "words", .inputs = {}, .text = {}, .run = [assets](const Path& out) {
            const Translations translations(assets / "locale", "dialogue.po");
            BakeScripts(assets, out, translations);
            BakePhrases(assets, out, translations);
            BakeInterface(assets, out);
          }};
  for (const char* folder : {"dialogue", "phrases", "locale"}) {
    for (const Path& file : FilesUnder(assets / folder)) {
      job.inputs.push_back(file);
      job.text += file.lexically_relative(assets).string() + "\n";
    }
  }
  return job;
}

}  // namespace

int main(int argc, char** argv) {
  return Baker::Main(argc, argv, [](Baker& baker) { baker.Bake({AllWords(baker.Assets())}); });
}
