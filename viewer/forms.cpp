/*
 * Keeps the one current FormSet in a file-level pointer. Constructing a set registers it,
 * destroying it clears the pointer, and Forms() returns it. Find looks up forms by type with a
 * linear search.
 */
#include "viewer/forms.h"

#include <cstdlib>

namespace viewer {
namespace {
FormSet* current = nullptr;
}

FormSet::FormSet() {
  if (current != nullptr) std::abort();
  current = this;
}

FormSet::~FormSet() {
  while (!forms_.empty()) forms_.pop_back();
  current = nullptr;
}

ui::Form* FormSet::Find(std::type_index type) const {
  for (const auto& [t, form] : forms_)
    if (t == type) return form.get();
  return nullptr;
}

void FormSet::Add(std::type_index type, std::unique_ptr<ui::Form> form) {
  forms_.emplace_back(type, std::move(form));
}

FormSet& Forms() {
  if (current == nullptr) std::abort();
  return *current;
}

}  // namespace viewer
