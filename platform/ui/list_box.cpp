/*
 * Holds a list box's items and its selected index. Each change to the items increases revision_,
 * and selecting a different valid index raises Click.
 */
#include "platform/ui/control.h"

namespace ui {

ListBox::ListBox(Form& form, std::string name, int index)
    : Control(form, Kind::ListBox, std::move(name), index) {}

void ListBox::AddItem(const std::string& item) {
  items_.push_back(item);
  ++revision_;
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  TopIndex = 0;
  ++revision_;
}

void ListBox::SetItems(std::vector<std::string> items) {
  Clear();
  items_ = std::move(items);
}

const std::string& ListBox::List(int i) const {
  static const std::string none;
  // An index out of range returns a shared empty string instead of failing.
  return i >= 0 && i < ListCount() ? items_[i] : none;
}

void ListBox::SetListIndex(int i) {
  // -1 clears the selection. An out-of-range index, or the index already selected, changes nothing
  // and raises no Click.
  if (i < -1 || i >= ListCount() || i == listIndex_) return;
  listIndex_ = i;
  if (Click) Click();
}

}  // namespace ui
