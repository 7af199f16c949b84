#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/window/PagedFrame.h"
#include "platform/qt/Refresher.h"
#include "topic/engine/clsFunctionality.h"
#include "topic/window/CommentsPage.h"

namespace topic {

class PlotPage;
class TopicGraph;

inline constexpr std::string_view ProgramTitle = "DUVRANCore";

// The core program's window. It owns the engine, hands it every line that is not the frame's own, and shows
// what the engine's events announce: the topic graph, and the selected topic's plot, properties, members,
// report and comments.
class frmDUVRAN : public kit::PagedFrame {
public:
    explicit frmDUVRAN(platform::Host& host);

    // Has no effect.
    void DumpTopic(const iTopic& /*topic*/) const {}

    clsFunctionality& Functionality() const { return *moFunction; }
    void SetFunctionality(std::shared_ptr<clsFunctionality> oNewRef);

    // Removes the topic graph's lines; its labels stay.
    void DrawArcs();

private:
    void Initialize() override;
    void KeyPressed(const QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool QueryUnload() override;
    void Unload() override;
    bool Interpret(const std::string& line) override;
    void Setup() override;
    void ShowOther(const std::string& word) override;
    void CommentEntered(const std::string& line) override;
    bool SaveBeforeExit() override;

    void AddTopicGraph();

    void OnDocumentCleared();
    void OnTopicCreated(iTopic& topic);
    void OnTopicSelected(const TopicRef& topic);
    void OnMembersMoved(const TopicRef& topic);
    void OnPropertyEdited(int row);

    void FillProperties(const iTopic& topic);
    void FillPanes(const iTopic& topic);
    void RedrawPlot(std::function<void()> draw);
    void FillMembers();
    void FillReport();
    void CatchUpPanes();

    clsRoot AppRoot;
    std::shared_ptr<clsFunctionality> moFunction;

    PlotPage* picRadialPlot;
    TopicGraph* picTopicGraph = nullptr;
    CommentsPage mComments;

    std::string MembersFile;
    std::string ReportFile;
    TopicRef mMoved; // the member pane shows this topic's members as they are now, not MembersFile
    std::function<void()> mDrawPlot; // what the plot page is to show when it next catches up
    bool mUnloaded = false;

    platform::Refresher mMembersRefresher;
    platform::Refresher mReportRefresher;
    platform::Refresher mPlotRefresher;
    platform::Subscriptions mSubscriptions;
    platform::Subscriptions mEngineSubscriptions;
};

} // namespace topic
