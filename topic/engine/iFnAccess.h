#pragma once

#include <string>
#include <string_view>

#include "topic/engine/Reports.h"
#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Finds topics and makes their reports.
class iFnAccess {
public:
    explicit iFnAccess(clsFunctionality& engine) : mEngine(engine), mReports(engine) {}

    // Letter case is ignored. Of several topics with one name the first that was made is found.
    TopicRef FindTopic(std::string_view name) const;
    TopicRef GetTopic(std::string_view path) const;

    // Always empty: a topic's comments live in its comments file.
    std::string GetTopicComments(const iTopic& /*topic*/) const { return {}; }

    std::string GenerateReportRecords(const AtomsRef& atoms) { return mReports.Generate(atoms); }
    std::string GetSortedReport(const iTopic& topic) { return mReports.Sort(topic); }

    // While it is true the selection is announced again after every member.
    bool IsGeneratingReport() const { return mReports.IsGenerating(); }

private:
    clsFunctionality& mEngine;
    Reports mReports;
};

} // namespace topic
