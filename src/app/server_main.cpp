/*
 * Starts the game's backend, prints its address and sleeps until SIGINT or SIGTERM arrives.
 * Settings come from the arguments and the admin key from the environment, and both must be in
 * `options` before `Start`.
 */
#include "base/files.h"
#include "server/server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    GameServer::Options options{.contentFolder = ProgramRoot() / "content"};
    CLI::App app("The game's backend, on loopback. Its first line of output is its address.");
    app.footer("The release tooling's functions open only to the key in QUILLMOOR_ADMIN_KEY.");
    app.add_option("--data-dir", options.dataFolder, "Where the database is kept")->required();
    app.add_option("--content", options.contentFolder, "The built content")->capture_default_str();
    app.add_option("--port", options.port, "0 takes a free one")->capture_default_str()->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);
    if (const char* key = std::getenv("QUILLMOOR_ADMIN_KEY"))
        options.adminKey = key;

    // Blocked before the server's threads start, so that they inherit it and only `sigwait` sees these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto server = GameServer::Server::Start(options);
    if (!server)
        return EXIT_FAILURE;
    // Flushed at once, because output to a pipe is buffered in blocks and a parent process waiting
    // for the address would not see it.
    std::puts(server->Address().c_str());
    std::fflush(stdout);

    int received = 0;
    // Returning from `main` afterwards destroys `server`.
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}
