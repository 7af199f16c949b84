#include "topic/window/TopicGraph.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace topic {

using namespace platform;

namespace {

constexpr double LabelPoints = 12;
constexpr Color Background = Rgb(255, 255, 255);
constexpr Color LabelColor = Rgb(0, 255, 255);
constexpr Color SelectedColor = Rgb(0, 255, 0);
constexpr Color LineColor = Rgb(127, 127, 127);

// Twips. A line runs from below the parent's label to the top of the child's.
constexpr int LineInset = 200;
constexpr int LineDrop = 250;
constexpr int Margin = 120;

QPoint At(double x, double y) {
    return {ToPixels(x), ToPixels(y)};
}

} // namespace

TopicGraph::TopicGraph(QWidget* parent) : QWidget(parent) {
    setObjectName("picTopicGraph");
    SetColors(this, Background);
    setMouseTracking(true);
}

void TopicGraph::AddTopic(iTopic& topic) {
    const size_t index = TopicLabelCount();
    if (index == lblXTopic.size()) {
        const QString name = IndexedName("lblXTopic", static_cast<int>(index));
        lblXTopic.push_back(MakeLabel(this, name, "", SansFont(LabelPoints)));
        lblXTopic.back()->setFrameShape(
            QFrame::Box); // in its text colour, parts it from one that it overlaps
        lblXTopic.back()->setIndent(0);
        lblXTopic.back()->setMouseTracking(true);
        lblXTopic.back()->installEventFilter(this);
    }
    QLabel* label = lblXTopic[index];
    topic.Metrics.Z = static_cast<std::int32_t>(index);
    mTags.push_back(topic.Path());
    mLabelsByTag.emplace(mTags.back(), label);

    SetColors(label, LabelColor);
    label->setText(ToQString(Concat(' ', topic.Name, ' ')));
    label->setToolTip(PlainToolTip(mTags.back()));
    label->setGeometry({At(topic.Metrics.x, topic.Metrics.Y), label->sizeHint()});
    label->show();
    const QPoint corner = label->geometry().bottomRight() + At(Margin, Margin);
    setMinimumSize(minimumSize().expandedTo({corner.x(), corner.y()}));

    if (const TopicRef parent = topic.Structure.Parent()) {
        mLines.emplace_back(At(parent->Metrics.x + LineInset, parent->Metrics.Y + LineDrop),
                            At(topic.Metrics.x + LineInset, topic.Metrics.Y));
        update();
    }
}

void TopicGraph::Clear() {
    ResetTopicLabelColours();
    Uncover(std::nullopt);
    for (QLabel* label : lblXTopic)
        label->hide();
    mTags.clear();
    mLabelsByTag.clear();
    mPressed.reset();
    setMinimumSize(0, 0);
    ClearLines();
}

void TopicGraph::ClearLines() {
    mLines.clear();
    update();
}

void TopicGraph::MarkSelected(const std::string& path) {
    const auto found = mLabelsByTag.find(path);
    if (found == mLabelsByTag.end()) {
        ResetTopicLabelColours();
    } else if (found->second != mMarked) {
        ResetTopicLabelColours();
        mMarked = found->second;
        SetColors(mMarked, SelectedColor);
        LabelMarked(mMarked);
    }
}

// Painted here, because a style may take the filling of a scroll area's content upon itself and paint it in
// the palette's colours.
void TopicGraph::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(Background));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5); // onto the pixels' centres, which keeps upright lines crisp
    painter.setPen(ToQColor(LineColor));
    painter.drawLines(mLines.data(), static_cast<int>(mLines.size()));
}

// The labels pass their moves on. A label in front gives way where the next one begins, or a short one behind
// it could not be reached.
void TopicGraph::mouseMoveEvent(QMouseEvent* event) {
    Uncover(LastLabelAt(event->position().toPoint()));
}

void TopicGraph::leaveEvent(QEvent* /*event*/) {
    Uncover(std::nullopt);
}

// A label is clicked when the button goes down and up again over it. The press of a double-click makes no
// click of its own.
bool TopicGraph::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto index = static_cast<size_t>(std::ranges::find(lblXTopic, watched) - lblXTopic.begin());
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (index >= TopicLabelCount() || mouse->button() != Qt::LeftButton)
        return true;
    const std::optional<size_t> pressed = std::exchange(mPressed, std::nullopt);
    if (type == QEvent::MouseButtonPress) {
        mPressed = index;
        return true;
    }
    const bool clicked = type == QEvent::MouseButtonRelease && pressed == index &&
                         lblXTopic[index]->rect().contains(mouse->position().toPoint());
    const std::string tag = mTags[index]; // a handler may clear the graph
    CarryOn([&] {
        if (clicked)
            TopicClicked(tag);
        else if (type == QEvent::MouseButtonDblClick)
            TopicDoubleClicked();
    });
    return true;
}

std::optional<size_t> TopicGraph::LastLabelAt(QPoint point) const {
    for (size_t index = TopicLabelCount(); index-- > 0;) {
        if (lblXTopic[index]->geometry().contains(point))
            return index;
    }
    return std::nullopt;
}

void TopicGraph::Uncover(std::optional<size_t> index) {
    const std::optional<size_t> former = std::exchange(mUncovered, index);
    if (former == index)
        return;
    if (former && *former + 1 < lblXTopic.size())
        lblXTopic[*former]->stackUnder(lblXTopic[*former + 1]);
    if (index)
        lblXTopic[*index]->raise();
}

void TopicGraph::ResetTopicLabelColours() {
    if (QLabel* marked = std::exchange(mMarked, nullptr))
        SetColors(marked, LabelColor);
}

} // namespace topic
