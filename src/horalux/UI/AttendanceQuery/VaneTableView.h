#pragma once
// The result views use the toolkit's paged table.
#include "CorvComponent/VaneTableView.h"
