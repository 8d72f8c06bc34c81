/*
 * Hands a phrase's group and key to SaveLoad, which picks the variant.
 */
#include "speech/bird_words.h"

#include "core/save/save_load.h"

namespace perch {

LocalisableDialogue Phrase::operator()(const BirdMemory& memory) const {
  return SaveLoad::GetNextShuffledTerm(Group, Key, memory);
}

}  // namespace perch
