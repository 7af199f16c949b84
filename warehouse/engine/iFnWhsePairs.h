#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/LargeVector.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/iFnWhseMart.h"

namespace warehouse {

class KeyedRecords;
class PairList;

// The export of the mart as the links file (each A value with its B values) and the pairs file (every two
// A values that share a B value). Either file is replaced only by its complete content.
class iFnWhsePairs {
public:
    iFnWhsePairs(EngineContext& context, const iFnWhseMart& mart) : mContext(context), mMart(mart) {}

    // True when the pairs file was written; a failure is told in a response. It keeps to the mart and the
    // data folder it began with, and stops when an export typed meanwhile has saved another mart's links.
    bool Export();

    // Never goes back to false.
    bool Exported() const { return mExported; }

    int Count() const { return mExported ? mPairCount : 0; }
    int LinkCount() const { return mLinkCount; }

    bool CancelExport() const { return mContext.CancelExport; }
    void SetCancelExport(bool cancel) { mContext.CancelExport = cancel; }

private:
    struct Run;

    // Counts the lines of each A value, letting messages run at each.
    platform::LargeVector<std::uint32_t> Assemble(const Run& run) const;
    void SaveLinks(const Run& run, std::span<const std::uint32_t> linesOfA);
    void Combine(const KeyedRecords& groups, PairList& pairs) const;
    bool SavePairs(const Run& run, const PairList& pairs);
    void StopIfCancelled() const;

    EngineContext& mContext;
    const iFnWhseMart& mMart;
    Run* mRunning = nullptr; // the innermost export under way
    int mLinkCount = 0;
    int mPairCount = 0;
    bool mExported = false;
};

} // namespace warehouse
