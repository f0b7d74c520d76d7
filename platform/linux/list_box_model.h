// The rows of a list box for its Qt view. It keeps the items of the last sync and makes a row's
// text only when the view asks for it: a view draws the few rows it shows, so a refill of
// thousands of rows costs one copy of the items instead of an item object and a text per row.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace platform::linux_backend {

class ListBoxModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // Replaces all rows at once (the view drops its current row and scrolls to the top).
  void SetItems(const std::vector<std::string>& items);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> items_;
};

}  // namespace platform::linux_backend
