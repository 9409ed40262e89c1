// Reads fuzz input as a stream of little-endian integers; zeros once it runs out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class TFuzzInput {
public:
  TFuzzInput(const uint8_t *Data, size_t Size) : FData(Data), FSize(Size) {}
  bool Empty() const { return FPos >= FSize; }
  template <class T> T Take() {
    T V{};
    const size_t N = FSize - FPos < sizeof(T) ? FSize - FPos : sizeof(T);
    std::memcpy(&V, FData + FPos, N);
    FPos += N;
    return V;
  }
  // A coordinate: mostly near the picture, sometimes anywhere in the int32 range.
  int32_t Coordinate() {
    const auto Kind = Take<uint8_t>();
    const auto Raw = Take<int32_t>();
    return Kind % 4 == 0 ? Raw : static_cast<int32_t>(Raw % 2048);
  }

private:
  const uint8_t *FData;
  size_t FSize;
  size_t FPos = 0;
};
