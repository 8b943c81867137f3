#pragma once
// A window header may use QtWidgets.
#include <QWidget>
