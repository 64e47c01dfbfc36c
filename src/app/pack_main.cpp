/*
 * Runs the packer from the command line: fills its options from arguments, environment and
 * defaults, calls Pack once and turns the report into printed lines and an exit code. Errors make
 * the run fail, while warnings are only printed.
 */
#include "base/files.h"
#include "packer/packer.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

constexpr double kBytesPerMegabyte = 1e6;

void Print(const char* kind, const std::vector<Packer::Fault>& faults) {
    for (const Packer::Fault& fault : faults)
        std::fprintf(stderr, "%s: %s\n", kind, fault.ToText().c_str());
}

} // namespace

int main(int argc, char** argv) {
    // Set before the options are registered, because capture_default_str copies the values into
    // the help text at that moment. With the program in /a/b, the cache is /a/content-cache.
    Packer::Options options{
        .source = ".", .output = ProgramRoot(), .cache = ProgramRoot().parent_path() / "content-cache"};
    CLI::App app("Packs the game's content and built-in resources from their sources.");
    app.add_option("--source", options.source, "The folder that holds content/ and resources/")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output, "The folder to pack into")->capture_default_str();
    app.add_option("--version", options.version, "The bundle version")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    // An argument wins over the environment variable, which in turn wins over the default.
    app.add_option("--cache", options.cache, "Where converted sources are kept")
        ->capture_default_str()
        ->envname("QUILLMOOR_CONTENT_CACHE");
    app.add_flag("--lenient", options.lenient, "Only warn of dangling references")->envname("QUILLMOOR_PACK_LENIENT");
    // Returns from main on --help or a wrong argument, so nothing is packed then.
    CLI11_PARSE(app, argc, argv);

    const Packer::Report report = Packer::Pack(options);
    Print("error", report.errors);
    Print("warning", report.warnings);
    if (!report.errors.empty())
        return EXIT_FAILURE;
    // A run that wrote nothing succeeds in silence. Megabytes are decimal: 2,500,000 bytes show as
    // 2.5 MB.
    if (report.written > 0) {
        std::printf("Converted %zu and wrote %zu files; the bundles take %.1f MB.\n", report.converted, report.written,
                    static_cast<double>(report.bundleBytes) / kBytesPerMegabyte);
    }
    return EXIT_SUCCESS;
}
