#pragma once

#include <string>
#include <string_view>

#include "kit/base/Dialogs.h"
#include "kit/base/clsCommand.h"
#include "kit/base/iFnStrings.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/iFnTransforms.h"
#include "warehouse/engine/iFnWhse.h"

namespace warehouse {

// "A = 4" is a line of three words.
inline constexpr kit::CommandOptions SplitterOptions{.EqualsSeparatesParameters = true};

// The warehouse browser's engine: it carries out typed lines, hands out its facets and reports through its
// events. A line may be typed while another is still running.
class clsFunctionality : public EngineEvents {
public:
    clsFunctionality(platform::Host& host, kit::Dialogs& dialogs);

    // False only after a run-time error, which has been shown in a box; a refused or unknown line is true.
    bool Interpret(std::string_view commandLine);

    const kit::iFnStrings& Strings() const { return mStrings; }
    iFnTransforms& Transforms() { return mTransforms; }
    iFnWhse& Whse() { return mWhse; }

    // Asks for another data folder and, unless that is cancelled, loads from it.
    void Setup();

    // The window has closed: whatever is running ends at its next step, without a box or a saved file.
    void Close() { mContext.Closed = true; }

private:
    struct Line;

    void Dispatch(std::string_view commandLine);
    void LoadFrom(std::string folder);
    void ConjectureCommand(int conjecture, std::string_view alias, const Line& line);
    void LoadCommand(const Line& line);
    void PullCommand();
    void ExportCommand();
    void StopCommand();

    EngineContext mContext;
    kit::Dialogs& mDialogs;
    kit::iFnStrings mStrings;
    iFnWhse mWhse{mContext};
    iFnTransforms mTransforms{mContext, mWhse};
};

} // namespace warehouse
