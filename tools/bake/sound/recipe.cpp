/*
 * Turns recipe files into a Recipe for each clip, or for each variant of one, with variables
 * replaced and used parts expanded in place. ReadRecipes gathers the blocks of all files before it
 * expands any, so a `use` may come before the part that it names. For each variant, Fill puts the
 * values into words, and AddLayers walks the lines and calls itself for parts. A mistake throws
 * through Line::Fail, so the first one ends the reading.
 */
#include "bake/sound/recipe.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace perch::bake {
namespace {

using Variables = std::map<std::string, std::string>;

// A `clip` or a `part`, with the lines under it.
struct Block {
  // Word 1 is the name. After it, a part's heading holds its defaults as name=value pairs.
  Line heading;
  std::vector<Line> lines;
};
using Parts = std::map<std::string, Block>;

void ReadBlocks(const Path& file, std::vector<Block>& clips, Parts& parts) {
  std::istringstream text(ReadFile(file));
  Block* block = nullptr;
  int number = 0;
  for (std::string row; std::getline(text, row);) {
    const Line line{file, ++number, Split(row.substr(0, row.find('#')), ' ')};
    if (line.words.empty()) continue;
    const std::string& first = line.words[0];
    if (first == "clip" || first == "part") {
      if (line.words.size() < 2) line.Fail("a name must follow " + first);
      if (first == "part" && parts.contains(line.words[1])) line.Fail("this part exists already");
      block = first == "clip" ? &clips.emplace_back() : &parts[line.words[1]];
      block->heading = line;
    } else if (!block) {
      line.Fail("a recipe begins with `clip` or `part`");
    } else if (first == "/" && !block->lines.empty()) {
      // The longer line keeps the number of its first row. The `/` is kept too, since Play checks
      // its bars there; VariantsOf takes it out.
      std::ranges::copy(line.words, std::back_inserter(block->lines.back().words));
    } else {
      block->lines.push_back(line);
    }
  }
}

// A name runs on for as long as there are lowercase letters: with pitch=C4, `$pitch:2` becomes
// `C4:2`. The search resumes after the inserted value, so a `$` inside a value is not replaced in
// turn.
Line Fill(Line line, const Variables& variables) {
  for (std::string& word : line.words) {
    for (auto at = word.find('$'); at != word.npos; at = word.find('$', at)) {
      const auto end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at + 1);
      const std::string name = word.substr(at + 1, end - at - 1);
      const auto found = variables.find(name);
      if (found == variables.end()) line.Fail("nothing gives a value to $" + name);
      word.replace(at, name.size() + 1, found->second);
      at += found->second.size();
    }
  }
  return line;
}

void Assign(const Line& line, Variables& variables) {
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const auto pair = Split(line.words[i], '=');
    if (pair.size() != 2) line.Fail("expected name=value, not " + line.words[i]);
    variables[pair[0]] = pair[1];
  }
}

void AddLayers(const Block& block, const Variables& variables, const Parts& parts, int depth,
               std::vector<Line>& layers) {
  for (const Line& written : block.lines) {
    if (written.words[0] == "each" || written.words[0] == "variants") continue;
    const Line line = Fill(written, variables);
    if (line.words[0] != "use") {
      layers.push_back(line);
      continue;
    }
    const auto part = parts.find(line.words.size() > 1 ? line.words[1] : "");
    if (part == parts.end()) line.Fail("there is no such part");
    // The clip is at depth 0, so parts can nest nine deep before a cycle is stopped here.
    if (depth > 8) line.Fail("this part uses itself");
    // A part sees its own defaults, then what the `use` line gives, which wins. The caller's
    // variables reach it only through that line, whose words are filled already.
    Variables given;
    Assign(part->second.heading, given);
    Assign(line, given);
    AddLayers(part->second, given, parts, depth + 1, layers);
  }
}

// The values of each variant. A clip with neither `each` nor `variants` has none.
std::vector<Variables> VariantsOf(const Block& clip) {
  std::vector<Variables> variants;
  for (Line line : clip.lines) {
    std::erase(line.words, "/");
    const bool listed = line.words[0] == "each";
    if (!listed && line.words[0] != "variants") continue;
    // `each note C4 E4 G4` gives 5 - 2 = 3 variants. Several such lines run side by side, not in
    // every combination, so their counts must agree. A count that is no number reads as 0 and
    // fails.
    const int count = listed ? int(line.words.size()) - 2 : std::atoi(line.words.back().c_str());
    if (count < 1) line.Fail("there must be at least one variant");
    if (!variants.empty() && count != std::ssize(variants)) {
      line.Fail(fmt::format("the line above gives {} variants", variants.size()));
    }
    variants.resize(count);
    for (int i = 0; listed && i < count; ++i) variants[i][line.words[1]] = line.words[i + 2];
  }
  return variants;
}

}  // namespace

std::string Recipe::Text() const {
  std::string text = fmt::format("{}\n", fmt::join(heading.words, " "));
  for (const Line& layer : layers) text += fmt::format("{}\n", fmt::join(layer.words, " "));
  return text;
}

std::vector<Recipe> ReadRecipes(const std::vector<Path>& files) {
  std::vector<Block> clips;
  Parts parts;
  for (const Path& file : files) ReadBlocks(file, clips, parts);

  std::vector<Recipe> recipes;
  std::set<std::string> names;
  for (const Block& clip : clips) {
    auto variants = VariantsOf(clip);
    // A name that holds a variable tells its variants apart by itself.
    const bool numbered = !variants.empty() && clip.heading.words[1].find('$') == std::string::npos;
    // One empty set of values takes a plain clip through the loop once.
    if (variants.empty()) variants.emplace_back();
    for (std::size_t i = 0; i < variants.size(); ++i) {
      Recipe recipe{.heading = Fill(clip.heading, variants[i])};
      recipe.name = recipe.heading.words[1] + (numbered ? fmt::format("_{}", i + 1) : "");
      if (!names.insert(recipe.name).second) clip.heading.Fail(recipe.name + " exists already");
      AddLayers(clip, variants[i], parts, 0, recipe.layers);
      if (recipe.layers.empty()) clip.heading.Fail("this clip has no layers");
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

// Empty pieces are dropped, so indentation adds no words, a blank row has none, and Assign sees
// `name=` as a single piece and refuses it.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = std::min(text.find(separator, at), text.size());
    if (end > at) pieces.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return pieces;
}

}  // namespace perch::bake
