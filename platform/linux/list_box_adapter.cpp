#include "platform/linux/list_box_adapter.h"

#include <QListView>
#include <QSignalBlocker>

#include "platform/linux/list_box_model.h"
#include "platform/ui/input.h"

namespace platform::linux_backend {
namespace {

QListView* NewListView(QWidget* window) {
  auto* l = new QListView(window);
  l->setModel(new ListBoxModel(l));
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  // Items are single lines in one font: rows of one height, laid out without measuring each
  // (a list box has no horizontal scroll bar, so the widest item need not be known).
  l->setUniformItemSizes(true);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return l;
}

}  // namespace

ListBoxAdapter::ListBoxAdapter(QWidget* window, Links links)
    : ControlAdapter(NewListView(window), window) {
  auto* l = static_cast<QListView*>(Widget());
  QObject::connect(l->selectionModel(), &QItemSelectionModel::currentRowChanged, l,
                   [links, l](const QModelIndex& current) {
                     // The sync's own changes of the rows and the current row.
                     if (l->signalsBlocked()) return;
                     auto* list = static_cast<ui::ListBox*>(links.Control());
                     const int row = current.row();
                     if (!list || list->ListIndex() == row) return;
                     links.Deliver([list, row] { ui::input::ListSelected(*list, row); });
                   });
}

void ListBoxAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto& list = static_cast<ui::ListBox&>(c);
  auto* l = static_cast<QListView*>(Widget());
  auto* model = static_cast<ListBoxModel*>(l->model());
  QSignalBlocker block(l);
  if (changed.Colors) SetColors(l, QPalette::Base, QPalette::Text, c);
  if (changed.First || list.ItemsRevision() != itemsRevision_) {
    // All rows replaced in one step: inserted one by one, each would make the view lay out
    // again, which costs more than the rest of a search.
    model->SetItems(list.Items());
    itemsRevision_ = list.ItemsRevision();
  }
  if (l->currentIndex().row() != list.ListIndex()) {
    l->selectionModel()->setCurrentIndex(model->index(list.ListIndex()),
                                         QItemSelectionModel::ClearAndSelect);
    if (list.ListIndex() < 0) l->clearSelection();
  }
}

}  // namespace platform::linux_backend
