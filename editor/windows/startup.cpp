/*
 * Creates the editor's windows in member order, then joins them through pointers once all of them
 * exist.
 */
#include "startup.h"

EditorWindows::EditorWindows(orvane::Dialogs& dialogs, orvane::ToolRunner& runner,
                             const orvane::InstallationRoot& root)
    : Form1(dialogs), Form600(root.path, dialogs, &Form1), Form105(dialogs, runner, root, &Form600),
      Form2(&Form1) {
    Form1.Form600 = &Form600;
    Form1.Form2 = &Form2;
    Form600.Form105 = &Form105;
}
