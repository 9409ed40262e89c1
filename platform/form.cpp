#include "platform/form.h"
#include "platform/form_reader.h"

void TForm::Create() {
  TPublished Published;
  Publish(Published);
  TFormReader(*this, Published).Read(StoredLayout());
  Loaded();
  if (OnCreate) OnCreate(this);
}
