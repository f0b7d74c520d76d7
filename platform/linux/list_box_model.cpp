/*
 * Holds a copy of the items and serves them as one flat list of display texts, each converted only
 * when the view asks for it.
 */
#include "platform/linux/list_box_model.h"

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {

void ListBoxModel::SetItems(const std::vector<std::string>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a row, and rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return ToQString(items_[static_cast<std::size_t>(index.row())]);
}

}  // namespace platform::linux_backend
