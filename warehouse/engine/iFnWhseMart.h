#pragma once

#include <memory>

#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/MartLines.h"

namespace warehouse {

class iFnWhse;

// The mart: for each row of the table its value of column B, a TAB and its value of column A. Line 0 comes
// from the header; the others are sorted.
class iFnWhseMart {
public:
    iFnWhseMart(EngineContext& context, const iFnWhse& whse) : mContext(context), mWhse(whse) {}

    // True when the mart was built and saved. A Load, Clear or Pull typed meanwhile makes it start over, so
    // that it never puts an outdated mart in place.
    bool Pull();

    // Never goes back to false.
    bool Pulled() const { return mPulled; }

    // Line 0 included.
    int Count() const { return mPulled ? mMartRows->Count() : 0; }

    bool CancelSort() const { return mContext.CancelSort; }
    void SetCancelSort(bool cancel) { mContext.CancelSort = cancel; }

    // The lines are replaced, never changed, so whoever holds them can let commands run.
    std::shared_ptr<const MartLines> Lines() const { return mMartRows; }

    // Replaces them by so many empty ones.
    void Reset(size_t lineCount) { mMartRows = std::make_shared<MartLines>(lineCount); }

private:
    bool Save(int recordCount);

    EngineContext& mContext;
    const iFnWhse& mWhse;
    std::shared_ptr<const MartLines> mMartRows = std::make_shared<MartLines>(1);
    bool mPulled = false;
};

} // namespace warehouse
