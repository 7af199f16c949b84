#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QLine>
#include <QWidget>

#include "platform/base/Event.h"
#include "topic/engine/clsTopic.h"

class QLabel;

namespace topic {

// A label for each topic, joined to its parent's by a line. It asks for as much room as the labels take, so
// that a scroll area can show a graph of any size. A label keeps the name and path it was made with.
//
// Places are closer than long names are wide, so a label may lie over the end of its left neighbour. The one
// that is pointed at comes to the front.
class TopicGraph : public QWidget {
public:
    explicit TopicGraph(QWidget* parent);

    // Also notes the label's number in the topic.
    void AddTopic(iTopic& topic);
    void Clear();
    void ClearLines();

    // Marks the label that was made with exactly this path, if there is one, and no other.
    void MarkSelected(const std::string& path);

    // A handler's failure goes no further.
    platform::Event<const std::string&> TopicClicked; // with the label's path
    platform::Event<> TopicDoubleClicked;

    // Another label is the marked one now. It lives as long as the graph.
    platform::Event<QWidget*> LabelMarked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    size_t TopicLabelCount() const { return mTags.size(); }
    std::optional<size_t> LastLabelAt(QPoint point) const;
    void ResetTopicLabelColours();

    // Has that label, if any, stand in front, and the others in the order in which they were made.
    void Uncover(std::optional<size_t> index);

    // Labels are hidden and used again, never deleted: the graph can be cleared from inside a click on one.
    std::vector<QLabel*> lblXTopic;
    std::vector<std::string> mTags;
    std::unordered_map<std::string, QLabel*> mLabelsByTag;
    QLabel* mMarked = nullptr;
    std::optional<size_t> mUncovered;
    std::optional<size_t> mPressed; // the label that the button went down on, until it comes up
    std::vector<QLine> mLines;
};

} // namespace topic
