/*
 * Turns the exception being handled into a message on standard output and one line in the log, so
 * that Guarded can go on with an empty result. It has to be called from inside a catch block,
 * because it throws the current exception again to learn its type.
 */
#include "xml/Guard.h"

#include "platform/Log.h"
#include "xml/XmlString.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <iostream>

namespace vkvr {
namespace {

std::string PrintXmlFailure(const XMLCh* message)
{
    std::string text = FromXmlString(message);
    std::cout << "Exception message is: \n" << text << "\n";
    return text;
}

std::string PrintOtherFailure(std::string text)
{
    std::cout << "Unexpected Exception \n";
    return text;
}

std::string PrintCurrentException()
{
    try {
        // With no exception being handled, this bare throw would end the program.
        throw;
    } catch (const xercesc::XMLException& failure) {
        return PrintXmlFailure(failure.getMessage());
    } catch (const xercesc::DOMException& failure) {
        return PrintXmlFailure(failure.getMessage());
    } catch (const xercesc::OutOfMemoryException&) {
        return PrintOtherFailure("out of memory");
    } catch (const std::exception& failure) {
        return PrintOtherFailure(failure.what());
    } catch (...) {
        return PrintOtherFailure("unknown exception");
    }
}

} // namespace

void ReportCurrentException(std::string_view activity) noexcept
{
    // Converting or copying the text can throw as well, and an exception leaving a noexcept
    // function would end the program.
    try {
        const std::string cause = PrintCurrentException();
        VKVR_LOG(LM_ERROR, "%M %I(%t) Failed while %s: %s\n", std::string(activity).c_str(), cause.c_str());
    } catch (...) {
        VKVR_LOG(LM_ERROR, "%M %I(%t) Failed, and could not report why\n");
    }
}

} // namespace vkvr
