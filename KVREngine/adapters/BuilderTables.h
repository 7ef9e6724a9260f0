#pragma once

namespace vkvr {

/// Copies the run's reference tables into the classes that read them, so that no asset has to ask the store.
/// A table that the store lacks leaves an empty copy, and one warning per copy.
void FetchBuilderStaticTables();

} // namespace vkvr
