/*
 * Deals out phrases and dialogue nodes in shuffled order, with what is left of each bag kept in
 * the store, so that the order carries on after a restart. For a phrase, GetNextShuffledTerm loads
 * the variants, works out the bird's age stage and lets a PhraseBag draw an index, which it turns
 * into lines. For nodes, the bag is a list of titles, refilled from the script once it is empty.
 * Each draw saves the remainder before it returns.
 */
#include <algorithm>
#include <numeric>

#include "core/save/save_keys.h"
#include "core/save/save_load.h"
#include "core/save/store.h"
#include "core/util/list_extentions.h"
#include "engine/log.h"
#include "mind/bird_memory.h"
#include "speech/generative_dialogue.h"
#include "speech/json_helper.h"

namespace perch {
namespace {

// The stored order in which the variants of one phrase are still to come.
class PhraseBag {
public:
  // The variants are held by reference and must outlive the bag.
  PhraseBag(std::string_view phraseKey, const std::vector<DialogueLine>& variants, int ageStage)
      : _bagKey(SaveKeys::GetGenerativeTextKey(phraseKey)),
        _lastSaidKey(SaveKeys::GetLastSaidTerm(phraseKey)),
        _variants(variants),
        _ageStage(ageStage),
        _lastSaid(Prefs::GetInt(_lastSaidKey, -1)),
        _bag(store::GetIndices(_bagKey, variants.size())) {}

  // Takes out the next variant that suits the bird's age, and saves the rest.
  std::optional<int> Draw() {
    if (!Prefs::HasKey(_bagKey)) Refill();
    // Nothing left suits the bird: its variants are used up, or it has reached a new stage. Those
    // for other ages stay in the bag.
    if (FirstSuitable() == _bag.end()) AddSuitable();

    std::optional<int> drawn;
    if (auto next = FirstSuitable(); next != _bag.end()) {
      // Puts off the variant said last, so that another goes first if one suits. With 3 said last,
      // {3, 1, 2} becomes {1, 2, 3}, 1 is drawn and {2, 3} is saved. If 3 alone suits, the second
      // search finds it again and it is repeated.
      if (*next == _lastSaid) std::rotate(next, next + 1, _bag.end());
      next = FirstSuitable();
      drawn = *next;
      _bag.erase(next);
      Prefs::SetInt(_lastSaidKey, *drawn);
    } else if (_bag.empty()) {
      // No variant suits this age, so nothing is drawn, but the bag is filled for a later stage.
      Refill();
    }
    store::SaveInts(_bagKey, _bag);
    return drawn;
  }

  int Front() const { return _bag.empty() ? -1 : _bag.front(); }

private:
  bool Suits(int index) const {
    // Age 0 marks a variant for every stage.
    return _variants[index].Age == 0 || _variants[index].Age == _ageStage;
  }

  std::vector<int>::iterator FirstSuitable() {
    return std::ranges::find_if(_bag, [this](int index) { return Suits(index); });
  }

  void Refill() {
    _bag.resize(_variants.size());
    std::iota(_bag.begin(), _bag.end(), 0);
    Shuffle();
  }

  void AddSuitable() {
    for (int index = 0; index < std::ssize(_variants); ++index) {
      if (Suits(index)) ListExtentions::AddOnce(_bag, index);
    }
    Shuffle();
  }

  void Shuffle() {
    ListExtentions::Shuffle(_bag);
    // Keeps a new round from opening with the variant that closed the last one. A bag of one has
    // no other choice.
    if (_bag.size() > 1 && _bag.front() == _lastSaid) std::ranges::rotate(_bag, _bag.begin() + 1);
  }

  // Members are initialised in the order declared here, and both keys must exist before _lastSaid
  // and _bag are read with them.
  std::string _bagKey;
  std::string _lastSaidKey;
  const std::vector<DialogueLine>& _variants;
  int _ageStage;
  int _lastSaid;
  std::vector<int> _bag;
};

}  // namespace

LocalisableDialogue SaveLoad::GetNextShuffledTerm(std::string_view group, std::string_view key,
                                                  const BirdMemory& memory) {
  const GenerativeDialogue* phrases = GenerativeDialogue::Load(group);
  if (!phrases || !phrases->GenerativeLines.contains(key)) {
    Log::Warning("Couldn't load {} terms! Check it's been imported fam.", key);
    return {};
  }
  const std::vector<DialogueLine>& variants = phrases->GenerativeLines.find(key)->second.Lines;
  const int stage = GetCurrentAgeStage(memory.DaysOld);
  PhraseBag bag(key, variants, stage);
  const std::optional<int> index = bag.Draw();
  if (!index) {
    Log::Warning("Couldn't load enough keys or the index of {} or had no option for age {}!!",
                 bag.Front(), stage);
    return {};
  }
  // The second part names the variant by its index: the third one of a phrase ends in "_2".
  return {variants[*index].Lines, fmt::format("{}_{}", key, *index)};
}

std::string SaveLoad::GetNextShuffledDialogueNode(std::string_view script,
                                                  const std::vector<std::string>& tags) {
  const std::string key = SaveKeys::GetShuffledDialogueNodesTerm(tags);
  std::vector<std::string> bag;
  // Copying title by title drops any that is stored twice.
  for (const std::string& title : PrefsCodec::GetStringArray(key)) {
    ListExtentions::AddOnce(bag, title);
  }
  if (bag.empty()) bag = ShuffleDialogueNodes(script, tags);
  if (bag.empty()) {
    Log::Warning("No nodes found with the tag {}!!!", tags.empty() ? "" : tags.front());
    return " ";
  }
  // From {a, b, c} this keeps {b, c} and gives a. After the last title an empty list is stored,
  // which makes the next call refill.
  store::SaveStrings(key, {bag.begin() + 1, bag.end()});
  return bag.front();
}

std::vector<std::string> SaveLoad::ShuffleDialogueNodes(std::string_view script,
                                                        const std::vector<std::string>& tags) {
  std::vector<std::string> titles = JsonHelper::JsonParser::GetNodeTitlesWithTags(script, tags);
  ListExtentions::Shuffle(titles);
  // The full bag is only set here; when a draw asked for it, the draw then overwrites it with the
  // rest and saves.
  PrefsCodec::SetStringArray(SaveKeys::GetShuffledDialogueNodesTerm(tags), titles);
  return titles;
}

}  // namespace perch
