// The page's picture: the changed parts of the play window's surface copied into the canvas
// with a dirty rectangle each, instead of SDL's update, which converts and puts the whole
// surface on every call.
#include <SDL.h>
#include <emscripten.h>

#include "platform/System.h"

namespace zentrix {

namespace {

// NOLINTBEGIN: emscripten's macros declare what they define in their own way.
// The JavaScript inside is not C++, and clang-format would break its operators apart.
// clang-format off
// Copies the rectangles (SDL_Rects: x, y, w, h, four ints each) of a w x h surface at `pixels`,
// `pitch` bytes a row, into the canvas. `redFirst`: the surface's bytes run red, green, blue,
// unused (as the canvas wants them, with its opaque alpha set here); else blue first.
EM_JS(void, PutRects,
      (const void* pixels, int width, int height, int pitch, int redFirst, const int* rects,
       int count),
      {
        const canvas = Module.canvas;
        const page = Module.zentrixPicture || (Module.zentrixPicture = {});
        if (page.canvas !== canvas || !page.context) {
          page.canvas = canvas;
          page.context = canvas.getContext('2d', {alpha : false});
          page.image = null;
        }
        if (!page.image || page.image.width !== width || page.image.height !== height) {
          page.image = page.context.createImageData(width, height);
          page.words = new Uint32Array(page.image.data.buffer);
        }
        const words = page.words;
        const heap = HEAPU32;
        const rowWords = pitch >> 2;
        const first = pixels >> 2;
        for (let i = 0; i < count; i++) {
          const at = (rects >> 2) + 4 * i;
          const x = Math.max(0, HEAP32[at]);
          const y = Math.max(0, HEAP32[at + 1]);
          const right = Math.min(width, HEAP32[at] + HEAP32[at + 2]);
          const bottom = Math.min(height, HEAP32[at + 1] + HEAP32[at + 3]);
          if (right <= x || bottom <= y)
            continue;
          for (let row = y; row < bottom; row++) {
            let from = first + row * rowWords + x;
            let to = row * width + x;
            const end = to + (right - x);
            if (redFirst) {
              for (; to < end; to++, from++)
                words[to] = heap[from] | 0xff000000;
            } else {
              for (; to < end; to++, from++) {
                const p = heap[from];
                words[to] = 0xff000000 | (p & 0xff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
              }
            }
          }
          page.context.putImageData(page.image, 0, 0, x, y, right - x, bottom - y);
        }
        if (Module.zentrixStatus)
          Module.zentrixStatus.pictures++;
      });

// Hands the browser its turn until it has painted what the canvas holds (a hidden page paints
// nothing, so not for longer than a tenth of a second), and notes when that was.
EM_ASYNC_JS(void, WaitForPaint, (), {
  await new Promise(resolve => {
    requestAnimationFrame(() => {
      if (Module.zentrixStatus && !Module.zentrixStatus.firstPicture)
        Module.zentrixStatus.firstPicture = performance.now();
      setTimeout(resolve, 0);
    });
    setTimeout(resolve, 100);
  });
});
// clang-format on
// NOLINTEND

}  // namespace

static_assert(sizeof(SDL_Rect) == 4 * sizeof(int), "the page reads SDL_Rects as four ints");

void ShowWindowSurface(SDL_Window* window, const SDL_Rect* rects, int count) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4)
    return;
  const bool redFirst = surface->format->Rmask == 0x000000ffU;
  const SDL_Rect all{0, 0, surface->w, surface->h};
  if (rects == nullptr) {
    rects = &all;
    count = 1;
  }
  PutRects(surface->pixels, surface->w, surface->h, surface->pitch, redFirst ? 1 : 0, &rects->x,
           count);
  // The first picture (the splash) must reach the screen before the start-up behind it takes
  // the page's thread for a while; later ones are painted whenever the loop next sleeps.
  static bool painted = false;
  if (!painted) {
    painted = true;
    WaitForPaint();
  }
}

}  // namespace zentrix
