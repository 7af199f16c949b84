#pragma once

#include <deque>

#include "events/engine/clsSpace.h"
#include "events/engine/iFnRoot.h"
#include "kit/base/clsCommand.h"

namespace events {

// The event browser's engine: it owns the space, passes on its notifications, and is the one place that
// knows the command words. What it needs of the window it asks for through notifications.
class clsFunctionality : public SpaceEvents, public iFnRoot {
public:
    clsFunctionality(platform::Host& host, kit::Dialogs& dialogs);

    // False when a failure ended the line, which a box then reports. It may be re-entered from a long loop:
    // any line cancels a subsumption, and one that would change the lists waits for an extraction to end.
    bool Interpret(const std::string& commandLine);

    // For a window that closes: the lines that wait for an extraction are not to run.
    void DropWaitingLines() { mWaitingLines.clear(); }

    clsSpace& Space() override { return moSpace; }
    std::int16_t Mode() const override { return mMode; }
    void SetMode(std::int16_t mode) override;

    platform::Event<std::int16_t> ModeChanged;
    platform::Event<bool&> QueryShutdown; // true cancels
    platform::Event<> Shutdown;
    platform::Event<const clsCompound&> ShowRequestLink;
    platform::Event<const std::string&> ShowRequestConjugate;
    platform::Event<> ShowRequestTopicSpace;
    platform::Event<> ShowRequestRemarks;
    platform::Event<const std::string&, const std::string&> ChangeRequestComponentColor;

    // Atoms and compounds are new, whether or not they are complete and could be saved.
    platform::Event<> ExtractionEnded;

private:
    using Command = kit::clsCommand;
    enum class View { TopicSpace, Atom, Compound };

    void Dispatch(const Command& command, const std::string& commandLine);

    void Initialize(const Command& command);
    void Remark(const Command& command);
    void Clear(const Command& command);
    void Show(const Command& command);
    void Load(const Command& command);
    void Extract(const Command& command);
    void Subsume(const Command& command);
    void Legend(const Command& command);
    void ChangeColor(const Command& command);
    void Setup(const Command& command);
    void Set(const Command& command);
    void Shell(const Command& command);
    void Stop(const Command& command);
    void Exit(const Command& command);
    void Help(const Command& command);

    void LoadEverything(std::string dataFolder);
    bool RecordView(View kind, const std::string& number);
    void LoadLinks();
    void LoadMembers();
    void LoadAtoms();
    void LoadCompounds();

    platform::Host& mHost;
    kit::Dialogs& mDialogs;
    clsSpace moSpace;
    std::int16_t mMode = 0;
    View mViewKind = View::TopicSpace; // with the index, the view last asked for by number
    std::int32_t mViewIndex = 0;
    bool mExtracting = false;
    std::deque<std::string> mWaitingLines;
    platform::Subscriptions mRelays;
};

} // namespace events
