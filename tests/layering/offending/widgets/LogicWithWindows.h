#pragma once
// Planted offences: a logic file with a QtWidgets header and a window header of its own folder.
#include <QDialog>
#include "widgets/ui/PictureView.h"
