/*
 * Builds the mart from the table and the two conjecture columns and writes it to its file. Pull
 * empties the current lines, builds and sorts new ones aside, and puts them in place only if the
 * emptied ones are still there. Save then writes them and marks the mart as pulled.
 */
#include "warehouse/engine/iFnWhseMart.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "warehouse/engine/QuickSort.h"
#include "warehouse/engine/iFnWhse.h"

namespace warehouse {

using namespace platform;

bool iFnWhseMart::Pull() {
    while (true) {
        const std::shared_ptr<const TextRows> table = mWhse.Table();
        Reset(std::max(table->Count(), 1));
        if (mWhse.ConjectureColumnA() < 0 || mWhse.ConjectureColumnB() < 0) {
            mContext.Events.CommandResponse(
                "Mart cannot be Pulled until both conjectures are selected, i.e., A = 4 <CR> B = 5 <CR>");
            return false;
        }

        // Serves as a token: a successful Load, a Clear and a Pull all call Reset, so a different
        // pointer in mMartRows means that one of them got in between. Holding the old lines also
        // keeps their address from being used again, which the comparison relies on.
        const std::shared_ptr<const MartLines> emptied = mMartRows;
        std::shared_ptr<MartLines> mart;
        int recordCount = 0;
        try {
            mart = std::make_shared<MartLines>(mContext, *table, mWhse.ConjectureColumnA(),
                                               mWhse.ConjectureColumnB(), mWhse.InnerDelimiter());
            recordCount = mart->Count();
            if (recordCount == 0)
                mart = std::make_shared<MartLines>(emptied->Count());
            mart->Sort(mContext);
        } catch (const Stopped&) {
            return false;
        }
        if (mMartRows == emptied) {
            mMartRows = std::move(mart);
            return Save(recordCount);
        }
    }
}

bool iFnWhseMart::Save(int recordCount) {
    const std::string path = mContext.DataFile(MartFileName);
    const bool saved = CarryOn([&] {
        FileSaver file(path);
        mMartRows->Write(file);
        file.Commit();
    });
    if (!saved) {
        mContext.Events.CommandResponse("Unable to save the Mart data to file " + path);
        return false;
    }
    // Reached only once the file is committed.
    mPulled = true;
    mContext.Events.CommandResponse(
        Concat("Mart Pulled ", recordCount, " records, and saved to file as ", MartFileName));
    return true;
}

} // namespace warehouse
