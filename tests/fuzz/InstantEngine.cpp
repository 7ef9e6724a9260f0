// A recovery engine that returns at once: it puts the result files that the fuzzer wrote to the folder
// "Staged" beside the run's folder in their place, and computes nothing.
//
//     DwellcoreEngine.exe MODEL_CONFIGURATION LOG_FILE

#include <filesystem>

int main(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    if (argc != 3)
        return 1;
    const fs::path results = fs::absolute(argv[1]).parent_path();
    std::error_code error;
    fs::copy(results.parent_path() / "Staged", results,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return error ? 1 : 0;
}
