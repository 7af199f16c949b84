#include "warehouse/engine/iFnWhseMart.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "warehouse/engine/QuickSort.h"
#include "warehouse/engine/iFnWhse.h"

namespace warehouse {

using namespace platform;

bool iFnWhseMart::Pull() {
    while (true) {
        Reset(std::max<size_t>(mWhse.Rows().size(), 1));
        if (mWhse.ConjectureColumnA() < 0 || mWhse.ConjectureColumnB() < 0) {
            mContext.Events.CommandResponse(
                "Mart cannot be Pulled until both conjectures are selected, i.e., A = 4 <CR> B = 5 <CR>");
            return false;
        }

        const std::shared_ptr<const TextRows> emptied = mMartRows;
        std::shared_ptr<TextRows> mart = Gather();
        const int recordCount = mart->Count();
        if (recordCount == 0)
            mart = std::make_shared<TextRows>(emptied->Rows.size());
        try {
            SortLines(mContext, mart->Rows, 1);
        } catch (const Stopped&) {
            return false;
        }
        if (mMartRows == emptied) {
            mMartRows = std::move(mart);
            return Save(recordCount);
        }
    }
}

// A row of fewer than two fields gives no line; one that lacks either column gives an empty line.
std::shared_ptr<TextRows> iFnWhseMart::Gather() const {
    const std::string_view delimiter = mWhse.InnerDelimiter();
    const size_t columnA = mWhse.ConjectureColumnA();
    const size_t columnB = mWhse.ConjectureColumnB();
    std::string text;
    std::vector<size_t> ends;
    std::vector<std::string_view> fields;
    for (const std::string_view row : mWhse.Rows()) {
        fields.clear();
        ForEachPiece(row, delimiter, [&](std::string_view field) { fields.push_back(field); });
        if (fields.size() < 2)
            continue;
        if (std::max(columnA, columnB) < fields.size())
            Append(text, fields[columnB], delimiter, fields[columnA]);
        ends.push_back(text.size());
    }
    return std::make_shared<TextRows>(std::move(text), ends);
}

bool iFnWhseMart::Save(int recordCount) {
    const std::string path = mContext.DataFile(MartFileName);
    if (!mContext.NewFile().Save(Join(mMartRows->Rows, CrLf), path)) {
        mContext.Events.CommandResponse("Unable to save the Mart data to file " + path);
        return false;
    }
    mPulled = true;
    mContext.Events.CommandResponse(
        Concat("Mart Pulled ", recordCount, " records, and saved to file as ", MartFileName));
    return true;
}

} // namespace warehouse
