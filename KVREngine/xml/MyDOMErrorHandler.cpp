/*
 * Turns each reported problem into one line of text, kept in order of arrival, and remembers in a
 * flag whether one was fatal. The flag matters because the handler itself never stops the run.
 */
#include "xml/MyDOMErrorHandler.h"

#include "utils/Text.h"
#include "xml/XmlString.h"

#include <xercesc/dom/DOMError.hpp>
#include <xercesc/dom/DOMLocator.hpp>

namespace vkvr {

bool MyDOMErrorHandler::handleError(const xercesc::DOMError& error)
{
    const std::string text = FromXmlString(error.getMessage());
    const XMLFileLoc line = error.getLocation() != nullptr ? error.getLocation()->getLineNumber() : 0;
    switch (error.getSeverity()) {
    case xercesc::DOMError::DOM_SEVERITY_WARNING: add("Warning: ", text, line); break;
    case xercesc::DOMError::DOM_SEVERITY_ERROR: add("Error: ", text, line); break;
    case xercesc::DOMError::DOM_SEVERITY_FATAL_ERROR: addFatal(text, line); break;
    default: add("Unknown: ", text, line);
    }
    return true;
}

void MyDOMErrorHandler::addFatal(std::string_view text, XMLFileLoc line)
{
    // Nothing clears the flag or the messages, so a handler used for two documents mixes their
    // results.
    sawFatal_ = true;
    add("Fatal: ", text, line);
}

void MyDOMErrorHandler::add(std::string_view severity, std::string_view text, XMLFileLoc line)
{
    messages_.push_back(Concat({severity, text, " ", std::to_string(line)}));
}

} // namespace vkvr
