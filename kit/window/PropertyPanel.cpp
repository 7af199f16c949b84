#include "kit/window/PropertyPanel.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/base/Error.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr int RowHeight = 300;
constexpr int RowOverlap = 20;

} // namespace

PropertyPanel::PropertyPanel(QWidget* parent, const PropertyPanelOptions& options, int whiteSpace)
    : Panel(parent),
      mOptions(options),
      mWhiteSpace(whiteSpace),
      lblPropertiesCaption(
          MakeLabel(this, "lblPropertiesCaption", options.Caption, SansFont(NormalPoints, QFont::Bold))) {
    setObjectName("picProperties");
    ShowBorder();
    for (int index = 0; index < RowCount; ++index)
        AddRow(index);
    setFixedHeight(lblPropertiesCaption->sizeHint().height() + ToPixels(RowCount * (RowHeight - RowOverlap)) +
                   2 * frameWidth());
    mSubscriptions.On(Resized, [this] { StackRows(); });
}

void PropertyPanel::SetCaption(int row, std::string_view caption) {
    mRows.at(row).lblPropertyCaption->setText(ToQString(caption));
}

void PropertyPanel::SetValue(int row, std::string value) {
    Row& target = mRows.at(row);
    // An unchanged text is left alone, so that a refresh does not move the caret of someone typing there.
    if (value == target.Value)
        return;
    target.Value = std::move(value);
    target.txtProperty->setText(ToQString(target.Value));
    target.txtProperty->setCursorPosition(0);
}

bool PropertyPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // Queued, because the click that brings the focus would drop the selection again.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::ToolTip) {
        // At the first size most values are wider than their box.
        const bool cutOff = box->fontMetrics().horizontalAdvance(box->text() + ' ') > box->width();
        box->setToolTip(cutOff ? PlainToolTip(ToBytes(box->text())) : QString());
    }
    return false;
}

void PropertyPanel::AddRow(int index) {
    Row& row = mRows.at(index);
    row.picProperty = Make<Panel>(this, IndexedName("picProperty", index));
    row.picProperty->ShowBorder();
    row.picProperty->setAutoFillBackground(true);

    row.lblPropertyCaption =
        MakeLabel(row.picProperty, IndexedName("lblPropertyCaption", index), "", SansFont(NormalPoints));
    row.lblPropertyCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    row.txtProperty = Make<QLineEdit>(row.picProperty, IndexedName("txtProperty", index));
    row.txtProperty->setFrame(false);
    QPalette seeThrough;
    seeThrough.setColor(QPalette::Base, Qt::transparent);
    row.txtProperty->setPalette(seeThrough);
    row.txtProperty->installEventFilter(this);
    row.lblPropertyCaption->setBuddy(row.txtProperty);

    connect(row.txtProperty, &QLineEdit::textEdited, this, [this, &row, index](const QString& text) {
        row.Value = ToBytes(text);
        CarryOn([&] { ValueEdited(index); });
    });
    mSubscriptions.On(row.picProperty->Resized, [this, &row] { LayoutRow(row); });
}

void PropertyPanel::StackRows() {
    const double width = InnerWidth(this);
    const QSize captionSize = lblPropertiesCaption->sizeHint();
    const double captionWidth = mOptions.HalfWideCaption ? std::trunc(width / 2) : width;
    double top = ToTwips(captionSize.height());
    Place(lblPropertiesCaption, 0, 0, std::max(captionWidth, ToTwips(captionSize.width())), top);
    for (const Row& row : mRows) {
        Place(row.picProperty, mOptions.RowLeft, top, width - mOptions.RowLeft, RowHeight);
        top += RowHeight - RowOverlap;
    }
}

void PropertyPanel::LayoutRow(const Row& row) const {
    const double height = InnerHeight(row.picProperty);
    Place(row.lblPropertyCaption, 0, 0, mOptions.LabelWidth, height);
    // In a row narrower than its caption the value has no room, rather than a place over the caption.
    Place(row.txtProperty, mOptions.LabelWidth + mWhiteSpace, 0,
          std::max(InnerWidth(row.picProperty) - mOptions.LabelWidth, 0.0), height);
}

} // namespace kit
