// The Editor's windows, created once at start, the start window first, and
// joined: the start window opens the environment window and the About box,
// the environment window opens the main window, which creates the rest.
#pragma once

#include "Unit27.h"
#include "formedit.h"
#include "menad.h"
#include "unit_form2.h"

class EditorWindows {
  public:
    EditorWindows(orvane::Dialogs& dialogs, orvane::ToolRunner& runner,
                  const orvane::InstallationRoot& root);

    // Each window is the parent of the ones it opens, so that it is
    // destroyed after them.
    Tform1 Form1;
    Tform600 Form600;
    TForm105 Form105;
    TForm2 Form2;
};
