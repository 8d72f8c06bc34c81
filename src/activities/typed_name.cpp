/*
 * Reads a saved name together with its language, which is stored under the same key with "_l"
 * added, such as "birdname_l".
 */
#include "activities/typed_name.h"

#include "core/save/save_load.h"
#include "core/save/store.h"
#include "engine/text/rich_text.h"

namespace perch {

std::optional<TypedName> TypedName::Load(const std::string& key) {
  if (!SaveLoad::HasKey(key)) return std::nullopt;
  return TypedName{RichText::Literal(SaveLoad::GetKey(key)),
                   store::GetEnum(key + "_l", Language::Japanese, CurrentLanguage::Get())};
}

}  // namespace perch
