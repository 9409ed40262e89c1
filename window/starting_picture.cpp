#include "window/starting_picture.h"

void PaintStartingPicture(TCanvas &Canvas, const TRect &Area) {
  Canvas.Pen.Style = psSolid;
  Canvas.Pen.Color = clBtnShadow;
  Canvas.Brush.Color = clWhite;
  Canvas.FillRect(Canvas.ClipRect());
  Canvas.Rectangle(Canvas.ClipRect()); // the grey frame along the picture's border
  Canvas.Pen.Color = clBlack;
  Canvas.Brush.Color = clCream;
  Canvas.Rectangle(Area); // framed on columns Left, Right - 1 and rows Top, Bottom - 1
  Canvas.TextOut(Area.Left + 10, Area.Top + 10, VisibleAreaLabel);
}
