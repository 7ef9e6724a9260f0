#pragma once

#include <xercesc/dom/DOMErrorHandler.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vkvr {

/// Collects what a parser or a serialiser reports, each message as severity, text and line number.
class MyDOMErrorHandler : public xercesc::DOMErrorHandler {
public:
    /// Always asks to go on, so that one run shows every problem.
    bool handleError(const xercesc::DOMError& error) override;

    /// For a problem that Xerces does not see itself.
    void addFatal(std::string_view text, XMLFileLoc line);

    const std::vector<std::string>& messages() const { return messages_; }
    bool sawFatal() const { return sawFatal_; }

private:
    void add(std::string_view severity, std::string_view text, XMLFileLoc line);

    std::vector<std::string> messages_;
    bool sawFatal_ = false;
};

} // namespace vkvr
