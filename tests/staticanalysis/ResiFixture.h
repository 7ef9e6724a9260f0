#pragma once

#include "staticanalysis/resi/ResiRecoveryAnalysis.h"
#include "support/EngineTest.h"
#include "utils/Text.h"

namespace vkvr::test {

/// A copy of the stand-in engine in the sandbox, and small deals for it.
class ResiTest : public EngineTest {
protected:
    ResiTest()
    {
        std::filesystem::create_directory(engineHome);
        std::filesystem::copy(VKVR_BINARY_DIR "/home/Dwellcore/Dwellgrid", engineHome / "Dwellgrid",
                              std::filesystem::copy_options::recursive);
        ResiRecoveryAnalysis::uiCltTypeMap = {{"RES", "residential property"}};
        ResiRecoveryAnalysis::uiCltLocationMap = {{"LON", " London"}};
        ResiRecoveryAnalysis::resiRegionLocationMap = {{"london", "uk london"}};
    }

    static std::string home(std::string_view id, std::string_view country, std::string_view more = "")
    {
        return Concat({"<SMECltItem><ID v='", id, "'/><Type v='RES'/><Cntry v='", country,
                       "'/><Val v='1000'/><ValDate v='2019-03-05'/>", more, "</SMECltItem>"});
    }

    static std::string loan(std::string_view items)
    {
        return Concat({"<Asst><AType v='corpsme'/><AID v='L1'/><ParVal v='250'/><CBalDate v='2024-01-09'/>",
                       items, "</Asst>"});
    }

    Elements assets(const std::string& markup)
    {
        return GetChildElements(&parse("<Ptfl>" + markup + "</Ptfl>"));
    }

    static NameMapStrDouble analyse(const Elements& elements,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        return ResiRecoveryAnalysis("..\\Dwellcore", elements, timeout).results;
    }

    NameMapStrDouble analyse(const std::string& markup) { return analyse(assets(markup)); }

    void editConfiguration(const std::string& name, std::string_view from, std::string_view to) const
    {
        WriteText(configurations / name, Replaced(ReadText(configurations / name), from, to));
    }

    /// A shell script in place of the engine. It starts in the results folder.
    void replaceEngine(const std::string& script) const
    {
        WriteText(executable, "#!/bin/sh\ncd \"${2%/*}\"\n" + script + "\n");
    }

    const std::filesystem::path engineHome = sandbox.home() / "Dwellcore";
    const std::filesystem::path configurations = engineHome / "Dwellgrid/xml";
    const std::filesystem::path executable = engineHome / "Dwellgrid/Model/engine/DwellcoreEngine.exe";
    const std::filesystem::path resultsFolder = engineHome / "Results1";
    const std::string shop = "<SMECltItem><ID v='shop'/><Type v='commercial property'/></SMECltItem>";
};

} // namespace vkvr::test
