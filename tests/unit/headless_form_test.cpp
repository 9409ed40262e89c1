// The main form on the headless backend, with no toolkit and no display: the layout bound by
// name, the starting picture, "Clear", the presses' handler, "Ok", and the program block with
// a layout that does not fit. Glyphs are a font engine's, so the label is checked by what was
// asked for and by its cell, and every other pixel exactly.
#include "platform/application.h"
#include "platform/headless/headless.h"
#include "tests/unit/headless_fixture.h"
#include "trace/clip_trace.h"
#include "window/main_form.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

extern const char MainFormLayout[];

namespace {

constexpr uint32_t Pixel(TColor C) {
  return 0xFF000000u | (C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF);
}
constexpr uint32_t White = Pixel(clWhite), Black = Pixel(clBlack), Cream = Pixel(clCream),
                   Red = Pixel(clRed), Blue = Pixel(clBlue);

class HeadlessForm : public THeadlessFormTest {
protected:
  const TBitmap &Picture() const { return *Form->Image1->Picture(); }
  uint32_t At(int X, int Y) const { return Picture().Pixel(X, Y); }
  std::vector<uint32_t> Pixels() const {
    const TBitmap &B = Picture();
    return {B.Bits(), B.Bits() + static_cast<size_t>(B.Width()) * B.Height()};
  }
  int Count(uint32_t Color) const {
    const std::vector<uint32_t> P = Pixels();
    return static_cast<int>(std::count(P.begin(), P.end(), Color));
  }
  void Press(int X, int Y, TMouseButton Button = mbLeft, TShiftState Shift = 0) {
    Form->Image1->OnMouseDown(Form->Image1, Button, Shift, X, Y);
  }
  TRect ChangedSince(size_t First) const {
    TRect Box{};
    const std::vector<TRect> &All = Form->Image1->Native().Changed;
    for (size_t I = First; I < All.size(); ++I) Box = Union(Box, All[I]);
    return Box;
  }
};

TEST_F(HeadlessForm, LayoutIsBoundToThePublishedNames) {
  const TNativeControl &F = Form->Native();
  EXPECT_EQ(Form->Name, "Form1");
  EXPECT_EQ(F.Text, "Form1");
  EXPECT_EQ(F.BorderStyle, bsDialog);
  EXPECT_EQ((TRect{F.ScreenLeft, F.ScreenTop, F.Width, F.Height}), (TRect{193, 114, 668, 420}));
  EXPECT_EQ(F.Color, clBtnFace);
  EXPECT_EQ(F.Font.Name, "DejaVu Sans");
  EXPECT_EQ(F.Font.Height, -11);
  EXPECT_TRUE(F.Shown);
  struct Want {
    TControl *Control;
    const char *Id;
    TRect Bounds;
    const char *Text, *AccessibleName;
  } Controls[] = {{Form->Image1, "Image1", {8, 8, 577, 409}, "", "Visible area picture"},
                  {Form->Button1, "Button1", {584, 8, 659, 33}, "Ok", ""},
                  {Form->Button2, "Button2", {584, 48, 659, 73}, "Clear", ""}};
  for (const Want &W : Controls) {
    const TNativeControl &N = W.Control->Native();
    EXPECT_EQ(N.Parent, &F) << W.Id;
    EXPECT_EQ(N.Id, W.Id);
    EXPECT_EQ((TRect{N.Left, N.Top, N.Left + N.Width, N.Top + N.Height}), W.Bounds) << W.Id;
    EXPECT_EQ(N.Text, W.Text) << W.Id;
    EXPECT_EQ(N.AccessibleName, W.AccessibleName) << W.Id;
  }
  EXPECT_NE(Form->Image1->Native().AccessibleDescription.find("dotted red"), std::string::npos);
  EXPECT_EQ(Form->Button1->TabOrder, 0);
  EXPECT_EQ(Form->Button2->TabOrder, 1);
  EXPECT_EQ(F.FocusOrder,
            (std::vector<TNativeControl *>{&Form->Button1->Native(), &Form->Button2->Native()}));
  EXPECT_TRUE(Form->OnCreate && Form->Image1->OnMouseDown && Form->Button1->OnClick &&
              Form->Button2->OnClick);
}

// cliptrace keeps its own copy of the window's rectangle; it must be what the form computes
// from its layout.
TEST_F(HeadlessForm, VisibleAreaIsCliptracesRectangle) {
  EXPECT_EQ(Form->VisibleArea, (TRect{50, 50, 519, 351}));
  EXPECT_EQ(Form->VisibleArea, WindowVisibleArea);
}

TEST_F(HeadlessForm, StartingPictureFollowsTheRulesPixelForPixel) {
  ASSERT_EQ(Headless().Texts.size(), 1u);
  const THeadlessText &Label = Headless().Texts[0];
  EXPECT_EQ(Label.Text, "Видимая область");
  EXPECT_EQ(Label.X, 60);
  EXPECT_EQ(Label.Y, 60);
  EXPECT_EQ(Label.Font.Color, clWindowText);
  // Fifteen characters on the headless fixed pitch, one 13-pixel line: all inside the area.
  EXPECT_EQ(Label.Box, (TRect{60, 60, 60 + 15 * 7, 73}));
  ASSERT_EQ(Picture().Width(), 569);
  ASSERT_EQ(Picture().Height(), 401);
  for (int Y = 0; Y < 401; ++Y)
    for (int X = 0; X < 569; ++X) {
      uint32_t Want = Cream;
      if (X == 0 || Y == 0 || X == 568 || Y == 400)
        Want = NativeSystemColor(TSystemColor::BtnShadow);
      else if (X < 50 || X > 518 || Y < 50 || Y > 350)
        Want = White;
      else if (X == 50 || X == 518 || Y == 50 || Y == 350)
        Want = Black;
      ASSERT_EQ(At(X, Y), Want) << X << ", " << Y; // the label's cell is cream: its brush
    }
  const TCanvas *Canvas = Form->Image1->Canvas();
  EXPECT_EQ(Canvas->Pen.Color, clBlack);
  EXPECT_EQ(Canvas->Pen.Style, psSolid);
  EXPECT_EQ(Canvas->Brush.Color, clCream);
}

TEST_F(HeadlessForm, ClearRestoresTheStartingPictureAndKeepsTheLastPoint) {
  const std::vector<uint32_t> Start = Pixels();
  Form->Button2->Click();
  EXPECT_EQ(Pixels(), Start);
  for (auto [X, Y] : {std::pair{100, 100}, {560, 390}, {3, 200}, {300, 20}, {-50, 900}})
    Press(X, Y);
  ASSERT_NE(Pixels(), Start);
  const size_t Before = Form->Image1->Native().Changed.size();
  Form->Button2->Click();
  EXPECT_EQ(Pixels(), Start);
  EXPECT_EQ(ChangedSince(Before), (TRect{0, 0, 569, 401}));
  EXPECT_EQ(LastPoint, (TPoint{-50, 900}));
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, clBlack);
  EXPECT_EQ(Form->Image1->Canvas()->Brush.Color, clCream);
}

TEST_F(HeadlessForm, FirstPressJoinsTheTopLeftPixelAndClipsAtTheCorner) {
  Press(100, 100);
  for (auto [X, Y] : {std::pair{99, 98}, {100, 98}, {98, 99}, {101, 99}, {101, 100}, {100, 101}})
    EXPECT_EQ(At(X, Y), Black) << X << "," << Y;
  EXPECT_EQ(At(100, 99), Cream);
  EXPECT_EQ(At(100, 100), Red);
  EXPECT_EQ(At(49, 49), Cream); // a gap of the dotted line, cream on white
  for (int K = 50; K < 100; ++K) EXPECT_EQ(At(K, K), Blue) << K;
  EXPECT_EQ(Count(Blue), 50);
  EXPECT_EQ(LastPoint, (TPoint{100, 100}));
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, clBlue);
}

// What the handler leaves for the next press: the pen, and the last point, whatever the
// segment's fate; and what it draws for it.
TEST_F(HeadlessForm, EachPressLeavesThePenItsSegmentDecides) {
  struct Case {
    const char *Why;
    TPoint From, To;
    int Blue;
    TColor Pen;
    TPenStyle Style;
  } Cases[] = {
      {"wholly inside: blue from the last point, no exchange",
       {100, 100},
       {200, 300},
       200,
       clBlue,
       psSolid},
      {"wholly outside: red only", {10, 200}, {10, 300}, 0, clRed, psDot},
      {"a corner missed by less than a pixel: nothing blue, the blue pen left",
       {27, 349},
       {154, 362},
       0,
       clBlue,
       psSolid},
      {"across from left to right: the edge column 519 counts",
       {0, 200},
       {568, 210},
       469,
       clBlue,
       psSolid},
      {"far outside the picture: clipped as any other",
       {100, 100},
       {-208, -128},
       0,
       clBlue,
       psSolid},
      {"the same point twice: no line at all", {300, 200}, {300, 200}, 0, clBlue, psSolid},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Why);
    TearDown();
    SetUp();
    LastPoint = C.From;
    Press(C.To.X, C.To.Y, mbRight, ssShift | ssCtrl); // the button and the keys are not looked at
    EXPECT_EQ(LastPoint, C.To);
    EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, C.Pen);
    EXPECT_EQ(Form->Image1->Canvas()->Pen.Style, C.Style);
    if (C.Blue > 0) {
      EXPECT_EQ(Count(Blue), C.Blue);
    }
    TSegment Clipped;
    if (ClipSegment({C.From, C.To}, Clipped, Form->VisibleArea) && Clipped.P1 != Clipped.P2) {
      EXPECT_EQ(At(Clipped.P1.X, Clipped.P1.Y), Blue);
    } else {
      EXPECT_EQ(Count(Blue), 0);
    }
  }
}

// Only the box of what a press drew is reported to the backend to show.
TEST_F(HeadlessForm, PressReportsOnlyTheBoxOfWhatChanged) {
  Press(100, 100);
  const size_t Before = Form->Image1->Native().Changed.size();
  Press(300, 200);
  // Marker (298, 198)-(301, 201); red (300, 200) down to (101, 101); blue (100, 100) on.
  EXPECT_EQ(ChangedSince(Before), (TRect{100, 100, 302, 202}));
}

TEST_F(HeadlessForm, OkClosesTheFormAndEndsTheProgramWhenItIsTheMainForm) {
  Form->Button1->Click();
  EXPECT_FALSE(Form->Visible());
  EXPECT_FALSE(Form->Native().Ended); // not the application's: only hidden
}

char ProgramName[] = "clipdemo";
char *ProgramArgv[] = {ProgramName, nullptr};

// The program block as main runs it: "Clear" then "Ok" from the event loop end it with 0.
TEST(HeadlessProgram, OkEndsTheRunWithStatusZero) {
  HeadlessReset();
  DescribeProgram(*Application);
  int Argc = 1;
  Application->Initialize(Argc, ProgramArgv);
  Application->CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  ASSERT_EQ(Application->MainForm(), Form1);
  TForm1 *Main = Form1;
  bool Shown = false;
  Headless().Events = {[&] { Shown = Main->Visible(); }, [&] { Main->Button2->Click(); },
                       [&] { Main->Button1->Click(); },
                       [] { ADD_FAILURE() << "an event after the end"; }};
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Application->MainForm(), nullptr); // the forms are released
  EXPECT_TRUE(Headless().Reported.empty());
}

// A form whose stored layout is the real one with one edit applied.
class TEditedForm : public TForm1 {
public:
  TEditedForm(const std::string &From, const std::string &To)
      : TForm1(nullptr), FLayout(MainFormLayout) {
    const size_t At = FLayout.find(From);
    if (At != std::string::npos) FLayout.replace(At, From.size(), To);
  }
  std::string_view StoredLayout() const override { return FLayout; }

private:
  std::string FLayout;
};

// Binding refuses names that do not match, both ways, with the message naming them.
TEST(HeadlessLayout, NamesThatDoNotMatchAreRefusedNamingThem) {
  struct Case {
    std::string From, To, Message;
  } Cases[] = {
      {R"(name="Image1")", R"(name="Picture1")",
       "layout of TForm1: Picture1: TForm1 publishes no component named \"Picture1\""},
      {"<slot>Button1Click()</slot>", "<slot>OkClick()</slot>",
       "layout of TForm1: Button1.OnClick = OkClick: TForm1 publishes no handler named "
       "\"OkClick\""},
      {"<sender>Button2</sender>\n   <signal>OnClick()</signal>",
       "<sender>Button2</sender>\n   <signal>OnDblClick()</signal>",
       "layout of TForm1: Button2.OnDblClick = Button2Click: no such event, or the handler does "
       "not fit it"},
      {"<sender>Button2</sender>", "<sender>Button3</sender>",
       "layout of TForm1: Button3.OnClick = Button2Click: no component named \"Button3\""},
      {"<slot>FormCreate()</slot>\n  </connection>",
       "<slot>Image1MouseDown()</slot>\n  </connection>",
       "layout of TForm1: Form1.OnCreate = Image1MouseDown: no such event, or the handler does not "
       "fit it"},
      {R"(<widget class="TButton" name="Button1">)", R"(<widget class="TImage" name="Button1">)",
       "layout of TForm1: Button1: class \"TImage\" does not match the published field"},
      {"<tabstop>Button2</tabstop>", "<tabstop>Image1</tabstop>",
       "layout of TForm1: tab stop \"Image1\" is no button"},
      {R"(<property name="accessibleName">)", R"(<property name="text">)",
       "layout of TForm1: Image1.text: unknown property"},
      {"<class>TForm1</class>", "<class>TForm2</class>",
       "layout of TForm1: it is stored for class \"TForm2\""},
  };
  for (const Case &C : Cases) {
    TEditedForm Form(C.From, C.To);
    try {
      Form.Create();
      ADD_FAILURE() << "accepted: " << C.To;
    } catch (const ELayoutError &E) {
      EXPECT_EQ(E.what(), C.Message);
    }
  }
}

// The tab stops decide the focus order; a button with none comes after them.
TEST(HeadlessLayout, TabStopsOrderTheButtons) {
  TEditedForm Form("  <tabstop>Button1</tabstop>\n", "");
  Form.Create();
  EXPECT_EQ(Form.Native().FocusOrder,
            (std::vector<TNativeControl *>{&Form.Button2->Native(), &Form.Button1->Native()}));
  EXPECT_EQ(Form.Button2->TabOrder, 0);
  EXPECT_EQ(Form.Button1->TabOrder, 1);
}

TEST(HeadlessLayout, PublishedNamesMissingFromTheLayoutAreRefused) {
  std::string Layout = MainFormLayout;
  const auto Cut = [&](const std::string &Begin, const std::string &End) {
    const size_t A = Layout.find(Begin), B = Layout.find(End, A);
    Layout.erase(A, B + End.size() - A);
  };
  Cut(R"(<widget class="TButton" name="Button2">)", "</widget>");
  Cut("<tabstop>Button2", "</tabstop>");
  Cut("<connection>\n   <sender>Button2</sender>", "</connection>");
  {
    TEditedForm Form(MainFormLayout, Layout);
    EXPECT_THROW(
        {
          try {
            Form.Create();
          } catch (const ELayoutError &E) {
            EXPECT_STREQ(E.what(), "layout of TForm1: TForm1 publishes component \"Button2\", "
                                   "which the layout does not have");
            throw;
          }
        },
        ELayoutError);
  }
  // With Button2 back, its handler still has no connection.
  std::string Unconnected = MainFormLayout;
  const size_t A = Unconnected.find("<connection>\n   <sender>Button2</sender>");
  Unconnected.erase(A, Unconnected.find("</connection>", A) + 13 - A);
  TEditedForm Form(MainFormLayout, Unconnected);
  try {
    Form.Create();
    ADD_FAILURE() << "accepted a layout that leaves Button2Click unconnected";
  } catch (const ELayoutError &E) {
    EXPECT_STREQ(E.what(), "layout of TForm1: TForm1 publishes handler \"Button2Click\", which the "
                           "layout does not connect");
  }
}

// The program block with a layout that does not fit: one line in the program's name, status 1,
// and no form shown.
class TMisnamedForm : public TEditedForm {
public:
  explicit TMisnamedForm(TComponent *)
      : TEditedForm("<slot>Button2Click()", "<slot>Button3Click()") {}
};

TEST(HeadlessProgram, StartUpStopsWithAMessageAndStatusOne) {
  HeadlessReset();
  DescribeProgram(*Application);
  int Argc = 1;
  Application->Initialize(Argc, ProgramArgv);
  TMisnamedForm *Form = nullptr;
  Application->CreateForm(Form);
  EXPECT_EQ(Form, nullptr);
  EXPECT_EQ(Application->Run(), 1);
  EXPECT_EQ(Headless().Reported,
            (std::vector<std::string>{"clipdemo: layout of TForm1: Button2.OnClick = Button3Click: "
                                      "TForm1 publishes no handler named \"Button3Click\""}));
}

} // namespace
