#pragma once
// No offence: the editor builds on imaging and widgets.
#include "imaging/Picture.h"
#include "widgets/CropGeometry.h"
