#pragma once

#include <QString>

// The name shown on panels, in the footer of every sheet and as the caption of
// the worksheet dialogs; the application's title.
QString siteName();
QString applicationTitle();
