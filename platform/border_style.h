// How a form's window is framed.
#pragma once

enum TFormBorderStyle {
  bsSizeable, // an ordinary resizable window
  bsDialog,   // fixed size, a caption and a close box only
};
