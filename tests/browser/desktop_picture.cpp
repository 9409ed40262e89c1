// The desktop program's picture after a sequence of presses, for the browser tests to put
// beside the page's: the same form, on the desktop backend, headless.
// Usage: desktop_picture OUTPUT X,Y ... (a "clear" in the sequence clicks "Clear")
// Writes Width x Height pixels as RGBA bytes to OUTPUT and prints "Width Height" and the label
// cell's width and height.
#include "window/main_form.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT [X,Y | clear]...\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  TForm1 Form(nullptr);
  Form.Create();
  for (int I = 2; I < argc; ++I) {
    int X = 0, Y = 0;
    if (std::strcmp(argv[I], "clear") == 0)
      Form.Button2->Click();
    else if (std::sscanf(argv[I], "%d,%d", &X, &Y) == 2)
      Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, X, Y);
    else {
      std::fprintf(stderr, "not a press: %s\n", argv[I]);
      return 2;
    }
  }
  const TBitmap &Picture = *Form.Image1->Picture();
  std::vector<char> Rgba;
  Rgba.reserve(static_cast<size_t>(Picture.Width()) * Picture.Height() * 4);
  for (int Y = 0; Y < Picture.Height(); ++Y)
    for (int X = 0; X < Picture.Width(); ++X) {
      const uint32_t P = Picture.Pixel(X, Y);
      Rgba.insert(Rgba.end(), {static_cast<char>(P >> 16 & 0xFF), static_cast<char>(P >> 8 & 0xFF),
                               static_cast<char>(P & 0xFF), static_cast<char>(0xFF)});
    }
  std::ofstream(argv[1], std::ios::binary)
      .write(Rgba.data(), static_cast<std::streamsize>(Rgba.size()));
  TCanvas &Canvas = *Form.Image1->Canvas();
  std::printf("%d %d %d %d\n", Picture.Width(), Picture.Height(),
              Canvas.TextWidth("Видимая область"), Canvas.TextHeight("Видимая область"));
  return 0;
}
