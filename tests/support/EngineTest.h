#pragma once

#include "platform/Log.h"
#include "support/Sandbox.h"
#include "xml/XmlHandler.h"

#include <gmock/gmock.h>

#include <list>

namespace vkvr::test {

/// For tests of the library's insides: a sandbox, a log that can be read back, fresh run settings (evaluation
/// date 1 January 2025) and empty stores.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Everything logged so far, debug lines included.
    std::string log() const;

    /// The root element of the markup, parsed without a schema; it lives as long as the test.
    DOMElement& parse(std::string_view markup);

    Sandbox sandbox;

private:
    LogScope logScope_;
    std::list<XmlHandler> handlers_;
};

} // namespace vkvr::test
