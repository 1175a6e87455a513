#pragma once

#include "core/window.h"

// The release notes of the recent versions, newest first, one memo line each.
QStringList whatsNewLines();

class TFormYenilik : public SorulikWindow
{
    Q_OBJECT
public:
    TFormYenilik();
};
