#pragma once

#include <memory>
#include <optional>

#include "events/engine/clsFunctionality.h"
#include "events/window/PropertyRows.h"
#include "events/window/RowList.h"
#include "events/window/Views.h"
#include "events/window/frmRemarks.h"
#include "kit/window/CaptionedPane.h"
#include "kit/window/MainFrame.h"
#include "platform/qt/DrawingBox.h"

namespace events {

// The event browser's main window: the atom list beside the drawing, over the properties beside the link
// list. It has no commands of its own; keys and clicks become lines for the engine, whose notifications it
// answers. Row i of a list stands for element i of the engine's list.
class frmEventZolvance : public kit::MainFrame {
public:
    explicit frmEventZolvance(platform::Host& host);

    clsFunctionality& Engine() { return moFunc; }

private:
    // frmEventZolvance.cpp: the controls and the user's input
    kit::CaptionedPane* AddPane(platform::Panel* parent, const QString& name,
                                const kit::CaptionOptions& caption);
    void SetUpList(kit::CaptionedPane* pane, RowList* list, std::string_view showLine);
    void SetUpDrawingBox();
    void Initialize() override;
    void LineEntered(const std::string& line) override;
    void ButtonClicked() override;
    void KeyPressed(const QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<std::string> LineOfSpotAt(platform::Point twips) const;
    bool QueryUnload() override;
    void Unload() override;

    // EngineHandlers.cpp
    template <typename Source, typename Handler>
    void Handle(Source& event, Handler handler);
    void ListenToLoads();
    void ListenToRequests();
    void ShowAtoms(const clsAtoms& atoms);
    void FillLinkList();
    void DrawAtomSpace(const clsAtoms& atoms);
    void DrawAtom(const std::string& atomElements);
    void DrawCompound(const clsCompound& compound);
    bool IsEditorOpen() const { return mRemarks && mRemarks->isVisible(); }
    void ShowRemarksEditor();
    void ShowRemark(RemarkType type, Elements elements, size_t keyField);
    void ChangeColor(const std::string& componentName, const std::string& colorName);
    void ApplyColors();

    // WindowMetrics.cpp
    void RestoreWindowMetrics(kit::WindowState defaultState) override;
    void SaveWindowMetrics() override;
    void LayoutBands() override;
    void LayoutPanes(int band) override;

    clsFunctionality moFunc;
    clsSpace& mSpace;
    clsHotSpots HotSpots;
    Colors ComponentColor;

    kit::CaptionedPane* const picMode;
    kit::CaptionedPane* const picView;
    kit::CaptionedPane* const picLinks;
    RowList* const lstAtoms;
    RowList* const lstLinks;
    platform::DrawingBox* const picZolvance;

    Views mViews;
    PropertyRows mProperties;
    std::unique_ptr<frmRemarks> mRemarks;
    Snapshot mListedAtoms;
    platform::Subscriptions mSubscriptions;
};

} // namespace events
