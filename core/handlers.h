#pragma once

#include <functional>

class QAbstractButton;
class QComboBox;
class QObject;

// Runs one user-interface handler. An error that escapes it is shown in an
// error box and the window stays usable. False when it ended in an error.
bool runHandler(const std::function<void()> &handler);

// Connects a button's click and a drop-down list's choice (also of the item
// already shown) to a guarded handler.
void onClick(QAbstractButton *button, QObject *context, std::function<void()> handler);
void onChoose(QComboBox *list, QObject *context, std::function<void()> handler);
