/*
 * Implements a list view over a model that holds a row count and a function, not the rows' text.
 * Fill swaps both, and the view then asks the model for the text of the rows it shows. Mouse and
 * key releases are passed to the base class first and then raised as events, so handlers find the
 * view's selection up to date.
 */
#include "events/window/RowList.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "platform/base/Error.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"

namespace events {

using namespace platform;

namespace {

// Rows are as wide as the list and cut off at its edge.
class RowPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Laying out the rest of a row that names thousands of atoms would only take time.
    QString displayText(const QVariant& value, const QLocale& /*locale*/) const override {
        // Counted in characters.
        constexpr int MoreThanFitsAnyScreen = 1000;
        return value.toString().left(MoreThanFitsAnyScreen);
    }

    // Reads neither text nor index, so measuring makes no row. The width of 1 is nominal, as the
    // view stretches rows to its own width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& /*index*/) const override {
        return {1, option.fontMetrics.height() + 2};
    }
};

} // namespace

class RowList::Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Fill(int count, RowMaker makeRow) {
        // The reset makes attached views drop their selection, so SelectedRow gives -1 after a
        // Fill.
        beginResetModel();
        mCount = count;
        mMakeRow = std::move(makeRow);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : mCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant text;
        // The row is made anew at each request; if that fails, its text stays empty.
        if (role == Qt::DisplayRole && index.isValid())
            CarryOn([&] { text = ToQString(mMakeRow(index.row())); });
        return text;
    }

private:
    // Zero until the first Fill, so there is no row to ask for while mMakeRow is still empty.
    int mCount = 0;
    RowMaker mMakeRow;
};

bool IsUpOrDown(const QKeyEvent& key) {
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
}

// The view is the parent of model and delegate and deletes them; setModel and setItemDelegate take
// no ownership.
RowList::RowList(QWidget* parent) : QListView(parent), mRows(new Rows(this)) {
    setModel(mRows);
    setItemDelegate(new RowPainter(this));
    setFont(SansFont(SmallPoints));
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RowList::Fill(int count, RowMaker makeRow) {
    mRows->Fill(count, std::move(makeRow));
}

int RowList::SelectedRow() const {
    // With nothing selected, value(0) gives an invalid index, whose row is -1.
    return selectedIndexes().value(0).row();
}

void RowList::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        CarryOn(Clicked);
}

// Qt sends a release after each of the two presses, so a double click raises Clicked,
// DoubleClicked and Clicked again.
void RowList::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        CarryOn(DoubleClicked);
}

void RowList::keyReleaseEvent(QKeyEvent* event) {
    QListView::keyReleaseEvent(event);
    if (IsUpOrDown(*event))
        CarryOn(Clicked);
}

} // namespace events
