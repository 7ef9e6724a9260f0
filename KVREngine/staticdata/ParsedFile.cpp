/*
 * Records tables and warnings as steps of one list and replays them in that order, so that
 * warnings keep their place between the tables. Recording touches neither the store nor the log;
 * only apply() does.
 */
#include "staticdata/ParsedFile.h"

#include "platform/Log.h"
#include "staticdata/StaticDataManager.h"
#include "validation/ValidationManager.h"

namespace vkvr {

void ParsedFile::addTable(std::string name, AnyTable table)
{
    steps_.emplace_back(Table{std::move(name), std::move(table)});
}

void ParsedFile::logWarning(std::string text)
{
    steps_.emplace_back(LoggedWarning{std::move(text)});
}

void ParsedFile::fileWarning(std::string text)
{
    steps_.emplace_back(FiledWarning{std::move(text)});
}

bool ParsedFile::apply() const
{
    // A refused table does not stop the replay: the later steps still run, and the refusal shows
    // only in the result. Warnings do not affect it.
    bool added = true;
    for (const Step& step : steps_) {
        if (const auto* table = std::get_if<Table>(&step))
            added &= StaticDataManager::instance().AddStaticData(table->name, table->data);
        else if (const auto* logged = std::get_if<LoggedWarning>(&step))
            VKVR_LOG(LM_WARNING, "%M %I(%t) %s\n", logged->text.c_str());
        else
            FileGeneralWarning(std::get<FiledWarning>(step).text);
    }
    return added;
}

} // namespace vkvr
