/*
 * Holds the one process-wide painter pointer, which starts null and is never owned.
 */
#include "engine/render/TextPainter.h"

namespace dl {
namespace {

TextPainter* gPainter = nullptr;

}  // namespace

void TextPainter::install(TextPainter* painter) {
    gPainter = painter;
}

TextPainter* TextPainter::installed() {
    return gPainter;
}

}  // namespace dl
