/*
 * Compiles the rare wide-product move figures and the single unobserved instance of the clipping
 * passes that ClipSegment calls.
 */
#include "geometry/clipping.h"

TMoveFigures WideMoveFigures(int64_t Delta, int64_t Offset, int64_t Divisor) {
  const Int128 Product = Int128{Delta} * Offset;
  return {Delta, Offset, Divisor, Product, static_cast<int64_t>(Product / Divisor)};
}

template bool ClipPasses<TNoClipObserver>(TSegment &, const TRect &, TRegionCode, TRegionCode,
                                          TNoClipObserver &);
