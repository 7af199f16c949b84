#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/TextRows.h"
#include "warehouse/engine/iFnWhseMart.h"
#include "warehouse/engine/iFnWhsePairs.h"

namespace warehouse {

// The warehouse table, whose row 0 names its columns, and the two conjecture columns chosen from it.
// Columns count from 0.
class iFnWhse {
public:
    static constexpr int NotSet = -1;
    static constexpr int ConjectureA = 0;
    static constexpr int ConjectureB = 1;

    explicit iFnWhse(EngineContext& context) : mContext(context) {}
    iFnWhse(const iFnWhse&) = delete;
    iFnWhse& operator=(const iFnWhse&) = delete;

    // Forgets the conjecture columns and empties the mart. The table and all files stay.
    void Clear();

    int ConjectureColumnA() const { return mColumnA; }
    int ConjectureColumnB() const { return mColumnB; }
    bool ConjecturesValid() const;

    // The rows after the header.
    int Count() const { return Loaded() ? mWhseRows->Count() - 1 : 0; }

    const std::string& DataPath() const { return mContext.DataPath; }
    void SetDataPath(std::string folder) { mContext.DataPath = std::move(folder); }

    // Empty where there is no such field.
    std::string FieldValue(int row, int column) const;

    void SetInnerDelimiter(std::string delimiter) { mInnerDelimiter = std::move(delimiter); }
    std::string_view InnerDelimiter() const;

    // Reads a file of the data folder, the usual one when the name is empty. A name that is no file name
    // alone, which could reach outside the folder, is taken as a missing file, which leaves the table as it
    // was; a file that cannot be read throws Error.
    bool Load(std::string_view fileName);
    bool Loaded() const { return mWhseRows->Count() > 1; }

    int LinkCount() const { return mPairs.LinkCount(); }
    iFnWhseMart& Mart() { return mMart; }
    int MaxColumn() const;

    std::string_view OuterDelimiter() const;
    void SetOuterDelimiter(std::string delimiter) { mOuterDelimiter = std::move(delimiter); }

    iFnWhsePairs& Pairs() { return mPairs; }

    // Sets both columns from the conjecture file, if there is one. Throws Error at a damaged field.
    void ReadConjecture();

    // Empty where there is no such row.
    std::vector<std::string> RowArray(int index) const;

    // Rewrites the conjecture file; a refusal is told in a response.
    void SetConjecture(int conjectureIndex, int whseColumnIndex);

    std::vector<std::string> WhseColumnHeaders() const;

    // The full name of the file that the table was read from.
    const std::string& LoadedFile() const { return mLoadedFile; }

    // The rows are replaced, never changed, so whoever holds them can let commands run.
    std::shared_ptr<const TextRows> Table() const { return mWhseRows; }

    // Replaces the table by the rows of a text whose line ends at its end are gone (WithoutLineEnds); gives
    // Loaded.
    bool SetTable(std::string text);

    // Removes the line ends that a table's text ends in, however many.
    static std::string WithoutLineEnds(std::string text);

private:
    EngineContext& mContext;
    std::shared_ptr<const TextRows> mWhseRows = std::make_shared<TextRows>();
    std::string mLoadedFile;
    std::string mInnerDelimiter;
    std::string mOuterDelimiter;
    int mColumnA = NotSet;
    int mColumnB = NotSet;
    iFnWhseMart mMart{mContext, *this};
    iFnWhsePairs mPairs{mContext, mMart};
};

} // namespace warehouse
