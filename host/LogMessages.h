#pragma once

#include <ostream>
#include <string>

/// What a run's log has to tell the person at the keyboard, without the log's technical prefixes.
namespace vireo {

/// The errors of a failed run; of a long list only the first. Where the parser's faults are also told in
/// words, with their line, those stand in for the parser's own messages.
void PrintErrors(std::ostream& out, const std::string& log);

/// After a run that went on to its end: how many errors and warnings about the deal it logged, the first of
/// them, errors first, and where the log is. Nothing when there are none. The reference store's routine
/// removals of its tables are no news about the deal.
void PrintNotices(std::ostream& out, const std::string& log, const std::string& logShown);

} // namespace vireo
