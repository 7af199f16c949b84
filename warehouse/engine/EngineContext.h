#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "kit/base/clsFile.h"
#include "platform/base/Event.h"
#include "platform/base/Host.h"

namespace warehouse {

// The files of the data folder.
inline constexpr std::string_view WhseFileName = "Datawh.txt";
inline constexpr std::string_view ConjectureFileName = "Conjecture.txt";
inline constexpr std::string_view MartFileName = "Mart.txt";
inline constexpr std::string_view LinksFileName = "Links.txt";
inline constexpr std::string_view PairsFileName = "Paired.txt";

struct EngineEvents {
    platform::Event<const std::string&> CommandResponse;
    platform::Event<> WhseLoaded; // after every Load, whatever its result
    platform::Event<> WhseCleared;
    platform::Event<> ConjectureChanged;

    // Nothing raises these four.
    platform::Event<> MartPulled;
    platform::Event<> PairsExported;
    platform::Event<> InversePairsExported;
    platform::Event<> AtomsExtracted;

    platform::Event<const std::string&> Progress;
};

// Unwinds a pull or an export that is not to finish. Both catch it; no file is replaced on the way.
struct Stopped : std::exception {};

// What the engine's facets share.
struct EngineContext {
    platform::Host& Host;
    EngineEvents& Events;
    std::string DataPath;
    bool CancelSort = false;
    bool CancelExport = false;
    bool Closed = false; // the window has gone

    static constexpr size_t StepsPerAsk = 1024;
    mutable size_t StepsUntilAsk = StepsPerAsk;

    std::string DataFile(std::string_view name) const;
    kit::clsFile NewFile() const { return {Host, kit::FileProfile::Lenient}; }

    // Any command may run before these return. Once the window has gone, RunMessages throws Stopped and
    // no box is shown.
    void RunMessages() const;

    // A step of a loop whose steps take nanoseconds, such as the ranking's and the reading of the rows:
    // messages are let run once every StepsPerAsk of them, so that asking costs such a loop nothing. The
    // loops whose steps each let messages run (the sort's calls, the export's records) call RunMessages.
    void Step(size_t steps = 1) const {
        if (steps < StepsUntilAsk) {
            StepsUntilAsk -= steps;
            return;
        }
        StepsUntilAsk = StepsPerAsk;
        RunMessages();
    }
    void ShowBox(const platform::Box& box) const;

    // A box, then the same text as a response.
    void ReportFailure(const std::string& text) const;
};

} // namespace warehouse
