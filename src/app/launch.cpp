/*
 * Readies what the game needs before there is a host, then starts it. Prepare locks the data
 * folder before it starts the built-in server, so that a second copy is turned away before it
 * reaches the server's data. Play later connects the services to that server or to the backend
 * from the options.
 */
#include "app/launch.h"

#include "base/files.h"
#include "base/log.h"
#include "screens/startup/initialization.h"
#include "sdk/local/local_services.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<Launch> Launch::Prepare(const LaunchOptions& options, std::function<std::int64_t()> serverClock) {
    // The constructor is private and out of reach for std::make_unique, hence the plain `new`.
    std::unique_ptr<Launch> launch(new Launch(options));
    if (!launch->LockDataFolder())
        return nullptr;
    if (options.backend.empty()) {
        launch->m_Server = GameServer::Server::Start({.dataFolder = options.dataFolder / "server",
                                                      .contentFolder = ProgramRoot() / "content",
                                                      .clock = std::move(serverClock),
                                                      .seed = options.seed});
        if (!launch->m_Server)
            return nullptr;
    }
    return launch;
}

Launch::~Launch() {
    // Stopped by hand because members are destroyed only after this body; the lock would otherwise
    // be given up while the server still ran.
    m_Server.reset();
    if (m_LockFile >= 0)
        ::close(m_LockFile);
}

bool Launch::LockDataFolder() {
    const std::filesystem::path& folder = m_Options.dataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding
        // the lock beyond the game's end.
        m_LockFile = ::open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // A lock file that already exists can be opened even where the folder takes no new files,
        // so the folder is tested too.
        if (m_LockFile < 0 || ::access(folder.c_str(), W_OK) != 0)
            error = {errno, std::generic_category()};
    }
    if (error) {
        Log::Error("Cannot write to the data folder {0}: {1}", folder.string(), error.message());
        return false;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The kernel drops the lock with
    // its descriptor, so a crash leaves the file but no lock.
    if (::flock(m_LockFile, LOCK_EX | LOCK_NB) != 0) {
        Log::Error("Quillmoor is already running on the data folder {0}", folder.string());
        return false;
    }
    return true;
}

int Launch::Play(const std::function<void()>& run) const {
    // The server is null just when a backend was named, so one of the two addresses is there.
    ServiceSettings settings = ServiceSettings::AtServer(m_Server ? m_Server->Address() : m_Options.backend);
    if (!m_Options.contentUrl.empty())
        settings.contentRoot = m_Options.contentUrl;
    Sdk sdk;
    UseLocalServices(sdk, std::move(settings));

    if (!Initialization::OpenStartScene()) {
        Log::Error("The game's resources are missing from {0}", (ProgramRoot() / "resources").string());
        return EXIT_FAILURE;
    }
    run();
    return EXIT_SUCCESS;
}
