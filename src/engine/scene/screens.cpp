/*
 * Changes screens and builds templates by name. Load and ActivateAhead only note the next screen,
 * and EndFrame makes the change once the frame's steps are done, so no frame hook loses its screen
 * midway. LoadAhead fills the art's wanted list, which a change of screen fills anew for the
 * screen that opens.
 */
#include "engine/scene/screens.h"

#include "engine/core/log.h"
#include "engine/draw/art.h"
#include "engine/draw/view.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "engine/scene/tree.h"

#include <stdexcept>

namespace zestova {

namespace {

constexpr float kOnlyActivationLeft = 0.9f;

std::vector<std::string> KeysOf(const auto& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

void WantPagesOf(const ScreenPlan& plan, Run& run) {
  Art& art = run.Art();
  art.wanted.clear();
  for (const std::string& atlas : plan.atlases) {
    const auto& pages = art.Pages(atlas);
    if (pages.empty()) run.faults.Report(fmt::format("the screen's atlas {} has no pages", atlas));
    art.wanted.insert(art.wanted.end(), pages.begin(), pages.end());
  }
}

} // namespace

void Screens::Register(std::string name, ScreenPlan plan) {
  plans_.insert_or_assign(std::move(name), std::move(plan));
}

std::vector<std::string> Screens::Names() const {
  return KeysOf(plans_);
}

bool Screens::Check(std::string_view name) const {
  if (!Has(name)) run_.faults.Report(fmt::format("missing screen \"{}\"", name));
  return Has(name);
}

void Screens::Load(std::string_view name) {
  if (Check(name)) next_ = name;
}

void Screens::LoadAhead(std::string_view name) {
  if (!Check(name)) return;
  ahead_ = name;
  pagesAhead_ = 0;
  WantPagesOf(plans_.find(name)->second, run_);
}

float Screens::AheadProgress() const {
  if (ahead_.empty()) return 0;
  const int pages = int(run_.Art().wanted.size());
  // With four pages, one ended frame gives 0.225 and four give 0.9. A screen without pages is at
  // 0.9 at once, which also avoids dividing by zero.
  return pagesAhead_ >= pages ? kOnlyActivationLeft : kOnlyActivationLeft * float(pagesAhead_) / float(pages);
}

void Screens::ActivateAhead() {
  if (!ahead_.empty()) next_ = ahead_;
}

void Screens::EndFrame() {
  if (!ahead_.empty()) ++pagesAhead_;
  if (next_.empty()) return;

  run_.Tree().ClearScreen();
  // next_ is emptied before the new screen is built, so a Load from opening, build or changed
  // waits for the next EndFrame, while one from a hook run by ClearScreen above still decides this
  // change.
  current_ = std::exchange(next_, {});
  ahead_.clear();
  Log("Screen: {}", current_);

  const ScreenPlan& plan = plans_.at(current_);
  WantPagesOf(plan, run_);
  run_.time.screenLoadedAt = run_.time.now;
  run_.View().camera = {};
  run_.View().SetOrientation(plan.orientation);
  run_.Canvas().size = run_.RunLong().size = run_.View().CanvasSize();
  run_.faults.Contain([&] { opening.Emit(plan); });
  run_.faults.Contain([&] { plan.build(run_); });
  // Wakes and starts what build made, so listeners of changed meet components that have had their
  // first hooks.
  run_.Tree().Settle();
  run_.faults.Contain([&] { changed.Emit(); });
}

void Templates::Register(std::string name, Builder build) {
  builders_.insert_or_assign(std::move(name), std::move(build));
}

std::vector<std::string> Templates::Names() const {
  return KeysOf(builders_);
}

Object& Templates::Build(std::string_view name, Object& parent, std::string objectName) const {
  const auto found = builders_.find(name);
  // Thrown before AddChild, so an unknown name leaves the parent as it was.
  if (found == builders_.end()) throw std::runtime_error(fmt::format("missing template \"{}\"", name));
  Object& root = parent.AddChild(std::move(objectName));
  found->second(root);
  return root;
}

Object& Templates::Spawn(std::string_view name, Object& parent) const {
  Object& copy = Build(name, parent, std::string(name) + "(copy)");
  // The builder fills the object while it sleeps, so its hooks find it complete when it wakes.
  copy.Wake();
  return copy;
}

Object& Templates::Embed(std::string_view name, Object& parent, std::string objectName) const {
  return Build(name, parent, std::move(objectName)).Hide();
}

} // namespace zestova
