#pragma once

#include <QString>

// What `sorulik-script --help` prints: the options, the steps and the exit codes.
QString scriptUsage();
