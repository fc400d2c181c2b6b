#pragma once

// A window's answer, as Delphi's modal results: the logic that asks through a
// port reads the same codes the dialogs return.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrClose = 8;
