#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "topic/engine/Extraction.h"
#include "topic/engine/PairTable.h"
#include "topic/engine/TopicLoader.h"
#include "topic/engine/clsTopic.h"
#include "topic/engine/clsWarehouse.h"

namespace topic {

class clsFunctionality;

// The engine's data and all that loads or changes it. The larger concerns have files of their own:
// PairTable, TopicLoader, Extraction, Clustering and Reports.
class iFnData {
public:
    explicit iFnData(clsFunctionality& engine) : mEngine(engine), mLoader(engine), mExtraction(engine) {}

    const std::string& AtomsStringBuffer() const { return mExtraction.AtomsStringBuffer(); }
    const std::string& PairsStringBuffer() const { return mPairs->Text(); }
    std::vector<std::string> PairsArray() const;
    std::vector<std::string> WarehouseArray() const { return PairsArray(); }

    // Never null; empty until the first import.
    const std::shared_ptr<const PairTable>& Pairs() const { return mPairs; }

    // True while a clustering may go on. Setting it gives a response.
    bool IterationEnabled() const { return mIterationEnabled; }
    void SetIterationEnabled(bool enabled);

    bool ReportGenerationEnabled() const { return mReportGenerationEnabled; }
    void SetReportGenerationEnabled(bool enabled) { mReportGenerationEnabled = enabled; }

    // Columns count from 0.
    std::int16_t ReportKeyColumn() const { return mReportKeyColumn; }
    void SetReportKeyColumn(std::int16_t column) { mReportKeyColumn = column; }
    std::int16_t ReportSortColumn() const { return mReportSortColumn; }
    void SetReportSortColumn(std::int16_t column) { mReportSortColumn = column; }

    // A failure is thrown, and leaves the file as it was.
    bool AppendCommentFile(std::string_view newLine, const std::string& commentFileSpec, bool sendEventMsg);

    // The limits are thousands of steps.
    void ClusterAtomsRadial(const TopicRef& topic, std::string_view maxKiloIters);
    void ClusterAtoms3D(const TopicRef& topic, std::string_view maxKiloIters);

    // Leaves every member where it is.
    void RotateAtoms3D(const TopicRef& /*topic*/, double /*incline*/, double /*rotation*/) {}

    // Null when the file cannot be read.
    AtomsRef LoadMembers(const std::string& membersFileSpec);

    // False only for a name that would lead out of the parent's folder; nothing is loaded then.
    bool LoadNestedTopics(std::string_view name, const TopicRef& parent);

    // When the file is missing or unreadable it says so, and the earlier pairs stay in force.
    bool LoadPairs();

    // Always false; a failure is thrown.
    bool LoadWarehouse(const std::string& filespec);

    // Ends a running clustering, whose topic stays selected.
    bool ClearTopicGraph();

    // True when the members file was written. `declined` tells whether the user chose to keep the old one.
    bool ExtractAtoms(std::string_view topicName);
    bool ExtractSelectedAtoms(std::string_view topicName);
    bool ExtractResidualAtoms(std::string_view residualTopicName, bool* declined = nullptr);

    // True when the key column came from the conjecture file.
    bool ReadReportKey();

    // Throws for no topic.
    void RandomizeAtoms(const TopicRef& topic);

    // On the report's sort column.
    void SortStringArray(std::vector<std::string_view>& sourceArray) const;

private:
    clsFunctionality& mEngine;
    TopicLoader mLoader;
    Extraction mExtraction;
    clsWarehouse mWarehouse;
    std::shared_ptr<const PairTable> mPairs = std::make_shared<PairTable>();
    bool mIterationEnabled = false;
    bool mReportGenerationEnabled = false;
    std::int16_t mReportKeyColumn = 0;
    std::int16_t mReportSortColumn = 0;
};

} // namespace topic
