/*
 * Turns the arguments into one call of a release function and reports its outcome as the exit
 * code. Building `CommandLine` reads the environment and registers the subcommands, whose options
 * write straight into the shared `m_Options`. `Run` then parses, and the parse itself fires the
 * chosen callback, which leaves its error text in `m_Failure`. Options and callbacks hold
 * references into the object, so it has to stay in place until `Run` returns.
 */
#include "base/files.h"
#include "data/tools/release_commands.h"

#include <CLI/CLI.hpp>

namespace {

// `getenv` gives null for an unset variable, from which no string may be built, so unset and empty
// look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// An option that an environment variable may stand in for, and that is required while `value` is empty.
/// CLI11's own `envname` would let the subcommands that were not chosen write the variable over the option.
void AddSetting(CLI::App& command, const char* name, const char* variable, std::string& value, const char* what) {
    // The preset goes in before the option is added, because the default shown in the help and the
    // `required` test are both taken from `value` at that moment. With AWS_REGION set, `--region`
    // becomes optional; an argument still wins, since parsing comes later.
    if (const std::string preset = Environment(variable); !preset.empty())
        value = preset;
    command.add_option(name, value, Format("{0} (or {1})", what, variable))
        ->capture_default_str()
        ->required(value.empty());
}

/// The command line. Parsing it runs the subcommand.
class CommandLine {
public:
    CommandLine() {
        // The keys get no option of their own, so parsing does not report a missing one: it
        // reaches the command as an empty string.
        m_Options.store.keyId = Environment("AWS_ACCESS_KEY_ID");
        m_Options.store.secret = Environment("AWS_SECRET_ACCESS_KEY");
        m_Options.store.sessionToken = Environment("AWS_SESSION_TOKEN");
        m_Options.adminKey = Environment("QUILLMOOR_ADMIN_KEY");

        // Exactly one subcommand, so `m_Failure` holds the result of a single command.
        m_App.require_subcommand(1);
        m_App.footer("Keys come only from the environment: AWS_ACCESS_KEY_ID, AWS_SECRET_ACCESS_KEY and perhaps\n"
                     "AWS_SESSION_TOKEN for the store, QUILLMOOR_ADMIN_KEY for the server. See docs/releasing.md.");
        // Replaces CLI11's own wording. A forgotten bucket reads "error: --bucket is required (see
        // --help)".
        m_App.failure_message([](const CLI::App*, const CLI::Error& error) {
            return std::string("error: ") + error.what() + " (see --help)\n";
        });
        AddStoreCommands();
        AddPlatformCommands();
        AddTableCommands();
    }

    int Run(int argc, char** argv) {
        // The macro returns from `Run` on a parse error and also on `--help`, which gives exit
        // code 0. Past this line the subcommand has already run.
        CLI11_PARSE(m_App, argc, argv);
        if (m_Failure.empty())
            return EXIT_SUCCESS;
        Log::Error("{0}", m_Failure);
        return EXIT_FAILURE;
    }

private:
    // The callback runs once the subcommand's options are parsed, so `m_Options` is filled by
    // then. Returns the subcommand, for its options to be added.
    CLI::App* Add(const char* name, const char* description, std::string (*command)(ReleaseOptions&)) {
        return m_App.add_subcommand(name, description)->callback([this, command] { m_Failure = command(m_Options); });
    }

    void AddStoreCommands() {
        auto* buckets = Add("list-buckets", "List the store's buckets", Release::ListBuckets);
        auto* versions = Add("list-versions", "List the bundle versions in a bucket", Release::ListVersions);
        auto* upload = Add("upload-version", "Upload a packed bundle version", Release::UploadVersion);
        auto* remove = Add("remove-versions", "Remove bundle versions from a bucket", Release::RemoveVersions);

        AddStoreOptions(*buckets);
        // Several subcommands bind the same option to the same field. They do not clash, as only
        // the chosen one parses its arguments.
        for (CLI::App* command : {versions, upload, remove})
            AddBucketOptions(*command);
        Quillmoor::AssetBundleSetting& bundles = m_Options.bundles;
        upload->add_option("version", bundles.m_UploadVersion, "The bundle version")->required();
        upload->add_option("--content", bundles.m_OutPutPath, "The packed content, which holds AOS/<version>/")
            ->capture_default_str();
        remove->add_option("versions", m_Options.versionsToRemove, "The bundle versions")->required();
    }

    void AddPlatformCommands() {
        auto* load = Add("load-platforms", "Write the server's version document to a file", Release::LoadPlatforms);
        auto* check = Add("check-platforms", "Check the versions in that file", Release::CheckPlatforms);
        auto* upload =
            Add("upload-platforms", "Check that file and its bundle versions, and upload it", Release::UploadPlatforms);

        for (CLI::App* command : {load, check, upload})
            command->add_option("--file", m_Options.platformFile, "The settings file")->capture_default_str();
        for (CLI::App* command : {check, upload}) {
            // The check accepts or refuses but does not rewrite: "aos" passes and is stored as
            // typed, so readers of the field meet either case.
            command->add_option("--platform", m_Options.platform, "Only this platform")
                ->check(CLI::IsMember({"AOS", "IOS"}, CLI::ignore_case));
        }
        upload->add_flag("--yes", m_Options.isConfirmed, "Upload even if the check fails, without asking");
        AddBackendOption(*load);
        AddBackendOption(*upload);
        // To check that the bucket holds the bundle versions that the document names.
        AddBucketOptions(*upload);
    }

    void AddTableCommands() {
        auto* check = Add("check-tables", "Show which tables the server has been sent", Release::CheckTables);
        auto* upload =
            Add("upload-tables", "Send the server tables to use over the packed ones", Release::UploadTables);

        for (CLI::App* command : {check, upload}) {
            command->add_option("--server-version", m_Options.tables.m_ServerVersion, "The version they are for")
                ->capture_default_str();
            AddBackendOption(*command);
        }
        upload->add_option("folder", m_Options.tables.m_Directory, "Holds a <TABLE>.json for each")->required();
    }

    void AddStoreOptions(CLI::App& command) {
        AddSetting(command, "--endpoint", "AWS_ENDPOINT_URL", m_Options.store.endpoint, "The store's address");
        AddSetting(command, "--region", "AWS_REGION", m_Options.store.region, "Its region");
    }

    // Includes the store options, so a subcommand calls this or `AddStoreOptions`, not both: CLI11
    // throws when an option name is added twice.
    void AddBucketOptions(CLI::App& command) {
        AddStoreOptions(command);
        AddSetting(command, "--bucket", "QUILLMOOR_BUCKET", m_Options.bundles.m_BucketName, "The content's bucket");
    }

    void AddBackendOption(CLI::App& command) {
        AddSetting(command, "--backend", "QUILLMOOR_BACKEND", m_Options.backend, "The game server's address");
    }

    CLI::App m_App{"Publishes Quillmoor's content, version document and server tables."};
    ReleaseOptions m_Options{.bundles = Quillmoor::AssetBundleSetting::Instance()};
    // Empty before a command has run and after one that succeeded.
    std::string m_Failure;
};

} // namespace

int main(int argc, char** argv) {
    // Both objects are built before the command line and destroyed after it, so they last for the
    // whole command.
    const Resources resources({ProgramRoot() / "resources"});
    const HttpClient http;
    return CommandLine().Run(argc, argv);
}
