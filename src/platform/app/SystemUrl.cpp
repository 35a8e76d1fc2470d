/*
 * Passes the address to SDL and turns a failure into a message that is not empty.
 */
#include "platform/app/SystemUrl.h"

#include <SDL.h>

namespace Quillon {

std::string OpenUrlWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        const char* error = SDL_GetError();
        return error != nullptr && *error != '\0' ? error : "the system has no handler for it";
    }
    return {};
}

} // namespace Quillon
