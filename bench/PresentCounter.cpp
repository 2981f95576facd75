// Preloaded into a benchmarked process (LD_PRELOAD): counts the frames it
// presents through SDL, and writes the count to the file named by
// POUNCE_PRESENTS_FILE when the process ends. The game and its yardstick
// are counted alike, neither knowing it.
#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

std::atomic<long> presents{0};

struct Report {
    ~Report() {
        const char* file = std::getenv("POUNCE_PRESENTS_FILE");
        if (std::FILE* out = file ? std::fopen(file, "w") : nullptr) {
            std::fprintf(out, "%ld\n", presents.load());
            std::fclose(out);
        }
    }
} report;

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void(SDL_Renderer*);
    static Present* const next = reinterpret_cast<Present*>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    ++presents;
    next(renderer);
}
