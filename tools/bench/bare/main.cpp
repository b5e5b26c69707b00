// The least a game of ours could do before its first frame: a window with an OpenGL ES 2 context, an
// audio device, one cleared frame presented, and out. The launch bench starts it beside the game, to
// tell how much of the game's start-up is its own.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

void silence(void*, Uint8* stream, int bytes) {
    SDL_memset(stream, 0, bytes);
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No video or audio: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width,
                                          Height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "No OpenGL ES 2: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = silence;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio == 0) std::fprintf(stderr, "No audio device: %s\n", SDL_GetError());
    if (audio != 0) SDL_PauseAudioDevice(audio, 0);

    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    glViewport(0, 0, Width, Height);
    glClearColor(0.2f, 0.1f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // As the game does, for the launch bench.
    if (const char* pipe = std::getenv("ZORVANE_FIRST_FRAME_FD")) {
        if (const int descriptor = std::atoi(pipe); descriptor > 2 && write(descriptor, "", 1) == 1)
            close(descriptor);
    }

    if (audio != 0) SDL_CloseAudioDevice(audio);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
