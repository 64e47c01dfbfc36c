// Preloaded into a program, it prints a line for each frame that the program shows: the microseconds since 1970.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <dlfcn.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    using namespace std::chrono;
    std::printf("%ld\n", duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}
