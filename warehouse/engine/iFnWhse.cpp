/*
 * Keeps the table as one block of rows that is swapped whole, together with the two conjecture
 * columns chosen from it. Load and SetTable put rows in place, and Loaded, which needs a row after
 * the header, decides whether a column can be set. SetConjecture writes both columns to the
 * conjecture file, and ReadConjecture plays that file back through SetConjecture.
 */
#include "warehouse/engine/iFnWhse.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace warehouse {

using namespace platform;

void iFnWhse::Clear() {
    mColumnA = NotSet;
    mColumnB = NotSet;
    // One line for each table row, header included: 3 records give 4 lines. The new lines also
    // make a Pull under way start over.
    mMart.Reset(Count() + 1);
    mContext.Events.WhseCleared();
    mContext.Events.ConjectureChanged();
}

bool iFnWhse::ConjecturesValid() const {
    // NotSet is -1, so the smaller column tells whether both are set. Columns 4 and 5 are valid in
    // a table of six columns, where MaxColumn is 5, but not in one of five.
    return std::min(mColumnA, mColumnB) >= 0 && std::max(mColumnA, mColumnB) <= MaxColumn();
}

std::string iFnWhse::FieldValue(int row, int column) const {
    const std::vector<std::string> fields = RowArray(row);
    return column >= 0 && column < std::ssize(fields) ? fields[column] : std::string();
}

std::string_view iFnWhse::InnerDelimiter() const {
    return mInnerDelimiter.empty() ? Tab : mInnerDelimiter;
}

bool iFnWhse::Load(std::string_view fileName) {
    const std::string_view name = fileName.empty() ? WhseFileName : fileName;
    const std::string path = mContext.DataFile(name);
    kit::clsFile file = mContext.NewFile();
    bool loaded = false;
    if (!IsValidName(name) || !file.FileExists(path)) {
        mContext.ReportFailure("File not available: " + path);
    } else if (!SetTable(WithoutLineEnds(file.ReadAll()))) {
        // SetTable swaps the rows before it gives its result, so a text with nothing but a header
        // has replaced the old table even though the load counts as failed.
        mContext.Events.CommandResponse(Concat("Unable to deserialize filestream from ", name));
    } else {
        loaded = true;
        mLoadedFile = path;
        mContext.Events.CommandResponse(Concat("Whse array loaded with ", Count(), " records"));
        mMart.Reset(Count() + 1);
    }
    // Raised after a failure too, since the table may have changed even then.
    mContext.Events.WhseLoaded();
    return loaded;
}

int iFnWhse::MaxColumn() const {
    return Loaded() ? static_cast<int>(Split(mWhseRows->Row(0), Tab).size()) - 1 : 0;
}

std::string_view iFnWhse::OuterDelimiter() const {
    return mOuterDelimiter.empty() ? CrLf : mOuterDelimiter;
}

void iFnWhse::ReadConjecture() {
    kit::clsFile file = mContext.NewFile();
    if (!file.FileExists(mContext.DataFile(ConjectureFileName)))
        return;
    // Read whole before the loop, because SetConjecture rewrites this same file. The fields are
    // views into the text, which must therefore live until the loop ends.
    const std::string text = file.ReadAll();
    const std::vector<std::string_view> fields = Split(text, Tab);
    for (const int conjecture : {ConjectureA, ConjectureB})
        SetConjecture(conjecture, ToWhole<std::int16_t>(fields.at(conjecture)));
    mContext.Events.ConjectureChanged();
    mContext.Events.CommandResponse("Conjecture data read");
}

std::vector<std::string> iFnWhse::RowArray(int index) const {
    if (index < 0 || index >= mWhseRows->Count())
        return {};
    const std::vector<std::string_view> fields = Split(mWhseRows->Row(index), InnerDelimiter());
    // The fields are copied out of the row, so the result stays good when the table is replaced.
    return {fields.begin(), fields.end()};
}

void iFnWhse::SetConjecture(int conjectureIndex, int whseColumnIndex) {
    const auto& respond = mContext.Events.CommandResponse;
    if (!Loaded())
        return respond("Conjecture column cannot be set until the Whse is loaded");
    if (whseColumnIndex > MaxColumn())
        return respond("Conjecture column is greater than the largest Whse column index");
    if (conjectureIndex > ConjectureB)
        return respond("Conjecture index invalid");

    if (conjectureIndex == ConjectureA)
        mColumnA = whseColumnIndex;
    else if (conjectureIndex == ConjectureB)
        mColumnB = whseColumnIndex;
    // Both columns are saved whichever was set: A = 4 on its own writes 4, a TAB and -1, and that
    // -1 reads back as not set.
    const std::string path = mContext.DataFile(ConjectureFileName);
    if (!mContext.NewFile().Save(Concat(mColumnA, Tab, mColumnB), path))
        return respond("Unable to save the Conjecture columns data to " + path);
    respond("Conjecture columns saved");
    mContext.Events.ConjectureChanged();
}

std::vector<std::string> iFnWhse::WhseColumnHeaders() const {
    return Loaded() ? RowArray(0) : std::vector<std::string>();
}

std::string iFnWhse::WithoutLineEnds(std::string text) {
    // Only the length of the trimmed part is used, so the text is shortened in place.
    text.resize(TrimEnding(text, CrLf).size());
    return text;
}

bool iFnWhse::SetTable(std::string text) {
    assert(!text.ends_with(CrLf));
    mWhseRows = std::make_shared<TextRows>(std::move(text), OuterDelimiter());
    return Loaded();
}

} // namespace warehouse
