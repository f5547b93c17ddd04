/*
 * Keeps the save's values in memory and hands a medium only what changed. Setters and deletes
 * alter values_ and note the key alone in changed_; Commit looks each key up again, so the medium
 * gets the latest value, or none for a deleted key. Without a medium no key is noted, so Commit
 * returns before it would use the null pointer.
 */
#include "engine/save/save_store.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace zestova {

SaveStore::SaveStore(SaveMedium* medium) : medium_(medium) {
  if (medium_) values_ = medium_->Load();
}

const SavedValue* SaveStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int SaveStore::GetInt(std::string_view key, int fallback) const {
  // get_if takes the null of a missing key and gives null back, so a missing key and a value of
  // another kind both end in the fallback.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float SaveStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string SaveStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

bool SaveStore::Flag(std::string_view key, bool fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value == "true" : fallback;
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  const std::string* old = std::get_if<std::string>(Find(key));
  if (!old || *old != value) Set(key, std::string(value));
}

void SaveStore::Set(std::string_view key, SavedValue value) {
  if (const auto found = values_.find(key); found == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    // An equal value marks nothing, so a repeated write costs no commit. Int 1 and float 1 are
    // different kinds, so one replaces the other.
    return;
  }
  MarkChanged(key);
}

int SaveStore::Add(std::string_view key, int amount) {
  // Summed in 64 bits and then clamped: INT_MAX plus 1 stays INT_MAX.
  const int sum = int(std::clamp<std::int64_t>(std::int64_t(GetInt(key)) + amount, INT_MIN, INT_MAX));
  SetInt(key, sum);
  return sum;
}

void SaveStore::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Marked before the erase, since key may be a view of the entry's own text.
  MarkChanged(key);
  values_.erase(found);
}

void SaveStore::DeleteAll() {
  for (const auto& [key, value] : values_) MarkChanged(key);
  values_.clear();
}

void SaveStore::MarkChanged(std::string_view key) {
  if (medium_ && std::ranges::find(changed_, key) == changed_.end()) changed_.emplace_back(key);
}

bool SaveStore::Commit() {
  if (changed_.empty()) return true;
  std::vector<SaveChange> changes;
  for (const std::string& key : changed_) {
    SaveChange& change = changes.emplace_back(SaveChange{key, std::nullopt});
    if (const SavedValue* value = Find(key)) change.value = *value;
  }
  fault_ = medium_->Commit(changes).fault;
  if (!Failing()) changed_.clear();
  return !Failing();
}

bool SaveStore::Keep() {
  // A failed commit skips the medium's Keep, so the commit's fault stays the answer.
  if (Commit() && medium_) fault_ = medium_->Keep();
  kept.Emit();
  return !Failing();
}

std::string Key(std::string_view name, int number) {
  return std::string(name) + std::to_string(number);
}

} // namespace zestova
