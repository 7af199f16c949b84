#include "platform/qt/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/qt/Twips.h"

namespace platform {
namespace {

// Twips of a title bar that its text cannot use: the system menu and the buttons.
constexpr int TitleBarAllowance = 1800;

// Twips that the desktop's frame may add to the box: at each side, and above and below together.
constexpr int FrameSideAllowance = 150;
constexpr int FrameHeightAllowance = 600;

int Ceiling(double pixels) {
    return static_cast<int>(std::ceil(pixels));
}

} // namespace

// The toolkit sizes the box anew whenever its layout asks, and measuring again would ask once more.
bool MessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && mFitted.isValid())
        setFixedSize(mFitted);
    return handled;
}

// Before the box shows, so that the text view shows with it.
void MessageBox::setVisible(bool visible) {
    if (visible && !mText)
        TakeOverText();
    QMessageBox::setVisible(visible);
}

void MessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    FitToScreen();
    PlaceOnScreen();
}

void MessageBox::TakeOverText() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);

    mText = new QTextEdit(this);
    mText->setObjectName("txtMessage");
    mText->setFont(label->font());
    mText->setFrameShape(QFrame::NoFrame);
    mText->setFocusPolicy(Qt::NoFocus); // the keys stay with the buttons
    mText->setReadOnly(true);
    mText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette colors = label->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    colors.setColor(QPalette::Text, colors.color(QPalette::WindowText));
    mText->setPalette(colors);
    QTextDocument* document = mText->document();
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setAlignment(label->alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    mText->setPlainText(label->text());
    label->hide();
    grid->addWidget(mText, row, column, rows, columns, Qt::AlignTop);

    // The desktop draws the title in the frame, and cuts it off where the box is narrower than its text.
    QFont bold = font();
    bold.setBold(true);
    const int titleWidth =
        std::min(QFontMetrics(bold).horizontalAdvance(windowTitle()) + ToPixels(TitleBarAllowance),
                 screen()->availableGeometry().width() - 2 * ToPixels(FrameSideAllowance));
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}

void MessageBox::FitToScreen() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!mText || !grid)
        return;
    const QRect free = screen()->availableGeometry();
    // The room that the box takes beside a text of that size.
    const auto besideText = [&](int width, int height) {
        mText->setFixedSize(width, height);
        grid->invalidate();
        return grid->totalMinimumSize() - QSize(width, height);
    };
    // At the widest a text can be, the text's row is the box's widest.
    const QSize beside = besideText(free.width(), 0);

    const std::unique_ptr<QTextDocument> measure(mText->document()->clone());
    measure->setTextWidth(-1);
    const int widest = std::max(1, free.width() - 2 * ToPixels(FrameSideAllowance) - beside.width());
    int width = std::clamp(Ceiling(measure->idealWidth()) + 1, 1, widest);
    measure->setTextWidth(width);
    const int height = Ceiling(measure->size().height());
    const int tallest =
        std::max(1, free.height() - ToPixels(FrameHeightAllowance) - besideText(width, 0).height());
    // A scroll bar that came and went with the width would leave the text wrapped for less room than it has.
    const bool scrolls = height > tallest;
    mText->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (scrolls)
        width = std::min(width + mText->verticalScrollBar()->sizeHint().width(), widest);
    besideText(width, std::min(height, tallest));
    mFitted = grid->totalMinimumSize();
    setFixedSize(mFitted);
}

// Over its owner, as the toolkit places a box, but with the size that the box has now.
void MessageBox::PlaceOnScreen() {
    if (!mFitted.isValid())
        return;
    const QRect free = screen()->availableGeometry();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect place({}, mFitted + QSize(2 * ToPixels(FrameSideAllowance), ToPixels(FrameHeightAllowance)));
    place.moveCenter(owner ? owner->frameGeometry().center() : free.center());
    place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() - place.width() + 1)));
    place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() - place.height() + 1)));
    move(place.topLeft());
}

} // namespace platform
